#include "platform/ui/ControlId.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

using platform::ui::FindControl;
using platform::ui::GetControlId;
using platform::ui::SetControlId;

TEST(ControlId, FindsADescendantAtAnyDepthAndOnlyUnderTheParent)
{
    QWidget page;
    auto* panel = new QWidget(&page);
    auto* edit = new QWidget(panel);
    SetControlId(edit, 1200);
    QWidget otherPage;
    auto* twin = new QWidget(&otherPage);
    SetControlId(twin, 1200);

    EXPECT_EQ(GetControlId(edit), 1200u);
    EXPECT_EQ(GetControlId(panel), 0u);
    EXPECT_EQ(GetControlId(nullptr), 0u);
    EXPECT_EQ(FindControl(&page, 1200), edit);
    EXPECT_EQ(FindControl(panel, 1200), edit);
    EXPECT_EQ(FindControl(&otherPage, 1200), twin);
    EXPECT_EQ(FindControl(edit, 1200), nullptr); // a widget is not its own child
    EXPECT_EQ(FindControl(&page, 1201), nullptr);
    EXPECT_EQ(FindControl(&page, 0), nullptr);
    EXPECT_EQ(FindControl(nullptr, 1200), nullptr);
}

TEST(ControlId, TwoChildrenWithOneIdGiveTheFirstInChildOrder)
{
    QWidget page;
    auto* first = new QWidget(&page);
    auto* nested = new QWidget(first);
    auto* second = new QWidget(&page);
    // Given in reverse, so that the table's own order cannot decide.
    SetControlId(second, 7);
    SetControlId(nested, 7);
    EXPECT_EQ(FindControl(&page, 7), nested);
    SetControlId(first, 7);
    EXPECT_EQ(FindControl(&page, 7), first);
}

TEST(ControlId, ANewIdReplacesTheOldAndADeletedWidgetIsForgotten)
{
    QWidget page;
    auto* button = new QWidget(&page);
    SetControlId(button, 30);
    SetControlId(button, 31);
    EXPECT_EQ(FindControl(&page, 30), nullptr);
    EXPECT_EQ(FindControl(&page, 31), button);
    EXPECT_EQ(GetControlId(button), 31u);

    // The control that takes an item's place carries its id while the item goes.
    auto* control = new QWidget(&page);
    SetControlId(control, 31);
    delete button;
    EXPECT_EQ(FindControl(&page, 31), control);
    delete control;
    EXPECT_EQ(FindControl(&page, 31), nullptr);
    // A widget made where a deleted one was does not inherit its id.
    auto* fresh = new QWidget(&page);
    EXPECT_EQ(GetControlId(fresh), 0u);
}
