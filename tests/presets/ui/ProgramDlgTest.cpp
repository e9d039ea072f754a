// The preset bank dialog without a device: its grid and texts, the name checks of a save, each trigger acting
// once on its own cell, the Delete key's cell restored when nothing was deleted, what stays undone off line, the
// keys that must not close it, its hand-over to the progress dialog, and screenshots.
#include "ProgramDlgFixture.h"

#include "model/image/PresetImage.h"
#include "platform/MessageBoxService.h"

#include <gtest/gtest.h>

using dialog_test::LanguageScope;
using preset_ui_test::BankScope;

namespace {

// Uses the fixture unchanged: it clears the device globals and sets g_bRecordChanges to 0, so a
// test is off line unless it sets the flag, and no test here connects the link.
class ProgramDlgTest : public preset_ui_test::ProgramDlgFixture {};

TEST_F(ProgramDlgTest, ListsTheSixSlotsWithTheTextsOfTheModeAndLanguage)
{
    // Slots 2, 4 and 5 are blank, to show that a nameless slot still gets its row, with an empty
    // cell.
    BankScope::SetNames({"Hall", "", "Stage", "", "", "Club"});
    struct Case {
        int language;
        int mode;
        const char* caption;
        const char* action;
        const char* headers[2];
        const char* quit;
    };
    const Case cases[] = {
        {0, 0, "Load Machine Preset", "Load", {"No.", "Preset"}, "Quit"},
        {0, 1, "Save As Machine Preset", "Save", {"No.", "Preset"}, "Quit"},
        {0, 2, "Delete Machine Preset", "Delete", {"No.", "Preset"}, "Quit"},
        {1, 0, "加载 机器预置场景", "加载", {"序号", "场景名"}, "退出"},
        {1, 1, "另存为 机器预置场景", "保存", {"序号", "场景名"}, "退出"},
        {2, 2, "刪除 機器預置場景", "刪除", {"序號", "場景名"}, "退出"},
    };
    // Open destroys the previous dialog and builds a new one inside the language scope, so each
    // case reads the texts of its own mode and language.
    for (const Case& c : cases) {
        LanguageScope language(c.language);
        CProgramDlg& dlg = Open(c.mode);
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(dlg.GetDlgItemText(res::kIdProgramAction), QString::fromUtf8(c.action));
        EXPECT_EQ(dlg.GetDlgItemText(res::kIdProgramQuit), QString::fromUtf8(c.quit));
        EXPECT_EQ(dlg.m_grid.GetItemText(0, 0), QString::fromUtf8(c.headers[0]));
        EXPECT_EQ(dlg.m_grid.GetItemText(0, 1), QString::fromUtf8(c.headers[1]));
    }
    // Seven rows: row 0 holds the headers and rows 1 to 6 the slots; column 0 holds the number and
    // column 1 the name.
    CProgramDlg& dlg = Open(0);
    EXPECT_EQ(dlg.m_grid.GetNumRows(), 7);
    EXPECT_EQ(dlg.m_grid.GetNumCols(), 2);
    const QStringList names = {"Hall", "", "Stage", "", "", "Club"};
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(dlg.m_grid.GetItemText(row, 0), QString::number(row));
        EXPECT_EQ(CellText(row), names[row - 1]);
    }
    // Editing is off, so a name can change only through the naming dialog.
    EXPECT_EQ(dlg.m_grid.GetCurrentCell(), CCellPos(1, 1));
    EXPECT_EQ(dlg.m_nSlot, 1);
    EXPECT_FALSE(dlg.m_grid.IsEditEnabled());
}

TEST_F(ProgramDlgTest, ASaveIsRefusedForAnEmptyBlankOrTakenNameAndStoredOtherwiseEvenOffLine)
{
    struct Case {
        const char* name;
        int language;
        const char* refusal; // empty: stored
    };
    const Case cases[] = {
        {"", 0, "The machine preset name can not be empty!"},
        {"   ", 0, "The machine preset name can not be all spaces!"},
        {"Karaoke Room1", 0, "Have been the same machine preset name!"}, // slot 5's first 13 bytes
        {"", 1, "机器预置场景名不能为空!"},
        {"  ", 1, "机器预置场景名不能全为空格!"},
        {"Karaoke Room1", 1, "已有相同的机器预置场景名!"},
        {"Karaoke Room", 0, ""},  // differs from slot 5 within 13 bytes
        {"Mine", 0, ""},          // the slot's own name
        {"新场景", 1, ""},
    };
    // The names are set again for each case because a save that goes through writes its name into
    // slot 2, which the next case would then find taken.
    for (const Case& c : cases) {
        LanguageScope language(c.language);
        BankScope::SetNames({"One", "Mine", "Three", "Four", "Karaoke Room12", "Six"});
        view.calls.clear();
        // The recording boxes keep every request across cases, so each case counts only what it
        // adds.
        const int boxesBefore = int(boxes.Requests().size());
        CProgramDlg& dlg = Open(1);
        // AnswerNaming is armed before the click because the naming dialog opens within
        // ClickAction, where only the polling timer can type the name and press OK.
        ClickCell(2, 1);
        AnswerNaming(QString::fromUtf8(c.name));
        ClickAction();
        const QString name = QString::fromUtf8(c.name);
        if (*c.refusal) {
            ASSERT_EQ(int(boxes.Requests().size()), boxesBefore + 1) << c.name;
            EXPECT_EQ(boxes.Requests().back().text, QString::fromUtf8(c.refusal));
            EXPECT_EQ(boxes.Requests().back().timeoutMs, c.language ? -2 : -3) << "the prompt caption";
            EXPECT_EQ(BankScope::Name(2), "Mine");
            EXPECT_EQ(CellText(2), "Mine");
            // A refused name leaves no call at all: no name shown and nothing sent.
            EXPECT_TRUE(view.calls.empty());
        } else {
            EXPECT_EQ(int(boxes.Requests().size()), boxesBefore) << c.name;
            EXPECT_EQ(BankScope::Name(2), name);
            EXPECT_EQ(BytesToString(g_PresetImage + kPresetNameOffset, kPresetNameSize), name);
            EXPECT_EQ(CellText(2), name);
            // Off line the save still writes the bank, the working image's name field and the
            // cell, and the send is still recorded; the link was never connected.
            EXPECT_EQ(view.calls, std::vector<std::string>({"ShowPresetName", "SendPreset(2,1)"}));
            EXPECT_EQ(dlg.m_nSlot, 2);
        }
    }
}

TEST_F(ProgramDlgTest, EachTriggerActsOnceOnItsOwnCell)
{
    g_bRecordChanges = 1; // on line as far as the dialog knows; the recorder sends nothing on
    view.sync = nullptr;
    BankScope::SetNames({"One", "Two", "Three", "Four", "Five", "Six"});
    // Every delete question is answered No, so a delete case records one question and no call.
    boxes.answer = platform::IDNO;
    struct Case {
        const char* trigger;
        int mode;
        std::function<void(preset_ui_test::ProgramDlgFixture&)> act;
        std::vector<std::string> calls;
        int namings;
        int questions;
    };
    using F = preset_ui_test::ProgramDlgFixture;
    // Save cases answer the naming dialog with Cancel so that no send follows; a popup command
    // acts whatever the dialog's mode, and a double click on the header row does nothing.
    const Case cases[] = {
        {"load button", 0, [](F& f) { f.ClickCell(3, 1); f.ClickAction(); }, {"ReadPreset(3)"}, 0, 0},
        {"load double click", 0, [](F& f) { f.DoubleClickCell(4, 1); }, {"ReadPreset(4)"}, 0, 0},
        {"popup load in delete mode", 2, [](F& f) { f.ChooseFromPopup(5, 1, ID_GRID_LOAD_PRESET); },
         {"ReadPreset(5)"}, 0, 0},
        {"popup save in load mode", 0, [](F& f) { f.AnswerNaming("x", false); f.ChooseFromPopup(2, 1, ID_GRID_SAVE_PRESET); },
         {}, 1, 0},
        {"save double click", 1, [](F& f) { f.AnswerNaming("x", false); f.DoubleClickCell(6, 1); }, {}, 1, 0},
        {"popup delete in save mode", 1, [](F& f) { f.ChooseFromPopup(3, 1, ID_GRID_DELETE_PRESET); }, {}, 0, 1},
        {"delete double click", 2, [](F& f) { f.DoubleClickCell(3, 1); }, {}, 0, 1},
        {"Delete key in load mode", 0, [](F& f) { f.ClickCell(4, 1); f.PressKeyInGrid(Qt::Key_Delete); }, {}, 0, 1},
        {"header double click", 0, [](F& f) { f.DoubleClickCell(0, 1); }, {}, 0, 0},
        // Editing is off, so only the grid's own notice can end an edit: it saves whatever the mode.
        {"grid's end of an edit", 2, [](F& f) { f.AnswerNaming("x", false); f.NotifyFromGrid(GCN_ENDEDIT, 5); }, {}, 1, 0},
    };
    for (const Case& c : cases) {
        Open(c.mode);
        view.calls.clear();
        namingDialogs = 0;
        const int boxesBefore = int(boxes.Requests().size());
        c.act(*this);
        // Lets pending events, such as the popup's timer, finish before the calls are counted.
        QApplication::processEvents();
        EXPECT_EQ(view.calls, c.calls) << c.trigger;
        EXPECT_EQ(namingDialogs, c.namings) << c.trigger;
        EXPECT_EQ(int(boxes.Requests().size()) - boxesBefore, c.questions) << c.trigger;
    }
    // The delete question names the slot.
    EXPECT_EQ(boxes.Requests().back().text, "Are you delete No.4 preset?");
    // The mask drops all but the button bits, so only the Yes/No choice is compared.
    EXPECT_EQ(boxes.Requests().back().type & platform::MB_TYPEMASK, platform::MB_YESNO);
}

// A box waits for the user: the worker, which files the device's replies under g_csQueue, must not wait with it.
TEST_F(ProgramDlgTest, NoRefusalOrQuestionIsShownWhileTheQueueLockIsHeld)
{
    // Installs itself as the message box service for the test's body and puts the previous service
    // back when it is destroyed.
    class LockProbingBoxes final : public platform::MessageBoxService {
    public:
        LockProbingBoxes() { m_previous = platform::SetMessageBoxService(this); }
        ~LockProbingBoxes() override { platform::SetMessageBoxService(m_previous); }
        int Show(const platform::MessageBoxRequest& request) override
        {
            shown << request.text;
            if (sync_test::QueueLockHeldElsewhere())
                heldDuring << request.text;
            // No declines the delete question, so nothing is deleted.
            return platform::IDNO;
        }
        QStringList shown, heldDuring;

    private:
        platform::MessageBoxService* m_previous = nullptr;
    } probe;
    g_bRecordChanges = 1;
    view.sync = nullptr;
    BankScope::SetNames({"One", "Two", "Three", "Four", "Five", "Six"});
    // Slot 6 holds "Six", so the third name is taken; with the delete question this makes four
    // boxes.
    for (const char* name : {"", "  ", "Six"}) { // empty, blank, taken
        Open(CProgramDlg::kSaveAs);
        ClickCell(2, 1);
        AnswerNaming(name);
        ClickAction();
    }
    Open(CProgramDlg::kDelete);
    ClickCell(4, 1);
    ClickAction();
    EXPECT_EQ(probe.shown.size(), 4) << probe.shown.join(" | ").toStdString();
    EXPECT_TRUE(probe.heldDuring.isEmpty()) << probe.heldDuring.join(" | ").toStdString();
}

TEST_F(ProgramDlgTest, TheDeleteKeysEmptiedCellShowsTheNameAgainWhenNothingWasDeleted)
{
    BankScope::SetNames({"One", "Two", "Three", "Four", "Five", "Six"});
    struct Case {
        int online;
        int answer;
    };
    // Both ways delete nothing: on line the user answers No, and off line a Yes still deletes
    // nothing.
    for (const Case c : {Case{1, platform::IDNO}, Case{0, platform::IDYES}}) {
        g_bRecordChanges = c.online;
        boxes.answer = c.answer;
        view.calls.clear();
        Open(2);
        ClickCell(3, 1);
        PressKeyInGrid(Qt::Key_Delete);
        EXPECT_EQ(CellText(3), "Three") << c.online;
        EXPECT_EQ(BankScope::Name(3), "Three");
        EXPECT_EQ(SendCalls(), 0);
    }
}

TEST_F(ProgramDlgTest, OffLineALoadAndADeleteChangeNothing)
{
    BankScope::SetNames({"One", "Two", "Three", "Four", "Five", "Six"});
    // A known working name shows whether the off-line load wrote to the working image.
    StringToBytes(g_PresetImage + kPresetNameOffset, kPresetNameSize, "Working");
    boxes.answer = platform::IDYES;
    Open(0);
    DoubleClickCell(2, 1);
    Open(2);
    ClickCell(5, 1);
    ClickAction();
    EXPECT_EQ(SendCalls(), 0);
    // The link's command queue must also stay empty, not only the view's recorded calls.
    EXPECT_EQ(link.m_Command.GetCount(), 0);
    EXPECT_EQ(BytesToString(g_PresetImage + kPresetNameOffset, kPresetNameSize), "Working");
    EXPECT_EQ(BankScope::Name(5), "Five");
    EXPECT_EQ(boxes.Texts(), QStringList{"Are you delete No.5 preset?"}) << "the question is asked all the same";
}

TEST_F(ProgramDlgTest, EnterAndEscapeKeepItOpenWhileQuitAndTheCloseBoxEndItAndHandItBack)
{
    CProgramDlg& dlg = Open(0);
    // Opening registers the dialog with the view.
    EXPECT_EQ(view.bankDialog, &dlg);
    // Both keys go to the grid; the dialog must stay open and keep the focus.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        PressKeyInGrid(key);
        EXPECT_TRUE(dlg.isVisible()) << key;
        EXPECT_EQ(QApplication::focusWidget(), &dlg) << key;
    }
    EXPECT_TRUE(view.calls.empty()) << "Enter is not the action button";
    dialog_test::Click(dlg.GetDlgItem(res::kIdProgramQuit));
    EXPECT_FALSE(dlg.isVisible());
    // Quit hands the view back a null bank dialog.
    EXPECT_EQ(view.calls, std::vector<std::string>{"SetPresetBankDialog(0)"});

    CProgramDlg& again = Open(1);
    again.close(); // the caption's close box
    EXPECT_FALSE(again.isVisible());
    // The close box counts as Cancel and hands back in the same way.
    EXPECT_EQ(again.result(), platform::IDCANCEL);
    EXPECT_EQ(view.calls.back(), "SetPresetBankDialog(0)");
}

TEST_F(ProgramDlgTest, Screenshots)
{
    // Names of different widths, including Chinese text, for the pictures.
    BankScope::SetNames({"Hall", "Karaoke Room A", "", QString::fromUtf8("包厢一号"), "Fifteen bytes!!", ""});
    for (int language : {0, 1}) {
        LanguageScope scope(language);
        for (int mode : {0, 1, 2}) {
            CProgramDlg& dlg = Open(mode);
            ClickCell(2, 1);
            // Row 2 is selected first, so each picture shows a selected cell; files are named by
            // mode and language.
            dialog_test::SaveShot(dlg, QString("program_dlg_%1_%2.png").arg(mode).arg(language ? "zh" : "en"));
        }
    }
}

} // namespace
