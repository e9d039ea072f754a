/*
 * Checks how CSendData cuts a frame into USB reports of a zero id byte followed by up to 64 frame
 * bytes, padded with zeros, and how Rewind starts it over. It also checks its initial values and
 * how its batch-end and more-to-send answers depend on g_nLinkType.
 */
#include "device/link/LinkFlags.h"
#include "device/protocol/SendData.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <numeric>
#include <vector>

namespace {

// Bytes 1, 2, 3 and so on, so each position can be recognised; the BYTE counter wraps to 0 after
// 255.
std::vector<BYTE> Sequence(int length)
{
    std::vector<BYTE> bytes(static_cast<size_t>(length));
    std::iota(bytes.begin(), bytes.end(), BYTE(1));
    return bytes;
}

std::unique_ptr<CSendData> Frame(int length)
{
    auto data = std::make_unique<CSendData>();
    data->SetBuffer(Sequence(length));
    data->SetLength(length);
    return data;
}

// Resets the global link type when the test scope ends, even when a failed assertion returns
// early.
struct LinkTypeReset {
    ~LinkTypeReset() { g_nLinkType = 0; }
};

} // namespace

TEST(SendData, StartsWithItsInitialValues)
{
    const CSendData data;
    EXPECT_EQ(data.GetBuffer(), nullptr);
    EXPECT_EQ(data.GetLength(), 0);
    EXPECT_EQ(data.GetPending(), 1);
    EXPECT_EQ(data.GetSendOffset(), 0);
    EXPECT_EQ(data.GetRetryCount() + data.GetCounted() + data.GetProgressPos() + data.GetReadBatchEnd() +
                  data.GetSendBatchEnd() + data.GetCommandCode() + data.GetProgressDialogMark() +
                  data.GetRestartFlag() + data.GetBusyReply(),
              0);
}

TEST(SendData, ReportsCarryAZeroIdAndUpTo64FrameBytesZeroPadded)
{
    struct Case {
        int length;
        std::vector<int> bytesPerReport;
    };
    // 312 bytes give four full reports and 312 - 256 = 56 in the last; 65 bytes spill one byte
    // into a second report.
    for (const Case& c : {Case{24, {24}}, Case{64, {64}}, Case{65, {64, 1}}, Case{312, {64, 64, 64, 64, 56}}}) {
        SCOPED_TRACE(c.length);
        const auto owner = Frame(c.length);
        CSendData& data = *owner;
        std::vector<BYTE> sent;
        for (int expected : c.bytesPerReport) {
            std::array<BYTE, kReportSize> report;
            report.fill(0xCC);
            ASSERT_EQ(data.NextChunk(report.data()), 1);
            EXPECT_EQ(report[0], 0);
            sent.insert(sent.end(), report.begin() + 1, report.begin() + 1 + expected);
            for (int i = 1 + expected; i < kReportSize; ++i)
                EXPECT_EQ(report[size_t(i)], 0) << "padding at " << i;
        }
        EXPECT_EQ(sent, Sequence(c.length));

        std::array<BYTE, kReportSize> untouched;
        untouched.fill(0xCC);
        EXPECT_EQ(data.NextChunk(untouched.data()), 0);
        EXPECT_EQ(untouched[0], 0xCC) << "a finished frame leaves the report alone";

        data.Rewind();
        EXPECT_EQ(data.NextChunk(untouched.data()), 1);
        EXPECT_EQ(untouched[1], 1);
    }
}

TEST(SendData, NeverReadsPastItsBufferWhateverTheLengthSays)
{
    CSendData data;
    data.SetBuffer(Sequence(10));
    // The length claims 200 but the buffer holds 10, so the first report carries bytes 1 to 10
    // with zeros after them, and the frame then counts as finished.
    data.SetLength(200);
    std::array<BYTE, kReportSize> report{};
    ASSERT_EQ(data.NextChunk(report.data()), 1);
    EXPECT_EQ(report[10], 10);
    EXPECT_EQ(report[11], 0);
    EXPECT_EQ(data.NextChunk(report.data()), 0);
}

TEST(SendData, BatchEndsFollowTheSendOffsetOnlyWithoutALink)
{
    LinkTypeReset reset;
    auto owner = Frame(24);
    CSendData& data = *owner;
    data.SetReadBatchEnd(1);
    data.SetSendBatchEnd(1);
    data.SetPending(0);

    // Without a link (type 0), HasMoreToSend and the batch-end flags follow the send offset,
    // flipping once the only chunk is taken. With link type 2, the pending flag, set to 0 above,
    // decides instead.
    g_nLinkType = 0;
    EXPECT_EQ(data.HasMoreToSend(), 1);
    EXPECT_EQ(data.IsReadBatchEnd(), 0);
    EXPECT_EQ(data.IsSendBatchEnd(), 0);
    std::array<BYTE, kReportSize> report{};
    data.NextChunk(report.data());
    EXPECT_EQ(data.HasMoreToSend(), 0);
    EXPECT_EQ(data.IsReadBatchEnd(), 1);
    EXPECT_EQ(data.IsSendBatchEnd(), 1);

    data.Rewind();
    g_nLinkType = 2;
    EXPECT_EQ(data.HasMoreToSend(), 0) << "with a link the pending flag answers";
    EXPECT_EQ(data.IsReadBatchEnd(), 1);
    EXPECT_EQ(data.IsSendBatchEnd(), 1);
}
