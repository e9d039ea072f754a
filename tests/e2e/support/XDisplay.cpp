#include "XDisplay.h"

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

namespace e2e {

namespace {

constexpr int kTypeDelayMs = 25;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// The NAME=VALUE lines of xdotool's --shell output, as numbers.
std::map<std::string, int> ShellValues(const std::string& output)
{
    std::map<std::string, int> values;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (const auto eq = line.find('='); eq != std::string::npos)
            values[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
    return values;
}

} // namespace

XDisplay::XDisplay(const std::string& logPath)
{
    // The server writes its display number to fd 3 once it accepts clients.
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return;
    const std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
    m_server = std::make_unique<ChildProcess>(ProcessOptions{
        {"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"}, {}, logPath, -1,
        pipeFds[1]});
    close(pipeFds[1]);
    std::string number;
    pollfd p{pipeFds[0], POLLIN, 0};
    char c;
    while (poll(&p, 1, int(kWaitLimit.count())) > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(pipeFds[0]);
    if (!number.empty() && m_server->Running())
        m_name = ":" + number;
}

std::string XDisplay::Xdotool(std::vector<std::string> arguments) const
{
    arguments.insert(arguments.begin(), "xdotool");
    return RunTool(arguments, Environment());
}

std::vector<std::string> XDisplay::WindowIdsOf(pid_t pid) const
{
    std::istringstream ids(Xdotool({"search", "--onlyvisible", "--pid", std::to_string(pid)}));
    std::vector<std::string> result;
    for (std::string id; ids >> id;)
        result.push_back(id);
    return result;
}

QRect XDisplay::Geometry(const std::string& windowId) const
{
    std::map<std::string, int> v = ShellValues(Xdotool({"getwindowgeometry", "--shell", windowId}));
    return QRect(v["X"], v["Y"], v["WIDTH"], v["HEIGHT"]);
}

std::vector<QRect> XDisplay::WindowsOf(pid_t pid) const
{
    std::vector<QRect> windows;
    for (const std::string& id : WindowIdsOf(pid))
        if (const QRect r = Geometry(id); !r.isEmpty())
            windows.push_back(r);
    std::sort(windows.begin(), windows.end(), [](const QRect& a, const QRect& b) {
        return a.width() * a.height() > b.width() * b.height();
    });
    return windows;
}

void XDisplay::MoveTo(QPoint at) const
{
    // --sync waits for the pointer to move, which it never does when it is there already (xdotool gives up only
    // after some fifteen seconds).
    std::map<std::string, int> pointer = ShellValues(Xdotool({"getmouselocation", "--shell"}));
    if (QPoint(pointer["X"], pointer["Y"]) == at)
        return;
    Xdotool({"mousemove", "--sync", std::to_string(at.x()), std::to_string(at.y())});
}

void XDisplay::Click(QPoint at, int button) const
{
    MoveTo(at);
    Xdotool({"click", std::to_string(button)});
}

void XDisplay::Drag(QPoint from, QPoint to) const
{
    MoveTo(from);
    Xdotool({"mousedown", "1"});
    // In steps, as a hand moves: a control tracking the drag sees the moves between press and release.
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i)
        MoveTo(from + (to - from) * i / kSteps);
    Xdotool({"mouseup", "1"});
}

void XDisplay::Key(const std::string& keys) const
{
    Xdotool({"key", keys});
}

void XDisplay::Type(const std::string& text) const
{
    // "--": a text that starts with a minus sign is typed, not taken for an option.
    Xdotool({"type", "--delay", std::to_string(kTypeDelayMs), "--", text});
}

void XDisplay::Focus(const std::string& windowId) const
{
    Xdotool({"windowfocus", "--sync", windowId});
}

void XDisplay::AskToClose(const std::string& windowId) const
{
    xcb_connection_t* connection = xcb_connect(m_name.c_str(), nullptr);
    if (xcb_connection_has_error(connection) == 0) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = xcb_window_t(std::stoul(windowId));
        message.type = Atom(connection, "WM_PROTOCOLS");
        message.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        // Checked: the round trip makes sure the server has taken the request before the connection goes.
        free(xcb_request_check(connection, xcb_send_event_checked(connection, 0, message.window,
                                                                  XCB_EVENT_MASK_NO_EVENT,
                                                                  reinterpret_cast<const char*>(&message))));
    }
    xcb_disconnect(connection);
}

QImage XDisplay::Screenshot(const std::string& path) const
{
    RunTool({"import", "-display", m_name, "-window", "root", path}, {});
    return QImage(QString::fromStdString(path));
}

} // namespace e2e
