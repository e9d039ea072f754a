// Band editing on the page alone, outputs 0 and 1 linked, 0 current: the fader, the three edits, bypass,
// all-bypass, the EQ mode and the graph's drags reach both outputs' records as the page's controls show them.
#include "OutputPageFixture.h"

#include "controls/common/ControlMessages.h"
#include "editors/output/OutputPageMessages.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"

using namespace output_test;
using namespace controls_test;

namespace {

// Outputs 0 and 1 are linked after the base SetUp, so every edit to the current output 0 should
// also reach output 1 while output 2 stays as it was.
class OutputBandEditTest : public OutputPageFixture {
protected:
    void SetUp() override
    {
        OutputPageFixture::SetUp();
        LinkFirstTwo();
    }
    // Drags the band's fader thumb to the pixel row y of the fader and lets go.
    void DragFader(int band, int y)
    {
        // The drag starts at the thumb's centre, found from the raw position through the fader
        // geometry, and hovers before pressing. A target row such as -50 or 400 lies outside the
        // fader, so the thumb goes to an end. Flush delivers what the release posted.
        CBitmapSlider& fader = page->Band(band).fader;
        const FaderGeometry& g = fader.Geometry();
        const QPoint thumb(g.ThumbX(fader.GetRawPos()) + g.thumbWidth / 2, g.Pos2Pixel(fader.GetRawPos()));
        Move(fader, thumb);
        Press(fader, thumb);
        Move(fader, QPoint(thumb.x(), y), Qt::LeftButton);
        Release(fader, QPoint(thumb.x(), y));
        Flush();
    }
    // Types into an edit and moves the focus away, which commits it.
    void Type(CNumEdit& edit, const QString& text)
    {
        // Select-all makes the typed text replace the old value rather than add to it.
        Click(edit, {6, 6});
        edit.selectAll();
        TypeKeys(edit, text);
        page->AllBypassButton().setFocus();
        Flush();
    }
};

} // namespace

// 200 is the 0 dB index, and output 2 keeps it. Dragging above the top gives 320, shown as "12.0",
// and dragging below the bottom gives 80, shown as "-12.0", ten indices per dB. Only output 0's
// modified flag is set. The release highlights the band's number and focuses its gain edit.
TEST_F(OutputBandEditTest, AFaderDraggedToAnEndGivesBothOutputsThatGain)
{
    const struct {
        int y;
        int gainIndex;
        const char* shown;
    } cases[] = {{-50, 320, "12.0"}, {400, 80, "-12.0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gainIndex);
        view.calls.clear();
        DragFader(5, c.y);
        EXPECT_EQ(BandOf(0, 5).GetGainIndex(), c.gainIndex);
        EXPECT_EQ(BandOf(1, 5).GetGainIndex(), c.gainIndex);
        EXPECT_EQ(BandOf(2, 5).GetGainIndex(), 200) << "not linked";
        EXPECT_EQ(page->Band(5).gain.text(), QString::fromLatin1(c.shown));
        EXPECT_FALSE(page->Band(5).bypass.GetCheck());
        EXPECT_EQ(view.linkSlots.m_bOutModified[0], 1);
        EXPECT_EQ(view.linkSlots.m_bOutModified[1], 0) << "the current output only";
        EXPECT_EQ(page->HighlightedLabel(), &page->Band(5).number);
        EXPECT_TRUE(page->Band(5).gain.hasFocus()) << "the release hands the focus to the gain edit";
    }
}

// 1000 reaches both outputs' frequency unchanged. Q "2" is checked only by the change it makes to
// the bandwidth index and by both outputs matching. Gain "6" gives 200 + 6 × 10 = 260, and the
// fader follows.
TEST_F(OutputBandEditTest, TypedFrequencyQAndGainReachTheLinkedBand)
{
    Type(page->Band(3).freq, QStringLiteral("1000"));
    EXPECT_EQ(BandOf(0, 3).GetFreq(), 1000);
    EXPECT_EQ(BandOf(1, 3).GetFreq(), 1000);

    const int bwBefore = BandOf(0, 3).GetBwIndex();
    Type(page->Band(3).q, QStringLiteral("2"));
    EXPECT_NE(BandOf(0, 3).GetBwIndex(), bwBefore);
    EXPECT_EQ(BandOf(1, 3).GetBwIndex(), BandOf(0, 3).GetBwIndex());

    Type(page->Band(3).gain, QStringLiteral("6"));
    EXPECT_EQ(BandOf(0, 3).GetGainIndex(), 260);
    EXPECT_EQ(BandOf(1, 3).GetGainIndex(), 260);
    EXPECT_EQ(page->Band(3).fader.GetPos(), 260);
    EXPECT_EQ(page->HighlightedEdit(), &page->Band(3).gain);
    EXPECT_EQ(view.linkSlots.m_bOutModified[0], 1);
}

// Gain "4" stores 240. Bypass flattens both outputs and shows "0.0" with the fader at 200, but the
// 240 is kept and the second click shows it again. Band 9, still at 0 dB, starts checked and stays
// so when clicked.
TEST_F(OutputBandEditTest, BypassTakesTheBandOutAndBackWithItsGain)
{
    Type(page->Band(8).gain, QStringLiteral("4"));
    ASSERT_EQ(BandOf(0, 8).GetGainIndex(), 240);
    EqBandColumn& band = page->Band(8);

    Click(band.bypass);
    EXPECT_TRUE(BandOf(0, 8).IsFlat());
    EXPECT_TRUE(BandOf(1, 8).IsFlat());
    EXPECT_TRUE(band.bypass.GetCheck());
    EXPECT_EQ(band.gain.text(), QStringLiteral("0.0"));
    EXPECT_EQ(band.fader.GetPos(), 200);

    Click(band.bypass);
    EXPECT_FALSE(BandOf(0, 8).IsFlat());
    EXPECT_FALSE(BandOf(1, 8).IsFlat());
    EXPECT_FALSE(band.bypass.GetCheck());
    EXPECT_EQ(BandOf(1, 8).GetGainIndex(), 240);
    EXPECT_EQ(band.fader.GetPos(), 240) << "the kept gain is shown again";

    // A band at exactly 0.0 dB stays as it was and still shows bypassed.
    ASSERT_TRUE(page->Band(9).bypass.GetCheck());
    Click(page->Band(9).bypass);
    EXPECT_TRUE(page->Band(9).bypass.GetCheck());
    EXPECT_EQ(BandOf(0, 9).GetGainIndex(), 200);
}

// Each case first types 3 dB on band 4, so all-bypass is off and the question is the bypass one.
// No changes nothing and sends nothing. Yes bypasses both outputs and checks band 4. It sends
// output 0 once without the lock and once with it, sends output 1 once and never sends output 2.
TEST_F(OutputBandEditTest, AllBypassAsksAndSendsTheGroupOrPutsEverythingBack)
{
    const struct {
        int answer;
        BOOL bypassed;
        int sends;
    } cases[] = {{platform::IDNO, FALSE, 0}, {platform::IDYES, TRUE, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Type(page->Band(4).gain, QStringLiteral("3"));
        ASSERT_FALSE(page->AllBypassButton().GetCheck());
        boxes.answer = c.answer;
        view.calls.clear();
        const std::size_t asked = boxes.Requests().size();
        Click(page->AllBypassButton());
        ASSERT_EQ(boxes.Requests().size(), asked + 1);
        EXPECT_EQ(boxes.Requests().back().text, QStringLiteral("Whether ByPass All EQ?"));
        EXPECT_EQ(Output(0).IsAllBypassed(), c.bypassed);
        EXPECT_EQ(Output(1).IsAllBypassed(), c.bypassed);
        EXPECT_EQ(page->AllBypassButton().GetCheck(), c.bypassed);
        EXPECT_EQ(page->Band(4).bypass.GetCheck(), c.bypassed);
        EXPECT_EQ(Count("SendOutputChannelNoLock(0)"), c.sends);
        EXPECT_EQ(Count("SendOutputChannel(0)"), c.sends);
        EXPECT_EQ(Count("SendOutputChannel(1)"), c.sends);
        EXPECT_EQ(Count("SendOutputChannel(2)"), 0);
    }
    // Restoring asks the other question; Yes shows the kept gain again.
    boxes.answer = platform::IDYES;
    Click(page->AllBypassButton());
    EXPECT_EQ(boxes.Requests().back().text, QStringLiteral("Whether Restore All EQ?"));
    EXPECT_FALSE(Output(1).IsAllBypassed());
    EXPECT_EQ(page->Band(4).gain.text(), QStringLiteral("3.0"));
}

// A gain outside the range met while restoring asks once; the restore still completes for the whole group, the
// rest shown clamped, and the view hears of the refusal.
TEST_F(OutputBandEditTest, ARestoreThatMeetsARefusedGainStillRestoresTheGroup)
{
    // Band 7's index is forced to 400, above the 320 maximum, before the group is bypassed. The
    // restore then asks two questions and finishes the group anyway.
    Type(page->Band(10).gain, QStringLiteral("3"));
    BandOf(0, 7).SetGainIndex(400);
    boxes.answer = platform::IDYES;
    Click(page->AllBypassButton());
    ASSERT_TRUE(Output(0).IsAllBypassed());
    ASSERT_TRUE(Output(1).IsAllBypassed());
    view.calls.clear();
    const std::size_t asked = boxes.Requests().size();

    Click(page->AllBypassButton());
    ASSERT_EQ(boxes.Requests().size(), asked + 2) << "the restore question and one data question";
    EXPECT_EQ(boxes.Requests()[asked].text, QStringLiteral("Whether Restore All EQ?"));
    EXPECT_FALSE(Output(0).IsAllBypassed());
    EXPECT_FALSE(Output(1).IsAllBypassed());
    EXPECT_FALSE(page->AllBypassButton().GetCheck());
    EXPECT_EQ(page->Band(7).gain.text(), QStringLiteral("12.0")) << "clamped";
    EXPECT_EQ(page->Band(10).gain.text(), QStringLiteral("3.0")) << "the bands after the refused one load too";
    EXPECT_FALSE(page->Band(10).bypass.GetCheck());
    EXPECT_EQ(Count("SendOutputChannel(0)"), 1);
    EXPECT_EQ(Count("SendOutputChannel(1)"), 1);
    EXPECT_EQ(Count("NotifyParamEdited"), 1);
}

// With every filter flat on its own there is nothing to restore: no question, and all-bypass stays on.
TEST_F(OutputBandEditTest, AllBypassOverFlatFiltersStaysOnWithoutAQuestion)
{
    // The fixture's filters all start flat, so output 0 already reads as all-bypassed and the
    // button is checked.
    ASSERT_TRUE(Output(0).IsAllBypassed());
    ASSERT_TRUE(page->AllBypassButton().GetCheck());
    Click(page->AllBypassButton());
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_TRUE(page->AllBypassButton().GetCheck());
    EXPECT_TRUE(Output(0).IsAllBypassed());
}

TEST_F(OutputBandEditTest, TheEqModeChangesTheCurrentOutputsModeOnlyAndResetsTheGroup)
{
    // No leaves the mode at 0 and resets nothing. Yes converts only output 0, despite the link. It
    // resets once, checks the mode button and disables band 0's frequency edit. view.calls is not
    // cleared, so Reset's own question brings the count to 2.
    boxes.answer = platform::IDNO;
    Click(page->EqModeButton());
    EXPECT_EQ(Output(0).GetEQMode(), 0);
    EXPECT_EQ(Count("ResetOutputEQFrequencies"), 0);

    boxes.answer = platform::IDYES;
    Click(page->EqModeButton());
    EXPECT_EQ(boxes.Requests().back().text, QStringLiteral("Whether the P.EQ Mode convert to G.EQ Mode?"));
    EXPECT_EQ(Output(0).GetEQMode(), 1);
    EXPECT_EQ(Output(1).GetEQMode(), 0);
    EXPECT_EQ(Count("ResetOutputEQFrequencies"), 1);
    EXPECT_TRUE(page->EqModeButton().GetCheck());
    EXPECT_FALSE(page->Band(0).freq.isEnabled());

    Click(page->ResetButton());
    EXPECT_EQ(boxes.Requests().back().text, QStringLiteral("Whether the reset All EQ?"));
    EXPECT_EQ(Count("ResetOutputEQFrequencies"), 2);
}

// In Chinese each page-wide command asks its own question under the Chinese caption; No changes nothing.
TEST_F(OutputBandEditTest, ThePageWideCommandsAskInChinese)
{
    // Each case sets output 0's state and reloads the page with LoadChannel, so the button shows
    // that state and asks the matching question. The question depends on all-bypass being off or
    // on and on the mode being 0 or 1.
    Type(page->Band(4).gain, QStringLiteral("3"));
    g_nLanguage = 1;
    boxes.answer = platform::IDNO;
    const struct {
        BOOL allBypassed;
        BYTE mode;
        CXPButton& button;
        const char* question;
    } cases[] = {
        {FALSE, 0, page->AllBypassButton(), "是否直通所有均衡?"},
        {TRUE, 0, page->AllBypassButton(), "是否恢复所有均衡?"},
        {FALSE, 0, page->EqModeButton(), "是否把参量均衡模式转换为图示均衡模式?"},
        {FALSE, 1, page->EqModeButton(), "是否把图示均衡模式转换为参量均衡模式?"},
        {FALSE, 0, page->ResetButton(), "是否重置所有均衡?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        Output(0).SetAllBypass(c.allBypassed);
        Output(0).SetEQMode(c.mode, FALSE);
        ASSERT_TRUE(page->LoadChannel());
        view.calls.clear();
        const std::size_t asked = boxes.Requests().size();
        Click(c.button);
        ASSERT_EQ(boxes.Requests().size(), asked + 1);
        EXPECT_EQ(boxes.Requests().back().text, GetLocalText(c.question));
        EXPECT_EQ(boxes.Requests().back().timeoutMs, -2) << "the Chinese prompt caption";
        EXPECT_EQ(Output(0).IsAllBypassed(), c.allBypassed);
        EXPECT_EQ(Output(0).GetEQMode(), c.mode);
        EXPECT_TRUE(view.calls.empty()) << "nothing sent, nothing reset";
    }
}

// A band handle dragged on the graph: after the graph's notice the page shows the band and the linked output
// has the same frequency, bandwidth and gain.
TEST_F(OutputBandEditTest, AGraphDragReachesTheLinkedBandAndThePage)
{
    // The graph tells the page of a drag through posted messages, so WaitUntil keeps processing
    // events until output 1's band matches output 0's gain and frequency. Only then are the
    // bandwidth, the page's spin and frequency edit, and the highlighted number checked.
    CFStatic& graph = page->Graph();
    CFilter& band = BandOf(0, 17);
    const CPoint c = band.m_rcHandle.CenterPoint();
    const QPoint from(c.x, c.y);
    const QPoint to = from + QPoint(30, -60);
    Move(graph, from);
    Press(graph, from);
    Move(graph, to, Qt::LeftButton);
    Release(graph, to);
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return BandOf(1, 17).GetGainIndex() == band.GetGainIndex() && BandOf(1, 17).GetFreq() == band.GetFreq();
    }));
    EXPECT_NE(band.GetGainIndex(), 200);
    EXPECT_EQ(BandOf(1, 17).GetBwIndex(), band.GetBwIndex());
    EXPECT_EQ(page->Band(17).gainSpin.GetPos(), band.GetGainIndex());
    EXPECT_EQ(page->Band(17).freq.GetValue(), band.GetFreq());
    EXPECT_EQ(page->HighlightedLabel(), &page->Band(17).number);
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return page->Band(17).gain.hasFocus();
    })) << "the graph asks once for the focus after the release";
}

// The high-pass handle dragged: the linked output's high-pass follows and the HPF edit is highlighted.
TEST_F(OutputBandEditTest, AGraphCrossoverDragReachesTheLinkedFilter)
{
    // The high-pass handle moves 80 pixels sideways. The wait ends when output 1's HPF frequency
    // matches output 0's and some edit is highlighted. A crossover highlights no band number.
    CFStatic& graph = page->Graph();
    CFilter& hpf = *Output(0).GetHPF();
    const CPoint c = hpf.m_rcHandle.CenterPoint();
    const QPoint from(c.x, c.y);
    Move(graph, from);
    Press(graph, from);
    Move(graph, from + QPoint(80, 0), Qt::LeftButton);
    Release(graph, from + QPoint(80, 0));
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return Output(1).GetHPF()->GetFreq() == hpf.GetFreq() && page->HighlightedEdit() != nullptr;
    }));
    EXPECT_GT(hpf.GetFreq(), 20);
    EXPECT_EQ(page->HighlightedLabel(), nullptr);
}

// Nothing posts the focus request, but the page answers it: a band's gain edit, or a crossover half's edit.
TEST_F(OutputBandEditTest, AFocusRequestFocusesTheBandOrTheCrossoverEdit)
{
    // wParam picks the target: band 7 focuses its gain edit and highlights its number, while
    // kHpfIndex focuses control 1004 and clears the number highlight.
    platform::PostMessage(page->GetSafeHwnd(), WM_CURVE_BAND_FOCUS, 7, 0);
    Flush();
    EXPECT_TRUE(page->Band(7).gain.hasFocus());
    EXPECT_EQ(page->HighlightedLabel(), &page->Band(7).number);
    platform::PostMessage(page->GetSafeHwnd(), WM_CURVE_BAND_FOCUS, COutputDlg::kHpfIndex, 0);
    Flush();
    EXPECT_TRUE(page->GetDlgItem(1004)->hasFocus());
    EXPECT_EQ(page->HighlightedLabel(), nullptr);
}
