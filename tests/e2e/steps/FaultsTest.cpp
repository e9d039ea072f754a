// Faults of the link: the device drops the connection, or answers with a corrupt checksum. A lost answer is asked
// again on a new connection; a request that fails twice loses the link, which the top bar shows until the user
// connects again; nothing the device stores is written twice, and the window never stops answering.
#include "EndToEnd.h"

using namespace e2e;

class LinkFaults : public EndToEnd {
protected:
    // The window still takes input and draws: a button under the pointer shows its hover face.
    void ExpectResponsive()
    {
        display->MoveTo(mainWindow.center());
        const QImage away = Part(Screen(), places::kOptionButton);
        display->MoveTo(mainWindow.topLeft() + places::kOptionButton.center());
        EXPECT_TRUE(Eventually([&] { return Part(Screen(), places::kOptionButton) != away; }))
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
