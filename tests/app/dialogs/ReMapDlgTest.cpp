// The output-map reset's question: its texts in each language (with pictures for the reviewers) and the choice
// each way of closing it leaves for the caller.
#include "app/dialogs/ReMapDlg.h"

#include "controls/ControlTestSupport.h"
#include "model/image/InitData.h"
#include "platform/Language.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/SharedDrawing.h"
#include "res/AppDialogTemplates.h"
#include "support/ModalAnswer.h"
#include "support/WindowPicture.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test gets fresh init data and shared drawing objects. TearDown puts g_nLanguage back to 0,
// so the Chinese case below does not carry over into later tests.
class ReMapDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitData();
        CreateSharedDrawingObjects();
    }
    void TearDown() override { g_nLanguage = 0; }

    // Runs the dialog modally and acts on it once it shows; returns its result member.
    static int RunAndAnswer(const std::function<void(QWidget&)>& act)
    {
        // The dialog lives on this stack frame, so its Result() is still readable after the modal
        // run has ended and the answer action has closed it.
        CReMap_Dlg dialog;
        testing_support::RunModalAndAnswer(dialog, act);
        return dialog.Result();
    }
};

TEST_F(ReMapDlgTest, ShowsItsQuestionInEnglishAndChinese)
{
    struct Case {
        int language;
        const char* empty;
        const char* restore;
        const char* cancel;
        const char* prompt;
        const char* caption;
        const char* picture;
    };
    // Language 0 gives the English texts and 1 the Chinese ones. Each case also saves a picture of
    // the shown dialog under VRQA_ARTIFACT_DIR, named by its last field.
    const Case cases[] = {
        {0, "Emptied", "Default", "Cancel", "The output map emptied or restore default", "Prompting", "remap_dialog_en.png"},
        {1, "清空", "默认", "取消", "输出配置清空或恢复默认", "提示", "remap_dialog_zh.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // The language is set before the dialog is built, so Create() picks up that language's
        // texts.
        g_nLanguage = c.language;
        CReMap_Dlg dialog;
        ASSERT_TRUE(dialog.Create());
        // Control ids 1 and 2 are the Emptied and Cancel buttons. The Default button and the
        // prompt text have their own resource ids.
        EXPECT_EQ(dialog.GetDlgItemText(1), QString::fromUtf8(c.empty));
        EXPECT_EQ(dialog.GetDlgItemText(res::kIdReMapDefault), QString::fromUtf8(c.restore));
        EXPECT_EQ(dialog.GetDlgItemText(2), QString::fromUtf8(c.cancel));
        EXPECT_EQ(dialog.GetDlgItemText(res::kIdReMapText), QString::fromUtf8(c.prompt));
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
        // Before any button is pressed, Result() already reads kEmpty, the same choice that button
        // 1 leaves.
        EXPECT_EQ(dialog.Result(), CReMap_Dlg::kEmpty);
        dialog.show();
        // mkpath creates the folder on the first pass and does nothing once it exists.
        QDir().mkpath(VRQA_ARTIFACT_DIR);
        EXPECT_TRUE(testing_support::WindowPicture(dialog).save(QString(VRQA_ARTIFACT_DIR) + "/" + c.picture));
    }
}

TEST_F(ReMapDlgTest, EachButtonAndEscapeLeaveTheirChoice)
{
    // press(id) builds an answer action that finds the control with that id in the running dialog
    // and clicks it.
    const auto press = [](UINT id) {
        return [id](QWidget& dialog) { controls_test::Click(*platform::ui::FindControl(&dialog, id)); };
    };
    EXPECT_EQ(RunAndAnswer(press(1)), CReMap_Dlg::kEmpty);
    EXPECT_EQ(RunAndAnswer(press(res::kIdReMapDefault)), CReMap_Dlg::kDefault);
    EXPECT_EQ(RunAndAnswer(press(2)), CReMap_Dlg::kCancel);
    // Escape sent straight to the dialog leaves kCancel, the same choice as the Cancel button.
    EXPECT_EQ(RunAndAnswer([](QWidget& dialog) {
                  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                  QApplication::sendEvent(&dialog, &escape);
              }),
              CReMap_Dlg::kCancel);
}

} // namespace
