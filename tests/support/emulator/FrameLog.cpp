/*
 * Turns each frame the emulator receives or sends into one line of text and appends it to a
 * caller's file, stamped with the seconds since the FrameLog was built. DescribeFrame builds the
 * text from a frame's fields, the observer callbacks add the direction, a fault or the link state,
 * and Write stamps and flushes each line.
 */
#include "support/emulator/FrameLog.h"

#include "support/emulator/EmulatorFaults.h"

namespace emulator {

namespace {

constexpr std::uint8_t kSystemType = 9;

std::string CommandName(std::uint8_t command)
{
    switch (command) {
    case 0xA1: return "write";
    case 0xA2: return "read";
    case 0x51: return "ack";
    case 0x52: return "busy";
    case 0x53: return "data";
    default: {
        char text[8];
        // Unknown commands print as their two-digit hex code. For example, 0x7f gives "cmd7f",
        // which is five characters plus the terminator and fits the eight-byte buffer.
        std::snprintf(text, sizeof text, "cmd%02x", command);
        return text;
    }
    }
}

} // namespace

std::string DescribeFrame(const WireFrame& f)
{
    std::string text = CommandName(f.command);
    text += " slot=" + std::to_string(f.slot) + " type=" + std::to_string(f.type);
    // Frames of type 9 label the channel field as a sub-command. Every other type labels it as a
    // channel.
    text += (f.type == kSystemType ? " sub=" : " ch=") + std::to_string(f.channel);
    text += " index=" + std::to_string(f.index) + " link=" + std::to_string(f.link);
    text += " len=" + std::to_string(f.payload.size());
    if (!f.payload.empty())
        text += " bytes=" + ToHex(f.payload);
    return text;
}

FrameLog::FrameLog(std::FILE* file) : m_file(file)
{
}

void FrameLog::OnReceived(const WireFrame& request)
{
    Write("pc>dev " + DescribeFrame(request));
}

void FrameLog::OnAnswered(const WireFrame& reply, Fault fault)
{
    std::string text = "dev>pc " + DescribeFrame(reply);
    if (fault != Fault::None)
        text += std::string(" fault=") + FaultName(fault);
    Write(text);
}

void FrameLog::OnLinkChanged(bool connected)
{
    Write(connected ? "link up" : "link down");
}

void FrameLog::Write(const std::string& text)
{
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    std::fprintf(m_file, "%9.3f %s\n", seconds, text.c_str());
    std::fflush(m_file);
}

} // namespace emulator
