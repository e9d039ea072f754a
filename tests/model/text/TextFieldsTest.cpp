/*
 * Checks how StringToBytes writes a text into a fixed-size byte field and how BytesToString,
 * FieldToString and IsBlank read one back. A text must leave room for a terminating NUL, so a
 * field of size 8 holds at most 7 bytes of text. A longer text leaves the field untouched and
 * raises one message box in the current language, which RecordingMessageBox lists through
 * Requests(). With g_nLanguage 1 the length is counted in GBK bytes, two per Chinese character.
 */
#include "model/text/TextFields.h"
#include "platform/Language.h"
#include "support/RecordingMessageBox.h"

#include <gtest/gtest.h>

#include <array>

using testing_support::RecordingMessageBox;

TEST(TextFields, ShortTextsAreNulPaddedAndLongOnesRefused)
{
    RecordingMessageBox boxes;
    g_nLanguage = 0;
    std::array<std::uint8_t, 8> field;

    field.fill(0xEE);
    EXPECT_TRUE(StringToBytes(field.data(), 8, "Music 1"));
    // Seven characters and one NUL pad fill all 8 bytes, so no 0xEE filler is left.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(field.data()), 8), std::string("Music 1\0", 8));

    field.fill(0xEE);
    EXPECT_FALSE(StringToBytes(field.data(), 8, "Music 12"));
    for (auto b : field)
        EXPECT_EQ(b, 0xEE) << "a refused text writes nothing";
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].text, QString("Char len error!"));
}

TEST(TextFields, ChineseNamesAreMeasuredInGbkBytes)
{
    RecordingMessageBox boxes;
    g_nLanguage = 1;
    std::array<std::uint8_t, 8> field{};
    EXPECT_TRUE(StringToBytes(field.data(), 8, QString::fromUtf8("低音炮A"))) << "7 GBK bytes fit";
    EXPECT_EQ(BytesToString(field.data(), 8), QString::fromUtf8("低音炮A"));
    // Four Chinese characters take 8 GBK bytes, leaving no room for the NUL.
    EXPECT_FALSE(StringToBytes(field.data(), 8, QString::fromUtf8("低音炮左"))) << "4 characters, 8 bytes";
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].text, QString::fromUtf8("字符长度错误!"));
    // The language is global, so it is reset for later tests.
    g_nLanguage = 0;
}

TEST(TextFields, ReadingStopsAtNulOrSizeAndTrims)
{
    const std::uint8_t blank[8] = {0x20, 0, 0, 0, 0, 0, 0, 0};
    // A space followed by NULs trims to an empty text.
    EXPECT_EQ(BytesToString(blank, 8), QString());
    const std::uint8_t full[8] = {' ', 'O', 'U', 'T', '1', '2', 'A', 'B'};
    // BytesToString reads at most size - 1 bytes and trims the leading space, while FieldToString
    // below takes all 8 bytes.
    EXPECT_EQ(BytesToString(full, 8), QString("OUT12A")) << "size - 1 bytes without a terminator";
    EXPECT_EQ(FieldToString(full, 8), QString("OUT12AB"));
    EXPECT_EQ(IsBlank("  \t "), 1);
    EXPECT_EQ(IsBlank(" a "), 0);
}
