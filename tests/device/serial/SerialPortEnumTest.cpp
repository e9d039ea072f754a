// The serial-port list: which ports are listed, under which names, and the fallbacks of the shown texts.
#include "device/serial/SerialPortEnum.h"
#include "support/emulator/DeviceEmulator.h"
#include "support/emulator/PtyEmulatorServer.h"

#include <gtest/gtest.h>

// Each case passes a friendly name and a USB flag to MakeSerialPortRecord, then checks whether the
// port is listed, the shown name, the USB mark, the copied device path and the empty port name.
// With "Two (first) (second)" the first parenthesised part wins. A name without parentheses, or
// with empty ones as in "Broken ()", is not listed and leaves strFriendly empty. The CH340 case
// expects bUsb true although usbDevice is false, so that expectation rests on the name alone.
TEST(SerialPortEnum, APortIsListedByThePartOfItsNameInParentheses)
{
    struct Case {
        const char* friendly;
        bool usbDevice;
        bool listed;
        const char* shown;
        bool usb;
    };
    const Case cases[] = {
        {"USB-SERIAL CH340 (COM3)", false, true, "COM3", true},
        {"Communications Port (COM1)", false, true, "COM1", false},
        {"STM32 Virtual ComPort (ttyACM0)", true, true, "ttyACM0", true},
        {"Communications Port", false, false, "", false},
        {"Broken ()", false, false, "", false},
        {"Two (first) (second)", false, true, "first", false},
    };
    for (const Case& c : cases) {
        SerialPortInfo record;
        EXPECT_EQ(MakeSerialPortRecord(c.friendly, "/dev/ttyX", "desc", c.usbDevice, record), c.listed) << c.friendly;
        EXPECT_EQ(record.strFriendly, c.shown) << c.friendly;
        EXPECT_EQ(bool(record.bUsb), c.usb) << c.friendly;
        EXPECT_EQ(record.strDevicePath, "/dev/ttyX");
        EXPECT_TRUE(record.strPortName.isEmpty());
    }
}

TEST(SerialPortEnum, EmptyTextsFallBackToTheShownName)
{
    // FillSerialPortRecords is not called; the records are built by hand and then finished without
    // probing (FALSE). Entry 0 should get the text before its parenthesised part as its
    // description. Entry 1, which has no parentheses, takes its whole friendly name. Entry 2 has
    // only a port name and should get it as both friendly name and description. Entry 3 already
    // has a description and keeps it.
    std::vector<SerialPortInfo> list(4);
    list[0].strFriendly = "Serial Port (COM7)";
    list[1].strFriendly = "COM8";
    list[2].strPortName = "COM2";
    list[3].strFriendly = "(COM9)";
    list[3].strDescription = "kept";
    FinishSerialPortRecords(list, FALSE);
    EXPECT_EQ(list[0].strDescription, "Serial Port") << "the name before its parenthesised part";
    EXPECT_EQ(list[1].strDescription, "COM8");
    EXPECT_EQ(list[2].strFriendly, "COM2");
    EXPECT_EQ(list[2].strDescription, "COM2");
    EXPECT_EQ(list[3].strDescription, "kept");
}

TEST(SerialPortEnum, ProbingLeavesOutPortsThatCannotBeOpened)
{
    emulator::DeviceEmulator device;
    emulator::PtyEmulatorServer line(device);
    ASSERT_TRUE(line.Open());
    // The first path does not exist and the second is the pty slave the emulator serves. Without
    // probing both records stay. With probing (TRUE) only the port that can be opened is kept.
    std::vector<SerialPortInfo> list(2);
    list[0].strDevicePath = "/nonexistent/ttyS99";
    list[0].strFriendly = "gone";
    list[1].strDevicePath = QString::fromStdString(line.SlavePath());
    list[1].strFriendly = "pty";
    auto kept = list;
    FinishSerialPortRecords(kept, FALSE);
    EXPECT_EQ(kept.size(), 2u);
    FinishSerialPortRecords(list, TRUE);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].strFriendly, "pty");

    // The list starts with one blank record, so the loop also requires that this blank entry does
    // not survive EnumSerialPorts.
    std::vector<SerialPortInfo> present{SerialPortInfo{}};
    EnumSerialPorts(present, FALSE);
    for (const SerialPortInfo& port : present)
        EXPECT_FALSE(port.strFriendly.isEmpty()) << "only ports with a shown name are listed";
}
