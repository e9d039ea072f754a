// Serves the emulated processor on a loopback TCP port, one connection at a time, for trying the program without
// a processor.
//
//   vrqa_device_emulator [--port N] [--fault NAME[:TIMES]] [--split BYTES]
//
// The address comes from VRQA730_DEVICE_ADDRESS ("host" or "host:port", a 127.x.x.x host), the port from --port,
// else from that variable, else 8899. Faults: silence, checksum, end, split, merged, empty, busy, drop; TIMES -1
// keeps the fault on.
#include "support/emulator/DeviceEmulator.h"
#include "support/emulator/TcpEmulatorServer.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

using emulator::DeviceEmulator;
using emulator::Fault;

namespace {

constexpr int kDefaultPort = 8899;

bool ParseFault(const std::string& text, DeviceEmulator& device)
{
    static const std::map<std::string, Fault> names = {
        {"silence", Fault::Silence}, {"checksum", Fault::CorruptChecksum}, {"end", Fault::WrongEndByte},
        {"split", Fault::Split},     {"merged", Fault::Merged},            {"empty", Fault::EmptyReply},
        {"busy", Fault::UpdateStep}, {"drop", Fault::Drop}};
    const auto colon = text.find(':');
    const auto it = names.find(text.substr(0, colon));
    if (it == names.end())
        return false;
    device.SetFault(it->second, colon == std::string::npos ? 1 : std::atoi(text.c_str() + colon + 1));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    DeviceEmulator device;
    std::string host = "127.0.0.1";
    int port = kDefaultPort;
    if (const char* address = std::getenv("VRQA730_DEVICE_ADDRESS")) {
        const std::string text = address;
        const auto colon = text.rfind(':');
        host = text.substr(0, colon);
        if (colon != std::string::npos)
            port = std::atoi(text.c_str() + colon + 1);
    }
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (arg == "--split" && i + 1 < argc) {
            device.SetSplitSize(std::size_t(std::atoi(argv[++i])));
        } else if (arg == "--fault" && i + 1 < argc && ParseFault(argv[i + 1], device)) {
            ++i;
        } else {
            std::fprintf(stderr, "usage: %s [--port N] [--fault NAME[:TIMES]] [--split BYTES]\n", argv[0]);
            return 2;
        }
    }

    emulator::TcpEmulatorServer server(device, host, std::uint16_t(port));
    if (!server.Listening()) {
        std::fprintf(stderr, "cannot listen on %s:%d (only 127.x.x.x addresses are served)\n", host.c_str(), port);
        return 1;
    }
    std::printf("device emulator on %s:%d\n", host.c_str(), int(server.Port()));
    std::fflush(stdout);
    for (;;)
        pause();
}
