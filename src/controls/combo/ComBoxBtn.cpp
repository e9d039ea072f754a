/*
 * Implements the drop-down choice button. It owns a CDropListWnd popup whose CDropListBox holds
 * the items, and it keeps its caption in step with the list's current row. Presses,
 * Space/F4/Alt+arrows and the wheel open or steer the list. While the list is open, navigation
 * keys arriving at the button are resent to the list box, from both PreTranslateMessage and
 * keyPressEvent. A WM_DROPLIST_SELECT reaching OnMessage updates the caption and is reposted to
 * the parent with the notification id given to CreateDropList. A hover look switches faces and
 * fonts between normal and hover.
 */
#include "controls/combo/ComBoxBtn.h"

#include "controls/combo/DropListBox.h"
#include "controls/combo/DropListWnd.h"
#include "controls/common/ButtonStyle.h"
#include "controls/common/ControlMessages.h"
#include "platform/LocalText.h"
#include "model/document/SessionState.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SharedDrawing.h"
#include "platform/ui/SkinService.h"
#include "res/SkinTable.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Without a primary screen this yields an invalid rectangle, which ShowDropList treats as no
// bottom limit.
QRect ScreenWorkArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Replaceable work-area provider; SetWorkAreaSource puts ScreenWorkArea back when given null.
QRect (*g_workAreaSource)() = ScreenWorkArea;

QFont CaptionFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(FontCellHeightToPixelSize(14));
    return font;
}

} // namespace

void CComBoxBtn::SetWorkAreaSource(QRect (*source)())
{
    g_workAreaSource = source ? source : ScreenWorkArea;
}

// The font pointers start at the owned fonts; strong focus lets both Tab and clicks bring keys
// here.
CComBoxBtn::CComBoxBtn(QWidget* parent, UINT id)
    : CControlWnd(parent, id), m_ownNormalFont(CaptionFont()), m_ownHoverFont(CaptionFont())
{
    SetHandCursor(true);
    setFocusPolicy(Qt::StrongFocus);
}

CComBoxBtn::~CComBoxBtn()
{
    // The popup is parented to the top-level window, not to this button, so its deletion falls
    // here.
    delete m_pDropWnd;
}

void CComBoxBtn::PreSubclassWindow()
{
    m_nDrawMode = OwnerDrawMode(GetStyle());
    // Only mode 0 is switched to owner draw; paintEvent draws skin faces for mode 0, the shared
    // skin renderer for mode 2, and nothing otherwise.
    if (m_nDrawMode == 0)
        ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

void CComBoxBtn::ResizeToFace(UINT faceId)
{
    const QSize face = platform::ui::SkinSize(faceId);
    // Resizes only for a non-zero id with a valid size that differs, so repeated hover switches
    // don't cause needless resizes.
    if (faceId != 0 && face.isValid() && face != size())
        resize(face);
}

void CComBoxBtn::SetBitmaps(UINT normal, UINT hover)
{
    m_nNormalFace = normal;
    m_nHoverFace = hover;
    ResizeToFace(normal);
}

CDropListBox* CComBoxBtn::ListBox() const
{
    return m_pDropWnd ? m_pDropWnd->ListBox() : nullptr;
}

BOOL CComBoxBtn::CreateDropList(QWidget*, UINT notifyId)
{
    // The list width is fixed at the button's width now; later button resizes do not change it.
    m_nListWidth = width();
    auto* drop = new CDropListWnd(window());
    // On failure the popup is deleted and m_pDropWnd stays null, so every list call becomes a
    // no-op.
    if (!drop->Create(this)) {
        delete drop;
        return FALSE;
    }
    m_pDropWnd = drop;
    // The list keeps the first font it is given, so fonts passed to SetFonts afterwards do not
    // reach the list items.
    m_pDropWnd->ListBox()->SetFont(m_pNormalFont, TRUE);
    m_nNotifyId = notifyId;
    return TRUE;
}

void CComBoxBtn::AddString(const QString& text)
{
    if (!ListBox())
        return;
    ListBox()->AddString(GetLocalText(text));
    // Only AddString raises m_nItemCount; SetCurSel clamps to the smaller of this count and the
    // list's.
    ++m_nItemCount;
}

void CComBoxBtn::InsertString(int index, const QString& text)
{
    if (ListBox())
        ListBox()->InsertString(index, GetLocalText(text));
}

void CComBoxBtn::ResetContent()
{
    if (ListBox())
        ListBox()->ResetContent();
    m_nItemCount = 0;
}

void CComBoxBtn::SetCurSel(int index)
{
    CDropListBox* list = ListBox();
    if (!list || m_nItemCount <= 0 || list->GetCount() <= 0)
        return; // nothing to show: an empty list reads no item
    // Example: with 3 items, index 7 becomes 2 and -1 becomes 0.
    index = std::clamp(index, 0, std::min(m_nItemCount, list->GetCount()) - 1);
    list->SetCurSel(index);
    SetWindowText(list->GetText(index));
    RedrawNow();
}

int CComBoxBtn::GetCurSel() const
{
    return ListBox() ? ListBox()->GetCurSel() : -1;
}

void CComBoxBtn::SetHighlight(BOOL highlight)
{
    // Compared as bool because BOOL may hold any non-zero value; an unchanged state skips the
    // repaint.
    if (bool(highlight) == m_bHighlighted)
        return;
    m_bHighlighted = highlight;
    update();
}

void CComBoxBtn::SetTextColors(COLORREF normal, COLORREF hover)
{
    m_crNormal = normal;
    m_crHover = hover;
}

void CComBoxBtn::SetFonts(const QFont* normal, const QFont* hover)
{
    // Null restores the owned fonts for that state.
    m_pNormalFont = normal ? normal : &m_ownNormalFont;
    m_pHoverFont = hover ? hover : &m_ownHoverFont;
}

bool CComBoxBtn::IsDropListOpen() const
{
    return m_pDropWnd && m_pDropWnd->IsShown();
}

void CComBoxBtn::ShowDropList()
{
    CDropListBox* list = ListBox();
    if (!list)
        return;
    // The list is placed in global coordinates because the popup is a separate top-level window.
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const CRect r(origin.x(), origin.y(), origin.x() + width(), origin.y() + height());
    const QRect work = g_workAreaSource();
    // Height is items times item height, capped at 130: 4 rows of 20 give 80, 10 rows give 130.
    int h = kMaxListHeight;
    const int n = list->GetCount();
    if (n > 0 && n * list->GetItemHeight() < kMaxListHeight)
        h = n * list->GetItemHeight();
    CRect listRect(r.left, r.bottom - 1, r.left + m_nListWidth, r.bottom + h);
    // Flips above the button when the list would pass the work area's bottom. Example: work area
    // height 1040, button rows 980 to 1000, h 80 gives bottom 1080, so the list spans 900 to 980.
    if (work.isValid() && listRect.bottom > work.top() + work.height()) {
        listRect.bottom = r.top;
        listRect.top = r.top - h;
    }
    // Kept so mousePressEvent can test whether a press lands on the list.
    m_listRect = platform::ui::ToQRect(listRect);
    m_pDropWnd->setGeometry(m_listRect);
    m_pDropWnd->show();
}

COLORREF CComBoxBtn::CaptionColor() const
{
    // Priority is disabled, hover, highlight, then normal. Highlight is set either by SetHighlight
    // or on the same-source button while the shared flag is non-zero.
    if (!isEnabled())
        return m_crDisabled;
    if (m_bHoverLook)
        return m_crHover;
    if (m_bHighlighted || (GetDlgCtrlID() == kSameSourceButtonId && g_bSameSource.load() != 0))
        return m_crHighlight;
    return m_crNormal;
}

const QFont& CComBoxBtn::CurrentFont() const
{
    // A disabled button uses the widget's own font rather than either caller font.
    if (!isEnabled())
        return font();
    return m_bHoverLook ? *m_pHoverFont : *m_pNormalFont;
}

void CComBoxBtn::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_nDrawMode == 0) {
        DrawButton(painter);
    } else if (m_nDrawMode == 2) {
        const res::SkinState state = !isEnabled() ? res::SkinState::Disabled
                                     : m_bHoverLook ? res::SkinState::Hover
                                                    : res::SkinState::Normal;
        res::DrawSkinFace(painter, rect(), res::SkinKind::Button, state, GetWindowText(), CurrentFont());
    }
}

void CComBoxBtn::DrawButton(QPainter& painter)
{
    // The face follows the same disabled, hover, normal priority as the caption colour; an id of 0
    // falls back to the face colour.
    const UINT face = !isEnabled() ? m_nDisabledFace : m_bHoverLook ? m_nHoverFace : m_nNormalFace;
    if (face != 0)
        painter.drawPixmap(rect(), platform::ui::LoadSkin(face, size()));
    else
        painter.fillRect(rect(), res::SkinColors::Face());
    const QString caption = GetWindowText();
    if (caption.isEmpty())
        return;
    painter.setFont(CurrentFont());
    painter.setPen(platform::ui::ToQColor(CaptionColor()));
    // Text leaves 2 pixels on the left and 10 on the right: a 100-wide button gives x 2 to 89.
    const QRect text(2, 0, width() - 2 - 10, height());
    painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, caption);
}

void CComBoxBtn::SetHoverLook(bool on, bool erase)
{
    // Unchanged state returns early, so the resize and repaint do not repeat on every mouse move;
    // erase asks for an immediate repaint.
    if (m_bHoverLook == on)
        return;
    m_bHoverLook = on;
    ResizeToFace(on ? m_nHoverFace : m_nNormalFace);
    if (erase)
        RedrawNow();
    else
        update();
}

void CComBoxBtn::OnHoverChanged(bool hovered)
{
    // Only leaving is handled here; mouseMoveEvent turns the look on.
    if (!hovered)
        SetHoverLook(false, false);
}

void CComBoxBtn::focusOutEvent(QFocusEvent* event)
{
    // The hover face is dropped and redrawn at once.
    SetHoverLook(false, true);
    // The focus moving on to another control leaves no open list behind that the keys no longer reach; the list
    // taking the focus itself keeps it open.
    const QWidget* now = QApplication::focusWidget();
    if (IsDropListOpen() && now && now->window() != m_pDropWnd)
        m_pDropWnd->hide();
    CControlWnd::focusOutEvent(event);
}

namespace {

bool OpensList(const QKeyEvent& key)
{
    const bool alt = key.modifiers() & Qt::AltModifier;
    return key.key() == Qt::Key_Space || key.key() == Qt::Key_F4 ||
           (alt && (key.key() == Qt::Key_Down || key.key() == Qt::Key_Up));
}

bool WalksOpenList(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape: return true;
    default: return false;
    }
}

} // namespace

// The list opens without taking the focus, so keys meant for it arrive at the button.
bool CComBoxBtn::PassToOpenList(QKeyEvent* event)
{
    if (event->type() != QEvent::KeyPress || !IsDropListOpen() || !WalksOpenList(event->key()))
        return false;
    // Alt is stripped so Alt+Up/Down reach the list as plain arrows; accepting stops the button
    // and its parents from also acting on the key.
    QKeyEvent forwarded(event->type(), event->key(), event->modifiers() & ~Qt::AltModifier, event->text());
    QApplication::sendEvent(ListBox(), &forwarded);
    event->accept();
    return true;
}

BOOL CComBoxBtn::PreTranslateMessage(QKeyEvent* event)
{
    return PassToOpenList(event);
}

void CComBoxBtn::keyPressEvent(QKeyEvent* event)
{
    if (PassToOpenList(event))
        return;
    // Opening needs a created list that is closed; other keys fall through to the base class.
    if (m_pDropWnd && !IsDropListOpen() && OpensList(*event)) {
        ShowDropList();
        event->accept();
        return;
    }
    CControlWnd::keyPressEvent(event);
}

void CComBoxBtn::mouseMoveEvent(QMouseEvent* event)
{
    // Each move sets the hover look and re-arms hover and leave tracking.
    SetHoverLook(true, false);
    TrackMouseEvent(TME_HOVER | TME_LEAVE, 1);
    const QPoint point = event->position().toPoint();
    // Notices go out only when the point actually changes, so repeated moves at one spot send
    // nothing.
    if (m_bHoverNotify && point != m_lastHoverPoint) {
        m_lastHoverPoint = point;
        const QWidget* focus = QApplication::focusWidget();
        if (IsDropListOpen()) {
            // With the list open but not focused, the parent gets wParam 0xFFFFFFFF, and the focus
            // moves to the list so keys reach it directly.
            if (!focus || focus->window() != m_pDropWnd) {
                SendToParent(WM_CTRL_HOVER, WPARAM(-1) & 0xFFFFFFFF, LPARAM(GetDlgCtrlID()));
                m_pDropWnd->activateWindow();
                ListBox()->setFocus(Qt::OtherFocusReason);
            }
        } else if (focus != this) {
            SendToParent(WM_CTRL_HOVER, MouseKeyFlags(event->buttons(), event->modifiers()), LPARAM(GetDlgCtrlID()));
        }
    }
    CControlWnd::mouseMoveEvent(event);
}

void CComBoxBtn::mousePressEvent(QMouseEvent* event)
{
    SetHoverLook(false, false);
    // A left press opens a closed list; on an open list, a press outside the stored list rectangle
    // closes it.
    if (m_pDropWnd && event->button() == Qt::LeftButton) {
        if (IsDropListOpen()) {
            if (!m_listRect.contains(event->globalPosition().toPoint()))
                m_pDropWnd->hide();
        } else {
            ShowDropList();
        }
    }
    RedrawNow();
    // The button takes the focus, so PassToOpenList can route keys to the open list.
    setFocus(Qt::MouseFocusReason);
}

void CComBoxBtn::wheelEvent(QWheelEvent* event)
{
    CDropListBox* list = ListBox();
    if (!list || list->GetCount() == 0) {
        event->accept();
        return; // an empty list has nothing to step to
    }
    // Deltas build up between -120 and 120, so two 60-unit high-resolution steps make one notch.
    // Down (-120) moves to the next item and up (+120) to the previous, clamped at the ends.
    m_nWheelDelta = std::clamp(m_nWheelDelta + int(std::int16_t(event->angleDelta().y())), -120, 120);
    const int n = list->GetCount();
    int i = list->GetCurSel();
    if (m_nWheelDelta == -120 || m_nWheelDelta == 120) {
        i = m_nWheelDelta == -120 ? std::min(i + 1, n - 1) : std::max(i - 1, 0);
        SetCurSel(i);
        PostToParent(WM_DROPLIST_SELECT, WPARAM(m_nNotifyId), LPARAM(GetCurSel()));
        // Reset after each step, so the next notch starts from zero.
        m_nWheelDelta = 0;
    }
    event->accept();
}

void CComBoxBtn::OnDropListSelect(int index)
{
    if (CDropListBox* list = ListBox())
        SetWindowText(list->GetText(index));
    SetHoverLook(true, true);
    RedrawNow();
    PostToParent(WM_DROPLIST_SELECT, WPARAM(m_nNotifyId), LPARAM(index));
    // The index is stored as the list's last selection, which it reapplies when items are added
    // again.
    if (CDropListBox* list = ListBox())
        list->SetLastSel(index);
}

LRESULT CComBoxBtn::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DROPLIST_SELECT) {
        OnDropListSelect(int(wParam));
        // Returning 1 marks the message as handled here, so the base class never sees it.
        return 1;
    }
    return CControlWnd::OnMessage(message, wParam, lParam);
}
