// The source selectors and the play-type switch picked as a user picks them, against the device emulator: a new
// source reaches the device once and starts the busy guard, the same source sends nothing, equal sources
// highlight the mixer selector, and a list without a selection picks nothing.
#include "DropListPick.h"
#include "LinkedViewFixture.h"

#include "controls/ControlTestSupport.h"
#include "controls/common/ControlMessages.h"
#include "device/protocol/FrameFormat.h"
#include "model/image/PresetImage.h"

using namespace view_test;

namespace {

class ViewInputSourceTest : public LinkedViewFixture {
protected:
    void Pick(CComBoxBtn& selector, int item) { picker.Pick(selector, item); }
    DropListPicker picker;
    // System item writes of a sub-command the emulator has received.
    int ItemWrites(int subCommand) const
    {
        int n = 0;
        for (const auto& f : device.ReceivedFrames())
            n += f.type == frame::kTypeSystem && f.channel == subCommand && !f.payload.empty();
        return n;
    }
};

} // namespace

TEST_F(ViewInputSourceTest, PickingAuxSendsItem2OnceAndRelaysTheMixingPageThePlayTypeSendsItem8)
{
    device.SetSystemItem(2, {2, 1, 0, 0, 0, 0, 0, 0});
    emulator::Bytes status(20, 0);
    status[0] = 2, status[1] = 1, status[14] = 1;
    device.SetStatus(status);
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());
    const int writesBefore = ItemWrites(frame::kSysSource);
    mixing->calls.clear();

    Pick(view->m_cbInputSource, 2);
    EXPECT_EQ(g_SystemBlock[kSysItem2], 3);
    EXPECT_EQ(g_bUiBusy, 1);
    EXPECT_EQ(mixing->Count("LayoutForSource(3)"), 1);
    ASSERT_TRUE(WaitUntil([&] { return device.SystemItem(2)[0] == 3; }));
    status[0] = 3; // the device now plays AUX and says so in its status answers
    device.SetStatus(status);
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(ItemWrites(frame::kSysSource), writesBefore + 1);

    platform::SendMessage(view->GetSafeHwnd(), WM_TIMER, kBusyTimer);
    Pick(view->m_cbInputSource, 2);
    EXPECT_EQ(g_bUiBusy, 0) << "the same source starts no guard";
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(ItemWrites(frame::kSysSource), writesBefore + 1) << "and sends nothing";

    const int playType = g_SystemBlock[kSysItem8];
    controls_test::Click(view->m_btnPlayType);
    EXPECT_EQ(g_SystemBlock[kSysItem8], !playType);
    EXPECT_EQ(view->m_btnPlayType.GetCheck(), !playType);
    EXPECT_TRUE(WaitUntil([&] { return device.SystemItem(8)[0] == !playType; }));
}

TEST_F(ViewInputSourceTest, EqualSourcesHighlightTheMixerSelectorAndAChangeClearsIt)
{
    StartView();
    g_SystemBlock[kSysItem2 + 1] = 2;
    view->SelectInputSource(2, TRUE);
    EXPECT_EQ(g_bSameSource, 1);
    const COLORREF highlighted = view->m_cbMixerSource.CaptionColor();

    Pick(view->m_cbMixerSource, 1); // AUX
    EXPECT_EQ(g_SystemBlock[kSysItem2 + 1], 3);
    EXPECT_EQ(g_bSameSource, 0);
    EXPECT_FALSE(view->m_cbMixerSource.HoverLook());
    EXPECT_NE(view->m_cbMixerSource.CaptionColor(), highlighted);
    EXPECT_TRUE(boxes.Requests().empty()) << "nothing connected: nothing sent, nothing said";
}

TEST_F(ViewInputSourceTest, CodesOutsideTheListsLeaveTheSelectionsAndAListWithoutSelectionPicksNothing)
{
    StartView();
    view->SelectInputSource(3, FALSE);
    view->SelectInputSource(4, FALSE);
    EXPECT_EQ(view->m_cbInputSource.GetCurSel(), 2) << "code 4 has no item: AUX stays shown";
    view->ShowMixerSource(255);
    EXPECT_EQ(view->m_cbMixerSource.GetCurSel(), 3);
    view->ShowMixerSource(0);
    EXPECT_EQ(view->m_cbMixerSource.GetCurSel(), 3) << "any code outside 1-3 shows the off item";

    g_SystemBlock[kSysItem2] = 3;
    view->m_cbInputSource.ResetContent();
    platform::SendMessage(view->GetSafeHwnd(), WM_DROPLIST_SELECT, view_id::kInputSourceList, -1);
    EXPECT_EQ(g_SystemBlock[kSysItem2], 3) << "no selection is no source";
    EXPECT_EQ(g_bUiBusy, 0);
}
