/*
 * Checks that GetLocalText turns simplified Chinese into traditional characters only on a Taiwan
 * or Hong Kong system locale or when g_nLanguage is 2. It also checks that the GBK and Big5
 * converters round-trip text, and that two curve colour globals keep their values. The locale
 * override and g_nLanguage are process-wide, so the first test puts both back when it ends.
 */
#include "model/records/CurveColours.h"
#include "model/text/LocalText.h"
#include "platform/Language.h"
#include "platform/Locale.h"

#include <gtest/gtest.h>

using namespace platform;

// Traditional characters on a traditional-Chinese system in any language, and in the traditional language on any
// system.
TEST(LocalText, ConvertsOnATraditionalSystemAndInTheTraditionalLanguage)
{
    const char* text = "连接失败 %d%%";
    const struct {
        int locale;
        int language;
        const char* expected;
    } cases[] = {
        {kLocaleEnglishUS, 0, "连接失败 %d%%"},
        {kLocaleEnglishUS, 2, "連接失敗 %d%%"},
        {kLocaleChineseSimplified, 1, "连接失败 %d%%"},
        {kLocaleChineseTaiwan, 0, "連接失敗 %d%%"},
        {kLocaleChineseHongKong, 1, "連接失敗 %d%%"},
    };
    for (const auto& c : cases) {
        OverrideSystemLocaleId(c.locale);
        g_nLanguage = c.language;
        // std::hex makes a failing row print its locale id in hex.
        EXPECT_EQ(GetLocalText(text), QString::fromUtf8(c.expected)) << std::hex << c.locale;
    }
    // Clearing the override and language keeps later tests from running under the last row's
    // locale.
    OverrideSystemLocaleId(std::nullopt);
    g_nLanguage = 0;
}

TEST(LocalText, CodePageConverters)
{
    const std::string gbk = WideToGbk(QString::fromUtf8("音乐"));
    EXPECT_EQ(GbkToWide(gbk), QString::fromUtf8("音乐"));
    // Going from GBK to Big5 changes the simplified character to its traditional form, not only
    // the encoding.
    EXPECT_EQ(Big5ToWide(GbkToBig5(gbk)), QString::fromUtf8("音樂"));
    EXPECT_EQ(Big5ToGbk(WideToBig5(QString::fromUtf8("音樂"))), gbk);
}

TEST(CurveColours, KeepTheirAlpha)
{
    EXPECT_EQ(g_clrOut[0], QColor(0, 170, 246));
    EXPECT_EQ(g_clrEffectCurve.alpha(), 220);
}
