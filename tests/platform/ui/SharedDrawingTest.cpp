/*
 * Creates the shared fonts and brush, then checks that cell heights shrink to pixel sizes (16
 * becomes 14, 108 becomes 94), the weights and the dialog colour.
 */
#include "platform/ui/SharedDrawing.h"

#include <gtest/gtest.h>

TEST(SharedDrawing, FontsUseCellHeightsAndClampedWeights)
{
    CreateSharedDrawingObjects();
    EXPECT_EQ(FontCellHeightToPixelSize(16), 14);
    EXPECT_EQ(g_fontArial16.pixelSize(), 14);
    EXPECT_EQ(g_fontArial108.pixelSize(), 94);
    EXPECT_EQ(g_fontArial16Bold.weight(), QFont::Bold);
    EXPECT_EQ(g_fontArial16Heavy.weight(), QFont::Black);
    EXPECT_EQ(g_brushDlgBk.color(), QColor(0xE3, 0xE4, 0xEE));
}
