#pragma once
// A process the suite starts and always ends: stopped when this object goes, and killed by the kernel when the
// suite itself dies (a crash, a time-out of the test runner), so that no X server, emulator or program outlives
// a run.
#include "WaitLimit.h"

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct ProcessOptions {
    std::vector<std::string> argv;        // argv[0]: a path, or a name looked up on PATH
    std::vector<std::string> environment; // NAME=VALUE, added to (or replacing in) this process's environment
    std::string outputPath;               // stdout and stderr; /dev/null when empty
    int stdoutFd = -1;                    // stdout alone goes here when set
    int passFd = -1;                      // handed to the child as its fd 3
};

class ChildProcess {
public:
    explicit ChildProcess(const ProcessOptions& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return m_pid > 0; }
    pid_t Pid() const { return m_pid; }
    bool Running();
    // The exit code (a signal as 128 + its number) once the process ends within `limit`; nullopt if it still runs.
    std::optional<int> WaitForExit(std::chrono::milliseconds limit);
    // SIGTERM, a moment's grace, then SIGKILL; the process is reaped either way.
    void Stop();

private:
    bool Reap(int options);

    pid_t m_pid = -1;
    std::optional<int> m_exitCode;
};

// Runs a short-lived tool to its end and returns its stdout; `exitCode` gets its exit code (-1: it did not run or
// was killed after `limit`).
std::string RunTool(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                    int* exitCode = nullptr, std::chrono::milliseconds limit = kWaitLimit);

} // namespace e2e
