#include "../DeviceTestFixture.h"

#include "device/protocol/KTVCommand.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

using device_test::Bytes;

// A reply filed into the image while the GUI thread reads the image under g_csQueue: the reader sees each record
// whole, never half of one reply and half of the next.
TEST(ReplyImageLock, ARecordReplyIsFiledWhileTheGuiThreadCannotSeeItHalfWritten)
{
    device_test::ClearDeviceGlobals();
    CKTVCommand cmd;
    const Bytes replies[] = {device_test::Data(0, 4, 0, 0, Bytes(kOutputBlockSize, 0x11)),
                             device_test::Data(0, 4, 0, 0, Bytes(kOutputBlockSize, 0x22))};
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 0; i < 400; ++i)
            device_test::Feed(cmd, replies[i % 2]);
        done = true;
    });

    int torn = 0, reads = 0;
    while (!done) {
        std::lock_guard lock(g_csQueue);
        const std::uint8_t* block = g_PresetImage + kOutputBlockOffset(0);
        for (int b = 1; b < kOutputBlockSize; ++b)
            if (block[b] != block[0]) {
                ++torn;
                break;
            }
        ++reads;
    }
    worker.join();
    EXPECT_EQ(torn, 0) << "in " << reads << " reads";
    EXPECT_EQ(g_PresetImage[kOutputBlockOffset(0)], 0x22);
}
