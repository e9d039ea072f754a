/*
 * Emulates the device end of the wire protocol over byte images: Receive feeds raw bytes to a
 * frame reader, records each decoded request and answers it through Answer, which dispatches on
 * command to AnswerWrite or AnswerRead, unless an attached update loader takes the frame. Every
 * answer passes through Deliver, which can alter, hold back, split or withhold it according to a
 * fault set directly or armed to start after matching writes. State lives in a working image (slot
 * 0), a bank of preset images, system items, a mode table and a status, all guarded by one mutex
 * that the public methods take.
 */
#include "support/emulator/DeviceEmulator.h"

#include <algorithm>
#include <cstring>

namespace emulator {

namespace {

// The device's memory layout.
constexpr std::uint8_t kWrite = 0xA1, kRead = 0xA2;
// Answer commands: acknowledgement of a write, busy, and data answering a read.
constexpr std::uint8_t kAck = 0x51, kBusy = 0x52, kData = 0x53;
// Bytes in one item; a single-item write and each system item are this long.
constexpr int kItem = 8;
constexpr int kNameSize = 16;
// The byte Locked() compares with kLockedMarker: 1448 + 288 = 1736.
constexpr int kLockRecord = 1448 + 36 * 8; // output 0, item 36
constexpr std::uint8_t kLockedMarker = 0x21;
// A read whose index equals it is not recalled into the working image.
constexpr std::uint8_t kBankMarker = 0x77; // a read for the PC's copy of the presets, not for the current data

// Channel c of a block starts at first + c*stride, and item i lies i*kItem beyond that.
struct Block {
    int first;    // image offset of channel 0
    int stride;   // bytes between channels
    int channels;
    int items;
    int record;   // bytes of a whole-record transfer
};

// Types 1 to 4 index the table; any other type gives null, which sends reads and writes on to the
// type 9 handling or an empty answer. Example: type 4, channel 2 starts at 1448 + 2*296 = 2040.
const Block* BlockOfType(int type)
{
    static const Block blocks[] = {
        {184, 112, 1, 14, 112},  // 1 microphone
        {32, 152, 1, 19, 96},    // 2 effect: the first 96 bytes travel
        {296, 288, 4, 36, 288},  // 3 music inputs
        {1448, 296, 12, 37, 296} // 4 outputs
    };
    return type >= 1 && type <= 4 ? &blocks[type - 1] : nullptr;
}

// Type 2 has one block for every channel number, so any channel is accepted and all of them start
// at first.
bool ChannelOk(const Block& b, int type, int channel) { return type == 2 || channel < b.channels; }
int BlockStart(const Block& b, int type, int channel) { return b.first + (type == 2 ? 0 : channel * b.stride); }

bool IsSystemItem(int sub)
{
    const auto& items = DeviceEmulator::kSystemItems;
    return std::find(items.begin(), items.end(), sub) != items.end();
}

// Every answer echoes the request's slot, type, channel and index; only command and payload are
// new.
WireFrame ReplyTo(const WireFrame& request, std::uint8_t command, Bytes payload)
{
    WireFrame r;
    r.command = command;
    r.slot = request.slot;
    r.type = request.type;
    r.channel = request.channel;
    r.index = request.index;
    r.payload = std::move(payload);
    return r;
}

// Type 9 writes with sub-commands 0x36 to 0x3B; only these go to an attached loader.
bool IsUpdateFrame(const WireFrame& f)
{
    return f.command == kWrite && f.type == 9 && f.channel >= 0x36 && f.channel <= 0x3B;
}

} // namespace

DeviceEmulator::DeviceEmulator()
{
    Reset();
}

// Rebuilds the state from the factory settings: the working image from m_factoryImage, zero-padded
// or cut to size, and each bank slot as a copy of it whose first kNameSize bytes hold "Preset n",
// n counting from 1. The bank copies are taken before the lock byte is set, so slots keep the
// factory value there. Fault settings, received frames, the link and the factory-reset count are
// left as they are.
void DeviceEmulator::Reset()
{
    m_working.fill(0);
    std::copy_n(m_factoryImage.begin(), std::min(m_factoryImage.size(), m_working.size()), m_working.begin());
    for (int s = 0; s < kSlots; ++s) {
        m_bank[size_t(s)] = m_working;
        std::fill_n(m_bank[size_t(s)].begin(), kNameSize, 0);
        const std::string name = "Preset " + std::to_string(s + 1);
        std::memcpy(m_bank[size_t(s)].data(), name.data(), name.size());
    }
    m_working[kLockRecord] = 0x20;
    m_system.clear();
    for (int sub : kSystemItems)
        m_system[sub] = {};
    m_system[2] = {1, 6, 60, 60, 60, 60, 60, 60};
    m_system[5] = {60, 0, 0, 55, 0, 0, 1, 0};
    // Factory items are cut to kItem bytes; a shorter one overwrites only its first bytes and
    // leaves the defaults above behind it.
    for (const auto& [sub, bytes] : m_factorySystem)
        std::copy_n(bytes.begin(), std::min(bytes.size(), size_t(kItem)), m_system[sub].begin());
    m_currentPreset = 0;
    m_modeTable.fill(0);
    m_status.clear();
}

// Slot 0 is the working image and 1 to kSlots the bank; any other slot gives null, which writes
// ignore and reads answer with an empty payload.
std::uint8_t* DeviceEmulator::SlotImage(int slot)
{
    if (slot == 0)
        return m_working.data();
    if (slot >= 1 && slot <= kSlots)
        return m_bank[size_t(slot - 1)].data();
    return nullptr;
}

// Returns the byte chunks to send back, in order. While disconnected the bytes are dropped unread.
// A partial frame waits in the reader for the next call. Processing stops after a frame that drops
// the link, and frames behind it in the same call are discarded when Reconnect replaces the
// reader.
std::vector<Bytes> DeviceEmulator::Receive(const std::uint8_t* data, std::size_t n)
{
    std::lock_guard lock(m_mutex);
    std::vector<Bytes> out;
    if (!m_connected)
        return out;
    // The loader sees every raw byte before framing.
    if (m_loader)
        m_loader->OnRawBytes(data, n);
    m_reader.Push(data, n);
    while (auto request = m_reader.Next()) {
        m_received.push_back(*request);
        if (m_observer)
            m_observer->OnReceived(*request);
        // Counting comes before the answer, so a fault armed for the nth matching write already
        // applies to that write's own answer.
        CountTowardsTrigger(*request);
        if (m_loader && IsUpdateFrame(*request)) {
            UpdateLoader::Response response = m_loader->OnUpdateFrame(*request);
            for (WireFrame& reply : response.replies)
                for (auto& d : Deliver(std::move(reply)))
                    out.push_back(std::move(d));
            // The link drops only after the replies went through Deliver, so they are still
            // returned.
            if (response.restart)
                SetConnected(false);
        } else {
            for (auto& d : Deliver(Answer(*request)))
                out.push_back(std::move(d));
        }
        if (!m_connected)
            break;
    }
    return out;
}

WireFrame DeviceEmulator::Answer(const WireFrame& request)
{
    if (request.command == kWrite)
        return AnswerWrite(request);
    if (request.command == kRead)
        return AnswerRead(request);
    return ReplyTo(request, kData, {});
}

// Every path acknowledges with kItem zero bytes, whether or not anything was stored. For block
// types, an 8-byte payload stores one item when the index is below the block's item count, a
// payload of the record's length replaces the whole record, and any other length changes nothing.
// Example: type 3, channel 1, index 2 writes at 296 + 288 + 16 = 600.
WireFrame DeviceEmulator::AnswerWrite(const WireFrame& request)
{
    const Bytes& p = request.payload;
    const WireFrame ack = ReplyTo(request, kAck, Bytes(kItem, 0));
    if (const Block* b = BlockOfType(request.type)) {
        std::uint8_t* image = SlotImage(request.slot);
        if (!image || !ChannelOk(*b, request.type, request.channel))
            return ack;
        const int start = BlockStart(*b, request.type, request.channel);
        if (p.size() == size_t(kItem) && request.index < b->items)
            std::memcpy(image + start + request.index * kItem, p.data(), kItem);
        else if (p.size() == size_t(b->record))
            std::memcpy(image + start, p.data(), p.size());
        return ack;
    }
    if (request.type != 9)
        return ack;
    const int sub = request.channel;
    if (sub == 0 && p.size() == size_t(kNameSize)) {
        // Any slot outside 1 to kSlots names the working image.
        std::uint8_t* image = request.slot >= 1 && request.slot <= kSlots ? SlotImage(request.slot) : m_working.data();
        std::memcpy(image, p.data(), kNameSize);
    } else if (IsSystemItem(sub) && p.size() == size_t(kItem)) {
        std::copy(p.begin(), p.end(), m_system[sub].begin());
    } else if (sub == 52 && !p.empty()) {
        // Only the number: the PC sends it while it stores into a slot, whose data arrives after it.
        m_currentPreset = p[0];
    } else if (sub == 64 && p.size() == size_t(kModeTableSize)) {
        std::copy(p.begin(), p.end(), m_modeTable.begin());
    } else if (sub == 96) {
        // Counted for FactoryResets; Reset leaves the count alone.
        ++m_factoryResets;
        Reset();
    }
    // The edit notice (98), the network reset (65) and the firmware loader's steps are acknowledged only.
    return ack;
}

// Block reads answer the whole record of the addressed slot and channel, whatever the index; type
// 9 reads answer by sub-command, and anything else gets an empty payload.
WireFrame DeviceEmulator::AnswerRead(const WireFrame& request)
{
    if (const Block* b = BlockOfType(request.type)) {
        const std::uint8_t* image = SlotImage(request.slot);
        if (!image || !ChannelOk(*b, request.type, request.channel))
            return ReplyTo(request, kData, {});
        const int start = BlockStart(*b, request.type, request.channel);
        // A stored preset read into the current data is recalled: the device goes on with what the PC now shows.
        if (request.slot >= 1 && request.index != kBankMarker) {
            std::memcpy(m_working.data() + start, image + start, std::size_t(b->record));
            m_currentPreset = request.slot;
        }
        return ReplyTo(request, kData, Bytes(image + start, image + start + b->record));
    }
    if (request.type != 9)
        return ReplyTo(request, kData, {});
    const int sub = request.channel;
    switch (sub) {
    case 0: {
        const std::uint8_t* image = request.slot >= 1 && request.slot <= kSlots ? SlotImage(request.slot) : m_working.data();
        return ReplyTo(request, kData, Bytes(image, image + kNameSize));
    }
    case 3:
        // A status set by SetStatus takes precedence; an empty one means the status built from the
        // system items.
        return ReplyTo(request, kData, m_status.empty() ? LiveStatus() : m_status);
    case 4: {
        // The identity string is cut or zero-padded to kIdentitySize bytes.
        Bytes id(kIdentitySize, 0);
        std::copy_n(m_identity.begin(), std::min(m_identity.size(), id.size()), id.begin());
        return ReplyTo(request, kData, id);
    }
    case 52:
        return ReplyTo(request, kData, {m_currentPreset});
    case 64:
        return ReplyTo(request, kData, Bytes(m_modeTable.begin(), m_modeTable.end()));
    case 204:
        // Sub-command 204 answers a single zero byte.
        return ReplyTo(request, kData, {0});
    default:
        if (IsSystemItem(sub))
            return ReplyTo(request, kData, Bytes(m_system[sub].begin(), m_system[sub].end()));
        return ReplyTo(request, kData, {});
    }
}

// Applies the current fault to one answer while its count allows and returns what goes on the
// wire. A negative count keeps the fault on; a positive one is used up one answer at a time and
// clears the fault at zero. Example: SetFault(Silence, 2) swallows two answers, and the third goes
// out unchanged.
std::vector<Bytes> DeviceEmulator::Deliver(WireFrame reply)
{
    Fault fault = Fault::None;
    if (m_faultTimes != 0) {
        fault = m_fault;
        if (m_faultTimes > 0 && --m_faultTimes == 0)
            m_fault = Fault::None;
    }
    // These two faults change the answer itself, before the observer sees it and before encoding;
    // the rest act on the encoded bytes.
    if (fault == Fault::EmptyReply) {
        reply.command = kData;
        reply.payload.clear();
    } else if (fault == Fault::UpdateStep) {
        reply.command = kBusy;
        reply.payload.assign(kItem, 0);
    }
    if (m_observer)
        m_observer->OnAnswered(reply, fault);
    Bytes bytes = EncodeFrame(reply);
    switch (fault) {
    case Fault::Silence:
        return {};
    case Fault::Drop:
        SetConnected(false);
        return {};
    case Fault::CorruptChecksum:
        // Alters the second-to-last encoded byte and keeps the length.
        bytes[bytes.size() - 2] ^= 0x5A;
        break;
    case Fault::WrongEndByte:
        bytes.back() = 0x55;
        break;
    case Fault::Merged:
        // Held bytes go out in front of the next answer that is sent, so two frames arrive in one
        // chunk; dropping the link discards them.
        m_held.insert(m_held.end(), bytes.begin(), bytes.end());
        return {};
    default:
        break;
    }
    if (!m_held.empty()) {
        bytes.insert(bytes.begin(), m_held.begin(), m_held.end());
        m_held.clear();
    }
    // Split cuts the bytes, held ones included, into chunks of m_splitSize: 20 bytes at size 8
    // give 8, 8 and 4.
    if (fault != Fault::Split)
        return {bytes};
    std::vector<Bytes> pieces;
    for (std::size_t i = 0; i < bytes.size(); i += m_splitSize)
        pieces.emplace_back(bytes.begin() + std::ptrdiff_t(i),
                            bytes.begin() + std::ptrdiff_t(std::min(bytes.size(), i + m_splitSize)));
    return pieces;
}

// Takes effect at once and disarms any trigger; times counts answers, and Fault::None clears the
// fault whatever times says.
void DeviceEmulator::SetFault(Fault fault, int times)
{
    std::lock_guard lock(m_mutex);
    m_fault = fault;
    m_faultTimes = fault == Fault::None ? 0 : times;
    m_writesToGo = 0;
}

// The fault waits until the trigger's count of matching writes has arrived; a count below 1 means
// the first matching write.
void DeviceEmulator::ArmFault(Fault fault, int times, const WriteTrigger& trigger)
{
    std::lock_guard lock(m_mutex);
    m_armedFault = fault;
    m_armedTimes = times;
    m_trigger = trigger;
    m_writesToGo = std::max(1, trigger.count);
}

// A trigger field below zero matches any value. Only writes count, and only while a trigger is
// armed; the last one swaps in the armed fault and disarms the trigger.
void DeviceEmulator::CountTowardsTrigger(const WireFrame& request)
{
    const auto matches = [](int wanted, int value) { return wanted < 0 || wanted == value; };
    if (m_writesToGo == 0 || request.command != kWrite || !matches(m_trigger.slot, request.slot) ||
        !matches(m_trigger.type, request.type) || !matches(m_trigger.channel, request.channel) ||
        --m_writesToGo != 0)
        return;
    m_fault = m_armedFault;
    m_faultTimes = m_armedFault == Fault::None ? 0 : m_armedTimes;
}

void DeviceEmulator::SetSplitSize(std::size_t size)
{
    std::lock_guard lock(m_mutex);
    // A size of 0 becomes 1, so the split loop always advances.
    m_splitSize = std::max<std::size_t>(1, size);
}

bool DeviceEmulator::Connected() const
{
    std::lock_guard lock(m_mutex);
    return m_connected;
}

void DeviceEmulator::Reconnect()
{
    std::lock_guard lock(m_mutex);
    // A fresh reader drops any half-read frame from before the break.
    m_reader = FrameReader();
    SetConnected(true);
}

// Takes no lock itself, so the caller must hold the mutex; the observer is told under it.
void DeviceEmulator::SetConnected(bool connected)
{
    m_connected = connected;
    if (!connected)
        m_held.clear();
    if (m_observer)
        m_observer->OnLinkChanged(connected);
}

Bytes DeviceEmulator::Image(int slot) const
{
    std::lock_guard lock(m_mutex);
    if (slot == 0)
        return Bytes(m_working.begin(), m_working.end());
    if (slot >= 1 && slot <= kSlots)
        return Bytes(m_bank[size_t(slot - 1)].begin(), m_bank[size_t(slot - 1)].end());
    return {};
}

void DeviceEmulator::SetFactoryImage(const Bytes& image)
{
    std::lock_guard lock(m_mutex);
    m_factoryImage = image;
    Reset();
}

// Items outside kSystemItems are ignored; an accepted one resets the emulator at once, so earlier
// edits to images and items are lost.
void DeviceEmulator::SetFactorySystemItem(int subCommand, const Bytes& bytes)
{
    std::lock_guard lock(m_mutex);
    if (!IsSystemItem(subCommand))
        return;
    m_factorySystem[subCommand] = bytes;
    Reset();
}

// Writes nothing if any byte would fall outside the image: 4 bytes at offset kImageSize-2 are
// refused.
void DeviceEmulator::SetImageBytes(int slot, int offset, const Bytes& bytes)
{
    std::lock_guard lock(m_mutex);
    std::uint8_t* image = SlotImage(slot);
    if (!image || offset < 0 || offset + bytes.size() > size_t(kImageSize))
        return;
    std::copy(bytes.begin(), bytes.end(), image + offset);
}

Bytes DeviceEmulator::SystemItem(int subCommand) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_system.find(subCommand);
    return it == m_system.end() ? Bytes{} : Bytes(it->second.begin(), it->second.end());
}

void DeviceEmulator::SetSystemItem(int subCommand, const Bytes& bytes)
{
    std::lock_guard lock(m_mutex);
    if (!IsSystemItem(subCommand))
        return;
    auto& item = m_system[subCommand];
    // Copies up to the item's length; a shorter payload leaves the rest of the item as it was.
    std::copy_n(bytes.begin(), std::min(bytes.size(), item.size()), item.begin());
}

int DeviceEmulator::CurrentPreset() const
{
    std::lock_guard lock(m_mutex);
    return m_currentPreset;
}

Bytes DeviceEmulator::ModeTable() const
{
    std::lock_guard lock(m_mutex);
    return Bytes(m_modeTable.begin(), m_modeTable.end());
}

void DeviceEmulator::SetModeTable(const Bytes& bytes)
{
    std::lock_guard lock(m_mutex);
    std::copy_n(bytes.begin(), std::min(bytes.size(), m_modeTable.size()), m_modeTable.begin());
}

std::string DeviceEmulator::Identity() const
{
    std::lock_guard lock(m_mutex);
    return m_identity;
}

void DeviceEmulator::SetIdentity(const std::string& identity)
{
    std::lock_guard lock(m_mutex);
    m_identity = identity;
}

// The device tells its live state: input and mixer source (item 2), master level and unmute (item 5).
Bytes DeviceEmulator::LiveStatus() const
{
    // Items 2 and 5 are joined end to end, then padded with zeros or cut to kStatusSize.
    Bytes status;
    for (int sub : {2, 5})
        status.insert(status.end(), m_system.at(sub).begin(), m_system.at(sub).end());
    status.resize(kStatusSize, 0);
    return status;
}

void DeviceEmulator::SetStatus(const Bytes& status)
{
    std::lock_guard lock(m_mutex);
    m_status = status;
}

bool DeviceEmulator::Locked() const
{
    std::lock_guard lock(m_mutex);
    // Reset writes 0x20 here, so the emulator reads as unlocked until a write to output 0, item 36
    // puts kLockedMarker in this byte.
    return m_working[kLockRecord] == kLockedMarker;
}

std::vector<WireFrame> DeviceEmulator::ReceivedFrames() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

std::vector<WireFrame> DeviceEmulator::ReceivedFramesSince(std::size_t from) const
{
    std::lock_guard lock(m_mutex);
    // A start past the end gives an empty list, so a test can take ReceivedFrameCount first and
    // later read only the frames that came after.
    return {m_received.begin() + std::ptrdiff_t(std::min(from, m_received.size())), m_received.end()};
}

std::size_t DeviceEmulator::ReceivedFrameCount() const
{
    std::lock_guard lock(m_mutex);
    return m_received.size();
}

int DeviceEmulator::RejectedFrames() const
{
    std::lock_guard lock(m_mutex);
    return m_reader.Rejected();
}

void DeviceEmulator::AttachLoader(UpdateLoader* loader)
{
    std::lock_guard lock(m_mutex);
    // The pointer is not owned; null detaches the loader, and every frame is then answered through
    // Answer.
    m_loader = loader;
}

void DeviceEmulator::AttachObserver(EmulatorObserver* observer)
{
    std::lock_guard lock(m_mutex);
    m_observer = observer;
}

int DeviceEmulator::FactoryResets() const
{
    std::lock_guard lock(m_mutex);
    return m_factoryResets;
}

} // namespace emulator
