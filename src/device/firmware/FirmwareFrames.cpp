/*
 * Builds firmware-update frames as system writes and wraps each in a send record tagged with its
 * update code and a progress position. The boot request carries the boot pattern without its
 * report id.
 */
#include "device/firmware/FirmwareFrames.h"

#include "device/protocol/FrameBuilders.h"
#include "device/protocol/FrameFormat.h"
#include "model/image/ByteOrder.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace update {

namespace {
constexpr BYTE kBootBytes[2] = {0x43, 0x11};
constexpr int kBootRequestPayload = 48;
// Any non-zero position: it only lets the parser's reply step run for the frame.
constexpr int kUpdateProgressPos = 1;
} // namespace

// The buffer must hold kBootPatternSize bytes.
void FillBootPattern(BYTE* report)
{
    report[0] = 0;
    for (int i = 1; i < kBootPatternSize; ++i)
        report[i] = kBootBytes[(i - 1) % 2];
}

std::unique_ptr<CSendData> MakeUpdateFrame(int code, const BYTE* payload, int n)
{
    // Longer payloads are cut to 48 bytes, and a negative count sends none.
    n = std::clamp(n, 0, kBootRequestPayload);
    const int length = n + frame::kOverhead;
    std::vector<BYTE> bytes(std::size_t(length), 0);
    bytes[0] = bytes[1] = bytes[2] = frame::kSync;
    bytes[3] = frame::kStart;
    bytes[frame::kPosCommand] = frame::kCmdWrite;
    bytes[frame::kPosAddress] = frame::kDeviceAddress;
    bytes[frame::kPosType] = frame::kTypeSystem;
    bytes[frame::kPosChannel] = BYTE(code);
    // The length field counts payload bytes only, not the overhead.
    SetU16(bytes.data() + frame::kPosLength, std::uint16_t(n));
    if (n > 0)
        std::memcpy(bytes.data() + frame::kHeaderSize, payload, std::size_t(n));
    // Runs on the finished buffer before it moves into the record.
    MakeFrame(bytes.data(), length);

    auto data = std::make_unique<CSendData>();
    data->SetBuffer(std::move(bytes));
    data->SetLength(length);
    data->SetCommandCode(code);
    data->SetProgressPos(kUpdateProgressPos);
    return data;
}

std::unique_ptr<CSendData> MakeBootRequest()
{
    BYTE pattern[kBootPatternSize];
    FillBootPattern(pattern);
    // Skipping the report id leaves 48 bytes: the byte pair repeated 24 times.
    return MakeUpdateFrame(kBoot, pattern + 1, kBootRequestPayload);
}

} // namespace update
