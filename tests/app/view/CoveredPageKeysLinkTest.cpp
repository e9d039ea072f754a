// Keys typed while the mixing page covers the output page, over a live link, the events in the window system's own
// order: nothing of the output page behind it takes the focus or a value, whatever road leads there; the mixing
// page's own level edits take what is typed into them, and the output page's edits take the keys again once it
// shows.
#include "OutputBlocks.h"
#include "OutputPageViewFixture.h"
#include "WindowSystemInput.h"

#include "device/protocol/FrameFormat.h"
#include "editors/input/MixSources.h"
#include "model/image/ByteOrder.h"

#include <algorithm>
#include <functional>
#include <variant>

using namespace view_test;
using emulator::Bytes;

namespace {

constexpr int kBlock = kOutputBlockOffset(0);

class CoveredPageKeysLinkTest : public OutputPageViewFixture {
protected:
    CoveredPageKeysLinkTest() { realInputPages = true; }

    // Keys pressed in the view's window: a key, or a character typed.
    void Keys(const std::vector<std::variant<Qt::Key, char>>& keys)
    {
        for (const auto& key : keys) {
            if (const char* c = std::get_if<char>(&key))
                TypeThroughWindow(*view, QString(QLatin1Char(*c)));
            else
                KeyThroughWindow(*view, std::get<Qt::Key>(key));
        }
    }
    void ToggleMixer(bool shown)
    {
        ClickThroughWindow(view->m_btnMixerEq);
        ASSERT_TRUE(WaitUntil([&] { return MixingPage().isVisible() == shown && page->isVisible() == !shown; }));
    }
    bool FocusOnOutputPage() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus && page->isAncestorOf(focus);
    }
};

TEST_F(CoveredPageKeysLinkTest, KeysTypedOverTheMixingPageReachNothingBehindIt)
{
    StartOutputPage();
    ToggleMixer(true);
    ASSERT_TRUE(Quiet());
    QWidget* const label = page->HighlightedLabel();

    const std::vector<std::pair<const char*, std::function<void()>>> roads = {
        {"Tab, nothing focused", [] {}},
        {"Tab after a click on the page", [&] { ClickThroughWindow(MixingPage()); }},
        {"Tab after a click into a level edit and Escape",
         [&] {
             ClickThroughWindow(MixingPage().m_editLevel[0]);
             Keys({Qt::Key_Escape});
         }},
        // A road other than the keyboard's: the covered page hands the focus to one of its edits.
        {"an edit behind the page handed the focus", [&] { page->Band(0).freq.setFocus(); }},
    };
    for (const auto& [name, road] : roads) {
        SCOPED_TRACE(name);
        road();
        ASSERT_TRUE(Quiet());
        const Bytes outputs = OutputBlocks(device.Image(0));
        const std::size_t from = device.ReceivedFrames().size();
        Keys({Qt::Key_Tab, '4', Qt::Key_Return, '6', Qt::Key_Return, '5', Qt::Key_Return});
        ASSERT_TRUE(Quiet());
        EXPECT_FALSE(FocusOnOutputPage());
        EXPECT_EQ(WritesSince(from, frame::kTypeOutput), 0);
        EXPECT_TRUE(OutputBlocks(device.Image(0)) == outputs);
        EXPECT_EQ(page->HighlightedLabel(), label) << "no band selected behind the mixing page";
    }

    // The mixing page's own level edit takes what is typed into it.
    const auto shown = std::find_if(MixingPage().m_editLevel.begin(), MixingPage().m_editLevel.end(),
                                    [](const CNumEdit& edit) { return edit.isVisible(); });
    ASSERT_NE(shown, MixingPage().m_editLevel.end());
    const MixSource& source = kMixSources[std::size_t(shown - MixingPage().m_editLevel.begin())];
    const std::size_t from = device.ReceivedFrames().size();
    ClickThroughWindow(*shown);
    Keys({'3', '0', Qt::Key_Return});
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(WritesSince(from, frame::kTypeOutput), 1);
    EXPECT_EQ(device.Image(0)[std::size_t(kBlock + source.blockByte)], 30);

    // Shown again, the output page's first edit takes the focus by Tab and its value by Enter, as before.
    ToggleMixer(false);
    Keys({Qt::Key_Tab});
    ASSERT_TRUE(FocusOnOutputPage());
    Keys({'5', '0', Qt::Key_Return});
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(GetU16(device.Image(0).data() + kItemOffset(kBlock, 0) + kBandFreq), 50);
}

} // namespace
