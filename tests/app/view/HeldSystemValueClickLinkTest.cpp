// The input side's system values over a live link, the device holding one outside its control's range, the
// data-exception question answered No and Yes: the master-level strip, the source volumes and the advanced
// settings show it held to the range; a click into the edit with a focus change after it, a click on the fader's
// thumb or a step at the range end writes nothing, and a typed value is written once, as typed.
#include "HeldValueGestures.h"
#include "LinkedViewFixture.h"

#include "editors/input/InputNoise.h"
#include "editors/input/InputSourceVolume.h"

#include <functional>
#include <tuple>

using namespace view_test;
using emulator::Bytes;

namespace {

enum class Screen { MasterStrip, SourceVolumes, AdvancedSettings };

struct Row {
    const char* name;
    Screen screen;
    int item;  // the system item holding the value
    int byte;  // its first byte, set to 0xFF
    int width; // 1, or 2 for a little-endian word
    const char* held;
    const char* typed;
    int written;
};

const Row kRows[] = {
    {"MasterLevel", Screen::MasterStrip, 5, 0, 2, "6dB", "-10", 50},
    {"SourceVolume", Screen::SourceVolumes, 2, 3, 1, "0dB", "-10", 50},
    {"Attenuation", Screen::AdvancedSettings, 5, 5, 1, "0%", "70", 30},
};

struct Answer {
    const char* name;
    int answer;
};

const Answer kAnswers[] = {{"No", platform::IDNO}, {"Yes", platform::IDYES}};

constexpr int kUnmuteByte = 6; // of item 5: the device sounds, so a typed master level changes only the level

// The screen's edit, and its fader and its step button at the range end where it has them.
struct Controls {
    CNumEdit* edit = nullptr;
    CBitmapSlider* fader = nullptr;
    QWidget* plus = nullptr;
};

class HeldSystemValueClickLinkTest : public InputPagesViewFixture,
                                     public testing::WithParamInterface<std::tuple<Row, Answer>> {
protected:
    // The strip stands in the view; a dialog is set up as the settings menu runs it.
    Controls Open(Screen screen)
    {
        switch (screen) {
        case Screen::MasterStrip:
            return {&GainStrip().m_editLevel, &GainStrip().m_sliderLevel, &GainStrip().m_btnPlus};
        case Screen::SourceVolumes: {
            CInputSourceVolume& volumes = ShowSettingsDialog(std::make_unique<CInputSourceVolume>());
            return {&volumes.m_edit[0], &volumes.m_slider[0]};
        }
        case Screen::AdvancedSettings:
            return {&ShowSettingsDialog(std::make_unique<CInputNoise>()).m_edit[CInputNoise::kAttenuation]};
        }
        return {};
    }
    // A click into the edit, what is typed, then the focus moves elsewhere in its window and the edit commits.
    static void ClickInto(CNumEdit& edit, const QString& typed = {})
    {
        controls_test::Click(edit, {6, 6});
        controls_test::TypeKeys(edit, typed);
        edit.window()->setFocus();
        controls_test::Flush();
    }

    // The device's working image and system items, the item of `except` left out.
    Bytes Memory(int except = -1) const
    {
        Bytes memory = device.Image(0);
        for (int item : emulator::DeviceEmulator::kSystemItems)
            if (item != except) {
                const Bytes bytes = device.SystemItem(item);
                memory.insert(memory.end(), bytes.begin(), bytes.end());
            }
        return memory;
    }
};

TEST_P(HeldSystemValueClickLinkTest, WritesOnlyATypedValue)
{
    const auto& [row, answer] = GetParam();
    boxes.answer = answer.answer;
    Bytes item5 = device.SystemItem(5);
    item5[kUnmuteByte] = 1;
    device.SetSystemItem(5, item5);
    Bytes damaged = device.SystemItem(row.item);
    std::fill_n(damaged.begin() + row.byte, row.width, 0xFF);
    device.SetSystemItem(row.item, damaged);
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());
    const Controls controls = Open(row.screen);
    CNumEdit& edit = *controls.edit;
    // The strip hears of the level from the device's status, which the link polls.
    ASSERT_TRUE(WaitUntil([&] { return edit.text() == QLatin1String(row.held); })) << edit.text().toStdString();
    ASSERT_TRUE(Quiet());
    EXPECT_TRUE(boxes.Texts().contains(QStringLiteral("Data exception, do you want to restore the default data?")));
    const Bytes memory = Memory();

    std::vector<std::pair<const char*, std::function<void()>>> gestures = {
        {"click into the edit", [&] { ClickInto(edit); }}};
    if (controls.fader)
        gestures.emplace_back("click on the fader's thumb", [&] { ClickThumb(*controls.fader); });
    if (controls.plus)
        gestures.emplace_back("plus at the range end", [&] {
            controls_test::Click(*controls.plus);
            controls_test::Flush();
        });
    for (const auto& [name, gesture] : gestures) {
        SCOPED_TRACE(name);
        const std::size_t from = device.ReceivedFrames().size();
        gesture();
        edit.window()->setFocus(); // the edit, which a fader hands the focus to, loses it
        controls_test::Flush();
        ASSERT_TRUE(Quiet());
        EXPECT_EQ(WritesSince(from), 0);
        EXPECT_TRUE(Memory() == memory);
    }
    EXPECT_EQ(edit.text().toStdString(), row.held);

    // Typed: one write, the typed value in place of the device's and nothing else changed.
    const Bytes rest = Memory(row.item);
    const std::size_t from = device.ReceivedFrames().size();
    ClickInto(edit, QString::fromLatin1(row.typed));
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(WritesSince(from), 1);
    Bytes expected = damaged;
    for (int i = 0; i < row.width; ++i)
        expected[std::size_t(row.byte + i)] = std::uint8_t(row.written >> (8 * i));
    EXPECT_EQ(device.SystemItem(row.item), expected);
    EXPECT_TRUE(Memory(row.item) == rest);
}

INSTANTIATE_TEST_SUITE_P(Screens, HeldSystemValueClickLinkTest,
                         testing::Combine(testing::ValuesIn(kRows), testing::ValuesIn(kAnswers)),
                         [](const testing::TestParamInfo<std::tuple<Row, Answer>>& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

} // namespace
