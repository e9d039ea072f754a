#pragma once
// The processor's side of the frame protocol, for tests and the emulator tool. It keeps its own memory (working
// image, six stored presets, system items, mode table, identity, status), acknowledges writes and stores them as
// received, answers reads with data replies, and can be told to misbehave. Reading a stored preset into the
// current data (not for the PC's bank) recalls it into the working image; the current-preset item is a number only.
//
// Thread-safe: a server thread may feed it while a test inspects it.
#include "support/emulator/EmulatorCodec.h"

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace emulator {

enum class Fault {
    None,
    Silence,         // no answer at all
    CorruptChecksum, // the answer's checksum is wrong
    WrongEndByte,    // the answer does not end with AA
    Split,           // the answer arrives in pieces of SplitSize bytes
    Merged,          // the answer is held back and arrives together with the next one
    EmptyReply,      // a data reply with no payload instead of the answer
    UpdateStep,      // the device answers 0x52 (busy, send again)
    Drop,            // the connection drops instead of answering
};

// The write a fault waits for: the count-th write from the PC, from the time it is armed, to image `slot` (0 the
// working image, 1-6 the stored presets) of block `type`, record or system item `channel`; -1 matches any.
struct WriteTrigger {
    int count = 1;
    int slot = -1;
    int type = -1;
    int channel = -1;
};

// A firmware loader that takes the update traffic while attached: every run of bytes as it arrives (the boot
// pattern is no frame) and every update frame (a system write with a code of 0x36-0x3B). Called with the
// emulator's lock held, so it must not call back into the emulator.
class UpdateLoader {
public:
    struct Response {
        std::vector<WireFrame> replies; // one delivery each
        bool restart = false;           // the device restarts after answering: the link drops
    };
    virtual ~UpdateLoader() = default;
    virtual void OnRawBytes(const std::uint8_t* data, std::size_t n) = 0;
    virtual Response OnUpdateFrame(const WireFrame& request) = 0;
};

// Sees every frame in both directions and the link going up and down, without changing what the device does.
// Called with the emulator's lock held, so it must not call back into the emulator.
class EmulatorObserver {
public:
    virtual ~EmulatorObserver() = default;
    // A frame from the PC as the device read it.
    virtual void OnReceived(const WireFrame& request) = 0;
    // An answer as the device built it, and the fault it then suffered (None: sent as built).
    virtual void OnAnswered(const WireFrame& reply, Fault fault) = 0;
    virtual void OnLinkChanged(bool connected) = 0;
};

class DeviceEmulator {
public:
    static constexpr int kImageSize = 5000;
    static constexpr int kSlots = 6;
    static constexpr int kModeTableSize = 98;
    static constexpr int kIdentitySize = 11;
    static constexpr int kStatusSize = 20;
    // The system items the device keeps in its own table.
    static constexpr std::array<int, 6> kSystemItems = {2, 5, 8, 10, 11, 97};

    DeviceEmulator();

    // Bytes from the PC, in any pieces. Returns what the device sends back, one entry per delivery (what arrives
    // at the PC in one read).
    std::vector<Bytes> Receive(const std::uint8_t* data, std::size_t n);
    std::vector<Bytes> Receive(const Bytes& bytes) { return Receive(bytes.data(), bytes.size()); }

    // The fault applies to the next `times` answers (-1: until cleared). A fault armed before is dropped.
    void SetFault(Fault fault, int times = 1);
    // The same, from the answer to the trigger's write on: the write itself is stored, its answer is the first
    // to suffer the fault.
    void ArmFault(Fault fault, int times, const WriteTrigger& trigger);
    void SetSplitSize(std::size_t size);
    bool Connected() const;
    void Reconnect();

    // Memory. Slot 0 is the working image, 1-6 the stored presets.
    Bytes Image(int slot) const;
    void SetImageBytes(int slot, int offset, const Bytes& bytes);
    // What the working image and every stored preset (below its name) hold after a factory reset, and now. Empty
    // (the default) is all zeros.
    void SetFactoryImage(const Bytes& image);
    // What system item `subCommand` holds after a factory reset, and now, in place of its built-in default.
    void SetFactorySystemItem(int subCommand, const Bytes& bytes);
    Bytes SystemItem(int subCommand) const;
    void SetSystemItem(int subCommand, const Bytes& bytes);
    int CurrentPreset() const;
    Bytes ModeTable() const;
    void SetModeTable(const Bytes& bytes);
    std::string Identity() const;
    void SetIdentity(const std::string& identity);
    // What the status poll answers from now on, in place of the live state the device reports by default.
    void SetStatus(const Bytes& status);
    bool Locked() const; // the lock record of output 0 says locked

    std::vector<WireFrame> ReceivedFrames() const;
    // The frames received after the first `from`, without copying those.
    std::vector<WireFrame> ReceivedFramesSince(std::size_t from) const;
    std::size_t ReceivedFrameCount() const;
    int RejectedFrames() const;
    int FactoryResets() const;

    // Hands the update traffic to the loader (nullptr: the application answers everything again).
    void AttachLoader(UpdateLoader* loader);
    void AttachObserver(EmulatorObserver* observer);

private:
    WireFrame Answer(const WireFrame& request);
    WireFrame AnswerWrite(const WireFrame& request);
    WireFrame AnswerRead(const WireFrame& request);
    std::vector<Bytes> Deliver(WireFrame reply);
    // Counts a write towards the armed trigger and sets the fault when it is reached.
    void CountTowardsTrigger(const WireFrame& request);
    std::uint8_t* SlotImage(int slot);
    void Reset();
    void SetConnected(bool connected);
    Bytes LiveStatus() const;

    mutable std::mutex m_mutex;
    FrameReader m_reader;
    std::vector<WireFrame> m_received;
    std::array<std::uint8_t, kImageSize> m_working{};
    Bytes m_factoryImage;
    std::map<int, Bytes> m_factorySystem;
    std::array<std::array<std::uint8_t, kImageSize>, kSlots> m_bank{};
    std::map<int, std::array<std::uint8_t, 8>> m_system;
    std::uint8_t m_currentPreset = 0;
    std::array<std::uint8_t, kModeTableSize> m_modeTable{};
    std::string m_identity = "RERI-V1.0.8";
    Bytes m_status; // empty: the live state
    int m_factoryResets = 0;

    Fault m_fault = Fault::None;
    int m_faultTimes = 0;
    Fault m_armedFault = Fault::None;
    int m_armedTimes = 0;
    WriteTrigger m_trigger;
    int m_writesToGo = 0; // 0: nothing armed
    std::size_t m_splitSize = 7;
    Bytes m_held;
    bool m_connected = true;
    UpdateLoader* m_loader = nullptr;
    EmulatorObserver* m_observer = nullptr;
};

} // namespace emulator
