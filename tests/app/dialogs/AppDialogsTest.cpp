// The shell's small dialogs: the factory-settings confirmation in each language; the save question answers yes, no
// and cancel by the platform's codes; the message dialog shows its message; both in English and Chinese, pictured
// for the reviewers.
#include "app/dialogs/FactorySettingsDlg.h"
#include "app/dialogs/SaveDataDlg.h"
#include "app/dialogs/WarnDlg.h"
#include "controls/ControlTestSupport.h"
#include "controls/statics/TransparentStatic.h"
#include "platform/Language.h"
#include "platform/MessageBoxService.h"
#include "platform/ui/SharedDrawing.h"
#include "res/AppDialogTemplates.h"
#include "support/WindowPicture.h"

#include <QDir>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class AppDialogsTest : public ::testing::Test {
protected:
    void SetUp() override { CreateSharedDrawingObjects(); }
    void TearDown() override { g_nLanguage = 0; }
    static void Save(QWidget& dialog, const QString& name)
    {
        QDir().mkpath(VRQA_ARTIFACT_DIR);
        EXPECT_TRUE(testing_support::WindowPicture(dialog).save(QString(VRQA_ARTIFACT_DIR) + "/" + name));
    }
};

TEST_F(AppDialogsTest, TheFactorySettingsConfirmationWarnsInRedAndKeepsItsControlsInTheTemplatesFont)
{
    struct Case {
        int language;
        QStringList texts; // warning, explanation, OK, Cancel, caption
    };
    const Case cases[] = {
        {0,
         {"Warning! ", "   This operation will restore factory Settings", "OK", "Quit", "Restore factory settings"}},
        {1, {"警告!", "   该操作将引起设备重启并恢复到出厂时的状态", "确定", "取消", "恢复出厂设置"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        g_nLanguage = c.language;
        CINIT confirm;
        ASSERT_TRUE(confirm.Create());
        auto* warning = dynamic_cast<CTransparentStatic*>(confirm.GetDlgItem(res::kIdFactoryWarning));
        ASSERT_NE(warning, nullptr);
        QStringList texts{warning->GetText()};
        for (UINT id : {res::kIdFactoryText, 1u, 2u})
            texts << confirm.GetDlgItemText(id);
        texts << confirm.windowTitle();
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(warning->GetTextColor(), RGB(255, 0, 0));
        EXPECT_EQ(warning->font(), g_fontArial24);
        // The bold font is the dialog's own; the controls made from the template before it keep theirs.
        EXPECT_EQ(confirm.font(), g_fontArial16Bold);
        for (UINT id : {res::kIdFactoryText, 1u, 2u})
            EXPECT_FALSE(confirm.GetDlgItem(id)->font().bold()) << id;
    }
}

// The warning word's large face keeps every stroke inside its box, clear of the explanation below it.
TEST_F(AppDialogsTest, TheFactorySettingsWarningIsDrawnWholeAboveTheExplanation)
{
    for (const auto& [language, suffix] : {std::pair{0, "en"}, std::pair{1, "zh"}}) {
        SCOPED_TRACE(suffix);
        g_nLanguage = language;
        CINIT confirm;
        ASSERT_TRUE(confirm.Create());
        confirm.show();
        QCoreApplication::processEvents(); // the transparent static takes its text on the GUI thread's turn
        auto* warning = dynamic_cast<CTransparentStatic*>(confirm.GetDlgItem(res::kIdFactoryWarning));
        ASSERT_NE(warning, nullptr);
        // The English word's trailing blank may overhang; its letters may not.
        const QFontMetrics metrics(warning->font());
        const QString word = warning->GetText().trimmed();
        const int textHeight = metrics.boundingRect(warning->rect(), Qt::AlignHCenter | Qt::AlignTop, word).height();
        EXPECT_LE(textHeight, warning->height());
        EXPECT_LE(metrics.horizontalAdvance(word), warning->width());
        EXPECT_FALSE(warning->geometry().intersects(confirm.GetDlgItem(res::kIdFactoryText)->geometry()));
        Save(confirm, QString("factory_settings_%1.png").arg(suffix));
    }
}

TEST_F(AppDialogsTest, TheSaveQuestionAnswersYesNoOrCancel)
{
    struct Case {
        const char* how;
        UINT button; // 0: Escape
        int result;
        int modal;
    };
    const Case cases[] = {
        {"yes", 1, platform::IDYES, platform::IDOK},
        {"no", res::kIdSaveDataNo, platform::IDNO, platform::IDCANCEL},
        {"cancel", 2, platform::IDCANCEL, platform::IDCANCEL},
        {"escape", 0, platform::IDCANCEL, platform::IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        CSaveData_Dlg dialog;
        QTimer::singleShot(0, &dialog, [&dialog, &c] {
            if (c.button) {
                controls_test::Click(*dialog.GetDlgItem(c.button));
                return;
            }
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &escape);
        });
        EXPECT_EQ(dialog.DoModal(), c.modal);
        EXPECT_EQ(dialog.m_nResult, c.result);
    }
}

TEST_F(AppDialogsTest, BothDialogsBuildInEachLanguage)
{
    struct Case {
        int language;
        const char* suffix;
        QStringList saveTexts; // yes, no, cancel, question, caption
        const char* quit;
    };
    const Case cases[] = {
        {0, "en", {"YES", "NO", "Cancel", "Whether to save the current Presets file?", "Prompting"}, "Quit"},
        {1, "zh", {"是", "否", "取消", "是否保存当前场景文件?", "提示"}, "退出"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        g_nLanguage = c.language;
        CSaveData_Dlg save;
        ASSERT_TRUE(save.Create());
        save.show();
        QStringList texts;
        for (UINT id : {1u, res::kIdSaveDataNo, 2u, res::kIdSaveDataText})
            texts << save.GetDlgItemText(id);
        texts << save.windowTitle();
        EXPECT_EQ(texts, c.saveTexts);
        Save(save, QString("save_question_%1.png").arg(c.suffix));

        CWarnDlg warn;
        warn.m_strMessage = c.language ? QStringLiteral("设备已断开") : QStringLiteral("The device is gone");
        ASSERT_TRUE(warn.Create());
        warn.show();
        QCoreApplication::processEvents(); // the transparent static takes its text on the GUI thread's turn
        EXPECT_EQ(warn.GetDlgItemText(1), QString(c.quit));
        CTransparentStatic* message = nullptr;
        for (QWidget* child : warn.findChildren<QWidget*>())
            message = message ? message : dynamic_cast<CTransparentStatic*>(child);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->GetWindowText(), warn.m_strMessage);
        EXPECT_EQ(warn.windowTitle(), QStringLiteral("HMT512 Software"));
        Save(warn, QString("warn_dialog_%1.png").arg(c.suffix));
    }
}

} // namespace
