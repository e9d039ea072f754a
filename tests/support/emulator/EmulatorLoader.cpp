/*
 * Plays the processor's firmware loader. OnRawBytes watches the raw stream for the boot pattern
 * and enters loader mode. OnUpdateFrame counts each frame by its code and applies any failure set
 * with FailAt; otherwise it passes the frame to Take, which stores the DSP and MCU images and
 * builds replies through Answer. Take refuses frames outside loader mode and records them as
 * problems. All state sits behind m_mutex, because the emulator calls in from its thread while a
 * test reads the accessors.
 */
#include "support/emulator/EmulatorLoader.h"

#include <algorithm>

namespace emulator {

namespace {

constexpr std::uint8_t kAck = 0x51, kBusy = 0x52, kData = 0x53;
constexpr std::uint8_t kBootBytes[2] = {0x43, 0x11};
constexpr int kBootRecognised = 32; // a whole report's worth of the pattern
constexpr std::size_t kReplyPayload = 48;
constexpr std::size_t kDspChunk = 44;
constexpr std::uint8_t kChecksumSeed = 0x12;
constexpr std::uint8_t kMcuFill = 0xFF;

// Reads the first four payload bytes as a little-endian address, taking missing bytes as zero: 2C
// 00 00 00 gives 44.
std::uint32_t AddressOf(const Bytes& payload)
{
    std::uint32_t a = 0;
    for (int i = 3; i >= 0; --i)
        a = (a << 8) | (std::size_t(i) < payload.size() ? payload[std::size_t(i)] : 0);
    return a;
}

} // namespace

EmulatorLoader::EmulatorLoader(DeviceEmulator& device) : m_device(device)
{
    m_device.AttachLoader(this);
}

EmulatorLoader::~EmulatorLoader()
{
    m_device.AttachLoader(nullptr);
}

void EmulatorLoader::SetEraseBusyReplies(int count)
{
    std::lock_guard lock(m_mutex);
    // A negative count is taken as zero busy replies.
    m_eraseBusyReplies = std::max(0, count);
}

void EmulatorLoader::FailAt(LoaderStep step, LoaderFailure how, int occurrence)
{
    std::lock_guard lock(m_mutex);
    // One failure per step: a later call for the same step replaces the earlier one.
    m_failures[step] = {how, occurrence};
}

void EmulatorLoader::RestartAfterEnd(bool restart)
{
    std::lock_guard lock(m_mutex);
    m_restartAfterEnd = restart;
}

bool EmulatorLoader::InLoaderMode() const
{
    std::lock_guard lock(m_mutex);
    return m_loaderMode;
}

bool EmulatorLoader::Finished() const
{
    std::lock_guard lock(m_mutex);
    return m_finished;
}

int EmulatorLoader::Restarts() const
{
    std::lock_guard lock(m_mutex);
    return m_restarts;
}

int EmulatorLoader::FramesOf(int code) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_frames.find(code);
    return it == m_frames.end() ? 0 : it->second;
}

Bytes EmulatorLoader::DspData() const
{
    std::lock_guard lock(m_mutex);
    return m_dsp;
}

Bytes EmulatorLoader::McuHeader() const
{
    std::lock_guard lock(m_mutex);
    return m_mcuHeader;
}

Bytes EmulatorLoader::McuData() const
{
    std::lock_guard lock(m_mutex);
    return m_mcu;
}

int EmulatorLoader::EndChecksum() const
{
    std::lock_guard lock(m_mutex);
    return m_endChecksum;
}

std::vector<std::string> EmulatorLoader::Problems() const
{
    std::lock_guard lock(m_mutex);
    return m_problems;
}

void EmulatorLoader::OnRawBytes(const std::uint8_t* data, std::size_t n)
{
    std::lock_guard lock(m_mutex);
    for (std::size_t i = 0; i < n; ++i) {
        // The run alternates 0x43 and 0x11, starting from a 0x43. On a wrong byte, a 0x43 starts a
        // new run of one and anything else resets it, so 32 matching bytes in a row (sixteen
        // pairs) are needed.
        if (data[i] == kBootBytes[m_patternRun % 2])
            ++m_patternRun;
        else
            m_patternRun = data[i] == kBootBytes[0] ? 1 : 0;
        if (m_patternRun < kBootRecognised)
            continue;
        m_patternRun = 0;
        // Any failure configured for this boot, whatever its kind, leaves the pattern
        // unrecognised.
        if (FailureFor(LoaderStep::Boot, ++m_boots))
            continue;
        if (!m_loaderMode)
            m_frames.clear(); // a new update: its frames count from one
        m_loaderMode = true;
    }
}

LoaderStep EmulatorLoader::StepOf(int code)
{
    switch (code) {
    case 0x36: return LoaderStep::Start;
    case 0x3A: return LoaderStep::Erase;
    case 0x3B: return LoaderStep::DspData;
    case 0x37: return LoaderStep::McuHeader;
    case 0x38: return LoaderStep::McuData;
    // Every other code, the end command 0x39 among them, is taken as the end step.
    default: return LoaderStep::End;
    }
}

std::optional<LoaderFailure> EmulatorLoader::FailureFor(LoaderStep step, int count) const
{
    const auto it = m_failures.find(step);
    // Occurrence 0 matches every count; -1 matches none, since counts start at 1.
    if (it == m_failures.end() || (it->second.occurrence != 0 && it->second.occurrence != count))
        return std::nullopt;
    return it->second.how;
}

UpdateLoader::Response EmulatorLoader::Answer(const WireFrame& request, std::uint8_t command, int times) const
{
    WireFrame reply;
    reply.command = command;
    reply.slot = request.slot;
    reply.type = request.type;
    reply.channel = request.channel; // the device echoes the code
    reply.payload.assign(kReplyPayload, 0);
    // Each copy is a separate delivery; a count of zero or below gives no replies.
    return Response{std::vector<WireFrame>(std::size_t(std::max(0, times)), reply), false};
}

UpdateLoader::Response EmulatorLoader::Refuse(const WireFrame& request, const std::string& problem)
{
    if (!problem.empty())
        m_problems.push_back(problem);
    return Answer(request, kBusy);
}

std::uint8_t EmulatorLoader::ExpectedChecksum() const
{
    // The loader cannot tell the fill of the last frame from image bytes of the same value; the images the tests
    // send do not end in 0xFF.
    auto end = m_mcu.end();
    while (end != m_mcu.begin() && *(end - 1) == kMcuFill)
        --end;
    std::uint8_t x = kChecksumSeed;
    for (auto it = m_mcu.begin(); it != end; ++it)
        x ^= *it;
    return x;
}

UpdateLoader::Response EmulatorLoader::OnUpdateFrame(const WireFrame& request)
{
    std::lock_guard lock(m_mutex);
    const int code = request.channel;
    const LoaderStep step = StepOf(code);
    // The count grows before the failure check, so a failed frame counts as one occurrence and its
    // resend as the next.
    const int count = ++m_frames[code];
    if (const auto failure = FailureFor(step, count)) {
        if (*failure == LoaderFailure::Silence)
            return {};
        // Close and Drop both restart the link. Only Drop takes the frame first, and the answer
        // Take builds is thrown away.
        if (*failure == LoaderFailure::Close)
            return {{}, true};
        if (*failure == LoaderFailure::Drop) {
            Take(request, step);
            return {{}, true};
        }
        if (*failure == LoaderFailure::Empty) {
            Take(request, step);
            Response r = Answer(request, kData);
            // Answer with its default count always yields one reply, so front() exists.
            r.replies.front().payload.clear();
            return r;
        }
        // A refused erase never ends: the device stays busy.
        return Answer(request, kBusy, step == LoaderStep::Erase ? m_eraseBusyReplies + 1 : 1);
    }
    return Take(request, step);
}

UpdateLoader::Response EmulatorLoader::Take(const WireFrame& request, LoaderStep step)
{
    if (!m_loaderMode)
        return Refuse(request, "update frame outside loader mode");

    const Bytes& p = request.payload;
    switch (step) {
    case LoaderStep::Start:
        m_dsp.clear();
        m_mcuHeader.clear();
        m_mcu.clear();
        m_nextAddress = 0;
        m_endChecksum = -1;
        m_finished = false;
        return Answer(request, kAck);
    case LoaderStep::Erase: {
        // With the default three busy replies, the erase yields four deliveries, the acknowledge
        // last.
        Response r = Answer(request, kBusy, m_eraseBusyReplies);
        r.replies.push_back(Answer(request, kAck).replies.front());
        return r;
    }
    case LoaderStep::DspData: {
        const std::uint32_t address = AddressOf(p);
        // Each DSP frame must be exactly 48 bytes: a 4-byte address and 44 image bytes. A refused
        // frame leaves m_nextAddress unchanged, so resending the right one continues the update.
        if (address != m_nextAddress || p.size() != 4 + kDspChunk)
            return Refuse(request, "DSP data frame at address " + std::to_string(address) + ", expected " +
                                       std::to_string(m_nextAddress));
        m_dsp.insert(m_dsp.end(), p.begin() + 4, p.end());
        m_nextAddress += kDspChunk;
        return Answer(request, kAck);
    }
    case LoaderStep::McuHeader:
        m_mcuHeader = p;
        return Answer(request, kAck);
    case LoaderStep::McuData:
        // The whole payload is kept, fill included; ExpectedChecksum trims the trailing fill
        // later.
        m_mcu.insert(m_mcu.end(), p.begin(), p.end());
        return Answer(request, kAck);
    case LoaderStep::End:
    case LoaderStep::Boot:
        break;
    }
    // An empty end payload gives -1, which no 8-bit checksum equals, so it is refused. For MCU
    // data 01 02 FF FF the expected value is 0x12 ^ 0x01 ^ 0x02 = 0x11.
    m_endChecksum = p.empty() ? -1 : p[0];
    if (m_endChecksum != ExpectedChecksum())
        return Refuse(request, "end checksum " + std::to_string(m_endChecksum) + ", expected " +
                                   std::to_string(ExpectedChecksum()));
    m_finished = true;
    Response r = Answer(request, kAck);
    if (m_restartAfterEnd) {
        r.restart = true;
        // Leaving loader mode means the next recognised boot pattern clears the frame counts for a
        // new update.
        m_loaderMode = false;
        ++m_restarts;
    }
    return r;
}

} // namespace emulator
