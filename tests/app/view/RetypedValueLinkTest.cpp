// Retyping a value over the one an edit shows, with the events in the window system's own order (the focus
// arrives before the press), over a live link: a click into an edit without the focus, coming from another edit
// or from a fader's thumb, leaves its whole text selected, whatever the page shows again while it hears of the
// click; what is typed then replaces the text, and Enter, Tab or a click into another edit writes that value once.
#include "OutputBlocks.h"
#include "OutputPageViewFixture.h"
#include "WindowSystemInput.h"

#include "device/protocol/FrameFormat.h"
#include "editors/input/InputNoise.h"
#include "editors/input/InputSourceVolume.h"
#include "editors/input/MixSources.h"
#include "model/filters/ValueTables.h"
#include "model/text/ValueFormat.h"

#include <functional>

using namespace view_test;
using emulator::Bytes;

namespace {

enum class Kind {
    MixLevel, OutputGain, BandGain, BandFreq, BandQ, HighPass, LowPass, Delay, MasterLevel, SourceVolume,
    Attenuation
};

// What the device holds for a typed value.
int Same(double v) { return int(v); }
int GainCode(double dB) { return kFlatGainCode + int(dB * 10); }
int QCode(double q) { return QToBwIndex(q); }
int DelayCode(double ms) { return TruncToInt(ms / g_dDelayStep); }
int SystemLevelCode(double dB) { return 60 + int(dB); } // the master level and the source volumes
int AttenuationCode(double percent) { return 100 - int(percent); }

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

// Where the device keeps a value: a byte of an item of output 0, or of a system item (by its sub-command).
struct Field {
    int type; // frame::kTypeOutput or frame::kTypeSystem
    int item;
    int byte;
    int width; // 1, or 2 for a little-endian word
};

int ValueAt(const Bytes& bytes, std::size_t at, int width)
{
    return bytes[at] | (width == 2 ? bytes[at + 1] << 8 : 0);
}

// The edit under test, another edit and another fader of its window, where the window has them.
struct Controls {
    CNumEdit* edit = nullptr;
    CNumEdit* other = nullptr;
    CBitmapSlider* fader = nullptr;
    Field field;
};

constexpr int kBand = 5, kOtherBand = 2;
constexpr int kBlock = kOutputBlockOffset(0);

class RetypedValueLinkTest : public OutputPageViewFixture, public testing::WithParamInterface<Row> {
protected:
    RetypedValueLinkTest() { realInputPages = true; }

    Controls Open(Kind kind)
    {
        const auto output = [&](CNumEdit& edit, int item, int byte) {
            return Controls{&edit, &page->Band(kOtherBand).q, &page->Band(kOtherBand).fader,
                            {frame::kTypeOutput, item, byte, 2}};
        };
        switch (kind) {
        case Kind::MixLevel: return OpenMixingPage();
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
    Controls OpenMixingPage()
    {
        ClickThroughWindow(view->m_btnMixerEq);
        CMixInPutCom& mixing = MixingPage();
        EXPECT_TRUE(WaitUntil([&] { return mixing.isVisible(); }));
        std::vector<std::size_t> shown;
        for (std::size_t i = 0; i < kMixSources.size(); ++i)
            if (mixing.m_editLevel[i].isVisible())
                shown.push_back(i);
        if (shown.size() < 2) {
            ADD_FAILURE() << "two level edits show";
            return {};
        }
        const int at = kMixSources[shown[0]].blockByte;
        return {&mixing.m_editLevel[shown[0]], &mixing.m_editLevel[shown[1]], &mixing.m_sliderLevel[shown[1]],
                {frame::kTypeOutput, at / kItemSize, at % kItemSize, 1}};
    }

    // The outputs' blocks of the working image and the system items, where the fields lie.
    Bytes Memory() const
    {
        Bytes memory = OutputBlocks(device.Image(0));
        for (int item : emulator::DeviceEmulator::kSystemItems) {
            const Bytes bytes = device.SystemItem(item);
            memory.insert(memory.end(), bytes.begin(), bytes.end());
        }
        return memory;
    }
    std::size_t IndexOf(const Field& field) const
    {
        if (field.type == frame::kTypeOutput)
            return std::size_t(kItemOffset(kBlock, field.item) + field.byte - kOutputsBegin);
        std::size_t index = std::size_t(kOutputsEnd - kOutputsBegin);
        for (int item : emulator::DeviceEmulator::kSystemItems) {
            if (item == field.item)
                return index + std::size_t(field.byte);
            index += device.SystemItem(item).size();
        }
        ADD_FAILURE() << "system item " << field.item;
        return 0;
    }
    // The values written to the field since the device's first `from` frames.
    std::vector<int> WritesOf(const Field& field, std::size_t from) const
    {
        const auto frames = device.ReceivedFrames();
        std::vector<int> written;
        for (std::size_t i = from; i < frames.size(); ++i) {
            const emulator::WireFrame& f = frames[i];
            const bool ofField = f.command == 0xA1 && f.type == field.type &&
                                 (field.type == frame::kTypeOutput ? f.channel == 0 && f.index == field.item
                                                                   : f.channel == field.item) &&
                                 f.payload.size() >= std::size_t(field.byte + field.width);
            if (ofField)
                written.push_back(ValueAt(f.payload, std::size_t(field.byte), field.width));
        }
        return written;
    }
};

TEST_P(RetypedValueLinkTest, AClickSelectsTheWholeValueAndTheTypedValueIsWrittenOnce)
{
    const Row& row = GetParam();
    Bytes item5 = device.SystemItem(5);
    item5[6] = 1; // the device sounds: a typed master level changes only the level
    device.SetSystemItem(5, item5);
    StartOutputPage();
    const Controls controls = Open(row.kind);
    ASSERT_NE(controls.edit, nullptr);
    CNumEdit& edit = *controls.edit;
    ASSERT_TRUE(edit.isVisible());
    ASSERT_TRUE(Quiet());

    std::vector<std::pair<const char*, std::function<void()>>> origins;
    if (controls.other)
        origins.emplace_back("from another edit", [&] { ClickThroughWindow(*controls.other); });
    else
        origins.emplace_back("from its window", [&] { edit.window()->setFocus(); });
    if (controls.fader)
        origins.emplace_back("from a fader's thumb", [&] { ClickThumbThroughWindow(*controls.fader); });
    const std::size_t at = IndexOf(controls.field);
    const int width = controls.field.width;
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
            const std::size_t from = device.ReceivedFrames().size();
            Bytes expected = Memory();
            const int old = ValueAt(expected, at, width);
            ASSERT_NE(old, code);
            for (int i = 0; i < width; ++i)
                expected[at + std::size_t(i)] = std::uint8_t(code >> (8 * i));

            ClickThroughWindow(edit);
            ASSERT_TRUE(edit.hasFocus());
            EXPECT_EQ(edit.selectedText().toStdString(), edit.text().toStdString()) << "the whole text selected";
            TypeThroughWindow(edit, QString::number(value));
            switch (commit) {
            case Commit::Enter: KeyThroughWindow(edit, Qt::Key_Return); break;
            case Commit::ClickIntoAnotherEdit: ClickThroughWindow(*controls.other); break;
            case Commit::Tab: KeyThroughWindow(edit, Qt::Key_Tab); break;
            }
            EXPECT_TRUE(WaitUntil([&] {
                controls_test::Flush();
                return ValueAt(Memory(), at, width) == code;
            })) << "the device holds " << ValueAt(Memory(), at, width) << ", not " << code;
            ASSERT_TRUE(Quiet());
            EXPECT_TRUE(Memory() == expected) << "nothing else changed";
            // The changes the writes make to the field: a click may send a value again unchanged (a system item
            // goes whole, so another row's click repeats the value typed).
            std::vector<int> changes;
            for (int v : WritesOf(controls.field, from))
                if (v != (changes.empty() ? old : changes.back()))
                    changes.push_back(v);
            if (row.inSteps) {
                ASSERT_FALSE(changes.empty());
                EXPECT_EQ(changes.back(), code);
            } else {
                EXPECT_EQ(changes, std::vector<int>{code});
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Edits, RetypedValueLinkTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace
