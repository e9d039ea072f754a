// The joint debug settings over a page host: the output page's strip masks read and written, the apply message
// posted to the page, the lists as the user sees them; driven by clicks on the dialog's rows and buttons.
#include "RecordingPages.h"
#include "ViewFixture.h"
#include "ViewInput.h"

#include "app/view/ViewPageFactory.h"
#include "editors/output/JoDeSet_Dlg.h"
#include "editors/output/OutputPageMessages.h"
#include "platform/Language.h"
#include "platform/ui/SharedDrawing.h"
#include "support/RecordingMainView.h"
#include "support/RecordingMessageBox.h"
#include "support/WaitUntil.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace view_test;

namespace {

// The output page as the dialog posts to it.
class PostedOutputPage : public RecordingOutputPage, public platform::MessageTarget {
public:
    // Each apply message the dialog posted, as its (wParam, lParam) pair in arrival order; Applied
    // expects exactly one.
    std::vector<std::pair<WPARAM, LPARAM>> applied;

protected:
    // Every message is answered with 0, and only WM_APPLY_LINK_GROUPS is written down.
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_APPLY_LINK_GROUPS)
            applied.emplace_back(wParam, lParam);
        return 0;
    }
};

// Runs the dialog with no view. The host points at a page whose strips are this fixture's own
// RecordingStrip array, so every mask the dialog reads or writes is a plain field the test can
// check.
class JointDebugDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The shared drawing objects are created before any dialog is built. Each strip then
        // starts with only its own bit as its mask, so every output is unlinked (strip 3 holds
        // 0b1000).
        CreateSharedDrawingObjects();
        for (int i = 0; i < kOutputCount; ++i) {
            strips[std::size_t(i)].linkMask = 1 << i;
            page.pageStrips[std::size_t(i)] = &strips[std::size_t(i)];
        }
        host.page = &page;
    }
    void TearDown() override
    {
        // The dialog goes first, while the strips, page and host it was given still exist.
        // g_nLanguage is global, and Pictures leaves it at 1, which would carry into later tests
        // without this reset.
        dialog.reset();
        g_nLanguage = 0;
    }
    void Link(std::initializer_list<int> outputs)
    {
        // Gives every listed output the same mask of all their bits, and leaves the others as they
        // are. For example, Link({3, 5}) sets strips 3 and 5 to 0b101000.
        int mask = 0;
        for (int o : outputs)
            mask |= 1 << o;
        for (int o : outputs)
            strips[std::size_t(o)].linkMask = mask;
    }
    CJoDeSet_Dlg& Open(int output, bool create)
    {
        // The strip index is clamped to the last output, so Open(9, ...) builds on strip 7 while
        // m_nChannel still holds 9. Create and join are always set opposite to each other.
        dialog = std::make_unique<CJoDeSet_Dlg>(host, strips[std::size_t(std::min(output, kOutputCount - 1))]);
        dialog->m_bCreate = create;
        dialog->m_bJoin = !create;
        dialog->m_nChannel = output;
        EXPECT_TRUE(dialog->Create());
        dialog->show();
        return *dialog;
    }
    static QStringList Rows(const QTreeWidget& list)
    {
        // Each top-level row is shown as column 0's text, a space, then column 1's text. For
        // example, "1 Channel3" is group 1 in the relation list, while the operable list counts
        // its rows from 1.
        QStringList rows;
        for (int r = 0; r < list.topLevelItemCount(); ++r)
            rows << list.topLevelItem(r)->text(0) + " " + list.topLevelItem(r)->text(1);
        return rows;
    }
    // Selects the operable rows of these channel texts as the user would (a click, Ctrl-clicks).
    void Select(const QStringList& texts)
    {
        QTreeWidget& list = *dialog->OperableList();
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        // The first matching row gets a plain click, which replaces any selection; later matches
        // are Ctrl-clicks that add to it. Rows are clicked in column 1, the channel text.
        for (int r = 0; r < list.topLevelItemCount(); ++r)
            if (texts.contains(list.topLevelItem(r)->text(1))) {
                ClickRow(list, list.model()->index(r, 1), modifiers);
                modifiers = Qt::ControlModifier;
            }
    }
    QPushButton* ButtonOf(UINT id) const
    {
        // Returns nullptr if the id is not a push button; the tests dereference the result
        // directly.
        return qobject_cast<QPushButton*>(dialog->GetDlgItem(id));
    }
    bool Applied(WPARAM source, LPARAM join)
    {
        // The apply message is posted, so it arrives only as events run: this waits for one, then
        // requires exactly one, equal to (source, join). A timeout gives false.
        return testing_support::WaitUntil([&] { return !page.applied.empty(); }) && page.applied.size() == 1
            && page.applied[0] == std::make_pair(source, join);
    }

    std::array<RecordingStrip, kOutputCount> strips;
    // page.pageStrips points into strips, which is declared first. The dialog, declared last, is
    // destroyed first.
    PostedOutputPage page;
    testing_support::RecordingMainView host;
    std::unique_ptr<CJoDeSet_Dlg> dialog;
};

TEST_F(JointDebugDialogTest, CreateModeMovesOutputsIntoANewGroup)
{
    CJoDeSet_Dlg& dlg = Open(2, true);
    // Output 2 shows as Channel3. It alone fills the new group, and the other seven outputs are
    // operable.
    EXPECT_EQ(Rows(*dlg.RelationList()), QStringList{"1 Channel3"});
    EXPECT_EQ(Rows(*dlg.OperableList()), (QStringList{"1 Channel1", "2 Channel2", "3 Channel4", "4 Channel5",
                                                       "5 Channel6", "6 Channel7", "7 Channel8"}));
    EXPECT_TRUE(ButtonOf(res::kIdJointMoveRight)->isVisibleTo(&dlg));
    EXPECT_FALSE(ButtonOf(res::kIdJointToGroup1)->isVisibleTo(&dlg));

    Select({"Channel5", "Channel7"});
    Click(*ButtonOf(res::kIdJointMoveRight));
    EXPECT_EQ(Rows(*dlg.RelationList()), (QStringList{"1 Channel3", "1 Channel5", "1 Channel7"}));
    EXPECT_EQ(Rows(*dlg.OperableList()).first(), "1 Channel1");
    EXPECT_EQ(Rows(*dlg.OperableList()).last(), "5 Channel8");
    // Id 1 is the dialog's OK. It writes the masks, posts the apply message and closes the dialog.
    Click(*ButtonOf(1));
    for (int o : {2, 4, 6})
        EXPECT_EQ(strips[std::size_t(o)].linkMask, 0b1010100) << o;
    EXPECT_EQ(strips[3].linkMask, 1 << 3);
    EXPECT_TRUE(Applied(2, 0));
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(JointDebugDialogTest, OkWithoutAMovePostsNothing)
{
    CJoDeSet_Dlg& dlg = Open(2, true);
    Select({"Channel5"});
    Click(*ButtonOf(res::kIdJointMoveRight));
    Click(*ButtonOf(res::kIdJointUndo)); // back as opened
    EXPECT_EQ(Rows(*dlg.RelationList()), QStringList{"1 Channel3"});
    Click(*ButtonOf(1));
    // Runs events so that a posted apply message would already have arrived before the emptiness
    // check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(page.applied.empty());
    EXPECT_EQ(strips[4].linkMask, 1 << 4);
}

// Outputs 9-12 have no place in the relation table: the eight outputs are all operable.
TEST_F(JointDebugDialogTest, OutputAboveEightCountsAsUnlinked)
{
    Link({0, 1});
    // The strip index is clamped to 7, yet the relation list stays empty, and outputs 0 and 1 stay
    // operable even though they are linked.
    CJoDeSet_Dlg& dlg = Open(9, true);
    EXPECT_EQ(dlg.RelationList()->topLevelItemCount(), 0);
    EXPECT_EQ(Rows(*dlg.OperableList()).first(), "1 Channel1");
    EXPECT_EQ(Rows(*dlg.OperableList()).last(), "8 Channel8");
}

// Groups {1,2} and {4,6}; output 8 joins: moves into group 1 then group 2, only group 2 applied; the relation list
// keeps group 1's rows before group 2's.
TEST_F(JointDebugDialogTest, JoinModeAppliesTheChosenGroupOnly)
{
    Link({0, 1});
    Link({3, 5});
    // In join mode, only output 7 is operable, and the existing groups are numbered 1 and 2 in
    // order of their lowest member. Group buttons show up to the group count, and the create-mode
    // move button is hidden.
    CJoDeSet_Dlg& dlg = Open(7, false);
    EXPECT_EQ(Rows(*dlg.OperableList()), QStringList{"1 Channel8"});
    EXPECT_EQ(Rows(*dlg.RelationList()), (QStringList{"1 Channel1", "1 Channel2", "2 Channel4", "2 Channel6"}));
    EXPECT_TRUE(ButtonOf(res::kIdJointToGroup2)->isVisibleTo(&dlg));
    EXPECT_FALSE(ButtonOf(res::kIdJointToGroup3)->isVisibleTo(&dlg));
    EXPECT_FALSE(ButtonOf(res::kIdJointMoveRight)->isVisibleTo(&dlg));

    Select({"Channel8"});
    Click(*ButtonOf(res::kIdJointToGroup2));
    EXPECT_EQ(Rows(*dlg.RelationList()),
              (QStringList{"1 Channel1", "1 Channel2", "2 Channel4", "2 Channel6", "2 Channel8"}));
    Click(*ButtonOf(1));
    // 0b10101000 is bits 3, 5 and 7. Group 1's masks stay 0b11, and the pair is (3, 1): 3 is group
    // 2's lowest output and 1 marks join mode.
    for (int o : {3, 5, 7})
        EXPECT_EQ(strips[std::size_t(o)].linkMask, 0b10101000) << o;
    EXPECT_EQ(strips[0].linkMask, 0b11);
    EXPECT_TRUE(Applied(3, 1));
}

// A selected output whose partner stays unselected: the prompt names both, and Yes takes the partner along.
TEST_F(JointDebugDialogTest, PartnerPromptTakesTheUnselectedPartner)
{
    Link({4, 5});
    CJoDeSet_Dlg& dlg = Open(2, true);
    testing_support::RecordingMessageBox boxes;
    // The recording box answers every request with Yes. The prompt text is compared exactly as the
    // dialog builds it.
    boxes.answer = platform::IDYES;
    Select({"Channel5"});
    Click(*ButtonOf(res::kIdJointMoveRight));
    const auto asked = boxes.Requests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].type, platform::MB_YESNO);
    EXPECT_EQ(asked[0].text, "Channel5与Channel6  joint debugging, whether to add unselected joint debugging item?");
    EXPECT_EQ(Rows(*dlg.RelationList()), (QStringList{"1 Channel3", "1 Channel5", "1 Channel6"}));
}

TEST_F(JointDebugDialogTest, Pictures)
{
    for (int language : {0, 1}) {
        // Each pass opens a fresh dialog, because Open's reset destroys the previous one.
        // Repeating Link({0, 1}) sets the same masks again.
        g_nLanguage = language;
        Link({0, 1});
        CJoDeSet_Dlg& dlg = Open(2, true);
        ClickRow(*dlg.OperableList(), dlg.OperableList()->model()->index(3, 1)); // output 5, in either language
        QDir().mkpath(VRQA_ARTIFACT_DIR);
        EXPECT_TRUE(dlg.grab().toImage().save(QString(VRQA_ARTIFACT_DIR) + "/joint_debug_dialog_"
                                              + (language ? "zh" : "en") + ".png"));
    }
}

} // namespace

namespace {

using JointDebugViewTest = ViewFixture;

// A strip's link-group command reaches the view, which runs the dialog modally in the mode asked for.
TEST_F(JointDebugViewTest, TheViewRunsTheDialogForAStrip)
{
    Start();
    // Swaps in the modal dialog factory, so OpenJointDebugDialog blocks in a modal loop. The
    // zero-delay timer then fires inside that loop, copies the dialog's fields and closes it,
    // which lets the call return. If no modal dialog is found, seen stays at -1 and the
    // expectations fail.
    view->m_pages.dialogs.jointDebug = MakeModalDialogs().jointDebug;
    struct Seen {
        int channel = -1;
        BOOL create = -1, join = -1;
    } seen;
    QTimer::singleShot(0, [&] {
        if (auto* dlg = dynamic_cast<CJoDeSet_Dlg*>(QApplication::activeModalWidget())) {
            seen = {dlg->m_nChannel, dlg->m_bCreate, dlg->m_bJoin};
            dlg->close();
        }
    });
    // With these arguments, the view opens the dialog for channel 2 in join mode, not create mode.
    view->OpenJointDebugDialog(*view->OutputStrip(2), 2, 0, 1 << 2, FALSE);
    EXPECT_EQ(seen.channel, 2);
    EXPECT_EQ(seen.create, FALSE);
    EXPECT_EQ(seen.join, TRUE);
}

} // namespace
