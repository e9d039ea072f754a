// What the view does when the reply parser reports data from the device: a preset, the six stored presets, the
// speaker map, a status answer; and the busy guard that keeps status answers from undoing the user's change.
// Record edits and system-byte writes are made under g_csQueue: the worker builds frames from them.
#include "app/view/HMT512View.h"

#include "app/view/ViewIds.h"
#include "app/view/ViewSystemBytes.h"
#include "controls/edits/RangeQuestion.h"
#include "device/protocol/FrameBuilders.h"
#include "device/protocol/FrameFormat.h"
#include "editors/input/Adv_Seting.h"
#include "model/document/SessionState.h"
#include "model/image/DeviceLock.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/records/RecordFlags.h"
#include "model/records/ViewState.h"
#include "model/speakers/SpeakerPairs.h"
#include "model/speakers/SpeakerType.h"

#include <algorithm>
#include <mutex>
#include <optional>

using namespace view_bytes;

namespace {

constexpr int kReadbackLevelLow = 8, kReadbackLevelHigh = 9, kReadbackUnmute = 14;
constexpr int kCodesOfItem10 = 8;

// The twelve codes of the system bytes into a fresh speaker table, a code outside 0-24 (a damaged device's) as no
// position. A valid code repeated by a later output is cleared there and in the first writeBack system bytes; an
// invalid code stays in them as the device has it. True when a code was cleared.
bool TakeSpeakerCodes(int writeBack)
{
    std::scoped_lock lock(g_csQueue);
    ResetSpeakerTypeTable();
    const std::uint8_t* codes = g_SystemBlock + kSysSpeakerCodes;
    for (int i = 0; i < kOutputCount; ++i)
        SpeakerCodeOfOutput(i) = codes[i] <= kMaxSpeakerCode ? codes[i] : std::uint8_t(kSpeakerNone);
    if (ClearDuplicateSpeakerTypes() == 0)
        return false;
    for (int i = 0; i < writeBack; ++i)
        if (codes[i] <= kMaxSpeakerCode)
            g_SystemBlock[kSysSpeakerCodes + i] = SpeakerCodeOfOutput(i);
    return true;
}

} // namespace

// ---- Busy guard and timers ----

void CHMT512View::StartBusyTimer()
{
    g_bUiBusy = 1;
    SetTimer(kBusyTimer, kBusyMs);
}

void CHMT512View::OnBusyTimers(std::uintptr_t id)
{
    if (id == kBusyTimer) {
        KillTimer(kBusyTimer);
        g_bUiBusy = 0;
    }
    if (id == kDefaultDataTimer) { // nothing starts it
        KillTimer(kDefaultDataTimer);
        LoadDefaultData();
    }
}

// ---- Notifications ----

void CHMT512View::ShowPagesByLockState()
{
    m_btnLock.SetCheck(g_bDataLocked == 1);
    ShowMixerOrPage(0, m_btnMixerEq.GetCheck());
}

void CHMT512View::OnPresetReceived(WPARAM preset)
{
    // The start-up read has brought the master item: sound owed to the device is given back before the pages show
    // the item, and told once they do.
    const std::optional<CDeviceSync::SoundNotice> sound = m_sync.GiveBackSound();
    g_bySys98Value = std::uint8_t(preset & 0xFF);
    ReceiveLockRecord();
    ShowPagesByLockState();
    {
        std::scoped_lock lock(g_csQueue);
        m_pData->LoadFromImage(g_PresetImage, int(preset));
    }
    g_bPresetEdited = 0;
    UpdateAfterLoad();
    RefreshReceivedPreset();
    ApplyLRLinkState();
    SelectInputSource(SystemByte(kInputSourceByte), FALSE);
    ShowReceivedPresetName();
    // A notice handled after the link closed must not put the records back online.
    if (m_link.IsConnected())
        g_bRecordChanges = 1;
    g_bTransferring = 0;
    if (g_pAdvSetDlg)
        g_pAdvSetDlg->RefreshAll();
    m_btnPlayType.SetCheck(SystemByte(kPlayTypeByte));
    UpdateSwitchControls();
    m_btnBridge.SetCheck(SystemByte(kBridgeByte));
    if (sound)
        CDeviceSync::ShowSoundNotice(*sound);
}

// A Yes to the data-exception question stops the refresh at the refused value: the pages are refreshed once more,
// showing the device's values held to the controls' ranges without asking again. The device keeps its bytes.
void CHMT512View::RefreshReceivedPreset()
{
    const int refusals = m_nRangeRefusals;
    RefreshPages();
    if (m_nRangeRefusals != refusals)
        RefreshPages();
}

void CHMT512View::UpdateAfterLoad()
{
    range_question::AskAgainAboutNewData();
}

void CHMT512View::OnAllPresetsReceived()
{
    WriteAllPresetsFile();
    g_bTransferring = 0;
}

void CHMT512View::OnOutputMapReceived(WPARAM which)
{
    const bool firstEight = which == 0;
    const int count = firstEight ? kCodesOfItem10 : kOutputCount;
    // Outputs 8-11 keep their last known codes until system item 11 brings new ones: a placeholder there would
    // always look like a repeated code.
    if (TakeSpeakerCodes(count))
        m_sync.SendSystemCommand(firstEight ? frame::kSysSpeakers0to7 : frame::kSysSpeakers8to11, 0);
    const int firstStrip = firstEight ? 0 : kCodesOfItem10;
    const int endStrip = firstEight ? kCodesOfItem10 : 10; // strips 10 and 11 stay hidden
    for (int i = firstStrip; i < endStrip; ++i)
        if (IOutputStrip* strip = m_pages.strips[std::size_t(i)].get())
            strip->ShowSpeakerType();
    ApplySpeakerTypesToRecords();
    RebuildSpeakerTypeStates();
    if (g_bLRLinkMode) {
        g_bLRLinkMode = 0;
        ApplyLinkModeToStrips();
    }
    g_nInputChannel = SystemByte(kInputSourceByte);
    SelectInputSource(g_nInputChannel, FALSE);
    // A notice handled after a close queues nothing: the closed link's queue stays empty.
    if (m_link.IsConnected()) {
        std::scoped_lock lock(g_csQueue); // the frame is built from the system bytes
        m_link.m_Command.AddCommand(MakeSystemFrame(frame::kSysName, 0));
    }
}

void CHMT512View::ApplySpeakerTypesToRecords()
{
    std::scoped_lock lock(g_csQueue);
    for (int i = 0; i < kOutputCount; ++i)
        m_pData->GetOutData(i)->SetSpeakerTypeNoPreset(SpeakerCodeOfOutput(i));
}

void CHMT512View::OnSystemDataReceived()
{
    if (!m_link.IsConnected() || g_bUiBusy)
        return;
    bool inputChanged = false, mixerChanged = false, levelChanged = false;
    int input = 0, mixer = 0;
    {
        // The worker files the next answer, and a full read's replies, under the same lock: the comparisons and
        // the writes see one state.
        std::scoped_lock lock(g_csQueue);
        input = g_SystemReadback[0];
        mixer = g_SystemReadback[1];
        const int level = g_SystemReadback[kReadbackLevelLow] + 256 * g_SystemReadback[kReadbackLevelHigh];
        const int unmute = g_SystemReadback[kReadbackUnmute];
        inputChanged = g_SystemBlock[kInputSourceByte] != input;
        mixerChanged = g_SystemBlock[kMixerSourceByte] != mixer;
        levelChanged = level != MasterLevel() || g_SystemBlock[kUnmuteByte] != unmute;
        g_SystemBlock[kInputSourceByte] = std::uint8_t(input);
        g_SystemBlock[kMixerSourceByte] = std::uint8_t(mixer);
        g_SystemBlock[kMasterLevelLow] = std::uint8_t(level & 0xFF);
        g_SystemBlock[kMasterLevelHigh] = std::uint8_t(level >> 8);
        g_SystemBlock[kUnmuteByte] = std::uint8_t(unmute);
    }
    if (inputChanged)
        SelectInputSource(input, FALSE);
    if (mixerChanged)
        ShowMixerSource(mixer, FALSE);
    if (!levelChanged)
        return; // nothing changed: nothing is redrawn
    RefreshGainStrip();
}

void CHMT512View::OnReloadEffect()
{
    std::scoped_lock lock(g_csQueue);
    m_pData->GetEffectData()->LoadFromImage(g_PresetImage + kEffectBlockOffset);
}

void CHMT512View::ApplyLoadedSpeakerTypes(BOOL keepLink)
{
    if (TakeSpeakerCodes(kOutputCount)) {
        m_sync.SendSystemCommand(frame::kSysSpeakers0to7, 0);
        m_sync.SendSystemCommand(frame::kSysSpeakers8to11, 0);
    }
    RebuildSpeakerTypeStates();
    if (!keepLink && g_bLRLinkMode) {
        g_bLRLinkMode = 0;
        ApplyLinkModeToStrips();
    }
}
