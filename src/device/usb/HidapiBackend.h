#pragma once
// The HID backend for real devices: hidapi over the kernel's hidraw nodes.
#include "device/usb/HidBackend.h"

class CHidapiBackend final : public IHidBackend {
public:
    std::vector<HidDeviceAttributes> Enumerate() override;
    std::unique_ptr<IHidDevice> Open(const std::string& path) override;
};

// The process's hidapi backend.
IHidBackend& HidapiBackend();
