// The change pump: one pending edit per call, in a fixed order, copied into the image and named as the frame the
// I/O worker builds right after, under the same lock.
#include "model/records/KTV_Data.h"

#include "model/document/SessionState.h"
#include "model/image/QueueLock.h"
#include "model/records/PumpRequests.h"
#include "model/text/ProgramTexts.h"
#include "model/text/TextFields.h"

#include <algorithm>
#include <iterator>
#include <mutex>

namespace {

constexpr int kSysSubCommandPresetName = 0;
constexpr FrameRequest kStatusPoll = FrameRequest::Block(7, 0, 0);

// The system items other code asks the pump to send, in the pump's order.
constexpr struct {
    std::atomic<int>* flag;
    int subCommand;
} kSystemRequests[] = {{&g_bSendSys5Pending, 5}, {&g_bSendSys8Pending, 8}, {&g_bSendSys2Pending, 2}};

std::mutex g_presetNameMutex;

// Takes a request flag down; true when it was up.
bool TakeRequest(std::atomic<int>& flag)
{
    return flag.exchange(0) != 0;
}

// One item of a record that the pump sends when its changed flag is up.
template <class Record>
struct ChangedItem {
    int (Record::*isChanged)() const;
    void (Record::*setChanged)(int);
    std::optional<FrameRequest> (Record::*store)(BOOL bMakeFrame);
};

// The flag is cleared before the item is copied, so that an edit racing the copy is sent again.
template <class Record>
std::optional<FrameRequest> SendChangedItem(Record& record, const ChangedItem<Record>& item)
{
    if (!(record.*item.isChanged)())
        return std::nullopt;
    (record.*item.setChanged)(0);
    g_bPresetEdited = 1;
    return (record.*item.store)(TRUE);
}

constexpr ChangedItem<CMusic_InData> kMusicItems[] = {
    {&CMusic_InData::GetBasicDirty, &CMusic_InData::SetBasicDirty, &CMusic_InData::StoreBasicBlock},
    {&CMusic_InData::GetThresholdDirty, &CMusic_InData::SetThresholdDirty, &CMusic_InData::StoreThresholdBlock},
};

constexpr ChangedItem<CKTV_OutData> kOutBasicItem = {&CKTV_OutData::GetBasicDirty, &CKTV_OutData::SetBasicDirty,
                                                     &CKTV_OutData::StoreBasicBlock};
constexpr ChangedItem<CKTV_OutData> kOutLimiterItem = {&CKTV_OutData::GetLimiterDirty,
                                                       &CKTV_OutData::SetLimiterDirty,
                                                       &CKTV_OutData::StoreLimiterBlock};
constexpr ChangedItem<CKTV_OutData> kOutMixItems[] = {
    {&CKTV_OutData::GetMixBlock1Dirty, &CKTV_OutData::SetMixBlock1Dirty, &CKTV_OutData::StoreMixBlock1},
    {&CKTV_OutData::GetMixBlock2Dirty, &CKTV_OutData::SetMixBlock2Dirty, &CKTV_OutData::StoreMixBlock2},
};

// The crossover item goes out while either half's sent frequency walks towards its target.
std::optional<FrameRequest> SendCrossoverStep(CKTV_OutData& out)
{
    if (!out.StepCrossover())
        return std::nullopt;
    g_bPresetEdited = 1;
    return out.StoreCrossoverBlock(TRUE);
}

// The first pending band of a channel: one octave step of its sent frequency, then its item.
template <class Record>
std::optional<FrameRequest> SendPendingBand(Record& record)
{
    const CKTVEQ& eq = record.GetEQ();
    for (int band = 0; band < BandCount(eq); ++band) {
        CFilter* filter = eq.GetAt(band);
        if (!filter->IsPending())
            continue;
        filter->StepSentFreq(0);
        g_bPresetEdited = 1;
        return record.StoreBandBlock(band, filter->GetItemIndex());
    }
    return std::nullopt;
}

template <class Record>
bool ItemChanged(const Record& record, const ChangedItem<Record>& item)
{
    return (record.*item.isChanged)() != 0;
}

template <class Record, std::size_t N>
bool AnyItemChanged(const Record& record, const ChangedItem<Record> (&items)[N])
{
    return std::any_of(std::begin(items), std::end(items),
                       [&record](const ChangedItem<Record>& item) { return ItemChanged(record, item); });
}

template <class Record>
bool AnyBandPending(const Record& record)
{
    const CKTVEQ& eq = record.GetEQ();
    for (int band = 0; band < BandCount(eq); ++band)
        if (eq.GetAt(band)->IsPending())
            return true;
    return false;
}

bool OutputChangePending(const CKTV_OutData& out)
{
    return out.GetNameDirty() || ItemChanged(out, kOutBasicItem) || ItemChanged(out, kOutLimiterItem) ||
           AnyItemChanged(out, kOutMixItems) || out.GetHPF()->IsPending() || out.GetLPF()->IsPending() ||
           AnyBandPending(out);
}

void ShowPresetName()
{
    platform::PostMessage(g_pNotifyWnd.load(), WM_SHOW_PRESET_NAME, 0, 0);
}

} // namespace

// The name crosses threads as a deep copy: implicitly shared text would be released by whichever thread lets go
// of it last, outside the lock.
QString GetPresetName()
{
    std::lock_guard lock(g_presetNameMutex);
    return QString(g_strPresetName.constData(), g_strPresetName.size());
}

void SetPresetName(const QString& name)
{
    QString copy(name.constData(), name.size());
    std::lock_guard lock(g_presetNameMutex);
    g_strPresetName.swap(copy);
}

FrameRequest CKTV_Data::SendNextChange()
{
    std::lock_guard lock(g_csQueue);
    if (auto request = SendRequestedSystemItem())
        return *request;
    if (auto request = SendNameSync())
        return *request;
    for (int i = 0; i < m_MusicRoute.GetSize(); ++i)
        if (auto request = SendMusicChange(*m_MusicRoute.GetAt(i)))
            return *request;
    for (int j = 0; j < m_OutRoute.GetSize(); ++j)
        if (auto request = SendOutputChange(*m_OutRoute.GetAt(j)))
            return *request;
    return kStatusPoll;
}

bool CKTV_Data::HasPendingChange() const
{
    std::lock_guard lock(g_csQueue);
    for (const auto& r : kSystemRequests)
        if (r.flag->load())
            return true;
    for (int i = 0; i < m_MusicRoute.GetSize(); ++i) {
        const CMusic_InData& music = *m_MusicRoute.GetAt(i);
        if (AnyItemChanged(music, kMusicItems) || AnyBandPending(music))
            return true;
    }
    for (int j = 0; j < m_OutRoute.GetSize(); ++j)
        if (OutputChangePending(*m_OutRoute.GetAt(j)))
            return true;
    return false;
}

std::optional<FrameRequest> CKTV_Data::SendRequestedSystemItem()
{
    for (const auto& r : kSystemRequests)
        if (TakeRequest(*r.flag))
            return FrameRequest::System(r.subCommand, 0);

    // The main view asks for this after it showed the default name: the working preset becomes the current one.
    if (g_bPresetSelectPending) {
        g_SystemBlock[kSysItem52] = 0;
        g_bPresetSelectPending = 0;
        return FrameRequest::System(kSysSubCommandPresetName, 0);
    }
    return std::nullopt;
}

// Once the working preset was edited it is no longer the stored preset it came from: its name becomes the
// default name, in the image, as the current preset and as shown, one frame per step.
std::optional<FrameRequest> CKTV_Data::SendNameSync()
{
    if (!g_bPresetEdited)
        return std::nullopt;
    m_strName = BytesToString(g_PresetImage + kPresetNameOffset, kPresetNameSize);
    if (m_strName != g_strCustomName) {
        StringToBytes(g_PresetImage + kPresetNameOffset, kPresetNameSize, g_strCustomName);
    } else if (g_SystemBlock[kSysItem52] != 0) {
        // The name is in place; the current-preset byte still names a stored slot.
    } else if (GetPresetName() != g_strCustomName) {
        SetPresetName(g_strCustomName);
        StringToBytes(g_PresetImage + kPresetNameOffset, kPresetNameSize, g_strCustomName);
    } else {
        return std::nullopt;
    }
    ShowPresetName();
    return FrameRequest::System(kSysSubCommandPresetName, 0);
}

std::optional<FrameRequest> CKTV_Data::SendMusicChange(CMusic_InData& music)
{
    for (const auto& item : kMusicItems)
        if (auto request = SendChangedItem(music, item))
            return request;
    return SendPendingBand(music);
}

std::optional<FrameRequest> CKTV_Data::SendOutputChange(CKTV_OutData& out)
{
    // A new name is not copied: item 36 goes out as the image holds it.
    if (out.GetNameDirty()) {
        out.SetNameDirty(0);
        g_bPresetEdited = 1;
        return out.MakeNameBlockFrame();
    }
    for (const auto* item : {&kOutBasicItem, &kOutLimiterItem})
        if (auto request = SendChangedItem(out, *item))
            return request;

    // Items 32, 33 and 34: the crossover first, or last while g_bOutScanOrder is set.
    const bool bCrossoverLast = g_bOutScanOrder != 0;
    if (!bCrossoverLast)
        if (auto request = SendCrossoverStep(out))
            return request;
    for (const auto& item : kOutMixItems)
        if (auto request = SendChangedItem(out, item))
            return request;
    if (bCrossoverLast)
        if (auto request = SendCrossoverStep(out))
            return request;
    return SendPendingBand(out);
}
