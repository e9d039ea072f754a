/*
 * Checks the gradient header painted by CListCtrlCl. HeaderGradientRows gives one colour per pixel
 * row, and the painted header is compared with it row by row. Each heading is placed according to
 * the alignment character stored for its column in m_Format. InkSpan finds the horizontal extent
 * of dark text pixels, so each heading's position can be measured.
 */
#include "../ControlTestSupport.h"

#include "controls/lists/HeaderCtrlCl.h"
#include "controls/lists/ListCtrlCl.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SharedDrawing.h"

#include <gtest/gtest.h>

using namespace controls_test;
using platform::ui::ToQColor;

TEST(HeaderCtrlCl, GradientDarkensRowByRowAndStopsAtZero)
{
    // Start 180,179,179, darkened by 3 per row over 21 rows: row 1 is 177,176,176, and row 20 is
    // 180 − 60 = 120 in red.
    const std::vector<COLORREF> rows = HeaderGradientRows(180, 179, 179, 3, 21);
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(rows.front(), RGB(180, 179, 179));
    EXPECT_EQ(rows[1], RGB(177, 176, 176));
    EXPECT_EQ(rows.back(), RGB(120, 119, 119));
    // With a step of 4, red goes 10, 6, 2 and then stays at 0, green reaches 0 by row 2, and blue
    // falls 200 − 16 = 184 by row 4.
    const std::vector<COLORREF> deep = HeaderGradientRows(10, 5, 200, 4, 5);
    EXPECT_EQ(deep[2], RGB(2, 0, 192));
    EXPECT_EQ(deep[4], RGB(0, 0, 184)) << "a channel stops at 0";
}

namespace {

// The leftmost and rightmost columns within [left, right) that hold text ink (darker than the gradient).
std::pair<int, int> InkSpan(const QImage& image, int left, int right)
{
    // The value -1 means no ink was found. A column counts as soon as its first dark pixel
    // appears, then the scan moves to the next column.
    int first = -1;
    int last = -1;
    for (int x = left; x < right; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 60) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

} // namespace

TEST(HeaderCtrlCl, PaintsTheGradientRowsAndAlignsHeadingsByTheirCodes)
{
    CreateSharedDrawingObjects();
    LanguageScope english(0);
    RecordingPage page;
    CListCtrlCl list(&page);
    list.setGeometry(0, 0, 400, 120);
    list.InsertColumn(0, "Left", LVCFMT_LEFT, 120);
    list.InsertColumn(1, "Right", LVCFMT_RIGHT, 120);
    list.InsertColumn(2, "Middle", LVCFMT_CENTER, 120);
    // m_Format holds one alignment character per column. Dropping the last one leaves the third
    // column with no code.
    list.Header().m_Format.chop(1); // the last column has no code: centred
    page.show();

    CHeaderCtrlCl& header = list.Header();
    const QImage image = Picture(header);
    // The header is painted with the default start colour and step, so the same call gives the
    // expected colour for each sampled row.
    const std::vector<COLORREF> rows = HeaderGradientRows(180, 179, 179, 3, header.height() + 1);
    for (int y : {0, 1, header.height() / 2, header.height() - 1})
        EXPECT_EQ(image.pixelColor(2, y), ToQColor(rows[y])) << "row " << y;
    EXPECT_EQ(image.pixelColor(380, 3), ToQColor(rows[3])) << "past the last column";

    const auto [leftFirst, leftLast] = InkSpan(image, 0, 120);
    EXPECT_NEAR(leftFirst, 3, 2) << "'0': 3 pixels from the left edge";
    const auto [rightFirst, rightLast] = InkSpan(image, 121, 240);
    EXPECT_NEAR(rightLast, 240 - 3 - 1, 2) << "'2': 3 pixels from the right edge";
    // Centred text leaves equal gaps: from the column's left edge at 240 to the first ink, and
    // from the last ink to pixel 359, equal within 3 pixels.
    const auto [midFirst, midLast] = InkSpan(image, 241, 360);
    EXPECT_NEAR(midFirst - 240, 360 - 1 - midLast, 3) << "a missing code centres";
}
