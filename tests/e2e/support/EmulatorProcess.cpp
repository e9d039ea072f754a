/*
 * Starts the device emulator as a child process on ports it picks itself, then waits until its
 * output announces both the device and control ports, the process ends, or kWaitLimit passes.
 * Control commands go over the control port. Dumps have the emulator write a numbered file that is
 * then parsed. Log queries reread the frame log on each call.
 */
#include "EmulatorProcess.h"

#include "support/emulator/ControlPort.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace e2e {

namespace {

constexpr const char* kHost = "127.0.0.1";

// The port announced on a line "<what> on 127.0.0.1:PORT" of the emulator's output, or 0.
std::uint16_t AnnouncedPort(const std::string& outputPath, const std::string& what)
{
    std::ifstream in(outputPath);
    const std::regex line(what + R"( on 127\.0\.0\.1:(\d+))");
    for (std::string text; std::getline(in, text);)
        if (std::smatch m; std::regex_search(text, m, line))
            return std::uint16_t(std::stoi(m[1]));
    return 0;
}

} // namespace

EmulatorProcess::EmulatorProcess(const std::string& binary, const std::string& directory)
    : m_directory(directory), m_logPath(directory + "/frames.log")
{
    const std::string output = directory + "/emulator.out";
    // Port 0 lets the emulator choose free ports, which it announces in the output file.
    m_process = std::make_unique<ChildProcess>(ProcessOptions{
        {binary, "--port", "0", "--control", "0", "--log", m_logPath, "--speaker-map", "empty"},
        {"VRQA730_DEVICE_ADDRESS=" + std::string(kHost)},
        output});
    const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
    // If the process exits early, any unannounced port stays 0, so Running() reports false.
    while ((m_devicePort == 0 || m_controlPort == 0) && m_process->Running() &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The whole file is reread each tick because the output keeps growing.
        m_devicePort = AnnouncedPort(output, "device emulator");
        m_controlPort = AnnouncedPort(output, "control");
    }
}

std::string EmulatorProcess::Address() const
{
    return std::string(kHost) + ":" + std::to_string(m_devicePort);
}

std::string EmulatorProcess::Control(const std::string& command) const
{
    return emulator::ControlRequest(kHost, m_controlPort, command);
}

std::optional<emulator::MemoryDump> EmulatorProcess::Dump() const
{
    // The pre-increment names the dumps memory-1.txt, memory-2.txt and so on, so earlier dumps are
    // kept.
    const std::string path = m_directory + "/memory-" + std::to_string(++m_dumps) + ".txt";
    if (Control("dump " + path) != "ok")
        return std::nullopt;
    return emulator::ReadMemoryDump(path);
}

void EmulatorProcess::SetImageBytes(int slot, int offset, const emulator::Bytes& bytes) const
{
    Control("set " + std::to_string(slot) + " " + std::to_string(offset) + " " + emulator::ToHex(bytes));
}

std::vector<std::string> EmulatorProcess::LogLines(const std::regex& pattern) const
{
    std::ifstream in(m_logPath);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // Strips the leading time stamp: "  12.345 frame sent" becomes "frame sent".
        const auto start = line.find_first_not_of(" 0123456789.");
        const std::string text = start == std::string::npos ? std::string() : line.substr(start);
        if (std::regex_search(text, pattern))
            lines.push_back(text);
    }
    return lines;
}

} // namespace e2e
