/*
 * Checks CColorMenu's static measuring and drawing of owner-drawn items, and loading a menu from a
 * resource table. The drawing test paints one item into an image, selected and then unselected,
 * and compares a corner pixel and a middle pixel with the skin colours. The loading test compares
 * the loaded actions with those platform::ui::LoadMenu builds from the same table.
 */
#include "controls/menus/ColorMenu.h"
#include "platform/ui/Menus.h"
#include "res/MenuTables.h"
#include "res/SkinTable.h"

#include <gtest/gtest.h>

#include <QPainter>

TEST(ColorMenu, OwnerDrawnItemsAreMenuBarHighAndFramedWhenSelected)
{
    MEASUREITEMSTRUCT measure;
    // The width is fixed at 150; the height depends on the menu bar's metrics, so only a lower
    // bound is checked.
    CColorMenu::MeasureItem(measure);
    EXPECT_EQ(measure.itemWidth, 150);
    EXPECT_GT(measure.itemHeight, 10);

    QImage image(150, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        CColorMenu::DrawItem({&painter, QRect(0, 0, 150, 20), 7, ODS_SELECTED});
    }
    EXPECT_EQ(image.pixelColor(0, 0), res::SkinColors::MenuItemFrame());
    EXPECT_EQ(image.pixelColor(75, 10), res::SkinColors::MenuItemSelected());
    {
        QPainter painter(&image);
        // Painting the same item unselected over the old image replaces both the frame and the
        // fill with the face colour.
        CColorMenu::DrawItem({&painter, QRect(0, 0, 150, 20), 7, 0});
    }
    EXPECT_EQ(image.pixelColor(0, 0), res::SkinColors::Face());
    EXPECT_EQ(image.pixelColor(75, 10), res::SkinColors::Face());
}

TEST(ColorMenu, TakesTheItemsOfAMenuTable)
{
    CColorMenu menu;
    // An id that names no menu table makes LoadMenu fail.
    EXPECT_FALSE(menu.LoadMenu(987654));
    ASSERT_TRUE(menu.LoadMenu(res::kMenuSpeakerTypeEn));
    const auto reference = platform::ui::LoadMenu(res::kMenuSpeakerTypeEn);
    ASSERT_EQ(menu.actions().size(), reference->actions().size());
    EXPECT_EQ(menu.actions().back()->text(), reference->actions().back()->text());
    EXPECT_EQ(platform::ui::CommandOf(menu.actions().back()), platform::ui::CommandOf(reference->actions().back()));
}
