/*
 * Tests a combo button that opens a drop list below itself, or above it near the bottom of the
 * work area, and reports choices to its page. ComboPage builds a page with one button and its drop
 * list, and points the button's work-area source and the list's pointer source at the file-scope
 * g_workArea and g_pointer; its destructor clears both sources again. Tests move g_pointer to
 * decide whether the pointer counts as being over the list. Choices arrive as WM_DROPLIST_SELECT
 * notices, which are posted, so they only show up after the event queue runs.
 */
#include "../ControlTestSupport.h"
#include "controls/combo/ComBoxBtn.h"
#include "controls/combo/DropListBox.h"
#include "controls/combo/DropListWnd.h"
#include "controls/common/ControlMessages.h"
#include "model/document/SessionState.h"
#include "res/SkinTable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QWheelEvent>

using namespace controls_test;

namespace {

// Passed to CreateDropList, and expected back as the wParam of every selection notice.
constexpr UINT kNotifyId = 1464;
// The button reads this through WorkArea when it places the list; a test that shrinks it must put
// it back, because every later test reads it too.
QRect g_workArea(0, 0, 1280, 1024);
// The drop list reads this through Pointer rather than from events: the list's centre means over
// the list, and (-50, -50) means elsewhere.
QPoint g_pointer;

QRect WorkArea() { return g_workArea; }
QPoint Pointer() { return g_pointer; }

// A page with one combo button at (x, y), 100 x 22, holding n items "Item 0".."Item n-1".
struct ComboPage {
    RecordingPage page;
    CComBoxBtn button{&page, 1310};

    explicit ComboPage(int items, QPoint at = {20, 20})
    {
        // Each page installs both sources; the destructor resets them to nullptr so no later test
        // sees a function left over from this one.
        CComBoxBtn::SetWorkAreaSource(WorkArea);
        CDropListWnd::SetPointerSource(Pointer);
        page.resize(400, 300);
        page.move(0, 0);
        button.setGeometry(QRect(at, QSize(100, 22)));
        // Strings are added only once the list exists; without a drop list, AddString and
        // SetCurSel leave GetCurSel at -1, as WithoutADropListNothingFails shows.
        EXPECT_TRUE(button.CreateDropList(&page, kNotifyId));
        for (int i = 0; i < items; ++i)
            button.AddString(QStringLiteral("Item %1").arg(i));
        page.show();
    }
    ~ComboPage()
    {
        CComBoxBtn::SetWorkAreaSource(nullptr);
        CDropListWnd::SetPointerSource(nullptr);
    }

    CDropListBox& List() { return *button.ListBox(); }
    // visualItemRect is in viewport coordinates, so this centre is meant for events sent to
    // List().viewport().
    QPoint ItemCentre(int i) { return List().visualItemRect(List().item(i)).center(); }
    // Releases a click on item i of the open list with the pointer over the list.
    void ClickItem(int i)
    {
        // The list reads the pointer through Pointer, so it is placed over the list before the
        // press and release reach the viewport.
        g_pointer = button.ListRect().center();
        Press(*List().viewport(), ItemCentre(i));
        Release(*List().viewport(), ItemCentre(i));
    }
    void Wheel(int delta)
    {
        // Local point (5, 5) with the angle delta on the y axis; 120 is one notch, and two deltas
        // of -60 add up to one step.
        QWheelEvent e(QPointF(5, 5), button.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&button, &e);
    }
    std::vector<Notice> Selections()
    {
        // Selection notices are posted, so the queue must run before page.Of can see them.
        QCoreApplication::processEvents();
        return page.Of(WM_DROPLIST_SELECT);
    }
    // The list closed on item i, which the caption shows and one posted notice reports.
    void ExpectCommitted(int i)
    {
        EXPECT_FALSE(button.IsDropListOpen());
        EXPECT_EQ(button.GetWindowText(), QStringLiteral("Item %1").arg(i));
        // Before the queue runs nothing has been recorded yet, which proves the notice was posted
        // rather than sent.
        EXPECT_TRUE(page.notices.empty()) << "posted, not sent";
        const auto notices = Selections();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].wParam, kNotifyId);
        EXPECT_EQ(notices[0].lParam, i);
        EXPECT_EQ(List().GetLastSel(), i);
    }
};

} // namespace

// The height is 14 per item plus one pixel for the covered button row while nine or fewer items
// fit (1 gives 15, 9 gives 127); from ten items, and for an empty list, it stays at 131 and the
// list scrolls.
TEST(ComboButton, ListHeightFitsUpToNineItemsAndScrollsFromTen)
{
    const struct {
        int items;
        int height; // including the button row the list covers
    } cases[] = {{0, 131}, {1, 15}, {9, 127}, {10, 131}, {30, 131}};
    for (const auto& c : cases) {
        ComboPage combo(c.items);
        EXPECT_EQ(combo.List().GetItemHeight(), 14);
        Press(combo.button);
        ASSERT_TRUE(combo.button.IsDropListOpen()) << c.items;
        const QRect list = combo.button.ListRect();
        const QPoint origin = combo.button.mapToGlobal(QPoint(0, 0));
        EXPECT_EQ(list.height(), c.height) << c.items << " items";
        // The top sits on the button's last pixel row: origin.y + 22 - 1.
        EXPECT_EQ(list.top(), origin.y() + 22 - 1) << "the list covers the button's last row";
        EXPECT_EQ(list.width(), 100);
    }
}

TEST(ComboButton, NearTheBottomOfTheWorkAreaTheListOpensAbove)
{
    ComboPage combo(5, QPoint(20, 250));
    const QPoint origin = combo.button.mapToGlobal(QPoint(0, 0));
    // Only 40 pixels remain below the button, fewer than five rows of 14 (70), so the list has to
    // open above.
    g_workArea = QRect(0, 0, 1280, origin.y() + 22 + 40);
    Press(combo.button);
    // Restored straight after the press, because every other test reads the same file-scope
    // rectangle.
    g_workArea = QRect(0, 0, 1280, 1024);
    const QRect list = combo.button.ListRect();
    EXPECT_EQ(list.bottom() + 1, origin.y()) << "ends at the button's top edge";
    // Above the button no button row is covered, so the height is exactly 5 * 14 = 70 with no
    // extra pixel.
    EXPECT_EQ(list.height(), 5 * 14);
}

TEST(ComboButton, ACommittedChoiceClosesTheListAndPostsOneNotice)
{
    ComboPage combo(4);
    Press(combo.button);
    ASSERT_TRUE(combo.button.IsDropListOpen());
    combo.ClickItem(2);
    EXPECT_TRUE(combo.button.HoverLook());
    combo.ExpectCommitted(2);
}

TEST(ComboButton, ClicksOnTheButtonOpenAndCloseTheList)
{
    ComboPage combo(3);
    Press(combo.button);
    EXPECT_TRUE(combo.button.IsDropListOpen()) << "the first click on a fresh button opens the list";
    Press(combo.button);
    EXPECT_FALSE(combo.button.IsDropListOpen());
    EXPECT_TRUE(combo.Selections().empty());
}

TEST(ComboButton, AKeyMoveCommitsOverTheListAndOnlyWalksItElsewhere)
{
    ComboPage combo(5);
    combo.button.SetCurSel(1);
    combo.List().SetLastSel(1);
    Press(combo.button);
    // With the pointer away from the list, Down only moves the selection from 1 to 2.
    g_pointer = QPoint(-50, -50);
    Key(combo.List(), Qt::Key_Down);
    EXPECT_TRUE(combo.button.IsDropListOpen()) << "a keyboard user keeps the list while walking it";
    EXPECT_EQ(combo.List().GetCurSel(), 2);
    EXPECT_TRUE(combo.Selections().empty());
    Key(combo.List(), Qt::Key_Return);
    EXPECT_FALSE(combo.button.IsDropListOpen());
    auto notices = combo.Selections();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].lParam, 2);

    Press(combo.button);
    // Now the pointer is over the list, so the same Down key commits item 3 and closes the list.
    g_pointer = combo.button.ListRect().center();
    Key(combo.List(), Qt::Key_Down);
    EXPECT_FALSE(combo.button.IsDropListOpen()) << "over the list a key move commits as a click would";
    notices = combo.Selections();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[1].lParam, 3);
}

// The list opens without the focus, so the keys of a keyboard user reach the button.
TEST(ComboButton, TheKeyboardOpensWalksAndCommitsThroughTheButton)
{
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
    } openers[] = {{Qt::Key_Space, Qt::NoModifier}, {Qt::Key_F4, Qt::NoModifier}, {Qt::Key_Down, Qt::AltModifier}};
    for (const auto& opener : openers) {
        ComboPage combo(5);
        g_pointer = QPoint(-50, -50);
        QKeyEvent open(QEvent::KeyPress, opener.key, opener.modifiers);
        QApplication::sendEvent(&combo.button, &open);
        ASSERT_TRUE(combo.button.IsDropListOpen()) << "key " << opener.key;
        Key(combo.button, Qt::Key_Down);
        Key(combo.button, Qt::Key_Down);
        Key(combo.button, Qt::Key_Up);
        // End jumps to the last item, 4, and the Up after it steps back to 3, so the commit lands
        // on item 3 whatever the earlier steps did.
        Key(combo.button, Qt::Key_End);
        Key(combo.button, Qt::Key_Up);
        EXPECT_TRUE(combo.button.IsDropListOpen());
        EXPECT_TRUE(combo.Selections().empty()) << "walking commits nothing";
        Key(combo.button, Qt::Key_Return);
        combo.ExpectCommitted(3);
    }
}

TEST(ComboButton, EscapeOrTheFocusMovingOnClosesTheListWithoutAChoice)
{
    ComboPage combo(5);
    combo.button.SetCurSel(2); // shown by the page: the remembered index stays 0
    g_pointer = QPoint(-50, -50);
    Press(combo.button);
    // Down moves the list's selection; Escape then closes the list and brings back item 2, the one
    // the caption shows.
    Key(combo.button, Qt::Key_Down);
    Key(combo.button, Qt::Key_Escape);
    EXPECT_FALSE(combo.button.IsDropListOpen());
    EXPECT_EQ(combo.List().GetCurSel(), 2) << "the item the button shows comes back";
    EXPECT_EQ(combo.button.GetWindowText(), QStringLiteral("Item 2"));

    // The focus moving on to another control of the window, here as the main view's Tab moves it to an edit.
    QLineEdit other(&combo.page);
    other.setGeometry(200, 20, 60, 20);
    other.show();
    // The window must be active for the focus change below to reach the button as a focus loss.
    ShowActive(combo.page);
    Press(combo.button);
    ASSERT_TRUE(combo.button.hasFocus());
    // Moving the focus alone closes the list, and no notice is posted.
    other.setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(combo.button.IsDropListOpen());
    EXPECT_TRUE(combo.Selections().empty());
}

TEST(ComboButton, AGroupHeaderKeepsTheListOpen)
{
    ComboPage combo(0);
    combo.List().AddGroupItem(QStringLiteral("Group"), 1, 0xFFFFFF, 0xFFFFFF);
    combo.List().AddGroupItem(QStringLiteral("Member"), 1, 0xFFFFFF, 0xFFFFFF);
    EXPECT_TRUE(combo.List().IsHeader(0));
    EXPECT_FALSE(combo.List().IsHeader(1));
    // A jump from level 1 to level 3 is refused with -1.
    EXPECT_EQ(combo.List().AddGroupItem(QStringLiteral("Too far"), 3, 0, 0), -1);
    Press(combo.button);
    // Item 0 is the header; clicking it neither closes the list nor posts a notice.
    combo.ClickItem(0);
    EXPECT_TRUE(combo.button.IsDropListOpen());
    EXPECT_TRUE(combo.Selections().empty());
}

TEST(ComboButton, WheelNotchesStepAndPostAlsoAtTheEnds)
{
    ComboPage combo(3);
    combo.button.SetCurSel(2);
    // -60 is half a notch; the button keeps it until the second half arrives.
    combo.Wheel(-60);
    EXPECT_TRUE(combo.Selections().empty()) << "half a notch does nothing yet";
    combo.Wheel(-60);
    auto notices = combo.Selections();
    ASSERT_EQ(notices.size(), 1u) << "two half notches make one step";
    EXPECT_EQ(notices[0].lParam, 2) << "the last item again";
    combo.Wheel(120);
    notices = combo.Selections();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[1].lParam, 1);
    EXPECT_EQ(combo.button.GetWindowText(), QStringLiteral("Item 1"));
    EXPECT_FALSE(combo.button.IsDropListOpen()) << "the wheel does not open the list";
    // GetLastSel is still 0, as the constructor left it; only SetCurSel and the wheel moved the
    // shown item.
    EXPECT_EQ(combo.List().GetLastSel(), 0) << "nor change the remembered index";
}

TEST(ComboButton, AnEmptyListIgnoresSelectionAndWheel)
{
    ComboPage combo(0);
    combo.button.SetWindowText(QStringLiteral("Keep"));
    // On an empty list SetCurSel(0) changes neither the caption nor the selection, which stays at
    // -1.
    combo.button.SetCurSel(0);
    combo.Wheel(-120);
    combo.Wheel(120);
    EXPECT_EQ(combo.button.GetWindowText(), QStringLiteral("Keep"));
    EXPECT_TRUE(combo.Selections().empty());
    EXPECT_EQ(combo.button.GetCurSel(), -1);
}

TEST(ComboButton, SetCurSelClampsAndSendsNothing)
{
    ComboPage combo(3);
    // -5 is clamped to 0 and 100 to 2; neither call posts a notice or touches GetLastSel.
    combo.button.SetCurSel(-5);
    EXPECT_EQ(combo.button.GetWindowText(), QStringLiteral("Item 0"));
    combo.button.SetCurSel(100);
    EXPECT_EQ(combo.button.GetWindowText(), QStringLiteral("Item 2"));
    EXPECT_EQ(combo.button.GetCurSel(), 2);
    EXPECT_TRUE(combo.Selections().empty());
    EXPECT_EQ(combo.List().GetLastSel(), 0);
}

TEST(ComboButton, TheSameSourceSelectorShowsItsCaptionInRed)
{
    RecordingPage page;
    CComBoxBtn sameSource(&page, CComBoxBtn::kSameSourceButtonId);
    CComBoxBtn other(&page, 1310);
    // With this global flag set, the same-source button's caption changes colour and the other
    // button's caption stays 0xFFFFFF.
    g_bSameSource = 1;
    EXPECT_EQ(sameSource.CaptionColor(), 0x0000FFu);
    EXPECT_EQ(other.CaptionColor(), 0xFFFFFFu);
    Move(sameSource, QPoint(3, 3));
    EXPECT_EQ(sameSource.CaptionColor(), 0xFFFFFFu) << "the hover look wins";
    // The flag is cleared before Leave so the last check shows the plain colour, and later tests
    // start with it at 0.
    g_bSameSource = 0;
    Leave(sameSource);
    EXPECT_EQ(sameSource.CaptionColor(), 0xFFFFFFu);
}

TEST(ComboButton, WithoutADropListNothingFails)
{
    RecordingPage page;
    CComBoxBtn button(&page, 1310);
    button.AddString(QStringLiteral("x"));
    button.SetCurSel(0);
    Press(button);
    EXPECT_EQ(button.GetCurSel(), -1);
    EXPECT_FALSE(button.IsDropListOpen());
}

TEST(ComboButton, GalleryInEnglishAndChinese)
{
    const struct {
        const char* name;
        const char* items[4];
    } languages[] = {
        {"en", {"Bluetooth", "Player", "AUX", "Hi.Level"}},
        {"zh", {"蓝牙", "播放器", "低电平", "高电平"}},
    };
    for (const auto& language : languages) {
        RecordingPage page;
        page.resize(460, 200);
        // Five buttons, one for each look: resting, hovered, same-source, disabled and open.
        CComBoxBtn resting(&page, 1464), hovered(&page, 1465), sameSource(&page, CComBoxBtn::kSameSourceButtonId),
            disabled(&page, 1466), open(&page, 1467);
        CComBoxBtn* all[] = {&resting, &hovered, &sameSource, &disabled, &open};
        int x = 8;
        for (CComBoxBtn* b : all) {
            b->move(x, 10);
            b->SetBitmaps(1273, 1274);
            b->SetDisabledBitmap(1273);
            b->CreateDropList(&page, b->GetDlgCtrlID());
            for (const char* item : language.items)
                b->AddString(QString::fromUtf8(item));
            // For x = 8, 112, 216, 320 and 424 this gives 0, 1, 2, 3 and 4; with four items the
            // last is clamped to 3.
            b->SetCurSel(x / 100);
            x += 104;
        }
        // After the loop x is 8 + 5 * 104 = 528, wide enough for all five buttons.
        page.resize(x, 190);
        page.show();
        Move(hovered, QPoint(5, 5));
        g_bSameSource = 1;
        disabled.setEnabled(false);
        CComBoxBtn::SetWorkAreaSource(WorkArea);
        Press(open);
        // page.render does not paint the drop list, which is a separate window, so it is drawn on
        // top at its global position mapped into the page.
        QImage shot(page.size(), QImage::Format_RGB32);
        page.render(&shot);
        QPainter painter(&shot);
        const QPoint listAt = page.mapFromGlobal(open.ListRect().topLeft());
        open.DropList()->render(&painter, listAt);
        painter.end();
        g_bSameSource = 0;
        CComBoxBtn::SetWorkAreaSource(nullptr);
        // At least 30% of a 90 x 50 area at the list's corner must have the drop-list background
        // colour, which shows that the open list was really painted.
        EXPECT_GT(ShareOf(shot, QRect(listAt, QSize(90, 50)), res::SkinColors::DropListBack()), 0.3);
        shot.save(QDir(VRQA_ARTIFACT_DIR).filePath(QStringLiteral("combo_%1.png").arg(language.name)));
    }
}
