// The serial link over a pseudo-terminal pair with the device emulator on the other end: the port's line
// settings, an exchange that is acknowledged and popped, and a silent device that gets the frame twice before
// the link is declared lost.
#include "../DeviceTestFixture.h"

#include "device/link/DeviceLink.h"
#include "device/link/LinkMessages.h"
#include "device/protocol/FrameBuilders.h"
#include "device/protocol/FrameFormat.h"
#include "device/serial/SerialLink.h"
#include "support/FinishesUnaided.h"
#include "support/ProcessCpuTime.h"
#include "support/emulator/PtyEmulatorServer.h"

#include <fcntl.h>
#include <unistd.h>

#include <thread>

using namespace std::chrono_literals;
using emulator::Bytes;

namespace {

class SerialLinkTest : public ::testing::Test {
protected:
    // Opens a pseudo-terminal served by the device emulator and points g_strComPort at its slave
    // path, so ConnectSerial opens a real terminal device.
    void SetUp() override
    {
        device_test::ClearDeviceGlobals();
        ASSERT_TRUE(server.Open());
        g_strComPort = QString::fromStdString(server.SlavePath());
    }
    // Closes the port and resets the sending pointer, port name, firmware mode and device globals,
    // which later tests share.
    void TearDown() override
    {
        serial.m_SerialPort.ClosePort();
        SetSendingData(nullptr);
        g_strComPort = QStringLiteral("NULL");
        g_bFirmwareMode = 0;
        device_test::ClearDeviceGlobals();
    }

    // What the caller of the serial cycle does: open the run gate with a write request, wait for the reply.
    bool Exchange()
    {
        // SerialDataCycle returning 1 means a frame was handed over. ReplyDone is cleared before
        // the two events are signalled, so an earlier completion is not mistaken for this reply.
        if (serial.SerialDataCycle() != 1)
            return false;
        serial.m_SerialPort.ReplyDone().Reset(0);
        serial.m_SerialPort.SignalEvent(CSerialPort::kWriteRequest);
        serial.m_SerialPort.SignalEvent(CSerialPort::kRunGate);
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        // Polls ReplyDone every 5 ms and gives up after 5 seconds.
        while (!serial.m_SerialPort.ReplyDone().Wait(0, 5ms)) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            QCoreApplication::processEvents(); // the parser may wait for the view
        }
        return true;
    }
    // Counts the frames of one type that the emulator received.
    int Sent(int type) const
    {
        int n = 0;
        for (const auto& f : device.ReceivedFrames())
            n += f.type == type;
        return n;
    }

    // The members are declared in this order so that the emulator exists before the server that
    // serves it and the link before the serial object built on it; they are destroyed in reverse
    // order.
    testing_support::RecordingReceiver view;
    emulator::DeviceEmulator device;
    emulator::PtyEmulatorServer server{device};
    CDeviceLink link{view.GetSafeHwnd()};
    CSerialLink serial{link};
};

} // namespace

TEST_F(SerialLinkTest, ThePortOpensAt57600EightBitsNoParityOneStopBit)
{
    ASSERT_EQ(serial.ConnectSerial(), 1);
    EXPECT_EQ(link.IsConnected(), 1);
    EXPECT_TRUE(serial.m_SerialPort.IsMonitorAlive());
    const termios line = serial.m_SerialPort.GetDcb();
    EXPECT_EQ(cfgetospeed(&line), speed_t(B57600));
    EXPECT_EQ(line.c_cflag & CSIZE, tcflag_t(CS8));
    // Parity and two stop bits share one mask, so either one being set fails the check.
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB), 0u);
    EXPECT_EQ(serial.m_SerialPort.GetEventMask(), 9u);
    EXPECT_EQ(serial.m_SerialPort.GetWriteBufferSize(), 512u);
    EXPECT_EQ(serial.m_SerialPort.ClosePort(), 1);
    EXPECT_FALSE(serial.m_SerialPort.IsMonitorAlive());
    EXPECT_FALSE(serial.m_SerialPort.IsOpen());
}

TEST_F(SerialLinkTest, APortThatCannotBeOpenedConnectsNothing)
{
    g_strComPort = QStringLiteral("NULL");
    EXPECT_EQ(serial.ConnectSerial(), 0);
    EXPECT_EQ(link.IsConnected(), 0);
    EXPECT_FALSE(serial.m_SerialPort.IsMonitorAlive());
}

TEST_F(SerialLinkTest, AFrameIsAcknowledgedAndPoppedAndAReadIsFiledAway)
{
    ASSERT_EQ(serial.ConnectSerial(), 1);
    // Offset 280 inside output block 9, whose block starts at 1448 + 9 * 296 = 4112.
    const int itemOffset = 1448 + 9 * 296 + 280;
    const Bytes edited{1, 3, 5, 7, 9, 11, 13, 15};
    std::copy(edited.begin(), edited.end(), g_PresetImage + itemOffset);
    link.m_Command.AddCommand(MakeBlockFrame(frame::kTypeOutput, 9, 35));
    ASSERT_TRUE(Exchange());
    EXPECT_EQ(link.m_Command.GetCount(), 0) << "the acknowledge popped the frame";
    const Bytes stored = device.Image(0);
    EXPECT_EQ(Bytes(stored.begin() + itemOffset, stored.begin() + itemOffset + 8), edited);

    // Puts a known record into the emulator's output 3, so the read frame's reply can be checked
    // byte for byte in g_PresetImage.
    device.SetImageBytes(0, 1448 + 3 * 296, Bytes(296, 0xA7));
    link.m_Command.AddCommand(MakeReadFrame(0, frame::kTypeOutput, 3, TRUE, FALSE));
    ASSERT_TRUE(Exchange());
    EXPECT_EQ(link.m_Command.GetCount(), 0);
    EXPECT_EQ(Bytes(g_PresetImage + 1448 + 3 * 296, g_PresetImage + 1448 + 4 * 296), Bytes(296, 0xA7));
    EXPECT_EQ(Sent(frame::kTypeOutput), 2) << "each frame went out once";
    QCoreApplication::processEvents();
    EXPECT_EQ(view.Count(WM_LINK_LOST), 0);
}

TEST_F(SerialLinkTest, WithoutAReplyTheFrameIsSentAgainAndThenTheLinkIsLost)
{
    ASSERT_EQ(serial.ConnectSerial(), 1);
    // Silence makes the emulator stop answering; the test then expects exactly two sends before
    // WM_LINK_LOST, with the frame still queued.
    device.SetFault(emulator::Fault::Silence, -1);
    link.m_Command.AddCommand(MakeBlockFrame(frame::kTypeOutput, 0, 0));
    ASSERT_EQ(serial.SerialDataCycle(), 1);
    serial.m_SerialPort.SignalEvent(CSerialPort::kWriteRequest);
    serial.m_SerialPort.SignalEvent(CSerialPort::kRunGate);
    ASSERT_TRUE(view.WaitFor(WM_LINK_LOST, 1, 10s));
    EXPECT_EQ(view.Messages().back().lParam, 3);
    EXPECT_EQ(Sent(frame::kTypeOutput), 2) << "sent once, and once more on the second time-out";
    EXPECT_EQ(link.m_Command.GetCount(), 1);
    EXPECT_EQ(serial.m_SerialPort.ClosePort(), 1) << "a port whose link ended still closes";
}

TEST_F(SerialLinkTest, TheCycleHandsOverTheHeadOrFetchesTheNextChange)
{
    // fetches counts calls to the change source, which shows when the cycle asks for a new change.
    int fetches = 0;
    link.SetChangeSource([&] { return ++fetches, MakeBlockFrame(7, 0, 0); });
    EXPECT_EQ(serial.SerialDataCycle(), 0) << "nothing while disconnected";
    EXPECT_EQ(fetches, 0);

    link.SetConnected(1);
    g_bFirmwareMode = 1;
    EXPECT_EQ(serial.SerialDataCycle(), 0);
    EXPECT_EQ(fetches, 0) << "no change pump during a firmware update";
    g_bFirmwareMode = 0;
    EXPECT_EQ(serial.SerialDataCycle(), 0);
    EXPECT_EQ(fetches, 1);
    // With g_SerialState[0] set, the cycle returns 1, makes the queue head the frame being sent
    // and clears the flag.
    g_SerialState[0] = 1;
    EXPECT_EQ(serial.SerialDataCycle(), 1);
    EXPECT_EQ(SendingData(), link.m_Command.GetHead());
    EXPECT_EQ(g_SerialState[0], 0) << "a fresh exchange";
    link.SetConnected(0);
}

TEST(SerialLineSettings, TheSettingsTextIsTurnedIntoLineSettings)
{
    struct Case {
        const char* text;
        bool valid;
        speed_t speed;
        tcflag_t size;
        tcflag_t flags; // parity and stop bits
    };
    // Only the key=value form is accepted. An unsupported baud rate, parity letter, data size or
    // stop count, or the comma form, is rejected.
    const Case cases[] = {
        {"baud=57600 parity=N data=8 stop=1", true, B57600, CS8, 0},
        {"baud=9600 parity=E data=7 stop=2", true, B9600, CS7, PARENB | CSTOPB},
        {"baud=115200 parity=O data=8 stop=1", true, B115200, CS8, PARENB | PARODD},
        {"baud=12345 parity=N data=8 stop=1", false, 0, 0, 0},
        {"baud=57600 parity=X data=8 stop=1", false, 0, 0, 0},
        {"baud=57600 parity=N data=9 stop=1", false, 0, 0, 0},
        {"baud=57600 parity=N data=8 stop=3", false, 0, 0, 0},
        {"57600,N,8,1", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        termios line{};
        ASSERT_EQ(BuildLineSettings(c.text, line), c.valid) << c.text;
        if (!c.valid)
            continue;
        EXPECT_EQ(cfgetispeed(&line), c.speed) << c.text;
        EXPECT_EQ(line.c_cflag & CSIZE, c.size) << c.text;
        EXPECT_EQ(line.c_cflag & (PARENB | PARODD | CSTOPB), c.flags) << c.text;
        EXPECT_EQ(line.c_lflag & (ICANON | ECHO), 0u) << "raw: bytes pass unchanged";
    }
}

TEST_F(SerialLinkTest, AnOpenGateWithNothingToSendLeavesTheMonitorWaitingAndTheNextFrameStillGoesOut)
{
    ASSERT_EQ(serial.ConnectSerial(), 1);
    const auto cpu = testing_support::ProcessCpuTime;
    // Opening the gate with no frame queued must not make the monitor spin: over 300 ms the
    // process may use less than 150 ms of CPU.
    serial.m_SerialPort.ResumeMonitoring(); // nothing is being sent
    const auto cpuBefore = cpu();
    std::this_thread::sleep_for(300ms);
    EXPECT_LT(cpu() - cpuBefore, 150ms) << "the monitor ran empty passes without waiting";

    link.m_Command.AddCommand(MakeBlockFrame(7, 0, 0));
    EXPECT_TRUE(Exchange()) << "the gate opens for the next frame as before";
    EXPECT_EQ(link.m_Command.GetCount(), 0);
}

TEST_F(SerialLinkTest, APortThatStopsDrainingStillAnswersAndClosesAtOnce)
{
    // A second opener of the line, before the port takes it exclusively, suspends its output.
    const int line = ::open(server.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(line, 0);
    ASSERT_EQ(serial.ConnectSerial(), 1);
    // TCOOFF on the second descriptor suspends output on the line, so the port's write cannot
    // drain.
    ASSERT_EQ(tcflow(line, TCOOFF), 0);
    link.m_Command.AddCommand(MakeBlockFrame(frame::kTypeOutput, 0, 0));
    ASSERT_EQ(serial.SerialDataCycle(), 1);
    serial.m_SerialPort.SignalEvent(CSerialPort::kWriteRequest);
    serial.m_SerialPort.SignalEvent(CSerialPort::kRunGate);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Waits up to 10 s until the monitor has taken the write request, so the write is under way
    // while output is held.
    while (serial.m_SerialPort.IsEventSet(CSerialPort::kWriteRequest) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    ASSERT_FALSE(serial.m_SerialPort.IsEventSet(CSerialPort::kWriteRequest)) << "the monitor took the write";

    const auto resumeOutput = [line] { tcflow(line, TCOON); };
    bool open = false;
    // IsOpen and ClosePort must each return while output is still suspended; resumeOutput is
    // passed to FinishesUnaided as the release.
    EXPECT_TRUE(testing_support::FinishesUnaided([&] { open = serial.m_SerialPort.IsOpen(); }, resumeOutput));
    EXPECT_TRUE(open);
    EXPECT_TRUE(testing_support::FinishesUnaided([&] { serial.m_SerialPort.ClosePort(); }, resumeOutput));
    EXPECT_FALSE(serial.m_SerialPort.IsMonitorAlive());
    ::close(line);
}
