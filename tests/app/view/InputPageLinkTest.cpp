// The input page over the view's record tree, the view connected to the emulated device: a typed band gain, the
// bypass of all bands and the channel, mode and source choices reach the device's memory.
#include "LinkedViewFixture.h"

#include "editors/input/InPutDlg.h"
#include "model/filters/KTVEQ.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/ViewState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <mutex>

using namespace view_test;

namespace {

void Click(QWidget& w)
{
    const QPointF at = QRectF(w.rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, w.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&w, &release);
}

void Type(const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
}

class InputPageLinkTest : public LinkedViewFixture {
protected:
    // Connected, the page created over the view and its record tree and loaded by its first channel pick.
    void StartPage()
    {
        StartView();
        ASSERT_TRUE(ConnectThroughWatchdog());
        page = std::make_unique<CInPutDlg>();
        page->SetView(view.get());
        page->AttachData(view->RecordTree());
        ASSERT_TRUE(page->Create(view.get()));
        page->show();
        page->OnChannelPicked(1);
        ASSERT_TRUE(Quiet());
        boxes.answer = platform::IDYES;
    }
    void TearDown() override
    {
        page.reset();
        LinkedViewFixture::TearDown();
    }
    emulator::Bytes DeviceMusicBlock(int input) const
    {
        const emulator::Bytes image = device.Image(0);
        const auto from = image.begin() + kMusicBlockOffset(input);
        return emulator::Bytes(from, from + kMusicBlockSize);
    }
    emulator::Bytes RecordMusicBlock(int input) const
    {
        std::scoped_lock lock(g_csQueue);
        view->RecordTree()->GetMusicInData(input)->StoreToImage();
        const BYTE* block = MusicBlock(g_PresetImage, input);
        return emulator::Bytes(block, block + kMusicBlockSize);
    }

    std::unique_ptr<CInPutDlg> page;
};

TEST_F(InputPageLinkTest, ATypedBandGainReachesItsItemInMusicBlock1)
{
    StartPage();
    CNumEdit& gain = page->m_bands[5].gain;
    gain.setFocus();
    gain.selectAll();
    Type("5.5");
    page->setFocus();
    ASSERT_TRUE(Quiet());
    CMusic_InData& music = *view->RecordTree()->GetMusicInData(1);
    ASSERT_EQ(music.GetFilter(5)->GetGainIndex(), 255);
    std::vector<std::uint8_t> expected;
    int offset = 0;
    {
        std::scoped_lock lock(g_csQueue);
        const BYTE* item = music.GetEQ().GetBandItem(5);
        expected.assign(item, item + kItemSize);
        offset = kMusicBlockOffset(1) + music.GetFilter(5)->GetItemIndex() * kItemSize;
    }
    const emulator::Bytes image = device.Image(0);
    EXPECT_EQ(emulator::Bytes(image.begin() + offset, image.begin() + offset + kItemSize), expected);
}

TEST_F(InputPageLinkTest, BypassAllAnsweredYesSendsTheWholeRecordAndNoChangesNothing)
{
    StartPage();
    page->m_bands[2].gain.setFocus();
    Type("-3");
    page->setFocus();
    ASSERT_TRUE(Quiet());

    const emulator::Bytes before = DeviceMusicBlock(1);
    boxes.answer = platform::IDNO;
    Click(page->m_btnBypassAll);
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(DeviceMusicBlock(1), before);
    EXPECT_FALSE(view->RecordTree()->GetMusicInData(1)->IsAllBypassed());

    boxes.answer = platform::IDYES;
    Click(page->m_btnBypassAll);
    ASSERT_TRUE(Quiet());
    EXPECT_TRUE(view->RecordTree()->GetMusicInData(1)->IsAllBypassed());
    EXPECT_NE(DeviceMusicBlock(1), before);
    EXPECT_EQ(DeviceMusicBlock(1), RecordMusicBlock(1));
}

TEST_F(InputPageLinkTest, ChannelModeAndSourceReachSystemItem2)
{
    emulator::Bytes item2 = device.SystemItem(2);
    item2[1] = 0x77; // a second source the page does not offer, so that a pick shows
    device.SetSystemItem(2, item2);
    StartPage();
    Click(page->m_btnChannel[3]);
    EXPECT_TRUE(WaitUntil([&] { return device.SystemItem(2)[0] == 3; }));

    // AUX3, then the six-channel mode: AUX1 again.
    Click(page->m_btnChannel[5]);
    ASSERT_TRUE(WaitUntil([&] { return device.SystemItem(2)[0] == 5; }));
    Click(page->m_btnMode[2]);
    EXPECT_EQ(g_nInputChannel, 3);
    EXPECT_TRUE(WaitUntil([&] { return device.SystemItem(2)[0] == 3; }));

    // The source popup: S/PDIF picked (AUX1 of the six-channel mode can take it); Escape if it cannot.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* spdif = menu->actions()[0];
        menu->setActiveAction(spdif);
        QKeyEvent press(QEvent::KeyPress, spdif->isEnabled() ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(menu, &press);
    });
    Click(page->m_btnSource);
    EXPECT_TRUE(WaitUntil([&] { return device.SystemItem(2)[1] == 0; }));
    EXPECT_EQ(device.SystemItem(2)[0], 3);
}

} // namespace
