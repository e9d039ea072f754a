#pragma once
// Shared by the synchronisation tests: a recording stand-in for the main view, channel records as the record tree
// builds them, and a reading of the queue as the device would see it.
#include "DeviceTestFixture.h"

#include "device/link/DeviceLink.h"
#include "device/sync/DeviceSync.h"
#include "device/sync/SyncRecords.h"
#include "device/sync/SyncView.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_OutData.h"
#include "model/records/Music_InData.h"

#include <array>
#include <functional>
#include <future>
#include <string>

namespace sync_test {

// True when another thread cannot take g_csQueue right now (the caller holds it).
inline bool QueueLockHeldElsewhere()
{
    return !std::async(std::launch::async, [] {
        if (!g_csQueue.try_lock())
            return false;
        g_csQueue.unlock();
        return true;
    }).get();
}

// Records every call the sequences make into the view, each with whether g_csQueue was held at that moment.
class RecordingSyncView : public ISyncView {
public:
    struct Call {
        std::string name;
        int arg = 0;
        bool locked = false;
    };

    void StartBusyTimer() override { Record("StartBusyTimer", 0); }
    void SetViewProgressRange(int upper) override { Record("SetViewProgressRange", upper); }
    void SetDataProgressRange(int upper) override { Record("SetDataProgressRange", upper); }
    void SetProgressFactoryMode() override { Record("SetProgressFactoryMode", 0); }
    void ShowProgress(int fromDialog) override { Record("ShowProgress", fromDialog); }
    void CloseLink() override
    {
        Record("CloseLink", 0);
        if (onCloseLink)
            onCloseLink();
    }
    void LayoutMixingForSource(int source) override { Record("LayoutMixingForSource", source); }
    int ChooseAllPresetsFile() override
    {
        Record("ChooseAllPresetsFile", 0);
        return fileChosen;
    }

    int Count(const std::string& name) const
    {
        int n = 0;
        for (const auto& c : calls)
            n += c.name == name;
        return n;
    }
    // The argument of the last call of that name, or -1.
    int LastArg(const std::string& name) const
    {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->name == name)
                return it->arg;
        return -1;
    }
    const Call* Last(const std::string& name) const
    {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->name == name)
                return &*it;
        return nullptr;
    }

    std::vector<Call> calls;
    int fileChosen = 1;
    std::function<void()> onCloseLink;

private:
    void Record(const char* name, int arg) { calls.push_back({name, arg, QueueLockHeldElsewhere()}); }
};

// Twelve outputs and four music inputs built the way the record tree builds them.
class TestRecords : public ISyncRecords {
public:
    TestRecords()
    {
        for (int k = 0; k < kOutputCount; ++k) {
            outputs[std::size_t(k)].InitEQ(30, kOutItemCrossover, 9, 20, 20000);
            outputs[std::size_t(k)].SetSpeakerType(0, FALSE);
            outputs[std::size_t(k)].SetChannelIndex(k);
        }
        for (int m = 0; m < kMusicCount; ++m) {
            music[std::size_t(m)].SetChannel(m);
            music[std::size_t(m)].InitEQ(30, kMusicItemCrossover);
        }
    }
    CKTV_OutData& OutputRecord(int channel) override { return outputs.at(std::size_t(channel)); }
    CMusic_InData& MusicInputRecord(int input) override { return music.at(std::size_t(input)); }
    void StoreAllToImage() override
    {
        ++storeAllCalls;
        storedWithLock = QueueLockHeldElsewhere();
        for (auto& out : outputs)
            out.StoreToImage();
        for (auto& in : music)
            in.StoreToImage();
    }

    std::array<CKTV_OutData, kOutputCount> outputs;
    std::array<CMusic_InData, kMusicCount> music;
    int storeAllCalls = 0;
    bool storedWithLock = false;
};

// A queued frame as the device reads it, with the marks the sequence gave it.
struct QueuedFrame {
    emulator::WireFrame wire;
    int counted = 0;
    int position = 0;
    int readEnd = 0;
    int sendEnd = 0;
    int restart = 0;

    bool IsSystem(int sub) const { return wire.type == 9 && wire.channel == sub; }
    bool IsWrite() const { return wire.command == 0xA1; }
};

// Takes every frame off the queue, in order.
inline std::vector<QueuedFrame> Drain(CKTVCommand& command)
{
    std::vector<QueuedFrame> frames;
    while (std::shared_ptr<CSendData> head = command.GetHead()) {
        emulator::FrameReader reader;
        reader.Push(head->GetBuffer(), std::size_t(head->GetLength()));
        auto wire = reader.Next();
        EXPECT_TRUE(wire.has_value()) << "a queued frame the device cannot read";
        frames.push_back({wire.value_or(emulator::WireFrame{}), head->GetCounted(), head->GetProgressPos(),
                          head->GetReadBatchEnd(), head->GetSendBatchEnd(), head->GetRestartFlag()});
        command.PopCommand();
    }
    return frames;
}

inline emulator::Bytes Slice(const std::uint8_t* p, int n) { return emulator::Bytes(p, p + n); }

} // namespace sync_test
