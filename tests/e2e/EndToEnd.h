#pragma once
// The fixture of the end-to-end steps: a private X server, the device emulator on loopback and the real program
// between them, driven only by synthetic X input and checked only against the emulator's log and memory (and, for
// what the user sees, screenshots). Every test starts all three afresh and ends them, whatever happens.
//
// A step is one TEST_F in steps/, named after what the user does; it begins with StartConnected() (or
// StartProgram() when it checks the connection itself), acts through ClickAt/DragIn/Type/Key at the places in
// WindowPlaces.h, takes a Shot() after every action, and waits on the device with WaitForLog/WaitForByte.
#include "WindowPlaces.h"
#include "support/ChildProcess.h"
#include "support/EmulatorProcess.h"
#include "support/WaitLimit.h"
#include "support/XDisplay.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>

namespace e2e {

using namespace std::chrono_literals;

class EndToEnd : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program against the emulator, until its main window shows.
    void StartProgram();
    // The program connected over Wi-Fi: handshake, identity and the full read seen by the emulator, the top bar
    // in its connected face.
    void StartConnected();

    // A window of the program other than the main one: a dialog, a menu, a message box.
    struct Window {
        std::string id;
        QRect place; // on the screen
    };
    // Waits until such a window shows whose size `fits`; nothing when none does within `limit`.
    std::optional<Window> WaitForWindow(const std::function<bool(QSize)>& fits,
                                        std::chrono::milliseconds limit = kWaitLimit);
    std::optional<Window> WaitForWindow(QSize size) { return WaitForWindow([size](QSize s) { return s == size; }); }
    bool WaitUntilClosed(const Window& window, std::chrono::milliseconds limit = kWaitLimit);

    // Synthetic input at places in the main window (window coordinates).
    void ClickAt(QPoint place);
    // Opens the popup menu of a top-bar button and chooses the item at `item`, as a pointer does.
    void ChooseFromMenu(QPoint button, QPoint item, const std::string& shotName);
    // Types a path into the file dialog that the last action opened, and accepts it.
    void AnswerFileDialog(const std::string& path);
    // File > Save All Presets into `path`, until the file is written.
    void SaveAllPresets(const std::string& path);
    // File > Load All Presets from `path`.
    void LoadAllPresets(const std::string& path);
    void DragIn(QPoint from, QPoint to);
    void Type(const std::string& text);
    void Key(const std::string& keys);
    // Typed over what the edit at `place` holds, then left by `leave`.
    void TypeInto(QPoint place, const std::string& text, const std::string& leave = "Tab");

    // The screen, saved as artifact "<NN>-<name>.png" of this test.
    QImage Shot(const std::string& name);
    // The screen as it is now, not kept (for conditions polled until they hold).
    QImage Screen() const;
    // The part of a screenshot at a place in the main window.
    QImage Part(const QImage& screen, QRect place) const;
    bool ShowsConnected(const QImage& screen) const;
    // Whether output's strip wears the red current-output frame.
    bool ShowsCurrentOutput(const QImage& screen, int output) const;
    // Output `output` (0-based) made current by its strip's channel button, as its frame shows.
    void SelectOutput(int output);
    // How much bluer than grey a picture is on average: the accent of connected and filled faces.
    static double Blueness(const QImage& part);

    // Waits on a condition (polled), never on time alone.
    static bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit = kWaitLimit);
    bool WaitForLog(const std::string& pattern, int count = 1, std::chrono::milliseconds limit = kWaitLimit);
    bool WaitForByte(int slot, int offset, std::uint8_t value, std::chrono::milliseconds limit = kWaitLimit);
    // The device's memory now (empty when the emulator does not answer).
    emulator::MemoryDump Memory() const;
    // Until the device's memory holds what `holds` asks of it.
    bool WaitForDevice(const std::function<bool(const emulator::MemoryDump&)>& holds,
                       std::chrono::milliseconds limit = kWaitLimit);
    int CountLog(const std::string& pattern) const { return device->CountLog(std::regex(pattern)); }

    // A click at a place in another window of the program (a dialog, a popup), in that window's coordinates.
    void ClickIn(QRect window, QPoint place);
    // The program's visible windows other than the main one, once there are `count` of them (empty if not).
    std::vector<QRect> WaitForPopups(std::size_t count = 1);

    // The program's visible windows, the main one first.
    std::vector<QRect> ProgramWindows() const;
    bool ProgramRunning() const { return program && program->Running(); }

    // The desktop's locale (LANG, LC_ALL) the program starts in; a test may change it before starting it.
    std::string programLocale = "C.UTF-8";
    QTemporaryDir work;
    std::unique_ptr<XDisplay> display;
    std::unique_ptr<EmulatorProcess> device;
    std::unique_ptr<ChildProcess> program;
    QRect mainWindow;

private:
    std::string ArtifactDirectory() const;
    int m_shots = 0;
};

} // namespace e2e
