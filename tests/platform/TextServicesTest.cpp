/*
 * Tests locale name mapping, locale override, GBK and Big5 conversion, and simplified/traditional
 * Chinese conversion. OverrideSystemLocaleId replaces the detected locale for SystemLocaleId,
 * SystemCodePage, TextByteLength and IsDBCSLeadByte. Passing nullopt restores the detected locale,
 * so each test that overrides ends by resetting.
 */
#include "platform/ChineseText.h"
#include "platform/CodePage.h"
#include "platform/Locale.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Locale, NamesMapToTheProgramsLocaleIds)
{
    const std::pair<const char*, int> cases[] = {
        {"zh_CN", kLocaleChineseSimplified}, {"zh_CN.UTF-8", kLocaleChineseSimplified},
        {"zh_SG", kLocaleChineseSimplified}, {"zh_TW", kLocaleChineseTaiwan},
        {"zh_HK", kLocaleChineseHongKong},   {"en_US", kLocaleEnglishUS},
        {"de_DE", kLocaleEnglishUS},         {"C", kLocaleEnglishUS},
    };
    // Any locale outside the Chinese set, such as de_DE or C, maps to the English US id; an
    // encoding suffix such as .UTF-8 is ignored.
    for (auto [name, id] : cases)
        EXPECT_EQ(LocaleIdFromName(name), id) << name;
}

TEST(Locale, TestsCanReplaceTheSystemLocale)
{
    OverrideSystemLocaleId(kLocaleChineseTaiwan);
    EXPECT_EQ(SystemLocaleId(), kLocaleChineseTaiwan);
    EXPECT_EQ(SystemCodePage(), kCodePageBig5);
    OverrideSystemLocaleId(kLocaleChineseSimplified);
    EXPECT_EQ(SystemCodePage(), kCodePageGbk);
    OverrideSystemLocaleId(std::nullopt);
}

TEST(CodePage, GbkAndBig5RoundTrip)
{
    const QString simplified = QString::fromUtf8("音乐1");
    const std::string gbk = EncodeText(simplified, kCodePageGbk);
    EXPECT_EQ(gbk, std::string("\xD2\xF4\xC0\xD6" "1"));
    EXPECT_EQ(DecodeText(gbk, kCodePageGbk), simplified);

    const QString traditional = QString::fromUtf8("音樂");
    const std::string big5 = EncodeText(traditional, kCodePageBig5);
    // Two characters, two bytes each in Big5.
    EXPECT_EQ(big5.size(), 4u);
    EXPECT_EQ(DecodeText(big5, kCodePageBig5), traditional);
}

TEST(CodePage, UnmappableAndInvalidBytesAreReplacedNotDropped)
{
    // The é has no Big5 mapping and becomes ?.
    EXPECT_EQ(EncodeText(QString::fromUtf8("a\u00e9b"), kCodePageBig5), "a?b");
    EXPECT_EQ(DecodeText(std::string_view("a\xFF", 2), kCodePageGbk), QString::fromUtf8("a\uFFFD"));
    // A lead byte with no trail byte still yields one replacement character rather than vanishing.
    EXPECT_EQ(DecodeText(std::string_view("\xD2", 1), kCodePageGbk).size(), 1) << "a lone lead byte";
}

TEST(CodePage, ByteLengthAndLeadBytesFollowTheSystemCodePage)
{
    OverrideSystemLocaleId(kLocaleChineseSimplified);
    // Two characters of two bytes each plus one ASCII byte gives 5 under GBK.
    EXPECT_EQ(TextByteLength(QString::fromUtf8("通道A")), 5);
    EXPECT_TRUE(IsDBCSLeadByte(0xCD));
    EXPECT_FALSE(IsDBCSLeadByte('A'));
    EXPECT_FALSE(IsDBCSLeadByte(0x80));
    OverrideSystemLocaleId(std::nullopt);
}

TEST(ChineseText, ConvertsBetweenSimplifiedAndTraditional)
{
    EXPECT_EQ(SimplifiedToTraditional(QString::fromUtf8("连接失败 %d")), QString::fromUtf8("連接失敗 %d"));
    EXPECT_EQ(TraditionalToSimplified(QString::fromUtf8("連接失敗")), QString::fromUtf8("连接失败"));
    EXPECT_EQ(SimplifiedToTraditional("Warning"), QString("Warning"));
}
