/*
 * Tests the phase-settings panel that an output strip opens: its title names the output and its
 * speaker position, its sliders show the record's limiter times only after Refresh, and mouse and
 * key input on it leaves the record unchanged. It also saves a picture of the panel in two
 * languages. The fixture builds a strip for output index 2 around a prepared record. WhileOpen
 * arms a timer before calling OpenPhaseSettings, so each check runs while the panel is open, and
 * closing the panel lets the test go on.
 */
#include "editors/output/OutRoute_Dlg.h"

#include "model/records/KTV_OutData.h"
#include "platform/ui/SharedDrawing.h"
#include "support/LanguageScope.h"
#include "support/RecordingReceiver.h"
#include "support/WindowPicture.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Output index 2 at FL-Tweeter, its record with polarity inverted and limiter times set.
class PhasePanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Called before any control is created.
        CreateSharedDrawingObjects();
        // Speaker code 1 is what the title shows as FL-Tweeter. Output index 2 shows as CH3.
        // TearDown sets the code back to 0 so later tests start without it.
        SpeakerCodeOfOutput(2) = 1;
        record.SetChannelIndex(2);
        record.SetPolarity(1, FALSE);
        record.SetLimitAttack(90, FALSE);
        record.SetLimitRelease(500, FALSE);
        // Clears the flags the setters above may have raised, so any dirty flag seen at the end
        // can only come from the panel.
        record.SetAllDirty(0);
        strip.Create(&host);
        strip.SetOutput(&record);
        // Gives the strip its position name before the panel is opened, because the panel's title
        // reads it.
        strip.ShowSpeakerType();
    }
    void TearDown() override { SpeakerCodeOfOutput(2) = 0; }

    // Runs the panel from its strip; inspect runs while it is open, then the panel is closed as by its close box.
    void WhileOpen(const std::function<void(CPhaseSettingDlg&)>& inspect)
    {
        QTimer::singleShot(50, [&] {
            CPhaseSettingDlg& panel = strip.PhasePanel();
            inspect(panel);
            panel.close();
        });
        strip.OpenPhaseSettings();
    }

    QWidget host;
    CKTV_OutData record;
    // Declared after host and record, so both are built before the strip and outlive it when the
    // fixture is destroyed.
    COutRoute_Dlg strip{2};
};

TEST_F(PhasePanel, TitledWithTheOutputAndItsPositionAndNothingChangesTheRecord)
{
    testing_support::RecordingReceiver owner;
    WhileOpen([&](CPhaseSettingDlg& panel) {
        EXPECT_EQ(panel.TitleText(), QStringLiteral("CH3  FL-Tweeter"));
        EXPECT_EQ(panel.windowTitle(), QStringLiteral("Sets of Phase"));
        // The record holds 90 and 500, yet the sliders start at 0: opening the panel does not load
        // them, only Refresh does.
        EXPECT_EQ(panel.AttackSlider().GetRawPos(), 0);
        EXPECT_EQ(panel.ReleaseSlider().GetRawPos(), 0);
        EXPECT_EQ(panel.PolarityButton().FaceId(BitFace::Normal), 4373u); // inverted
        // Drag both sliders and press Enter and Escape: the panel stays, the record stays.
        for (CBitmapSlider* slider : {&panel.AttackSlider(), &panel.ReleaseSlider()}) {
            // Each slider is dragged 60 pixels right from its centre.
            const QPoint from(slider->width() / 2, slider->height() / 2);
            QTest::mousePress(slider, Qt::LeftButton, {}, from);
            QTest::mouseMove(slider, from + QPoint(60, 0));
            QTest::mouseRelease(slider, Qt::LeftButton, {}, from + QPoint(60, 0));
        }
        // Escape and Return would close an ordinary dialog; this panel must still be visible after
        // both.
        QTest::keyClick(&panel, Qt::Key_Escape);
        QTest::keyClick(&panel, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(panel.isVisible());
    });
    // Checked after the panel has closed, so closing it does not write the slider positions back
    // either.
    EXPECT_EQ(record.GetLimitAttack(), 90);
    EXPECT_EQ(record.GetLimitRelease(), 500);
    EXPECT_EQ(record.GetPolarity(), 1);
    EXPECT_EQ(record.GetLimiterDirty() + record.GetBasicDirty(), 0);
}

TEST_F(PhasePanel, RefreshShowsTheRecordsLimiterTimesOnTheSliders)
{
    WhileOpen([&](CPhaseSettingDlg& panel) {
        panel.Refresh();
        EXPECT_EQ(panel.AttackSlider().GetPos(), 90);
        EXPECT_EQ(panel.ReleaseSlider().GetPos(), 500);
    });
}

TEST_F(PhasePanel, ScreenshotsInEnglishAndChinese)
{
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    for (const auto& [language, name] : {std::pair{0, "phase_panel_en.png"}, std::pair{1, "phase_panel_zh.png"}}) {
        testing_support::LanguageScope scope(language);
        // Called again inside each language scope, so the title is built from the name in that
        // language.
        strip.ShowSpeakerType();
        WhileOpen([&](CPhaseSettingDlg& panel) {
            EXPECT_TRUE(testing_support::WindowPicture(panel).save(QString(VRQA_ARTIFACT_DIR) + "/" + name));
        });
    }
}

} // namespace
