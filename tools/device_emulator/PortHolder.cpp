/*
 * Explains a failed listen for the user and, when the port is taken, names the process holding it.
 * It collects the inodes of sockets listening on the port from the kernel's IPv4 and IPv6 TCP
 * tables under /proc. It then scans each numeric /proc entry's open descriptors for a socket link
 * to one of those inodes and reads that process's program name.
 */
#include "PortHolder.h"

#include "support/emulator/LoopbackSocket.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr const char* kListenState = "0A";

// The inodes of the sockets listening on `port`, from the kernel's socket tables.
std::vector<std::string> ListeningInodes(std::uint16_t port)
{
    std::vector<std::string> inodes;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream in(table);
        std::string line;
        // A table that cannot be opened yields no lines, so it is skipped.
        std::getline(in, line); // the heading
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
            fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
            // The local field ends with the port in hex after the last colon. For example, a field
            // ending ":22C3" is port 8899.
            const auto colon = local.rfind(':');
            if (state == kListenState && colon != std::string::npos &&
                std::stoul(local.substr(colon + 1), nullptr, 16) == port)
                inodes.push_back(inode);
        }
    }
    return inodes;
}

std::string ProcessName(const fs::path& process)
{
    std::ifstream in(process / "cmdline");
    std::string program;
    // cmdline holds NUL-separated arguments, so reading up to the first NUL gives the program
    // path, which is then cut to its file name.
    std::getline(in, program, '\0');
    return fs::path(program).filename().string();
}

} // namespace

std::string ListeningProcess(std::uint16_t port)
{
    const std::vector<std::string> inodes = ListeningInodes(port);
    if (inodes.empty())
        return {};
    std::error_code ec;
    // Errors opening /proc or a process's fd directory go into ec and end that iteration, so they
    // simply yield no match.
    for (const auto& process : fs::directory_iterator("/proc", ec)) {
        const std::string pid = process.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        for (const auto& fd : fs::directory_iterator(process.path() / "fd", ec)) {
            const std::string target = fs::read_symlink(fd.path(), ec).string();
            for (const std::string& inode : inodes)
                if (target == "socket:[" + inode + "]")
                    return ProcessName(process.path()) + " (pid " + pid + ")";
        }
    }
    return {};
}

std::string ListenFailure(const std::string& host, std::uint16_t port, int error)
{
    const std::string where = "cannot listen on " + host + ":" + std::to_string(port) + ": ";
    if (!emulator::IsLoopback(host))
        return where + "only 127.x.x.x addresses are served";
    if (error != EADDRINUSE)
        return where + std::strerror(error);
    const std::string holder = ListeningProcess(port);
    return where + "the port is in use" + (holder.empty() ? std::string() : " by " + holder);
}
