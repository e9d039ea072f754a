#pragma once
// The output page over a live link, for the tests that type a value into an edit and follow it to the device:
// where the device keeps the value, what it holds for the text typed, and what the writes changed there.
#include "OutputBlocks.h"
#include "OutputPageViewFixture.h"
#include "WindowSystemInput.h"

#include "device/protocol/FrameFormat.h"
#include "editors/input/MixSources.h"
#include "model/filters/ValueTables.h"
#include "model/text/ValueFormat.h"
#include "support/emulator/DeviceEmulator.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

namespace view_test {

// What the device holds for a typed value.
inline int Same(double v) { return int(v); }
inline int GainCode(double dB) { return kFlatGainCode + int(dB * 10); }
inline int QCode(double q) { return QToBwIndex(q); }
inline int DelayCode(double ms) { return TruncToInt(ms / g_dDelayStep); }
inline int SystemLevelCode(double dB) { return 60 + int(dB); } // the master level and the source volumes
inline int AttenuationCode(double percent) { return 100 - int(percent); }

// A byte of an item of output 0, or of a system item (by its sub-command).
struct Field {
    int type; // frame::kTypeOutput or frame::kTypeSystem
    int item;
    int byte;
    int width; // 1, or 2 for a little-endian word
};

// A source's mixing level, in output 0's block.
inline Field MixLevelField(std::size_t source)
{
    const int at = kMixSources[source].blockByte;
    return {frame::kTypeOutput, at / kItemSize, at % kItemSize, 1};
}

inline int ValueAt(const emulator::Bytes& bytes, std::size_t at, int width)
{
    return bytes[at] | (width == 2 ? bytes[at + 1] << 8 : 0);
}

// The outputs' blocks of the working image and the system items, where the fields lie.
inline emulator::Bytes FieldMemory(const emulator::DeviceEmulator& device)
{
    emulator::Bytes memory = OutputBlocks(device.Image(0));
    for (int item : emulator::DeviceEmulator::kSystemItems) {
        const emulator::Bytes bytes = device.SystemItem(item);
        memory.insert(memory.end(), bytes.begin(), bytes.end());
    }
    return memory;
}

inline std::size_t IndexOf(const emulator::DeviceEmulator& device, const Field& field)
{
    if (field.type == frame::kTypeOutput)
        return std::size_t(kItemOffset(kOutputBlockOffset(0), field.item) + field.byte - kOutputsBegin);
    std::size_t index = std::size_t(kOutputsEnd - kOutputsBegin);
    for (int item : emulator::DeviceEmulator::kSystemItems) {
        if (item == field.item)
            return index + std::size_t(field.byte);
        index += device.SystemItem(item).size();
    }
    ADD_FAILURE() << "system item " << field.item;
    return 0;
}

// The changes that the writes since the device's first `from` frames made to the field, which held `old`: a click
// may send a value again unchanged (a system item goes whole).
inline std::vector<int> ChangesOf(const emulator::DeviceEmulator& device, const Field& field, std::size_t from,
                                  int old)
{
    const auto frames = device.ReceivedFrames();
    std::vector<int> changes;
    for (std::size_t i = from; i < frames.size(); ++i) {
        const emulator::WireFrame& f = frames[i];
        const bool ofField = f.command == 0xA1 && f.type == field.type &&
                             (field.type == frame::kTypeOutput ? f.channel == 0 && f.index == field.item
                                                               : f.channel == field.item) &&
                             f.payload.size() >= std::size_t(field.byte + field.width);
        if (!ofField)
            continue;
        const int v = ValueAt(f.payload, std::size_t(field.byte), field.width);
        if (v != (changes.empty() ? old : changes.back()))
            changes.push_back(v);
    }
    return changes;
}

// What a value about to be typed may change on the device: the field alone, to the code.
struct ExpectedWrite {
    Field field;
    int code;
    bool inSteps;          // a frequency goes out in steps towards the value typed; any other value changes once
    std::size_t at;        // the field's place in FieldMemory
    int old;               // what it held
    std::size_t from;      // the frames the device had received
    emulator::Bytes after; // FieldMemory with the field changed
};

class TypedValueLinkFixture : public OutputPageViewFixture {
protected:
    TypedValueLinkFixture() { realInputPages = true; }

    ExpectedWrite Expect(const Field& field, int code, bool inSteps = false) const
    {
        ExpectedWrite e{field, code, inSteps, IndexOf(device, field), 0, device.ReceivedFrames().size(),
                        FieldMemory(device)};
        e.old = ValueAt(e.after, e.at, field.width);
        EXPECT_NE(e.old, code) << "the value typed changes the field";
        for (int i = 0; i < field.width; ++i)
            e.after[e.at + std::size_t(i)] = std::uint8_t(code >> (8 * i));
        return e;
    }
    // The device holds the code, and nothing else changed; a value that changes once was written once.
    void ExpectWritten(const ExpectedWrite& e)
    {
        const auto held = [&] { return ValueAt(FieldMemory(device), e.at, e.field.width); };
        EXPECT_TRUE(WaitUntil([&] {
            controls_test::Flush();
            return held() == e.code;
        })) << "the device holds " << held() << ", not " << e.code;
        ASSERT_TRUE(Quiet());
        EXPECT_TRUE(FieldMemory(device) == e.after) << "nothing else changed";
        const std::vector<int> changes = ChangesOf(device, e.field, e.from, e.old);
        if (e.inSteps) {
            ASSERT_FALSE(changes.empty());
            EXPECT_EQ(changes.back(), e.code);
        } else {
            EXPECT_EQ(changes, std::vector<int>{e.code});
        }
    }

    // The mixing page in the output page's place; the first two sources whose level edits show (none, and a
    // failure, when fewer show).
    std::optional<std::array<std::size_t, 2>> OpenMixingPage()
    {
        ClickThroughWindow(view->m_btnMixerEq);
        CMixInPutCom& mixing = MixingPage();
        EXPECT_TRUE(WaitUntil([&] { return mixing.isVisible(); }));
        std::vector<std::size_t> shown;
        for (std::size_t i = 0; i < kMixSources.size(); ++i)
            if (mixing.m_editLevel[i].isVisible())
                shown.push_back(i);
        if (shown.size() < 2) {
            ADD_FAILURE() << "two level edits show";
            return std::nullopt;
        }
        return std::array{shown[0], shown[1]};
    }
};

} // namespace view_test
