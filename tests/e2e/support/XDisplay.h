#pragma once
// A private X server (Xvfb, no window manager) and the synthetic input the suite drives the program with:
// xdotool for the pointer and keys, ImageMagick's import for screenshots, xcb for a window manager's close.
#include "ChildProcess.h"

#include <QImage>
#include <QRect>

#include <memory>
#include <string>
#include <vector>

namespace e2e {

class XDisplay {
public:
    static constexpr int kWidth = 1400, kHeight = 1000;

    // Starts the server on a free display number; Running() says whether it came up.
    explicit XDisplay(const std::string& logPath);
    bool Running() const { return !m_name.empty(); }
    // ":N", for DISPLAY.
    const std::string& Name() const { return m_name; }
    std::vector<std::string> Environment() const { return {"DISPLAY=" + m_name}; }

    // The visible top-level windows of a process (Qt names its process on every window it maps), largest first.
    std::vector<QRect> WindowsOf(pid_t pid) const;
    std::vector<std::string> WindowIdsOf(pid_t pid) const;
    // A window's place on the screen (empty when it has gone).
    QRect Geometry(const std::string& windowId) const;

    void MoveTo(QPoint at) const;
    void Click(QPoint at, int button = 1) const;
    void Drag(QPoint from, QPoint to) const;
    // Keys by their X names ("Tab", "Return", "ctrl+a"), and text typed as on the keyboard.
    void Key(const std::string& keys) const;
    void Type(const std::string& text) const;
    void Focus(const std::string& windowId) const;
    // Asks the window to close as a window manager does (WM_DELETE_WINDOW): a title bar's close, Alt+F4, a
    // task bar's "close window", a logout.
    void AskToClose(const std::string& windowId) const;

    // The whole screen, saved to `path` (PNG) and returned.
    QImage Screenshot(const std::string& path) const;

private:
    std::string Xdotool(std::vector<std::string> arguments) const;

    std::unique_ptr<ChildProcess> m_server;
    std::string m_name;
};

} // namespace e2e
