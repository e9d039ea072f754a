// The fader, the numeric edit with its up-down control and the arrow bar in each of their states, in English and
// Chinese, saved for a person to look at.
#include "ControlTestSupport.h"

#include "controls/edits/NumEdit.h"
#include "controls/edits/NumSpin.h"
#include "controls/faders/BitmapSlider.h"
#include "res/SkinTable.h"
#include "support/ImageDifference.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>


using namespace controls_test;

namespace {

// Layout in pixels: a 130-wide label column, then one 120-wide cell per state, all below a 28-high
// header strip.
constexpr int kLabelWidth = 130;
constexpr int kCellWidth = 120;
constexpr int kHeader = 28;
// The enumerators are also column indices, and Columns, placed last, is their count of 5, so every
// loop over c < Columns visits each state once.
enum Column { Normal, Hover, Highlighted, Focused, Disabled, Columns };

struct Row {
    QString name;
    int height;
};

// A recording page that knows its own grid, so controls can be centred in cells and each cell
// later cut out of the grabbed image by the same rectangles.
class Sheet : public RecordingPage {
public:
    std::vector<Row> rows;
    QStringList columns;

    // Adds up the heights of the rows above, starting under the header: with rows of 140 and 40,
    // Top(2) is 28 + 140 + 40 = 208. Top(rows.size()) is the bottom of the last row; row must not
    // exceed rows.size().
    int Top(int row) const
    {
        int y = kHeader;
        for (int r = 0; r < row; ++r)
            y += rows[std::size_t(r)].height;
        return y;
    }
    // Column c starts at 130 + 120 × c, so the Focused column (3) spans x 490 to 610.
    QRect CellRect(int row, int column) const
    {
        return {kLabelWidth + column * kCellWidth, Top(row), kCellWidth, rows[std::size_t(row)].height};
    }
    // Splits the spare room in two; integer division leaves an odd spare pixel on the right or
    // bottom. A 90×22 edit in a 120×40 cell lands 15 pixels in and 9 down.
    QPoint Place(int row, int column, QSize size) const
    {
        const QRect cell = CellRect(row, column);
        return {cell.left() + (cell.width() - size.width()) / 2, cell.top() + (cell.height() - size.height()) / 2};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        PaintSheetHeader(p, *this, columns, kLabelWidth, kCellWidth, kHeader);
        for (int r = 0; r < int(rows.size()); ++r)
            p.drawText(QRect(8, Top(r), kLabelWidth - 8, rows[std::size_t(r)].height), Qt::AlignVCenter,
                       rows[std::size_t(r)].name);
    }
};

QString Tr(bool zh, const char* en, const char* chinese)
{
    return QString::fromUtf8(zh ? chinese : en);
}

// Builds every control in every state for one language, grabs the sheet as RGB32 and fills cells
// with one image per row, in column order. Language 0 takes the English texts and font, any other
// value the Chinese ones.
QImage Gallery(int language, std::vector<std::vector<QImage>>& cells)
{
    // The scope lives while the controls are built and grabbed, so texts they form from the
    // language, such as OFF, come out in it.
    LanguageScope scope(language);
    const bool zh = language != 0;
    Sheet sheet;
    QFont font(zh ? QStringLiteral("WenQuanYi Micro Hei") : QStringLiteral("Arial"));
    font.setPixelSize(13);
    sheet.setFont(font);
    sheet.columns = {Tr(zh, "normal", "正常"), Tr(zh, "hover", "悬停"), Tr(zh, "highlighted", "高亮"),
                     Tr(zh, "focused", "焦点"), Tr(zh, "disabled", "禁用")};
    sheet.rows = {{"CBitmapSlider", 140}, {"CNumEdit", 40}, {"CNumEdit OFF", 40}, {"CNumSpin", 40}, {"CSpinBtn", 40}};
    // For these rows the width is 130 + 5 × 120 + 8 = 738 and the height 28 + 140 + 4 × 40 + 8 =
    // 336.
    sheet.resize(kLabelWidth + Columns * kCellWidth + 8, sheet.Top(int(sheet.rows.size())) + 8);
    std::vector<std::vector<QWidget*>> focusTargets(sheet.rows.size(), std::vector<QWidget*>(Columns, nullptr));

    for (int c = 0; c < Columns; ++c) {
        // Fader: the level strip's, at 40 of 60.
        auto* fader = new CBitmapSlider(&sheet, UINT(100 + c));
        fader->SetBitmapChannel(1386, 1387);
        fader->SetBitmapThumb(611, 613);
        fader->SetBitmapThumbDisabled(612);
        fader->SetRange(0, 60);
        fader->SetMargin(9, 5, 3, 3);
        fader->SetPos(40);
        fader->move(sheet.Place(0, c, fader->size()));
        focusTargets[0][std::size_t(c)] = fader;

        // Edits: a delay in ms, and a gain at its minimum (OFF in the current language).
        auto* edit = new CNumEdit(&sheet, UINT(200 + c));
        edit->setFont(font);
        edit->setGeometry(QRect(sheet.Place(1, c, {90, 22}), QSize(90, 22)));
        edit->SetRange(0, 1920);
        edit->SetValueType(0);
        edit->SetValue(960);
        focusTargets[1][std::size_t(c)] = edit;
        auto* off = new CNumEdit(&sheet, UINT(300 + c));
        off->setFont(font);
        off->setGeometry(QRect(sheet.Place(2, c, {90, 22}), QSize(90, 22)));
        off->SetRange(0, 240);
        off->SetValueType(23);
        off->SetValue(0);
        focusTargets[2][std::size_t(c)] = off;

        // Up-down control with its buddy.
        const QPoint pair = sheet.Place(3, c, {90, 22});
        // The edit and its up-down control share the 90-pixel slot: 72 for the edit, a 2-pixel
        // gap, and 16 for the control at x + 74.
        auto* spinEdit = new CNumEdit(&sheet, UINT(400 + c));
        spinEdit->setFont(font);
        spinEdit->setGeometry(pair.x(), pair.y(), 72, 22);
        auto* spin = new CNumSpin(&sheet, UINT(450 + c));
        spin->setGeometry(pair.x() + 74, pair.y(), 16, 22);
        spin->SetBuddy(spinEdit);
        spinEdit->SetValueType(33);
        spin->SetRange32(0, 100);
        spin->SetPos(25);
        focusTargets[3][std::size_t(c)] = spinEdit;

        // The arrow bar over a read-only delay edit.
        auto* barEdit = new CNumEdit(&sheet, UINT(500 + c));
        barEdit->setFont(font);
        barEdit->setGeometry(QRect(sheet.Place(4, c, {90, 22}), QSize(90, 22)));
        // This up-down control stays hidden: bound to the bar that CreateSpinBtn makes and buddied
        // to the edit, it takes the range and position while only the bar shows.
        auto* barSpin = new CNumSpin(&sheet, UINT(550 + c));
        barSpin->hide();
        barEdit->CreateSpinBtn(UINT(580 + c));
        barEdit->BindSpinBtn(UINT(550 + c), barSpin);
        barEdit->SpinBtn().SetBitmaps(804, 805, 806, 807);
        barSpin->SetBuddy(barEdit);
        barEdit->SetValueType(0, "MS");
        barSpin->SetRange32(0, 1920);
        barSpin->SetPos(480);
        barEdit->SetReadOnly(TRUE);
        focusTargets[4][std::size_t(c)] = barEdit;

        // Normal and Focused cells are left as built here; the Focused looks are taken after the
        // loop, one cell at a time.
        switch (c) {
        case Hover:
            Enter(*fader, {15, 20});
            Enter(*edit);
            Enter(*off);
            Enter(*spin, {8, 4});
            barEdit->SpinBtn().SetActive(TRUE);
            Move(barEdit->SpinBtn(), {84, 10});
            break;
        case Highlighted:
            fader->SetHighlight(TRUE);
            edit->SetHighlight(TRUE);
            off->SetHighlight(TRUE);
            spinEdit->SetHighlight(TRUE);
            barEdit->SetHighlight(TRUE);
            barEdit->SpinBtn().SetActive(TRUE);
            break;
        case Disabled:
            fader->Enable(FALSE);
            edit->EnableWindow(FALSE);
            off->EnableWindow(FALSE);
            spinEdit->EnableWindow(FALSE);
            spin->setEnabled(false);
            barEdit->EnableWindow(FALSE);
            break;
        default: break;
        }
    }
    // With the sheet itself holding the focus and pending paints flushed, the full grab shows no
    // focused control anywhere.
    ShowActive(sheet);
    sheet.setFocus();
    Flush();
    QImage image = sheet.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // One control holds the focus at a time: each focused cell is taken on its own and laid into the sheet.
    QPainter p(&image);
    // Focus moves to this row's focused control, its cell alone is grabbed and painted over the
    // same rectangle of the full image, and focus goes back to the sheet before the next row.
    for (int r = 0; r < int(sheet.rows.size()); ++r) {
        focusTargets[std::size_t(r)][Focused]->setFocus();
        Flush();
        const QRect cell = sheet.CellRect(r, Focused);
        p.drawImage(cell.topLeft(), sheet.grab(cell).toImage().convertToFormat(QImage::Format_RGB32));
        sheet.setFocus();
        Flush();
    }
    p.end();
    cells.assign(sheet.rows.size(), {});
    for (int r = 0; r < int(sheet.rows.size()); ++r)
        for (int c = 0; c < Columns; ++c)
            cells[std::size_t(r)].push_back(image.copy(sheet.CellRect(r, c)));
    return image;
}

} // namespace

// For each language the sheet is saved as a PNG under the artifact directory, then every two
// states of a row must differ by more than 0.3 by ImageDifference.
TEST(ValueGallery, EveryStateOfEveryControlInEnglishAndChinese)
{
    for (int language : {0, 1}) {
        std::vector<std::vector<QImage>> cells;
        const QImage image = Gallery(language, cells);
        QDir().mkpath(VRQA_ARTIFACT_DIR);
        const QString file = QString(VRQA_ARTIFACT_DIR) + (language ? "/value_controls_zh.png" : "/value_controls_en.png");
        EXPECT_TRUE(image.save(file));
        // b always starts past a, so each of the 10 pairs of states in a row is compared once;
        // only the fader row, 0, keeps the highlighted against focused check.
        for (std::size_t r = 0; r < cells.size(); ++r)
            for (int a = 0; a < Columns; ++a)
                for (int b = a + 1; b < Columns; ++b) {
                    // The edits' and bars' focused and highlighted looks differ by the selection or caret only.
                    if (a == Highlighted && b == Focused && r != 0)
                        continue;
                    EXPECT_GT(testing_support::ImageDifference(cells[r][std::size_t(a)], cells[r][std::size_t(b)]), 0.3)
                        << "language " << language << " row " << r << ": state " << a << " vs " << b;
                }
    }
}
