// The input page over the view's record tree, the view connected to the emulated device: a typed band gain, the
// bypass of all bands and the channel, mode and source choices reach the device's memory.
#include "LinkedViewFixture.h"

#include "controls/ControlTestSupport.h"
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

#include <functional>
#include <mutex>

using namespace view_test;
using namespace std::chrono_literals;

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
    // Typed into an edit clicked into, and committed as the edit loses the focus.
    void TypeInto(CNumEdit& edit, const QString& text)
    {
        Click(edit);
        edit.selectAll();
        Type(text);
        page->setFocus();
    }
    // The band's fader dragged with the mouse from its thumb to the place of the gain index.
    void DragFader(int band, int gainIndex)
    {
        CBitmapSlider& fader = page->m_bands[std::size_t(band)].fader;
        const FaderGeometry& g = fader.Geometry();
        const int x = fader.width() / 2;
        const QPoint from(x, g.Pos2Pixel(fader.GetRawPos())), to(x, g.Pos2Pixel(320 - gainIndex));
        controls_test::Press(fader, from);
        controls_test::Move(fader, to, Qt::LeftButton);
        controls_test::Release(fader, to);
    }
    // The band's handle on the graph dragged upward.
    void DragOnGraph(int band)
    {
        CFStatic& graph = page->m_graph;
        const CPoint c = view->RecordTree()->GetMusicInData(1)->GetFilter(band)->m_rcHandle.CenterPoint();
        const QPoint from(c.x, c.y), to = from + QPoint(0, -40);
        controls_test::Move(graph, from);
        controls_test::Press(graph, from);
        controls_test::Move(graph, to, Qt::LeftButton);
        controls_test::Release(graph, to);
    }
    int RecordGain(int band) const
    {
        std::scoped_lock lock(g_csQueue);
        return view->RecordTree()->GetMusicInData(1)->GetFilter(band)->GetGainIndex();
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

// Every way of editing the EQ leaves the device's music block 1 changed and equal to the record's image; where the
// edit did not come from the edit itself, the page follows.
TEST_F(InputPageLinkTest, EveryEqEditReachesMusicBlock1)
{
    StartPage();
    ASSERT_EQ(view->RecordTree()->GetMusicInData(1)->GetEQMode(), 1) << "the device starts in G.EQ";
    const auto gainShown = [&](int band) {
        return [this, band] { return page->m_bands[std::size_t(band)].gainSpin.GetPos() == RecordGain(band); };
    };
    const struct {
        const char* what;
        std::function<void()> edit;
        std::function<bool()> pageFollows;
    } edits[] = {
        {"P.EQ chosen", [&] { Click(page->m_btnEqMode); }, [&] { return page->m_bands[4].freq.isVisible(); }},
        {"frequency typed", [&] { TypeInto(page->m_bands[4].freq, "1000"); }, nullptr},
        {"Q typed", [&] { TypeInto(page->m_bands[6].q, "4"); }, nullptr},
        {"gain typed", [&] { TypeInto(page->m_bands[2].gain, "6"); }, nullptr},
        {"fader dragged", [&] { DragFader(7, 260); }, gainShown(7)},
        {"band bypassed", [&] { Click(page->m_bands[2].bypass); }, nullptr},
        {"band dragged on the graph", [&] { DragOnGraph(9); }, gainShown(9)},
        {"EQ reset", [&] { Click(page->m_btnResetEq); }, gainShown(7)},
        {"G.EQ chosen", [&] { Click(page->m_btnEqMode); }, nullptr},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        const emulator::Bytes before = DeviceMusicBlock(1);
        e.edit();
        // The fader and the graph tell the page by posted notices, and the pump sends one item at a time.
        EXPECT_TRUE(WaitUntil(
            [&] {
                const emulator::Bytes now = DeviceMusicBlock(1);
                return now != before && now == RecordMusicBlock(1);
            },
            30s));
        if (e.pageFollows) {
            EXPECT_TRUE(WaitUntil(e.pageFollows));
        }
    }
    EXPECT_EQ(view->RecordTree()->GetMusicInData(1)->GetEQMode(), 1);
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

// A click into a band's edit and its own value typed again select the band and send nothing.
TEST_F(InputPageLinkTest, TheValueABandHasAlreadySendsNothing)
{
    StartPage();
    const std::size_t from = device.ReceivedFrames().size();
    CNumEdit& gain = page->m_bands[6].gain;
    TypeInto(gain, gain.text());
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(WritesSince(from), 0);
    EXPECT_EQ(page->m_pHiLabel, &page->m_bands[6].number);
}

// The input switched off on the device: a click on the current channel's button switches it on again there.
TEST_F(InputPageLinkTest, AClickOnTheCurrentChannelClearsTheInputOffByteOnTheDevice)
{
    StartPage();
    emulator::Bytes item5 = device.SystemItem(5);
    item5[4] = 1;
    device.SetSystemItem(5, item5);
    {
        std::scoped_lock lock(g_csQueue);
        g_SystemBlock[CInPutDlg::kInputOffByte] = 1;
    }
    page->ApplyInputEnabled();
    ASSERT_FALSE(page->m_bands[0].gain.isEnabled());

    Click(page->m_btnChannel[1]);
    EXPECT_TRUE(WaitUntil([&] { return device.SystemItem(5)[4] == 0; }));
    EXPECT_TRUE(page->m_bands[0].gain.isEnabled());
    EXPECT_EQ(device.SystemItem(2)[0], 1);
}

} // namespace
