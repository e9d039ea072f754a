// The frame log follows the traffic from outside without changing it: one line per frame each way, decoded, with
// the fault an answer suffered and the link going down and up.
#include "EmulatorTestSupport.h"

#include "support/emulator/DeviceEmulator.h"
#include "support/emulator/FrameLog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>

using namespace emulator_test;
using emulator::DeviceEmulator;
using emulator::Fault;

namespace {

std::vector<std::string> LinesOf(std::FILE* file)
{
    // Writing left the file position at the end, so the file is rewound before reading.
    std::rewind(file);
    std::vector<std::string> lines;
    char buffer[4096];
    // The trailing newline is removed from each line. A line longer than 4095 characters would
    // come back as more than one entry.
    while (std::fgets(buffer, sizeof buffer, file)) {
        std::string line = buffer;
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(FrameLog, WritesEveryFrameBothWaysWithItsFieldsFaultsAndTheLink)
{
    // std::tmpfile's file is removed when it is closed at the end.
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    DeviceEmulator device;
    emulator::FrameLog log(file);
    device.AttachObserver(&log);

    // A clean read, a checksum-corrupted write, then a read with a drop fault, which takes the
    // link down before Reconnect brings it up. Each step adds the lines expected below.
    const std::vector<Bytes> identity = device.Receive(PcFrame(kRead, kSystem, 4));
    device.SetFault(Fault::CorruptChecksum);
    const std::vector<Bytes> corrupt = device.Receive(PcFrame(kWrite, kOutputs, 2, 10, {1, 2, 3, 4, 5, 6, 7, 8}));
    device.SetFault(Fault::Drop);
    device.Receive(PcFrame(kRead, kSystem, 52));
    device.Reconnect();

    const std::vector<std::string> expected = {
        "pc>dev read slot=0 type=9 sub=4 index=0 link=0 len=0",
        "dev>pc data slot=0 type=9 sub=4 index=0 link=0 len=11 bytes=524552492d56312e302e38",
        "pc>dev write slot=0 type=4 ch=2 index=10 link=0 len=8 bytes=0102030405060708",
        "dev>pc ack slot=0 type=4 ch=2 index=10 link=0 len=8 bytes=0000000000000000 fault=checksum",
        "pc>dev read slot=0 type=9 sub=52 index=0 link=0 len=0",
        "dev>pc data slot=0 type=9 sub=52 index=0 link=0 len=1 bytes=00 fault=drop",
        "link down",
        "link up",
    };
    const std::vector<std::string> lines = LinesOf(file);
    ASSERT_EQ(lines.size(), expected.size());
    // Each line starts with a seconds stamp, padded with spaces and carrying three decimals. Only
    // the text after it is compared, since the stamp changes from run to run.
    const std::regex stamped(R"( *\d+\.\d{3} (.*))");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[i], m, stamped)) << lines[i];
        EXPECT_EQ(m[1].str(), expected[i]);
    }

    // The log changes nothing the device does: the same answers as without it.
    DeviceEmulator plain;
    // A device without the log gives byte-identical answers and ends with the same working image.
    EXPECT_EQ(identity, plain.Receive(PcFrame(kRead, kSystem, 4)));
    plain.SetFault(Fault::CorruptChecksum);
    EXPECT_EQ(corrupt, plain.Receive(PcFrame(kWrite, kOutputs, 2, 10, {1, 2, 3, 4, 5, 6, 7, 8})));
    EXPECT_EQ(device.Image(0), plain.Image(0));
    std::fclose(file);
}
