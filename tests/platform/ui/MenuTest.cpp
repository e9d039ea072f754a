/*
 * Checks the speaker-type menus built from res menu tables. LoadMenu builds a QMenu tree whose
 * actions carry command ids. FindCommand, CheckMenuItem and EnableMenuItem reach an action by id
 * anywhere in that tree. TrackPopupMenu shows the menu, returns the chosen id and, with
 * SendCommand, also sends it to the owner as WM_COMMAND.
 */
#include "platform/ui/Menus.h"
#include "platform/ui/WinUi.h"
#include "res/MenuTables.h"
#include "res/StringTable.h"
#include "support/RecordingReceiver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

using namespace platform::ui;

TEST(Menus, SpeakerMenusCarryTheCommandsAndTextsOfTheStringTables)
{
    const struct {
        UINT menu;
        UINT strings;
    } menus[] = {{res::kMenuSpeakerTypeZh, res::kSpeakerNameZh}, {res::kMenuSpeakerTypeEn, res::kSpeakerNameEn}};
    for (const auto& m : menus) {
        auto menu = LoadMenu(m.menu);
        ASSERT_TRUE(menu);
        // "NULL", then Front, Rear, Center and Subwoofer.
        ASSERT_EQ(menu->actions().size(), 5);
        EXPECT_EQ(CommandOf(menu->actions()[0]), 4100u);
        // Codes 0 to 24 are commands 4100 to 4124, each labelled with the string-table entry at
        // the same offset from the language's first speaker name.
        for (int code = 0; code < 25; ++code) {
            const QAction* action = FindCommand(*menu, 4100u + code);
            ASSERT_TRUE(action) << code;
            EXPECT_EQ(action->text(), res::LoadString(m.strings + code));
        }
        // The codes of each place and side in their submenu: front left 1-6, rear right 16-18, subwoofers 22-24.
        const auto submenu = [&](int place, int side) {
            QMenu* group = menu->actions()[place]->menu();
            return side < 0 ? group : group->actions()[side]->menu();
        };
        // place indexes the top menu, and a negative side means the place's own menu rather than a
        // side's submenu. For example, submenu(1, 0) action 5 is code 6, command 4106.
        EXPECT_EQ(CommandOf(submenu(1, 0)->actions()[5]), 4106u);
        EXPECT_EQ(CommandOf(submenu(2, 1)->actions()[0]), 4116u);
        EXPECT_EQ(CommandOf(submenu(4, -1)->actions()[2]), 4124u);
    }
    EXPECT_EQ(res::LoadString(6201), "FL-Tweeter");
    EXPECT_EQ(res::LoadString(6324), QString::fromUtf8("超低频"));
    EXPECT_EQ(LoadMenu(999), nullptr);
}

TEST(Menus, ItemsAreFoundEnabledAndCheckedByCommand)
{
    auto menu = LoadMenu(res::kMenuSpeakerTypeEn);
    ASSERT_TRUE(menu);
    // Both calls return true only when the command is found, so the unknown 9999 gives false.
    EXPECT_TRUE(CheckMenuItem(*menu, 4105, true));
    EXPECT_TRUE(EnableMenuItem(*menu, 4106, false));
    EXPECT_TRUE(FindCommand(*menu, 4105)->isChecked());
    EXPECT_FALSE(FindCommand(*menu, 4106)->isEnabled());
    EXPECT_FALSE(CheckMenuItem(*menu, 9999, true));
}

TEST(Menus, TheChosenCommandReachesTheOwner)
{
    testing_support::RecordingReceiver owner;
    auto menu = LoadMenu(res::kMenuSpeakerTypeEn);
    ASSERT_TRUE(menu);
    QMenu* m = menu.get();
    // The timer fires inside TrackPopupMenu's popup loop; m as its context drops it if the menu is
    // gone first.
    QTimer::singleShot(50, m, [m] {
        m->setActiveAction(FindCommand(*m, 4124));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(m, &enter);
    });
    EXPECT_EQ(TrackPopupMenu(*menu, QPoint(10, 10), owner.GetSafeHwnd(), PopupResult::SendCommand), 4124u);
    ASSERT_EQ(owner.Count(WM_COMMAND), 1);
    // wParam carries the command in its low word and 0 in its high word.
    EXPECT_EQ(owner.Messages()[0].wParam, MAKEWPARAM(4124, 0));
}
