#pragma once
// What the USB link needs of a HID stack: the list of present HID devices with their attributes, and one device
// opened for exclusive use that takes and gives 64-byte reports. hidapi serves real devices; tests plug in a fake.
#include "platform/WinTypes.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

struct HidDeviceAttributes {
    std::string path; // the device node, e.g. /dev/hidraw3
    unsigned short vendorId = 0;
    unsigned short productId = 0;
    unsigned short versionNumber = 0; // the device release number
};

class IHidDevice {
public:
    virtual ~IHidDevice() = default;
    // Writes one output report: report id first, then the data. Waits at most `limit` for the report to be taken.
    // Returns the bytes written or -1.
    virtual int Write(const BYTE* report, int length, std::chrono::milliseconds limit) = 0;
    // Reads the data bytes of one input report (without a report id) into `data`. Waits at most `limit`.
    // Returns the bytes read, 0 when nothing arrived in time, -1 when the device failed or is gone.
    virtual int Read(BYTE* data, int length, std::chrono::milliseconds limit) = 0;
    // Drops input reports that arrived but were not read.
    virtual void Discard() = 0;
};

class IHidBackend {
public:
    virtual ~IHidBackend() = default;
    // Every present HID device, in the system's order.
    virtual std::vector<HidDeviceAttributes> Enumerate() = 0;
    // Opens the device for reading and writing, refusing when another program holds it. Null on failure.
    virtual std::unique_ptr<IHidDevice> Open(const std::string& path) = 0;
};
