// Loading the page from the current output: a refused value, the language switch, the caption, the G.EQ look,
// the background of the language.
#include "OutputPageFixture.h"

#include "controls/edits/RangeQuestion.h"
#include "editors/output/DelayUnit.h"
#include "model/filters/ValueTables.h"
#include "model/speakers/SpeakerType.h"
#include "platform/MessageBoxService.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SkinService.h"
#include "platform/ui/SpeakerTypeMenu.h"
#include "res/MenuTables.h"
#include "support/LanguageScope.h"

#include <QLabel>
#include <QRegion>

using namespace output_test;

namespace {

class OutputPageRefreshTest : public OutputPageFixture {
protected:
    void TearDown() override
    {
        g_nDelayUnit = 0;
        OutputPageFixture::TearDown();
    }
    // The fader's thumb as drawn, against a skin face.
    static bool ShowsThumb(CBitmapSlider& fader, UINT skin)
    {
        const FaderGeometry& g = fader.Geometry();
        const QRect at(g.ThumbX(fader.GetRawPos()), g.ThumbY(fader.GetRawPos()), g.thumbWidth, g.thumbHeight);
        const QImage drawn = fader.grab(at).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage face = platform::ui::LoadSkin(skin).toImage().convertToFormat(QImage::Format_RGB32);
        return drawn == face;
    }
};

} // namespace

// Output 1 carries a gain index outside 80-320 in band 7 (and in band 20 for the Yes case). Whatever the answer,
// every later control shows output 1; Yes stops short of success and tells the view once.
TEST_F(OutputPageRefreshTest, AnOutOfRangeValueAsksOnceAndLeavesNoControlShowingTheOldOutput)
{
    struct Case {
        int answer;
        bool secondBadBand;
        BOOL result;
        int notices;
    };
    const Case cases[] = {{platform::IDNO, false, TRUE, 0}, {platform::IDYES, true, FALSE, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        BandOf(1, 7).SetGainIndex(400);
        if (c.secondBadBand)
            BandOf(1, 20).SetGainIndex(400);
        BandOf(1, 30).SetFreq(15000, FALSE);
        Output(1).GetHPF()->SetFreq(150, FALSE);
        Output(1).SetGain(450, FALSE);
        Output(1).SetDelay(96, FALSE);
        boxes.answer = c.answer;
        range_question::AskAgainAboutNewData(); // as the view does for records loaded anew
        const std::size_t asked = boxes.Requests().size();
        view.calls.clear();
        g_nCurOutCh = 1;

        EXPECT_EQ(page->LoadChannel(), c.result);
        EXPECT_EQ(boxes.Requests().size(), asked + 1) << "one question";
        EXPECT_EQ(Count("NotifyParamEdited"), c.notices);
        EXPECT_EQ(page->Band(7).gain.text(), QStringLiteral("12.0")) << "clamped";
        EXPECT_EQ(page->Band(30).freq.GetValue(), 15000);
        EXPECT_EQ(page->Band(20).gainSpin.GetPos(), c.secondBadBand ? 320 : 200);
        EXPECT_EQ(page->HpfFamilyList().GetCurSel(), Output(1).GetHPF()->GetFamily());
        EXPECT_EQ(page->StoredGain(1), 450);
        g_nCurOutCh = 0;
        ASSERT_TRUE(page->LoadChannel());
    }
}

// The position buttons follow only a refresh that loaded everything: after a refused one they still show the
// outputs' codes and the current output as the last good refresh left them.
TEST_F(OutputPageRefreshTest, RefreshAllRedoesThePositionButtonsOnlyWhenNothingWasRefused)
{
    constexpr int kOldCode = 12, kNewCode = 20;
    ASSERT_EQ(SpeakerCodeOfOutput(1), kOldCode);
    ASSERT_TRUE(page->SpeakerButton(SpeakerCodeOfOutput(0))->GetCheck());
    SpeakerCodeOfOutput(1) = kNewCode;
    BandOf(1, 7).SetGainIndex(400);
    g_nCurOutCh = 1;
    const struct {
        int answer;
        BOOL result;
        bool redone;
    } cases[] = {{platform::IDYES, FALSE, false}, {platform::IDNO, TRUE, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        boxes.answer = c.answer;
        range_question::AskAgainAboutNewData();
        EXPECT_EQ(page->RefreshAll(), c.result);
        EXPECT_EQ(page->SpeakerButton(kOldCode)->isHidden(), c.redone);
        EXPECT_EQ(page->SpeakerButton(kNewCode)->isHidden(), !c.redone);
        EXPECT_EQ(page->SpeakerButton(SpeakerCodeOfOutput(0))->GetCheck(), !c.redone);
        EXPECT_EQ(page->SpeakerButton(kNewCode)->GetCheck(), c.redone);
    }
}

TEST_F(OutputPageRefreshTest, ALanguageSwitchKeepsTheListSelections)
{
    Output(0).GetHPF()->SetFamily(2, FALSE);
    Output(0).GetHPF()->SetSlope(5, FALSE);
    Output(0).GetLPF()->SetFamily(1, FALSE);
    Output(0).GetLPF()->SetSlope(CFilter::kSlopeOff, FALSE);
    g_nDelayUnit = 1;
    ASSERT_TRUE(page->LoadChannel());
    for (int language : {1, 2, 0}) {
        SCOPED_TRACE(language);
        g_nLanguage = language;
        page->ApplyLanguage();
        EXPECT_EQ(page->HpfFamilyList().GetCurSel(), 2);
        EXPECT_EQ(page->HpfSlopeList().GetCurSel(), 5);
        EXPECT_EQ(page->LpfFamilyList().GetCurSel(), 1);
        EXPECT_EQ(page->LpfSlopeList().GetCurSel(), CFilter::kSlopeOff);
        EXPECT_EQ(page->DelayUnitList().GetCurSel(), 1);
        EXPECT_EQ(page->LpfSlopeList().ItemCount(), 9);
        // The speaker-position menu is reloaded in the language.
        const auto expected = platform::ui::LoadMenu(language ? res::kMenuSpeakerTypeZh : res::kMenuSpeakerTypeEn);
        ASSERT_TRUE(g_menuSpeakerType);
        const QAction* item = platform::ui::FindCommand(*g_menuSpeakerType, res::kCmdSpeakerTypeBase + 1);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), platform::ui::FindCommand(*expected, res::kCmdSpeakerTypeBase + 1)->text());
    }
    g_menuSpeakerType.reset();
}

TEST_F(OutputPageRefreshTest, TheCaptionNamesTheCurrentOutput)
{
    auto* caption = qobject_cast<QLabel*>(page->GetDlgItem(2883));
    ASSERT_NE(caption, nullptr);
    for (int i = 0; i < kOutputCount; ++i) {
        g_nCurOutCh = i;
        ASSERT_TRUE(page->LoadChannel());
        EXPECT_EQ(caption->text(), QStringLiteral("CH%1").arg(i + 1));
    }
}

// In G.EQ the frequency and Q edits are disabled, and with the crossover passing 100 Hz-5 kHz the faders of the
// bands outside it (20-80 Hz, 6.3-20 kHz) show the greyed thumb.
TEST_F(OutputPageRefreshTest, GraphicModeDisablesFrequencyAndQAndGreysTheBandsOutsideTheCrossover)
{
    Output(0).SetEQMode(1, FALSE);
    Output(0).GetHPF()->SetFreq(100, FALSE);
    Output(0).GetLPF()->SetFreq(5000, FALSE);
    ASSERT_TRUE(page->LoadChannel());
    for (int b = 0; b < COutputDlg::kBandCount; ++b) {
        SCOPED_TRACE(b);
        EqBandColumn& band = page->Band(b);
        EXPECT_FALSE(band.freq.isEnabled());
        EXPECT_FALSE(band.q.isEnabled());
        EXPECT_TRUE(band.gain.isEnabled());
        const int centre = g_nIsoFreq[std::size_t(b)];
        const bool outside = centre <= 80 || centre >= 6300;
        EXPECT_EQ(outside, b <= 6 || b >= 25);
        EXPECT_TRUE(ShowsThumb(band.fader, outside ? 612 : 611));
    }
    Output(0).SetEQMode(0, FALSE);
    ASSERT_TRUE(page->LoadChannel());
    EXPECT_TRUE(page->Band(3).freq.isEnabled());
    EXPECT_TRUE(ShowsThumb(page->Band(3).fader, 611));
}

// The background is picked when the page paints: a language never shown before, and one shown again, each bring
// their own labels.
TEST_F(OutputPageRefreshTest, PaintsTheBackgroundOfTheLanguageShown)
{
    QRegion uncovered(page->rect());
    for (const QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            uncovered -= child->geometry();
    const std::pair<int, UINT> cases[] = {{2, 1346}, {0, 286}, {1, 287}, {2, 1346}};
    for (const auto& [language, skin] : cases) {
        SCOPED_TRACE(language);
        testing_support::LanguageScope scope(language);
        const QImage painted = page->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = platform::ui::LoadSkin(skin).toImage().convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        for (const QRect& r : uncovered)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    differing += painted.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}
