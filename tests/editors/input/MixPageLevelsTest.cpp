// The mixing page's level editing alone under a recording view: faders, typed levels, spin steps, on/off and the
// hidden step buttons, each followed to the controls, the record, the preset image and the view's notice; the ring
// of level edits; the default mix of each speaker role.
#include "MixPageFixture.h"

#include "controls/common/ControlMessages.h"
#include "editors/input/EditNavigation.h"
#include "editors/view/ViewMessages.h"
#include "model/image/PresetImage.h"
#include "model/records/RecordFlags.h"

#include <QLabel>

#include <functional>

using namespace input_test;

namespace {

class MixPageLevelsTest : public MixPageFixture {
protected:
    static constexpr int kOutput = 3;
    static constexpr BYTE kNoLevel = 0xEE;

    void SetUp() override
    {
        MixPageFixture::SetUp();
        g_nCurOutCh = kOutput;
        g_bRecordChanges = 1;
        g_SystemBlock[kSysItem2] = 1; // high level: sources 1-6 editable
        Build();
        page.LayoutForSource(1);
        ShowHost();
    }
    void TearDown() override
    {
        g_SystemBlock[kSysItem2] = 0;
        MixPageFixture::TearDown();
    }
    // The source's level in the record and on the page, nothing posted yet; its image byte holds no level, so
    // that only a store can put one there.
    void Preset(int source, int level)
    {
        Output(kOutput).SetMixLevel(kMixSources[Index(source)].slot, BYTE(level));
        g_PresetImage[kOutputBlockOffset(kOutput) + kMixSources[Index(source)].blockByte] = kNoLevel;
        ASSERT_TRUE(page.RefreshChannel());
        Drain();
        page.received.clear();
        view.posted.clear();
    }
    static BYTE ImageByte(int output, int source)
    {
        return g_PresetImage[kOutputBlockOffset(output) + kMixSources[std::size_t(source - 1)].blockByte];
    }
    // Every control of the source, its saved level, its slot and its image byte hold the level.
    void ExpectLevelEverywhere(int source, int level)
    {
        SCOPED_TRACE(testing::Message() << "source " << source << " level " << level);
        const std::size_t i = Index(source);
        EXPECT_EQ(page.m_editLevel[i].text(), QString::number(level));
        EXPECT_EQ(page.m_spinLevel[i].GetPos(), level);
        EXPECT_EQ(page.m_sliderLevel[i].GetPos(), level);
        EXPECT_EQ(page.m_sliderMeter[i].GetPos(), level);
        EXPECT_EQ(page.m_staticLevel[i]->text(), QString::number(level));
        EXPECT_EQ(page.m_nLevel[i], level);
        EXPECT_EQ(Output(kOutput).GetMixLevel(kMixSources[i].slot), level);
        EXPECT_EQ(ImageByte(kOutput, source), level);
    }
    void ExpectOnOff(int source, bool on)
    {
        EXPECT_EQ(page.m_btnMute[Index(source)].GetCheck(), on);
        EXPECT_EQ(page.m_btnLamp[Index(source)].FaceId(BitFace::Normal), on ? CMixInPutCom::kLampOn : CMixInPutCom::kLampOff);
    }
    bool ViewToldOf(int output, int source, int level) const
    {
        for (const Posted& p : view.Of(WM_MIX_LEVEL_CHANGED))
            if (p.wParam == MixLevelNotice(output, source) && p.lParam == level)
                return true;
        return false;
    }
    std::size_t Received(UINT message) const
    {
        std::size_t n = 0;
        for (const Posted& p : page.received)
            n += p.message == message;
        return n;
    }
    void DragFader(int source, int level)
    {
        CBitmapSlider& fader = page.m_sliderLevel[Index(source)];
        const FaderGeometry& g = fader.Geometry();
        const int y = fader.height() / 2;
        // The first pixel that stands for the level.
        int x = g.Pos2Pixel(level);
        while (g.Pixel2Pos(x) < level)
            ++x;
        Mouse(fader, QEvent::MouseButtonPress, QPoint(g.Pos2Pixel(fader.GetRawPos()), y), Qt::LeftButton);
        Mouse(fader, QEvent::MouseMove, QPoint(x, y), Qt::LeftButton);
        Mouse(fader, QEvent::MouseButtonRelease, QPoint(x, y), Qt::NoButton);
    }
    // Focus on the output page's edit in the view: whatever edit had it commits.
    void FocusAway() { platform::ui::FindControl(&view, RecordingView::kDelayEdit)->setFocus(); }
};

// Each way of changing a level brings the source's controls, record, image byte and the view into step; only a
// level edit selects its source.
TEST_F(MixPageLevelsTest, EachLevelChangeReachesTheControlsTheRecordTheImageAndTheView)
{
    struct Case {
        const char* what;
        int input; // the input source that makes the source editable
        int source;
        int before;
        std::function<void()> act;
        int after;
        bool selects;
    };
    const Case cases[] = {
        {"fader of source 13 dragged", 5, 13, 20, [this] { DragFader(13, 50); }, 50, false},
        {"fader of source 15 to the left end", 2, 15, 60, [this] { DragFader(15, 0); }, 0, false},
        {"150 typed into source 3", 1, 3, 20,
         [this] {
             page.m_editLevel[2].setFocus();
             Type("150");
             FocusAway();
         },
         100, true},
        {"Up in source 3 at 99", 1, 3, 99,
         [this] {
             page.m_editLevel[2].setFocus();
             Key(Qt::Key_Up);
         },
         100, false},
        {"Down in source 6 at 1", 1, 6, 1,
         [this] {
             page.m_editLevel[5].setFocus();
             Key(Qt::Key_Down);
         },
         0, false},
        {"a click into source 5's edit", 1, 5, 40, [this] { Click(page.m_editLevel[4]); }, 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page.LayoutForSource(c.input);
        ASSERT_TRUE(page.m_editLevel[Index(c.source)].isVisible());
        Preset(c.source, c.before);
        c.act();
        Drain();
        ExpectLevelEverywhere(c.source, c.after);
        ExpectOnOff(c.source, c.after != 0);
        EXPECT_TRUE(ViewToldOf(kOutput, c.source, c.after));
        EXPECT_EQ(Received(WM_MIX_SOURCE_SELECTED) != 0, c.selects);
        // A level at 0 is what the on/off button would restore as 100.
        if (c.after == 0) {
            page.OnSourceOnOff(c.source);
            EXPECT_EQ(page.m_editLevel[Index(c.source)].text(), "100");
        }
        FocusAway();
        Drain();
    }
}

// A click into another edit tells of that edit first, then the typed one commits as the focus leaves it. Each
// store carries its own output, source and level, even when the current output changes before they are handled.
TEST_F(MixPageLevelsTest, ChangesQueuedTogetherEachReportTheirOwnSourceLevelAndOutput)
{
    Preset(2, 30);
    Preset(1, 10);
    page.m_editLevel[0].setFocus();
    Type("64");
    Click(page.m_editLevel[1]);
    g_nCurOutCh = 7; // as the output page's position buttons do, without a refresh of this page
    Drain();
    ExpectLevelEverywhere(1, 64);
    ExpectLevelEverywhere(2, 30);
    EXPECT_TRUE(ViewToldOf(kOutput, 2, 30));
    EXPECT_TRUE(ViewToldOf(kOutput, 1, 64));
    EXPECT_NE(ImageByte(7, 1), 64);
}

TEST_F(MixPageLevelsTest, OnOffSwitchesOffAndRestoresThroughTheRecordOnly)
{
    struct Case {
        int source;
        int before;
        int afterFirst;
        int afterSecond;
    };
    const Case cases[] = {{4, 37, 0, 37}, {2, 0, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        Preset(c.source, c.before);
        const BYTE image = ImageByte(kOutput, c.source);
        for (int level : {c.afterFirst, c.afterSecond}) {
            Click(page.m_btnMute[Index(c.source)]);
            Drain();
            EXPECT_EQ(Output(kOutput).GetMixLevel(kMixSources[Index(c.source)].slot), level);
            EXPECT_EQ(page.m_editLevel[Index(c.source)].text(), QString::number(level));
            EXPECT_EQ(page.m_sliderLevel[Index(c.source)].GetPos(), level);
            EXPECT_EQ(page.m_spinLevel[Index(c.source)].GetPos(), level);
            EXPECT_EQ(page.m_staticLevel[Index(c.source)]->text(), QString::number(level));
            ExpectOnOff(c.source, level != 0);
        }
        // Nothing is posted: the image and the view learn of it through the record.
        EXPECT_TRUE(view.Of(WM_MIX_LEVEL_CHANGED).empty());
        EXPECT_EQ(Received(WM_MIX_LEVEL_STORE), 0u);
        EXPECT_EQ(ImageByte(kOutput, c.source), image);
    }
}

// Minus and plus clamp at the ends, still store and tell the view, and leave the on/off button and lamp alone.
TEST_F(MixPageLevelsTest, StepButtonsClampAndLeaveTheOnOffButtonAlone)
{
    struct Case {
        int source;
        int before;
        bool plus;
        int after;
    };
    const Case cases[] = {{1, 0, false, 0}, {1, 100, true, 100}, {3, 0, true, 1}, {3, 1, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << (c.plus ? " plus" : " minus"));
        Preset(c.source, c.before);
        Output(kOutput).SetMixBlock1Dirty(0);
        CBitButton& button = c.plus ? page.m_btnPlus[Index(c.source)] : page.m_btnMinus[Index(c.source)];
        button.show();
        Click(button);
        Drain();
        button.hide();
        ExpectLevelEverywhere(c.source, c.after);
        ExpectOnOff(c.source, c.before != 0);
        EXPECT_TRUE(ViewToldOf(kOutput, c.source, c.after));
        EXPECT_EQ(Output(kOutput).GetMixBlock1Dirty() != 0, c.after != c.before);
        EXPECT_EQ(Received(WM_MIX_SOURCE_SELECTED), 0u);
    }
}

TEST_F(MixPageLevelsTest, KeysMoveRoundTheLevelEditsAndLeavingATypedEditCommitsIt)
{
    KeyLoop loop(view);
    struct Case {
        UINT from;
        int key;
        UINT to;
    };
    const auto walk = [](std::initializer_list<Case> cases, QWidget& page) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.from << " key " << c.key);
            QWidget* from = platform::ui::FindControl(&page, c.from);
            from->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), from);
            Key(c.key);
            Drain();
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(platform::ui::GetControlId(QApplication::focusWidget()), c.to);
        }
    };
    // Every edit shown: the ring in source order, not the template's tab order.
    for (CNumEdit& edit : page.m_editLevel)
        edit.show();
    walk({{2880, Qt::Key_Right, 2818}, {2818, Qt::Key_Left, 2880}, {2836, Qt::Key_Tab, 2860},
          {2822, Qt::Key_Return, 2824}, {2860, Qt::Key_Left, 2836}},
         page);
    // The high-level input shows sources 1-6 only: the ring passes over the hidden ones.
    page.LayoutForSource(1);
    walk({{2828, Qt::Key_Right, 2818}, {2818, Qt::Key_Left, 2828}, {2824, Qt::Key_Tab, 2826}}, page);

    FocusAway();
    Preset(5, 10);
    page.m_editLevel[Index(5)].setFocus();
    Type("42");
    Key(Qt::Key_Right);
    Drain();
    EXPECT_EQ(QApplication::focusWidget(), &page.m_editLevel[Index(6)]);
    ExpectLevelEverywhere(5, 42);

    // The commit message moves on as Enter does; ids that are no level edit move nothing.
    page.m_editLevel[Index(6)].setFocus();
    for (const auto& [message, id] : {std::pair{WM_EDIT_COMMIT, 2828u}, {WM_EDIT_NAVIGATE, 2819u}, {WM_EDIT_COMMIT, 2838u}})
        platform::PostMessage(page.GetSafeHwnd(), message, id, kNavigateNext);
    Drain();
    EXPECT_EQ(QApplication::focusWidget(), &page.m_editLevel[Index(1)]);
}

// Levels of sources 1-16 by speaker code: F 100, H 50, . 0.
TEST_F(MixPageLevelsTest, DefaultMixOfEachSpeakerRoleGoesToTheRecordAndTheCurrentOutputsControls)
{
    struct Case {
        int code;
        const char* levels;
    };
    const Case cases[] = {
        {0, "................"},  {1, "F.........F.F.F."},  {7, ".F.........F.F.F"},
        {13, "..F.......F.F.F."}, {16, "...F.......F.F.F"}, {19, "HH........HHHHHH"},
        {22, "F.........F.F.F."}, {24, "FF........FFFFFF"}, {25, "................"},
        {-1, "................"},
    };
    const auto level = [](char c) { return c == 'F' ? 100 : c == 'H' ? 50 : 0; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        FillPattern(kOutput);
        page.ApplyDefaultMix(kOutput, c.code);
        for (const MixSource& s : kMixSources) {
            SCOPED_TRACE(s.number);
            const int expected = level(c.levels[Index(s.number)]);
            EXPECT_EQ(Output(kOutput).GetMixLevel(s.slot), expected);
            EXPECT_EQ(page.m_nLevel[Index(s.number)], expected);
            EXPECT_EQ(page.m_editLevel[Index(s.number)].text(), QString::number(expected));
            EXPECT_EQ(page.m_spinLevel[Index(s.number)].GetPos(), expected);
            EXPECT_EQ(page.m_sliderMeter[Index(s.number)].GetPos(), expected);
            EXPECT_EQ(page.m_staticLevel[Index(s.number)]->text(), QString::number(expected));
            ExpectOnOff(s.number, expected != 0);
        }
        // Slots 12 and 13 belong to no source.
        EXPECT_EQ(Output(kOutput).GetMixLevel(12), 77);
        EXPECT_EQ(Output(kOutput).GetMixLevel(13), 78);
    }
    // The view hears nothing of it.
    Drain();
    EXPECT_TRUE(view.Of(WM_MIX_LEVEL_CHANGED).empty());
}

TEST_F(MixPageLevelsTest, DefaultMixOfAnotherOutputLeavesThePageAlone)
{
    Preset(1, 33);
    page.ApplyDefaultMix(kOutput + 1, 19);
    EXPECT_EQ(Output(kOutput + 1).GetMixLevel(0), 50);
    EXPECT_EQ(page.m_pOutData, &Output(kOutput));
    EXPECT_EQ(page.m_nLevel[0], 33);
    EXPECT_EQ(page.m_editLevel[0].text(), "33");
    EXPECT_EQ(page.m_sliderLevel[0].GetPos(), 33);
    EXPECT_EQ(Output(kOutput).GetMixLevel(0), 33);
}

// A second identical default mix changes no value, so it stamps no change flag: flags stamped while record changes
// were off stay off when they are back on.
TEST_F(MixPageLevelsTest, ARepeatedDefaultMixLeavesTheChangeFlagsAsTheFirstLeftThem)
{
    CKTV_OutData& record = Output(kOutput);
    for (int slot = 0; slot < 18; ++slot)
        record.SetMixLevel(slot, 7);
    record.SetMixBlock1Dirty(1);
    record.SetMixBlock2Dirty(1);
    record.SetLimiterDirty(1);
    g_bRecordChanges = 0;
    page.ApplyDefaultMix(kOutput, 19);
    g_bRecordChanges = 1;
    page.ApplyDefaultMix(kOutput, 19);
    EXPECT_EQ(record.GetMixBlock1Dirty(), 0);
    EXPECT_EQ(record.GetMixBlock2Dirty(), 0);
    EXPECT_EQ(record.GetLimiterDirty(), 0);
}

// The value labels show grey text on the page's own background.
TEST_F(MixPageLevelsTest, ValueLabelsAreGreyOnATransparentBackground)
{
    for (QLabel* label : page.m_staticLevel) {
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0x7E, 0x80, 0x82));
        EXPECT_TRUE(label->testAttribute(Qt::WA_TranslucentBackground));
        EXPECT_FALSE(label->autoFillBackground());
    }
}

// The default mix ends with the faces of the input source's layout: no value label lies over an editable source.
TEST_F(MixPageLevelsTest, DefaultMixKeepsTheFacesOfTheInputSource)
{
    for (int code : {0, 1, 2, 3, 4, 5, 7}) {
        SCOPED_TRACE(code);
        page.LayoutForSource(code);
        g_SystemBlock[kSysItem2] = BYTE(code);
        std::vector<bool> labels;
        for (const MixSource& s : kMixSources)
            labels.push_back(!page.m_staticLevel[Index(s.number)]->isHidden());
        page.ApplyDefaultMix(kOutput, 21);
        for (const MixSource& s : kMixSources) {
            SCOPED_TRACE(s.number);
            const std::size_t i = Index(s.number);
            EXPECT_EQ(!page.m_staticLevel[i]->isHidden(), labels[i]);
            if (labels[i]) {
                EXPECT_TRUE(page.m_editLevel[i].isHidden());
            }
        }
    }
}

TEST_F(MixPageLevelsTest, SelectRequestGoesOnToTheViewAndOtherControlsMoveNoLevel)
{
    Preset(1, 25);
    platform::PostMessage(page.GetSafeHwnd(), WM_MIX_SELECT_REQUEST, 6, 9);
    // A movement report from the bar of source 1, and from its edit, change nothing.
    for (UINT id : {kMixSources[0].bar, kMixSources[0].edit})
        platform::PostMessage(page.GetSafeHwnd(), WM_SLIDER_MOVED, id, 80);
    Drain();
    const std::vector<Posted> requests = view.Of(WM_MIX_SELECT_CHANNEL);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].wParam, 6u);
    EXPECT_EQ(requests[0].lParam, 9);
    EXPECT_EQ(Output(kOutput).GetMixLevel(0), 25);
    EXPECT_TRUE(view.Of(WM_MIX_LEVEL_CHANGED).empty());
}

} // namespace
