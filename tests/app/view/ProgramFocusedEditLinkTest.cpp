// An edit the program gave the focus to, by its fader's press or by Enter's move from the edit before it, over a
// live link and with the events in the window system's own order: the user's first click into it keeps the whole
// text selected, as a click that gives the focus does, so that what is typed replaces the value and Enter writes
// it once. A second click places a caret, and so does the first click after Tab's move, as on the desktop.
#include "TypedValueLinkFixture.h"

#include "editors/input/InputSourceVolume.h"

using namespace view_test;

namespace {

enum class Target { BandGain, OutputGain, BandFreq, LowPass, Delay, MixLevel, MasterLevel, SourceVolume };
enum class Given { FaderPress, EnterMove, TabMove };

struct Row {
    const char* name;
    Target target;
    Given given;
    int clicks;        // into the edit, past the end of its text
    const char* typed; // after a Backspace where the clicks leave a caret
    double value;      // the edit's value then
    int (*code)(double);
    bool inSteps = false;
};

const Row kRows[] = {
    {"BandGainAfterItsFader", Target::BandGain, Given::FaderPress, 1, "3", 3, GainCode},
    {"BandGainAfterEnterInItsQ", Target::BandGain, Given::EnterMove, 1, "-4", -4, GainCode},
    {"OutputGainAfterItsFader", Target::OutputGain, Given::FaderPress, 1, "-4", -4, GainCode},
    {"BandFrequencyAfterEnterInTheOutputGain", Target::BandFreq, Given::EnterMove, 1, "30", 30, Same, true},
    {"LowPassAfterEnterInTheHighPass", Target::LowPass, Given::EnterMove, 1, "6000", 6000, Same, true},
    {"DelayAfterEnterInTheLastBandGain", Target::Delay, Given::EnterMove, 1, "2.003", 2.003, DelayCode},
    // A source's fader keeps the focus: the click into the edit gives it.
    {"MixingLevelAfterItsFader", Target::MixLevel, Given::FaderPress, 1, "40", 40, Same},
    {"MixingLevelAfterEnterInTheLevelBefore", Target::MixLevel, Given::EnterMove, 1, "40", 40, Same},
    {"MasterLevelAfterItsFader", Target::MasterLevel, Given::FaderPress, 1, "-10", -10, SystemLevelCode},
    {"SourceVolumeAfterEnterInTheLastVolume", Target::SourceVolume, Given::EnterMove, 1, "-10", -10, SystemLevelCode},
    // One digit changed: 0.0 dB becomes 0.5 dB.
    {"BandGainClickedTwiceAfterItsFader", Target::BandGain, Given::FaderPress, 2, "5", 0.5, GainCode},
    {"BandGainAfterTabFromTheGainBefore", Target::BandGain, Given::TabMove, 1, "5", 0.5, GainCode},
};

void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

// The edit, its own fader and the edit that Enter or Tab leaves for it, where the window has them.
struct Controls {
    CNumEdit* edit = nullptr;
    CBitmapSlider* fader = nullptr;
    CNumEdit* before = nullptr;
    Field field;
};

constexpr int kBand = 5;

class ProgramFocusedEditLinkTest : public TypedValueLinkFixture, public testing::WithParamInterface<Row> {
protected:
    Controls Open(Target target, Given given)
    {
        const auto output = [](CNumEdit& edit, CBitmapSlider* fader, CNumEdit& before, int item, int byte) {
            return Controls{&edit, fader, &before, {frame::kTypeOutput, item, byte, 2}};
        };
        switch (target) {
        case Target::BandGain: {
            CNumEdit& before = given == Given::TabMove ? page->Band(kBand - 1).gain : page->Band(kBand).q;
            return output(page->Band(kBand).gain, &page->Band(kBand).fader, before, kBand, kBandGain);
        }
        case Target::OutputGain:
            return output(page->GainEdit(), &page->GainFader(), page->LpfEdit(), kOutItemMain, kOutMainGain);
        case Target::BandFreq: return output(page->Band(0).freq, nullptr, page->GainEdit(), 0, kBandFreq);
        case Target::LowPass:
            return output(page->LpfEdit(), nullptr, page->HpfEdit(), kOutItemCrossover, kXoverLpfFreq);
        case Target::Delay:
            return output(page->DelayEdit(), nullptr, page->Band(COutputDlg::kBandCount - 1).gain, kOutItemMain,
                          kOutMainDelay);
        case Target::MixLevel: {
            const auto shown = OpenMixingPage();
            if (!shown)
                return {};
            const auto [first, second] = *shown;
            CMixInPutCom& mixing = MixingPage();
            return {&mixing.m_editLevel[second], &mixing.m_sliderLevel[second], &mixing.m_editLevel[first],
                    MixLevelField(second)};
        }
        case Target::MasterLevel:
            return {&GainStrip().m_editLevel, &GainStrip().m_sliderLevel, nullptr, {frame::kTypeSystem, 5, 0, 2}};
        case Target::SourceVolume: { // the ring of its edits wraps from the last to the first
            CInputSourceVolume& volumes = ShowSettingsDialog(std::make_unique<CInputSourceVolume>());
            return {&volumes.m_edit[0], nullptr, &volumes.m_edit[4], {frame::kTypeSystem, 2, 3, 1}};
        }
        }
        return {};
    }

    void GiveFocus(const Controls& controls, Given given)
    {
        if (given == Given::FaderPress) {
            ClickThumbThroughWindow(*controls.fader);
            return;
        }
        ClickThroughWindow(*controls.before);
        KeyThroughWindow(*controls.before, given == Given::TabMove ? Qt::Key_Tab : Qt::Key_Return);
    }
};

TEST_P(ProgramFocusedEditLinkTest, ClicksIntoTheEditThenTheTypedValueIsWrittenOnce)
{
    const Row& row = GetParam();
    emulator::Bytes item5 = device.SystemItem(5);
    item5[6] = 1; // the device sounds: a typed master level changes only the level
    device.SetSystemItem(5, item5);
    StartOutputPage();
    const Controls controls = Open(row.target, row.given);
    ASSERT_NE(controls.edit, nullptr);
    CNumEdit& edit = *controls.edit;
    ASSERT_TRUE(edit.isVisible());
    ASSERT_TRUE(Quiet());

    GiveFocus(controls, row.given);
    ASSERT_TRUE(Quiet());
    if (row.given != Given::FaderPress) {
        ASSERT_TRUE(edit.hasFocus());
    }
    const ExpectedWrite expected = Expect(controls.field, row.code(row.value), row.inSteps);
    for (int i = 0; i < row.clicks; ++i)
        ClickThroughWindow(edit, QPoint(edit.width() - 2, edit.height() / 2));
    if (row.given != Given::TabMove && row.clicks == 1) {
        EXPECT_EQ(edit.selectedText().toStdString(), edit.text().toStdString()) << "the whole text selected";
    } else {
        EXPECT_FALSE(edit.hasSelectedText());
        EXPECT_EQ(edit.cursorPosition(), edit.text().size()) << "a caret where the click was";
        KeyThroughWindow(edit, Qt::Key_Backspace);
    }
    TypeThroughWindow(edit, QString::fromLatin1(row.typed));
    KeyThroughWindow(edit, Qt::Key_Return);
    ExpectWritten(expected);
}

INSTANTIATE_TEST_SUITE_P(Edits, ProgramFocusedEditLinkTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace
