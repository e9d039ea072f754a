#pragma once
// The write frame that a record or the change pump asks for. The model decides which item or system command goes
// to the device; the device library builds the frame bytes from the image (link byte, lock scrambling, checksum),
// so that the model never depends on the protocol code. Build the frame right after the store that asked for it,
// under the same lock.
struct FrameRequest {
    enum class Kind { Block, System };

    Kind kind = Kind::Block;
    int type = 0;    // Block: block type (3 music input, 4 output, 7 status poll ...); System: sub-command
    int channel = 0; // Block: channel; System: preset slot
    int item = 0;    // Block: item index

    static constexpr FrameRequest Block(int type, int channel, int item)
    {
        return {Kind::Block, type, channel, item};
    }
    static constexpr FrameRequest System(int subCommand, int slot = 0)
    {
        return {Kind::System, subCommand, slot, 0};
    }
    friend constexpr bool operator==(const FrameRequest&, const FrameRequest&) = default;
};
