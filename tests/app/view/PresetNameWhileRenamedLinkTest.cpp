// The window reads the working preset's name while the I/O worker's change pump renames the edited preset: an
// edit after a file load makes the pump write the default name into the image and send it, while the window shows
// the name as a preset notice or a recall has it shown. ThreadSanitizer reports any read of the name that the
// queue lock does not order against the pump's writes.
#include "LinkedViewFixture.h"

#include "model/image/QueueLock.h"
#include "model/records/KTV_OutData.h"
#include "model/records/PumpRequests.h"
#include "model/text/ProgramTexts.h"

#include <chrono>
#include <cstring>
#include <mutex>

using namespace view_test;
using namespace std::chrono_literals;
using emulator::Bytes;

namespace {

// Long enough for the pump to send the edit and then the new name, also on a loaded machine.
constexpr auto kPumpTime = 300ms;

Bytes NameField(const QString& name)
{
    Bytes field(kPresetNameSize, 0);
    const QByteArray latin = name.toLatin1();
    std::memcpy(field.data(), latin.constData(), std::size_t(latin.size()));
    return field;
}

Bytes DeviceName(const emulator::DeviceEmulator& device)
{
    const Bytes image = device.Image(0);
    return Bytes(image.begin() + kPresetNameOffset, image.begin() + kPresetNameOffset + kPresetNameSize);
}

class PresetNameWhileRenamedTest : public LinkedViewFixture {};

} // namespace

TEST_F(PresetNameWhileRenamedTest, TheWindowShowsTheNameThePumpWritesWithoutRacingIt)
{
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());
    struct Reader {
        const char* what;
        void (CHMT512View::*show)();
    };
    const Reader readers[] = {{"a preset notice", &CHMT512View::ShowReceivedPresetName},
                              {"a recall", &CHMT512View::ShowPresetName}};
    int edit = 0;
    for (int round = 0; round < 3; ++round)
        for (const Reader& reader : readers) {
            SCOPED_TRACE(testing::Message() << reader.what << ", round " << round);
            view->SetPresetName(QStringLiteral("Evening")); // as a file load names it
            ASSERT_TRUE(WaitUntil([] { return g_bPresetSelectPending == 0; }) && Quiet());
            ASSERT_EQ(DeviceName(device), NameField(QStringLiteral("Evening")));

            {
                std::scoped_lock lock(g_csQueue);
                view->RecordTree()->GetOutData(1)->SetGain(WORD(300 + edit++));
            }
            // The name shown over and over while the pump sends the edit and renames the preset; the window handles
            // no message in between.
            const auto end = std::chrono::steady_clock::now() + kPumpTime;
            while (std::chrono::steady_clock::now() < end)
                (view.get()->*reader.show)();

            ASSERT_TRUE(Quiet());
            EXPECT_EQ(DeviceName(device), NameField(g_strCustomName));
            (view.get()->*reader.show)();
            EXPECT_EQ(view->m_btnPresetName.GetWindowText(), g_strCustomName);
            EXPECT_EQ(view->m_btnPresetName.GetCheck(), TRUE);
        }
    EXPECT_EQ(device.RejectedFrames(), 0);
    EXPECT_TRUE(boxes.Requests().empty());
}
