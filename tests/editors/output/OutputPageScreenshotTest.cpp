// Pictures of the output page for the reviewers, in English, simplified and traditional Chinese: a few bands
// moved, one bypassed, the band being edited marked, and two other outputs' curves shown.
#include "OutputPageFixture.h"

#include "platform/Locale.h"

#include <QDir>

using namespace output_test;

namespace {

class OutputPageScreenshotTest : public OutputPageFixture {};

} // namespace

TEST_F(OutputPageScreenshotTest, ThePageInEveryLanguage)
{
    const int gains[][2] = {{2, 260}, {5, 300}, {9, 150}, {14, 120}, {20, 250}, {26, 90}};
    for (const auto& g : gains)
        BandOf(0, g[0]).SetGainIndex(g[1]);
    BandOf(0, 12).SetGainIndex(240);
    BandOf(0, 12).SetBandOff(TRUE);
    Output(3).GetFilter(8)->SetGainIndex(280);
    Output(7).GetFilter(22)->SetGainIndex(110);
    g_bShowLine[3] = g_bShowLine[7] = 1;
    page->CurveToggles().Toggle(3).SetCheck(TRUE);
    page->CurveToggles().Toggle(7).SetCheck(TRUE);

    // Traditional Chinese is chosen on a traditional-Chinese system, whose locale turns the lists' texts.
    const struct {
        int language;
        int locale;
        const char* file;
    } cases[] = {{0, platform::kLocaleEnglishUS, "output_page_en.png"},
                 {1, platform::kLocaleChineseSimplified, "output_page_zh.png"},
                 {2, platform::kLocaleChineseTaiwan, "output_page_tw.png"}};
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    for (const auto& c : cases) {
        platform::OverrideSystemLocaleId(c.locale);
        g_nLanguage = c.language;
        page->ApplyLanguage();
        ASSERT_TRUE(page->LoadChannel());
        controls_test::Click(page->Band(5).gain, {6, 6});
        controls_test::Flush();
        const QImage picture = controls_test::Picture(host);
        EXPECT_EQ(picture.size(), kPageFrame);
        EXPECT_TRUE(picture.save(QString(VRQA_ARTIFACT_DIR) + "/" + c.file));
    }
    platform::OverrideSystemLocaleId(std::nullopt);
}
