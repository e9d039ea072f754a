// The joint debug settings' groups applied by the output page in the main view, connected to the device
// emulator: the members are switched off, the source's equaliser copied onto the other member and each member
// put back as it was, in that order on the device, while no other thread could take the queue lock; the view's
// strips of the group then show one link state and the source's routing.
#include "ForwardingMainView.h"
#include "LinkedViewFixture.h"
#include "OutputPageViewFixture.h"

#include "editors/output/OutputPageMessages.h"
#include "editors/view/OutputStrip.h"
#include "model/filters/Filter.h"
#include "model/records/FrameRequest.h"
#include "model/speakers/SpeakerPairs.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

using namespace view_test;
using emulator::Bytes;

namespace {

constexpr int kTypeOutput = 4;
constexpr int kEditedBand = 3;
constexpr int kFirstTwo = 0b011;

// Between the page and the view: each call the apply makes into the view is logged with whether another thread
// could have taken g_csQueue at that moment.
class QueueLockProbe : public ForwardingMainView {
public:
    using ForwardingMainView::ForwardingMainView;

    void QueueRequestedFrame(const FrameRequest& request) override
    {
        Probe("frame " + std::to_string(request.channel));
        ForwardingMainView::QueueRequestedFrame(request);
    }
    void CopyOutputChannel(int from, int to) override
    {
        Probe("copy " + std::to_string(from) + ">" + std::to_string(to));
        ForwardingMainView::CopyOutputChannel(from, to);
    }
    IOutputStrip* OutputStrip(int output) const override
    {
        Probe("strip " + std::to_string(output));
        return ForwardingMainView::OutputStrip(output);
    }

    mutable std::vector<std::string> calls;
    mutable std::vector<std::string> unlockedCalls;

private:
    void Probe(const std::string& call) const
    {
        bool taken = false;
        std::thread([&] {
            if (g_csQueue.try_lock()) {
                taken = true;
                g_csQueue.unlock();
            }
        }).join();
        calls.push_back(call);
        if (taken)
            unlockedCalls.push_back(call);
    }
};

// An output frame as the device received it: item 31 with its on/off byte, or the whole record.
struct OutputFrame {
    int channel;
    bool wholeRecord;
    int on; // item 31's on/off byte, -1 for a whole record
    friend bool operator==(const OutputFrame&, const OutputFrame&) = default;
};

std::ostream& operator<<(std::ostream& os, const OutputFrame& f)
{
    os << "{output " << f.channel;
    return f.wholeRecord ? os << " record}" : os << " item 31 on=" << f.on << "}";
}

class OutputLinkApplyTest : public OutputPageViewFixture {
protected:
    void TearDown() override
    {
        OutputPageViewFixture::TearDown();
        g_bLRLinked = 0;
    }
    // Item 31 writes and whole-record writes of outputs 0 and 1 the device received after its first `from` frames.
    std::vector<OutputFrame> MemberFramesSince(std::size_t from) const
    {
        std::vector<OutputFrame> seen;
        const auto frames = device.ReceivedFrames();
        for (std::size_t i = from; i < frames.size(); ++i) {
            const emulator::WireFrame& f = frames[i];
            if (f.command != 0xA1 || f.type != kTypeOutput || f.channel > 1)
                continue;
            if (f.payload.size() == std::size_t(kOutputBlockSize))
                seen.push_back({f.channel, true, -1});
            else if (f.index == kOutItemMain && !f.payload.empty())
                seen.push_back({f.channel, false, f.payload[kOutMainOn]});
        }
        return seen;
    }
};

} // namespace

TEST_F(OutputLinkApplyTest, MembersGoOffTakeTheCopyAndComeBackAsTheyWereUnderTheQueueLock)
{
    StartLinked();
    {
        std::scoped_lock lock(g_csQueue);
        Out(0).GetFilter(kEditedBand)->SetGainIndex(300);
        Out(0).SetMixLevel(0, 80);
        Out(0).SetMixLevel(1, 0);
        Out(0).SetDelay(48);
        Out(1).SetOnOff(0); // stays off after the copy
    }
    strips[0]->linkChecked = TRUE;
    strips[1]->linkChecked = FALSE;
    strips[1]->calls.clear();
    for (int o : kLinked)
        page->PageStrip(o)->SetLinkMask(kFirstTwo);
    // The change pump has sent all of it.
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return DeviceItem(0, kEditedBand) != DeviceItem(1, kEditedBand) && DeviceItem(1, kOutItemMain)[kOutMainOn] == 0
            && DeviceItem(0, kOutItemMain)[kOutMainDelay] == 48;
    }));
    ASSERT_TRUE(Quiet());
    const std::size_t mark = device.ReceivedFrames().size();

    QueueLockProbe probe(*view);
    page->SetView(&probe);
    platform::PostMessage(page->GetSafeHwnd(), WM_APPLY_LINK_GROUPS, 0, 0);
    controls_test::Flush();
    page->SetView(view.get());
    ASSERT_TRUE(WaitUntil([&] { return MemberFramesSince(mark).size() >= 5; }) && Quiet());

    EXPECT_EQ(probe.calls.front(), "frame 0") << "the first call into the view is output 0's off frame";
    EXPECT_NE(std::find(probe.calls.begin(), probe.calls.end(), "copy 0>1"), probe.calls.end());
    EXPECT_EQ(probe.calls.back().rfind("strip", 0), 0u) << "the strip updates come last";
    EXPECT_TRUE(probe.unlockedCalls.empty()) << "another thread took g_csQueue at " << probe.unlockedCalls.front();

    const std::vector<OutputFrame> expected = {
        {0, false, 0}, {1, false, 0}, {1, true, -1}, {0, false, 1}, {1, false, 0},
    };
    const std::vector<OutputFrame> frames = MemberFramesSince(mark);
    EXPECT_EQ(std::vector<OutputFrame>(frames.begin(), frames.begin() + std::ptrdiff_t(expected.size())), expected);

    EXPECT_EQ(DeviceItem(1, kEditedBand), DeviceItem(0, kEditedBand)) << "output 1 holds output 0's band";
    EXPECT_EQ(DeviceItem(0, kOutItemMain)[kOutMainOn], 1);
    EXPECT_EQ(DeviceItem(1, kOutItemMain)[kOutMainOn], 0);
    EXPECT_EQ(g_LinkGroupTable[0], kFirstTwo);
    EXPECT_EQ(g_LinkGroupTable[1], kFirstTwo);
    EXPECT_EQ(g_bLRLinked, 1);

    EXPECT_TRUE(strips[0]->linkChecked && strips[1]->linkChecked) << "one link state, checked as output 0's was";
    EXPECT_EQ(strips[1]->gain, Out(0).GetGain());
    for (const char* handed : {"ShowDelay(48)", "ShowOnOff(1)", "ShowPolarity(0)", "SetRoute(1,1)", "SetRoute(2,0)"})
        EXPECT_EQ(strips[1]->Count(handed), 1) << handed;
    EXPECT_EQ(strips[0]->Count("ShowDelay(48)"), 0) << "the source's own strip keeps its values";
}
