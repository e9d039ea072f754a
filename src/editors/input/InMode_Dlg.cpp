/*
 * Builds the input selector panel from one picture table. Each row gives a button's control id,
 * the channel it picks and its image ids, and m_buttons holds the buttons in the same order, so
 * Button finds a button by its table row. ButtonOf maps a channel and input mode to a button:
 * fixed ones for channels 0-2, kLineButtons for line channels 3-5. Checks and visibility follow
 * g_nInputChannel and g_nInputMode, and a click posts the picked channel to the window given to
 * SetNotifyWnd.
 */
#include "editors/input/InMode_Dlg.h"

#include "controls/common/DlgItemPlace.h"
#include "model/records/ViewState.h"
#include "platform/Language.h"
#include "res/InputPageTemplates.h"
#include "controls/buttons/GdiPlusBitmap.h"

#include <QKeyEvent>
#include <QPainter>

using namespace res::input_page;

namespace {

// The pictures 700-702 share their numbers with the crossover lists' faces; the one skin table keeps them here.
constexpr UINT kPngAux2Two = 10700;

} // namespace

// One row per picture: {button, channel, English images, Chinese set}.
const std::array<CInMode_Dlg::Picture, 11> CInMode_Dlg::kPictures = {{
    {kPanelDigital, 0, 673, 4448},
    {kPanelHiLevel, 1, 676, 4451},
    {kPanelBluetooth, 2, 688, 4454},
    {kPanelAux1, 3, 655, 4430},
    {kPanelAux2, 4, 658, 4433},
    {kPanelAux3, 5, 661, 4436},
    {kPanelAux1Four, 3, 667, 4439},
    {kPanelAux2Two, 4, kPngAux2Two, 4442},
    {kPanelAux1Six, 3, 670, 4445},
    {kPanelSpare5, 5, 703, 0},
    {kPanelSpare4, 4, 710, 0},
}};

namespace {

// The line-input buttons shown in each input mode.
constexpr UINT kLineButtons[3][3] = {{kPanelAux1, kPanelAux2, kPanelAux3}, {kPanelAux1Four, kPanelAux2Two, 0},
                                     {kPanelAux1Six, 0, 0}};

} // namespace

CInMode_Dlg::CInMode_Dlg(QWidget* parent) : SkinnedDialog(kDlgSelectorPanel, parent)
{
}

CBtnPng& CInMode_Dlg::Button(UINT id)
{
    // A linear search over the rows; an id not in the table yields the first button, the digital
    // one.
    for (std::size_t i = 0; i < kPictures.size(); ++i)
        if (kPictures[i].id == id)
            return m_buttons[i];
    return m_buttons[0];
}

CBtnPng* CInMode_Dlg::ButtonOf(int channel, int mode)
{
    switch (channel) {
    case 0: return &Button(kPanelDigital);
    case 1: return &Button(kPanelHiLevel);
    case 2: return &Button(kPanelBluetooth);
    default: break;
    }
    // Line channels 3-5 index kLineButtons by mode and channel - 3. For example, channel 4 in mode
    // 1 gives kPanelAux2Two, while channel 4 in mode 2 finds 0 and yields nullptr.
    if (mode < 0 || mode > 2 || channel < 3 || channel > 5)
        return nullptr;
    const UINT id = kLineButtons[mode][channel - 3];
    return id ? &Button(id) : nullptr;
}

bool CInMode_Dlg::OnInitDialog()
{
    SkinnedDialog::OnInitDialog();
    CGdiPlusBitmapResource face;
    // If the load fails, m_face stays a null image and the panel's fixed size becomes 0 by 0.
    if (face.Load(kPanelFace))
        m_face = *face.GetBitmap();
    setFixedSize(m_face.size());
    for (std::size_t i = 0; i < kPictures.size(); ++i)
        TakeDlgItemPlace(&m_buttons[i], this, kPictures[i].id);
    LoadImages();
    return true;
}

void CInMode_Dlg::LoadImages()
{
    for (std::size_t i = 0; i < kPictures.size(); ++i) {
        const Picture& p = kPictures[i];
        CBtnPng& b = m_buttons[i];
        // Each picture set is three consecutive ids starting at images: normal, hover and down.
        // The checked state uses the down image for all three, so the row at 655 loads 655, 656
        // and 657, and 657 when checked.
        b.LoadPngs(p.images, p.images + 1, p.images + 2);
        b.LoadCheckedPngs(p.images + 2, p.images + 2, p.images + 2);
        // Chinese images are loaded only when the language is not 0 and the row has a Chinese set;
        // rows with 0 keep the English images.
        if (p.chinese && g_nLanguage != 0)
            b.LoadChinesePngs(p.chinese, p.chinese + 1, p.chinese + 2, p.chinese + 2, p.chinese + 2, p.chinese + 2);
    }
}

void CInMode_Dlg::ShowForMode()
{
    // Each line button is shown only while its own mode is current, so a mode change hides the
    // other modes' line buttons. The fixed buttons are not touched here.
    for (int mode = 0; mode < 3; ++mode)
        for (UINT id : kLineButtons[mode])
            if (id)
                Button(id).ShowWindow(mode == g_nInputMode ? SW_SHOW : SW_HIDE);
}

void CInMode_Dlg::UncheckAll()
{
    for (UINT id : {kPanelDigital, kPanelHiLevel, kPanelBluetooth})
        Button(id).SetCheck(FALSE);
    // Only the current mode's line buttons are cleared; line buttons of other modes keep their
    // check.
    if (g_nInputMode >= 0 && g_nInputMode < 3)
        for (UINT id : kLineButtons[g_nInputMode])
            if (id)
                Button(id).SetCheck(FALSE);
}

void CInMode_Dlg::CheckCurrent()
{
    UncheckAll();
    // nullptr when the channel has no button in the current mode; all buttons then stay unchecked.
    if (CBtnPng* b = ButtonOf(g_nInputChannel, g_nInputMode))
        b->SetCheck(TRUE);
}

void CInMode_Dlg::UncheckCurrent()
{
    if (CBtnPng* b = ButtonOf(g_nInputChannel, g_nInputMode))
        b->SetCheck(FALSE);
}

void CInMode_Dlg::Redraw()
{
    LoadImages();
    // The two spare rows get their images reloaded but are not redrawn.
    for (std::size_t i = 0; i < kPictures.size(); ++i)
        if (kPictures[i].id != kPanelSpare5 && kPictures[i].id != kPanelSpare4)
            m_buttons[i].Redraw();
}

void CInMode_Dlg::ShowDigital(BOOL show)
{
    Button(kPanelDigital).ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CInMode_Dlg::ShowBluetooth(BOOL show)
{
    Button(kPanelBluetooth).ShowWindow(show ? SW_SHOW : SW_HIDE);
}

bool CInMode_Dlg::OnCommand(UINT id, WORD code)
{
    for (std::size_t i = 0; i < kPictures.size(); ++i) {
        if (kPictures[i].id != id)
            continue;
        const int channel = kPictures[i].channel;
        // The check is compared by channel, not by button: Aux1, Aux1Four and Aux1Six all pick
        // channel 3.
        if (channel != g_nInputChannel) {
            UncheckCurrent();
            m_buttons[i].SetCheck(TRUE);
        }
        // The post does not change g_nInputChannel itself; the notify window gets the channel in
        // lParam.
        platform::PostMessage(m_hNotify, WM_INPUT_CHANNEL_PICKED, 0, channel);
        return true;
    }
    return SkinnedDialog::OnCommand(id, code);
}

BOOL CInMode_Dlg::PreTranslateMessage(QKeyEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return FALSE;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Enter and Escape take the focus to the panel but still go on, since FALSE is returned; only
    // Tab is consumed.
    case Qt::Key_Escape: setFocus(Qt::OtherFocusReason); break;
    case Qt::Key_Tab:
        // Kept from the window's own tab order, which would move the focus on from the panel.
        setFocus(Qt::OtherFocusReason);
        return TRUE;
    default: break;
    }
    return FALSE;
}

void CInMode_Dlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The face is drawn unscaled at the origin; its transparent parts leave the page's paint
    // visible.
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, m_face);
}
