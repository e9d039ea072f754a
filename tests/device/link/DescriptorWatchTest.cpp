// The descriptor watch behind the hidraw monitor and the emulator's pseudo-terminal: data reaches the handler, a
// pending error is handed over once to be read away, and a hung-up descriptor ends the watch instead of waking
// it for ever.
#include "device/link/DescriptorWatch.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using namespace std::chrono_literals;
using testing_support::WaitUntil;

namespace {

struct Pipe {
    Pipe() { EXPECT_EQ(pipe2(fds, O_CLOEXEC | O_NONBLOCK), 0); }
    ~Pipe()
    {
        CloseWriteEnd();
        ::close(fds[0]);
    }
    void CloseWriteEnd()
    {
        if (fds[1] >= 0)
            ::close(fds[1]);
        fds[1] = -1;
    }
    int fds[2] = {-1, -1};
};

} // namespace

TEST(DescriptorWatch, DataReachesTheHandlerAndAStopEndsAWaitingWatch)
{
    Pipe p;
    std::atomic<int> bytes{0};
    CDescriptorWatch watch;
    ASSERT_TRUE(watch.Start(p.fds[0], [&] {
        char buffer[16];
        const ssize_t n = ::read(p.fds[0], buffer, sizeof buffer);
        bytes += int(std::max<ssize_t>(n, 0));
        return true;
    }));
    ASSERT_EQ(::write(p.fds[1], "abc", 3), 3);
    EXPECT_TRUE(WaitUntil([&] { return bytes == 3; }));
    EXPECT_FALSE(watch.Ended());
    watch.Stop();
    EXPECT_FALSE(watch.IsRunning());
    EXPECT_TRUE(watch.Ended());
}

TEST(DescriptorWatch, APendingErrorIsHandedOverOnceAndReadAway)
{
    // A datagram to a loopback port where nobody listens leaves a refused-connection error on the socket, as an
    // overrun does on the kernel's device-event socket: no data, and only a receive clears it.
    sockaddr_in nobody{};
    nobody.sin_family = AF_INET;
    nobody.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int gone = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    socklen_t len = sizeof nobody;
    ASSERT_EQ(bind(gone, reinterpret_cast<sockaddr*>(&nobody), sizeof nobody), 0);
    ASSERT_EQ(getsockname(gone, reinterpret_cast<sockaddr*>(&nobody), &len), 0);
    ::close(gone);

    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&nobody), sizeof nobody), 0);
    std::atomic<int> calls{0};
    CDescriptorWatch watch;
    ASSERT_TRUE(watch.Start(fd, [&] {
        ++calls;
        char byte;
        [[maybe_unused]] const ssize_t n = ::recv(fd, &byte, 1, 0); // fails with the error, and clears it
        return true;
    }));
    ASSERT_EQ(send(fd, "x", 1, 0), 1);

    EXPECT_TRUE(WaitUntil([&] { return calls >= 1; }));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(calls, 1) << "the error was read away; the watch waits again";
    EXPECT_FALSE(watch.Ended());
    watch.Stop();
    ::close(fd);
}

TEST(DescriptorWatch, AHungUpDescriptorEndsTheWatch)
{
    Pipe p;
    std::atomic<int> calls{0};
    CDescriptorWatch watch;
    ASSERT_TRUE(watch.Start(p.fds[0], [&] {
        ++calls;
        return true; // a handler that never gives up must not be woken for ever either
    }));
    p.CloseWriteEnd();
    EXPECT_TRUE(WaitUntil([&] { return watch.Ended(); }));
    EXPECT_EQ(calls, 0);
}

TEST(DescriptorWatch, AHandlerThatGivesUpEndsTheWatch)
{
    Pipe p;
    CDescriptorWatch watch;
    ASSERT_TRUE(watch.Start(p.fds[0], [] { return false; }));
    ASSERT_EQ(::write(p.fds[1], "x", 1), 1);
    EXPECT_TRUE(WaitUntil([&] { return watch.Ended(); }));
}
