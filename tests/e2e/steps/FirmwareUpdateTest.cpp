// Firmware update: from the settings menu, an update file is sent to the device's loader over Wi-Fi; the progress
// bar runs to its end, the dialog reports success, and the device restarts. The user connects again and the
// program reads the restarted device.
#include "EndToEnd.h"

#include <QFile>

using namespace e2e;

namespace {

constexpr int kMcuHeaderBytes = 4, kMcuFrameBytes = 48, kMcuFrames = 40;
constexpr std::uint8_t kMcuFill = 0xFF;

// An update file with an MCU image only: the tag, a header and whole frames of bytes that differ from place to
// place and never end in the fill byte, which the loader could not tell from the image.
QByteArray UpdateFile()
{
    QByteArray mcu(kMcuHeaderBytes + kMcuFrames * kMcuFrameBytes, '\0');
    for (int i = 0; i < mcu.size(); ++i)
        mcu[i] = char((40 + i * 13 + i / 256) & 0xFF);
    if (std::uint8_t(mcu.back()) == kMcuFill)
        mcu.back() = 1;
    return "WMCU" + mcu;
}

} // namespace

TEST_F(EndToEnd, AFirmwareUpdateRunsToItsEndAndTheRestartedDeviceConnectsAgain)
{
    const QString path = work.filePath(QStringLiteral("update.bin"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(UpdateFile()), UpdateFile().size());
    }
    ASSERT_NO_FATAL_FAILURE(StartConnected());

    ASSERT_NO_FATAL_FAILURE(ChooseFromMenu(places::kOptionButton.center(), places::kFirmwareUpdateItem, "menu"));
    const std::optional<Window> dialog = WaitForWindow(places::kUpdateDialog);
    ASSERT_TRUE(dialog) << "no update dialog";
    ClickIn(dialog->place, places::kUpdateFileEdit);
    Key("ctrl+a");
    Type(path.toStdString());
    Shot("file-chosen");
    ClickIn(dialog->place, places::kUpdateButton);

    // The loader takes every frame: the start, the MCU header, the data and the end with its checksum.
    constexpr auto kUpdateLimit = 120s; // the device's own boot window comes first
    ASSERT_TRUE(WaitForLog(R"(^pc>dev write slot=0 type=9 sub=56 )", kMcuFrames, kUpdateLimit)) << "MCU data";
    ASSERT_TRUE(WaitForLog(R"(^dev>pc ack slot=0 type=9 sub=57 )", 1, kUpdateLimit)) << "the end not acknowledged";
    EXPECT_EQ(CountLog(R"(^pc>dev write slot=0 type=9 sub=54 )"), 1) << "one start";
    EXPECT_EQ(CountLog(R"(^pc>dev write slot=0 type=9 sub=55 )"), 1) << "one MCU header";
    EXPECT_EQ(CountLog(R"(^pc>dev write slot=0 type=9 sub=56 )"), kMcuFrames) << "every data frame once";
    EXPECT_EQ(CountLog(R"(^dev>pc busy slot=0 type=9 sub=5[4-7] )"), 0) << "the loader refused a step";
    ASSERT_TRUE(WaitForLog("^link down")) << "the device did not restart";

    // The success box shows for two seconds only, so a slow run may miss its picture; the dialog's own status
    // line keeps the text, beside the full bar.
    if (const std::optional<Window> box = WaitForWindow([](QSize s) { return s != places::kUpdateDialog; })) {
        Shot("success-message");
        EXPECT_TRUE(WaitUntilClosed(*box)) << "the message does not close by itself";
    }
    const QRect barEnd = places::kUpdateProgressEnd.translated(dialog->place.topLeft() - mainWindow.topLeft());
    EXPECT_TRUE(Eventually([&] { return Blueness(Part(Screen(), barEnd)) > 60; })) << "the bar is not full";
    Shot("update-done");
    ClickIn(dialog->place, places::kUpdateQuitButton);
    ASSERT_TRUE(WaitUntilClosed(*dialog));

    // Connected again by the user: a new session with its handshake and full read.
    const int handshakes = CountLog("^dev>pc data slot=0 type=9 sub=204 ");
    ClickAt(places::kConnectButton.center());
    ASSERT_TRUE(WaitForLog("^dev>pc data slot=0 type=9 sub=204 ", handshakes + 1)) << "no new handshake";
    ASSERT_TRUE(WaitForLog("^dev>pc data slot=0 type=4 ch=11 ", 2)) << "no full read";
    EXPECT_TRUE(Eventually([&] { return ShowsConnected(Screen()); }));
    Shot("connected-again");
}
