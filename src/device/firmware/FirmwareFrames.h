#pragma once
// The frames of the firmware update: system writes (slot 0, type 9) whose sub-command byte is the update code.
// Each carries its code and a progress position, so that the parser hands its answer to the update.
#include "device/protocol/SendData.h"
#include "platform/WinTypes.h"

#include <memory>

namespace update {

constexpr int kBoot = 0xFF;      // boot request; the transports send the raw boot pattern instead
constexpr int kStart = 0x36;     // "HEXApply": the device restarts into its loader
constexpr int kMcuHeader = 0x37; // "HEXStart": the first 4 MCU image bytes
constexpr int kMcuData = 0x38;   // "HEXData": 48 MCU image bytes
constexpr int kEnd = 0x39;       // "HEXEnd": the checksum byte
constexpr int kErase = 0x3A;     // "IAP_DSP_REQUEST_INFO"
constexpr int kDspData = 0x3B;   // address and 44 DSP image bytes
constexpr int kDspEnd = 0x3C;    // "IAP_DSP_END_INF": never sent, but answered

constexpr int kDspChunk = 44;
constexpr int kMcuChunk = 48;
constexpr int kDataPayload = 48;
constexpr int kStartPayload = 16;
constexpr int kMcuHeaderSize = 4;
constexpr BYTE kMcuFill = 0xFF;

// An MCU data frame carries no address: the loader appends it to what it already holds, so one that may have
// reached the device must never go a second time. Every other frame may be sent again.
constexpr bool MaySendAgain(int code) { return code != kMcuData; }

// The raw boot pattern: a report id 0 and 0x43, 0x11 repeated 32 times.
constexpr int kBootPatternSize = 65;
void FillBootPattern(BYTE* report);

// An update frame with the given payload (at most 48 bytes).
std::unique_ptr<CSendData> MakeUpdateFrame(int code, const BYTE* payload, int n);
// The boot request: 48 bytes of the boot pattern.
std::unique_ptr<CSendData> MakeBootRequest();

} // namespace update
