/*
 * Checks the bytes that the frame builders produce against golden frames and against their source
 * buffers. In these frames, bytes 0-3 are 78 78 78 EE, byte 4 is A1 for writes and A2 for reads,
 * then come the slot at 6, the type at 7, the channel at 8, the item at 9 and the link at 10. The
 * payload runs from byte 14 up to two trailing bytes, so a frame is its payload plus 16. Frame
 * rejects a frame that has already been partly sent, and PayloadOf and Xor83 give the expected
 * payloads.
 */
#include "../DeviceTestFixture.h"

#include "device/protocol/FrameBuilders.h"

#include <functional>

using namespace device_test;

namespace {

// Fails on a null build or on a frame whose send offset or progress is not 0, then copies its
// GetLength bytes.
Bytes Frame(const std::unique_ptr<CSendData>& data)
{
    EXPECT_NE(data, nullptr);
    if (!data)
        return {};
    EXPECT_EQ(data->GetSendOffset(), 0);
    EXPECT_EQ(data->GetProgressPos(), 0);
    return Bytes(data->GetBuffer(), data->GetBuffer() + data->GetLength());
}

// Skips the 14-byte head and the 2-byte tail.
Bytes PayloadOf(const Bytes& frame) { return Bytes(frame.begin() + 14, frame.end() - 2); }

Bytes ImageBytes(const std::uint8_t* p, int n) { return Bytes(p, p + n); }

// The scrambling used for locked output data: every byte XOR 0x83.
Bytes Xor83(Bytes b)
{
    for (auto& x : b)
        x ^= 0x83;
    return b;
}

class FrameBuilders : public DeviceTest {};

} // namespace

TEST_F(FrameBuilders, ItemWriteOfAnOutputMatchesTheGoldenFrame)
{
    const Bytes item = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
    // Output 3, item 5 lives at 1448 + 3 × 296 + 5 × 8 = 1448 + 888 + 40.
    std::copy(item.begin(), item.end(), g_PresetImage + 1448 + 3 * 296 + 40);
    const Bytes golden = {0x78, 0x78, 0x78, 0xEE, 0xA1, 0x01, 0x00, 0x04, 0x03, 0x05, 0x00, 0x00,
                          0x08, 0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x22, 0xAA};
    EXPECT_EQ(Frame(MakeBlockFrame(4, 3, 5)), golden);
}

TEST_F(FrameBuilders, StatusPollMatchesTheGoldenFrame)
{
    // The requested channel 5 and item 9 do not appear: the poll is sent as an A2 read with an
    // all-zero payload.
    const Bytes golden = {0x78, 0x78, 0x78, 0xEE, 0xA2, 0x01, 0x00, 0x09, 0x03, 0x00, 0x00, 0x00,
                          0x08, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0xA1, 0xAA};
    EXPECT_EQ(Frame(MakeBlockFrame(7, 5, 9)), golden);
}

TEST_F(FrameBuilders, ItemWritesTakeTheirItemFromEachBlock)
{
    FillPattern(g_PresetImage, kPresetImageSize, 3);
    struct Case {
        int type, channel, item, offset;
    };
    // Example offsets: type 1 item 13 → 184 + 13 × 8; type 2 ignores its channel; output 11 item
    // 36 → 1448 + 11 × 296 + 288.
    for (const Case& c : {Case{1, 0, 13, 184 + 104}, Case{2, 9, 18, 32 + 144}, Case{3, 2, 35, 296 + 576 + 280},
                          Case{4, 11, 36, 1448 + 11 * 296 + 288}}) {
        SCOPED_TRACE(c.type);
        const Bytes frame = Frame(MakeBlockFrame(c.type, c.channel, c.item));
        ASSERT_EQ(frame.size(), 24u);
        EXPECT_EQ(frame[7], c.type);
        EXPECT_EQ(frame[8], c.channel);
        EXPECT_EQ(frame[9], c.item);
        EXPECT_EQ(PayloadOf(frame), ImageBytes(g_PresetImage + c.offset, 8));
    }
}

TEST_F(FrameBuilders, RefusesBlocksItemsAndCommandsThatDoNotExist)
{
    // Refused in turn: output channel 12, music channel 4, output item 37, type 1 item 14, type 5,
    // bank slot 7, record slot 20, system subcommand 3 and a read of subcommand 64.
    EXPECT_EQ(MakeBlockFrame(4, 12, 0), nullptr);
    EXPECT_EQ(MakeBlockFrame(3, 4, 0), nullptr);
    EXPECT_EQ(MakeBlockFrame(4, 0, 37), nullptr);
    EXPECT_EQ(MakeBlockFrame(1, 0, 14), nullptr);
    EXPECT_EQ(MakeBlockFrame(5, 0, 0), nullptr);
    EXPECT_EQ(MakeRecordFrame(7, 4, 0, FALSE, TRUE), nullptr) << "no bank slot 7";
    EXPECT_EQ(MakeRecordFrame(20, 2, 0, FALSE, FALSE), nullptr) << "effect presets are 21-40";
    EXPECT_EQ(MakeSystemFrame(3, 0), nullptr);
    EXPECT_EQ(MakeSystemReadFrame(64, 0), nullptr);
}

TEST_F(FrameBuilders, LinkByteFollowsTheLinkGroupsOnOutputFramesOnly)
{
    g_LinkGroupTable[3] = 2; // outputs 2 and 3 linked
    struct Case {
        int type, channel, item;
        BYTE link;
    };
    // Items 5 and 33 of linked outputs 2 and 3 carry link byte 1; items 31, 34 and 36, unlinked
    // output 4 and music type 3 carry 0.
    for (const Case& c : {Case{4, 3, 5, 1}, Case{4, 2, 33, 1}, Case{4, 3, 31, 0}, Case{4, 3, 34, 0},
                          Case{4, 3, 36, 0}, Case{4, 4, 5, 0}, Case{3, 3, 5, 0}}) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.channel << "/" << c.item);
        EXPECT_EQ(Frame(MakeBlockFrame(c.type, c.channel, c.item))[10], c.link);
    }
    // Whole records of a linked output carry the link byte too: output 3 → 1, unlinked output 5 →
    // 0.
    EXPECT_EQ(Frame(MakeRecordFrame(0, 4, 3, TRUE, FALSE))[10], 1);
    EXPECT_EQ(Frame(MakeRecordFrame(0, 4, 5, TRUE, FALSE))[10], 0);
}

TEST_F(FrameBuilders, LockScramblesOutputDataAsTheLockRecordRequires)
{
    FillPattern(g_PresetImage, kPresetImageSize, 1);
    FillPattern(g_PresetBank, kPresetBankSize, 5);
    g_strLockCode = "135790";
    const Bytes code = Xor83({'1', '3', '5', '7', '9', '0'});
    // out(k) is output k's 296-byte record in the image, at 1448 + k × 296.
    auto out = [](int k) { return g_PresetImage + 1448 + k * 296; };

    struct Case {
        const char* name;
        int locked, markerPlain;
        std::function<Bytes()> build;
        std::function<Bytes()> expected;
    };
    // Locked output data is XORed except for item 36's first two bytes; music inputs and bank
    // sources stay plain. Output 0's record is 288 scrambled bytes, marker 0x21, byte 289 in
    // plain, then the six scrambled code bytes: 296 in all.
    const Case cases[] = {
        {"item of output 7", 1, 0, [] { return PayloadOf(Frame(MakeBlockFrame(4, 7, 5))); },
         [&] { return Xor83(ImageBytes(out(7) + 40, 8)); }},
        {"item 36 of output 7", 1, 0, [] { return PayloadOf(Frame(MakeBlockFrame(4, 7, 36))); },
         [&] {
             Bytes b = ImageBytes(out(7) + 288, 8);
             for (int i = 2; i < 8; ++i)
                 b[size_t(i)] ^= 0x83;
             return b;
         }},
        {"item of a music input", 1, 0, [] { return PayloadOf(Frame(MakeBlockFrame(3, 1, 5))); },
         [] { return ImageBytes(g_PresetImage + 296 + 288 + 40, 8); }},
        {"record of output 7", 1, 0, [] { return PayloadOf(Frame(MakeRecordFrame(0, 4, 7, TRUE, FALSE))); },
         [&] { return Xor83(ImageBytes(out(7), 296)); }},
        {"record of output 0", 1, 0, [] { return PayloadOf(Frame(MakeRecordFrame(0, 4, 0, TRUE, FALSE))); },
         [&] {
             Bytes b = Xor83(ImageBytes(out(0), 288));
             b.push_back(0x21);
             b.push_back(out(0)[289]);
             b.insert(b.end(), code.begin(), code.end());
             return b;
         }},
        {"record of output 0 from bank slot 2", 1, 0,
         [] { return PayloadOf(Frame(MakeRecordFrame(2, 4, 0, FALSE, TRUE))); },
         [] { return ImageBytes(g_PresetBank + 5000 + 1448, 296); }},
        {"unlocked record of output 0 with the plain marker", 0, 1,
         [] { return PayloadOf(Frame(MakeRecordFrame(0, 4, 0, TRUE, FALSE))); },
         [&] {
             Bytes b = ImageBytes(out(0), 296);
             b[288] = 0x20;
             return b;
         }},
        {"unlocked record of output 1 with the plain marker", 0, 1,
         [] { return PayloadOf(Frame(MakeRecordFrame(0, 4, 1, TRUE, FALSE))); },
         [&] { return ImageBytes(out(1), 296); }},
        {"unlocked record of output 0", 0, 0, [] { return PayloadOf(Frame(MakeRecordFrame(0, 4, 0, TRUE, FALSE))); },
         [&] { return ImageBytes(out(0), 296); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_bDataLocked = c.locked;
        g_bLockMarkerPlain = c.markerPlain;
        EXPECT_EQ(c.build(), c.expected());
    }
    // Byte 288 of output 0 (image offset 1736) still holds its fill value after every scrambled
    // build.
    EXPECT_EQ(out(0)[288], BYTE(1 + 1736 * 7)) << "the image itself is never scrambled";
}

TEST_F(FrameBuilders, RecordWritesCarryTheWholeRecordOfTheirSource)
{
    FillPattern(g_PresetImage, kPresetImageSize, 9);
    FillPattern(g_PresetBank, kPresetBankSize, 4);
    FillPattern(g_EffectPresets, sizeof g_EffectPresets, 2);
    struct Case {
        int slot, type, channel;
        BOOL fromImage, fromBank;
        const std::uint8_t* source;
        int size;
    };
    // Bank slots are 5000 bytes apart starting with slot 1 (slot 4 → 3 × 5000); slot 23 reads the
    // effect preset at (23 − 21) × 168 + 16.
    const Case cases[] = {
        {0, 1, 0, TRUE, FALSE, g_PresetImage + 184, 112},
        {0, 2, 0, TRUE, FALSE, g_PresetImage + 32, 96},
        {3, 3, 2, TRUE, FALSE, g_PresetImage + 296 + 576, 288},
        {4, 3, 3, FALSE, TRUE, g_PresetBank + 3 * 5000 + 296 + 864, 288},
        {6, 4, 11, FALSE, TRUE, g_PresetBank + 5 * 5000 + 1448 + 11 * 296, 296},
        {23, 2, 0, FALSE, FALSE, g_EffectPresets + 2 * 168 + 16, 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slot << "/" << c.type << "/" << c.channel);
        const Bytes frame = Frame(MakeRecordFrame(c.slot, c.type, c.channel, c.fromImage, c.fromBank));
        ASSERT_EQ(frame.size(), size_t(c.size + 16));
        EXPECT_EQ(frame[4], 0xA1);
        EXPECT_EQ(frame[6], c.slot);
        EXPECT_EQ(frame[9], 0);
        EXPECT_EQ(PayloadOf(frame), ImageBytes(c.source, c.size));
    }
}

TEST_F(FrameBuilders, WholeRecordsOfInputsAndOutputsFromTheImageMarkThePresetEdited)
{
    // Neither a bank record nor a type 1 record from the image sets g_bPresetEdited; a type 3
    // record from the image does.
    MakeRecordFrame(2, 4, 0, FALSE, TRUE);
    MakeRecordFrame(0, 1, 0, TRUE, FALSE);
    EXPECT_EQ(g_bPresetEdited, 0);
    MakeRecordFrame(0, 3, 0, TRUE, FALSE);
    EXPECT_EQ(g_bPresetEdited, 1);
}

TEST_F(FrameBuilders, ReadRequestsAskForTheBankUnlessAStoredSlotIsReadIntoTheImage)
{
    struct Case {
        int slot;
        BOOL fromImage;
        BYTE byte9;
    };
    // Byte 9 is 0x00 only when a stored slot is read into the image; reading slot 0 or reading
    // into the bank gives 0x77.
    for (const Case& c : {Case{3, TRUE, 0x00}, Case{0, TRUE, 0x77}, Case{3, FALSE, 0x77}}) {
        SCOPED_TRACE(c.slot);
        const Bytes frame = Frame(MakeReadFrame(c.slot, 4, 0, c.fromImage, TRUE));
        ASSERT_EQ(frame.size(), 24u);
        EXPECT_EQ(frame[4], 0xA2);
        EXPECT_EQ(frame[6], c.slot);
        EXPECT_EQ(frame[9], c.byte9);
        EXPECT_EQ(PayloadOf(frame), Bytes(8, 0));
    }
    const Bytes sys = Frame(MakeSystemReadFrame(204, 2));
    EXPECT_EQ(Bytes(sys.begin() + 4, sys.begin() + 10), (Bytes{0xA2, 1, 2, 9, 204, 0}));
}

TEST_F(FrameBuilders, SystemWritesCarryTheirPayloads)
{
    FillPattern(g_SystemBlock, kSystemBlockSize, 40);
    FillPattern(g_ModeTable, kModeTableSize, 80);
    // Subcommand 98 sends this one value followed by seven zeros; it is reset at the end because
    // it is global.
    g_bySys98Value = 4;
    struct Case {
        int sub;
        Bytes payload;
    };
    // Subcommand payload sources: 2 → 0, 5 → 8, 10 → 16, 11 → 24, 8 → 40, 97 → 48 in
    // g_SystemBlock; 52 → the single byte at 32; 64 → the 98-byte mode table; 65 and 96 → eight
    // zeros.
    const Case cases[] = {
        {2, ImageBytes(g_SystemBlock + 0, 8)},   {5, ImageBytes(g_SystemBlock + 8, 8)},
        {8, ImageBytes(g_SystemBlock + 40, 8)},  {10, ImageBytes(g_SystemBlock + 16, 8)},
        {11, ImageBytes(g_SystemBlock + 24, 8)}, {97, ImageBytes(g_SystemBlock + 48, 8)},
        {52, {g_SystemBlock[32]}},               {64, ImageBytes(g_ModeTable, 98)},
        {65, Bytes(8, 0)},                       {96, Bytes(8, 0)},
        {98, {4, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sub);
        const Bytes frame = Frame(MakeSystemFrame(c.sub, 0));
        EXPECT_EQ(frame.size(), c.payload.size() + 16);
        EXPECT_EQ(frame[7], 9);
        EXPECT_EQ(frame[8], c.sub);
        EXPECT_EQ(PayloadOf(frame), c.payload);
    }
    g_bySys98Value = 0;
}

TEST_F(FrameBuilders, NameFrameEndsWithAZeroEvenForAFullName)
{
    // Bank slot 2 starts at g_PresetBank + 5000; its 16 name bytes have no terminator, so the
    // frame sends 15 of them and a zero.
    std::memset(g_PresetBank + 5000, 'N', 16); // slot 2: 16 bytes, no terminator
    std::memset(g_PresetImage, 'W', 16);
    const Bytes slotName = PayloadOf(Frame(MakeSystemFrame(0, 2)));
    Bytes expected(15, 'N');
    expected.push_back(0);
    EXPECT_EQ(slotName, expected);
    EXPECT_EQ(Frame(MakeSystemFrame(0, 2))[6], 2);

    // Slot 0 takes the name from the working image instead of the bank.
    const Bytes current = PayloadOf(Frame(MakeSystemFrame(0, 0)));
    EXPECT_EQ(current[0], 'W');
    EXPECT_EQ(current[15], 0);
}

TEST_F(FrameBuilders, RequestsFromTheModelBuildTheNamedFrame)
{
    FillPattern(g_PresetImage, kPresetImageSize, 6);
    FillPattern(g_SystemBlock, kSystemBlockSize, 6);
    // Each request builds the same bytes as the builder it names; System(5) defaults its slot to
    // 0.
    EXPECT_EQ(Frame(MakeRequestedFrame(FrameRequest::Block(4, 2, 7))), Frame(MakeBlockFrame(4, 2, 7)));
    EXPECT_EQ(Frame(MakeRequestedFrame(FrameRequest::Block(7, 0, 0))), Frame(MakeBlockFrame(7, 0, 0)));
    EXPECT_EQ(Frame(MakeRequestedFrame(FrameRequest::System(0, 4))), Frame(MakeSystemFrame(0, 4)));
    EXPECT_EQ(Frame(MakeRequestedFrame(FrameRequest::System(5))), Frame(MakeSystemFrame(5, 0)));
}
