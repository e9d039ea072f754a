// Serves the emulated processor on a loopback TCP port, one connection at a time.
//
//   vrqa_device_emulator [--port N] [--fault NAME[:TIMES]] [--split BYTES]
//
// The port comes from --port, else from VRQA730_DEVICE_ADDRESS ("host:port"), else 8899. It only ever listens on
// 127.0.0.1. Faults: silence, checksum, end, split, merged, empty, busy, drop; TIMES -1 keeps the fault on.
#include "support/emulator/DeviceEmulator.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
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

int PortFromEnvironment()
{
    const char* address = std::getenv("VRQA730_DEVICE_ADDRESS");
    if (!address)
        return kDefaultPort;
    const char* colon = std::strrchr(address, ':');
    return colon ? std::atoi(colon + 1) : kDefaultPort;
}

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

bool SendAll(int fd, const emulator::Bytes& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += std::size_t(n);
    }
    return true;
}

void Serve(int client, DeviceEmulator& device)
{
    std::uint8_t buffer[1024];
    for (;;) {
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        for (const auto& delivery : device.Receive(buffer, std::size_t(n)))
            if (!SendAll(client, delivery))
                return;
        if (!device.Connected()) {
            std::puts("dropping the connection");
            device.Reconnect();
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    DeviceEmulator device;
    int port = PortFromEnvironment();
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

    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(server, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (server < 0 || ::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(server, 1) != 0) {
        std::perror("listen");
        return 1;
    }
    std::printf("device emulator on 127.0.0.1:%d\n", port);
    std::fflush(stdout);
    for (;;) {
        const int client = ::accept(server, nullptr, nullptr);
        if (client < 0)
            continue;
        Serve(client, device);
        ::close(client);
    }
}
