/*
 * Tests CNumEdit, a numeric edit that holds a value within a range, shows it by its value type,
 * and reports to its page with WM_COMMAND. EditFixture shows a page holding the edit and a second
 * edit that can take the focus, then clears the notices from setup. Shown formats a value by the
 * model's FormatValue, so expected text need not be written out. Typed text commits when the edit
 * loses focus, clamped to the range; clicks notify as well.
 */
#include "../ControlTestSupport.h"

#include "controls/edits/NumEdit.h"
#include "platform/Language.h"
#include "platform/LocalText.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>

using namespace controls_test;

namespace {

struct EditFixture : ::testing::Test {
    // Expected in the low word of each notice's wParam.
    static constexpr UINT kId = 4010;
    RecordingPage page;
    CNumEdit edit{&page, kId};
    CNumEdit other{&page, 4011}; // somewhere for the focus to go

    void SetUp() override
    {
        edit.setGeometry(10, 10, 80, 22);
        other.setGeometry(10, 50, 80, 22);
        ShowActive(page);
        // Starting with the page focused means the edit's first focus gain in each test is a real
        // change; the notices from setup are then cleared.
        page.setFocus();
        Flush();
        page.notices.clear();
    }
    // The text the edit's value type shows for a value, by the model's own rule.
    QString Shown(int value) const
    {
        NumEditState state;
        state.nType = edit.GetValueType();
        state.nMin = edit.GetRangeMin();
        state.nMax = edit.GetRangeMax();
        state.nValue = value;
        // An empty string if FormatValue has no text for the state.
        return FormatValue(state).value_or(QString());
    }
    void TypeInto(const QString& text)
    {
        // With the text selected, the typed text replaces it.
        edit.setFocus();
        edit.selectAll();
        TypeKeys(edit, text);
    }
};

} // namespace

TEST_F(EditFixture, TypedValueAboveTheRangeCommitsTheMaximumWithOneNotice)
{
    edit.SetRange(0, 20);
    edit.SetValueType(0);
    edit.SetValue(5);
    TypeInto("25");
    EXPECT_TRUE(edit.IsModified());
    EXPECT_EQ(page.Count(WM_COMMAND), 0) << "typing alone tells nobody";
    other.setFocus();
    // The focus loss commits 25, which is above the maximum, so the value becomes 20 with one
    // notice.
    ASSERT_EQ(page.Count(WM_COMMAND), 1);
    EXPECT_EQ(page.Of(WM_COMMAND)[0].wParam, MAKEWPARAM(kId, 0));
    // lParam carries the low 16 bits of the edit's handle.
    EXPECT_EQ(page.Of(WM_COMMAND)[0].lParam, LPARAM(edit.GetSafeHwnd() & 0xFFFF));
    EXPECT_EQ(edit.text(), Shown(20));
    EXPECT_EQ(edit.GetValue(), 20);
    EXPECT_FALSE(edit.IsModified());
}

TEST_F(EditFixture, LeavingAModifiedEditTwiceUnreadNotifiesTwice)
{
    edit.SetRange(0, 20);
    edit.SetValueType(0);
    TypeInto("0.1"); // ms
    other.setFocus();
    edit.setFocus();
    other.setFocus();
    // The typed value is never read between the two focus losses, so each loss notifies again.
    EXPECT_EQ(page.Count(WM_COMMAND), 2);
    const int steps = edit.GetValue();
    EXPECT_GT(steps, 0);
    EXPECT_LT(steps, 20);
    EXPECT_EQ(edit.text(), Shown(steps));
    edit.setFocus();
    other.setFocus();
    EXPECT_EQ(page.Count(WM_COMMAND), 2) << "once read, a focus loss commits nothing";
}

TEST_F(EditFixture, ClickNotifiesBeforeTheFocusMoves)
{
    std::vector<bool> focusedAtNotice;
    // Records whether the edit had the focus when each WM_COMMAND arrived.
    page.onNotice = [&](const Notice& m) {
        if (m.message == WM_COMMAND)
            focusedAtNotice.push_back(edit.hasFocus());
    };
    Press(edit, QPoint(5, 5));
    Release(edit, QPoint(5, 5));
    EXPECT_TRUE(edit.hasFocus());
    Press(edit, QPoint(6, 5));
    Release(edit, QPoint(6, 5));
    EXPECT_EQ(focusedAtNotice, (std::vector<bool>{false, true})) << "a click into a focused edit notifies too";
    // A right-button press notifies nothing: the count stays at 2.
    Press(edit, QPoint(6, 5), Qt::RightButton);
    EXPECT_EQ(page.Count(WM_COMMAND), 2);
}

TEST_F(EditFixture, FocusSelectsTheWholeTextAndDoubleClickSelectsItAgain)
{
    edit.SetRange(0, 2000);
    edit.SetValueType(0);
    edit.SetValue(1500);
    Press(edit, QPoint(5, 5));
    EXPECT_EQ(edit.selectedText(), edit.text());
    EXPECT_TRUE(edit.IsHighlighted());
    edit.deselect();
    // A double click would usually select a single word.
    DoubleClick(edit, QPoint(20, 10));
    Flush();
    EXPECT_EQ(edit.selectedText(), edit.text()) << "the whole text, not one word";
    other.setFocus();
    EXPECT_FALSE(edit.IsHighlighted());
}

// A click as the windowing system delivers it: the application gives the edit the focus, then the press. The
// click into an unfocused edit, from the page or from another edit, a jitter while the button is down too, leaves
// the whole text selected, and a digit typed replaces it; a click into the focused edit then places a caret.
TEST_F(EditFixture, AClickThroughTheWindowSelectsTheWholeTextForTyping)
{
    const struct {
        const char* name;
        QWidget* focused; // before the click
        QPoint jitter;
    } cases[] = {{"from the page", &page, {}}, {"from another edit, with a jitter", &other, {3, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        edit.SetRange(0, 2000);
        edit.SetValueType(0);
        edit.SetValue(1500);
        c.focused->setFocus();
        ASSERT_FALSE(edit.hasFocus());
        QWindow& window = *page.windowHandle();
        // 12 pixels in from the edit's left edge, at half its height.
        const QPoint at = edit.geometry().topLeft() + QPoint(12, edit.height() / 2); // inside the text
        // Sending the events to the window, not the widget, lets the application give the focus
        // before the press arrives.
        QTest::mousePress(&window, Qt::LeftButton, {}, at);
        QTest::mouseMove(&window, at + c.jitter);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, at + c.jitter);
        ASSERT_TRUE(edit.hasFocus());
        EXPECT_EQ(edit.selectedText().toStdString(), edit.text().toStdString());
        TypeKeys(edit, QStringLiteral("6"));
        EXPECT_EQ(edit.text().toStdString(), "6");

        edit.selectAll();
        QTest::mouseClick(&window, Qt::LeftButton, {}, at);
        EXPECT_FALSE(edit.hasSelectedText()) << "a caret in the focused edit";
    }
}

TEST_F(EditFixture, RangeValueAndTextRules)
{
    edit.SetValueType(33);
    edit.SetRange(0, 10);
    edit.SetValue(5);
    const QString five = edit.text();
    // The range change clamps the value to 10 but leaves the text untouched.
    edit.SetRange(10, 20);
    EXPECT_EQ(edit.GetValue(), 10);
    EXPECT_EQ(edit.text(), five) << "the text waits for the next ShowValue";
    edit.SetValue(21);
    EXPECT_EQ(edit.GetValue(), 10);
    EXPECT_EQ(edit.text(), five) << "out of range: ignored, nothing redrawn";
    edit.SetValue(15);
    EXPECT_EQ(edit.text(), Shown(15));
    // StepBy(100) from 15 is clamped to 20 and notifies once; SetValue sent no notice.
    edit.StepBy(100);
    EXPECT_EQ(edit.GetValue(), 20);
    EXPECT_EQ(page.Count(WM_COMMAND), 1);
}

TEST_F(EditFixture, DoubleByteCharactersCannotBeTyped)
{
    edit.SetRange(0, 100);
    edit.SetValueType(33);
    edit.setFocus();
    edit.selectAll();
    // The double-byte key is refused, so "4" then replaces the selected text.
    Key(edit, Qt::Key_unknown, QString::fromUtf8("五"));
    TypeKeys(edit, "4");
    EXPECT_EQ(edit.text(), "4");
}

// A gain edit takes six typed characters, yet shows -19.0 dB whole.
TEST_F(EditFixture, TheTypingLimitNeverCutsAShownValue)
{
    edit.SetRange(0, 600);
    edit.SetScale(0.1);
    edit.SetOffset(60.0);
    edit.SetValueType(23);
    edit.LimitText(6);
    edit.SetValue(410);
    // 410 * 0.1 - 60 = -19.0, shown as seven characters even though typing is limited to six.
    EXPECT_EQ(edit.text(), "-19.0dB");

    TypeInto("-12.5");
    // "-12.5" plus "6" makes six characters, so "7" is refused.
    TypeKeys(edit, "67");
    EXPECT_EQ(edit.text(), "-12.56") << "the seventh character is refused";
    QGuiApplication::clipboard()->setText("1234567");
    edit.selectAll();
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(&edit, &paste);
    EXPECT_EQ(edit.text(), "-12.56") << "a paste beyond the limit is refused whole";
}

// A frequency edit takes seven typed characters: a number with thousands marks fits where it does without them,
// and commits as the number meant, while a decimal mark still takes its room.
TEST_F(EditFixture, ThousandsMarksTakeNoRoomAgainstTheTypingLimit)
{
    edit.SetRange(20, 40000);
    edit.SetValueType(8);
    edit.LimitText(7);
    // Thousands marks do not count: "1,000,000" fits and commits as 1000000 clamped to 40000. A
    // decimal mark does count: in "12345,67" the mark makes seven, so "7" is refused and 12345
    // commits. In "1234567,8" the comma is refused, and in "1,000,0001" the eighth digit is
    // refused.
    const struct {
        const char* typed;
        const char* kept;
        int value;
    } cases[] = {
        {"1,000,000", "1,000,000", 40000}, {"1.000.000", "1.000.000", 40000}, {"1 000 000", "1 000 000", 40000},
        {"12 000,5", "12 000,5", 12000},   {"1,000,0001", "1,000,000", 40000}, {"1.234,56", "1.234,56", 1234},
        {"12345,67", "12345,6", 12345},    {"1234567,8", "1234567", 40000},
    };
    for (const auto& c : cases) {
        edit.SetValue(100);
        TypeInto(QString::fromLatin1(c.typed));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.kept)) << c.typed;
        other.setFocus();
        Flush();
        EXPECT_EQ(edit.GetValue(), c.value) << c.typed;
    }
}

TEST_F(EditFixture, OffTextFollowsTheLanguage)
{
    edit.SetRange(0, 100);
    edit.SetValueType(23);
    edit.SetValue(0);
    {
        // In language 0, value 0 of type 23 shows "OFF"; RefreshLanguage then redraws it in
        // language 1.
        LanguageScope english(0);
        edit.ShowValue();
        EXPECT_EQ(edit.text(), "OFF");
        LanguageScope chinese(1);
        edit.RefreshLanguage();
        EXPECT_EQ(edit.text(), GetLocalText("关闭"));
    }
    LanguageScope english(0);
    edit.RefreshLanguage();
    EXPECT_EQ(edit.text(), "OFF");
}

TEST_F(EditFixture, ShowWindowTracksRequestedVisibility)
{
    struct Step {
        int command;
        bool changed;
        bool visible;
    };
    // The edit is already visible after SetUp, so the first SW_SHOW is no change. Each HIDE or
    // SHOW that differs from the one before is a change; a repeat is not, and SW_SHOWNORMAL after
    // SW_SHOW is not either.
    const Step steps[] = {{SW_SHOW, false, true}, {SW_HIDE, true, false}, {SW_HIDE, false, false},
                          {SW_SHOW, true, true},  {SW_SHOWNORMAL, false, true}};
    for (const Step& s : steps) {
        edit.ShowWindow(s.command);
        EXPECT_EQ(edit.IsShowChanged() != 0, s.changed) << s.command;
        EXPECT_EQ(edit.isVisible(), s.visible) << s.command;
    }
    edit.hide(); // hidden behind the tracker's back: a show request still counts as a change
    edit.ShowWindow(SW_SHOW);
    EXPECT_TRUE(edit.IsShowChanged());
}

TEST_F(EditFixture, LookFollowsHoverHighlightAndEnabledState)
{
    EXPECT_EQ(edit.CurrentState(), res::SkinState::Normal);
    Enter(edit);
    EXPECT_EQ(edit.CurrentState(), res::SkinState::Hover);
    // The highlight takes precedence over hover, and the text colour follows the Checked entry of
    // the skin table.
    edit.SetHighlight(TRUE);
    EXPECT_EQ(edit.CurrentState(), res::SkinState::Checked);
    EXPECT_EQ(edit.palette().color(QPalette::Text), res::SkinTextColor(res::SkinKind::NumEdit, res::SkinState::Checked));
    edit.SetHighlight(FALSE);
    Leave(edit);
    // Once the edit is disabled, it shows the Disabled look.
    edit.EnableWindow(FALSE);
    EXPECT_EQ(edit.CurrentState(), res::SkinState::Disabled);
}
