// Painting, checked on pixels: the device preset dialog's grid, the line modes, the focus frame, the printing
// look; and the screenshots of that grid in English and Chinese.
#include "GridTestSupport.h"

#include "grid/GridDC.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SkinnedDialog.h"
#include "platform/ui/SysColors.h"
#include "res/DialogTemplates.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

using namespace platform::ui;

namespace {

// The line colour of the device preset grid. The tests compare it after ToQColor.
constexpr COLORREF kBankLines = RGB(51, 153, 255);

QColor Pixel(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

QColor Sys(SysColor c)
{
    return ToQColor(GetSysColor(c));
}

// The bounds are inclusive, and QRect's bottom() and right() are top + height − 1 and left + width
// − 1. So QRect(0, 0, w, h) covers exactly w x h pixels.
int CountColour(const QImage& image, const QRect& area, const QColor& colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

// The device preset dialog's grid: its placeholder in a dialog of 245 x 120 units ("Arial" 9), set up as the
// dialog sets it up.
struct BankGrid {
    // Any language other than 0 counts as Chinese, so both 1 and 2 give the Chinese headers and
    // names. The dialog's pixel size comes from mapping 245 x 120 dialog units through the base
    // units of Arial 9.
    explicit BankGrid(int language)
    {
        CreateSharedDrawingObjects();
        const bool chinese = language != 0;
        const DialogBaseUnits units = BaseUnitsOf(TemplateFont("Arial", 9));
        dialog.resize(MapDialogRect(units, 0, 0, 245, 120).size());
        QPalette pal = dialog.palette();
        pal.setColor(QPalette::Window, ToQColor(kDlgBkColor));
        dialog.setPalette(pal);
        dialog.setAutoFillBackground(true);
        // The placeholder carries the id 2724 and a rectangle of 21, 4, 201, 92 in dialog units.
        // It is created first, then DDX_GridCtrl ties grid to that id.
        const res::DialogItem item{2724, res::DlgItemKind::CellGridWindow, "", 21, 4, 201, 92,
                                   res::kItemBorder | res::kItemTabStop};
        CreateDialogItem(item, units, &dialog);
        CDataExchange dx{&dialog, FALSE};
        DDX_GridCtrl(&dx, 2724, grid);

        grid.SetNumRows(7);
        grid.SetNumFixedRows(1);
        grid.SetNumCols(2);
        grid.SetNumFixedCols(1);
        // Column 1 is 262 pixels wide, which can reach past the viewport; the paint test checks
        // its right line only when it is visible.
        grid.SetColWidth(1, 262);
        grid.SetRowSizing(FALSE);
        grid.SetSingleRowMode(TRUE);
        grid.SetEditEnabled(FALSE);
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 2; ++col) {
                // Every cell, fixed ones included, gets the same centred, single-line,
                // end-ellipsis format. The mask marks text and format as set, with empty text
                // until the calls below.
                GridItem cell;
                cell.row = row;
                cell.col = col;
                cell.mask = GIF_TEXT | GIF_FORMAT;
                cell.format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
                grid.SetItem(&cell);
            }
        }
        grid.SetItemText(0, 0, chinese ? QString::fromUtf8("序号") : "No.");
        grid.SetItemText(0, 1, chinese ? QString::fromUtf8("场景名") : "Preset");
        grid.SelectCellRange(1, 0, 1, 1, FALSE);
        grid.SetLinesColor(kBankLines);
        grid.SetFont(g_fontArial16);
        for (int k = 1; k <= 6; ++k) {
            grid.SetItemText(k, 0, QString::number(k));
            grid.SetItemText(k, 1, chinese ? QString::fromUtf8("场景 %1").arg(k) : QString("Preset %1").arg(k));
        }
        // Making (1, 1) current is what sinks row 1's header and column 1's header in the painted
        // image.
        grid.SetCurrentCell(1, 1);
        // Showing the dialog and processing events lays out the grid before any grab.
        dialog.show();
        QApplication::processEvents();
    }

    QImage Client() { return grid.viewport()->grab().toImage(); }

    grid_test::GridHost dialog;
    CGridCtrl grid;
};

// A 4 x 3 grid with one fixed row and column, rows 20 and columns 40 pixels, in a client of 300 x 200.
struct SmallGrid {
    // The rows total 80 pixels and the columns 120, so the fixed area is 40 wide and 20 high.
    // Space remains right of and below the cells for the outer background.
    SmallGrid()
    {
        grid_test::Place(grid, host, CRect(0, 0, 300, 200));
        for (int row = 0; row < 4; ++row)
            grid.SetRowHeight(row, 20);
        for (int col = 0; col < 3; ++col)
            grid.SetColWidth(col, 40);
        // Magenta lines stand apart from the highlight, back and header colours the tests compare
        // against.
        grid.SetLinesColor(RGB(255, 0, 255));
        grid.UpdateScrollBars();
    }
    QImage Client() { return grid.viewport()->grab().toImage(); }

    grid_test::GridHost host;
    CGridCtrl grid{4, 3, 1, 1};
};

} // namespace

TEST(GridPaint, BankGridShowsLinesHighlightAndSunkenHeaders)
{
    BankGrid bank(0);
    const QImage image = bank.Client();
    CGridCtrl& grid = bank.grid;
    const int fixedW = grid.GetFixedColsWidth();
    const int fixedH = grid.GetFixedRowsHeight();
    // The last pixel row of row 1 is fixedH + its height − 1. Adding row 2's height gives row 2's
    // last pixel row.
    const int row1Bottom = fixedH + grid.GetRowHeight(1) - 1;
    const QColor lines = ToQColor(kBankLines);

    EXPECT_EQ(Pixel(image, fixedW + 5, row1Bottom), lines) << "the last pixel row of a cell";
    EXPECT_EQ(Pixel(image, fixedW + 5, row1Bottom + grid.GetRowHeight(2)), lines);
    const int col1Right = fixedW + 262 - 1;
    if (col1Right < image.width()) {
        EXPECT_EQ(Pixel(image, col1Right, fixedH + 5), lines) << "the last pixel column of a cell";
    }
    EXPECT_EQ(CountColour(image, QRect(0, 0, image.width(), fixedH), lines), 0) << "no line in the fixed rows";
    EXPECT_EQ(CountColour(image, QRect(0, 0, fixedW, image.height()), lines), 0) << "no line in the fixed columns";

    // Two pixels in from row 1's top-left corner. Row 1 was selected in BankGrid's setup.
    EXPECT_EQ(Pixel(image, fixedW + 2, fixedH + 2), Sys(COLOR_HIGHLIGHT)) << "row 1 is highlighted";
    // Three pixels below row 1's last pixel row lies inside row 2, which is not selected.
    EXPECT_EQ(Pixel(image, fixedW + 2, row1Bottom + 3), ToQColor(grid.GetCellBackColor()));

    // Headers of the current row and column are sunken (dark top-left), the others raised (light top-left).
    EXPECT_EQ(Pixel(image, fixedW, 0), Sys(COLOR_3DDKSHADOW)) << "column header of the current cell";
    EXPECT_EQ(Pixel(image, 0, fixedH), Sys(COLOR_3DDKSHADOW)) << "row header of the current cell";
    EXPECT_EQ(Pixel(image, 0, row1Bottom + 1), Sys(COLOR_3DHILIGHT)) << "row 2's header";
    EXPECT_EQ(Pixel(image, 0, 0), Sys(COLOR_3DHILIGHT)) << "the corner";

    // Moving the current cell moves the sunken header.
    grid.SetCurrentCell(2, 1);
    // A fresh grab after SetCurrentCell: the sunken edge moves from row 1's header to row 2's.
    const QImage moved = bank.Client();
    EXPECT_EQ(Pixel(moved, 0, fixedH), Sys(COLOR_3DHILIGHT));
    EXPECT_EQ(Pixel(moved, 0, row1Bottom + 1), Sys(COLOR_3DDKSHADOW));
}

TEST(GridPaint, LineModesDrawOnlyTheirLinesAndNeverInTheFixedArea)
{
    SmallGrid small;
    const int w = small.grid.GetFixedColsWidth(); // 40
    const int h = small.grid.GetFixedRowsHeight(); // 20
    const QColor lines(255, 0, 255);
    struct Case {
        int mode;
        bool vertical, horizontal;
    };
    // Mode 0 draws no lines, 1 only horizontal lines, 2 only vertical ones and 3 both.
    const Case cases[] = {{0, false, false}, {1, false, true}, {2, true, false}, {3, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        small.grid.SetLineMode(c.mode);
        const QImage image = small.Client();
        // Column 1 spans x 40–79, so w + 39 = 79 is its last pixel column. Likewise h + 19 = 39 is
        // row 1's last pixel row.
        EXPECT_EQ(Pixel(image, w + 39, h + 5) == lines, c.vertical);
        EXPECT_EQ(Pixel(image, w + 5, h + 19) == lines, c.horizontal);
        EXPECT_EQ(Pixel(image, w + 10, h + 10), ToQColor(small.grid.GetCellBackColor()));
        EXPECT_EQ(CountColour(image, QRect(0, 0, image.width(), h), lines), 0);
        EXPECT_EQ(CountColour(image, QRect(0, 0, w, image.height()), lines), 0);
        // Right of the last column and below the last row: the outer background.
        EXPECT_EQ(Pixel(image, w + 80, h + 5), ToQColor(small.grid.GetOuterBackColor()));
        EXPECT_EQ(Pixel(image, 5, h + 60), ToQColor(small.grid.GetOuterBackColor()));
    }
}

TEST(GridPaint, TheCurrentCellShowsAFrameInsideItsLinesEvenWhenSelected)
{
    SmallGrid small;
    small.grid.SelectCellRange(1, 1, 1, 2);
    small.grid.SetCurrentCell(1, 1);
    const QImage image = small.Client();
    const QColor black(0, 0, 0);
    // x 40 is the left edge of cell (1, 1), and y 25 lies inside row 1 (y 20–39). The frame's
    // right edge at 78 sits one pixel inside the line at 79.
    EXPECT_EQ(Pixel(image, 40, 25), black) << "left edge of the frame";
    EXPECT_EQ(Pixel(image, 40 + 38, 25), black) << "right edge, one inside the line";
    EXPECT_EQ(Pixel(image, 40 + 39, 25), QColor(255, 0, 255)) << "the grid line";
    // Inside the frame, the current cell keeps its back colour although it is selected. (90, 30)
    // falls in cell (1, 2), spanning x 80–119, which shows the highlight.
    EXPECT_EQ(Pixel(image, 50, 30), ToQColor(small.grid.GetCellBackColor())) << "not highlighted";
    EXPECT_EQ(Pixel(image, 90, 30), Sys(COLOR_HIGHLIGHT)) << "the other selected cell";
}

TEST(GridPaint, PrintingDrawsNoFocusHighlightOrFixedFill)
{
    SmallGrid small;
    small.grid.SelectCellRange(1, 2, 1, 2);
    small.grid.SetCurrentCell(1, 1);
    small.grid.SetItemBackColor(0, 1, RGB(200, 0, 0));
    small.grid.SetItemBackColor(2, 2, RGB(0, 0, 0));

    // The lambda draws through OnDraw into a GridDC over a white 300 x 200 image. The printing
    // flag is the only difference between the two renders.
    const auto render = [&](bool printing) {
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        grid::GridDC dc(painter, CRect(0, 0, 300, 200), printing);
        small.grid.OnDraw(dc);
        return image;
    };
    const QImage screen = render(false);
    const QImage paper = render(true);
    // (50, 10) lies in the fixed cell (0, 1), spanning x 40–79 and y 0–19, whose own back colour
    // was set to red.
    EXPECT_EQ(Pixel(screen, 50, 10), QColor(200, 0, 0));
    EXPECT_EQ(Pixel(paper, 50, 10), ToQColor(small.grid.GetFixedBackColor())) << "fixed cells are not filled";
    EXPECT_EQ(Pixel(paper, 40, 25), ToQColor(small.grid.GetCellBackColor())) << "no focus frame";
    EXPECT_EQ(Pixel(paper, 90, 30), ToQColor(small.grid.GetCellBackColor())) << "no highlight";
    // (90, 50) lies in cell (2, 2), spanning x 80–119 and y 40–59, whose back colour was set to
    // black.
    EXPECT_EQ(Pixel(paper, 90, 50), QColor(0, 0, 0)) << "a cell's own black background is used";
    // (81, 0) is near the top-left of column 2's header, which starts at x 80, and shows the
    // raised edge. (40, 0) is the top-left of column 1's header, the current column, which is
    // sunken.
    EXPECT_EQ(Pixel(paper, 81, 0), Sys(COLOR_3DHILIGHT)) << "fixed edges are drawn when printing";
    EXPECT_EQ(Pixel(paper, 40, 0), Sys(COLOR_3DDKSHADOW)) << "and the current column's header is sunken";
}

TEST(GridPaint, AnEmptyGridPaintsOnlyTheOuterBackground)
{
    grid_test::GridHost host;
    CGridCtrl grid;
    grid_test::Place(grid, host, CRect(0, 0, 120, 80));
    const QImage image = grid.viewport()->grab().toImage();
    // Every pixel must have the outer colour, so the count must equal width times height.
    EXPECT_EQ(CountColour(image, image.rect(), ToQColor(grid.GetOuterBackColor())), image.width() * image.height());
}

TEST(GridPaint, ScreenshotsOfTheBankGridInEnglishAndChinese)
{
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    // Language 1 is not 0, so the second pass builds the Chinese headers and names.
    for (int language : {0, 1}) {
        // The scope is set before BankGrid is built, so the dialog is made in that language. It is
        // restored at the end of each pass.
        grid_test::LanguageScope scope(language);
        BankGrid bank(language);
        // The saved screenshot is the whole dialog, including its background around the grid. The
        // dark-pixel count uses only the grid's viewport.
        const QImage image = bank.dialog.grab().toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(QString(VRQA_ARTIFACT_DIR) + (language ? "/grid_bank_zh.png" : "/grid_bank_en.png")));
        // The headers and names are drawn: dark text pixels inside the grid.
        const QImage client = bank.Client();
        int dark = 0;
        for (int y = 0; y < client.height(); ++y)
            for (int x = 0; x < client.width(); ++x)
                dark += client.pixelColor(x, y).lightness() < 60;
        EXPECT_GT(dark, 100);
    }
}
