/*
 * Drives the real program end to end: SetUp starts a virtual X display and the device emulator
 * process inside a temporary work directory, and StartProgram launches the program against both
 * with its own home and runtime directories. The window helpers click, drag and type at places
 * relative to the main window's top-left, so StartProgram or StartConnected must run before them.
 * Checks read the screen through screenshots and pixel colours, the emulator's frame log through
 * regular expressions, and its memory through dumps, all by polling every 50 ms until a time
 * limit. TearDown ends the program, then the emulator, then the display, and on failure copies
 * their logs next to the numbered screenshots.
 */
#include "EndToEnd.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

#include <algorithm>
#include <thread>

namespace e2e {

namespace {

// Pause between two checks of a polled condition.
constexpr auto kPoll = 50ms;
// Output blocks whose reads StartConnected waits for, channels 0 to 11.
constexpr int kOutputs = 12;

// Full path of a file or directory inside the work directory.
std::string Join(const QTemporaryDir& dir, const char* name)
{
    return dir.filePath(QString::fromLatin1(name)).toStdString();
}

} // namespace

void EndToEnd::SetUp()
{
    ASSERT_TRUE(work.isValid());
    // This run's pictures only: none left over from an earlier run of the same test.
    QDir(QString::fromStdString(ArtifactDirectory())).removeRecursively();
    display = std::make_unique<XDisplay>(Join(work, "xvfb.out"));
    ASSERT_TRUE(display->Running()) << "Xvfb did not start";
    device = std::make_unique<EmulatorProcess>(VRQA_EMULATOR_BINARY, work.path().toStdString());
    ASSERT_TRUE(device->Running()) << "the device emulator did not start";
}

void EndToEnd::TearDown()
{
    // The failure shot must be taken while the display still runs.
    if (HasFailure() && display)
        Shot("at-failure");
    // The program first, then the device it talks to, then the server it shows on.
    program.reset();
    device.reset();
    display.reset();
    // The logs are copied only after their processes have ended.
    if (HasFailure())
        for (const char* file : {"program.out", "emulator.out", "frames.log"})
            QFile::copy(work.filePath(QString::fromLatin1(file)),
                        QString::fromStdString(ArtifactDirectory() + "/" + file));
}

void EndToEnd::StartProgram()
{
    // A separate home and runtime directory keep the program's settings inside the work directory.
    const std::string home = Join(work, "home"), runtime = Join(work, "runtime");
    QDir().mkpath(QString::fromStdString(home));
    QDir().mkpath(QString::fromStdString(runtime));
    // XDG_RUNTIME_DIR must be accessible by its owner only under the XDG base directory rules.
    chmod(runtime.c_str(), 0700);
    program = std::make_unique<ChildProcess>(ProcessOptions{
        {VRQA_PROGRAM_BINARY},
        {"DISPLAY=" + display->Name(), "QT_QPA_PLATFORM=xcb", "VRQA730_DEVICE_ADDRESS=" + device->Address(),
         "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config", "XDG_RUNTIME_DIR=" + runtime,
         "LANG=" + programLocale, "LC_ALL=" + programLocale},
        Join(work, "program.out")});
    ASSERT_TRUE(program->Started());
    // Waiting also ends when the program exits, so a crash at start-up fails at once instead of
    // after the full limit; the next check tells the two apart.
    ASSERT_TRUE(Eventually([&] { return !ProgramWindows().empty() || !program->Running(); }));
    ASSERT_TRUE(program->Running()) << "the program ended at start-up";
    // The first window's geometry is the origin for every ClickAt, DragIn and Part.
    mainWindow = ProgramWindows().front();
    const std::vector<std::string> ids = display->WindowIdsOf(program->Pid());
    // Focus goes to the program's first window so typed keys reach it.
    if (!ids.empty())
        display->Focus(ids.front());
}

void EndToEnd::StartConnected()
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    // The handshake, the identity and the full read: every output block.
    ASSERT_TRUE(WaitForLog(R"(^dev>pc data slot=0 type=9 sub=204 )")) << "no handshake";
    ASSERT_TRUE(WaitForLog(R"(^dev>pc data slot=0 type=9 sub=4 )")) << "no identity read";
    for (int ch = 0; ch < kOutputs; ++ch)
        ASSERT_TRUE(WaitForLog(R"(^dev>pc data slot=0 type=4 ch=)" + std::to_string(ch) + " ")) << "output " << ch;
    ASSERT_TRUE(Eventually([&] { return ShowsConnected(Screen()); })) << "the top bar shows no link";
    Shot("connected");
}

void EndToEnd::ClickAt(QPoint place)
{
    display->Click(mainWindow.topLeft() + place);
}

std::optional<EndToEnd::Window> EndToEnd::WaitForWindow(const std::function<bool(QSize)>& fits,
                                                        std::chrono::milliseconds limit)
{
    // The first program window that is not the main one, has a non-empty geometry and fits; empty
    // when none appears within the limit.
    std::optional<Window> found;
    Eventually(
        [&] {
            for (const std::string& id : display->WindowIdsOf(program->Pid())) {
                const QRect place = display->Geometry(id);
                if (!place.isEmpty() && place != mainWindow && fits(place.size())) {
                    found = Window{id, place};
                    return true;
                }
            }
            return false;
        },
        limit);
    return found;
}

bool EndToEnd::WaitUntilClosed(const Window& window, std::chrono::milliseconds limit)
{
    return Eventually(
        [&] {
            const std::vector<std::string> ids = display->WindowIdsOf(program->Pid());
            // A window counts as closed once its id is no longer among the program's windows.
            return std::find(ids.begin(), ids.end(), window.id) == ids.end();
        },
        limit);
}

void EndToEnd::ChooseFromMenu(QPoint button, QPoint item, const std::string& shotName)
{
    ClickAt(button);
    // Any new window of the program is taken as the menu.
    const std::optional<Window> menu = WaitForWindow([](QSize) { return true; });
    ASSERT_TRUE(menu) << "no menu under the button";
    Shot(shotName);
    ClickAt(item);
    ASSERT_TRUE(WaitUntilClosed(*menu)) << "the menu stays open";
}

void EndToEnd::AnswerFileDialog(const std::string& path)
{
    // Qt's own dialog: its name field has the focus once the window takes it.
    constexpr int kFileDialogMinWidth = 400;
    // Program windows narrower than 400 are passed over.
    const std::optional<Window> dialog = WaitForWindow([](QSize s) { return s.width() >= kFileDialogMinWidth; });
    ASSERT_TRUE(dialog) << "no file dialog";
    display->Focus(dialog->id);
    Type(path);
    Shot("file-dialog");
    Key("Return");
    ASSERT_TRUE(WaitUntilClosed(*dialog)) << "the file dialog did not take the path";
}

void EndToEnd::SaveAllPresets(const std::string& path)
{
    ASSERT_NO_FATAL_FAILURE(ChooseFromMenu(places::kPresetMenuButton, places::kSaveAllPresetsItem, "preset-menu"));
    ASSERT_NO_FATAL_FAILURE(AnswerFileDialog(path));
    // A missing file has size 0, so this waits up to 30 s for the file to exist with content.
    ASSERT_TRUE(Eventually([&] { return QFileInfo(QString::fromStdString(path)).size() > 0; }, 30s)) << "no file";
}

void EndToEnd::LoadAllPresets(const std::string& path)
{
    ASSERT_NO_FATAL_FAILURE(ChooseFromMenu(places::kPresetMenuButton, places::kLoadAllPresetsItem, "load-all"));
    ASSERT_NO_FATAL_FAILURE(AnswerFileDialog(path));
}

void EndToEnd::DragIn(QPoint from, QPoint to)
{
    display->Drag(mainWindow.topLeft() + from, mainWindow.topLeft() + to);
}

void EndToEnd::Type(const std::string& text)
{
    display->Type(text);
}

void EndToEnd::Key(const std::string& keys)
{
    display->Key(keys);
}

void EndToEnd::TypeInto(QPoint place, const std::string& text, const std::string& leave)
{
    ClickAt(place);
    // Selecting the field's content first makes the typed text replace it; the leave key then
    // moves off the field.
    Key("ctrl+a");
    Type(text);
    Key(leave);
}

std::string EndToEnd::ArtifactDirectory() const
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // One directory per test, named suite.test under the artifact root, created on every call.
    const std::string dir = std::string(VRQA_ARTIFACT_DIR) + "/e2e/" + test->test_suite_name() + "." + test->name();
    QDir().mkpath(QString::fromStdString(dir));
    return dir;
}

QImage EndToEnd::Shot(const std::string& name)
{
    // Two-digit numbers keep the files in order: the third shot named connected becomes
    // 03-connected.png.
    const QString number = QStringLiteral("%1-").arg(++m_shots, 2, 10, QLatin1Char('0'));
    return display->Screenshot(ArtifactDirectory() + "/" + number.toStdString() + name + ".png");
}

QImage EndToEnd::Screen() const
{
    // Overwrites one file in the work directory on each call, so these checks keep no pictures.
    return display->Screenshot(work.filePath(QStringLiteral("screen.png")).toStdString());
}

QImage EndToEnd::Part(const QImage& screen, QRect place) const
{
    // The place is given relative to the main window and moved to screen coordinates.
    return screen.copy(place.translated(mainWindow.topLeft()));
}

double EndToEnd::Blueness(const QImage& part)
{
    double blue = 0;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) {
            const QColor c = part.pixelColor(x, y);
            // Blue minus the mean of red and green: pure blue (0, 0, 255) adds 255, any grey adds
            // 0.
            blue += c.blue() - (c.red() + c.green()) / 2.0;
        }
    // A null image gives 0, which also avoids dividing by zero.
    return part.isNull() ? 0 : blue / (part.width() * part.height());
}

bool EndToEnd::ShowsConnected(const QImage& screen) const
{
    // The connected face is filled blue; the other one is the grey of the bar.
    constexpr double kBlue = 60;
    // Above 60 the connect button counts as filled blue.
    return Blueness(Part(screen, places::kConnectButton)) > kBlue;
}

bool EndToEnd::ShowsCurrentOutput(const QImage& screen, int output) const
{
    const auto red = [&](QPoint place) {
        const QColor c = screen.pixelColor(mainWindow.topLeft() + place);
        // Strong red with little green and blue; both the right and the bottom frame edge of the
        // strip must be red.
        return c.red() > 200 && c.green() < 90 && c.blue() < 90;
    };
    return red(places::StripFrameRightEdge(output)) && red(places::StripFrameBottomEdge(output));
}

void EndToEnd::SelectOutput(int output)
{
    ClickAt(places::StripChannelButton(output));
    ASSERT_TRUE(Eventually([&] { return ShowsCurrentOutput(Screen(), output); }))
        << "output " << output + 1 << " is not shown current";
}

bool EndToEnd::Eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is checked before the deadline, so it is tried at least once and success
    // returns at once.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(kPoll);
    }
    return true;
}

bool EndToEnd::WaitForLog(const std::string& pattern, int count, std::chrono::milliseconds limit)
{
    const std::regex re(pattern);
    // True once at least count log lines match the pattern.
    return Eventually([&] { return device->CountLog(re) >= count; }, limit);
}

bool EndToEnd::WaitForByte(int slot, int offset, std::uint8_t value, std::chrono::milliseconds limit)
{
    return WaitForDevice(
        [&](const emulator::MemoryDump& dump) {
            const emulator::Bytes& image = dump.images[std::size_t(slot)];
            // False while the image is shorter than the offset.
            return offset < int(image.size()) && image[std::size_t(offset)] == value;
        },
        limit);
}

emulator::MemoryDump EndToEnd::Memory() const
{
    // An empty dump when the emulator returns none.
    return device->Dump().value_or(emulator::MemoryDump{});
}

bool EndToEnd::WaitForDevice(const std::function<bool(const emulator::MemoryDump&)>& holds,
                             std::chrono::milliseconds limit)
{
    return Eventually(
        [&] {
            const auto dump = device->Dump();
            // A failed dump counts as the condition not holding yet.
            return dump && holds(*dump);
        },
        limit);
}

void EndToEnd::ClickIn(QRect window, QPoint place)
{
    display->Click(window.topLeft() + place);
}

std::vector<QRect> EndToEnd::WaitForPopups(std::size_t count)
{
    std::vector<QRect> popups;
    Eventually([&] {
        popups = ProgramWindows();
        const auto main = std::find(popups.begin(), popups.end(), mainWindow);
        if (main != popups.end())
            popups.erase(main);
        return popups.size() >= count;
    });
    // Windows other than the main one; empty unless at least count appeared within the default
    // limit.
    return popups.size() >= count ? popups : std::vector<QRect>{};
}

std::vector<QRect> EndToEnd::ProgramWindows() const
{
    // No windows while no program has been started.
    return program ? display->WindowsOf(program->Pid()) : std::vector<QRect>{};
}

} // namespace e2e
