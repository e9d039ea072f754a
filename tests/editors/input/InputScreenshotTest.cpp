// Pictures of the mixing page and the master-level strip for the reviewers, in English and Chinese.
#include "InputTestSupport.h"

#include "editors/input/GainDlg.h"
#include "editors/input/MixInPutCom.h"
#include "model/document/SessionState.h"
#include "model/image/PresetImage.h"
#include "model/records/KTV_Data.h"
#include "model/records/ViewState.h"
#include "support/LanguageScope.h"

#include <QDir>

using namespace input_test;

namespace {

class InputScreenshotTest : public HostFixture {
protected:
    static void Save(QWidget& widget, const QString& name)
    {
        QDir().mkpath(VRQA_ARTIFACT_DIR);
        EXPECT_TRUE(widget.grab().toImage().save(QString(VRQA_ARTIFACT_DIR) + "/" + name));
    }
    // Set up at the page frame's size and shown.
    void ShowPage(CMixInPutCom& page)
    {
        page.Create(&view);
        page.MoveWindow(QRect(0, 0, 1280, 607));
        page.SetView(&view);
        page.SetRecordTree(view.tree);
        page.InitControls();
        page.ShowWindow(SW_SHOW);
    }
};

// Both languages' pictures share one spread of levels, set once on output record 0 before the
// language loop; each pass then builds a new page while its language scope is in force.
TEST_F(InputScreenshotTest, MixingPageForHighLevelAndAuxInEveryLanguage)
{
    g_nCurOutCh = 0;
    g_nDeviceVariant = 2;
    // A spread of levels, one source off.
    CKTV_OutData& output = *view.tree->GetOutData(0);
    // Each source's level is 100 - 6 × its number, so source 3 gets 82 and source 10 gets 40;
    // source 4 gets 0, which makes it the one source shown off.
    for (const MixSource& s : kMixSources)
        output.SetMixLevel(s.slot, BYTE(s.number == 4 ? 0 : 100 - 6 * s.number));
    const std::pair<int, const char*> languages[] = {{0, "en"}, {1, "zh"}, {2, "tw"}};
    for (const auto& [language, suffix] : languages) {
        testing_support::LanguageScope scope(language);
        CMixInPutCom page;
        ShowPage(page);
        // Each page is laid out and saved once per source code, giving files such as
        // mixing_page_source3_zh.png.
        for (int code : {1, 3}) {
            page.LayoutForSource(code);
            Save(page, QString("mixing_page_source%1_%2.png").arg(code).arg(suffix));
        }
    }
}

// After the centre's default mix (sources 1, 2 and 11-16 at half level) for the high-level input and the player:
// each source shows one face, no value label over an editable source.
TEST_F(InputScreenshotTest, MixingPageAfterADefaultMixInEnglishAndChinese)
{
    g_nCurOutCh = 0;
    g_nDeviceVariant = 2;
    const std::pair<int, const char*> languages[] = {{0, "en"}, {1, "zh"}};
    for (const auto& [language, suffix] : languages) {
        testing_support::LanguageScope scope(language);
        CMixInPutCom page;
        ShowPage(page);
        for (int code : {1, 5}) {
            // The system byte is set to the code before the layout and the default mix, so both
            // see the same source.
            g_SystemBlock[kSysItem2] = BYTE(code);
            page.LayoutForSource(code);
            page.ApplyDefaultMix(0, 19);
            Save(page, QString("mixing_page_default_mix_source%1_%2.png").arg(code).arg(suffix));
        }
    }
    // The byte goes back to 0 so that later tests start from the default.
    g_SystemBlock[kSysItem2] = 0;
}

TEST_F(InputScreenshotTest, MasterLevelStripInEnglishAndChinese)
{
    // Each language comes with its own background bitmap id, 1153 for English and 739 for Chinese.
    const std::tuple<int, UINT, const char*> languages[] = {{0, 1153, "en"}, {1, 739, "zh"}};
    for (const auto& [language, background, suffix] : languages) {
        testing_support::LanguageScope scope(language);
        CGainDlg strip;
        strip.SetBackground(background);
        strip.Create(&view);
        strip.SetSliderChannelBitmaps(357, 1337, FALSE, 0xFF000000, 0, 0);
        strip.SetSliderThumbBitmaps(358, 282, FALSE, 0xFF000000, 0, 0);
        strip.SetSliderRange(0, 66, FALSE);
        strip.MoveWindow(QRect(0, 0, 310, 31));
        strip.ShowWindow(SW_SHOW);
        strip.SetStep(48);
        strip.SetMuteCheck(FALSE);
        Save(strip, QString("master_strip_%1.png").arg(suffix));
        // The second picture shows the slider at step 0 of its 0–66 range with mute checked, which
        // is where the "off_muted" file name comes from.
        strip.SetStep(0);
        strip.SetMuteCheck(TRUE);
        Save(strip, QString("master_strip_off_muted_%1.png").arg(suffix));
    }
}

} // namespace
