// The red frame of the current output's strip in the main view with the real output page and strips: selecting
// another output takes it off the strips of the previous output's link group, as the screen shows them.
#include "OutputPageViewFixture.h"

#include "editors/output/OutRoute_Dlg.h"
#include "model/speakers/SpeakerType.h"
#include "res/SkinTable.h"

#include <QGuiApplication>
#include <QScreen>

#include <array>

using namespace view_test;
using namespace controls_test;

namespace {

constexpr int kFlTweeter = 1, kFrTweeter = 7;

class CurrentStripFrameTest : public OutputPageViewFixture {
protected:
    void TearDown() override
    {
        OutputPageViewFixture::TearDown();
        SpeakerCodeOfOutput(0) = saved[0];
        SpeakerCodeOfOutput(1) = saved[1];
    }

    COutRoute_Dlg& Strip(int i) { return *dynamic_cast<COutRoute_Dlg*>(view->OutputStrip(i)); }
    // What the screen shows on the strip's right edge, where only the current output's frame is drawn.
    bool FramedOnScreen(int output)
    {
        QWidget& window = *view->window();
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage();
        const QPoint edge = Strip(output).mapTo(&window, QPoint(Strip(output).width() - 1, 23));
        return screen.pixelColor(edge) == res::SkinColors::CurrentStripFrame();
    }
    void ClickChannel(int output)
    {
        Click(Strip(output).ChannelButton());
        ASSERT_TRUE(WaitUntil([&] {
            Flush();
            return g_nCurOutCh == output;
        }));
    }

    const std::array<int, 2> saved{SpeakerCodeOfOutput(0), SpeakerCodeOfOutput(1)};
};

TEST_F(CurrentStripFrameTest, LeavingALinkedOutputTakesTheFrameOffItsStrip)
{
    realStrips = true;
    StartLinked();
    SpeakerCodeOfOutput(0) = kFlTweeter; // outputs 0 and 1: a left/right pair with position buttons on the page
    SpeakerCodeOfOutput(1) = kFrTweeter;
    page->RefreshChannel();
    ShowActive(*view->window());
    for (int from : {0, 1}) {
        SCOPED_TRACE(from);
        ASSERT_NO_FATAL_FAILURE(ClickChannel(from));
        EXPECT_TRUE(WaitUntil([&] {
            Flush();
            return FramedOnScreen(from);
        }));
        ASSERT_NO_FATAL_FAILURE(ClickChannel(2));
        EXPECT_TRUE(WaitUntil([&] {
            Flush();
            return FramedOnScreen(2) && !FramedOnScreen(from);
        })) << "the previous output's strip keeps its frame";
    }
}

} // namespace
