// The lock code entry and the eight-character prompt driven by keys and clicks: the length rule with its
// self-closing message, the byte limit of the edit, the reset request of the second button, the texts.
#include "PresetUiTestSupport.h"

#include "controls/statics/TransparentStatic.h"
#include "model/image/DeviceLock.h"
#include "presets/ui/MixAdvanceDlg.h"
#include "presets/ui/UnEncryption.h"
#include "res/DialogTemplates.h"
#include "res/LockPanelDialogTemplates.h"
#include "support/LanguageScope.h"
#include "support/RecordingMessageBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using preset_ui_test::Click;
using preset_ui_test::ShowActive;
using testing_support::LanguageScope;
using testing_support::RecordingMessageBox;

namespace {

// Sets the lock flags for one case and zeroes them when it goes out of scope, even on a failed
// assertion. Zero is restored, not the earlier values.
struct LockGlobals {
    LockGlobals(int locked, int used)
    {
        g_bDataLocked = locked;
        g_bLockButtonUsed = used;
    }
    ~LockGlobals()
    {
        g_bDataLocked = 0;
        g_bLockButtonUsed = 0;
    }
};

QPushButton* Button(platform::ui::SkinnedDialog& dlg, UINT id)
{
    // Null when the item is not a push button.
    return qobject_cast<QPushButton*>(dlg.GetDlgItem(id));
}

// The prompt line is the transparent static in the template item's place, showing text.
void ExpectPrompt(platform::ui::SkinnedDialog& dlg, UINT id, const char* text)
{
    // Null when the item in the template's place is not a transparent static, which stops this
    // helper.
    auto* prompt = dynamic_cast<CTransparentStatic*>(dlg.GetDlgItem(id));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->GetText(), QString::fromUtf8(text));
    const res::DialogTemplate* tmpl = res::FindDialogTemplate(dlg.TemplateId());
    ASSERT_NE(tmpl, nullptr);
    // Only items with the prompt's id are checked. The prompt must fill that item's rectangle,
    // mapped by the dialog's base units.
    for (const res::DialogItem& item : tmpl->items) {
        if (item.id != id)
            continue;
        EXPECT_EQ(prompt->geometry(), platform::ui::MapDialogRect(dlg.BaseUnits(), item.x, item.y, item.cx, item.cy));
    }
}

void TypeAndPressEnter(QLineEdit* edit, const QString& text)
{
    preset_ui_test::TypeText(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

TEST(UnEncryption, OnlyACodeOfExactlySixBytesCloses)
{
    LanguageScope english(0);
    const struct {
        const char* typed;
        // The length is counted in bytes. A double-byte character counts two, and the edit takes
        // no more than six bytes.
        const char* kept; // what the edit takes of it
        bool closes;
    } cases[] = {
        {"abc12", "abc12", false},
        {"ab!c.d", "ab!c.d", true}, // letters and punctuation count alike
        {"abcdefgh", "abcdef", true}, // the edit stops at six
        {"中文汉", "中文汉", true},   // three double-byte characters are six bytes
        {"中文", "中文", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new recorder and dialog for each case, so each case's boxes and result stand alone.
        RecordingMessageBox boxes;
        CUnEncryption dlg;
        ASSERT_TRUE(dlg.Create());
        ShowActive(dlg);
        QLineEdit* edit = dlg.CodeEdit();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        preset_ui_test::TypeText(edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.kept));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(dlg.m_strCode, QString::fromUtf8(c.kept));
        // A six-byte code closes the dialog with IDOK and no message.
        if (c.closes) {
            EXPECT_EQ(dlg.result(), platform::IDOK);
            EXPECT_FALSE(dlg.isVisible());
            EXPECT_TRUE(dlg.m_bEntered);
            EXPECT_TRUE(boxes.Requests().empty());
            continue;
        }
        EXPECT_TRUE(dlg.isVisible()) << "a wrong length keeps the entry open";
        // A wrong length shows one message that closes itself after 2000 ms, then clears the edit
        // and puts the focus back in it.
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(boxes.Requests()[0].text, QStringLiteral("The password error, Please enter a 6-digit password!"));
        EXPECT_EQ(boxes.Requests()[0].timeoutMs, 2000);
        EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_TRUE(edit->hasFocus());
        // The next try with six characters closes it.
        TypeAndPressEnter(edit, QStringLiteral("x1y2z3"));
        EXPECT_EQ(dlg.result(), platform::IDOK);
        EXPECT_EQ(dlg.m_strCode, QStringLiteral("x1y2z3"));
    }
}

TEST(UnEncryption, OnlyTheSecondButtonWhileLockedAfterTheLockButtonAsksForTheReset)
{
    enum class End { SecondButton, Escape, CloseBox };
    const struct {
        int locked, used;
        End end;
        BOOL reset;
    } cases[] = {
        {1, 1, End::SecondButton, TRUE},
        {0, 1, End::SecondButton, FALSE}, // lock mode: a plain cancel
        {1, 0, End::SecondButton, FALSE},
        {1, 1, End::Escape, FALSE},
        {1, 1, End::CloseBox, FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locked << c.used << int(c.end));
        LockGlobals globals(c.locked, c.used);
        CUnEncryption dlg;
        // Unlock mode is set only for the locked cases, so the {0, 1} case runs in mode 0.
        dlg.m_nMode = c.locked ? CUnEncryption::kModeUnlock : 0;
        ASSERT_TRUE(dlg.Create());
        ShowActive(dlg);
        QTest::keyClicks(dlg.CodeEdit(), QStringLiteral("abc"));
        switch (c.end) {
        case End::SecondButton: Click(Button(dlg, res::kIdCodeSecond)); break;
        case End::Escape: QTest::keyClick(dlg.CodeEdit(), Qt::Key_Escape); break;
        case End::CloseBox: dlg.close(); break;
        }
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), platform::IDCANCEL);
        EXPECT_EQ(dlg.m_bReset, c.reset);
        EXPECT_FALSE(dlg.m_bEntered);
    }
}

TEST(UnEncryption, TextsFollowTheLanguageAndTheMode)
{
    const struct {
        int language, mode;
        const char *caption, *prompt, *first, *second, *shot;
    } cases[] = {
        {0, 0, "Prompted", "Enter password(6-digit):", "OK", "Cancel", "lock_code_entry_lock_en.png"},
        {0, 1, "Prompted", "Enter password(6-digit):", "Unlock", "reset", "lock_code_entry_unlock_en.png"},
        {1, 0, "提示", "请输入6位数密码:", "确定", "取消", "lock_code_entry_lock_zh.png"},
        {1, 1, "提示", "请输入6位数密码:", "确定", "清除数据", "lock_code_entry_unlock_zh.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        LanguageScope language(c.language);
        CUnEncryption dlg;
        // Mode 1 changes the buttons to Unlock and reset in English, but only the second button in
        // Chinese. The caption and prompt are the same in both modes.
        dlg.m_nMode = c.mode;
        ASSERT_TRUE(dlg.Create());
        ShowActive(dlg);
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(dlg.GetDlgItemText(res::kIdCodeOk), QString::fromUtf8(c.first));
        EXPECT_EQ(dlg.GetDlgItemText(res::kIdCodeSecond), QString::fromUtf8(c.second));
        ExpectPrompt(dlg, res::kIdCodePrompt, c.prompt);
        // Typed before the screenshot so the shot shows the masked characters.
        QTest::keyClicks(dlg.CodeEdit(), QStringLiteral("abc"));
        const QImage shot = preset_ui_test::SaveShot(dlg, QString::fromUtf8(c.shot));
        EXPECT_FALSE(shot.isNull());
    }
}

TEST(MixAdvanceDlg, EightBytesOfAnyKindCloseAndShorterCodesAreRefused)
{
    LanguageScope english(0);
    RecordingMessageBox boxes;
    CMixAdvanceDlg dlg;
    ASSERT_TRUE(dlg.Create());
    ShowActive(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Prompted"));
    QLineEdit* edit = dlg.CodeEdit();
    // Seven characters are refused with the same self-closing message and an empty edit.
    TypeAndPressEnter(edit, QStringLiteral("a1!b2@c"));
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].text,
              QStringLiteral("The password length is incorrect! Please enter a 8-digit password!"));
    EXPECT_EQ(boxes.Requests()[0].timeoutMs, 2000);
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.m_bEntered);

    // Nine typed characters keep eight, because the edit stops at eight, and the dialog closes
    // with them as the code.
    TypeAndPressEnter(edit, QStringLiteral("a1!b2@c3x"));
    EXPECT_EQ(dlg.result(), platform::IDOK);
    EXPECT_EQ(dlg.m_strCode, QStringLiteral("a1!b2@c3"));
    EXPECT_TRUE(dlg.m_bEntered);
}

TEST(MixAdvanceDlg, CancelEndsWithoutACodeAndTheScreenshotsAreSaved)
{
    for (int language : {0, 1}) {
        LanguageScope scope(language);
        CMixAdvanceDlg dlg;
        ASSERT_TRUE(dlg.Create());
        ShowActive(dlg);
        EXPECT_EQ(dlg.GetDlgItemText(res::kIdCodeSecond), language ? QStringLiteral("取消") : QStringLiteral("Cancel"));
        ExpectPrompt(dlg, res::kIdMixAdvancePrompt, language ? "请输入8位数密码:" : "Enter password(8-digit):");
        QTest::keyClicks(dlg.CodeEdit(), QStringLiteral("1234"));
        preset_ui_test::SaveShot(dlg, language ? "mix_advance_code_zh.png" : "mix_advance_code_en.png");
        // The second button cancels without storing an entered code in either language.
        Click(Button(dlg, res::kIdCodeSecond));
        EXPECT_EQ(dlg.result(), platform::IDCANCEL);
        EXPECT_FALSE(dlg.m_bEntered);
    }
}
