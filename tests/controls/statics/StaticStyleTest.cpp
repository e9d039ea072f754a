/*
 * Checks StaticTextFormat, which turns static-control styles into text-drawing formats. Alignment
 * styles map to the matching DT alignment plus word break, while SS_CENTERIMAGE and the ellipsis
 * styles replace word break with single-line vertical centring or with ellipsis flags.
 */
#include "../ControlTestSupport.h"

#include "controls/common/DrawText.h"
#include "controls/statics/StaticStyle.h"

#include <gtest/gtest.h>

using namespace controls_test;

TEST(StaticStyle, StylesBecomeTextFormats)
{
    struct Case {
        DWORD style;
        UINT format;
    };
    const Case cases[] = {
        {SS_LEFT, DT_WORDBREAK},
        {SS_CENTER, DT_CENTER | DT_WORDBREAK},
        {SS_RIGHT, DT_RIGHT | DT_WORDBREAK},
        {SS_CENTERIMAGE, DT_VCENTER | DT_SINGLELINE},
        {SS_NOPREFIX, DT_NOPREFIX | DT_WORDBREAK},
        {SS_ENDELLIPSIS, DT_WORD_ELLIPSIS | DT_END_ELLIPSIS},
        {SS_PATHELLIPSIS, DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS},
        {SS_WORDELLIPSIS, DT_WORD_ELLIPSIS | DT_END_ELLIPSIS | DT_PATH_ELLIPSIS},
        {SS_CENTER | SS_CENTERIMAGE, DT_CENTER | DT_VCENTER | DT_SINGLELINE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StaticTextFormat(c.style), c.format) << std::hex << c.style;
}
