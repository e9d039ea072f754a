// Pictures of the input page with its selector panel for the reviewers, in English and Chinese, in both EQ
// layouts and with the input switched off, and a test that the panel's face ends inside the page.
#include "InputPageFixture.h"

#include "support/LanguageScope.h"

#include <QDir>

using namespace input_test;

namespace {

class InputPageScreenshotTest : public InputPageFixture {};

TEST_F(InputPageScreenshotTest, ThePageWithItsPanelInEnglishAndChinese)
{
    // A band with gain, one selected, AUX1 as the channel.
    const std::pair<int, const char*> languages[] = {{0, "en"}, {1, "zh"}};
    for (const auto& [language, suffix] : languages) {
        testing_support::LanguageScope scope(language);
        CInPutDlg shown;
        shown.SetView(&view);
        shown.AttachData(view.tree);
        ASSERT_TRUE(shown.Create(&view));
        shown.show();
        ShowHost();
        CMusic_InData& music = Music(3);
        for (int eqMode : {0, 1}) {
            music.SetEQMode(eqMode, FALSE);
            music.GetFilter(3)->SetGainIndex(260);
            music.GetFilter(8)->SetGainIndex(130);
            shown.OnChannelPicked(3);
            shown.SelectBandLabel(3);
            shown.m_bands[3].gain.setFocus();
            QApplication::processEvents();
            // The panel lies inside the page: its face ends above the page's bottom edge.
            EXPECT_EQ(shown.m_dlgSelector.geometry(), QRect(221, 462, 860, 175));
            EXPECT_LE(shown.m_dlgSelector.geometry().bottom(), shown.height() - 1);
            QDir().mkpath(VRQA_ARTIFACT_DIR);
            EXPECT_TRUE(shown.grab().toImage().save(
                QString(VRQA_ARTIFACT_DIR) + QString("/input_page_%1eq_%2.png").arg(eqMode ? "g" : "p").arg(suffix)));
        }
        // The input switched off: the EQ stands disabled and the channel shows its dimmed face.
        g_SystemBlock[CInPutDlg::kInputOffByte] = 1;
        shown.ApplyInputEnabled();
        QApplication::processEvents();
        EXPECT_TRUE(shown.grab().toImage().save(QString(VRQA_ARTIFACT_DIR) + "/input_page_off_" + suffix + ".png"));
        g_SystemBlock[CInPutDlg::kInputOffByte] = 0;
    }
}

} // namespace
