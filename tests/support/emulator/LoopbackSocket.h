#pragma once
// The few socket calls the emulator's servers share. Only 127.x.x.x addresses are ever used.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace emulator {

bool IsLoopback(const std::string& host);
// A listening socket on host:port (port 0: a free one, written back); -1 when host is not loopback or the port
// is taken, with errno telling why.
int ListenOnLoopback(const std::string& host, std::uint16_t& port);
// A connected socket, or -1.
int ConnectToLoopback(const std::string& host, std::uint16_t port);
bool SendAll(int fd, const std::uint8_t* data, std::size_t n);
// Accepts one client at a time until `stop`, hands each to `serve` and closes it afterwards.
void ServeEachClient(int listenFd, const std::atomic<bool>& stop, const std::function<void(int)>& serve);
// Waits up to `ms` for the socket to become readable: 1 readable, 0 not yet, -1 error.
int WaitReadable(int fd, int ms);

} // namespace emulator
