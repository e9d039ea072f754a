#include "platform/ui/MessageBox.h"

#include "platform/AppTitle.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"
#include "res/DialogTemplates.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace platform::ui {

namespace {

struct ButtonSetLook {
    int set;             // low nibble of the type
    const char* first[2];  // English, Chinese; nullptr: the button is hidden
    const char* second[2];
    int okResult;        // button 1 or Enter
    int cancelResult;    // button 2, Escape, the close box and the time-out
};

// Sets 0, 1, 4 and 6 as the program uses them. Any other set shows the template's "OK" and "Cancel" and
// answers like set 1.
constexpr ButtonSetLook kSets[] = {
    {platform::MB_OK, {"OK", "确定"}, {nullptr, nullptr}, platform::IDOK, platform::IDOK},
    {platform::MB_OKCANCEL, {"OK", "确定"}, {"Cancel", "取消"}, platform::IDOK, platform::IDCANCEL},
    {platform::MB_YESNO, {"YES", "是"}, {"NO", "否"}, platform::IDYES, platform::IDNO},
    {6, {nullptr, nullptr}, {"Quit", "退出"}, platform::IDCANCEL, platform::IDCANCEL},
};
constexpr ButtonSetLook kOtherSet = {-1, {nullptr, nullptr}, {nullptr, nullptr}, platform::IDOK, platform::IDCANCEL};

const ButtonSetLook& LookOf(int set)
{
    for (const ButtonSetLook& look : kSets)
        if (look.set == set)
            return look;
    return kOtherSet;
}

} // namespace

QString MessageBoxCaption(int timeout, const QString& caption)
{
    const bool chinese = g_nLanguage.load() != 0;
    switch (timeout) {
    case 2000: return chinese ? GetLocalText(g_strPromptZh) : g_strPromptEn;
    case 2001: return chinese ? GetLocalText(g_strWarningZh) : g_strWarningEn;
    case -2: return GetLocalText(g_strPromptZh);
    case -3: return g_strPromptEn;
    case -4: return g_strWarningZh;
    case -5: return g_strWarningEn;
    default: return caption;
    }
}

CMessageBox::CMessageBox(const QString& text, UINT type, const QString& caption, int timeout)
    : SkinnedDialog(res::kDlgMessageBox), m_strText(text), m_nType(type), m_nTimeout(timeout), m_strCaption(caption)
{
}

CMessageBox::CMessageBox(QWidget* parent) : SkinnedDialog(res::kDlgMessageBox, parent), m_strCaption(g_strAppTitle)
{
}

void CMessageBox::SetMessage(const QString& text, UINT type, const QString&, int timeout)
{
    m_strText = text;
    m_nType = type;
    m_nTimeout = timeout;
    m_strCaption = g_strAppTitle;
}

int CMessageBox::ButtonSet() const
{
    // The icon bits choose an icon on the platform; the box shows none, so they change nothing here.
    return int(m_nType & platform::MB_TYPEMASK);
}

bool CMessageBox::OnInitDialog()
{
    SkinnedDialog::OnInitDialog();
    // Every box of the program passes here: its texts are shown through the localised-text helper, so that a
    // traditional-Chinese system never shows a simplified text in one.
    auto* text = qobject_cast<QLabel*>(GetDlgItem(kTextId));
    if (text) {
        text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        text->setText(GetLocalText(m_strText));
        FitText(*text);
    }
    // A positive time-out closes the box; 2000 and 2001 also pick the title. Negative values are caption codes.
    // The time counts from when the words are first drawn, so that a window thread kept busy while the box comes
    // up does not use it up before anyone could read them.
    setWindowTitle(GetLocalText(MessageBoxCaption(m_nTimeout, m_strCaption)));
    if (m_nTimeout > 0) {
        if (text)
            text->installEventFilter(this);
        else
            SetTimer(kTimeoutTimer, unsigned(m_nTimeout));
    }
    SetButtonTexts();
    ArrangeButtons();
    return true;
}

bool CMessageBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == GetDlgItem(kTextId)) {
        watched->removeEventFilter(this);
        SetTimer(kTimeoutTimer, unsigned(m_nTimeout));
    }
    return SkinnedDialog::eventFilter(watched, event);
}

void CMessageBox::FitText(QLabel& text)
{
    // A text that fits the template's field keeps the template's layout; a longer one is wrapped at the field's
    // width and the box grows downwards until all of it shows above the buttons.
    const QFontMetrics metrics(text.font());
    const QRect field = text.geometry();
    const QRect unwrapped = metrics.boundingRect(QRect(0, 0, kUnbounded, kUnbounded), Qt::AlignHCenter, text.text());
    if (unwrapped.width() <= field.width() && unwrapped.height() <= field.height())
        return;
    text.setWordWrap(true);
    const int needed = metrics
                           .boundingRect(QRect(0, 0, field.width(), kUnbounded),
                                         Qt::AlignHCenter | Qt::TextWordWrap, text.text())
                           .height();
    const int grow = std::max(0, needed - field.height());
    text.resize(field.width(), field.height() + grow);
    for (UINT id : {UINT(platform::IDOK), UINT(platform::IDCANCEL)})
        if (QWidget* button = GetDlgItem(id))
            button->move(button->x(), button->y() + grow);
    setFixedSize(width(), height() + grow);
}

void CMessageBox::SetButtonTexts()
{
    const ButtonSetLook& look = LookOf(ButtonSet());
    const int lang = g_nLanguage.load() != 0 ? 1 : 0;
    auto caption = [lang](const char* const texts[2]) {
        return lang == 0 ? QString::fromUtf8(texts[0]) : GetLocalText(texts[1]);
    };
    if (look.first[0])
        SetDlgItemText(platform::IDOK, caption(look.first));
    if (look.second[0])
        SetDlgItemText(platform::IDCANCEL, caption(look.second));
}

void CMessageBox::ArrangeButtons()
{
    const int set = ButtonSet();
    if (set == platform::MB_OK) {
        if (QWidget* b = GetDlgItem(platform::IDCANCEL))
            b->hide();
        CentreButton(platform::IDOK);
    } else if (set == 6) {
        auto* first = qobject_cast<QPushButton*>(GetDlgItem(platform::IDOK));
        auto* second = qobject_cast<QPushButton*>(GetDlgItem(platform::IDCANCEL));
        if (first)
            first->hide();
        // Enter answers like the one visible button, "Quit".
        if (first)
            first->setDefault(false);
        if (second)
            second->setDefault(true);
        CentreButton(platform::IDCANCEL);
    }
}

void CMessageBox::CentreButton(UINT id)
{
    if (QWidget* b = GetDlgItem(id))
        b->move((width() - b->width()) / 2, b->y());
}

void CMessageBox::OnOK()
{
    m_nResult = LookOf(ButtonSet()).okResult;
    KillTimer(kTimeoutTimer);
    SkinnedDialog::OnOK();
}

void CMessageBox::OnCancel()
{
    m_nResult = LookOf(ButtonSet()).cancelResult;
    KillTimer(kTimeoutTimer);
    SkinnedDialog::OnCancel();
}

void CMessageBox::OnTimer(std::uintptr_t id)
{
    if (id != kTimeoutTimer)
        return;
    m_nResult = LookOf(ButtonSet()).cancelResult;
    KillTimer(kTimeoutTimer);
    EndDialog(platform::IDOK);
}

} // namespace platform::ui
