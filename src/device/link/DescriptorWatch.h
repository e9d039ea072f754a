#pragma once
// A thread that waits for one file descriptor and hands each readiness to a handler, until it is stopped or the
// handler gives up. A stop wakes the wait through an eventfd, so nothing polls on a timer. Header-only: the
// device emulator of the tests serves its pseudo-terminal with it too.
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <thread>

class CDescriptorWatch {
public:
    // Runs on the watch's thread when the descriptor has data or reports an error. It reads (which also clears a
    // pending error) and returns false to end the watch.
    using Handler = std::function<bool()>;

    CDescriptorWatch() = default;
    ~CDescriptorWatch() { Stop(); }
    CDescriptorWatch(const CDescriptorWatch&) = delete;
    CDescriptorWatch& operator=(const CDescriptorWatch&) = delete;

    // False when the wake-up descriptor cannot be made. The descriptor stays the caller's.
    bool Start(int fd, Handler handler)
    {
        Stop();
        m_wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (m_wakeFd < 0)
            return false;
        m_ended = false;
        m_thread = std::thread([this, fd, handler = std::move(handler)] {
            Run(fd, handler);
            m_ended = true;
        });
        return true;
    }

    // Wakes the thread and waits for it; the handler is not called again afterwards.
    void Stop()
    {
        if (m_thread.joinable()) {
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t n = ::write(m_wakeFd, &one, sizeof one);
            m_thread.join();
        }
        if (m_wakeFd >= 0)
            ::close(m_wakeFd);
        m_wakeFd = -1;
    }

    bool IsRunning() const { return m_thread.joinable(); }
    // The thread has ended: stopped, or on its own when the handler gave up or the descriptor hung up.
    bool Ended() const { return m_ended; }

private:
    void Run(int fd, const Handler& handler)
    {
        pollfd fds[2] = {{fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        for (;;) {
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            if (fds[1].revents)
                return;
            const short events = fds[0].revents;
            // A descriptor that hung up with nothing left to read, or is not open, never becomes readable again:
            // waiting on it once more would return at once, for ever.
            if ((events & POLLNVAL) || ((events & POLLHUP) && !(events & POLLIN)))
                return;
            if ((events & (POLLIN | POLLERR)) && !handler())
                return;
        }
    }

    int m_wakeFd = -1;
    std::atomic<bool> m_ended{false};
    std::thread m_thread;
};
