// Update files made by the test, loaded and turned into the loader's frames step by step, as the firmware cycles
// take them from an empty queue.
#include "../FirmwareTestSupport.h"

#include "device/firmware/FirmwareFrames.h"
#include "device/firmware/UpgradeFilePath.h"
#include "device/link/DeviceLink.h"
#include "device/net/Net_Socket.h"
#include "platform/Language.h"
#include "support/FinishesUnaided.h"
#include "support/NamedPipe.h"
#include "support/RecordingFileDialog.h"
#include "support/RecordingMessageBox.h"
#include "support/RecordingReceiver.h"
#include "support/emulator/EmulatorCodec.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace firmware_test;
using emulator::Bytes;

namespace {

// One queued frame as Drain took it off the link's command queue.
struct SentFrame {
    int code;       // the update code the send object carries
    int calls;      // which call of QueueNextUpdateFrames queued it (1-based)
    int length;
    emulator::WireFrame wire; // decoded by the emulator's own codec
};

class FirmwareFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_nLanguage = 0;
        g_bUpdateDone = 1; // loading clears it
    }
    void TearDown() override { g_strUpgradeFile.clear(); }

    int Load(const QByteArray& bytes)
    {
        g_strUpgradeFile = WriteFile(dir, QStringLiteral("update.bin"), bytes);
        return update.LoadUpdateFile();
    }

    // Runs the queueing the way the write steps do: whenever the queue is empty, until nothing more comes.
    std::vector<SentFrame> Drain()
    {
        std::vector<SentFrame> frames;
        // Each pass calls the queueing once, then takes every frame it queued off the queue. The
        // first call that queues nothing ends the drain, so an unloaded or refused file gives an
        // empty result.
        for (int call = 1;; ++call) {
            update.QueueNextUpdateFrames();
            if (link.m_Command.GetCount() == 0)
                return frames;
            while (const auto head = link.m_Command.GetHead()) {
                emulator::FrameReader reader;
                reader.Push(head->GetBuffer(), std::size_t(head->GetLength()));
                const auto wire = reader.Next();
                EXPECT_TRUE(wire.has_value()) << "code " << head->GetCommandCode();
                // Every queued update frame must carry a non-zero progress position.
                EXPECT_NE(head->GetProgressPos(), 0);
                frames.push_back({head->GetCommandCode(), call, head->GetLength(), wire.value_or(emulator::WireFrame{})});
                link.m_Command.PopCommand();
            }
        }
    }

    static std::vector<SentFrame> OfCode(const std::vector<SentFrame>& frames, int code)
    {
        std::vector<SentFrame> out;
        for (const auto& f : frames)
            if (f.code == code)
                out.push_back(f);
        return out;
    }

    // Only neighbouring equal codes are merged, so a code that came back later in the run would
    // appear twice.
    static std::vector<int> Codes(const std::vector<SentFrame>& frames)
    {
        std::vector<int> codes;
        for (const auto& f : frames)
            if (codes.empty() || codes.back() != f.code)
                codes.push_back(f.code); // runs of data frames collapse to one entry
        return codes;
    }

    QTemporaryDir dir;
    testing_support::RecordingReceiver view;
    testing_support::RecordingMessageBox box;
    RecordingFirmwareView firmwareView;
    CDeviceLink link{view.GetSafeHwnd()};
    CFirmwareUpdate update{link, firmwareView};
};

// Every update frame has the same fixed header fields, and its channel equals the update code. The
// frame length is always its payload plus 16 bytes.
void ExpectUpdateFrame(const SentFrame& f, int payload)
{
    EXPECT_EQ(f.wire.command, 0xA1);
    EXPECT_EQ(f.wire.address, 1);
    EXPECT_EQ(f.wire.slot, 0);
    EXPECT_EQ(f.wire.type, 9);
    EXPECT_EQ(f.wire.channel, f.code);
    EXPECT_EQ(f.wire.index, 0);
    EXPECT_EQ(f.wire.link, 0);
    EXPECT_EQ(int(f.wire.payload.size()), payload);
    EXPECT_EQ(f.length, payload + 16);
}

// Reads the first four payload bytes as a little-endian 32-bit address.
std::uint32_t AddressOf(const Bytes& p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

TEST_F(FirmwareFileTest, LongFileWithBothImagesSendsEveryStepInOrder)
{
    const QByteArray mcu = Pattern(4 + 100, 9);
    const QByteArray file = LongFile(&mcu);
    ASSERT_EQ(Load(file), 1);
    EXPECT_EQ(g_bHasDspImage, 1);
    EXPECT_EQ(g_bHasMcuImage, 1);
    EXPECT_EQ(g_bUpdateDone, 0);
    EXPECT_EQ(update.Checksum(), XorChecksum(mcu));
    // Steps: (L - 5 - 0x3FFFF) / 48 + 5957, and six more for the dialog.
    const int steps = int((file.size() - 5 - update::kDspImageSize) / 48) + 5957;
    EXPECT_EQ(firmwareView.ranges, std::vector<int>{steps});
    EXPECT_EQ(g_nUpgradeSteps, steps + 6);

    const std::vector<SentFrame> frames = Drain();
    EXPECT_EQ(Codes(frames), (std::vector<int>{0xFF, 0x36, 0x3A, 0x3B, 0x37, 0x38, 0x39}));

    // The boot request stands alone; the first DSP call brings start, erase and the first data frame.
    ASSERT_GE(frames.size(), 4u);
    EXPECT_EQ(frames[0].calls, 1);
    ExpectUpdateFrame(frames[0], 48);
    // The boot payload alternates 0x43 at even positions and 0x11 at odd ones.
    for (std::size_t i = 0; i < 48; ++i)
        EXPECT_EQ(frames[0].wire.payload[i], i % 2 ? 0x11 : 0x43);
    for (std::size_t i = 1; i <= 3; ++i)
        EXPECT_EQ(frames[i].calls, 2);
    ExpectUpdateFrame(frames[1], 16);
    ExpectUpdateFrame(frames[2], 16);
    // The start frame carries 16 zero bytes.
    EXPECT_EQ(frames[1].wire.payload, Bytes(16, 0));

    const auto dsp = OfCode(frames, 0x3B);
    ASSERT_EQ(dsp.size(), 5958u);
    const QByteArray image = DspImage();
    for (std::size_t k = 0; k < dsp.size(); ++k) {
        ExpectUpdateFrame(dsp[k], 48);
        ASSERT_EQ(AddressOf(dsp[k].wire.payload), k * 44) << k;
        // 5957 full frames carry 262108 bytes, so the last frame carries the remaining 35 bytes of
        // the 0x3FFFF-byte image.
        const std::size_t n = k + 1 < dsp.size() ? 44 : 35;
        ASSERT_TRUE(std::equal(dsp[k].wire.payload.begin() + 4, dsp[k].wire.payload.begin() + 4 + long(n),
                               reinterpret_cast<const std::uint8_t*>(image.constData()) + k * 44))
            << k;
        ASSERT_EQ(dsp[k].calls, int(k) + 2) << "one data frame per call";
    }
    EXPECT_EQ(Bytes(dsp.back().wire.payload.begin() + 4 + 35, dsp.back().wire.payload.end()), Bytes(9, 0));

    // The MCU part follows on the next call, without a start command of its own.
    const auto header = OfCode(frames, 0x37);
    ASSERT_EQ(header.size(), 1u);
    ExpectUpdateFrame(header[0], 4);
    EXPECT_EQ(header[0].calls, dsp.back().calls + 1);
    EXPECT_EQ(header[0].wire.payload, Bytes(mcu.begin(), mcu.begin() + 4));
    EXPECT_EQ(OfCode(frames, 0x36).size(), 1u);

    const auto data = OfCode(frames, 0x38);
    // A 100-byte body takes 48, 48 and 4 bytes. The last frame is padded with 44 bytes of 0xFF.
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data[2].wire.payload, [&] {
        Bytes last(mcu.begin() + 4 + 96, mcu.end());
        last.resize(48, 0xFF);
        return last;
    }());
    const auto end = OfCode(frames, 0x39);
    ASSERT_EQ(end.size(), 1u);
    ExpectUpdateFrame(end[0], 1);
    // The end command is queued in the same call as the last data frame, not in a call of its own.
    EXPECT_EQ(end[0].calls, data[2].calls);
    EXPECT_EQ(end[0].wire.payload[0], XorChecksum(mcu));
    EXPECT_EQ(g_nDspStep, 3);
    EXPECT_EQ(g_nMcuStep, 4);
}

TEST_F(FirmwareFileTest, McuOnlyFilesFillTheirLastDataFrame)
{
    struct Case {
        int bodyAfterHeader;
        std::size_t dataFrames;
        int fill; // 0xFF bytes at the end of the last data frame
    };
    // Worked cases for the body after the header: 100 bytes give 3 frames with 44 fill bytes, 96
    // and 48 bytes fill whole frames, and an empty body still sends one frame of 48 fill bytes.
    for (const Case c : {Case{100, 3, 44}, Case{96, 2, 0}, Case{48, 1, 0}, Case{0, 1, 48}, Case{1, 1, 47}}) {
        SCOPED_TRACE(c.bodyAfterHeader);
        const QByteArray mcu = Pattern(4 + c.bodyAfterHeader, 21);
        ASSERT_EQ(Load(McuFile(mcu)), 1);
        EXPECT_EQ(g_bHasDspImage, 0);
        // For a 100-byte body, (4 + 104) / 48 = 2, and adding 6 gives 8 steps.
        EXPECT_EQ(g_nUpgradeSteps, (4 + int(mcu.size())) / 48 + 6);

        const std::vector<SentFrame> frames = Drain();
        EXPECT_EQ(Codes(frames), (std::vector<int>{0xFF, 0x36, 0x37, 0x38, 0x39}));
        EXPECT_EQ(OfCode(frames, 0x37).at(0).wire.payload, Bytes(mcu.begin(), mcu.begin() + 4));
        const auto data = OfCode(frames, 0x38);
        ASSERT_EQ(data.size(), c.dataFrames);
        Bytes sent;
        for (const auto& f : data) {
            ExpectUpdateFrame(f, 48);
            sent.insert(sent.end(), f.wire.payload.begin(), f.wire.payload.end());
        }
        Bytes expected(mcu.begin() + 4, mcu.end());
        expected.resize(expected.size() + std::size_t(c.fill), 0xFF);
        EXPECT_EQ(sent, expected);
        EXPECT_EQ(OfCode(frames, 0x39).at(0).wire.payload, Bytes{XorChecksum(mcu)});
        EXPECT_EQ(frames.back().code, 0x39);
    }
    // An image of its header alone sums to the seed.
    ASSERT_EQ(Load(McuFile(Pattern(4, 1))), 1);
    EXPECT_EQ(update.Checksum(), 0x12);
}

TEST_F(FirmwareFileTest, DspOnlyFileEndsWithTheEmptyMcuChecksum)
{
    for (const int extra : {0, 3}) { // the tag after the DSP image cut short is no tag
        ASSERT_EQ(Load(LongFile(nullptr) + QByteArray("WMC", extra)), 1);
        EXPECT_EQ(g_bHasMcuImage, 0);
        // Both files are 0x40004 or 0x40007 bytes long, so the division gives 0 and the step count
        // is 5957 + 6.
        EXPECT_EQ(g_nUpgradeSteps, (0x40004 + extra - 5 - 0x3FFFF) / 48 + 5957 + 6);
        const std::vector<SentFrame> frames = Drain();
        EXPECT_EQ(Codes(frames), (std::vector<int>{0xFF, 0x36, 0x3A, 0x3B, 0x39}));
        EXPECT_EQ(OfCode(frames, 0x3B).size(), 5958u);
        // With no MCU image, the end command carries the checksum seed 0x12.
        EXPECT_EQ(frames.back().wire.payload, Bytes{0x12});
        EXPECT_EQ(frames.back().calls, frames[frames.size() - 2].calls) << "queued with the last data frame";
        EXPECT_EQ(g_nDspStep, 4);
    }
}

TEST_F(FirmwareFileTest, LongFileWithoutDspTagCarriesItsMcuImageFromByte8)
{
    // The first four bytes are no DSP tag, so the MCU tag is looked for at byte 4 and the MCU
    // image starts at byte 8.
    const QByteArray mcu = Pattern(update::kLongFormSize + 40, 77);
    const QByteArray file = "XXXXWMCU" + mcu;
    ASSERT_EQ(Load(file), 1);
    EXPECT_EQ(g_bHasDspImage, 0);
    EXPECT_EQ(g_nUpgradeSteps, int((file.size() - 5) / 48) + 6);
    const std::vector<SentFrame> frames = Drain();
    EXPECT_EQ(Codes(frames), (std::vector<int>{0xFF, 0x36, 0x37, 0x38, 0x39}));
    EXPECT_EQ(OfCode(frames, 0x38).size(), std::size_t((mcu.size() - 4 + 47) / 48));
    EXPECT_EQ(frames.back().wire.payload, Bytes{XorChecksum(mcu)});
}

TEST_F(FirmwareFileTest, UnusableFilesAreRefusedWithNothingToSend)
{
    // The file is cut one byte short of the long form, so the DSP image is incomplete.
    const QByteArray dspCut = LongFile(nullptr).left(update::kLongFormSize - 1);
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"bad tag", "WXYZ" + Pattern(200, 1)},
        {"long file with neither tag", "WXYZWXYZ" + Pattern(update::kLongFormSize, 2)},
        {"DSP image cut short", dspCut},
        {"MCU header cut short", "WMCU\x01\x02"},
        {"shorter than a tag", "WMC"},
        {"empty", QByteArray()},
    };
    // A good file first: a refused one must not leave its images behind.
    const QByteArray mcu = Pattern(60, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first loads a good file. This shows that the refusal clears the earlier file's
        // images and steps.
        ASSERT_EQ(Load(McuFile(mcu)), 1);
        const auto before = box.Requests().size();
        EXPECT_EQ(Load(c.bytes), 0);
        ASSERT_EQ(box.Requests().size(), before + 1);
        EXPECT_EQ(box.Requests().back().text, QStringLiteral("Update file error!"));
        EXPECT_EQ(g_bHasDspImage, 0);
        EXPECT_EQ(g_bHasMcuImage, 0);
        EXPECT_EQ(g_nUpgradeSteps, 0);
        EXPECT_TRUE(Drain().empty());
        EXPECT_FALSE(g_strUpgradeFile.isEmpty()) << "the file exists: its name stays";
    }
    // With g_nLanguage set to 1, the same error is shown in the other language's text.
    g_nLanguage = 1;
    EXPECT_EQ(Load("WXYZ"), 0);
    EXPECT_EQ(box.Requests().back().text, QStringLiteral("更新文件错误!"));
}

TEST_F(FirmwareFileTest, PathsThatAreNoUpdateFileAreRefusedAtOnceAndForgotten)
{
    // Opening a named pipe with no writer could block. Releasing the pipe is FinishesUnaided's
    // fallback, and the check requires the load to return without that fallback.
    testing_support::NamedPipe pipe(dir, QStringLiteral("pipe.bin"));
    ASSERT_TRUE(pipe.Made());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.bin")));
    // A well-tagged MCU file one byte over the limit, made without writing its bytes.
    const QString oversized = WriteFile(dir, QStringLiteral("huge.bin"), McuFile(Pattern(60, 5)));
    // Growing the file is enough to put it over kMaxFileSize without writing all of its bytes.
    ASSERT_TRUE(QFile::resize(oversized, update::kMaxFileSize + 1));
    for (const QString& path : {pipe.Path(), dir.filePath(QStringLiteral("folder.bin")), oversized}) {
        SCOPED_TRACE(path.toStdString());
        ASSERT_EQ(Load(McuFile(Pattern(60, 5))), 1);
        const auto before = box.Requests().size();
        g_strUpgradeFile = path;
        int result = -1;
        EXPECT_TRUE(testing_support::FinishesUnaided([&] { result = update.LoadUpdateFile(); }, [&] { pipe.Release(); }))
            << "the window would wait on the file";
        EXPECT_EQ(result, 0);
        ASSERT_EQ(box.Requests().size(), before + 1);
        EXPECT_EQ(box.Requests().back().text, QStringLiteral("Update file error!"));
        // Unlike a file whose contents are refused, a path that is no usable file is forgotten.
        EXPECT_TRUE(g_strUpgradeFile.isEmpty());
        EXPECT_EQ(g_nUpgradeSteps, 0);
        EXPECT_TRUE(Drain().empty());
    }
}

TEST_F(FirmwareFileTest, MissingFileIsAnErrorAndForgetsThePath)
{
    g_strUpgradeFile = dir.filePath(QStringLiteral("missing.bin"));
    EXPECT_EQ(update.LoadUpdateFile(), 0);
    EXPECT_TRUE(g_strUpgradeFile.isEmpty());
    ASSERT_EQ(box.Requests().size(), 1u);
    EXPECT_EQ(box.Requests()[0].text, QStringLiteral("Update file error!"));
    EXPECT_TRUE(Drain().empty());
}

TEST_F(FirmwareFileTest, LoadingAgainStartsOverWithTheBootRequest)
{
    const QByteArray mcu = Pattern(300, 8);
    ASSERT_EQ(Load(McuFile(mcu)), 1);
    update.QueueNextUpdateFrames();
    update.QueueNextUpdateFrames();
    // The frames from the first two calls are thrown away. The reload must start again from the
    // boot request and clear g_bUpdateDone once more.
    link.m_Command.ClearQueue();
    g_bUpdateDone = 1;
    ASSERT_EQ(Load(McuFile(mcu)), 1);
    EXPECT_EQ(g_bUpdateDone, 0);
    const std::vector<SentFrame> frames = Drain();
    EXPECT_EQ(Codes(frames), (std::vector<int>{0xFF, 0x36, 0x37, 0x38, 0x39}));
    // A 300-byte image has a 296-byte body, and ceil(296 / 48) = 7 data frames.
    EXPECT_EQ(OfCode(frames, 0x38).size(), 7u);
}

TEST_F(FirmwareFileTest, ChooseUpdateFileTakesOnlyBinFiles)
{
    testing_support::RecordingFileDialog dialog;
    g_strUpgradeFile = QStringLiteral("/old/update.bin");

    // A cancelled dialog returns 0 and keeps the old path. The request asks to open a .bin file,
    // starting in the view's firmware folder.
    EXPECT_EQ(update.ChooseUpdateFile(), 0) << "cancelled";
    EXPECT_EQ(g_strUpgradeFile, QStringLiteral("/old/update.bin"));
    ASSERT_EQ(dialog.Requests().size(), 1u);
    EXPECT_TRUE(dialog.Requests()[0].open);
    EXPECT_EQ(dialog.Requests()[0].defaultExtension, QStringLiteral("bin"));
    EXPECT_EQ(dialog.Requests()[0].filter, QStringLiteral(".bin|*.bin||"));
    EXPECT_EQ(dialog.Requests()[0].folder, QStringLiteral("/firmware"));

    dialog.answer = QStringLiteral("/images/v2/update.hex");
    // A chosen file that is not .bin is stored but refused. The folder is left as it was, and
    // nothing is saved.
    EXPECT_EQ(update.ChooseUpdateFile(), 0);
    EXPECT_EQ(g_strUpgradeFile, QStringLiteral("/images/v2/update.hex"));
    EXPECT_EQ(firmwareView.saves, 0);
    EXPECT_EQ(firmwareView.folder, QStringLiteral("/firmware"));

    dialog.answer = QStringLiteral("/images/v3/update.bin");
    // A .bin choice returns 1, makes its directory the firmware folder, and saves the settings
    // once.
    EXPECT_EQ(update.ChooseUpdateFile(), 1);
    EXPECT_EQ(g_strUpgradeFile, QStringLiteral("/images/v3/update.bin"));
    EXPECT_EQ(firmwareView.folder, QStringLiteral("/images/v3"));
    EXPECT_EQ(firmwareView.saves, 1);
}

} // namespace
