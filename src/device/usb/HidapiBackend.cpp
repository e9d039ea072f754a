#include "device/usb/HidapiBackend.h"

#include <hidapi/hidapi.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>

namespace {

// hid_init is not thread-safe; run it once before the first use.
void InitHidapi()
{
    static std::once_flag once;
    std::call_once(once, [] { hid_init(); });
}

int ToMilliseconds(std::chrono::milliseconds limit)
{
    return int(std::clamp<long long>(limit.count(), 0, 60'000));
}

class HidapiDevice final : public IHidDevice {
public:
    HidapiDevice(hid_device* device, int lockFd) : m_device(device), m_lockFd(lockFd) {}
    ~HidapiDevice() override
    {
        hid_close(m_device);
        ::close(m_lockFd); // releases the exclusive lock
    }

    // hidraw takes an output report in one blocking write; the kernel bounds it, so the limit is not needed here.
    int Write(const BYTE* report, int length, std::chrono::milliseconds) override
    {
        return hid_write(m_device, report, size_t(length));
    }
    int Read(BYTE* data, int length, std::chrono::milliseconds limit) override
    {
        return hid_read_timeout(m_device, data, size_t(length), ToMilliseconds(limit));
    }
    void Discard() override
    {
        BYTE scratch[64];
        for (int i = 0; i < 64 && hid_read_timeout(m_device, scratch, sizeof scratch, 0) > 0; ++i) {
        }
    }

private:
    hid_device* m_device;
    int m_lockFd;
};

} // namespace

std::vector<HidDeviceAttributes> CHidapiBackend::Enumerate()
{
    InitHidapi();
    std::vector<HidDeviceAttributes> found;
    hid_device_info* list = hid_enumerate(0, 0);
    for (const hid_device_info* d = list; d; d = d->next)
        if (d->path)
            found.push_back({d->path, d->vendor_id, d->product_id, d->release_number});
    hid_free_enumeration(list);
    return found;
}

std::unique_ptr<IHidDevice> CHidapiBackend::Open(const std::string& path)
{
    InitHidapi();
    // hidraw has no exclusive open: an advisory lock on the node keeps a second instance off the device.
    const int lockFd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (lockFd < 0)
        return nullptr;
    if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        ::close(lockFd);
        return nullptr;
    }
    hid_device* device = hid_open_path(path.c_str());
    if (!device) {
        ::close(lockFd);
        return nullptr;
    }
    return std::make_unique<HidapiDevice>(device, lockFd);
}

IHidBackend& HidapiBackend()
{
    static CHidapiBackend backend;
    return backend;
}
