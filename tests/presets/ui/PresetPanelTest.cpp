// The compact preset panel with a recording main view, driven by clicks, keys and the device's messages: its two
// views, the language toggle, recalls on and off line, the current-preset mark, connect, close during a transfer,
// dragging by the background, and its password prompt; screenshots of both in English and Chinese.
#include "PresetUiTestSupport.h"

#include "device/link/LinkMessages.h"
#include "device/protocol/DeviceMessages.h"
#include "model/document/SessionState.h"
#include "presets/ui/AddSet_Dlg.h"
#include "presets/ui/Add_PW_Dlg.h"
#include "res/LockPanelDialogTemplates.h"
#include "support/LanguageScope.h"
#include "support/RecordingMainView.h"
#include "support/RecordingMessageBox.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using preset_ui_test::Click;
using preset_ui_test::ShowActive;
using testing_support::LanguageScope;
using testing_support::RecordingMainView;
using testing_support::RecordingMessageBox;

namespace {

// The language scope is built first, so the panel is created in English. The view and the message
// boxes are built before the panel, which takes the view by reference, and the panel is destroyed
// before either.
class PresetPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ASSERT in SetUp ends the test if creation fails, so no test runs on a panel that was
        // never built.
        ASSERT_TRUE(panel.Create());
        ShowActive(panel);
    }
    // Clears the transfer flag, which the close test sets, so it cannot carry over into later
    // tests.
    void TearDown() override { g_bTransferring = 0; }

    // isVisibleTo looks at the button relative to the panel only, so the result does not depend on
    // whether the panel window itself is showing.
    bool Shown(QWidget& button) { return button.isVisibleTo(&panel); }
    // The presets whose buttons show the current mark.
    std::vector<int> Checked()
    {
        std::vector<int> checked;
        // Goes up to kPresetButtons, past the kPresetSlots slots, so a mark on a button with no
        // slot behind it would also show.
        for (int n = 1; n <= CAddSet_Dlg::kPresetButtons; ++n)
            if (panel.PresetButton(n).GetCheck())
                checked.push_back(n);
        return checked;
    }
    void Send(UINT message, WPARAM wParam)
    {
        // Feeds the panel a device or link message; for WM_DEV_PRESET_RECEIVED, wParam is the
        // preset number.
        platform::SendMessage(panel.GetSafeHwnd(), message, wParam, 0);
    }

    LanguageScope language{0};
    RecordingMainView view;
    RecordingMessageBox boxes;
    CAddSet_Dlg panel{view};
};

using Calls = std::vector<std::string>;

} // namespace

TEST_F(PresetPanelTest, OpensInTheStartViewAsAWindowOfItsOwnAndSwitchesViews)
{
    EXPECT_TRUE(panel.isWindow());
    EXPECT_TRUE(panel.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("VRQA730"));
    EXPECT_EQ(panel.size(), QSize(334, 632));

    // Three steps: as opened, after the preset view button, and after Back. In every step,
    // connect, minimize and close stay visible.
    enum Step { Open, PresetView, Back };
    for (Step step : {Open, PresetView, Back}) {
        SCOPED_TRACE(step);
        if (step == PresetView)
            Click(&panel.m_btnPresetView);
        if (step == Back)
            Click(&panel.m_btnBack);
        const bool presets = step == PresetView;
        EXPECT_EQ(panel.m_bPresetView, presets);
        for (int n = 1; n <= CAddSet_Dlg::kPresetSlots; ++n)
            EXPECT_EQ(Shown(panel.PresetButton(n)), presets) << n;
        EXPECT_EQ(Shown(panel.m_btnBack), presets);
        for (CBitButton* button : {&panel.m_btnPassword, &panel.m_btnPresetView, &panel.m_btnLanguage})
            EXPECT_EQ(Shown(*button), !presets);
        for (CBitButton* button : {&panel.m_btnConnect, &panel.m_btnMinimize, &panel.m_btnClose})
            EXPECT_TRUE(Shown(*button));
        for (int n = CAddSet_Dlg::kPresetSlots + 1; n <= CAddSet_Dlg::kPresetButtons; ++n)
            EXPECT_FALSE(Shown(panel.PresetButton(n))) << "no picture and no slot behind button " << n;
    }
}

TEST_F(PresetPanelTest, TheLanguageToggleGivesEnglishFromEitherChineseAndChineseFromEnglish)
{
    const struct {
        int from, to;
        UINT connectFace;
    } cases[] = {{2, 0, 890}, {0, 1, 884}, {1, 0, 890}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        g_nLanguage = c.from;
        view.calls.clear();
        Click(&panel.m_btnLanguage);
        EXPECT_EQ(g_nLanguage, c.to);
        EXPECT_EQ(panel.m_btnLanguage.GetCheck(), c.to != 0);
        EXPECT_EQ(panel.m_btnConnect.FaceId(BitFace::Normal), c.connectFace);
        EXPECT_EQ(view.calls, Calls{"ApplyLanguage"});
    }
}

TEST_F(PresetPanelTest, RecallsReachTheViewOnlyOnLineAndForTheSixSlots)
{
    Click(&panel.m_btnPresetView);
    // Offline: one "Connection failure!" box, no view call and no mark.
    Click(&panel.PresetButton(3));
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].text, QStringLiteral("Connection failure!"));
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(Checked().empty());

    // Online: each click reads its preset, and the mark moves from 3 to 5 instead of adding to it.
    view.connected = TRUE;
    Click(&panel.PresetButton(3));
    Click(&panel.PresetButton(5));
    EXPECT_EQ(view.calls, (Calls{"ReadPreset(3)", "ReadPreset(5)"}));
    EXPECT_EQ(Checked(), std::vector<int>{5});

    // Called directly because button 7 is hidden. It leaves the read count, the mark and the box
    // count unchanged.
    panel.RecallPreset(7);
    EXPECT_EQ(view.calls.size(), 2u) << "a slot beyond the six is never read";
    EXPECT_EQ(Checked(), std::vector<int>{5});
    EXPECT_EQ(boxes.Requests().size(), 1u);
}

TEST_F(PresetPanelTest, TheDevicesMessagesMoveAndClearTheMarks)
{
    const struct {
        UINT message;
        WPARAM wParam;
        std::vector<int> checked;
        BOOL connect;
    } steps[] = {
        {WM_DEV_PRESET_RECEIVED, 2, {2}, TRUE},
        {WM_DEV_PRESET_RECEIVED, 0, {2}, TRUE},
        {WM_DEV_PRESET_RECEIVED, 11, {2}, TRUE},
        {WM_DEV_PRESET_RECEIVED, 6, {6}, TRUE},
        {WM_LINK_LOST, 0, {}, FALSE},
    };
    // The connect button is clicked from a disconnected state, and its check must be on before the
    // device messages are sent.
    view.connected = FALSE;
    Click(&panel.m_btnConnect);
    ASSERT_TRUE(panel.m_btnConnect.GetCheck());
    // Presets 0 and 11, outside 1 to 6, leave the mark on 2. Preset 6 moves it, and a lost link
    // clears every mark along with the connect check.
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << s.message << " " << s.wParam);
        Send(s.message, s.wParam);
        EXPECT_EQ(Checked(), s.checked);
        EXPECT_EQ(panel.m_btnConnect.GetCheck(), s.connect);
    }
}

TEST_F(PresetPanelTest, AConnectThatLeavesTheLinkClosedClearsTheMarks)
{
    // Marks preset 4 first, so clearing it is visible.
    Send(WM_DEV_PRESET_RECEIVED, 4);
    view.connectsOnToggle = FALSE;
    Click(&panel.m_btnConnect);
    EXPECT_EQ(view.calls, Calls{"ToggleConnection"});
    EXPECT_FALSE(panel.m_btnConnect.GetCheck());
    EXPECT_TRUE(Checked().empty());
}

TEST_F(PresetPanelTest, CloseDoesNothingDuringATransferAndOtherwiseLeavesTheProgressDialogToTheView)
{
    // While a transfer is running, close is ignored: the panel stays up and the view gets no call.
    g_bTransferring = 1;
    Click(&panel.m_btnClose);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(view.calls.empty());

    g_bTransferring = 0;
    // Otherwise the panel hides with IDCANCEL and asks the view to hide its progress dialog.
    Click(&panel.m_btnClose);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(panel.result(), platform::IDCANCEL);
    EXPECT_EQ(view.calls, Calls{"HideProgress"});
}

TEST_F(PresetPanelTest, EnterEscapeAndTabCloseNothingAndMoveNowhereAndTheBackgroundDragsThePanel)
{
    panel.m_btnPassword.setFocus();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        QTest::keyClick(&panel.m_btnPassword, key);
        EXPECT_TRUE(panel.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), &panel);
    }
    panel.m_btnPassword.setFocus();
    QTest::keyClick(&panel.m_btnPassword, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &panel.m_btnPassword) << "Tab moves nowhere either";

    panel.move(100, 100);
    const QPoint start = panel.pos();
    const QPoint grip(panel.width() / 2, 330); // between the logo and the password button
    // Confirms that the point is empty background, so the press reaches the panel itself and not a
    // button.
    ASSERT_EQ(panel.childAt(grip), nullptr);
    QTest::mousePress(&panel, Qt::LeftButton, Qt::NoModifier, grip);
    const QPointF to(grip + QPoint(40, 25));
    // Built by hand so that the move carries the held left button that a drag needs. The panel
    // must end up moved by the same (40, 25).
    QMouseEvent drag(QEvent::MouseMove, to, panel.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &drag);
    QTest::mouseRelease(&panel, Qt::LeftButton, Qt::NoModifier, grip + QPoint(40, 25));
    EXPECT_EQ(panel.pos(), start + QPoint(40, 25));
}

TEST_F(PresetPanelTest, TheRightPanelPasswordEndsThePanelWithOk)
{
    const struct {
        const char* typed;
        bool passes;
    } cases[] = {{"MH4072", false}, {"mh4072", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The prompt is modal: a timer types into it once it is up, and closes it when the password is refused.
        bool typed = false;
        QTimer driver;
        // Interval 0 fires on each pass of the event loop, including the loop the modal prompt
        // runs inside Click.
        driver.setInterval(0);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* prompt = dynamic_cast<CAdd_PW_Dlg*>(QApplication::activeModalWidget());
            // Nothing is modal before the prompt appears or after it closes, so those ticks do
            // nothing.
            if (!prompt)
                return;
            if (!typed) {
                typed = true;
                preset_ui_test::TypeText(&prompt->m_editPassword, QString::fromUtf8(c.typed));
                QTest::keyClick(&prompt->m_editPassword, Qt::Key_Return);
                return;
            }
            // Reached only if the prompt is still up after Enter, that is, when the password was
            // refused.
            Click(&prompt->m_btnClose);
        });
        driver.start();
        Click(&panel.m_btnPassword);
        // Stopped once Click returns from the prompt's loop, so the timer cannot act on later
        // dialogs.
        driver.stop();
        EXPECT_TRUE(typed);
        EXPECT_EQ(panel.m_bPassed, c.passes);
        // A passing password ends the panel with IDOK; a refused one leaves it open.
        EXPECT_EQ(panel.isVisible(), !c.passes);
        if (c.passes) {
            EXPECT_EQ(panel.result(), platform::IDOK);
        }
    }
}

TEST_F(PresetPanelTest, ScreenshotsOfBothViewsInEnglishAndChinese)
{
    // Connected, so the recall of preset 2 is read and marked rather than refused with a box.
    view.connected = TRUE;
    for (int language : {0, 1}) {
        g_nLanguage = language;
        // SetupButtons redraws the faces for the new language, and OnBack returns to the start
        // view before the first shot.
        panel.SetupButtons();
        panel.OnBack();
        const char* suffix = language ? "zh" : "en";
        preset_ui_test::SaveShot(panel, QStringLiteral("preset_panel_start_%1.png").arg(suffix), false);
        Click(&panel.m_btnConnect);
        Click(&panel.m_btnPresetView);
        Click(&panel.PresetButton(2));
        preset_ui_test::SaveShot(panel, QStringLiteral("preset_panel_presets_%1.png").arg(suffix), false);
    }
}

TEST(PanelPassword, OnlyTheExactPasswordPassesAndEnterChecksOnce)
{
    const struct {
        int language;
        const char* typed;
        const char* kept;
        bool passes;
        const char* message;
    } cases[] = {
        {0, "mh4072", "mh4072", true, ""},
        {0, "MH4072", "MH4072", false, "Password error!"},
        {0, "mh-40729", "mh4072", true, ""}, // letters and digits only, six at most
        {1, "mh407", "mh407", false, "密码错误!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        LanguageScope language(c.language);
        RecordingMessageBox boxes;
        CAdd_PW_Dlg prompt;
        ASSERT_TRUE(prompt.Create());
        ShowActive(prompt);
        EXPECT_EQ(prompt.windowTitle(), QStringLiteral("VRQA730"));
        EXPECT_EQ(QApplication::focusWidget(), &prompt.m_editPassword);
        preset_ui_test::TypeText(&prompt.m_editPassword, QString::fromUtf8(c.typed));
        EXPECT_EQ(prompt.m_editPassword.text(), QString::fromUtf8(c.kept));
        QTest::keyClick(&prompt.m_editPassword, Qt::Key_Return);
        EXPECT_EQ(prompt.m_bPassed, c.passes);
        EXPECT_EQ(prompt.isVisible(), !c.passes);
        if (c.passes) {
            EXPECT_TRUE(boxes.Requests().empty());
            continue;
        }
        // ASSERT so that the [0] below only runs on a vector with one entry.
        ASSERT_EQ(boxes.Requests().size(), 1u) << "Enter checks the password once";
        EXPECT_EQ(boxes.Requests()[0].text, QString::fromUtf8(c.message));
        // After a refusal, focus returns to the password field.
        EXPECT_EQ(QApplication::focusWidget(), &prompt.m_editPassword);
        QTest::keyClick(&prompt.m_editPassword, Qt::Key_Escape);
        EXPECT_TRUE(prompt.isVisible()) << "Escape closes nothing";
    }
}

TEST(PanelPassword, ScreenshotsInEnglishAndChinese)
{
    for (int language : {0, 1}) {
        LanguageScope scope(language);
        CAdd_PW_Dlg prompt;
        ASSERT_TRUE(prompt.Create());
        ShowActive(prompt);
        // A partial password is typed so the field shows content in the shot. Closing afterwards
        // gives IDCANCEL and no pass.
        preset_ui_test::TypeText(&prompt.m_editPassword, QStringLiteral("mh40"));
        preset_ui_test::SaveShot(prompt, language ? "panel_password_zh.png" : "panel_password_en.png", false);
        Click(&prompt.m_btnClose);
        EXPECT_EQ(prompt.result(), platform::IDCANCEL);
        EXPECT_FALSE(prompt.m_bPassed);
    }
}


TEST(PanelPassword, EnterPressesTheFocusedButtonAndIsOkAnywhereElse)
{
    enum class Focus { OkButton, CloseButton, Prompt };
    const struct {
        Focus focus;
        BOOL passed;
        int result;
    } cases[] = {
        {Focus::OkButton, TRUE, platform::IDOK},
        {Focus::CloseButton, FALSE, platform::IDCANCEL},
        {Focus::Prompt, TRUE, platform::IDOK}, // after Escape took the focus there
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.focus));
        LanguageScope language(0);
        RecordingMessageBox boxes;
        CAdd_PW_Dlg prompt;
        ASSERT_TRUE(prompt.Create());
        ShowActive(prompt);
        preset_ui_test::TypeText(&prompt.m_editPassword, QStringLiteral("mh4072"));
        // Starts as the dialog itself. In the Prompt case, Escape is what moves focus there from
        // the field, and the ASSERT below confirms where focus is.
        QWidget* focus = &prompt;
        if (c.focus == Focus::OkButton)
            focus = &prompt.m_btnOK;
        if (c.focus == Focus::CloseButton)
            focus = &prompt.m_btnClose;
        if (c.focus == Focus::Prompt)
            QTest::keyClick(&prompt.m_editPassword, Qt::Key_Escape);
        else
            focus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focus);
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_FALSE(prompt.isVisible());
        EXPECT_EQ(prompt.result(), c.result);
        EXPECT_EQ(prompt.m_bPassed, c.passed);
        // Even the close button with the right password shows no box, so Enter only presses the
        // focused button there.
        EXPECT_TRUE(boxes.Requests().empty());
    }
}
