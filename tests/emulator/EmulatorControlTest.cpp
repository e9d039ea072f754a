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
    // A spec is a fault name with an optional ":count". A missing count means 1, "busy" names
    // Fault::UpdateStep, and -1 is accepted.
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
        // FaultName gives text that parses back to the same fault.
        EXPECT_EQ(emulator::ParseFaultSpec(emulator::FaultName(c.fault))->fault, c.fault);
    }
    // Refused: unknown names, an empty or non-numeric count, a count below -1, trailing
    // characters, and an "@" trigger that is empty, zero, non-numeric, negative or has other than
    // one to three parts.
    for (const char* bad : {"nope", "checksum:", "checksum:x", "drop:-2", "drop:1x", "", "silence@", "silence@0",
                            "silence@1/2/3/4", "silence@1//4", "silence@x", "silence@2/-1"})
        EXPECT_FALSE(emulator::ParseFaultSpec(bad)) << bad;
}

TEST(EmulatorFaults, AnArmedFaultStartsWithTheAnswerToTheChosenWrite)
{
    // The text after "@" is count/slot/type: the second write to slot 3 of type 4 arms the fault,
    // and -1 keeps it on for good.
    const auto spec = emulator::ParseFaultSpec("silence:-1@2/3/4");
    ASSERT_TRUE(spec && spec->trigger);
    EXPECT_EQ(spec->times, -1);
    EXPECT_EQ(spec->trigger->count, 2);
    EXPECT_EQ(spec->trigger->slot, 3);
    EXPECT_EQ(spec->trigger->type, 4);
    // With only a count given, the slot is -1.
    EXPECT_EQ(emulator::ParseFaultSpec("drop@5")->trigger->slot, -1) << "any slot, any block";

    DeviceEmulator device;
    emulator::ApplyFaultSpec(device, *spec);
    // Item 0 of an output in a slot.
    const auto answered = [&device](std::uint8_t command, std::uint8_t slot, std::uint8_t output) {
        emulator::WireFrame f;
        f.command = command;
        f.slot = slot;
        f.type = 4;
        f.channel = output;
        if (command == kWrite)
            f.payload = Bytes(8, 0x11);
        return !device.Receive(emulator::EncodeFrame(f)).empty();
    };
    // Only writes to slot 3 of type 4 count toward the trigger: the read to slot 3 and the write
    // to slot 2 do not.
    EXPECT_TRUE(answered(kRead, 3, 0)) << "a read does not count";
    EXPECT_TRUE(answered(kWrite, 2, 0)) << "another slot does not count";
    EXPECT_TRUE(answered(kWrite, 3, 0)) << "the first write to slot 3";
    EXPECT_FALSE(answered(kWrite, 3, 1)) << "the second is stored and not answered";
    // The silenced write was still stored. Outputs start at byte 1448 and take 296 bytes each, so
    // this is output 1, item 0.
    EXPECT_EQ(device.Image(3)[1448 + 296], 0x11);
    EXPECT_FALSE(answered(kRead, 0, 0)) << "nor anything after it";
}

TEST(EmulatorControl, SwitchesFaultsSetsBytesDumpsAndRefusesWhatItDoesNotKnow)
{
    QTemporaryDir dir;
    DeviceEmulator device;
    emulator::EmulatorControl control(device);

    // "checksum:2" corrupts the next two answers. The three reads below give two answers the
    // reader rejects and one clean one.
    EXPECT_EQ(control.Execute("fault checksum:2"), "ok");
    std::vector<Bytes> all;
    for (int i = 0; i < 3; ++i)
        for (Bytes& d : device.Receive(PcFrame(kRead, kSystem, 4)))
            all.push_back(d);
    int rejected = 0;
    EXPECT_EQ(Answers(all, &rejected).size(), 1u) << "two corrupt answers, then the fault is over";
    EXPECT_EQ(rejected, 2);

    // A drop fault takes the link down at the next frame, and Reconnect is needed before the
    // device is used again.
    EXPECT_EQ(control.Execute("fault drop"), "ok");
    device.Receive(PcFrame(kRead, kSystem, 4));
    EXPECT_FALSE(device.Connected());
    device.Reconnect();

    // The arguments are slot, offset and hex bytes: the six hex pairs become the first six bytes
    // of slot 0's image.
    EXPECT_EQ(control.Execute("set 0 0 4c6976696e67"), "ok");
    const Bytes working = device.Image(0);
    EXPECT_EQ(Bytes(working.begin(), working.begin() + 6), (Bytes{'L', 'i', 'v', 'i', 'n', 'g'}));

    const std::string path = dir.filePath("dump.txt").toStdString();
    // The dump file holds the images in a form ReadMemoryDump reads back unchanged.
    EXPECT_EQ(control.Execute("dump " + path), "ok");
    const auto dump = emulator::ReadMemoryDump(path);
    ASSERT_TRUE(dump);
    EXPECT_EQ(dump->images[0], device.Image(0));

    // rfind with position 0 only matches at the start, so each bad command must answer with text
    // that begins "error ".
    for (const char* bad : {"fault nope", "set 7 0 00", "set 0 4999 0102", "set 0 0 0g", "set 0", "dump",
                            "frobnicate", ""})
        EXPECT_EQ(control.Execute(bad).rfind("error ", 0), 0u) << bad;
    EXPECT_EQ(control.Execute("dump " + dir.filePath("no/such/dir/dump.txt").toStdString()).rfind("error ", 0), 0u);
}

TEST(ControlPort, AnswersCommandsOverLoopbackOnly)
{
    DeviceEmulator device;
    emulator::EmulatorControl control(device);
    // An address other than loopback gets no listening port.
    EXPECT_FALSE(emulator::ControlPort(control, "0.0.0.0").Listening());

    emulator::ControlPort port(control, "127.0.0.1");
    ASSERT_TRUE(port.Listening());
    // "silence:-1" silences every answer until "fault none" clears it, after which a read is
    // answered again.
    EXPECT_EQ(emulator::ControlRequest("127.0.0.1", port.Port(), "fault silence:-1"), "ok");
    EXPECT_TRUE(device.Receive(PcFrame(kRead, kSystem, 4)).empty());
    EXPECT_EQ(emulator::ControlRequest("127.0.0.1", port.Port(), "fault none"), "ok");
    EXPECT_EQ(Answers(device.Receive(PcFrame(kRead, kSystem, 4))).size(), 1u);
    EXPECT_EQ(emulator::ControlRequest("127.0.0.1", port.Port(), "what"), "error unknown command what");
}
