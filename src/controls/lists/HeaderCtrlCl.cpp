/*
 * Paints every header column itself: a one-pixel-row gradient from the start colour, then the
 * heading from m_HChar aligned by its m_Format code in the language font. After the last column,
 * the same gradient fills the rest of the width. OnLayout keeps the base layout but scales its
 * height by m_Height. The owner list fills the public fields before painting.
 */
#include "controls/lists/HeaderCtrlCl.h"

#include "controls/common/DrawText.h"
#include "platform/Language.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SharedDrawing.h"
#include "res/SkinTable.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

using platform::ui::FromQColor;
using platform::ui::ToQColor;

// With (200, 200, 200), step 3 and 4 rows the rows are 200, 197, 194, 191; a channel at 2 gives 2,
// then 0 for every later row.
std::vector<COLORREF> HeaderGradientRows(int red, int green, int blue, int step, int rows)
{
    std::vector<COLORREF> colours;
    for (int i = 0; i < rows; ++i) {
        colours.push_back(RGB(red, green, blue));
        red = std::max(0, red - step);
        green = std::max(0, green - step);
        blue = std::max(0, blue - step);
    }
    return colours;
}

CHeaderCtrlCl::CHeaderCtrlCl(QWidget* parent)
    : CHeaderCtrl(parent),
      m_R(res::SkinColors::ListHeaderTop().red()),
      m_G(res::SkinColors::ListHeaderTop().green()),
      m_B(res::SkinColors::ListHeaderTop().blue()),
      m_color(FromQColor(res::SkinColors::ListHeaderText()))
{
}

LRESULT CHeaderCtrlCl::OnLayout(HDLAYOUT& layout)
{
    const LRESULT result = CHeaderCtrl::OnLayout(layout);
    // The product is truncated: a base height of 21 with factor 1.5 gives 31.
    const int scaled = int(float(layout.pwpos->cy) * m_Height);
    layout.pwpos->cy = scaled;
    // The top is set rather than moved, which matches the list's layout area starting at 0.
    layout.prc->top = scaled;
    return result;
}

UINT CHeaderCtrlCl::CodeAlignment(int column) const
{
    // A column without a code reads as the null character and falls through to centre.
    const QChar code = column >= 0 && column < m_Format.size() ? m_Format[column] : QChar();
    return code == u'0' ? DT_LEFT : code == u'2' ? DT_RIGHT : DT_CENTER;
}

const QFont& CHeaderCtrlCl::LanguageFont()
{
    return g_nLanguage == 0 ? g_fontArial16B : g_fontArial16Bold;
}

// Rows top to bottom inclusive: the gradient runs one row past the item's rectangle.
void CHeaderCtrlCl::FillGradient(QPainter& painter, int left, int right, int top, int bottom) const
{
    // The count is inclusive, so top 0 and bottom 24 give 25 rows.
    const std::vector<COLORREF> rows = HeaderGradientRows(m_R, m_G, m_B, m_Gradient, bottom - top + 1);
    for (int i = 0; i < int(rows.size()); ++i)
        painter.fillRect(QRect(left, top + i, right - left, 1), ToQColor(rows[i]));
}

void CHeaderCtrlCl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFont& font = LanguageFont();
    const int textHeight = QFontMetrics(font).height();
    CRect r;
    for (int i = 0; i < GetItemCount(); ++i) {
        GetItemRect(i, &r);
        // The fill starts one pixel in from the column's left edge, which this paint leaves
        // unfilled.
        FillGradient(painter, r.left + 1, r.right, r.top, r.bottom);

        painter.setFont(font);
        painter.setPen(ToQColor(m_color));
        const UINT align = CodeAlignment(i);
        CRect text = r;
        if (align == DT_LEFT)
            text.left += 3;
        else if (align == DT_RIGHT)
            text.right -= 3;
        // Text is drawn at the top of this rectangle, so shifting it centres one line: height 25
        // with a text height of 18 moves it down 3.
        text.OffsetRect(0, (text.Height() - textHeight) / 2);
        // A column without a heading in m_HChar draws an empty string.
        DrawText(painter, platform::ui::ToQRect(text), m_HChar.value(i), align | DT_SINGLELINE);
    }
    // After the loop r holds the last column's rectangle, so the fill runs from just past its
    // right edge to the widget's width.
    if (GetItemCount() > 0)
        FillGradient(painter, r.right + 1, width(), r.top, r.bottom);
}
