/*
 * Pins the CArchive byte format: fixed-width values in little-endian order, raw bytes as they
 * stand, and strings behind a length prefix whose size grows with the text. A loading archive
 * whose first read runs short fails, leaves the target as it was and makes every later read fail
 * too.
 */
#include "model/document/Archive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Archive, WritesLittleEndianAndReadsItBack)
{
    CArchive out;
    EXPECT_TRUE(out.IsStoring());
    out.WriteU8(0xAB);
    out.WriteU16(0x1234);
    out.WriteU32(0xDEADBEEF);
    out.WriteI32(-2);
    out.WriteDouble(1.0);
    const std::uint8_t raw[] = {9, 8, 7};
    out.WriteBytes(raw);
    // 0x1234 is stored as 34 12 and -2 as FE FF FF FF. The double follows as its eight IEEE bytes,
    // low byte first, and then the three raw bytes.
    const std::vector<std::uint8_t> expected = {0xAB, 0x34, 0x12, 0xEF, 0xBE, 0xAD, 0xDE, 0xFE, 0xFF, 0xFF, 0xFF,
                                                0,    0,    0,    0,    0,    0,    0xF0, 0x3F, 9,    8,    7};
    EXPECT_EQ(out.Data(), expected);

    CArchive in(out.Data());
    EXPECT_TRUE(in.IsLoading());
    std::uint8_t u8 = 0;
    std::uint16_t u16 = 0;
    std::uint32_t u32 = 0;
    std::int32_t i32 = 0;
    double d = 0;
    std::uint8_t back[3] = {};
    EXPECT_TRUE(in.ReadU8(u8) && in.ReadU16(u16) && in.ReadU32(u32) && in.ReadI32(i32) && in.ReadDouble(d) &&
                in.ReadBytes(back));
    EXPECT_EQ(u8, 0xAB);
    EXPECT_EQ(u16, 0x1234);
    EXPECT_EQ(u32, 0xDEADBEEFu);
    EXPECT_EQ(i32, -2);
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(back[2], 7);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_FALSE(in.Failed());
}

TEST(Archive, StringLengthPrefixGrowsWithTheText)
{
    // Pairs of text length and expected prefix size: up to 254 bytes the prefix is one byte, from
    // 255 to 0xFFFE it is three, and at 0xFFFF it is seven.
    const std::pair<std::size_t, std::size_t> sizes[] = {{0, 1}, {19, 1}, {254, 1}, {255, 3}, {0xFFFE, 3},
                                                         {0xFFFF, 7}};
    for (auto [length, prefix] : sizes) {
        const std::string text(length, 'x');
        CArchive out;
        out.WriteString(text);
        EXPECT_EQ(out.Data().size(), prefix + length) << length;
        CArchive in(out.Data());
        std::string back;
        EXPECT_TRUE(in.ReadString(back));
        EXPECT_EQ(back, text);
    }
    CArchive out;
    out.WriteString("Mode_File");
    EXPECT_EQ(out.Data()[0], 9);
    EXPECT_EQ(out.Data()[1], 'M');
}

TEST(Archive, TruncationFailsLeavesTheValueAndSticks)
{
    const std::uint8_t two[] = {1, 2};
    CArchive in(two);
    std::uint32_t v = 77;
    EXPECT_FALSE(in.ReadU32(v));
    EXPECT_EQ(v, 77u);
    EXPECT_TRUE(in.Failed());
    std::uint8_t b = 5;
    EXPECT_FALSE(in.ReadU8(b)) << "a failed archive reads nothing more";
    EXPECT_EQ(b, 5);

    // The length byte claims ten characters, but only two follow.
    const std::uint8_t claimsTen[] = {10, 'a', 'b'};
    CArchive s(claimsTen);
    std::string text = "keep";
    EXPECT_FALSE(s.ReadString(text));
    EXPECT_EQ(text, "keep");
}
