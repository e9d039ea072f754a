// The mixing page alone under a recording view: what it loads for the current output, the refused level, the
// faces by input source, the tool tips, the background by language and the keys.
#include "MixPageFixture.h"

#include "controls/edits/RangeQuestion.h"
#include "editors/input/EditNavigation.h"
#include "editors/input/MixInPutCom.h"
#include "model/document/SessionState.h"
#include "model/records/KTV_Data.h"
#include "model/records/ViewState.h"
#include "platform/Language.h"
#include "platform/ui/SkinService.h"
#include "res/InputDialogTemplates.h"
#include "support/LanguageScope.h"

#include <QLabel>

using namespace input_test;

namespace {

using MixPageTest = MixPageFixture;

TEST_F(MixPageTest, LoadsEachSourceFromItsSlotOfTheCurrentOutput)
{
    Build();
    FillPattern(5);
    Output(5).SetMixLevel(kMixSources[Index(4)].slot, 0);
    g_nCurOutCh = 5;
    ASSERT_TRUE(page.RefreshChannel());
    EXPECT_EQ(page.m_pOutData, &Output(5));
    for (const MixSource& s : kMixSources) {
        SCOPED_TRACE(s.number);
        const std::size_t i = Index(s.number);
        const int level = s.number == 4 ? 0 : 3 * s.slot + 1;
        EXPECT_EQ(page.m_nLevel[i], level);
        EXPECT_EQ(page.m_editLevel[i].text(), QString::number(level));
        EXPECT_EQ(page.m_spinLevel[i].GetPos(), level);
        EXPECT_EQ(page.m_sliderLevel[i].GetPos(), level);
        EXPECT_EQ(page.m_sliderMeter[i].GetPos(), level);
        EXPECT_EQ(page.m_staticLevel[i]->text(), QString::number(level));
        EXPECT_EQ(page.m_btnMute[i].GetCheck(), level != 0);
        EXPECT_EQ(page.m_btnLamp[i].FaceId(BitFace::Normal), level != 0 ? 1311u : 1310u);
        // Slots 12 and 13 appear nowhere.
        EXPECT_NE(level, 77);
        EXPECT_NE(level, 78);
    }
    EXPECT_EQ(page.m_editLevel[Index(13)].text(), "49"); // slot 16
    EXPECT_EQ(page.m_editLevel[Index(15)].text(), "43"); // slot 14
    EXPECT_EQ(view.Count("NotifyParamEdited"), 0);
}

// A level above 100 asks whether to restore the default data. Every source is loaded either way, later
// out-of-range levels too, so nothing keeps the previous output's level.
TEST_F(MixPageTest, AnOutOfRangeLevelIsAskedAboutOnceAndEverySourceStillLoads)
{
    struct Case {
        int answer;
        BOOL result;
        int questions;
        int notices;
    };
    const Case cases[] = {
        {platform::IDNO, TRUE, 1, 0}, // the No holds the rest to the range without asking again
        {platform::IDYES, FALSE, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        ObservedMixPage fresh;
        fresh.Create(&view);
        fresh.SetView(&view);
        fresh.SetRecordTree(view.tree);
        g_nCurOutCh = 0;
        FillPattern(0);
        fresh.InitControls();
        view.calls.clear();
        const std::size_t before = boxes.Requests().size();

        FillPattern(1);
        Output(1).SetMixLevel(kMixSources[Index(3)].slot, 150);
        Output(1).SetMixLevel(kMixSources[Index(10)].slot, 200);
        Output(1).SetMixLevel(kMixSources[Index(12)].slot, 0);
        g_nCurOutCh = 1;
        boxes.answer = c.answer;
        range_question::AskAgainAboutNewData(); // as the view does for records loaded anew
        EXPECT_EQ(fresh.RefreshChannel(), c.result);
        EXPECT_EQ(int(boxes.Requests().size() - before), c.questions);
        EXPECT_EQ(view.Count("NotifyParamEdited"), c.notices);
        EXPECT_EQ(fresh.m_pOutData, &Output(1));
        for (const MixSource& s : kMixSources) {
            SCOPED_TRACE(s.number);
            const int stored = Output(1).GetMixLevel(s.slot);
            EXPECT_EQ(fresh.m_editLevel[Index(s.number)].text(), QString::number(std::min(stored, 100)));
            EXPECT_EQ(fresh.m_sliderLevel[Index(s.number)].GetPos(), std::min(stored, 100));
            EXPECT_EQ(fresh.m_btnMute[Index(s.number)].GetCheck(), stored != 0);
        }
        // The record keeps what it holds.
        EXPECT_EQ(Output(1).GetMixLevel(kMixSources[Index(3)].slot), 150);
    }
}

// Every control stands at its template place, converted with the base units of "Arial" 7 (5 x 12): sources 1-4
// and 11-16 inside the page frame's 607 pixels, the rows of sources 5-10 below it.
TEST_F(MixPageTest, ControlsStandAtTheirTemplatePlaces)
{
    Build();
    ExpectAtTemplatePlaces(page, res::kDlgMixing, 5, 12);
    for (const MixSource& s : kMixSources) {
        SCOPED_TRACE(s.number);
        const QRect edit = page.m_editLevel[Index(s.number)].geometry();
        const QRect fader = page.m_sliderLevel[Index(s.number)].geometry();
        EXPECT_EQ(fader.size(), QSize(340, 32));
        const bool belowFrame = s.number >= 5 && s.number <= 10;
        EXPECT_EQ(edit.top() >= kPageFrame.height(), belowFrame);
        EXPECT_EQ(fader.bottom() < kPageFrame.height(), !belowFrame);
    }
}

// Faces by input-source code and device variant: E editable, D display only, H hidden, one letter per source.
TEST_F(MixPageTest, LaysOutTheSourcesByInputSourceAndVariant)
{
    Build();
    struct Case {
        int code;
        int variant;
        const char* faces; // sources 1-16
    };
    const Case cases[] = {
        {0, 1, "DDDDDDDDDDDDEEDD"}, {0, 2, "DDDDDDHHHHDDEEDD"}, {4, 1, "DDDDDDDDDDDDEEDD"},
        {4, 2, "DDDDDDHHHHDDEEDD"}, {1, 1, "EEEEEEEEHHDDDDDD"}, {1, 2, "EEEEEEHHHHDDDDDD"},
        {2, 1, "DDDDDDDDDDDDDDEE"}, {2, 2, "DDDDDDDDDDDDDDEE"}, {3, 1, "DDDDDDDDDDEEDDDD"},
        {3, 2, "DDDDDDHHEHEEDDDD"}, {5, 1, "DDDDDDDDDDDDEEDD"}, {5, 2, "DDDDDDDDDDDDEEDD"},
        // No layout of their own: the page stays as the code before left it.
        {6, 1, "DDDDDDDDDDDDEEDD"}, {7, 2, "DDDDDDDDDDDDEEDD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " variant " << c.variant);
        g_nDeviceVariant = c.variant;
        page.LayoutForSource(c.code);
        for (const MixSource& s : kMixSources) {
            SCOPED_TRACE(s.number);
            const std::size_t i = Index(s.number);
            const char face = c.faces[i];
            for (QWidget* w : std::initializer_list<QWidget*>{&page.m_editLevel[i], &page.m_sliderLevel[i], &page.m_btnMute[i]})
                EXPECT_EQ(!w->isHidden(), face == 'E');
            for (QWidget* w : std::initializer_list<QWidget*>{&page.m_btnLamp[i], page.m_staticLevel[i], &page.m_sliderMeter[i]})
                EXPECT_EQ(!w->isHidden(), face == 'D');
            // The spin and the step buttons stay hidden.
            EXPECT_TRUE(page.m_spinLevel[i].isHidden());
            EXPECT_TRUE(page.m_btnPlus[i].isHidden());
        }
    }
}

TEST_F(MixPageTest, ToolTipsNameTheSourcesInTheLanguageAndVariantOfTheSetUp)
{
    struct Case {
        int language;
        int variant;
        int source;
        const char* caption;
    };
    const Case cases[] = {
        {0, 2, 7, "Hi.Level7"}, {0, 1, 7, "AUX1"},  {0, 2, 11, "AUX1"}, {0, 1, 12, "AUX6"},
        {0, 2, 13, "Optical/Coaxial-L"}, {1, 2, 13, "光纤/同轴左"}, {1, 1, 10, "AUX4"}, {1, 3, 10, "高电平10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        testing_support::LanguageScope language(c.language);
        g_nDeviceVariant = c.variant;
        ObservedMixPage fresh;
        fresh.Create(&view);
        fresh.SetView(&view);
        fresh.SetRecordTree(view.tree);
        fresh.InitControls();
        g_nLanguage = 1 - c.language; // a later switch keeps the captions of the set-up
        EXPECT_EQ(fresh.m_editLevel[Index(c.source)].toolTip(), QString::fromUtf8(c.caption));
        EXPECT_EQ(fresh.m_sliderLevel[Index(c.source)].toolTip(), QString::fromUtf8(c.caption));
    }
}

TEST_F(MixPageTest, PaintsTheBackgroundOfTheLanguageAtPaintTime)
{
    Build();
    // The names of sources 1 and 2 are drawn on the background, clear of any control.
    const QRect names(8, 80, 140, 40);
    const std::pair<int, UINT> cases[] = {{0, 994}, {1, 993}, {2, 1364}};
    for (const auto& [language, skin] : cases) {
        SCOPED_TRACE(language);
        testing_support::LanguageScope scope(language);
        const QImage painted = page.grab(names).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = platform::ui::LoadSkin(skin).toImage().copy(names).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(painted, expected);
    }
}

// A switch made while the page shows must not wait for some later paint to show the new names.
TEST_F(MixPageTest, ALanguageSwitchWhileThePageShowsPaintsItAgain)
{
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    Build();
    ShowHost();
    Drain();
    page.installEventFilter(&counter);
    testing_support::LanguageScope chinese(1);
    page.ApplyLanguage();
    Drain();
    EXPECT_GT(counter.paints, 0);
}

TEST_F(MixPageTest, EditKeysPostTheNavigationAndEscapeTakesTheFocusToThePage)
{
    Build();
    ShowHost();
    KeyLoop loop(view);
    struct Case {
        int key;
        LPARAM direction;
    };
    const Case cases[] = {{Qt::Key_Return, kNavigateNext}, {Qt::Key_Tab, kNavigateNext},
                          {Qt::Key_Right, kNavigateNext}, {Qt::Key_Left, kNavigatePrevious}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        page.m_editLevel[Index(3)].setFocus();
        page.received.clear();
        Key(c.key);
        Drain();
        ASSERT_FALSE(page.received.empty());
        int navigations = 0;
        for (const Posted& p : page.received)
            if (p.message == WM_EDIT_NAVIGATE) {
                ++navigations;
                EXPECT_EQ(p.wParam, WPARAM(kMixSources[Index(3)].edit));
                EXPECT_EQ(p.lParam, c.direction);
            }
        EXPECT_EQ(navigations, 1);
    }
    page.m_editLevel[Index(16)].setFocus();
    Key(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), &page);
    EXPECT_TRUE(page.isVisible()); // Escape ends nothing

    // Outside an edit the keys post nothing.
    page.m_sliderLevel[Index(1)].setFocus();
    page.received.clear();
    Key(Qt::Key_Right);
    Drain();
    for (const Posted& p : page.received)
        EXPECT_NE(p.message, WM_EDIT_NAVIGATE);
}

} // namespace
