// A band handle dragged on the EQ graph, over the view's record tree while the view is connected to the device
// emulator, reaches the emulator's memory.
#include "ViewFixture.h"

#include "controls/ControlTestSupport.h"
#include "controls/graph/CFStatic.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "support/ConnectedLink.h"

#include <mutex>

using namespace view_test;

namespace {

class GraphEditLinkTest : public ViewFixture {
protected:
    void TearDown() override
    {
        StopLinkThreads();
        ViewFixture::TearDown();
    }
};

} // namespace

TEST_F(GraphEditLinkTest, ADraggedBandReachesTheDevice)
{
    StartQuietly();

    QWidget host;
    CFStatic graph(&host);
    graph.setGeometry(0, 0, 990, 321);
    host.show();
    CKTV_Data& tree = *view->RecordTree();
    graph.AttachData(&tree, CFStatic::kModeOutput);
    graph.SelectOutputChannel(2);
    graph.SetMode(CFStatic::kModeOutput);

    testing_support::ConnectedLink link(view->Link(), view->Sync(), ChangePumpPending());
    // The device holds what the view shows: the preset the view loads on connecting leaves the records as they are.
    link.device.SetImageBytes(0, 0, emulator::Bytes(g_PresetImage, g_PresetImage + kPresetImageSize));
    ASSERT_TRUE(link.Connect());
    ASSERT_EQ(g_bRecordChanges, 1);

    CFilter& band = *tree.GetOutData(2)->GetFilter(17);
    const int offset = kOutputBlockOffset(2) + band.GetItemIndex() * kItemSize;
    const auto before = link.device.Image(0);
    const CPoint c = band.m_rcHandle.CenterPoint();
    const QPoint from(c.x, c.y);
    const QPoint to = from + QPoint(0, -60);
    controls_test::Move(graph, from);
    controls_test::Press(graph, from);
    controls_test::Move(graph, to, Qt::LeftButton);
    controls_test::Release(graph, to);

    ASSERT_TRUE(link.WaitUntilSent());
    const auto after = link.device.Image(0);
    std::vector<std::uint8_t> expected(kItemSize);
    {
        std::scoped_lock lock(g_csQueue);
        const BYTE* item = tree.GetOutData(2)->GetEQ().GetBandItem(17);
        expected.assign(item, item + kItemSize);
    }
    const std::vector<std::uint8_t> sent(after.begin() + offset, after.begin() + offset + kItemSize);
    EXPECT_EQ(sent, expected) << "the device holds the dragged band";
    EXPECT_NE(sent, std::vector<std::uint8_t>(before.begin() + offset, before.begin() + offset + kItemSize));
    EXPECT_EQ(link.device.RejectedFrames(), 0);
    link.Close();
}
