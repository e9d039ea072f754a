// The view tests' wait for the link to settle, against the device emulator: it does not end while a change waits
// for a worker that is slow to take it, as a worker on a busy machine is. Here the worker is held at the queue lock
// for a moment while the change is made.
#include "LinkedViewFixture.h"

#include "model/image/ByteOrder.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"
#include "model/records/PumpRequests.h"

#include <algorithm>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

using namespace view_test;

namespace {

class SettledLinkTest : public LinkedViewFixture {
protected:
    CKTV_OutData& Out(int output) { return *view->RecordTree()->GetOutData(output); }
    int DeviceGain(int output)
    {
        const emulator::Bytes image = device.Image(0);
        return GetU16(image.data() + kOutputBlockOffset(output) + kOutItemMain * kItemSize + kOutMainGain);
    }
};

} // namespace

TEST_F(SettledLinkTest, DoesNotEndWhileAChangeWaitsForASlowWorker)
{
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());
    int gain = 0;
    std::size_t from = 0;
    struct Case {
        const char* what;
        std::function<void()> change; // made under the queue lock
        std::function<bool()> onDevice;
    };
    const Case cases[] = {
        {"an output's gain flagged in its record",
         [&] {
             gain = Out(0).GetGain() == 500 ? 400 : 500;
             Out(0).SetGain(gain);
         },
         [&] { return DeviceGain(0) == gain; }},
        // A status answer may bring the device's own level back first: the write is what must have gone out.
        {"the master level's system item pending", [&] { g_bSendSys5Pending = 1; },
         [&] {
             const auto frames = device.ReceivedFramesSince(from);
             return std::any_of(frames.begin(), frames.end(), [](const emulator::WireFrame& f) {
                 return f.command == frame::kCmdWrite && f.type == frame::kTypeSystem && f.channel == 5;
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        from = device.ReceivedFrameCount();
        std::promise<void> made, checked;
        std::future<void> changeMade = made.get_future(), changeChecked = checked.get_future();
        std::thread slowWorker([&] {
            std::scoped_lock lock(g_csQueue);
            c.change();
            made.set_value();
            changeChecked.wait_for(300ms); // the worker is kept from the change this long at most
        });
        changeMade.wait();
        EXPECT_TRUE(Quiet());
        EXPECT_TRUE(c.onDevice()) << "the wait ended before the device had the change";
        checked.set_value();
        slowWorker.join();
    }
}
