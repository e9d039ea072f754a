// The mixing page's per-output strip, given a window as nothing in the program gives it one: its click, keys and
// picture.
#include "InputTestSupport.h"

#include "editors/input/MixInPutCom.h"
#include "editors/view/ViewMessages.h"
#include "model/records/ViewState.h"

using namespace input_test;

namespace {

// The strip records what it is posted.
class ObservedStrip : public CRouteMixCom {
public:
    std::vector<UINT> received;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        received.push_back(message);
        return CRouteMixCom::OnMessage(message, wParam, lParam);
    }
};

class RouteMixTest : public HostFixture {
protected:
    void TearDown() override { g_nCurOutCh = 0; }
};

TEST_F(RouteMixTest, ThePageHoldsTwelveStripsWithoutWindows)
{
    CMixInPutCom page;
    for (const CRouteMixCom& strip : page.m_RouteMix) {
        EXPECT_EQ(strip.parentWidget(), nullptr);
        EXPECT_FALSE(strip.isVisible());
    }
    // Their calls change nothing.
    page.ApplyLanguage();
    page.BeginChannelChange(3);
    page.EndChannelChange(3);
    page.BeginChannelChange(12);
    EXPECT_FALSE(page.m_RouteMix[3].m_bSelected);
}

TEST_F(RouteMixTest, AStripWithAWindowKeepsItsKeysAndPaintsByTheCurrentOutput)
{
    ObservedStrip strip;
    strip.setParent(&view);
    ASSERT_TRUE(strip.Create());
    strip.m_nChannel = 4;
    strip.m_bmpNormal = QPixmap(20, 20);
    strip.m_bmpNormal.fill(Qt::green);
    strip.m_bmpCurrent = QPixmap(20, 20);
    strip.m_bmpCurrent.fill(Qt::red);
    strip.show();
    ShowHost();
    KeyLoop loop(view);

    // A click clears the selection unless the strip is the current output's.
    const std::pair<int, BOOL> clicks[] = {{4, TRUE}, {2, FALSE}};
    for (const auto& [current, kept] : clicks) {
        g_nCurOutCh = current;
        strip.m_bSelected = TRUE;
        Click(strip, {5, 5});
        EXPECT_EQ(strip.m_bSelected, kept);
        const QColor picture = current == 4 ? QColor(Qt::red) : QColor(Qt::green);
        EXPECT_EQ(strip.grab(QRect(0, 0, 20, 20)).toImage().pixelColor(5, 5), picture);
    }
    EXPECT_EQ(QApplication::focusWidget(), &strip);

    Key(Qt::Key_C, "c", Qt::ControlModifier);
    Key(Qt::Key_V, "v", Qt::ControlModifier);
    Drain();
    EXPECT_EQ(strip.received, (std::vector<UINT>{WM_KEY_COPY, WM_KEY_PASTE}));
    Key(Qt::Key_Escape);
    EXPECT_TRUE(strip.isVisible()); // Escape ends nothing
    EXPECT_EQ(QApplication::focusWidget(), &strip);
}

} // namespace
