// The input page alone under a recording view: its two focus rings and layouts, its band edits and whole-EQ
// buttons, the channel, mode and source choices with the selector panel, and the input-off byte.
#include "InputPageFixture.h"

#include "controls/common/ControlMessages.h"
#include "editors/input/EditNavigation.h"
#include "model/filters/Filter.h"
#include "platform/Language.h"
#include "platform/ui/ControlId.h"
#include "res/InputPageTemplates.h"
#include "support/RecordingReceiver.h"

#include <QMenu>
#include <QTimer>

#include <functional>

using namespace input_test;
using namespace res::input_page;

namespace {

class InputPageTest : public InputPageFixture {
protected:
    void SetUp() override
    {
        InputPageFixture::SetUp();
        Build();
    }
    UINT FocusedId() const { return platform::ui::GetControlId(QApplication::focusWidget()); }
    void SetEqMode(int mode)
    {
        Music(g_nInputChannel).SetEQMode(mode, FALSE);
        page.RefreshFromRecord();
    }
    std::vector<UINT> ShownPictures()
    {
        std::vector<UINT> shown;
        for (const CInMode_Dlg::Picture& p : CInMode_Dlg::kPictures)
            if (Picture(p.id).isVisible())
                shown.push_back(p.id);
        return shown;
    }
    std::vector<UINT> CheckedPictures()
    {
        std::vector<UINT> checked;
        for (const CInMode_Dlg::Picture& p : CInMode_Dlg::kPictures)
            if (Picture(p.id).isVisible() && Picture(p.id).GetCheck())
                checked.push_back(p.id);
        return checked;
    }
};

TEST_F(InputPageTest, EnterAndTabWalkTheRingOfEachLayout)
{
    struct Step {
        int eqMode;
        int key;
        UINT from, to;
    };
    const Step steps[] = {
        // P.EQ: Enter goes on within the band, then to the next band's frequency; Tab walks the rows.
        {0, Qt::Key_Return, 3550, 3600}, {0, Qt::Key_Return, 3600, 3650}, {0, Qt::Key_Return, 3650, 3551},
        {0, Qt::Key_Return, 3664, 3550}, {0, Qt::Key_Tab, 3564, 3600},     {0, Qt::Key_Tab, 3614, 3650},
        {0, Qt::Key_Tab, 3664, 3550},
        // G.EQ: only the gain edits, 3664 wrapping to 3650.
        {1, Qt::Key_Return, 3650, 3651}, {1, Qt::Key_Return, 3664, 3650}, {1, Qt::Key_Tab, 3664, 3650},
    };
    KeyLoop keys(view);
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.from << " -> " << s.to << " in mode " << s.eqMode);
        SetEqMode(s.eqMode);
        platform::ui::FindControl(&page, s.from)->setFocus();
        Key(s.key);
        Drain();
        EXPECT_EQ(FocusedId(), s.to);
        // The band of the edit reached is the one selected: its number red.
        int band = 0;
        InBandBindingOfControl(s.to, band);
        EXPECT_EQ(page.m_pHiLabel, &Column(band).number);
    }
}

TEST_F(InputPageTest, EscapeInAnEditCommitsItsTextAndLeavesTheFocusOnThePage)
{
    KeyLoop keys(view);
    SetEqMode(0);
    CNumEdit& freq = Column(5).freq;
    freq.setFocus();
    freq.selectAll();
    Type("1000");
    Key(Qt::Key_Escape);
    Drain();
    EXPECT_EQ(Music(1).GetFilter(5)->GetFreq(), 1000);
    EXPECT_EQ(QApplication::focusWidget(), &page);
    EXPECT_EQ(page.m_pHiLabel, &Column(5).number);
}

TEST_F(InputPageTest, ArrowKeysInABandsEditStepItsValueByOne)
{
    SetEqMode(0);
    CFilter& band = *Music(1).GetFilter(5);
    band.SetFreq(1000, TRUE);
    page.RefreshFromRecord();
    const struct {
        CNumEdit& edit;
        int key;
        int (*read)(const CFilter&);
        int expected;
    } steps[] = {
        {Column(5).freq, Qt::Key_Up, [](const CFilter& f) { return f.GetFreq(); }, 1001},
        {Column(5).q, Qt::Key_Up, [](const CFilter& f) { return f.GetBwIndex(); }, band.GetBwIndex() + 1},
        {Column(5).gain, Qt::Key_Down, [](const CFilter& f) { return f.GetGainIndex(); }, band.GetGainIndex() - 1},
    };
    for (const auto& s : steps) {
        s.edit.setFocus();
        Key(s.key);
        Drain();
        EXPECT_EQ(s.read(band), s.expected) << platform::ui::GetControlId(&s.edit);
    }
}

// The fixture attaches the tree before it creates the window, as an owner may: the bands still lie on the plot
// the window gave the graph, a flat band on its 0 dB line.
// Enter, Escape and Tab on a picture leave the focus with the panel (Escape hands it on to the page, as in an
// edit); Tab moves along no tab order.
TEST_F(InputPageTest, ThePanelKeepsTheFocusOnItsKeys)
{
    KeyLoop keys(view);
    const std::pair<int, QWidget*> cases[] = {
        {Qt::Key_Tab, &page.m_dlgSelector}, {Qt::Key_Return, &page.m_dlgSelector}, {Qt::Key_Escape, &page}};
    for (const auto& [key, focus] : cases) {
        SCOPED_TRACE(key);
        Picture(kPanelAux1).setFocus();
        Key(key);
        Drain();
        EXPECT_EQ(QApplication::focusWidget(), focus);
        EXPECT_EQ(g_nInputChannel, 1) << "no picture picked";
    }
}

// The graph's band notices count only for the channel shown: a changed band is reloaded into its column, a
// focused one takes the focus to its gain edit.
TEST_F(InputPageTest, TheGraphsBandNoticesForTheChannelReachTheColumn)
{
    Music(1).GetFilter(5)->SetGainIndex(230);
    Music(1).GetFilter(6)->SetGainIndex(170);
    struct Notice {
        UINT message;
        WPARAM band;
        LPARAM channel;
        CFontStatic* label;
        const char* gain5;
    };
    const Notice notices[] = {
        {WM_CURVE_BAND_CHANGED, 5, 3, nullptr, "0.0"},
        {WM_CURVE_BAND_CHANGED, 5, 1, &Column(5).number, "3.0"},
        {WM_CURVE_BAND_FOCUS, 31, 1, &Column(5).number, "3.0"},
        {WM_CURVE_BAND_FOCUS, 6, 1, &Column(6).number, "3.0"},
    };
    for (const Notice& n : notices) {
        SCOPED_TRACE(testing::Message() << n.message << " band " << n.band << " channel " << n.channel);
        platform::SendMessage(page.GetSafeHwnd(), n.message, n.band, n.channel);
        EXPECT_EQ(page.m_pHiLabel, n.label);
        EXPECT_EQ(Column(5).gain.text(), n.gain5);
    }
    EXPECT_EQ(QApplication::focusWidget(), &Column(6).gain);
    EXPECT_EQ(Column(6).gain.text(), "0.0") << "a focus notice reloads nothing";
}

TEST_F(InputPageTest, TheBandsLieOnTheGraphsPlot)
{
    const CRect plot = page.m_graph.PlotRect();
    for (int band : {0, 7, 14}) {
        const CPoint handle = Music(1).GetFilter(band)->m_rcHandle.CenterPoint();
        EXPECT_TRUE(plot.PtInRect(handle)) << band;
        EXPECT_NEAR(handle.y, (plot.top + plot.bottom) / 2, 2) << band;
    }
}

TEST_F(InputPageTest, GeqMovesGainEditsAndFadersToTheirCapturedPlaces)
{
    SetEqMode(0);
    for (int band : {0, 7, 14}) {
        const QRect freq = Column(band).freq.geometry();
        const QRect gain = Column(band).gain.geometry();
        const QRect fader = Column(band).fader.geometry();
        const int qTop = Column(band).q.geometry().top();
        SetEqMode(1);
        EXPECT_FALSE(Column(band).freq.isVisible());
        EXPECT_FALSE(Column(band).q.isVisible());
        EXPECT_EQ(Column(band).gain.geometry(), freq);
        EXPECT_EQ(Column(band).fader.geometry(), QRect(QPoint(fader.left(), qTop), fader.bottomRight()));
        EXPECT_TRUE(page.m_btnGainLegend.isVisible());
        EXPECT_TRUE(page.m_btnEqMode.GetCheck());
        SetEqMode(0);
        EXPECT_TRUE(Column(band).freq.isVisible());
        EXPECT_EQ(Column(band).gain.geometry(), gain);
        EXPECT_EQ(Column(band).fader.geometry(), fader);
        EXPECT_FALSE(page.m_btnGainLegend.isVisible());
    }
    // Band 10's bypass sits one pixel further right of its fader than the others'.
    EXPECT_EQ(Column(10).bypass.x() - Column(10).fader.x(), 18);
    EXPECT_EQ(Column(9).bypass.x() - Column(9).fader.x(), 17);
}

TEST_F(InputPageTest, TheModeButtonsShowTheirChannelsOnTheColumnAndThePanel)
{
    struct Case {
        int mode;
        int channelBefore, channelAfter;
        std::vector<UINT> pictures;
        std::vector<int> hiddenChannelButtons;
    };
    const Case cases[] = {
        {1, 5, 3, {kPanelHiLevel, kPanelAux1Four, kPanelAux2Two}, {0, 2, 5}},
        {2, 4, 3, {kPanelHiLevel, kPanelAux1Six}, {0, 2, 4, 5}},
        {0, 3, 3, {kPanelHiLevel, kPanelAux1, kPanelAux2, kPanelAux3}, {0, 2}},
        {2, 1, 1, {kPanelHiLevel, kPanelAux1Six}, {0, 2, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        page.OnChannelPicked(c.channelBefore);
        view.calls.clear();
        Click(page.m_btnMode[std::size_t(c.mode)]);
        EXPECT_EQ(g_nInputMode, c.mode);
        EXPECT_EQ(g_nInputChannel, c.channelAfter);
        EXPECT_EQ(g_SystemBlock[0], c.channelAfter);
        EXPECT_EQ(view.Count("SendSystemCommand(2,0)"), 1);
        EXPECT_EQ(view.Count("DrainViewMessages"), 1);
        EXPECT_EQ(ShownPictures(), c.pictures);
        for (int k = 0; k < kChannelButtons; ++k) {
            const bool hidden = std::count(c.hiddenChannelButtons.begin(), c.hiddenChannelButtons.end(), k) != 0;
            EXPECT_EQ(page.m_btnChannel[std::size_t(k)].isVisible(), !hidden) << "channel button " << k;
            EXPECT_EQ(page.m_btnChannel[std::size_t(k)].GetCheck(), k == c.channelAfter) << "channel button " << k;
        }
        for (int m = 0; m < 3; ++m)
            EXPECT_EQ(page.m_btnMode[std::size_t(m)].GetCheck(), m == c.mode);
        // The channel's picture is the panel's one checked picture.
        const std::vector<UINT> checked = CheckedPictures();
        ASSERT_EQ(checked.size(), 1u);
        EXPECT_EQ(page.m_dlgSelector.ButtonOf(c.channelAfter, c.mode), &Picture(checked[0]));
    }
}

TEST_F(InputPageTest, APictureClickPicksItsChannelEvenTheCurrentOne)
{
    for (int round = 0; round < 2; ++round) {
        view.calls.clear();
        Click(Picture(kPanelAux2));
        Drain();
        EXPECT_EQ(g_nInputChannel, 4);
        EXPECT_EQ(view.Count("SendSystemCommand(2,0)"), 1) << "sent again on the second click";
        EXPECT_TRUE(page.m_btnChannel[4].GetCheck());
    }
    // Channel 6 has no picture and no music record: nothing checked, the EQ controls disabled.
    page.OnChannelPicked(6);
    EXPECT_TRUE(CheckedPictures().empty());
    EXPECT_FALSE(Column(0).gain.isEnabled());
    EXPECT_FALSE(page.m_btnBypassAll.isEnabled());
    page.OnChannelPicked(3);
    EXPECT_TRUE(Column(0).gain.isEnabled());
}

TEST_F(InputPageTest, BandEditsReachTheRecordOfTheChannel)
{
    page.OnChannelPicked(3);
    CFilter& band2 = *Music(3).GetFilter(2);
    const int freqBefore = band2.GetFreq();
    // A typed gain: the record, the fader and, at 0.0 dB, the bypass look.
    TypeInto(Column(2).gain, "4.5");
    EXPECT_EQ(band2.GetGainIndex(), 245);
    EXPECT_EQ(Column(2).fader.GetRawPos(), 320 - 245);
    EXPECT_FALSE(Column(2).bypass.GetCheck());
    EXPECT_EQ(page.m_pHiLabel, &Column(2).number);
    TypeInto(Column(2).gain, "0");
    EXPECT_TRUE(band2.IsFlat());
    EXPECT_TRUE(Column(2).bypass.GetCheck());
    EXPECT_EQ(band2.GetFreq(), freqBefore);
    EXPECT_EQ(Music(1).GetFilter(2)->GetGainIndex(), 200) << "another input's record is untouched";

    // Bypass on a band with gain: flat, showing 0.0; off again: its gain comes back.
    TypeInto(Column(3).gain, "-6");
    Click(Column(3).bypass);
    EXPECT_TRUE(Music(3).GetFilter(3)->IsFlat());
    EXPECT_EQ(Column(3).gain.text(), "0.0");
    Click(Column(3).bypass);
    EXPECT_FALSE(Music(3).GetFilter(3)->IsFlat());
    EXPECT_EQ(Column(3).gain.text(), "-6.0");
    EXPECT_EQ(Column(3).fader.GetRawPos(), 320 - 140);
}

TEST_F(InputPageTest, BypassAllAsksAndRefusesToRestoreFlatBands)
{
    CMusic_InData& music = Music(g_nInputChannel);
    // Every band flat: restoring is refused without a question.
    page.m_btnBypassAll.SetCheck(TRUE);
    Click(page.m_btnBypassAll);
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_TRUE(page.m_btnBypassAll.GetCheck());
    EXPECT_EQ(view.Count("SendMusicInput(1)"), 0);

    TypeInto(Column(0).gain, "3");
    struct Case {
        int answer;
        const char* question;
        BOOL bypassed;
        int sends;
        const char* gainShown;
    };
    const Case cases[] = {
        {platform::IDNO, "Whether ByPass All EQ?", FALSE, 0, "3.0"},
        {platform::IDYES, "Whether ByPass All EQ?", TRUE, 1, "0.0"},
        {platform::IDNO, "Whether Restore All EQ?", TRUE, 0, "0.0"},
        {platform::IDYES, "Whether Restore All EQ?", FALSE, 1, "3.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.question << " " << c.answer);
        view.calls.clear();
        boxes.answer = c.answer;
        Click(page.m_btnBypassAll);
        EXPECT_EQ(boxes.Requests().back().text, c.question);
        EXPECT_EQ(music.IsAllBypassed(), c.bypassed);
        EXPECT_EQ(page.m_btnBypassAll.GetCheck(), c.bypassed);
        EXPECT_EQ(view.Count("SendMusicInput(1)"), c.sends);
        EXPECT_EQ(Column(0).gain.text(), c.gainShown);
    }
}

TEST_F(InputPageTest, ResetAndModeChangeReloadTheColumns)
{
    // The recording view resets nothing: the page's reload shows what the record holds.
    SetEqMode(0);
    Music(1).GetFilter(4)->SetGainIndex(260);
    boxes.answer = platform::IDYES;
    Click(page.m_btnResetEq);
    EXPECT_EQ(boxes.Requests().back().text, "Whether the reset All EQ?");
    EXPECT_EQ(view.Count("ResetInputEQFrequencies(1)"), 1);
    EXPECT_EQ(Column(4).gain.text(), "6.0");
    Click(page.m_btnEqMode);
    EXPECT_EQ(boxes.Requests().back().text, "Whether the P.EQ Mode convert to G.EQ Mode?");
    EXPECT_EQ(Music(1).GetEQMode(), 1);
    EXPECT_TRUE(page.m_btnEqMode.GetCheck());
    EXPECT_FALSE(Column(4).freq.isVisible());
    EXPECT_EQ(view.Count("ResetInputEQFrequencies(1)"), 2);
    boxes.answer = platform::IDNO;
    Click(page.m_btnEqMode);
    EXPECT_EQ(Music(1).GetEQMode(), 1) << "declined";
}

TEST_F(InputPageTest, TheSourceMenuGreysWhatTheChannelCannotTakeAndStoresThePick)
{
    page.OnChannelPicked(3); // AUX1 in mode 0 takes S/PDIF, Hi.Level, AUX2, AUX3 and OFF
    view.calls.clear();
    const int* allowed = g_SourceTable.m_nAllowed;
    std::vector<bool> enabled;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions())
            enabled.push_back(a->isEnabled());
        menu->setActiveAction(menu->actions()[4]); // AUX2
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &press);
    });
    Click(page.m_btnSource);
    ASSERT_EQ(enabled.size(), 7u);
    for (int s = 0; s < 7; ++s)
        EXPECT_EQ(enabled[std::size_t(s)], allowed[s] != 0) << s;
    EXPECT_EQ(g_SourceTable.m_nSelector, 4);
    EXPECT_EQ(g_SystemBlock[1], 4);
    EXPECT_EQ(view.Count("SendSystemCommand(2,0)"), 1);
    EXPECT_EQ(page.m_btnSource.FaceId(BitFace::Normal), 3124u);

    // The same pick again sends nothing; OFF is stored as 255.
    view.calls.clear();
    page.SelectSource(4);
    EXPECT_TRUE(view.calls.empty());
    page.SelectSource(6);
    EXPECT_EQ(g_SystemBlock[1], 255);

    // A channel that cannot take the source falls back to OFF.
    page.SelectSource(4);
    page.OnChannelPicked(4); // AUX2 cannot take AUX2
    EXPECT_EQ(g_SourceTable.m_nSelector, 6);
    EXPECT_EQ(g_SystemBlock[1], 255) << "the item 2 sent with the channel switches the source off";
    EXPECT_EQ(page.m_btnSource.FaceId(BitFace::Normal), 3126u);
}

TEST_F(InputPageTest, TheWayPairKeepsOneCheckedAndResendsItem2)
{
    for (CBitButton* clicked : {&page.m_btnTwoWay, &page.m_btnOneWay, &page.m_btnOneWay}) {
        view.calls.clear();
        Click(*clicked);
        EXPECT_EQ(page.m_btnOneWay.GetCheck(), clicked == &page.m_btnOneWay);
        EXPECT_EQ(page.m_btnTwoWay.GetCheck(), clicked == &page.m_btnTwoWay);
        EXPECT_EQ(view.calls, std::vector<std::string>{"SendSystemCommand(2,0)"});
    }
}

TEST_F(InputPageTest, TheInputOffByteDisablesTheEqUntilAChannelClick)
{
    // Switched off while a band's edit has the focus: no band stays selected.
    Column(3).gain.setFocus();
    Drain();
    g_SystemBlock[CInPutDlg::kInputOffByte] = 1;
    page.ApplyInputEnabled();
    Drain();
    EXPECT_EQ(page.m_pHiLabel, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), &page);
    EXPECT_FALSE(Column(0).freq.isEnabled());
    EXPECT_FALSE(page.m_btnEqMode.isEnabled());
    EXPECT_EQ(page.m_btnChannel[1].FaceId(BitFace::CheckedNormal), 8211u);
    // The current channel's button only clears the byte.
    Click(page.m_btnChannel[1]);
    EXPECT_EQ(g_SystemBlock[CInPutDlg::kInputOffByte], 0);
    EXPECT_EQ(view.calls, std::vector<std::string>{"SendSystemCommand(5,0)"});
    EXPECT_TRUE(Column(0).freq.isEnabled());
    EXPECT_EQ(page.m_btnChannel[1].FaceId(BitFace::CheckedNormal), 8121u);
}

// The open levels dialog hears of each channel change and each switching on of the input, with the input-off byte
// and the channel as they were before.
TEST_F(InputPageTest, TheLevelsDialogHearsWhatTheChoiceChangedWithTheInputAsItWas)
{
    testing_support::RecordingReceiver levels;
    g_pLevelDelayDlg = &levels;
    struct Restore {
        ~Restore() { g_pLevelDelayDlg = nullptr; }
    } restore;
    struct Case {
        const char* what;
        int inputOff;
        std::function<void()> choose;
        std::vector<std::pair<WPARAM, LPARAM>> notices;
    };
    const Case cases[] = {
        {"another channel, the input off", 1, [&] { Click(page.m_btnChannel[3]); }, {{1, 1}}},
        {"the same channel, the input off", 1, [&] { Click(page.m_btnChannel[3]); }, {{1, 3}}},
        {"the same channel", 0, [&] { Click(page.m_btnChannel[3]); }, {}},
        {"a picture", 0, [&] { Click(Picture(kPanelAux2)); }, {{0, 3}}},
        {"the picture of the channel", 0, [&] { Click(Picture(kPanelAux2)); }, {}},
        {"a mode that moves the channel", 0, [&] { Click(page.m_btnMode[2]); }, {{0, 4}}},
        {"the same mode, the input off", 1, [&] { Click(page.m_btnMode[2]); }, {{1, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_SystemBlock[CInPutDlg::kInputOffByte] = BYTE(c.inputOff);
        levels.Clear();
        c.choose();
        Drain();
        std::vector<std::pair<WPARAM, LPARAM>> notices;
        for (const testing_support::RecordedMessage& m : levels.Messages())
            if (m.message == WM_INPUT_CHANNEL_CHANGED)
                notices.emplace_back(m.wParam, m.lParam);
        EXPECT_EQ(notices, c.notices);
    }
}

// The levels dialog has switched the input on and moved from Hi.Level to AUX1; its notice reloads the page.
TEST_F(InputPageTest, TheLevelsDialogsChannelNoticeReloadsThePage)
{
    g_SystemBlock[CInPutDlg::kInputOffByte] = 1;
    page.ApplyInputEnabled();
    page.m_btnSource.SetCheck(TRUE);
    g_SystemBlock[CInPutDlg::kInputOffByte] = 0;
    g_nInputChannel = 3;
    Music(3).GetFilter(6)->SetGainIndex(150);
    platform::SendMessage(page.GetSafeHwnd(), WM_INPUT_CHANNEL_CHANGED, 1, 1);
    EXPECT_FALSE(page.m_btnSource.GetCheck());
    EXPECT_TRUE(Column(0).gain.isEnabled());
    EXPECT_FALSE(page.m_btnChannel[1].GetCheck());
    EXPECT_TRUE(page.m_btnChannel[3].GetCheck());
    EXPECT_EQ(Column(6).gain.text(), "-5.0");
    EXPECT_TRUE(view.calls.empty()) << "the dialog has sent the change itself";
}

TEST_F(InputPageTest, WithoutAWindowTheLevelsDialogsCallsTouchNothing)
{
    CInPutDlg unshown;
    EXPECT_EQ(g_pInputDlg, &unshown);
    g_SourceTable.m_nSelector = 1;
    unshown.UpdateSourceButton(1, 0); // Hi.Level cannot be its own second source: the choice falls back
    EXPECT_EQ(g_SourceTable.m_nSelector, 6);
    EXPECT_EQ(g_SystemBlock[1], 255);
    platform::SendMessage(unshown.GetSafeHwnd(), WM_INPUT_CHANNEL_CHANGED, 1, 3);
    EXPECT_EQ(unshown.m_btnSource.FaceId(BitFace::Normal), 0u);
}

} // namespace
