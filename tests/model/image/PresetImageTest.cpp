/*
 * Checks what start-up (InitData) leaves in the shared buffers and globals, along with the layout
 * helpers and the small reset and lookup functions that sit beside them. The fixture first fills
 * each buffer and flag with a value that differs from what start-up writes there: 0xEE in the
 * image and mode table, 7 in the read-back, and 1 in the link and page flags. Each later
 * expectation therefore shows whether InitData wrote a byte or left it alone. The standalone tests
 * at the end set up their own globals and do not use the fixture.
 */
#include "model/document/PresetNames.h"
#include "model/image/ByteOrder.h"
#include "model/image/DefaultOutputs.h"
#include "model/image/HexParserState.h"
#include "model/image/InitData.h"
#include "model/image/PresetImage.h"
#include "model/image/SourceTable.h"
#include "model/records/LinkGroups.h"
#include "model/records/LinkStateFlags.h"
#include "model/records/OutputMarks.h"
#include "model/records/ViewState.h"
#include "model/speakers/SpeakerPairs.h"
#include "model/speakers/SpeakerSummary.h"
#include "model/speakers/SpeakerType.h"
#include "model/text/TextFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Widens to int so gtest prints failing bytes as numbers and the result compares directly with the
// brace-written vector<int> literals.
std::vector<int> Bytes(const std::uint8_t* p, int n) { return std::vector<int>(p, p + n); }

class PresetImageTest : public testing::Test {
protected:
    // Every pattern here is chosen to differ from start-up's own value, so a zero or start value
    // seen afterwards proves InitData wrote it.
    void SetUp() override
    {
        // Bytes that start-up must not touch keep this pattern.
        std::fill(std::begin(g_PresetImage), std::end(g_PresetImage), std::uint8_t(0xEE));
        // The bank and system block start at zero instead, because the bank test expects spaces
        // and the system test expects exact values, both of which only a write can produce.
        std::fill(std::begin(g_PresetBank), std::end(g_PresetBank), std::uint8_t(0));
        std::fill(std::begin(g_SystemBlock), std::end(g_SystemBlock), std::uint8_t(0));
        std::fill(std::begin(g_ModeTable), std::end(g_ModeTable), std::uint8_t(0xEE));
        std::fill(std::begin(g_SystemReadback), std::end(g_SystemReadback), 7);
        g_bNetConnected = 1;
        g_bFirmwareDone = 1;
        g_bLRLinked = 1;
        g_bShowLine[5] = 1;
        InitData();
    }
};

// The image's speaker bytes (1 for output 0, 5 for output 1) come from the default records, while
// system items 10 and 11 carry a different code list. The two sources are expected to disagree, so
// neither may be copied from the other.
TEST_F(PresetImageTest, OutputBlocksEqualTheDefaultsWhileTheSystemItemsHoldOtherSpeakerCodes)
{
    for (int k = 0; k < kOutputCount; ++k)
        EXPECT_TRUE(std::equal(g_DefaultOutRecords[k].begin(), g_DefaultOutRecords[k].end(),
                               OutputBlock(g_PresetImage, k)))
            << "output " << k;

    // Item 10 holds the codes of outputs 0-7 and item 11 those of outputs 8-11 in its first four
    // bytes, with zeros after them.
    EXPECT_EQ(Bytes(g_SystemBlock + kSysItem10, 8), (std::vector<int>{6, 12, 15, 18, 0, 0, 0, 0}));
    EXPECT_EQ(Bytes(g_SystemBlock + kSysItem11, 8), (std::vector<int>{22, 23, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(g_PresetImage[kItemOffset(kOutputBlockOffset(0), kOutItemMain) + kOutMainSpeaker], 1);
    EXPECT_EQ(g_PresetImage[kItemOffset(kOutputBlockOffset(1), kOutItemMain) + kOutMainSpeaker], 5);
}

// Offsets are written as plain numbers so a shift in the layout constants shows up here. Output 0
// starts at 1448, outputs are 296 bytes apart, and items are 8 bytes, so 1448 + 3 * 296 + 248 is
// item 31 of output 3. 16-bit values are low byte first: 0x58, 0x02 is 600 and 0x20, 0x4E is
// 20000.
TEST_F(PresetImageTest, DefaultOutputBytesSitWhereTheDeviceExpectsThem)
{
    struct Case {
        int imageOffset;
        std::vector<int> bytes;
    };
    // Each row compares only as many bytes as its vector holds; the output 7 row checks the single
    // byte 255, which is item 31 byte 7.
    const Case cases[] = {
        {1448, {20, 0, 0x58, 0x02, 14, 0, 0, 0}},                 // output 0 band 0: 20 Hz, 0 dB, width 14
        {1448 + 240, {0x20, 0x4E, 0x58, 0x02, 14, 0, 0, 0}},      // output 0 band 30: 20 kHz
        {1696, {1, 0, 0x58, 0x02, 0, 0, 0, 1}},                   // output 0 main: on, +, 0 dB, FL-Tweeter
        {1704, {70, 0, 2, 1, 0x20, 0x4E, 2, 1}},                  // output 0 crossover 70 Hz / 20 kHz
        {1712, {100, 0, 0, 0, 0, 0, 0, 0}},                       // output 0 sources 0-7
        {1720, {0, 0, 100, 0, 100, 0, 100, 0}},                   // output 0 sources 8-15: 10, 12, 14
        {1728, {0, 0, 0, 0, 20, 0, 0, 0}},                        // output 0 sources 16, 17, attack, release
        {1736, {0x20, 0, 0x20, 0x20, 0x20, 0x20, 0x20, 0}},       // lock record
        {1448 + 2 * 296 + 280, {100, 0, 20, 0, 20, 0, 0, 0}},     // output 2 item 35
        {1448 + 3 * 296 + 248, {1, 0, 0x58, 0x02, 0, 0, 0, 11}},  // output 3: FR-M & WF
        {1448 + 4 * 296 + 256, {20, 0, 2, 1, 0x20, 0x4E, 2, 1}},  // output 4 crossover 20 Hz / 20 kHz
        {1448 + 4 * 296 + 264, {0, 0, 0, 0, 0, 0, 0, 0}},         // output 4 mixes nothing
        {1448 + 7 * 296 + 255, {24}},                             // output 7: Subwoofer
        {1448 + 10 * 296 + 256, {27, 0, 2, 1, 55, 0, 2, 1}},      // output 10 crossover 27 / 55 Hz
        {1448 + 11 * 296 + 264, {0, 100, 0, 0, 0, 0, 0, 0}},      // output 11 source 1
        {1448 + 11 * 296 + 288, {0x20, 0, 0x20, 0x20, 0x20, 0x20, 0x20, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bytes(g_PresetImage + c.imageOffset, int(c.bytes.size())), c.bytes) << "at " << c.imageOffset;
}

// startBand reads as 1000 Hz (0xE8, 0x03) and 600, followed by zeros. Any byte still at 0xEE after
// InitData lies outside what start-up writes, and a change there would alter data the loader
// keeps.
TEST_F(PresetImageTest, StartUpSetsOnlyTheBytesItOwns)
{
    const std::vector<int> startBand{0xE8, 0x03, 0x58, 0x02, 0, 0, 0, 0};
    // Each music block's main item has only bytes 0 and 2 written; its gate item keeps byte 0 and
    // its level item keeps bytes 0-3.
    for (int m = 0; m < kMusicCount; ++m) {
        const int block = kMusicBlockOffset(m);
        for (int b = 0; b < kChannelBandCount; ++b)
            EXPECT_EQ(Bytes(g_PresetImage + kItemOffset(block, b), 8), startBand);
        EXPECT_EQ(Bytes(g_PresetImage + kItemOffset(block, kMusicItemMain), 8),
                  (std::vector<int>{0, 0xEE, 1, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));
        EXPECT_EQ(Bytes(g_PresetImage + kItemOffset(block, kMusicItemGate), 8),
                  (std::vector<int>{0xEE, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(Bytes(g_PresetImage + kItemOffset(block, kMusicItemLevel), 8),
                  (std::vector<int>{0xEE, 0xEE, 0xEE, 0xEE, 0, 0, 0, 0}));
        EXPECT_EQ(g_PresetImage[kItemOffset(block, kMusicItemName)], 0xEE);
    }
    for (int b = 0; b < kMicBandCount; ++b)
        EXPECT_EQ(Bytes(g_PresetImage + kItemOffset(kMicBlockOffset, b), 8), startBand);
    EXPECT_EQ(Bytes(g_PresetImage + kItemOffset(kMicBlockOffset, kMicItemGate), 8),
              (std::vector<int>{0xEE, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Bytes(g_PresetImage + kItemOffset(kMicBlockOffset, kMicItemLevel), 8),
              (std::vector<int>{0xEE, 0xEE, 0xEE, 0xEE, 0, 0, 0, 0}));
    // Only effect bands 0-7 are reset; band 8 onward keeps the fill pattern.
    for (int b = 0; b < 8; ++b)
        EXPECT_EQ(Bytes(g_PresetImage + kItemOffset(kEffectBlockOffset, b), 8), startBand);
    EXPECT_EQ(g_PresetImage[kItemOffset(kEffectBlockOffset, 8)], 0xEE) << "effect bands 8-14 stay";
    EXPECT_EQ(Bytes(g_PresetImage + kItemOffset(kEffectBlockOffset, kEffectItemEcho), 8),
              (std::vector<int>{0xEE, 0xEE, 0, 0xEE, 0, 0, 0xEE, 0}));
    EXPECT_EQ(Bytes(g_PresetImage + kItemOffset(kEffectBlockOffset, kEffectItemReverb), 8),
              (std::vector<int>{0xEE, 0xEE, 0xEE, 0xEE, 0, 0, 0, 0xEE}));
    EXPECT_EQ(g_PresetImage[0], 0xEE) << "the working image's name is not start-up's";
}

// Each slot's 16 bytes are 15 spaces and a NUL, and BytesToString turns that pattern into an empty
// string.
TEST_F(PresetImageTest, BankNamesAreBlankAndSystemItemsHoldTheirStartValues)
{
    for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(PresetBankSlot(slot)), 16),
                  std::string(15, ' ') + '\0');
        EXPECT_TRUE(BytesToString(PresetBankSlot(slot), kPresetNameSize).isEmpty());
    }
    // The system block is seven 8-byte items in the order 2, 5, 10, 11, 52, 8, 97, which matches
    // the offsets SystemItemOffset returns in the layout test below.
    EXPECT_EQ(Bytes(g_SystemBlock, kSystemBlockSize),
              (std::vector<int>{1,  6, 60, 60, 60, 60, 60, 60, // 2
                                60, 0, 0,  55, 0,  0,  1,  0,  // 5
                                6,  12, 15, 18, 0, 0,  0,  0,  // 10
                                22, 23, 0, 0,  0,  0,  0,  0,  // 11
                                0,  0, 0,  0,  0,  0,  0,  0,  // 52
                                0,  1, 0,  0,  0,  0,  0,  2,  // 8
                                0,  0, 0,  0,  0,  0,  0,  0})); // 97
    EXPECT_TRUE(std::all_of(std::begin(g_ModeTable), std::end(g_ModeTable), [](auto b) { return b == 0; }));
    // The read list includes sub-commands 0 and 4, which have no item in the system block
    // (SystemItemOffset gives -1 for both).
    EXPECT_EQ(std::vector<int>(std::begin(g_SystemReadList), std::end(g_SystemReadList)),
              (std::vector<int>{0, 52, 2, 5, 10, 11, 4}));
    EXPECT_TRUE(std::all_of(std::begin(g_SystemReadback), std::end(g_SystemReadback), [](int v) { return v == 0; }));
}

// Every flag set to 1 in SetUp must be back at 0, so InitData clears them rather than relying on
// static zero-initialisation.
TEST_F(PresetImageTest, SharedStateStartsFromTheSystemItemsAndTheSpeakerCodes)
{
    EXPECT_EQ(g_nCurPage, 1);
    EXPECT_EQ(g_nCurOutCh, 0);
    EXPECT_EQ(g_nInputChannel, 1);
    EXPECT_EQ(g_nInputMode, 0);
    EXPECT_EQ(g_bNetConnected, 0);
    EXPECT_EQ(g_bFirmwareDone, 0);
    EXPECT_EQ(g_bLRLinked, 0);
    EXPECT_EQ(g_bLRLinkMode, 0);
    EXPECT_EQ(g_bShowLine[5], 0);
    EXPECT_EQ(g_SourceTable.m_nSelector, kSourceOff);
    EXPECT_EQ(g_OutputMarks.m_nHead, -1);
    for (const LRPair& p : g_LRPairTable)
        EXPECT_EQ(p.m_nUsed, 0);

    // The twelve output codes equal the concatenation of system items 10 and 11 shown earlier.
    EXPECT_EQ(Bytes(g_SpeakerTypeTable + kSpeakerOutputCodes, kOutputCount),
              (std::vector<int>{6, 12, 15, 18, 0, 0, 0, 0, 22, 23, 0, 0}));
    // The default copy is taken once the codes are set and before the states are rebuilt.
    EXPECT_EQ(Bytes(g_SpeakerTypeDefault + kSpeakerOutputCodes, kOutputCount),
              Bytes(g_SpeakerTypeTable + kSpeakerOutputCodes, kOutputCount));
    EXPECT_EQ(Bytes(g_SpeakerTypeDefault, kSpeakerOutputCodes), std::vector<int>(kSpeakerOutputCodes, kSpeakerFree));
    // These are the first 25 entries rebuilt from the codes. Entry 0 and the entries for codes 6,
    // 12, 15, 18, 22 and 23 hold 2, entries 19-21 hold 3, and the rest hold 1.
    EXPECT_EQ(Bytes(g_SpeakerTypeTable, kSpeakerCodeCount),
              (std::vector<int>{2, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 1, 1, 2, 1, 1, 2, 3, 3, 3, 2, 2, 1}));
    EXPECT_EQ(g_SpeakerSummary.m_nSubWay, 0);
    EXPECT_EQ(g_SpeakerSummary.m_nSubOut[8], 8);
    EXPECT_EQ(g_SpeakerSummary.m_nFrontLeftWay, -1);
}

// Seven letters plus the terminating NUL exactly fill an 8-byte item, which is the longest name
// that cannot spill over.
TEST(PresetImageLayout, SevenLetterMusicNameStaysInsideItsItem)
{
    std::vector<std::uint8_t> image(kPresetImageSize, 0xEE);
    for (int m = 0; m < kMusicCount; ++m) {
        std::uint8_t* name = MusicBlock(image.data(), m) + kMusicItemName * kItemSize;
        ASSERT_TRUE(StringToBytes(name, kItemSize, "Music 1"));
        EXPECT_EQ(std::string(reinterpret_cast<char*>(name), 8), std::string("Music 1\0", 8));
        // The name item is the last in each music block, so its end is the next block's start; the
        // final check ties the last music block to output 0.
        EXPECT_EQ(name + kItemSize - image.data(), kMusicBlockOffset(m + 1)) << "next block starts right after";
        EXPECT_EQ(name[kItemSize], 0xEE) << "band 0 of the next block keeps its bytes";
    }
    EXPECT_EQ(kMusicBlockOffset(kMusicCount), kOutputBlockOffset(0));
}

// Sub-commands without an item, including 0 and 4 from the read list, map to -1, and every item
// offset is a multiple of 8.
TEST(PresetImageLayout, SystemSubCommandsMapToTheirItems)
{
    const std::pair<int, int> cases[] = {{2, 0},  {5, 8},  {10, 16}, {11, 24}, {52, 32}, {8, 40},
                                         {97, 48}, {0, -1}, {3, -1},  {4, -1},  {64, -1}, {204, -1}};
    for (auto [sub, offset] : cases)
        EXPECT_EQ(SystemItemOffset(sub), offset) << "sub-command " << sub;
}

// An output counts as linked only when some other output holds the same table value. In the second
// row, outputs 0 and 3 both hold 0, so only those two are linked.
TEST(LinkGroups, LinkedWhenAnotherOutputSharesTheValue)
{
    struct Case {
        std::vector<int> table;
        std::vector<int> linked;
    };
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{0, 1, 2, 0, 4, 5, 6, 7, 8, 9, 10, 11}, {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 77, 77}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {{5, 5, 5, 3, 4, 0, 6, 7, 8, 9, 10, 11}, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::copy(c.table.begin(), c.table.end(), g_LinkGroupTable);
        for (int k = 0; k < kOutputCount; ++k)
            EXPECT_EQ(IsLinked(k), c.linked[k]) << "output " << k;
    }
    // Indices outside 0 to kOutputCount - 1 report 0 instead of reading the table.
    EXPECT_EQ(IsLinked(-1), 0);
    EXPECT_EQ(IsLinked(kOutputCount), 0);
}

// setAll is not repeated before the last reset, so g_nUsbLinkState[2] is still 1 going in and the
// combined reset must clear it.
TEST(LinkStateFlags, EachLinkClearsOnlyItsOwnFlags)
{
    auto setAll = [] {
        for (auto& f : g_nUsbLinkState)
            f = 1;
        for (auto& f : g_nNetLinkState)
            f = 1;
        g_bNetConnected = 1;
    };
    setAll();
    ResetUsbLinkFlags();
    EXPECT_EQ(g_nUsbLinkState[0] + g_nUsbLinkState[1] + g_nUsbLinkState[2], 0);
    EXPECT_EQ(g_bNetConnected, 1);
    setAll();
    ResetNetLinkFlags();
    EXPECT_EQ(g_bNetConnected + g_nNetLinkState[0] + g_nNetLinkState[1], 0);
    EXPECT_EQ(g_nUsbLinkState[2], 1);
    ResetLinkStateFlags();
    EXPECT_EQ(g_nUsbLinkState[0] + g_nUsbLinkState[1] + g_nUsbLinkState[2], 0);
}

// The memcmp against a value-initialised object covers every field, including the identity string
// and work buffers, in one comparison.
TEST(HexParserState, ResetClearsEveryField)
{
    g_HexParserState.m_nRecordCount = 9;
    g_HexParserState.m_byExtAddress[1] = 3;
    g_HexParserState.m_byWork[5] = 4;
    std::strcpy(g_HexParserState.m_szIdentity, "WDSP");
    ResetHexParser();
    const CHexParserState zero{};
    EXPECT_EQ(std::memcmp(&g_HexParserState, &zero, sizeof zero), 0);
}

// Every bank slot is named "Slot N" and effect entry 40 is "Hall", so each duplicate lookup below
// has a known match.
class PresetNamesTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::fill(std::begin(g_PresetBank), std::end(g_PresetBank), std::uint8_t(0));
        std::fill(std::begin(g_EffectPresets), std::end(g_EffectPresets), std::uint8_t(0));
        for (int slot = 1; slot <= kPresetSlotCount; ++slot)
            StringToBytes(PresetBankSlot(slot), kPresetNameSize, QString("Slot %1").arg(slot));
        StringToBytes(g_EffectPresets + kEffectPresetOffset(40), kEffectPresetNameSize, "Hall");
    }
    static const std::uint8_t* Name(const char* text) { return reinterpret_cast<const std::uint8_t*>(text); }
};

// The third argument selects the bank (1) or the effect presets (0); the first names the entry
// that is skipped as the one being renamed.
TEST_F(PresetNamesTest, BankNamesSkipTheSlotBeingNamed)
{
    EXPECT_EQ(IsNameUsed(0, Name("Slot 3\0\0\0\0\0\0\0\0\0"), 1, 16), 1);
    EXPECT_EQ(IsNameUsed(2, Name("Slot 3\0\0\0\0\0\0\0\0\0"), 1, 16), 0) << "slot 3 is self 2";
    EXPECT_EQ(IsNameUsed(0, Name("Slot 9\0\0\0\0\0\0\0\0\0"), 1, 16), 0);
    // Only the first four bytes are compared, so the prefix "Slot" matches "Slot 1".
    EXPECT_EQ(IsNameUsed(0, Name("Slot"), 1, 4), 1) << "only length bytes are compared";
}

TEST_F(PresetNamesTest, EffectNamesSkipTheEntryBeingNamedAndStayInTheNameField)
{
    EXPECT_EQ(IsNameUsed(0, Name("Hall\0\0\0\0\0\0\0\0\0\0\0"), 0, 16), 1);
    EXPECT_EQ(IsNameUsed(19, Name("Hall\0\0\0\0\0\0\0\0\0\0\0"), 0, 16), 0) << "entry 40 is self 19";
    EXPECT_EQ(IsNameUsed(0, Name("Slot 1"), 0, 6), 0) << "the bank is not searched";
    static const std::uint8_t longName[200] = {'H', 'a', 'l', 'l'};
    // A zero length finds nothing, even though the same name with a longer length matches.
    EXPECT_EQ(IsNameUsed(0, longName, 0, 200), 1) << "a longer length is cut to the name field";
    EXPECT_EQ(IsNameUsed(0, longName, 0, 0), 0);
}

} // namespace
