// The control commands look into the device and switch its faults while it runs, locally and over the loopback
// control port.
#include "EmulatorTestSupport.h"

#include "support/emulator/ControlPort.h"
#include "support/emulator/DeviceEmulator.h"
#include "support/emulator/EmulatorControl.h"
#include "support/emulator/EmulatorFaults.h"
#include "support/emulator/MemoryDump.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace emulator_test;
using emulator::DeviceEmulator;
using emulator::Fault;

TEST(EmulatorFaults, ParsesNamesAndCountsAndRefusesTheRest)
{
    struct Case {
        const char* text;
        Fault fault;
        int times;
    };
    for (const Case& c : {Case{"checksum", Fault::CorruptChecksum, 1}, Case{"drop:3", Fault::Drop, 3},
                          Case{"busy:-1", Fault::UpdateStep, -1}, Case{"none", Fault::None, 1},
                          Case{"split:2", Fault::Split, 2}}) {
        const auto spec = emulator::ParseFaultSpec(c.text);
        ASSERT_TRUE(spec) << c.text;
        EXPECT_EQ(spec->fault, c.fault) << c.text;
        EXPECT_EQ(spec->times, c.times) << c.text;
        EXPECT_EQ(emulator::ParseFaultSpec(emulator::FaultName(c.fault))->fault, c.fault);
    }
    for (const char* bad : {"nope", "checksum:", "checksum:x", "drop:-2", "drop:1x", ""})
        EXPECT_FALSE(emulator::ParseFaultSpec(bad)) << bad;
}

TEST(EmulatorControl, SwitchesFaultsSetsBytesDumpsAndRefusesWhatItDoesNotKnow)
{
    QTemporaryDir dir;
    DeviceEmulator device;
    emulator::EmulatorControl control(device);

    EXPECT_EQ(control.Execute("fault checksum:2"), "ok");
    std::vector<Bytes> all;
    for (int i = 0; i < 3; ++i)
        for (Bytes& d : device.Receive(PcFrame(kRead, kSystem, 4)))
            all.push_back(d);
    int rejected = 0;
    EXPECT_EQ(Answers(all, &rejected).size(), 1u) << "two corrupt answers, then the fault is over";
    EXPECT_EQ(rejected, 2);

    EXPECT_EQ(control.Execute("fault drop"), "ok");
    device.Receive(PcFrame(kRead, kSystem, 4));
    EXPECT_FALSE(device.Connected());
    device.Reconnect();

    EXPECT_EQ(control.Execute("set 0 0 4c6976696e67"), "ok");
    const Bytes working = device.Image(0);
    EXPECT_EQ(Bytes(working.begin(), working.begin() + 6), (Bytes{'L', 'i', 'v', 'i', 'n', 'g'}));

    const std::string path = dir.filePath("dump.txt").toStdString();
    EXPECT_EQ(control.Execute("dump " + path), "ok");
    const auto dump = emulator::ReadMemoryDump(path);
    ASSERT_TRUE(dump);
    EXPECT_EQ(dump->images[0], device.Image(0));

    for (const char* bad : {"fault nope", "set 7 0 00", "set 0 4999 0102", "set 0 0 0g", "set 0", "dump",
                            "frobnicate", ""})
        EXPECT_EQ(control.Execute(bad).rfind("error ", 0), 0u) << bad;
    EXPECT_EQ(control.Execute("dump " + dir.filePath("no/such/dir/dump.txt").toStdString()).rfind("error ", 0), 0u);
}

TEST(ControlPort, AnswersCommandsOverLoopbackOnly)
{
    DeviceEmulator device;
    emulator::EmulatorControl control(device);
    EXPECT_FALSE(emulator::ControlPort(control, "0.0.0.0").Listening());

    emulator::ControlPort port(control, "127.0.0.1");
    ASSERT_TRUE(port.Listening());
    EXPECT_EQ(emulator::ControlRequest("127.0.0.1", port.Port(), "fault silence:-1"), "ok");
    EXPECT_TRUE(device.Receive(PcFrame(kRead, kSystem, 4)).empty());
    EXPECT_EQ(emulator::ControlRequest("127.0.0.1", port.Port(), "fault none"), "ok");
    EXPECT_EQ(Answers(device.Receive(PcFrame(kRead, kSystem, 4))).size(), 1u);
    EXPECT_EQ(emulator::ControlRequest("127.0.0.1", port.Port(), "what"), "error unknown command what");
}
