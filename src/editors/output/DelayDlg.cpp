/*
 * Runs the delay unit selector. It binds three choice buttons and three skinned buttons to their
 * dialog items. The choices show as chosen or clear with bitmaps that depend on the language, over
 * a background that also depends on the language. A click on a choice makes it the only chosen one
 * and posts its number (1-3) to the message parent. Enter and Escape only move the focus to the
 * selector.
 */
#include "editors/output/DelayDlg.h"

#include "editors/output/OutputPageMessages.h"
#include "platform/Language.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/SkinService.h"
#include "res/DialogTemplates.h"

#include <QPainter>

namespace {

// These are the control ids of choices 1-3. The index into this table is the choice number less
// one, as OnCommand and OnChoice rely on.
constexpr UINT kChoiceIds[] = {2819, 2820, 2821};
// Chosen faces per choice: b; clear b - 2, under the pointer b - 1.
constexpr UINT kChoiceBaseEn[] = {4322, 4325, 4328};
constexpr UINT kChoiceBaseZh[] = {4332, 4335, 4338};

struct ButtonFaces {
    UINT normal, hover, down, checkedNormal, checkedHover, checkedDown;
};
struct SelectorButton {
    UINT id;
    ButtonFaces zh, en;
};
// The reset, L/R link and link buttons.
constexpr SelectorButton kButtons[] = {
    {2851, {1166, 1167, 1168, 0, 0, 0}, {1169, 1170, 1171, 0, 0, 0}},
    {2823, {1146, 1150, 1156, 1160, 1161, 1146}, {1157, 1158, 1159, 1162, 1163, 1157}},
    {2824, {1138, 1139, 1140, 1140, 1141, 1138}, {1142, 1143, 1144, 1144, 1145, 1142}},
};

// Any nonzero language index selects the Chinese faces and background.
bool Chinese() { return g_nLanguage != 0; }

} // namespace

CDelayDlg::CDelayDlg(QWidget* parent) : SkinnedDialog(res::kDlgDelayUnit, parent)
{
}

void CDelayDlg::MoveWindow(int x, int y, int cx, int cy)
{
    setFixedSize(cx, cy);
    move(x, y);
}

// The stored flags are shown again on the newly bound buttons, so each button's face matches its
// flag from the start.
bool CDelayDlg::OnInitDialog()
{
    for (std::size_t i = 0; i < m_btnChoice.size(); ++i)
        m_btnChoice[i].SubclassDlgItem(kChoiceIds[i], this);
    m_btnReset.SubclassDlgItem(kButtons[0].id, this);
    m_btnLRLink.SubclassDlgItem(kButtons[1].id, this);
    m_btnLink.SubclassDlgItem(kButtons[2].id, this);
    for (int i = 0; i < 3; ++i)
        SetChoice(i, m_bChoice[std::size_t(i)]);
    m_bmpBackZh = platform::ui::LoadSkin(873);
    m_bmpBackEn = platform::ui::LoadSkin(1005);
    ApplyButtonSkins();
    return true;
}

void CDelayDlg::SetChoice(int index, BOOL bOn)
{
    m_bChoice[std::size_t(index)] = bOn;
    // Example: choice 2 in English has b = 4325. Chosen, it shows 4325, 4325, 4323; clear, it
    // shows 4323, 4324, 4325.
    const UINT b = (Chinese() ? kChoiceBaseZh : kChoiceBaseEn)[index];
    CBitButton& button = m_btnChoice[std::size_t(index)];
    if (bOn)
        button.SetBitmaps(b, b, b - 2);
    else
        button.SetBitmaps(b - 2, b - 1, b);
}

void CDelayDlg::SetChoices(BOOL b1, BOOL b2, BOOL b3)
{
    SetChoice1(b1);
    SetChoice2(b2);
    SetChoice3(b3);
    ApplyButtonSkins();
    update();
}

void CDelayDlg::ApplyButtonSkins()
{
    CBitButton* buttons[] = {&m_btnReset, &m_btnLRLink, &m_btnLink};
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        const ButtonFaces& f = Chinese() ? kButtons[i].zh : kButtons[i].en;
        buttons[i]->SetBitmaps(f.normal, f.hover, f.down, f.checkedNormal, f.checkedHover, f.checkedDown);
    }
}

// Only a BN_CLICKED from a choice acts. Any command from the three skinned buttons is swallowed,
// and everything else, including other codes from a choice, goes to the base dialog.
bool CDelayDlg::OnCommand(UINT id, WORD code)
{
    for (int n = 1; n <= 3; ++n)
        if (id == kChoiceIds[n - 1] && code == BN_CLICKED) {
            OnChoice(n);
            return true;
        }
    // The three buttons do nothing.
    for (const SelectorButton& b : kButtons)
        if (id == b.id)
            return true;
    return SkinnedDialog::OnCommand(id, code);
}

// The clicked choice is set first and then every other choice that is on is cleared, so exactly
// one stays chosen; n runs 1-3. The message carries the selector's own control id and n, and it is
// not posted when there is no message parent.
void CDelayDlg::OnChoice(int n)
{
    SetChoice(n - 1, TRUE);
    for (int i = 0; i < 3; ++i)
        if (i != n - 1 && m_bChoice[std::size_t(i)])
            SetChoice(i, FALSE);
    if (const platform::Hwnd parent = platform::ui::MessageParentOf(this))
        platform::PostMessage(parent, WM_SUBDLG_CHOICE, platform::ui::GetControlId(this), n);
}

// Returns TRUE, consuming the key, only for a key press of Return, Enter or Escape, after moving
// the focus to the selector; everything else is passed on.
BOOL CDelayDlg::PreTranslateMessage(QKeyEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return FALSE;
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter && event->key() != Qt::Key_Escape)
        return FALSE;
    setFocus(Qt::OtherFocusReason);
    return TRUE;
}

// The background is drawn after the base paint, on top of whatever that painted.
void CDelayDlg::paintEvent(QPaintEvent* event)
{
    SkinnedDialog::paintEvent(event);
    QPainter p(this);
    p.drawPixmap(0, 0, Chinese() ? m_bmpBackZh : m_bmpBackEn);
}
