// Quit: the close button ends the program cleanly, also while it is connected; a window manager's close does the
// same, also in the middle of a transfer that holds the device muted.
#include "DeviceMemory.h"
#include "EndToEnd.h"

#include <algorithm>

using namespace e2e;

TEST_F(EndToEnd, TheCloseButtonEndsTheConnectedProgramCleanly)
{
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    ClickAt(places::kCloseButton);
    const std::optional<int> exitCode = program->WaitForExit(kWaitLimit);
    Shot("closed");
    ASSERT_TRUE(exitCode) << "still running after the close button";
    EXPECT_EQ(*exitCode, 0);
}

TEST_F(EndToEnd, AWindowManagersCloseDuringLoadAllPresetsStopsItGivesTheSoundBackAndEndsTheProgram)
{
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    const std::string file = work.filePath(QStringLiteral("all.qeja")).toStdString();
    ASSERT_NO_FATAL_FAILURE(SaveAllPresets(file));

    // The device leaves one answer out at the third output record written to slot 2: the transfer waits there.
    ASSERT_EQ(device->Control("fault silence:1@3/2/4"), "ok");
    ASSERT_NO_FATAL_FAILURE(LoadAllPresets(file));
    ASSERT_TRUE(WaitForLog(" fault=silence$", 1, 30s)) << "the transfer did not reach slot 2";
    ASSERT_TRUE(WaitForDevice(UnmuteIs(0)));
    const std::vector<std::string> windows = display->WindowIdsOf(program->Pid());
    const auto main = std::find_if(windows.begin(), windows.end(),
                                   [&](const std::string& id) { return display->Geometry(id) == mainWindow; });
    ASSERT_NE(main, windows.end()) << "no main window";
    display->AskToClose(*main);

    const std::optional<Window> report =
        WaitForWindow([](QSize s) { return s.width() == places::kMessageBox.width(); }, 30s);
    ASSERT_TRUE(report) << "the stopped transfer is not reported";
    Shot("transfer-stopped-report");
    EXPECT_TRUE(WaitForDevice(UnmuteIs(1))) << "the device stays muted";
    Key("Return");
    const std::optional<int> exitCode = program->WaitForExit(kWaitLimit);
    Shot("closed");
    ASSERT_TRUE(exitCode) << "still running after the window manager's close";
    EXPECT_EQ(*exitCode, 0);

    // Nothing holds the device's connection: a program started afterwards connects.
    const int handshakes = CountLog("^dev>pc data slot=0 type=9 sub=204 ");
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    EXPECT_TRUE(WaitForLog("^dev>pc data slot=0 type=9 sub=204 ", handshakes + 1, 30s)) << "no new handshake";
    EXPECT_TRUE(Eventually([&] { return ShowsConnected(Screen()); })) << "the new program does not connect";
    Shot("started-again");
}
