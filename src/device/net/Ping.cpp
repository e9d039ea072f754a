/*
 * Runs the system's ping once as a child process, with its stdout and stderr sent into a pipe and
 * its stdin from /dev/null, then reads that pipe until it closes, the deadline passes or the
 * cancel descriptor becomes readable. A child still running then is killed, and every spawned
 * child is reaped before returning. The answer is judged only from the captured text.
 */
#include "device/net/Ping.h"

#include "device/net/NetAdapters.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

extern char** environ;

namespace {

// The output is capped here, but reads carry on past the cap and drop the extra bytes, so the pipe
// keeps draining until ping exits.
constexpr int kOutputLimit = 1024;

// Reads the child's output until it closes the pipe or the deadline passes; false on time-out or cancel.
bool ReadUntilClosed(int fd, std::chrono::steady_clock::time_point deadline, QByteArray& output, int cancelFd)
{
    char buffer[256];
    for (;;) {
        // The time left is worked out again each round, so EINTR retries and many short reads
        // cannot stretch the wait past the one deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p[2] = {{fd, POLLIN, 0}, {cancelFd, POLLIN, 0}};
        // With no cancel descriptor only the first entry is polled, and the second is ignored.
        const int ready = poll(p, cancelFd >= 0 ? 2 : 1, int(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        // A ready count of 0 means the time ran out. A readable cancel descriptor wins even when
        // output is waiting too.
        if (ready <= 0 || (cancelFd >= 0 && (p[1].revents & POLLIN)))
            return false;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // End of file: every copy of the write end is closed, which happens once ping has exited.
        if (n <= 0)
            return true;
        // Example: with 1000 bytes held, a 256-byte read appends only 24.
        if (output.size() < kOutputLimit)
            output.append(buffer, qsizetype(std::min<ssize_t>(n, kOutputLimit - output.size())));
    }
}

} // namespace

bool PingOnce(const QString& address, int timeoutMs, QByteArray* output, int cancelFd)
{
    if (output)
        output->clear();
    if (!IsDottedIPv4(address))
        return false;

    int pipeFds[2];
    // With O_CLOEXEC the child keeps only the copies made by dup2 onto stdout and stderr, and
    // other processes spawned at the same time do not inherit the pipe.
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    const QByteArray host = address.toLatin1();
    // ping's wait is given in whole seconds, rounded up with a minimum of 1: 1500 ms gives 2 and
    // 200 ms gives 1. With 200 ms the parent's deadline still ends the read after 200 ms.
    const QByteArray waitSeconds = QByteArray::number(std::max(1, (timeoutMs + 999) / 1000));
    char* const argv[] = {const_cast<char*>("ping"), const_cast<char*>("-n"), const_cast<char*>("-c"),
                          const_cast<char*>("1"),    const_cast<char*>("-W"), const_cast<char*>(waitSeconds.data()),
                          const_cast<char*>(host.data()), nullptr};
    pid_t child = -1;
    const int spawned = posix_spawnp(&child, "ping", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write end at once. While it held one, the read below would never see
    // end of file.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return false;
    }

    QByteArray text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    const bool ended = ReadUntilClosed(pipeFds[0], deadline, text, cancelFd);
    close(pipeFds[0]);
    // The kill lets the waitpid below return at once instead of waiting out ping's own -W time.
    if (!ended)
        kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (output)
        *output = text;
    // A reply that arrives after the deadline or after a cancel counts as no answer, even if its
    // text was already read.
    return ended && PingOutputAnswered(text);
}

bool PingOutputAnswered(const QByteArray& output)
{
    return output.toLower().contains("ttl=");
}
