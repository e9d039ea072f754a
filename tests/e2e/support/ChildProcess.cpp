/*
 * Starts and watches the test suite's child processes. The constructor forks and execs `argv` with
 * this process's environment plus `options.environment`, sending stderr, and stdout unless a
 * descriptor is given, to an appended output file. `Reap` records the exit code once, and
 * `Running`, `WaitForExit` and `Stop` all read it through `Reap`; `Stop` asks with SIGTERM before
 * forcing SIGKILL, and the destructor calls it. `RunTool` runs a command to completion under a
 * time limit and returns what it printed.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <poll.h>

#include <algorithm>
#include <thread>

extern char** environ;

namespace e2e {

namespace {

// How long `Stop` waits after SIGTERM before it sends SIGKILL.
constexpr auto kGrace = std::chrono::seconds(3);
constexpr auto kPoll = std::chrono::milliseconds(10);

// This process's environment with `changes` applied, as owned strings.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& changes)
{
    std::vector<std::string> merged;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // The name keeps its '=', so a change for "PATH=" replaces PATH but not a longer name such
        // as "PATHEXT".
        const std::string name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const std::string& c : changes)
            replaced = replaced || c.rfind(name, 0) == 0;
        if (!replaced)
            merged.push_back(entry);
    }
    merged.insert(merged.end(), changes.begin(), changes.end());
    return merged;
}

// The pointers point into `strings`, which must outlive them and stay unchanged; the final null
// ends the list for exec.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

int ExitCodeOf(int status)
{
    // A death by signal maps to 128 plus the signal, as shells report it: SIGKILL (9) gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void BecomeChild(pid_t parent, int outputFd, int stdoutFd, int passFd, char** argv, char** envp)
{
    // The child dies with the suite; the getppid check covers a parent that exited before prctl
    // took effect.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(127); // the suite is already gone
    const int null = open("/dev/null", O_RDONLY);
    dup2(null, STDIN_FILENO);
    dup2(stdoutFd >= 0 ? stdoutFd : outputFd, STDOUT_FILENO);
    dup2(outputFd, STDERR_FILENO);
    if (passFd >= 0)
        dup2(passFd, 3);
    execvpe(argv[0], argv, envp);
    _exit(127);
}

} // namespace

ChildProcess::ChildProcess(const ProcessOptions& options)
{
    std::vector<std::string> argv = options.argv;
    std::vector<std::string> envp = MergedEnvironment(options.environment);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envpPointers = Pointers(envp);
    const std::string output = options.outputPath.empty() ? "/dev/null" : options.outputPath;
    // O_CLOEXEC keeps the parent's descriptor out of other children; the dup2 copies in the child
    // do not carry the flag, so they survive exec.
    const int outputFd = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (outputFd < 0)
        return;
    const pid_t parent = getpid();
    // A failed fork leaves m_pid negative, and every method treats a pid of zero or less as no
    // process.
    m_pid = fork();
    if (m_pid == 0)
        BecomeChild(parent, outputFd, options.stdoutFd, options.passFd, argvPointers.data(), envpPointers.data());
    close(outputFd);
}

ChildProcess::~ChildProcess()
{
    Stop();
}

// Once an exit code is known, it is returned again without calling waitpid. With WNOHANG, a child
// still running yields 0, so the result is false. A waitpid error records -1.
bool ChildProcess::Reap(int options)
{
    if (m_exitCode)
        return true;
    int status = 0;
    const pid_t done = waitpid(m_pid, &status, options);
    if (done == m_pid)
        m_exitCode = ExitCodeOf(status);
    else if (done < 0)
        m_exitCode = -1;
    return m_exitCode.has_value();
}

bool ChildProcess::Running()
{
    return m_pid > 0 && !Reap(WNOHANG);
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds limit)
{
    if (m_pid <= 0)
        return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!Reap(WNOHANG)) {
        if (std::chrono::steady_clock::now() > deadline)
            return std::nullopt;
        std::this_thread::sleep_for(kPoll);
    }
    return m_exitCode;
}

void ChildProcess::Stop()
{
    if (!Running())
        return;
    kill(m_pid, SIGTERM);
    // Blocking on the reap after SIGKILL leaves no zombie behind.
    if (!WaitForExit(kGrace)) {
        kill(m_pid, SIGKILL);
        Reap(0);
    }
}

std::string RunTool(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                    int* exitCode, std::chrono::milliseconds limit)
{
    if (exitCode)
        *exitCode = -1;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return {};
    std::string output;
    // The pipe's write end becomes the tool's stdout. The parent closes its own copy so that
    // `read` sees end of file once the tool closes it.
    ChildProcess tool({argv, environment, {}, pipeFds[1], -1});
    close(pipeFds[1]);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    char buffer[4096];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{pipeFds[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, int(left.count())) <= 0)
            break;
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        output.append(buffer, std::size_t(n));
    }
    close(pipeFds[0]);
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // The exit wait gets whatever time is left, never less than zero. A tool still running leaves
    // `*exitCode` at -1, and `tool`'s destructor stops it.
    const std::optional<int> code = tool.WaitForExit(std::max(left, std::chrono::milliseconds(0)));
    if (code && exitCode)
        *exitCode = *code;
    return output;
}

} // namespace e2e
