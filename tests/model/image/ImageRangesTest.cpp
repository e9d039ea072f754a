// The ranges the pages hold a preset image to: the program's own start-up data lies inside them, so holding an
// image to them never changes data the program made itself.
#include "model/image/ImageRanges.h"
#include "model/image/InitData.h"
#include "model/image/PresetImage.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(ImageRangesTest, TheStartUpDataIsInsideEveryRange)
{
    std::fill(std::begin(g_PresetImage), std::end(g_PresetImage), std::uint8_t(0));
    InitData();
    EXPECT_TRUE(HoldImageToRanges(g_PresetImage).empty());
}
