// The change pump on its own thread while another thread edits records, as the I/O worker and the pages do.
#include "model/TreeTestSupport.h"

#include "model/image/ByteOrder.h"
#include "model/image/QueueLock.h"
#include "model/records/RecordFlags.h"
#include "model/text/ProgramTexts.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

using namespace tree_test;

namespace {

constexpr int kEdits = 3000;

// Each tracked value rises with every edit, so the order of what reached the image shows lost or repeated edits.
struct TrackedItem {
    const char* what;
    FrameRequest frame;
    int imageOffset; // of the u16 value
    std::function<void(CKTV_Data&, int)> edit;
};

std::vector<TrackedItem> TrackedItems()
{
    return {
        {"output 0 gain", Out(0, 31), kItemOffset(kOutputBlockOffset(0), kOutItemMain) + kOutMainGain,
         [](CKTV_Data& t, int v) { t.GetOutData(0)->SetGain(WORD(v)); }},
        {"output 7 delay", Out(7, 31), kItemOffset(kOutputBlockOffset(7), kOutItemMain) + kOutMainDelay,
         [](CKTV_Data& t, int v) { t.GetOutData(7)->SetDelay(WORD(v)); }},
        {"output 3 attack", Out(3, 35), kItemOffset(kOutputBlockOffset(3), kOutItemMixLimiter) + kOutLimiterAttack,
         [](CKTV_Data& t, int v) { t.GetOutData(3)->SetLimitAttack(WORD(v)); }},
        {"music 2 gain", Music(2, 31), kItemOffset(kMusicBlockOffset(2), kMusicItemMain) + 6, // the gain field
         [](CKTV_Data& t, int v) { t.GetMusicInData(2)->SetGain(v); }},
    };
}

class PumpThreadsTest : public TreeTest {
protected:
    PumpThreadsTest() { g_bRecordChanges = 1; }

    CKTV_Data tree;
};

TEST_F(PumpThreadsTest, EveryEditReachesTheImageOnceMore)
{
    const std::vector<TrackedItem> items = TrackedItems();
    std::mutex mutex;
    std::condition_variable edited;
    int editCount = 0;
    bool bDone = false;

    // The pages' side: each edit under the queue lock, and now and then a new shown preset name, which the pump
    // replaces by the default name from its own thread.
    std::thread editor([&] {
        for (int n = 1; n <= kEdits; ++n) {
            {
                std::lock_guard lock(g_csQueue);
                items[std::size_t(n) % items.size()].edit(tree, n);
            }
            if (n % 97 == 0)
                SetPresetName(QStringLiteral("Preset %1").arg(n));
            {
                std::lock_guard lock(mutex);
                ++editCount;
                bDone = n == kEdits;
            }
            edited.notify_one();
            std::this_thread::yield(); // lets the pump in between edits
        }
    });

    // The I/O worker's side: pump and build under the lock; the "build" reads the item from the image. A poll
    // means that every edit made before the pump call has been sent: once the editor had finished by then, stop.
    std::map<std::size_t, std::vector<int>> seen; // tracked item -> values sent, in order
    for (;;) {
        bool bDoneBefore = false;
        int observed = 0;
        {
            std::lock_guard lock(mutex);
            bDoneBefore = bDone;
            observed = editCount;
        }
        FrameRequest r;
        {
            std::lock_guard lock(g_csQueue);
            r = tree.SendNextChange();
            for (std::size_t i = 0; i < items.size(); ++i)
                if (r == items[i].frame)
                    seen[i].push_back(GetU16(g_PresetImage + items[i].imageOffset));
        }
        if (r != kPoll)
            continue;
        if (bDoneBefore)
            break;
        // Nothing pending: wait for the next edit instead of polling in a tight loop.
        std::unique_lock lock(mutex);
        edited.wait(lock, [&] { return editCount != observed || bDone; });
    }
    editor.join();

    int sends = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(items[i].what);
        const std::vector<int>& values = seen[i];
        ASSERT_FALSE(values.empty());
        for (std::size_t k = 1; k < values.size(); ++k)
            EXPECT_LT(values[k - 1], values[k]) << "an edit was sent twice or out of order";
        int lastEdit = kEdits;
        while (std::size_t(lastEdit) % items.size() != i)
            --lastEdit;
        EXPECT_EQ(values.back(), lastEdit);
        EXPECT_EQ(GetU16(g_PresetImage + items[i].imageOffset), lastEdit);
        sends += int(values.size());
    }
    EXPECT_LE(sends, kEdits);
    EXPECT_EQ(tree.SendNextChange(), kPoll);
    EXPECT_EQ(GetPresetName(), g_strCustomName);
}

} // namespace
