#pragma once
// Who holds a TCP port: for telling a user why the emulator cannot listen on it.
#include <cstdint>
#include <string>

// "NAME (pid N)" of a process listening on `port` on any local address, "" when none is found (or the holder is
// not visible to this user).
std::string ListeningProcess(std::uint16_t port);

// Why listening on host:port failed, from the errno of the failed attempt, as one line for the user.
std::string ListenFailure(const std::string& host, std::uint16_t port, int error);
