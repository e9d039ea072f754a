// Copies of one output's equaliser onto another and the resets of band frequencies, each queued to the device as
// the whole record when a link is up. Record edits and their queueing run under g_csQueue, so the change pump never
// sees a half-copied record.
#include "app/view/HMT512View.h"

#include "device/protocol/FrameBuilders.h"
#include "device/protocol/FrameFormat.h"
#include "model/filters/Filter.h"
#include "model/filters/ValueTables.h"
#include "model/image/ByteOrder.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"
#include "model/records/LinkGroups.h"
#include "model/records/Music_InData.h"
#include "model/records/ViewState.h"
#include "model/speakers/OutputSpeakerPresets.h"
#include "model/speakers/SpeakerType.h"

#include <mutex>

namespace {

constexpr int kLowestTweeterHighPassHz = 20;
constexpr int kOpenLowPassHz = 40000;
constexpr int kSlopeOn12dB = 1;
constexpr int kEqBandCount = 31;
constexpr int kInputLowBands = 15; // bands on the fifteen-band grid of the music inputs

bool IsOutput(int output) { return output >= 0 && output < kOutputCount; }

// A tweeter must not take a crossover that lets the lowest frequencies through: its high-pass starts at 20 Hz
// (the low-pass opened when it would sit below that) and never stays off.
void KeepTweeterCrossoverSafe(CKTV_OutData& output)
{
    BYTE block[kItemSize] = {};
    output.GetCrossoverBlock(block);
    if (GetU16(block + kXoverHpfFreq) < kLowestTweeterHighPassHz) {
        SetU16(block + kXoverHpfFreq, kLowestTweeterHighPassHz);
        if (kLowestTweeterHighPassHz > GetU16(block + kXoverLpfFreq))
            SetU16(block + kXoverLpfFreq, kOpenLowPassHz);
    }
    if (block[kXoverHpfSlope] == CFilter::kSlopeOff)
        block[kXoverHpfSlope] = kSlopeOn12dB;
    output.LoadCrossoverBlock(block);
}

} // namespace

void CHMT512View::QueueWholeOutputRecord(int output)
{
    m_pData->GetOutData(output)->StoreToImage();
    m_link.m_Command.AddCommand(MakeRecordFrame(0, frame::kTypeOutput, output, TRUE, TRUE));
}

void CHMT512View::QueueRequestedFrame(const FrameRequest& request)
{
    if (auto frame = MakeRequestedFrame(request))
        m_link.m_Command.AddCommand(std::move(frame));
}

void CHMT512View::CopyOutputChannel(int from, int to)
{
    if (!IsOutput(from) || !IsOutput(to))
        return;
    std::scoped_lock lock(g_csQueue);
    m_pData->GetOutData(to)->CopyEQFrom(m_pData->GetOutData(from));
    if (m_link.IsConnected())
        QueueWholeOutputRecord(to);
}

void CHMT512View::PasteOutputChannel(int from, int to)
{
    if (!IsOutput(from) || !IsOutput(to))
        return;
    std::scoped_lock lock(g_csQueue);
    CKTV_OutData& target = *m_pData->GetOutData(to);
    target.CopyEQFrom(m_pData->GetOutData(from));
    if (IsTweeterCode(SpeakerCodeOfOutput(to)))
        KeepTweeterCrossoverSafe(target);
    if (m_link.IsConnected()) {
        m_sync.MuteForTransfer(0);
        QueueWholeOutputRecord(to);
        m_sync.MuteForTransfer(1);
    }
}

void CHMT512View::ResetOutputEQFrequencies()
{
    DoResetOutputEQFrequencies();
}

void CHMT512View::DoResetOutputEQFrequencies()
{
    const int current = g_nCurOutCh;
    {
        std::scoped_lock lock(g_csQueue);
        ResetOutputEQ(current);
        for (int i = 0; i < kOutputCount; ++i)
            if (i != current && g_LinkGroupTable[i] == g_LinkGroupTable[current])
                ResetOutputEQ(i);
    }
    if (m_pages.output)
        m_pages.output->RefreshBands();
}

void CHMT512View::ResetOutputEQ(int channel)
{
    if (!IsOutput(channel))
        return;
    std::scoped_lock lock(g_csQueue);
    CKTV_OutData& output = *m_pData->GetOutData(channel);
    for (int band = 0; band < kEqBandCount; ++band)
        output.GetFilter(band)->ResetBand(g_nIsoFreq[std::size_t(band)]);
    if (m_link.IsConnected())
        QueueWholeOutputRecord(channel);
}

void CHMT512View::ResetInputEQFrequencies(int input)
{
    if (input < 0 || input >= kMusicCount)
        return;
    std::scoped_lock lock(g_csQueue);
    CMusic_InData& music = *m_pData->GetMusicInData(input);
    for (int band = 0; band < kEqBandCount; ++band)
        music.GetFilter(band)->ResetBand(band < kInputLowBands ? g_nEqFreq15[std::size_t(band)]
                                                               : g_nIsoFreq[std::size_t(band)]);
    if (m_link.IsConnected()) {
        m_sync.MuteForTransfer(0);
        music.StoreToImage();
        m_link.m_Command.AddCommand(MakeRecordFrame(0, frame::kTypeMusic, input, TRUE, TRUE));
        m_sync.MuteForTransfer(1);
    }
}
