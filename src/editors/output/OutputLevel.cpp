// The current output's level: the channel gain (applied by the view to the whole link group), the hidden second
// gain, mute and polarity. Mute and polarity change the current output only.
#include "editors/output/OutputDlg.h"

#include "controls/edits/HeldValue.h"
#include "editors/view/MainView.h"
#include "editors/view/ViewMessages.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_OutData.h"
#include "model/records/ViewState.h"

#include <mutex>

void COutputDlg::PostGain(int gain)
{
    if (m_pView)
        platform::PostMessage(m_pView->ViewHwnd(), WM_OUT_GAIN_CHANGED, WPARAM(g_nCurOutCh), LPARAM(gain));
    MarkCurrentOutputEdited();
}

void COutputDlg::OnGainChanged()
{
    if (m_bUpdating)
        return;
    const std::optional<int> v = ReadUserValue(m_spinGain, CurrentOutput()->GetGain());
    if (!v) {
        MarkCurrentOutputEdited(); // a click, with nothing to write
        return;
    }
    m_sliderGain.SetRawPos(*v);
    if (!SpinTakes(m_spinGain, *v))
        return;
    PostGain(*v);
}

void COutputDlg::OnGainFader(int pos)
{
    if (m_bUpdating)
        return;
    if (!SpinTakes(m_spinGain, pos))
        return;
    m_editGain.setFocus(Qt::OtherFocusReason);
    // A click on the thumb reports the position it shows, which may be the record's gain held to the range.
    if (ShowsHeldRecord(m_spinGain, pos, CurrentOutput()->GetGain()))
        MarkCurrentOutputEdited();
    else
        PostGain(pos);
}

// The hidden second gain writes the record itself; an output that is off comes on.
void COutputDlg::OnGain2Changed(int v, bool fromFader, bool released)
{
    if (m_bUpdating)
        return;
    CKTV_OutData& out = *CurrentOutput();
    if (v != out.GetGain()) {
        {
            std::scoped_lock lock(g_csQueue);
            out.SetGain(WORD(v));
            if (!out.GetOnOff())
                out.SetOnOff(1);
        }
        if (fromFader) {
            if (!SpinTakes(m_spinGain2, v))
                return;
        } else {
            m_sliderGain2.SetRawPos(v);
        }
    }
    if (fromFader) {
        if (released)
            m_editGain2.setFocus(Qt::OtherFocusReason);
        MarkCurrentOutputEdited();
    }
}

void COutputDlg::OnMute()
{
    if (m_bUpdating)
        return;
    // The button has not toggled itself yet: its check is the state before the click.
    const BOOL wasMuted = m_btnMute.GetCheck();
    m_btnMute.SetCheck(!wasMuted);
    if (m_pView)
        platform::PostMessage(m_pView->ViewHwnd(), WM_OUT_GROUP_MUTE, WPARAM(g_nCurOutCh), wasMuted ? 1 : 0);
}

void COutputDlg::OnPolarity()
{
    if (m_bUpdating)
        return;
    CKTV_OutData& out = *CurrentOutput();
    const BYTE inverted = out.GetPolarity() ? 0 : 1;
    m_sliderPolarity.SetBitmapThumb(inverted ? 1179 : 1178);
    m_btnPolarity.SetCheck(inverted);
    std::scoped_lock lock(g_csQueue);
    out.SetPolarity(inverted);
}

// Called by the view, which holds g_csQueue around both (the lock is recursive): one byte of an output's record,
// written when it differs.
void COutputDlg::SetOutputByte(int channel, int value, BYTE (CKTV_OutData::*get)() const,
                               void (CKTV_OutData::*set)(BYTE, BOOL))
{
    if (channel < 0 || channel >= kOutputCount || !m_outputs[std::size_t(channel)])
        return;
    CKTV_OutData& out = *m_outputs[std::size_t(channel)];
    std::scoped_lock lock(g_csQueue);
    if ((out.*get)() != value)
        (out.*set)(BYTE(value), TRUE);
}

void COutputDlg::SetChannelOnOff(int channel, int on)
{
    SetOutputByte(channel, on, &CKTV_OutData::GetOnOff, &CKTV_OutData::SetOnOff);
}

void COutputDlg::SetChannelPolarity(int channel, int polarity)
{
    SetOutputByte(channel, polarity, &CKTV_OutData::GetPolarity, &CKTV_OutData::SetPolarity);
}
