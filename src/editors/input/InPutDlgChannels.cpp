// Choosing what the page edits and what the device plays: the input channel, the input mode, the second source
// and the one-way / two-way pair, mirrored into the system bytes and sent as system items; the input-off byte.
#include "editors/input/InPutDlg.h"

#include "editors/input/SourceMenu.h"
#include "editors/input/SystemBytes.h"
#include "editors/view/MainView.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/image/SourceTable.h"
#include "model/records/KTV_Data.h"
#include "model/records/ViewState.h"
#include "platform/Language.h"

#include <QApplication>
#include <QMenu>

#include <mutex>

using namespace res::input_page;

namespace {

bool IsChannelButton(int channel) { return channel >= 0 && channel < kChannelButtons; }

// Notes the input-off byte and the channel as a choice starts; once it is made, the levels and delay dialog (while
// open) hears of them when either has changed, so that it shows the channel and the input as the page left them.
class LevelsDialogNotice {
public:
    LevelsDialogNotice() : m_inputOff(ReadSystemByte(CInPutDlg::kInputOffByte)), m_channel(g_nInputChannel) {}
    ~LevelsDialogNotice()
    {
        const bool changed = m_inputOff != ReadSystemByte(CInPutDlg::kInputOffByte) || m_channel != g_nInputChannel;
        if (g_pLevelDelayDlg && changed)
            platform::PostMessage(g_pLevelDelayDlg->GetSafeHwnd(), WM_INPUT_CHANNEL_CHANGED, WPARAM(m_inputOff),
                                  LPARAM(m_channel));
    }
    LevelsDialogNotice(const LevelsDialogNotice&) = delete;
    LevelsDialogNotice& operator=(const LevelsDialogNotice&) = delete;

private:
    int m_inputOff, m_channel;
};

} // namespace

void CInPutDlg::ApplyChannelSet()
{
    // One variant: the digital input and Bluetooth are not offered; the column closes up to 1, 3, 4, 5.
    m_btnChannel[0].ShowWindow(SW_HIDE);
    m_btnChannel[2].ShowWindow(SW_HIDE);
    m_dlgSelector.ShowDigital(FALSE);
    m_dlgSelector.ShowBluetooth(FALSE);
    const std::pair<int, int> moves[] = {{1, 0}, {3, 1}, {4, 2}, {5, 3}};
    for (const auto& [button, place] : moves)
        m_btnChannel[std::size_t(button)].move(m_rcChannel[std::size_t(place)].topLeft());
}

// The channel in g_nInputChannel and system byte 0.
void CInPutDlg::StoreChannel(int channel)
{
    if (IsChannelButton(g_nInputChannel) && channel != g_nInputChannel)
        m_btnChannel[std::size_t(g_nInputChannel)].SetCheck(FALSE);
    std::scoped_lock lock(g_csQueue);
    g_nInputChannel = channel;
    g_SystemBlock[kChannelByte] = std::uint8_t(channel);
}

void CInPutDlg::OnChannelButton(int channel)
{
    LevelsDialogNotice notice;
    ClearInputOff();
    if (channel != g_nInputChannel)
        ChangeChannel(channel);
}

void CInPutDlg::OnChannelPicked(int channel)
{
    LevelsDialogNotice notice;
    ClearInputOff();
    ChangeChannel(channel);
}

// Stored, sent and shown even when it is the channel already.
void CInPutDlg::ChangeChannel(int channel)
{
    StoreChannel(channel);
    UpdateSourceButton(channel, g_nInputMode);
    if (m_pView)
        m_pView->SendSystemCommand(kSourceItem, 0);
    ShowChannelButtons();
    DrainViewMessages();
}

void CInPutDlg::SelectInputMode(int mode)
{
    LevelsDialogNotice notice;
    ClearInputOff();
    if (mode == g_nInputMode)
        return;
    // The channel buttons the old mode hid come back.
    if (g_nInputMode >= 1)
        m_btnChannel[5].ShowWindow(SW_SHOW);
    if (g_nInputMode == 2)
        m_btnChannel[4].ShowWindow(SW_SHOW);
    g_nInputMode = mode;
    UncheckModeButtons();
    int channel = g_nInputChannel;
    if ((mode == 1 && channel >= 5) || (mode == 2 && channel >= 4))
        channel = 3;
    StoreChannel(channel);
    UpdateSourceButton(channel, mode);
    if (m_pView)
        m_pView->SendSystemCommand(kSourceItem, 0);
    ShowChannelButtons();
    DrainViewMessages();
}

void CInPutDlg::ShowChannelButtons(BOOL)
{
    ShowChannelPicture();
    UncheckModeButtons();
    m_dlgSelector.ShowForMode();
    if (g_nInputMode >= 1)
        m_btnChannel[5].ShowWindow(SW_HIDE);
    if (g_nInputMode == 2)
        m_btnChannel[4].ShowWindow(SW_HIDE);
    if (g_nInputMode >= 0 && g_nInputMode < 3)
        m_btnMode[std::size_t(g_nInputMode)].SetCheck(TRUE);
    m_dlgSelector.CheckCurrent();
    if (IsChannelButton(g_nInputChannel))
        m_btnChannel[std::size_t(g_nInputChannel)].SetCheck(TRUE);
    RefreshFromRecord();
}

void CInPutDlg::ShowChannelPicture()
{
    const UINT picture = (g_nLanguage != 0 ? 459u : 452u) + UINT(g_nInputChannel);
    m_btnChannelPicture.SetDisabledBitmaps(picture, picture);
}

void CInPutDlg::UncheckModeButtons()
{
    for (CBitButton& button : m_btnMode)
        button.SetCheck(FALSE);
}

void CInPutDlg::UpdateSourceImages()
{
    const UINT s = UINT(g_SourceTable.m_nSelector);
    const bool chinese = g_nLanguage != 0;
    const UINT normal = (chinese ? 3100 : 3120) + s, lit = (chinese ? 3110 : 3130) + s;
    m_btnSource.SetBitmaps(normal, lit, lit, normal, lit, lit);
}

void CInPutDlg::UpdateSourceButton(int channel, int mode)
{
    if (g_SourceTable.Select(channel, mode))
        return;
    // The source the channel cannot take is switched off on the device too, by the item 2 that follows.
    StoreSecondSource(kSourceOff);
    if (m_bHasWindow)
        UpdateSourceImages();
}

void CInPutDlg::OnSourceButton()
{
    if (m_menuSource)
        TrackSourceMenu(*m_menuSource, m_btnSource, GetSafeHwnd());
}

void CInPutDlg::SelectSource(int source)
{
    if (source == g_SourceTable.m_nSelector)
        return;
    StoreSecondSource(source);
    UpdateSourceImages();
    if (m_pView)
        m_pView->SendSystemCommand(kSourceItem, 0);
}

void CInPutDlg::OnWayButton(UINT id)
{
    m_btnOneWay.SetCheck(id == kIdOneWay);
    m_btnTwoWay.SetCheck(id == kIdTwoWay);
    if (m_pView)
        m_pView->SendSystemCommand(kSourceItem, 0);
}

void CInPutDlg::ClearInputOff()
{
    {
        std::scoped_lock lock(g_csQueue);
        if (g_SystemBlock[kInputOffByte] == 0)
            return;
        g_SystemBlock[kInputOffByte] = 0;
    }
    m_btnSource.SetCheck(FALSE);
    if (m_pView)
        m_pView->SendSystemCommand(kInputOffItem, 0);
    ApplyInputEnabled();
}

// The EQ controls stand enabled while the input is on and the channel has a music record.
void CInPutDlg::ApplyInputEnabled()
{
    m_pMusic = CurrentMusic();
    if (m_pMusic) {
        std::scoped_lock lock(g_csQueue);
        m_nEqMode = m_pMusic->GetEQMode();
    }
    const bool inputOff = ReadSystemByte(kInputOffByte) != 0;
    SetEqControlsEnabled(!inputOff && m_pMusic);
    ApplyChannelButtonFaces(inputOff);
}

void CInPutDlg::SetEqControlsEnabled(bool enabled)
{
    // The page takes the focus first: Qt would hand it from a disabled edit to the band's fader, which would
    // select its band again.
    if (!enabled && isAncestorOf(QApplication::focusWidget()))
        setFocus(Qt::OtherFocusReason);
    for (CBitButton* button : {&m_btnBypassAll, &m_btnEqMode, &m_btnResetEq})
        button->setEnabled(enabled);
    for (EqBandColumn& column : m_bands) {
        for (CNumEdit* edit : {&column.freq, &column.q, &column.gain})
            edit->setEnabled(enabled);
        column.fader.Enable(enabled);
        column.bypass.SetDisabled(!enabled);
    }
    if (!enabled) {
        HighlightBandLabel(-1, FALSE);
        HighlightBandEdit(-1, BandField::Gain, FALSE);
    }
    m_graph.EnableGraph(enabled);
}

void CInPutDlg::DrainViewMessages()
{
    if (m_pView)
        m_pView->DrainViewMessages();
}

void CInPutDlg::OnInputChannelChanged(WPARAM oldInputOff, LPARAM oldChannel)
{
    if (!m_bHasWindow)
        return;
    if (oldInputOff != 0) {
        m_btnSource.SetCheck(FALSE);
        ApplyInputEnabled();
    }
    if (oldChannel != g_nInputChannel) {
        if (IsChannelButton(int(oldChannel)))
            m_btnChannel[std::size_t(oldChannel)].SetCheck(FALSE);
        ShowChannelButtons();
    }
}
