#pragma once
// Shared set-up of the device tests: cleared images and flags, a command object whose owner records what it is
// told, and helpers to hand it bytes the way a transport does.
#include "device/link/DataProgress.h"
#include "device/link/LinkFlags.h"
#include "device/protocol/DeviceMessages.h"
#include "device/protocol/KTVCommand.h"
#include "device/serial/SerialState.h"
#include "model/document/SessionState.h"
#include "model/image/DeviceLock.h"
#include "model/image/PresetImage.h"
#include "model/records/LinkGroups.h"
#include "support/RecordingReceiver.h"
#include "support/emulator/EmulatorCodec.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace device_test {

using emulator::Bytes;

inline void ClearDeviceGlobals()
{
    std::memset(g_PresetImage, 0, sizeof g_PresetImage);
    std::memset(g_PresetBank, 0, sizeof g_PresetBank);
    std::memset(g_SystemBlock, 0, sizeof g_SystemBlock);
    std::memset(g_ModeTable, 0, sizeof g_ModeTable);
    std::memset(g_DeviceVersion, 0, sizeof g_DeviceVersion);
    std::memset(g_SystemReadback, 0, sizeof g_SystemReadback);
    std::memset(g_EffectPresets, 0, sizeof g_EffectPresets);
    for (int k = 0; k < kOutputCount; ++k)
        g_LinkGroupTable[k] = k;
    g_bDataLocked = 0;
    g_bLockMarkerPlain = 0;
    g_bPresetEdited = 0;
    g_bHandshakeWait = 0;
    g_bEmptyReply = 0;
    g_nLinkType = 0;
    g_strLockCode.clear();
    g_pDataProgress = nullptr;
    ClearSerialState();
}

// Fills n bytes with a recognisable pattern that differs per call.
inline void FillPattern(std::uint8_t* p, int n, std::uint8_t seed)
{
    for (int i = 0; i < n; ++i)
        p[i] = std::uint8_t(seed + i * 7);
}

// A reply frame as the device sends it, made by the emulator's own codec.
inline Bytes Reply(std::uint8_t command, std::uint8_t slot, std::uint8_t type, std::uint8_t channel,
                   std::uint8_t index, Bytes payload)
{
    emulator::WireFrame f;
    f.command = command;
    f.slot = slot;
    f.type = type;
    f.channel = channel;
    f.index = index;
    f.payload = std::move(payload);
    return emulator::EncodeFrame(f);
}
inline Bytes Ack() { return Reply(0x51, 0, 4, 0, 0, Bytes(8, 0)); }
inline Bytes Busy() { return Reply(0x52, 0, 9, 0, 0, Bytes(8, 0)); }
inline Bytes Data(std::uint8_t slot, std::uint8_t type, std::uint8_t channel, std::uint8_t index, Bytes payload)
{
    return Reply(0x53, slot, type, channel, index, std::move(payload));
}

// Feeds bytes as network reads of at most 400 bytes; returns the result of the last read.
inline int Feed(CKTVCommand& cmd, const Bytes& bytes)
{
    int result = 0;
    for (std::size_t i = 0; i < bytes.size(); i += CKTVCommand::kBufferSize) {
        const std::size_t n = std::min<std::size_t>(CKTVCommand::kBufferSize, bytes.size() - i);
        std::vector<BYTE> netBuffer(bytes.begin() + std::ptrdiff_t(i), bytes.begin() + std::ptrdiff_t(i + n));
        result = cmd.FeedNetBytes(netBuffer.data(), int(n));
    }
    return result;
}

inline std::unique_ptr<CSendData> QueuedFrame(int progressPos = 0)
{
    auto data = std::make_unique<CSendData>();
    data->SetBuffer(Bytes(24, 0));
    data->SetLength(24);
    data->SetProgressPos(progressPos);
    return data;
}

class RecordingProgress : public IDataProgress {
public:
    void SetPos(int pos) override
    {
        std::lock_guard lock(m_mutex);
        m_positions.push_back(pos);
    }
    std::vector<int> Positions() const
    {
        std::lock_guard lock(m_mutex);
        return m_positions;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<int> m_positions;
};

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearDeviceGlobals();
        cmd.SetOwner(view.GetSafeHwnd());
    }
    void TearDown() override { ClearDeviceGlobals(); }

    // Lets posted notifications arrive.
    void Deliver() { QCoreApplication::processEvents(); }
    int Posted(UINT message)
    {
        Deliver();
        return view.Count(message);
    }

    testing_support::RecordingReceiver view;
    CKTVCommand cmd;
};

} // namespace device_test
