// What the view shows: the current page, the pages refreshed from the data, the master-level strip, the preset
// name, and the first connection attempt.
#include "app/view/HMT512View.h"

#include "app/view/PresetNameRules.h"
#include "app/view/ViewSystemBytes.h"
#include "editors/input/InputNoise.h"
#include "model/document/SessionState.h"
#include "model/document/WorkingPresetName.h"
#include "model/image/QueueLock.h"
#include "model/records/PumpRequests.h"
#include "model/records/ViewState.h"
#include "model/speakers/SpeakerSummary.h"
#include "model/text/ProgramTexts.h"
#include "model/text/TextFields.h"
#include "platform/Language.h"
#include "platform/LocalText.h"

#include <array>

namespace {

// RefreshPages treats any master level above 66 as out of range and writes 60 into the low byte
// and 0 into the high byte.
constexpr int kMaxMasterLevel = 66;
constexpr int kDefaultMasterLevel = 60;

} // namespace

using namespace view_bytes;

// With bSwitch, the old page's button is unchecked and the output page is hidden if it was current
// before g_nCurPage moves. In either case the current page's button is checked, and page 1 also
// shows and refreshes the output page.
void CHMT512View::SelectPage(int nPage, BOOL bSwitch)
{
    CBitButton* const buttons[] = {&m_btnPageInput, &m_btnPageOutput, &m_btnPageVolume};
    // Pages outside 0-2 have no button, so nothing is unchecked or checked for them.
    const auto button = [&buttons](int page) { return page >= 0 && page <= 2 ? buttons[page] : nullptr; };
    if (bSwitch) {
        if (CBitButton* b = button(g_nCurPage))
            b->SetCheck(FALSE);
        if (g_nCurPage == 1 && m_pages.output)
            m_pages.output->ShowWindow(SW_HIDE);
        g_nCurPage = nPage;
    }
    if (CBitButton* b = button(g_nCurPage))
        b->SetCheck(TRUE);
    if (g_nCurPage == 1 && m_pages.output) {
        m_pages.output->ShowWindow(SW_SHOW);
        m_pages.output->RefreshChannel();
    }
}

void CHMT512View::RefreshPages()
{
    g_SpeakerSummary.Build();
    m_btnPlayType.SetCheck(SystemByte(kPlayTypeByte));
    // A failed refresh of the output or mixing page ends the pass early, leaving the gain strip,
    // output strips, switches and noise dialog as they were.
    if (m_pages.output && !m_pages.output->RefreshAll())
        return;
    if (m_pages.mixing && !m_pages.mixing->RefreshChannel())
        return;
    if (MasterLevel() > kMaxMasterLevel) {
        // The locked write matters because the worker files device replies into the same system
        // bytes. It happens before RefreshGainStrip reads the level, so the strip shows 60 rather
        // than the bad value.
        std::scoped_lock lock(g_csQueue);
        g_SystemBlock[kMasterLevelLow] = kDefaultMasterLevel;
        g_SystemBlock[kMasterLevelHigh] = 0;
    }
    RefreshGainStrip();
    for (int i = 0; i < kOutputCount; ++i)
        if (IOutputStrip* strip = m_pages.strips[std::size_t(i)].get()) {
            strip->ShowSpeakerType();
            strip->SetGain(m_pData->GetOutData(i)->GetGain());
        }
    UpdateSwitchControls();
    if (g_pInputNoiseDlg)
        g_pInputNoiseDlg->Refresh();
}

void CHMT512View::RefreshGainStrip()
{
    if (!m_pages.gain)
        return;
    m_pages.gain->SetStep(MasterLevel());
    // The mute box is checked exactly when the unmute byte is zero.
    m_pages.gain->SetMuteCheck(SystemByte(kUnmuteByte) == 0);
}

void CHMT512View::SetPresetName(const QString& name)
{
    const PresetNameParts parts = SplitPresetName(name);
    if (m_editPresetName)
        m_editPresetName->setText(parts.shown);
    m_btnPresetName.SetWindowText(parts.shown);
    m_btnPresetName.SetCheck(!parts.shown.isEmpty());
    std::array<std::uint8_t, kPresetNameSize> field{};
    // The stored part of the name, or g_strCustomName when that part is empty, is packed into the
    // name field that becomes the working preset's name. The shown part only reaches the edit and
    // the button.
    StringToBytes(field.data(), int(field.size()),
                  parts.stored.isEmpty() ? g_strCustomName : QString::fromLatin1(parts.stored));
    ::SetPresetName(parts.shown);
    NameWorkingPreset(field.data());
    g_bPresetSelectPending = 1;
}

void CHMT512View::OnShowPresetName()
{
    // A notice the pump posted before the working preset was named since (saved, recalled, loaded) is stale.
    if (!g_bPresetEdited)
        return;
    // The button reads as selected with the custom name, localised when a Chinese language is
    // active.
    m_btnPresetName.SetCheck(TRUE);
    m_btnPresetName.SetWindowText(g_nLanguage != 0 ? GetLocalText("自定义") : g_strCustomName);
    g_bPresetSelectPending = 1;
}

void CHMT512View::ShowPresetName()
{
    const QString name = WorkingPresetNameText();
    m_btnPresetName.SetCheck(!name.isEmpty());
    if (m_editPresetName)
        m_editPresetName->setText(name);
    m_btnPresetName.SetWindowText(name);
}

// Unlike ShowPresetName, this leaves the edit alone. It shows the localised custom name when
// system item 52 is 0, the name equals the English default and a Chinese language is active.
void CHMT512View::ShowReceivedPresetName()
{
    const QString name = WorkingPresetNameText();
    if (name.isEmpty()) {
        m_btnPresetName.SetCheck(FALSE);
        m_btnPresetName.SetWindowText(name);
        return;
    }
    m_btnPresetName.SetCheck(TRUE);
    const bool custom = SystemByte(kSysItem52) == 0 && name == g_strCustomName && g_nLanguage != 0;
    m_btnPresetName.SetWindowText(custom ? GetLocalText("自定义") : name);
}

int CHMT512View::OnStartUsbLink()
{
    // Pings start whether or not the USB link opened, so the network side is tried either way and
    // the result is always 1.
    OpenUsbLink();
    m_link.m_NetSocket.StartPing();
    return 1;
}

int CHMT512View::OpenUsbLink()
{
    // When ConnectUsb fails, the open steps are skipped and 0 is returned.
    if (!ConnectUsb())
        return 0;
    OpenUsbLinkSteps();
    return 1;
}

void CHMT512View::SetPresetBankDialog(QWidget* dialog)
{
    m_pProgramDlg = dialog;
    UpdateCoveredWindows();
}

void CHMT512View::SetAdvancedSettingDialog(QWidget* dialog)
{
    m_pAdvSetDlg = dialog;
    UpdateCoveredWindows();
}

void CHMT512View::UpdateCoveredWindows()
{
    // Both dialog setters end here, so the progress page always holds the latest advanced-settings
    // and preset-bank dialogs, either of which may be null.
    if (m_pages.progress)
        m_pages.progress->SetCoveredWindows(m_pAdvSetDlg, m_pProgramDlg);
}
