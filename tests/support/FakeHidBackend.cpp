#include "support/FakeHidBackend.h"

#include "support/emulator/DeviceEmulator.h"

#include <algorithm>
#include <deque>

namespace testing_support {

namespace {
// Size of each queued input report. An answer of 100 bytes becomes two reports: 64 bytes, then 36
// bytes followed by 28 zeros.
constexpr std::size_t kReportData = 64;
}

struct FakeHidBackend::State {
    HidDeviceAttributes attributes;
    emulator::DeviceEmulator* device = nullptr;
    std::mutex mutex;
    bool present = true;
    int openHandles = 0;
    std::vector<Report> written;
    std::deque<Report> input; // 64 data bytes each
    // A negative time means zero-report mode is off; AnswerWithZeroReports sets it.
    std::chrono::milliseconds zeroReportTime{-1};
    int zeroReportsServed = 0;
};

namespace {

class FakeHidDevice final : public IHidDevice {
public:
    FakeHidDevice(std::shared_ptr<FakeHidBackend::State> state, platform::Clock& clock)
        : m_state(std::move(state)), m_clock(clock)
    {
    }
    ~FakeHidDevice() override
    {
        std::lock_guard lock(m_state->mutex);
        // Open refuses a second handle while this count is above zero, so destroying the handle
        // frees the device for the next Open.
        --m_state->openHandles;
    }

    int Write(const BYTE* report, int length, std::chrono::milliseconds) override
    {
        std::lock_guard lock(m_state->mutex);
        if (!m_state->present)
            return -1;
        m_state->written.emplace_back(report, report + length);
        // Byte 0 is never passed to the emulator, so only a report with at least one byte after it
        // reaches the emulator.
        if (m_state->device && length > 1) {
            // The device sends what it answers in whole reports, zero-padded only after the last byte.
            emulator::Bytes answer;
            for (const emulator::Bytes& delivery : m_state->device->Receive(report + 1, std::size_t(length - 1)))
                answer.insert(answer.end(), delivery.begin(), delivery.end());
            // Whole deliveries are joined first, so one answer split over several deliveries still
            // fills reports back to back.
            for (std::size_t i = 0; i < answer.size(); i += kReportData) {
                FakeHidBackend::Report data(kReportData, 0);
                std::copy_n(answer.begin() + std::ptrdiff_t(i), std::min(kReportData, answer.size() - i), data.begin());
                m_state->input.push_back(std::move(data));
            }
        }
        return length;
    }

    int Read(BYTE* data, int length, std::chrono::milliseconds limit) override
    {
        std::chrono::milliseconds wait = limit;
        {
            std::lock_guard lock(m_state->mutex);
            if (!m_state->present)
                return -1;
            if (!m_state->input.empty()) {
                const FakeHidBackend::Report report = std::move(m_state->input.front());
                m_state->input.pop_front();
                // A report longer than the caller's buffer is cut to `length`, and the rest of
                // that report is lost rather than kept for the next read.
                const int n = std::min<int>(length, int(report.size()));
                std::copy_n(report.begin(), n, data);
                return n;
            }
            // With nothing queued, the wait is the per-report zero time when set, otherwise the
            // caller's limit.
            if (m_state->zeroReportTime.count() >= 0)
                wait = m_state->zeroReportTime;
        }
        // The sleep runs without the mutex, so writes and RemoveDevice can proceed meanwhile; on a
        // FakeClock it only advances the time and returns at once.
        m_clock.SleepFor(wait);
        std::lock_guard lock(m_state->mutex);
        // The device may have been removed during the sleep.
        if (!m_state->present)
            return -1;
        // In zero-report mode the whole buffer is zeroed and counted; otherwise 0 means nothing
        // arrived within the limit.
        if (m_state->zeroReportTime.count() >= 0) {
            std::fill_n(data, length, BYTE(0));
            ++m_state->zeroReportsServed;
            return length;
        }
        return 0;
    }

    // Only pending input is dropped; the record of written reports is kept.
    void Discard() override
    {
        std::lock_guard lock(m_state->mutex);
        m_state->input.clear();
    }

private:
    std::shared_ptr<FakeHidBackend::State> m_state;
    platform::Clock& m_clock;
};

} // namespace

FakeHidBackend::FakeHidBackend(platform::Clock& clock) : m_clock(clock) {}
FakeHidBackend::~FakeHidBackend() = default;

void FakeHidBackend::AddDevice(const std::string& path, unsigned short vendorId, unsigned short productId,
                               unsigned short versionNumber, emulator::DeviceEmulator* device)
{
    // Each call adds a new record, so adding one path twice gives two entries, and Find returns
    // the first.
    auto state = std::make_shared<State>();
    state->attributes = {path, vendorId, productId, versionNumber};
    state->device = device;
    std::lock_guard lock(m_mutex);
    m_devices.push_back(std::move(state));
}

void FakeHidBackend::RemoveDevice(const std::string& path)
{
    std::shared_ptr<State> state;
    {
        std::lock_guard lock(m_mutex);
        const auto it = std::find_if(m_devices.begin(), m_devices.end(),
                                     [&](const auto& s) { return s->attributes.path == path; });
        if (it == m_devices.end())
            return;
        // The record is taken out of the list before the list lock is released, so it outlives the
        // erase through this pointer and any open handles.
        state = *it;
        m_devices.erase(it);
    }
    // Presence is cleared under the device's own mutex, after the list lock is gone, so the two
    // locks are never held together.
    std::lock_guard lock(state->mutex);
    state->present = false;
}

void FakeHidBackend::AnswerWithZeroReports(const std::string& path, std::chrono::milliseconds perReport)
{
    // An unknown path is ignored.
    if (const auto state = Find(path)) {
        std::lock_guard lock(state->mutex);
        state->zeroReportTime = perReport;
    }
}

std::vector<HidDeviceAttributes> FakeHidBackend::Enumerate()
{
    std::lock_guard lock(m_mutex);
    ++m_enumerations;
    std::vector<HidDeviceAttributes> found;
    for (const auto& s : m_devices)
        found.push_back(s->attributes);
    return found;
}

std::unique_ptr<IHidDevice> FakeHidBackend::Open(const std::string& path)
{
    const auto state = Find(path);
    if (!state)
        return nullptr;
    std::lock_guard lock(state->mutex);
    // Held exclusively: a second Open fails until the first handle is destroyed.
    if (state->openHandles > 0)
        return nullptr; // held exclusively
    ++state->openHandles;
    return std::make_unique<FakeHidDevice>(state, m_clock);
}

int FakeHidBackend::ZeroReportsServed(const std::string& path) const
{
    const auto state = Find(path);
    if (!state)
        return 0;
    std::lock_guard lock(state->mutex);
    return state->zeroReportsServed;
}

int FakeHidBackend::Enumerations() const
{
    std::lock_guard lock(m_mutex);
    return m_enumerations;
}

int FakeHidBackend::OpenHandles(const std::string& path) const
{
    const auto state = Find(path);
    if (!state)
        return 0;
    std::lock_guard lock(state->mutex);
    return state->openHandles;
}

std::vector<FakeHidBackend::Report> FakeHidBackend::WrittenReports(const std::string& path) const
{
    const auto state = Find(path);
    if (!state)
        return {};
    std::lock_guard lock(state->mutex);
    return state->written;
}

std::shared_ptr<FakeHidBackend::State> FakeHidBackend::Find(const std::string& path) const
{
    std::lock_guard lock(m_mutex);
    const auto it = std::find_if(m_devices.begin(), m_devices.end(),
                                 [&](const auto& s) { return s->attributes.path == path; });
    return it == m_devices.end() ? nullptr : *it;
}

} // namespace testing_support
