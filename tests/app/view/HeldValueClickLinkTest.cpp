// A device whose output 0 holds band gains, a gain, a delay and a high-pass outside the page's ranges, over a live
// link with the real output page, the data-exception question answered No and Yes: the page shows those values
// held to its ranges, and a click into an edit, a Tab, a click on a fader's thumb or an arrow step at the range
// end writes nothing; a value the user gives (typed, the range end too, or stepped) is written once, as given.
// The same for a mixing level outside its range.
#include "HeldValueGestures.h"
#include "OutputBlocks.h"
#include "OutputPageViewFixture.h"

#include "device/protocol/FrameFormat.h"
#include "editors/input/MixInPutCom.h"
#include "model/image/ByteOrder.h"

#include <functional>

using namespace view_test;
using emulator::Bytes;

namespace {

constexpr int kBand = 5;
constexpr int kDamagedBands = 7; // bands 0-6: band 5 and the band a Tab moves on to
// The device's values of output 0 that lie outside the page's ranges: band gains, gain, delay, high-pass.
constexpr int kBandGainAt(int band)
{
    return kItemOffset(kOutputBlockOffset(0), band) + kBandGain;
}
constexpr int kGainAt = kItemOffset(kOutputBlockOffset(0), kOutItemMain) + kOutMainGain;
constexpr int kDelayAt = kItemOffset(kOutputBlockOffset(0), kOutItemMain) + kOutMainDelay;
constexpr int kHpfAt = kItemOffset(kOutputBlockOffset(0), kOutItemCrossover) + kXoverHpfFreq;

struct Case {
    const char* name;
    int answer;
};

class HeldValueClickLinkTest : public OutputPageViewFixture, public testing::WithParamInterface<Case> {
protected:
    void DamageTheDevice()
    {
        for (int band = 0; band < kDamagedBands; ++band)
            device.SetImageBytes(0, kBandGainAt(band), Bytes{0xFF, 0xFF});
        for (int at : {kGainAt, kDelayAt, kHpfAt})
            device.SetImageBytes(0, at, Bytes{0xFF, 0xFF});
    }

    void ClickInto(CNumEdit& edit)
    {
        controls_test::Click(edit, {6, 6});
        controls_test::Flush();
    }
    // A key as the application delivers it to the focused edit, the view's key filter first.
    void PressKey(int key)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        controls_test::Key(*focus, key);
        controls_test::Flush();
    }
};

TEST_P(HeldValueClickLinkTest, WritesOnlyWhatTheUserGives)
{
    boxes.answer = GetParam().answer;
    StartView();
    SeedDeviceWithDefaults();
    DamageTheDevice();
    ASSERT_TRUE(ConnectThroughWatchdog());
    view->SelectPage(1, TRUE);
    controls_test::Flush();
    ASSERT_TRUE(page->isVisible());
    ASSERT_TRUE(Quiet());
    ASSERT_EQ(boxes.Texts().count(QStringLiteral("Data exception, do you want to restore the default data?")), 1);
    const QString presetName = view->m_btnPresetName.GetWindowText();
    Bytes memory = device.Image(0);
    EqBandColumn& band = page->Band(kBand);
    ASSERT_EQ(band.gain.text(), QStringLiteral("12.0"));

    const std::pair<const char*, std::function<void()>> gestures[] = {
        {"click into the band's gain", [&] { ClickInto(band.gain); }},
        {"click into the delay", [&] { ClickInto(page->DelayEdit()); }},
        {"click into the high-pass", [&] { ClickInto(page->HpfEdit()); }},
        {"click into the gain", [&] { ClickInto(page->GainEdit()); }},
        {"Tab to the next band's gain, then a click elsewhere",
         [&] {
             ClickInto(band.gain);
             PressKey(Qt::Key_Tab);
             ClickInto(page->DelayEdit());
         }},
        {"click on the band fader's thumb", [&] { ClickThumb(band.fader); }},
        {"click on the gain fader's thumb", [&] { ClickThumb(page->GainFader()); }},
        {"arrow up at the delay's range end",
         [&] {
             ClickInto(page->DelayEdit());
             PressKey(Qt::Key_Up);
         }},
    };
    for (const auto& [name, gesture] : gestures) {
        SCOPED_TRACE(name);
        const std::size_t from = device.ReceivedFrames().size();
        const Bytes before = device.Image(0);
        gesture();
        page->AllBypassButton().setFocus(); // the edit loses the focus
        controls_test::Flush();
        ASSERT_TRUE(Quiet());
        EXPECT_EQ(WritesSince(from), 0);
        EXPECT_TRUE(device.Image(0) == before);
    }
    EXPECT_TRUE(device.Image(0) == memory);
    EXPECT_EQ(view->m_btnPresetName.GetWindowText(), presetName) << "no edit, no rename";

    // Each value given writes once, that value and nothing else of the outputs (the preset is renamed, as after
    // any edit).
    struct Given {
        const char* name;
        CNumEdit& edit;
        QString typed; // or an arrow step down
        int at;
        int expected;
    };
    const Given given[] = {
        {"the gain's range end typed", band.gain, QStringLiteral("12"), kBandGainAt(kBand), kFlatGainCode + 120},
        {"a gain typed", page->Band(kBand + 1).gain, QStringLiteral("6"), kBandGainAt(kBand + 1), kFlatGainCode + 60},
        {"the delay stepped down", page->DelayEdit(), {}, kDelayAt, page->DelayEdit().GetRangeMax() - 1},
    };
    for (const Given& g : given) {
        SCOPED_TRACE(g.name);
        const std::size_t from = device.ReceivedFrames().size();
        if (g.typed.isEmpty()) {
            ClickInto(g.edit);
            PressKey(Qt::Key_Down);
            page->AllBypassButton().setFocus();
            controls_test::Flush();
        } else {
            Type(g.edit, g.typed);
        }
        ASSERT_TRUE(Quiet());
        EXPECT_EQ(WritesSince(from, frame::kTypeOutput), 1);
        SetU16(memory.data() + g.at, std::uint16_t(g.expected));
        EXPECT_TRUE(OutputBlocks(device.Image(0)) == OutputBlocks(memory));
        EXPECT_EQ(GetU16(device.Image(0).data() + g.at), g.expected);
    }
}

// The mixing page over a device whose output 0 holds source 1's level 0xFF: shown held to 100.
class HeldMixLevelLinkTest : public InputPagesViewFixture, public testing::WithParamInterface<Case> {};

TEST_P(HeldMixLevelLinkTest, WritesOnlyATypedLevel)
{
    constexpr int kLevelAt = kOutputBlockOffset(0) + 264;
    boxes.answer = GetParam().answer;
    device.SetImageBytes(0, kLevelAt, {0xFF});
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());
    controls_test::Click(view->m_btnMixerEq);
    ASSERT_TRUE(WaitUntil([&] { return MixingPage().isVisible(); }));
    ASSERT_TRUE(Quiet());
    CNumEdit& edit = MixingPage().m_editLevel[0];
    ASSERT_EQ(edit.text(), QStringLiteral("100"));
    const Bytes memory = device.Image(0);

    std::size_t from = device.ReceivedFrames().size();
    controls_test::Click(edit, {6, 6});
    ClickThumb(MixingPage().m_sliderLevel[0]);
    view->setFocus();
    controls_test::Flush();
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(WritesSince(from), 0);
    EXPECT_TRUE(device.Image(0) == memory);

    from = device.ReceivedFrames().size();
    controls_test::Click(edit, {6, 6});
    edit.selectAll();
    controls_test::TypeKeys(edit, QStringLiteral("50"));
    view->setFocus();
    controls_test::Flush();
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(WritesSince(from, frame::kTypeOutput), 1);
    EXPECT_EQ(device.Image(0)[kLevelAt], 50);
}

const Case kCases[] = {{"No", platform::IDNO}, {"Yes", platform::IDYES}};

INSTANTIATE_TEST_SUITE_P(Answers, HeldValueClickLinkTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Answers, HeldMixLevelLinkTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
