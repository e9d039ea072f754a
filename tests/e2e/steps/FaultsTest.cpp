// Faults of the link: the device drops the connection, or answers with a corrupt checksum. A lost answer is asked
// again on a new connection; a request that fails twice loses the link, which the top bar shows until the user
// connects again; nothing the device stores is written twice, and the window never stops answering. A transfer the
// loss cuts short is reported, and the connect of the program started again gives the device back the sound the
// transfer had muted, over the master item the device has.
#include "DeviceMemory.h"
#include "EndToEnd.h"

#include <algorithm>
#include <iterator>

using namespace e2e;

class LinkFaults : public EndToEnd {
protected:
    // The window still takes input and draws: a button under the pointer shows its hover face.
    void ExpectResponsive()
    {
        display->MoveTo(mainWindow.center());
        const QImage away = Part(Screen(), places::kOptionButton);
        // The pointer is moved again at every look: a move that arrived while a closing box still held the
        // window gave the button no enter event.
        int nudge = 0;
        EXPECT_TRUE(Eventually([&] {
            display->MoveTo(mainWindow.topLeft() + places::kOptionButton.center() + QPoint(nudge++ % 2, 0));
            return Part(Screen(), places::kOptionButton) != away;
        }))
            << "no hover face: the window does not answer";
        Shot("pointer-over-a-button");
    }

    // Every answer that suffered `fault` was followed by the same request again.
    void ExpectAskedAgain(const std::string& fault, int times)
    {
        const std::vector<std::string> frames = device->LogLines(std::regex("^(pc>dev|dev>pc) "));
        int faulty = 0;
        for (std::size_t i = 1; i < frames.size(); ++i) {
            if (frames[i].find(" fault=" + fault) == std::string::npos)
                continue;
            ++faulty;
            ASSERT_LT(i + 1, frames.size()) << "nothing asked after the faulty answer";
            EXPECT_EQ(frames[i + 1], frames[i - 1]) << "the request was not sent again";
        }
        EXPECT_EQ(faulty, times);
    }
};

TEST_F(LinkFaults, ADroppedOrCorruptAnswerIsAskedAgainAndNothingIsWrittenTwice)
{
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    const int writes = CountLog("^pc>dev write ");
    int connections = 1;
    for (const std::string fault : {"drop", "checksum"}) {
        SCOPED_TRACE(fault);
        ASSERT_EQ(device->Control("fault " + fault), "ok");
        ASSERT_TRUE(WaitForLog(" fault=" + fault + "$"));
        // The answer is waited for in vain, so the program asks again on a new connection.
        ASSERT_TRUE(WaitForLog("^link up", ++connections)) << "no new connection";
        ASSERT_TRUE(WaitForLog("^dev>pc ", CountLog("^dev>pc ") + 3)) << "the session does not go on";
        ExpectAskedAgain(fault, 1);
        EXPECT_TRUE(ShowsConnected(Shot("after-" + fault)));
    }
    EXPECT_EQ(CountLog("^pc>dev write "), writes) << "nothing written again";
    ExpectResponsive();
}

TEST_F(LinkFaults, ALinkThatKeepsFailingIsShownLostUntilTheUserConnectsAgain)
{
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    ASSERT_EQ(device->Control("fault checksum:-1"), "ok");
    EXPECT_TRUE(Eventually([&] { return !ShowsConnected(Screen()); })) << "the lost link is not shown";
    Shot("lost");
    ExpectResponsive();
    ASSERT_EQ(device->Control("fault none"), "ok");
    const int handshakes = CountLog("^dev>pc data slot=0 type=9 sub=204 ");
    ClickAt(places::kConnectButton.center());
    EXPECT_TRUE(WaitForLog("^dev>pc data slot=0 type=9 sub=204 ", handshakes + 1)) << "no new handshake";
    EXPECT_TRUE(Eventually([&] { return ShowsConnected(Screen()); }));
    Shot("connected-again");
}

TEST_F(LinkFaults, ALoadOfAllPresetsCutShortIsReportedAndTheNextRunsConnectGivesTheDeviceItsSoundBack)
{
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    ASSERT_TRUE(WaitForDevice(UnmuteIs(1)));
    // The device's presets kept in a file, as the user keeps them.
    const std::string file = work.filePath(QStringLiteral("all.qeja")).toStdString();
    ASSERT_NO_FATAL_FAILURE(SaveAllPresets(file));

    // The device falls silent at the third output record written to slot 2.
    ASSERT_EQ(device->Control("fault silence:-1@3/2/4"), "ok");
    ASSERT_NO_FATAL_FAILURE(LoadAllPresets(file));
    EXPECT_TRUE(Eventually([&] { return !ShowsConnected(Screen()); }, 30s)) << "the lost link is not shown";
    EXPECT_TRUE(WaitForDevice(UnmuteIs(0))) << "the transfer was not cut short while the device was muted";
    // The report is longer than the plain failure's line, so its box is taller than the plain one.
    const std::optional<Window> report = WaitForWindow(
        [](QSize s) { return s.width() == places::kMessageBox.width() && s.height() > places::kMessageBox.height(); });
    ASSERT_TRUE(report) << "no report of the cut transfer";
    Shot("transfer-cut-report");
    Key("Return");
    ASSERT_TRUE(WaitUntilClosed(*report));

    // The device back, the program closed and started again: its connect gives the sound back and says so once.
    ASSERT_EQ(device->Control("fault none"), "ok");
    const int handshakes = CountLog("^dev>pc data slot=0 type=9 sub=204 ");
    program.reset();
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    ASSERT_TRUE(WaitForLog("^dev>pc data slot=0 type=9 sub=204 ", handshakes + 1, 30s)) << "no new handshake";
    EXPECT_TRUE(WaitForDevice(UnmuteIs(1), 30s)) << "the device stays muted";
    const std::optional<Window> notice =
        WaitForWindow([](QSize s) { return s.width() == places::kMessageBox.width(); });
    ASSERT_TRUE(notice) << "no notice that the sound is back";
    Shot("sound-back-notice");
    Key("Return");
    ASSERT_TRUE(WaitUntilClosed(*notice));
    // The sound goes back on over the item the start-up read brought from the device: only its unmute flag changes.
    const std::vector<std::string> master =
        device->LogLines(std::regex("^(pc>dev (write|read)|dev>pc data) slot=0 type=9 sub=5 "));
    const auto read = std::find_if(master.rbegin(), master.rend(),
                                   [](const std::string& line) { return line.rfind("pc>dev read", 0) == 0; });
    ASSERT_NE(read, master.rend()) << "the start-up read did not read the item";
    ASSERT_GE(std::distance(master.rbegin(), read), 2) << "nothing written after the read";
    const std::string &answer = *std::prev(read), &restore = *std::prev(read, 2);
    const auto bytesOf = [](const std::string& line) {
        const std::size_t at = line.find(" bytes=");
        return at == std::string::npos ? std::string() : line.substr(at + 7);
    };
    ASSERT_EQ(answer.rfind("dev>pc data", 0), 0u) << answer;
    ASSERT_EQ(restore.rfind("pc>dev write", 0), 0u) << restore;
    std::string sounding = bytesOf(answer);
    ASSERT_EQ(sounding.size(), 16u) << answer;
    sounding.replace(2 * kUnmuteByte, 2, "01");
    EXPECT_EQ(bytesOf(restore), sounding) << "not the device's own item with only its unmute set";
    EXPECT_TRUE(Eventually([&] { return ShowsConnected(Screen()); }));
    Shot("connected-again");
}
