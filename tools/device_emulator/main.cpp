// Serves the emulated processor on a loopback TCP port, one connection at a time, for trying the program without
// a processor.
//
//   vrqa_device_emulator [--port N] [--fault NAME[:TIMES][@COUNT[/SLOT[/TYPE]]]] [--split BYTES] [--log FILE] [--control PORT]
//                        [--speaker-map factory|empty]
//
// The address comes from VRQA730_DEVICE_ADDRESS ("host" or "host:port", a 127.x.x.x host), the port from --port,
// else from that variable, else 8899. Faults: silence, checksum, end, split, merged, empty, busy, drop; TIMES -1
// keeps the fault on; "@COUNT[/SLOT[/TYPE]]" after it holds the fault back until the answer to the COUNT-th write
// (to image SLOT, of block TYPE), e.g. "silence:-1@3/2/4" from the third output record written to slot 2. --log writes one line per frame in both directions (FrameLog.h); --control serves commands
// on the same host (EmulatorControl.h): a memory dump to a file, and faults switched while the device runs. Its
// firmware loader takes an update as the processor does, and the device restarts after a good one. The device
// comes with the factory speaker map (system items 10 and 11), as a processor out of the box does; --speaker-map
// empty starts it with no speaker positions.
#include "PortHolder.h"

#include "support/emulator/ControlPort.h"
#include "support/emulator/DeviceEmulator.h"
#include "support/emulator/EmulatorLoader.h"
#include "support/emulator/EmulatorFaults.h"
#include "support/emulator/FrameLog.h"
#include "support/emulator/TcpEmulatorServer.h"
#include "model/image/InitData.h"
#include "model/image/PresetImage.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

using namespace emulator;

namespace {

constexpr int kDefaultPort = 8899;
constexpr int kSpeakerMapItems[] = {10, 11};

struct Options {
    std::string host = "127.0.0.1";
    int port = kDefaultPort;
    std::string logPath;
    int controlPort = -1;
};

// System item `sub` as start-up left it in the program's system bytes.
Bytes SystemItemBytes(int sub)
{
    const std::uint8_t* item = g_SystemBlock + SystemItemOffset(sub);
    return Bytes(item, item + kItemSize);
}

bool ParseArguments(int argc, char** argv, Options& options, DeviceEmulator& device)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            return false;
        const std::string value = argv[++i];
        if (arg == "--port") {
            options.port = std::atoi(value.c_str());
        } else if (arg == "--split") {
            device.SetSplitSize(std::size_t(std::atoi(value.c_str())));
        } else if (arg == "--log") {
            options.logPath = value;
        } else if (arg == "--control") {
            options.controlPort = std::atoi(value.c_str());
        } else if (arg == "--speaker-map" && (value == "factory" || value == "empty")) {
            for (int sub : kSpeakerMapItems)
                device.SetFactorySystemItem(sub, value == "empty" ? Bytes(kItemSize, 0) : SystemItemBytes(sub));
        } else if (const std::optional<FaultSpec> spec = ParseFaultSpec(value); arg == "--fault" && spec) {
            ApplyFaultSpec(device, *spec);
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    DeviceEmulator device;
    // A processor out of the box holds sane settings, not zeros: the program's own start-up image stands in for
    // the factory data, so every value the pages read is in range.
    InitData();
    device.SetFactoryImage(Bytes(g_PresetImage, g_PresetImage + kPresetImageSize));
    for (int sub : kSpeakerMapItems)
        device.SetFactorySystemItem(sub, SystemItemBytes(sub));
    EmulatorLoader loader(device);
    loader.RestartAfterEnd(true);
    Options options;
    if (const char* address = std::getenv("VRQA730_DEVICE_ADDRESS")) {
        const std::string text = address;
        const auto colon = text.rfind(':');
        options.host = text.substr(0, colon);
        if (colon != std::string::npos)
            options.port = std::atoi(text.c_str() + colon + 1);
    }
    if (!ParseArguments(argc, argv, options, device)) {
        std::fprintf(stderr,
                     "usage: %s [--port N] [--fault NAME[:TIMES][@COUNT[/SLOT[/TYPE]]]] [--split BYTES] [--log FILE] [--control PORT]"
                     " [--speaker-map factory|empty]\n",
                     argv[0]);
        return 2;
    }

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> logFile(nullptr, &std::fclose);
    std::optional<FrameLog> log;
    if (!options.logPath.empty()) {
        logFile.reset(std::fopen(options.logPath.c_str(), "a"));
        if (!logFile) {
            std::fprintf(stderr, "cannot write %s\n", options.logPath.c_str());
            return 1;
        }
        log.emplace(logFile.get());
        device.AttachObserver(&*log);
    }

    TcpEmulatorServer server(device, options.host, std::uint16_t(options.port));
    if (!server.Listening()) {
        std::fprintf(stderr, "%s\n", ListenFailure(options.host, std::uint16_t(options.port), errno).c_str());
        return 1;
    }
    EmulatorControl control(device);
    std::optional<ControlPort> controlPort;
    if (options.controlPort >= 0) {
        controlPort.emplace(control, options.host, std::uint16_t(options.controlPort));
        if (!controlPort->Listening()) {
            std::fprintf(stderr, "control port: %s\n",
                         ListenFailure(options.host, std::uint16_t(options.controlPort), errno).c_str());
            return 1;
        }
        std::printf("control on %s:%d\n", options.host.c_str(), int(controlPort->Port()));
    }
    std::printf("device emulator on %s:%d\n", options.host.c_str(), int(server.Port()));
    std::fflush(stdout);
    for (;;)
        pause();
}
