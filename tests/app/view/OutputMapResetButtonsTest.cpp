// The output page's speaker-position buttons after Reset > Default, with the program's own page and strips
// connected to the device emulator: a map whose old codes the default loop gives up after it has placed them
// again (output 10's old 23 is output 9's new one) ends with a button for every code an output plays, the current
// output's marked; the device holds the default codes. Pictured in English and Chinese.
#include "OutputPageViewFixture.h"

#include "app/dialogs/ReMapDlg.h"
#include "device/protocol/FrameFormat.h"
#include "editors/output/OutRoute_Dlg.h"
#include "model/speakers/SpeakerType.h"
#include "platform/ui/ControlId.h"
#include "res/AppDialogTemplates.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <algorithm>
#include <iterator>

using namespace view_test;
using namespace controls_test;
using emulator::Bytes;

namespace {

const Bytes kCodesBefore = {1, 7, 13, 16, 19, 22, 2, 8, 14, 17, 23, 0};
const Bytes kDefaultCodes = {6, 12, 15, 18, 0, 0, 0, 0, 22, 23, 0, 0};
constexpr int kCh10 = 9; // R-Subwoofer (code 23) after the reset

class OutputMapResetButtonsTest : public OutputPageViewFixture {
protected:
    void SetUp() override
    {
        OutputPageViewFixture::SetUp();
        std::copy(std::begin(g_SpeakerTypeTable), std::end(g_SpeakerTypeTable), std::begin(savedCodes));
        realStrips = true;
    }
    void TearDown() override
    {
        OutputPageViewFixture::TearDown();
        std::copy(std::begin(savedCodes), std::end(savedCodes), std::begin(g_SpeakerTypeTable));
    }

    // Connected to a device whose speaker map is kCodesBefore, the output page shown.
    void StartWithMap(int locale)
    {
        device.SetSystemItem(frame::kSysSpeakers0to7, Bytes(kCodesBefore.begin(), kCodesBefore.begin() + 8));
        device.SetSystemItem(frame::kSysSpeakers8to11, {14, 17, 23, 0, 0, 0, 0, 0});
        StartView(locale);
        SeedDeviceWithDefaults();
        ASSERT_TRUE(ConnectThroughWatchdog());
        view->SelectPage(1, TRUE);
        Flush();
        ASSERT_TRUE(page->isVisible());
    }
    Bytes DeviceCodes() const
    {
        Bytes codes = device.SystemItem(frame::kSysSpeakers0to7);
        const Bytes rest = device.SystemItem(frame::kSysSpeakers8to11);
        codes.insert(codes.end(), rest.begin(), rest.begin() + 4);
        return codes;
    }
    // The codes whose buttons the page shows, and those of them marked.
    std::vector<int> ShownCodes(bool checkedOnly)
    {
        std::vector<int> codes;
        for (int code = 1; code <= kMaxSpeakerCode; ++code) {
            CBtnPng& button = *page->SpeakerButton(code);
            if (button.isVisibleTo(page) && (!checkedOnly || button.GetCheck()))
                codes.push_back(code);
        }
        return codes;
    }
    static std::vector<int> PlayedCodes(const Bytes& map)
    {
        std::vector<int> codes;
        for (int code = 1; code <= kMaxSpeakerCode; ++code)
            if (std::find(map.begin(), map.end(), code) != map.end())
                codes.push_back(code);
        return codes;
    }
    // Reset > Default: the reset button, then the dialog's Default button once the dialog shows.
    void ResetToDefault()
    {
        std::function<void()> answer = [&] {
            QWidget* modal = QApplication::activeModalWidget();
            QWidget* button = modal ? platform::ui::FindControl(modal, res::kIdReMapDefault) : nullptr;
            if (!button) {
                QTimer::singleShot(0, answer);
                return;
            }
            Click(*button);
        };
        QTimer::singleShot(0, answer);
        Click(view->m_btnResetMap);
        Flush();
    }
    void ClickChannel(int output)
    {
        Click(dynamic_cast<COutRoute_Dlg*>(view->OutputStrip(output))->ChannelButton());
        ASSERT_TRUE(WaitUntil([&] {
            Flush();
            return g_nCurOutCh == output;
        }));
    }

    std::uint8_t savedCodes[kSpeakerTableSize]{};
};

} // namespace

TEST_F(OutputMapResetButtonsTest, AfterResetToDefaultEveryPlayedPositionHasItsButtonAndTheCurrentOneIsMarked)
{
    const struct {
        int locale;
        const char* suffix;
    } cases[] = {{platform::kLocaleEnglishUS, "en"}, {platform::kLocaleChineseSimplified, "zh"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suffix);
        ASSERT_NO_FATAL_FAILURE(StartWithMap(c.locale));
        ASSERT_EQ(ShownCodes(false), PlayedCodes(kCodesBefore)) << "the device's map as connected";

        ResetToDefault();
        ASSERT_TRUE(WaitUntil([&] {
            Flush();
            return DeviceCodes() == kDefaultCodes;
        }));
        ASSERT_NO_FATAL_FAILURE(ClickChannel(kCh10));
        EXPECT_EQ(SpeakerCodeOfOutput(kCh10), 23);
        EXPECT_EQ(ShownCodes(false), PlayedCodes(kDefaultCodes));
        EXPECT_EQ(ShownCodes(true), std::vector<int>{23});
        EXPECT_EQ(page->SpeakerButton(23)->GetUserData(), kCh10) << "the button stands for the output playing it";
        EXPECT_EQ(device.RejectedFrames(), 0);

        QDir().mkpath(VRQA_ARTIFACT_DIR);
        EXPECT_TRUE(page->grab().toImage().save(QString(VRQA_ARTIFACT_DIR) + "/map_reset_default_positions_"
                                                + c.suffix + ".png"));
        TearDown();
        SetUp();
    }
}
