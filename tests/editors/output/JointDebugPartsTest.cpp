// The pieces kept beside the joint debug settings: a group's description, the text list and the inert list.
#include "editors/output/JodeListCtrl.h"
#include "editors/output/JointGroup.h"
#include "editors/output/TextNodeList.h"

#include "platform/Language.h"
#include "platform/LocalText.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// SetMember takes outputs 0 to 7 by index and ignores -1 and 8, so HasMembers stays false until 0
// and 6 are set; GetMember then gives 1 for a member and 0 otherwise, including the out-of-range
// 8.
TEST(JointGroupTest, MembersAndTheirDescriptionInEitherLanguage)
{
    JointGroup group;
    EXPECT_FALSE(group.HasMembers());
    group.SetMember(-1);
    group.SetMember(8);
    EXPECT_FALSE(group.HasMembers()) << "only outputs 1-8 are members";
    group.SetMember(0);
    group.SetMember(6);
    EXPECT_TRUE(group.HasMembers());
    EXPECT_EQ(group.GetMember(6), 1);
    EXPECT_EQ(group.GetMember(8), 0);

    // Describe reads the global language, so the value is saved here and put back afterwards, and
    // later tests keep their own setting.
    const int saved = g_nLanguage;
    g_nLanguage = 0;
    EXPECT_EQ(group.Describe(), "channel1 channel7 ");
    g_nLanguage = 1;
    // Describe adds to the group's text instead of rebuilding it, so the second call, in language
    // 1, returns the first call's English names followed by the local ones; Clear must therefore
    // empty that text as well as drop the members.
    EXPECT_EQ(group.Describe(), "channel1 channel7 " + GetLocalText("通道") + "1 " + GetLocalText("通道") + "7 ")
        << "each call appends";
    g_nLanguage = saved;
    group.Clear();
    EXPECT_FALSE(group.HasMembers());
    EXPECT_TRUE(group.text.isEmpty());
}

// Follows Head along each node's owned next pointer and collects the texts in order; an empty list
// gives an empty QStringList.
QStringList Texts(const TextNodeList& list)
{
    QStringList texts;
    for (const TextNodeList::Node* node = list.Head(); node; node = node->next.get())
        texts << node->text;
    return texts;
}

TEST(TextNodeListTest, AppendsInOrderAndFreesAll)
{
    TextNodeList list;
    list.Append("a");
    list.Append("b");
    list.Append("c");
    EXPECT_EQ(Texts(list), (QStringList{"a", "b", "c"}));
    // After Free the head is null, yet the list is not spent: the next Append must start a fresh
    // chain rather than attach to a freed node.
    list.Free();
    EXPECT_EQ(list.Head(), nullptr);
    list.Append("d");
    EXPECT_EQ(Texts(list), QStringList{"d"}) << "appending after a free starts a new list";
}

// Freed node by node: a chain of destructors this long would run out of stack.
TEST(TextNodeListTest, ALongListIsFreedWithoutRecursion)
{
    TextNodeList list;
    // The texts are empty, so the test stresses only the number of nodes, not their size.
    for (int i = 0; i < 300'000; ++i)
        list.Append(QString());
    list.Free();
    EXPECT_EQ(list.Head(), nullptr);
}

// All three colours start as opaque black. Under extended selection, a left click, a left double
// click and a small move must neither select the row nor emit itemDoubleClicked, while a right
// click still selects it.
TEST(JodeListCtrlTest, BlackColoursAndTheMouseCannotSelectOrActivate)
{
    CJodeListCtrl list;
    for (const QColor& colour : {list.m_textColour, list.m_textBackground, list.m_background})
        EXPECT_EQ(colour, QColor(0, 0, 0, 255));
    list.setColumnCount(2);
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* row = new QTreeWidgetItem(&list, {"1", "Channel1"});
    list.resize(200, 100);
    list.show();
    // The spy counts double-click activations; zero after the left double click shows that the
    // click never reached the tree.
    QSignalSpy activated(&list, &QTreeWidget::itemDoubleClicked);
    const QPoint at = list.visualItemRect(row).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseMove(list.viewport(), at + QPoint(0, 1));
    EXPECT_FALSE(row->isSelected());
    EXPECT_EQ(activated.count(), 0);
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, at);
    EXPECT_TRUE(row->isSelected()) << "only the left button is swallowed";
}

} // namespace
