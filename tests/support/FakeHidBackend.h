#pragma once
// An in-process HID stack for the USB link's tests: devices are plugged in and pulled out by the test, a device
// may have the device emulator behind it (written reports reach the emulator, its answers come back as input
// reports), and every written report is recorded. Reads that find nothing wait on the given clock, so a test
// clock makes the read limits pass at once.
#include "device/usb/HidBackend.h"
#include "platform/Clock.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace emulator {
class DeviceEmulator;
}

namespace testing_support {

class FakeHidBackend final : public IHidBackend {
public:
    using Report = std::vector<BYTE>;
    struct State; // one plugged-in device, shared with its open handles

    explicit FakeHidBackend(platform::Clock& clock = platform::SystemClock());
    ~FakeHidBackend() override;

    void AddDevice(const std::string& path, unsigned short vendorId = 0x0483, unsigned short productId = 0x5750,
                   unsigned short versionNumber = 0x0200, emulator::DeviceEmulator* device = nullptr);
    // The device is gone: open handles fail from now on and it is no longer enumerated.
    void RemoveDevice(const std::string& path);
    // The device answers every read with an all-zero report that takes `perReport` on the clock (a negative time
    // ends it).
    void AnswerWithZeroReports(const std::string& path, std::chrono::milliseconds perReport);
    int ZeroReportsServed(const std::string& path) const;

    std::vector<HidDeviceAttributes> Enumerate() override;
    std::unique_ptr<IHidDevice> Open(const std::string& path) override;

    int Enumerations() const;
    int OpenHandles(const std::string& path) const;
    std::vector<Report> WrittenReports(const std::string& path) const;

private:
    std::shared_ptr<State> Find(const std::string& path) const;

    platform::Clock& m_clock;
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<State>> m_devices;
    int m_enumerations = 0;
};

} // namespace testing_support
