#pragma once
// The processor's firmware loader, as the update exchange meets it. Attached to a DeviceEmulator it takes the
// boot pattern (0x00 and 0x43 0x11 repeated, never a frame) and the update frames; everything else the
// application keeps answering.
//
//   boot pattern  -> loader mode (no answer)
//   0x36 start    -> acknowledge; the received images start empty
//   0x3A erase    -> a few update-step (0x52) replies while erasing, then an acknowledge
//   0x3B DSP data -> acknowledge when its address is the next one (0, 44, 88, ...)
//   0x37, 0x38    -> acknowledge; the MCU header and data are kept
//   0x39 end      -> acknowledge when the checksum matches the MCU data received; optionally a restart
//
// Every answer carries a 48-byte payload, so that it fills exactly one 64-byte HID report. A refused step is
// answered with 0x52. Thread-safe: the emulator calls it under its lock while a test inspects it.
#include "support/emulator/DeviceEmulator.h"

#include <map>
#include <optional>
#include <mutex>
#include <string>
#include <vector>

namespace emulator {

enum class LoaderStep { Boot, Start, Erase, DspData, McuHeader, McuData, End };

enum class LoaderFailure {
    Refuse,  // answers 0x52; at the erase it stays busy for good
    Silence, // answers nothing
    Close,   // closes the connection in an orderly way instead of answering
    Drop,    // takes the frame, then the connection drops with its answer
    Empty,   // takes the frame, then answers with an empty data frame
};

class EmulatorLoader final : public UpdateLoader {
public:
    static constexpr int kDefaultEraseBusyReplies = 3;

    // Attaches itself to the device; detaches when destroyed.
    explicit EmulatorLoader(DeviceEmulator& device);
    ~EmulatorLoader() override;
    EmulatorLoader(const EmulatorLoader&) = delete;
    EmulatorLoader& operator=(const EmulatorLoader&) = delete;

    void SetEraseBusyReplies(int count);
    // Fails the `occurrence`-th frame of the step in an update (1 the first; 0 every one; -1 none). For the boot
    // step the pattern is not recognised, so the loader refuses the steps that follow.
    void FailAt(LoaderStep step, LoaderFailure how, int occurrence = 1);
    // After a good end command the device restarts: the link drops and the loader leaves loader mode.
    void RestartAfterEnd(bool restart);

    bool InLoaderMode() const;
    bool Finished() const; // a good end command was answered
    int Restarts() const;
    int FramesOf(int code) const; // in the current update
    Bytes DspData() const;   // the 44 image bytes of every DSP data frame, in order
    Bytes McuHeader() const;
    Bytes McuData() const;   // the 48 bytes of every MCU data frame, fill included
    int EndChecksum() const; // -1 before the end command
    // What the loader found wrong: addresses out of order, a checksum that does not match.
    std::vector<std::string> Problems() const;

    void OnRawBytes(const std::uint8_t* data, std::size_t n) override;
    Response OnUpdateFrame(const WireFrame& request) override;

private:
    struct Failure {
        LoaderFailure how;
        int occurrence;
    };
    static LoaderStep StepOf(int code);
    std::optional<LoaderFailure> FailureFor(LoaderStep step, int count) const;
    Response Take(const WireFrame& request, LoaderStep step);
    Response Answer(const WireFrame& request, std::uint8_t command, int times = 1) const;
    Response Refuse(const WireFrame& request, const std::string& problem);
    std::uint8_t ExpectedChecksum() const;

    DeviceEmulator& m_device;
    mutable std::mutex m_mutex;
    int m_eraseBusyReplies = kDefaultEraseBusyReplies;
    std::map<LoaderStep, Failure> m_failures;
    bool m_restartAfterEnd = false;

    int m_patternRun = 0; // bytes of the boot pattern seen in a row
    int m_boots = 0;      // boot patterns recognised
    bool m_loaderMode = false;
    bool m_finished = false;
    int m_restarts = 0;
    std::map<int, int> m_frames; // per code
    std::uint32_t m_nextAddress = 0;
    Bytes m_dsp, m_mcuHeader, m_mcu;
    int m_endChecksum = -1;
    std::vector<std::string> m_problems;
};

} // namespace emulator
