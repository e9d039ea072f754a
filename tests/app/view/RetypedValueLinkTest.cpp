// Retyping a value over the one an edit shows, with the events in the window system's own order (the focus
// arrives before the press), over a live link: a click into an edit without the focus, coming from another edit
// or from a fader's thumb, leaves its whole text selected, whatever the page shows again while it hears of the
// click; what is typed then replaces the text, and Enter, Tab or a click into another edit writes that value once.
#include "TypedValueLinkFixture.h"

#include "editors/input/InputNoise.h"
#include "editors/input/InputSourceVolume.h"

#include <cmath>
#include <functional>

using namespace view_test;
using emulator::Bytes;

namespace {

enum class Kind {
    MixLevel, OutputGain, BandGain, BandFreq, BandQ, HighPass, LowPass, Delay, MasterLevel, SourceVolume,
    Attenuation
};

struct Row {
    const char* name;
    Kind kind;
    double typed[2]; // in turn, so that every case changes the value
    int (*code)(double);
    // A frequency goes out in steps towards the value typed; any other value changes once.
    bool inSteps = false;
};

const Row kRows[] = {
    {"MixingLevel", Kind::MixLevel, {30, 45}, Same},
    {"OutputGain", Kind::OutputGain, {-3, -6}, GainCode},
    {"BandGain", Kind::BandGain, {6, -4}, GainCode},
    {"BandFrequency", Kind::BandFreq, {1000, 2500}, Same, true},
    {"BandQ", Kind::BandQ, {2, 4}, QCode},
    {"HighPass", Kind::HighPass, {100, 250}, Same, true},
    {"LowPass", Kind::LowPass, {16000, 8000}, Same, true},
    {"Delay", Kind::Delay, {2.003, 4.003}, DelayCode}, // clear of a step's edge, so no rounding rule decides
    {"MasterLevel", Kind::MasterLevel, {-10, -20}, SystemLevelCode},
    {"SourceVolume", Kind::SourceVolume, {-10, -20}, SystemLevelCode},
    {"Attenuation", Kind::Attenuation, {70, 40}, AttenuationCode},
};

enum class Commit { Enter, ClickIntoAnotherEdit, Tab };
const std::pair<Commit, const char*> kCommits[] = {
    {Commit::Enter, "Enter"}, {Commit::ClickIntoAnotherEdit, "a click into another edit"}, {Commit::Tab, "Tab"}};

// The edit under test, another edit and another fader of its window, where the window has them.
struct Controls {
    CNumEdit* edit = nullptr;
    CNumEdit* other = nullptr;
    CBitmapSlider* fader = nullptr;
    Field field;
};

constexpr int kBand = 5, kOtherBand = 2;

// Opens the edit of each kind over a live link.
class EditOfEachKindFixture : public TypedValueLinkFixture {
protected:
    // The edit of the kind shown over a quiet link to a device that sounds, so that a typed master level changes
    // only the level; no edit, and a failure, when it does not show.
    Controls OpenOnASoundingDevice(Kind kind)
    {
        Bytes item5 = device.SystemItem(5);
        item5[6] = 1;
        device.SetSystemItem(5, item5);
        StartOutputPage();
        const Controls controls = Open(kind);
        if (!controls.edit || !controls.edit->isVisible() || !Quiet()) {
            ADD_FAILURE() << "the edit shows over a quiet link";
            return {};
        }
        return controls;
    }

    // Types the text into the edit of the kind on a sounding device and presses Enter; the device must then hold
    // `code`. Returns what the edit shows afterwards.
    QString EnterOnASoundingDevice(Kind kind, const QString& text, int code, bool inSteps)
    {
        const Controls controls = OpenOnASoundingDevice(kind);
        return controls.edit ? Enter(controls, text, code, inSteps) : QString();
    }

    // Types the text into the open edit and presses Enter; the device must then hold `code`. Returns what the
    // edit shows afterwards.
    QString Enter(const Controls& controls, const QString& text, int code, bool inSteps)
    {
        CNumEdit& edit = *controls.edit;
        const ExpectedWrite expected = Expect(controls.field, code, inSteps);
        ClickThroughWindow(edit);
        EXPECT_TRUE(edit.hasFocus());
        TypeThroughWindow(edit, text);
        KeyThroughWindow(edit, Qt::Key_Return);
        ExpectWritten(expected);
        return edit.text();
    }

    Controls Open(Kind kind)
    {
        const auto output = [&](CNumEdit& edit, int item, int byte) {
            return Controls{&edit, &page->Band(kOtherBand).q, &page->Band(kOtherBand).fader,
                            {frame::kTypeOutput, item, byte, 2}};
        };
        switch (kind) {
        case Kind::MixLevel: return OpenMixing();
        case Kind::OutputGain: return output(page->GainEdit(), kOutItemMain, kOutMainGain);
        case Kind::BandGain: return output(page->Band(kBand).gain, kBand, kBandGain);
        case Kind::BandFreq: return output(page->Band(kBand).freq, kBand, kBandFreq);
        case Kind::BandQ: return output(page->Band(kBand).q, kBand, kBandWidth);
        case Kind::HighPass: return output(page->HpfEdit(), kOutItemCrossover, kXoverHpfFreq);
        case Kind::LowPass: return output(page->LpfEdit(), kOutItemCrossover, kXoverLpfFreq);
        case Kind::Delay: return output(page->DelayEdit(), kOutItemMain, kOutMainDelay);
        case Kind::MasterLevel:
            return {&GainStrip().m_editLevel, &page->DelayEdit(), &page->GainFader(), {frame::kTypeSystem, 5, 0, 2}};
        case Kind::SourceVolume: {
            CInputSourceVolume& volumes = ShowSettingsDialog(std::make_unique<CInputSourceVolume>());
            return {&volumes.m_edit[0], &volumes.m_edit[1], &volumes.m_slider[1], {frame::kTypeSystem, 2, 3, 1}};
        }
        case Kind::Attenuation: { // the dialog's only edit, without a fader
            CInputNoise& noise = ShowSettingsDialog(std::make_unique<CInputNoise>());
            return {&noise.m_edit[CInputNoise::kAttenuation], nullptr, nullptr, {frame::kTypeSystem, 5, 5, 1}};
        }
        }
        return {};
    }

    // The mixing page in the output page's place; the first two sources whose level edits show.
    Controls OpenMixing()
    {
        const auto shown = OpenMixingPage();
        if (!shown)
            return {};
        const auto [first, second] = *shown;
        CMixInPutCom& mixing = MixingPage();
        return {&mixing.m_editLevel[first], &mixing.m_editLevel[second], &mixing.m_sliderLevel[second],
                MixLevelField(first)};
    }
};

class RetypedValueLinkTest : public EditOfEachKindFixture, public testing::WithParamInterface<Row> {};

TEST_P(RetypedValueLinkTest, AClickSelectsTheWholeValueAndTheTypedValueIsWrittenOnce)
{
    const Row& row = GetParam();
    const Controls controls = OpenOnASoundingDevice(row.kind);
    ASSERT_NE(controls.edit, nullptr);
    CNumEdit& edit = *controls.edit;

    std::vector<std::pair<const char*, std::function<void()>>> origins;
    if (controls.other)
        origins.emplace_back("from another edit", [&] { ClickThroughWindow(*controls.other); });
    else
        origins.emplace_back("from its window", [&] { edit.window()->setFocus(); });
    if (controls.fader)
        origins.emplace_back("from a fader's thumb", [&] { ClickThumbThroughWindow(*controls.fader); });
    int turn = 0;
    for (const auto& [origin, gesture] : origins)
        for (const auto& [commit, commitName] : kCommits) {
            if (commit == Commit::ClickIntoAnotherEdit && !controls.other)
                continue;
            SCOPED_TRACE(std::string(origin) + ", committed by " + commitName);
            const double value = row.typed[turn++ % 2];
            const int code = row.code(value);
            gesture();
            ASSERT_TRUE(Quiet());
            ASSERT_FALSE(edit.hasFocus());
            const ExpectedWrite expected = Expect(controls.field, code, row.inSteps);
            ClickThroughWindow(edit);
            ASSERT_TRUE(edit.hasFocus());
            EXPECT_EQ(edit.selectedText().toStdString(), edit.text().toStdString()) << "the whole text selected";
            TypeThroughWindow(edit, QString::number(value));
            switch (commit) {
            case Commit::Enter: KeyThroughWindow(edit, Qt::Key_Return); break;
            case Commit::ClickIntoAnotherEdit: ClickThroughWindow(*controls.other); break;
            case Commit::Tab: KeyThroughWindow(edit, Qt::Key_Tab); break;
            }
            ExpectWritten(expected);
        }
}

INSTANTIATE_TEST_SUITE_P(Edits, RetypedValueLinkTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });


// A desktop that writes decimals with a comma has its user type one: the comma is the decimal mark, as the point
// is, in every kind of edit, and the device gets what the point form gives.
struct DecimalRow {
    const char* name;
    Kind kind;
    const char* typed; // with a comma; the point form has a point in its place
    double value;
    int (*code)(double); // what the device holds for the value, whichever form it was typed in
    bool inSteps = false;
};

int MasterLevelCode(double dB) { return int(std::floor(dB)) + 60; } // down to its whole step

const DecimalRow kDecimalRows[] = {
    {"BandGain", Kind::BandGain, "2,5", 2.5, GainCode},
    {"OutputGain", Kind::OutputGain, "-2,5", -2.5, GainCode},
    {"BandFrequency", Kind::BandFreq, "2500,7", 2500, Same, true}, // a whole number of hertz, either way
    {"BandQ", Kind::BandQ, "2,5", 2.5, QCode},
    {"Delay", Kind::Delay, "1,503", 1.503, DelayCode},
    {"MasterLevel", Kind::MasterLevel, "-4,5", -4.5, MasterLevelCode},
};

class DecimalMarkLinkTest : public EditOfEachKindFixture,
                            public testing::WithParamInterface<std::tuple<DecimalRow, char>> {};

TEST_P(DecimalMarkLinkTest, TheTypedValueReachesTheDeviceWhicheverMarkItHas)
{
    const auto& [row, mark] = GetParam();
    EnterOnASoundingDevice(row.kind, QString::fromLatin1(row.typed).replace(QLatin1Char(','), QLatin1Char(mark)),
                           row.code(row.value), row.inSteps);
}

INSTANTIATE_TEST_SUITE_P(Edits, DecimalMarkLinkTest, testing::Combine(testing::ValuesIn(kDecimalRows),
                                                                     testing::Values(',', '.')),
                         [](const testing::TestParamInfo<std::tuple<DecimalRow, char>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == ',' ? "WithAComma" : "WithAPoint");
                         });

// A desktop that groups thousands with a comma, a point, a space or an apostrophe has its user type them so. With
// both marks the last is the decimal mark, and a mark found more than once, a space or an apostrophe always groups
// thousands; a single comma or point before three digits groups them in an edit of whole numbers, whatever its
// range, so "50,000" Hz is fifty thousand, held to the top, but "1,000" is a millisecond of delay. The mark typed
// once more after the last group is not there. The device gets the value meant, held to the edit's range, and
// the edit shows it.
struct ThousandsRow {
    const char* name;
    Kind kind;
    const char* typed; // as an English desktop writes it; a German one swaps the comma and the point
    double value;
    int (*code)(double);
    const char* shown;
    bool inSteps = false;
    double first = 0; // typed plainly before, where the device starts at the value meant; 0: nothing
};

const ThousandsRow kThousandsRows[] = {
    {"BandFrequency", Kind::BandFreq, "1,000", 1000, Same, "1000", true},
    {"BandFrequencyWithDecimals", Kind::BandFreq, "1,000.5", 1000, Same, "1000", true}, // whole hertz
    {"HighPass", Kind::HighPass, "2,500", 2500, Same, "2500Hz", true},
    {"HighPassWithDecimals", Kind::HighPass, "1,500.5", 1500, Same, "1500Hz", true},
    {"LowPass", Kind::LowPass, "12,000", 12000, Same, "12000Hz", true},
    {"Delay", Kind::Delay, "1,000", 1, DelayCode, "1.000"},
    {"BandGain", Kind::BandGain, "1,000", 1, GainCode, "1.0"},
    {"OutputGain", Kind::OutputGain, "-2,500", -2.5, GainCode, "-2.5dB"},
    {"BandQ", Kind::BandQ, "2,500", 2.5, QCode, "2.471"}, // the nearest Q the device has
    {"BandFrequencyTwentyThousand", Kind::BandFreq, "20,000", 20000, Same, "20000", true},
    {"BandFrequencyGroupedTwice", Kind::BandFreq, "1,000,000", 40000, Same, "40000", true}, // held to the top
    {"HighPassWithASpace", Kind::HighPass, "1 000", 1000, Same, "1000Hz", true},
    {"HighPassGroupedTwice", Kind::HighPass, "1,000,000", 40000, Same, "40000Hz", true}, // longer than its limit
    {"LowPassTwentyThousand", Kind::LowPass, "20,000", 20000, Same, "20000Hz", true},
    {"LowPassWithAnApostrophe", Kind::LowPass, "12'000", 12000, Same, "12000Hz", true},
    {"BandGainWithASpace", Kind::BandGain, "1 000", 12, GainCode, "12.0"}, // held to the top
    {"BandQWithASpace", Kind::BandQ, "1 000", 1000, QCode, "28.852"}, // held to the top
    {"DelayWithASpace", Kind::Delay, "1 000", 20, DelayCode, "20.000"},      // held to the top
    // Past the top a single mark still groups thousands, and the number is held to the top.
    {"BandFrequencyFiftyThousand", Kind::BandFreq, "50,000", 40000, Same, "40000", true},
    {"BandFrequencyPastTheTop", Kind::BandFreq, "40,001", 40000, Same, "40000", true},
    {"LowPassFiftyThousand", Kind::LowPass, "50,000", 40000, Same, "40000Hz", true, 12000},
    {"LowPassPastTheTop", Kind::LowPass, "40,001", 40000, Same, "40000Hz", true, 12000},
    {"LowPassAHundredThousand", Kind::LowPass, "100,000", 40000, Same, "40000Hz", true, 12000},
    {"MixingLevelPastTheTop", Kind::MixLevel, "1,000", 100, Same, "100", false, 30},
    // The thousands mark typed once more after the last group.
    {"BandFrequencyWithATrailingMark", Kind::BandFreq, "1,000,", 1000, Same, "1000", true},
    {"BandFrequencyGroupedTwiceWithATrailingMark", Kind::BandFreq, "1,000,000,", 40000, Same, "40000", true},
    {"HighPassWithATrailingMark", Kind::HighPass, "1,000,", 1000, Same, "1000Hz", true},
    {"LowPassWithATrailingMark", Kind::LowPass, "1,000,", 1000, Same, "1000Hz", true},
    {"BandGainWithATrailingMark", Kind::BandGain, "1,000,000,", 12, GainCode, "12.0"}, // held to the top
    {"BandQWithATrailingMark", Kind::BandQ, "2,500,", 2.5, QCode, "2.471"},          // a decimal as before
};

enum class Desktop { English, German };

QString AsWrittenOn(Desktop desktop, const char* english)
{
    QString text = QString::fromLatin1(english);
    if (desktop == Desktop::German)
        for (QChar& c : text)
            c = c == QLatin1Char(',') ? QLatin1Char('.') : c == QLatin1Char('.') ? QLatin1Char(',') : c;
    return text;
}

class ThousandsMarkLinkTest : public EditOfEachKindFixture,
                              public testing::WithParamInterface<std::tuple<ThousandsRow, Desktop>> {};

TEST_P(ThousandsMarkLinkTest, TheValueMeantReachesTheDeviceAndShows)
{
    const auto& [row, desktop] = GetParam();
    const Controls controls = OpenOnASoundingDevice(row.kind);
    ASSERT_NE(controls.edit, nullptr);
    if (row.first != 0)
        Enter(controls, QString::number(row.first), row.code(row.first), row.inSteps);
    const QString shown = Enter(controls, AsWrittenOn(desktop, row.typed), row.code(row.value), row.inSteps);
    EXPECT_EQ(shown, QString::fromLatin1(row.shown));
}

INSTANTIATE_TEST_SUITE_P(Edits, ThousandsMarkLinkTest,
                         testing::Combine(testing::ValuesIn(kThousandsRows),
                                          testing::Values(Desktop::English, Desktop::German)),
                         [](const testing::TestParamInfo<std::tuple<ThousandsRow, Desktop>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Desktop::English ? "OnAnEnglishDesktop"
                                                                                 : "OnAGermanDesktop");
                         });

} // namespace
