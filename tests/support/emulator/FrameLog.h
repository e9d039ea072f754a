#pragma once
// A running account of the device's traffic, one line per frame in either direction and one per change of the
// link, each with the seconds since the log began:
//
//      0.412 pc>dev read slot=0 type=9 sub=4 index=0 link=0 len=0
//      0.413 dev>pc data slot=0 type=9 sub=4 index=0 link=0 len=11 bytes=524552492d56312e302e38
//      5.020 dev>pc ack slot=0 type=4 ch=2 index=10 link=0 len=8 bytes=0000000000000000 fault=checksum
//      9.300 link down
//
// Every line is flushed as written, so that another process may follow the file while the device runs.
#include "support/emulator/DeviceEmulator.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace emulator {

// The decoded fields of a frame: command, slot, type, channel (sub-command for system frames), index, link,
// payload length and bytes.
std::string DescribeFrame(const WireFrame& frame);

class FrameLog final : public EmulatorObserver {
public:
    // Writes to `file`, which stays the caller's.
    explicit FrameLog(std::FILE* file);

    void OnReceived(const WireFrame& request) override;
    void OnAnswered(const WireFrame& reply, Fault fault) override;
    void OnLinkChanged(bool connected) override;

private:
    void Write(const std::string& text);

    std::FILE* m_file;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

} // namespace emulator
