#pragma once
// Shared by the record tree, change pump and document tests: everything the tree and the document files touch
// outside themselves is saved before a test and restored after it, and a request log that drains the pump.
#include "model/document/SessionState.h"
#include "model/image/DeviceLock.h"
#include "model/image/PresetImage.h"
#include "model/records/KTV_Data.h"
#include "model/records/LinkGroups.h"
#include "model/records/PumpRequests.h"
#include "model/records/RecordFlags.h"
#include "model/speakers/SpeakerPairs.h"
#include "model/text/ProgramTexts.h"
#include "model/text/TextFields.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <ostream>
#include <vector>

inline std::ostream& operator<<(std::ostream& os, const FrameRequest& r)
{
    if (r.kind == FrameRequest::Kind::System)
        return os << "System(" << r.type << ", " << r.channel << ")";
    return os << "Block(" << r.type << ", " << r.channel << ", " << r.item << ")";
}

namespace tree_test {

constexpr FrameRequest kPoll = FrameRequest::Block(7, 0, 0);
constexpr FrameRequest kPresetName = FrameRequest::System(0, 0);
inline FrameRequest Out(int channel, int item) { return FrameRequest::Block(4, channel, item); }
inline FrameRequest Music(int channel, int item) { return FrameRequest::Block(3, channel, item); }

template <std::size_t N>
struct SavedArray {
    explicit SavedArray(std::uint8_t (&a)[N]) : target(a) { std::memcpy(copy.data(), a, N); }
    ~SavedArray() { std::memcpy(target, copy.data(), N); }
    std::uint8_t (&target)[N];
    std::array<std::uint8_t, N> copy;
};

// Saves the images, tables, flags and names the tree and the document touch; the working preset starts as the
// unedited, already selected "Custom" preset, so that the name synchronisation stays quiet unless a test sets
// up something else.
class TreeTest : public ::testing::Test {
protected:
    TreeTest()
    {
        for (auto* flag : Flags())
            flag->store(0);
        StringToBytes(g_PresetImage + kPresetNameOffset, kPresetNameSize, g_strCustomName);
        g_SystemBlock[kSysItem52] = 0;
        SetPresetName(g_strCustomName);
    }
    ~TreeTest() override
    {
        for (std::size_t i = 0; i < Flags().size(); ++i)
            Flags()[i]->store(m_flags[i]);
        SetPresetName(m_presetName);
        g_strLockCode = m_lockCode;
        g_pNotifyWnd = m_notify;
        std::memcpy(g_LinkGroupTable, m_linkGroups.data(), sizeof g_LinkGroupTable);
    }

    // Pump calls until the status poll (at most `limit`), the poll not included.
    std::vector<FrameRequest> Drain(CKTV_Data& tree, int limit = 200)
    {
        std::vector<FrameRequest> sent;
        for (int i = 0; i < limit; ++i) {
            const FrameRequest r = tree.SendNextChange();
            if (r == kPoll)
                return sent;
            sent.push_back(r);
        }
        ADD_FAILURE() << "the pump never fell back to the status poll";
        return sent;
    }

private:
    static std::array<std::atomic<int>*, 9> Flags()
    {
        return {&g_bRecordChanges, &g_bSendSys5Pending, &g_bSendSys8Pending, &g_bSendSys2Pending,
                &g_bPresetSelectPending, &g_bPresetEdited, &g_bOutScanOrder, &g_bDataLocked, &g_bLRLinked};
    }
    std::array<int, 9> m_flags = [] {
        std::array<int, 9> v{};
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = Flags()[i]->load();
        return v;
    }();
    SavedArray<kPresetImageSize> m_image{g_PresetImage};
    SavedArray<kPresetBankSize> m_bank{g_PresetBank};
    SavedArray<kSystemBlockSize> m_system{g_SystemBlock};
    SavedArray<kModeTableSize> m_mode{g_ModeTable};
    SavedArray<kCrossoverMapSize> m_crossoverMap{g_CrossoverMap};
    QString m_presetName = GetPresetName();
    QString m_lockCode = g_strLockCode;
    platform::Hwnd m_notify = g_pNotifyWnd;
    std::array<int, kOutputCount> m_linkGroups = [] {
        std::array<int, kOutputCount> v{};
        std::memcpy(v.data(), g_LinkGroupTable, sizeof g_LinkGroupTable);
        return v;
    }();
};

} // namespace tree_test
