#include "controls/edits/NumEdit.h"

#include "controls/common/ControlMessages.h"
#include "controls/faders/BitmapSlider.h"
#include "controls/edits/NumSpin.h"
#include "controls/edits/TabKeyWatch.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/SkinnedWindow.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

const char* const kOffChinese = "关闭";

} // namespace

CNumEdit::CNumEdit(QWidget* parent, UINT id) : QLineEdit(parent)
{
    platform::ui::SetControlId(this, id);
    setFrame(false);
    setAttribute(Qt::WA_Hover);
    // Only single-byte characters can be typed: no input method.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    QObject::connect(this, &QLineEdit::textEdited, this, [this] { m_bModified = true; });
    WatchTabKey();
    RefreshLook();
}

UINT CNumEdit::GetDlgCtrlID() const
{
    return platform::ui::GetControlId(this);
}

void CNumEdit::SetValueType(int nType, const QString& strUnit)
{
    m_state.nType = nType;
    m_state.strUnit = strUnit;
    ShowValue();
}

void CNumEdit::SetRange(int nMin, int nMax)
{
    m_state.nMin = nMin;
    m_state.nMax = nMax;
    m_state.nValue = nMin;
}

void CNumEdit::SetTemperature(int nCode)
{
    m_state.nTempCode = nCode;
    ShowValue();
}

void CNumEdit::CreateSpinBtn(UINT nID)
{
    m_SpinBtn.setParent(this);
    m_SpinBtn.SetDlgCtrlID(nID);
    m_SpinBtn.setGeometry(rect());
    m_SpinBtn.setFont(font());
    m_SpinBtn.hide();
    m_bSpinBtnCreated = true;
}

void CNumEdit::BindSpinBtn(UINT nID, CNumSpin* spin)
{
    if (m_bSpinBtnCreated)
        m_SpinBtn.Bind(nID, spin);
}

void CNumEdit::SetValue(int nValue)
{
    if (nValue > m_state.nMax || nValue < m_state.nMin)
        return;
    m_state.nValue = nValue;
    ShowValue();
}

int CNumEdit::GetValue()
{
    if (m_bModified) {
        ReadBackValue(m_state, text());
        m_bModified = false;
    }
    return m_state.nValue;
}

BOOL CNumEdit::ShowValue()
{
    if (const std::optional<QString> shown = FormatValue(m_state))
        ShowText(*shown);
    if (m_bSpinBtnCreated)
        m_SpinBtn.SetWindowText(text());
    InvalidateUnder();
    return TRUE;
}

void CNumEdit::StepBy(int nDelta)
{
    m_state.nValue = std::clamp(m_state.nValue + nDelta, m_state.nMin, std::max(m_state.nMin, m_state.nMax));
    ShowValue();
    NotifyCommitted();
}

void CNumEdit::SetHighlight(BOOL bOn)
{
    if (m_bHighlight == (bOn != 0))
        return;
    m_bHighlight = bOn != 0;
    RefreshLook();
    InvalidateUnder();
}

void CNumEdit::RefreshLanguage()
{
    const int type = m_state.nType;
    if (type == 0 || type == 1 || type == 2) {
        ShowValue();
        return;
    }
    QString shown = text();
    const QString chineseOff = GetLocalText(kOffChinese);
    if (g_nLanguage == 0 && shown == chineseOff)
        shown = QStringLiteral("OFF");
    else if (g_nLanguage != 0 && shown == QStringLiteral("OFF"))
        shown = chineseOff;
    ShowText(shown);
}

// A value shown again while the whole text waits to be typed over stays selected: setting the text alone would
// drop the selection and leave the caret after the old value, so that typing would go beside it.
void CNumEdit::ShowText(const QString& shown)
{
    const bool wholeSelected = WholeTextAwaitsTyping();
    setText(shown);
    if (wholeSelected)
        selectAll();
}

void CNumEdit::ShowWindow(int nCmdShow)
{
    m_bShowChanged = false;
    const bool visible = isVisible();
    if (m_bShown && nCmdShow == SW_HIDE) {
        m_bShown = false;
        m_bShowChanged = true;
        hide();
    } else if (!m_bShown && nCmdShow == SW_SHOW) {
        m_bShown = true;
        m_bShowChanged = true;
        show();
    } else if (m_bShown && !visible && nCmdShow == SW_SHOW) {
        m_bShowChanged = true;
        show();
    } else if (!m_bShown && visible && nCmdShow == SW_HIDE) {
        m_bShowChanged = true;
        hide();
    } else {
        setVisible(nCmdShow != SW_HIDE);
    }
}

void CNumEdit::SetReadOnly(BOOL bReadOnly)
{
    InvalidateUnder();
    if (m_bSpinBtnCreated)
        m_SpinBtn.setVisible(bReadOnly != 0);
    setReadOnly(bReadOnly != 0);
}

void CNumEdit::InvalidateUnder()
{
    // The edit is see-through: the parent repaints what lies under the old text.
    if (parentWidget())
        parentWidget()->update(geometry());
    update();
}

void CNumEdit::NotifyCommitted()
{
    const platform::Hwnd parent = platform::ui::MessageParentOf(this);
    if (parent)
        platform::SendMessage(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), LPARAM(GetSafeHwnd() & 0xFFFF));
}

void CNumEdit::OnFocusGained()
{
    m_bHighlight = true;
    RefreshLook();
    InvalidateUnder();
    if (m_pBuddySlider)
        m_pBuddySlider->SetHighlight(TRUE);
    if (isReadOnly()) {
        if (m_bSpinBtnCreated)
            m_SpinBtn.SetActive(TRUE);
    } else {
        selectAll();
    }
}

void CNumEdit::SelectAllForTyping()
{
    if (hasFocus() && !isReadOnly())
        selectAll();
}

bool CNumEdit::WholeTextAwaitsTyping() const
{
    return hasFocus() && !m_bModified && hasSelectedText() && selectedText() == text();
}

void CNumEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    // The application gives a click's focus before it delivers the press: that press is the focusing click.
    m_bFocusingClick = reason == Qt::MouseFocusReason && (QGuiApplication::mouseButtons() & Qt::LeftButton);
    // The pages move the focus for Enter and for Tab with the same reason: only the key tells them apart.
    m_bFocusFromProgram =
        (reason == Qt::OtherFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) &&
        !TabKeyPressedLast();
    OnFocusGained();
}

void CNumEdit::focusOutEvent(QFocusEvent* event)
{
    m_bFocusingClick = false;
    m_bFocusFromProgram = false;
    QLineEdit::focusOutEvent(event);
    if (CommitOnFocusLoss(m_state, text(), m_bModified)) {
        if (const std::optional<QString> shown = FormatValue(m_state))
            setText(*shown);
        NotifyCommitted();
    }
    if (m_bSpinBtnCreated)
        m_SpinBtn.SetActive(FALSE);
    m_bHighlight = false;
    RefreshLook();
    InvalidateUnder();
    if (m_pBuddySlider)
        m_pBuddySlider->SetHighlight(FALSE);
}

void CNumEdit::keyPressEvent(QKeyEvent* event)
{
    // A double-byte character cannot be typed.
    const QString typed = event->text();
    if (std::any_of(typed.begin(), typed.end(), [](QChar c) { return c.unicode() > 0xFF; }))
        return;
    // Typed or pasted text that would pass the limit is refused whole. Thousands marks take no room: "1,000,000"
    // fits where "1000000" does.
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
    const QString added = event->matches(QKeySequence::Paste) ? QGuiApplication::clipboard()->text()
                          : printable                          ? typed
                                                               : QString();
    if (!added.isEmpty()) {
        QString after = text();
        if (hasSelectedText())
            after.replace(selectionStart(), selectedText().size(), added);
        else
            after.insert(cursorPosition(), added);
        if (TypedLength(after) > m_nTextLimit)
            return;
    }
    if (!typed.isEmpty())
        InvalidateUnder();
    QLineEdit::keyPressEvent(event);
}

void CNumEdit::ClickNotice()
{
    if (parentWidget())
        NotifyCommitted();
}

void CNumEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    // The page hears of the click before the focus moves (unless the application moved it first). The click that
    // gives the edit the focus leaves its whole text selected: it places no caret, and a move until its release
    // selects nothing. The first click after the program gave the focus does the same, unless something was typed.
    const bool firstAfterProgram = m_bFocusFromProgram && WholeTextAwaitsTyping();
    m_bFocusFromProgram = false;
    ClickNotice();
    if (!hasFocus() || m_bFocusingClick || firstAfterProgram) {
        if (!hasFocus())
            setFocus(Qt::MouseFocusReason);
        m_bFocusingClick = true;
        SelectAllForTyping(); // whatever the page showed while it heard of the click
        return;
    }
    QLineEdit::mousePressEvent(event);
}

// The release of the focusing click is the edit's too, as its press was.
void CNumEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_bFocusingClick) {
        m_bFocusingClick = false;
        SelectAllForTyping();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void CNumEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    // Run the focus-gained handling again: the whole text is selected rather than a word.
    platform::PostMessage(GetSafeHwnd(), WM_SETFOCUS);
}

void CNumEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (!isReadOnly() && !m_bFocusingClick)
        QLineEdit::mouseMoveEvent(event);
}

LRESULT CNumEdit::OnMessage(UINT message, WPARAM, LPARAM)
{
    if (message == WM_SETFOCUS && hasFocus())
        OnFocusGained();
    else if (message == WM_LBUTTONDOWN) {
        // From the arrow bar: tell the page and take the focus back. The click was the bar's, not the edit's.
        ClickNotice();
        if (!hasFocus())
            setFocus(Qt::MouseFocusReason);
        m_bFocusingClick = false;
    }
    return 0;
}

void CNumEdit::enterEvent(QEnterEvent* event)
{
    m_bHovered = true;
    RefreshLook();
    QLineEdit::enterEvent(event);
}

void CNumEdit::leaveEvent(QEvent* event)
{
    m_bHovered = false;
    RefreshLook();
    QLineEdit::leaveEvent(event);
}

void CNumEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        RefreshLook();
    QLineEdit::changeEvent(event);
}

res::SkinState CNumEdit::CurrentState() const
{
    if (!isEnabled())
        return res::SkinState::Disabled;
    if (m_bHighlight)
        return res::SkinState::Checked;
    return m_bHovered ? res::SkinState::Hover : res::SkinState::Normal;
}

void CNumEdit::RefreshLook()
{
    const res::SkinState state = CurrentState();
    if (state == m_lookState && palette().color(QPalette::Text) == res::SkinTextColor(res::SkinKind::NumEdit, state))
        return;
    m_lookState = state;
    QPalette pal = palette();
    const QColor text = res::SkinTextColor(res::SkinKind::NumEdit, state);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Text, text);
        pal.setColor(group, QPalette::Base, Qt::transparent);
        pal.setColor(group, QPalette::Window, Qt::transparent);
        pal.setColor(group, QPalette::Highlight, res::SkinColors::Accent());
        pal.setColor(group, QPalette::HighlightedText, res::SkinColors::TextOnAccent());
    }
    setPalette(pal);
    update();
}

void CNumEdit::paintEvent(QPaintEvent* event)
{
    {
        QPainter p(this);
        res::DrawSkinFace(p, rect(), res::SkinKind::NumEdit, CurrentState(), {}, font());
    }
    QLineEdit::paintEvent(event);
}
