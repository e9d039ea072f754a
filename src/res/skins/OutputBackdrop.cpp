// The output page's background: flat panels behind the left column's groups, the car outline behind the
// speaker-position buttons, the band area with a faint stripe on every other column, and the labels.
#include "res/OutputPageLayout.h"
#include "res/skins/BackdropParts.h"
#include "res/skins/OutputPageSkins.h"

#include <QPainter>
#include <QStringList>

namespace res {

namespace {

using namespace output_layout;

// QColor::darker(104) divides the face colour's value by 1.04, which gives the faint stripe.
QColor StripeFill() { return SkinColors::Face().darker(104); }

// A panel of the left column from one dialog-unit row to another.
QRectF LeftPanel(int top, int bottom)
{
    // The height comes from converting both rows separately, so the panel edges fall on the same
    // pixels as widgets placed at those rows. The extra 2 pixels widen it past the converted
    // column width.
    return QRectF(4, ToPixelsY(top), ToPixelsX(kLeftPanelWidth) + 2, ToPixelsY(bottom) - ToPixelsY(top));
}

// The car seen from above behind the speaker-position buttons, front up.
void DrawCar(QPainter& p, const QRectF& panel, const QString& front, const QString& rear)
{
    // Insets the car body 22 pixels on each side, 14 pixels at the top and 10 at the bottom.
    const QRectF body = panel.adjusted(22, 14, -22, -10);
    QPen outline(SkinColors::Border().lighter(140), 2);
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    // The corner radii are absolute pixels, 34 across and 28 down, because Qt's default size mode
    // is used.
    p.drawRoundedRect(body, 34, 28);
    // Windscreen and rear window.
    const qreal inset = body.width() * 0.22;
    // The windscreen sits 24 % of the body height from the top and the rear window 20 % from the
    // bottom. Both are inset 22 % of the width on each side.
    p.drawLine(QPointF(body.left() + inset, body.top() + body.height() * 0.24),
               QPointF(body.right() - inset, body.top() + body.height() * 0.24));
    p.drawLine(QPointF(body.left() + inset, body.bottom() - body.height() * 0.2),
               QPointF(body.right() - inset, body.bottom() - body.height() * 0.2));
    p.setFont(BackdropLabelFont(11));
    p.setPen(SkinColors::TextDisabled());
    const qreal cx = body.center().x();
    // Each label is 80 pixels wide and centred on the body. Front starts just below the windscreen
    // at 26 %, and rear ends 2 pixels above the rear-window line.
    DrawBackdropLabel(p, QRectF(cx - 40, body.top() + body.height() * 0.26, 80, 16), front, Qt::AlignHCenter);
    DrawBackdropLabel(p, QRectF(cx - 40, body.bottom() - body.height() * 0.2 - 18, 80, 16), rear, Qt::AlignHCenter);
}

// The band area: a panel under the 31 columns with every other column shaded, and the row labels before them.
void DrawBandArea(QPainter& p, const QStringList& lines)
{
    // Leaves 36 pixels before the first band column for the row labels. The right edge is one
    // pitch past the last column's x, plus 2.
    const int left = ToPixelsX(BandX(0)) - 36;
    const int right = ToPixelsX(BandX(kBandCount - 1) + kBandPitch) + 2;
    const QRectF area(left, ToPixelsY(kNumberY) - 4, right - left, ToPixelsY(kBypassY + 12) - ToPixelsY(kNumberY) + 4);
    DrawBackdropPanel(p, area);
    p.setPen(Qt::NoPen);
    p.setBrush(StripeFill());
    // Shades the odd columns only, for example b = 1, 3 and so on up to 29 when there are 31
    // bands.
    for (int b = 1; b < kBandCount; b += 2) {
        const qreal x = ToPixelsX(BandX(b)) - 1;
        p.drawRoundedRect(QRectF(x, area.top() + 3, ToPixelsX(kBandPitch) + 0.5, area.height() - 6), 3, 3);
    }
    // A caption with fewer lines yields empty labels instead of indexing past the list.
    const auto line = [&lines](int i) { return i < lines.size() ? lines[i] : QString(); };
    p.setFont(BackdropLabelFont(11));
    p.setPen(SkinColors::Text());
    const qreal labelLeft = left + 3;
    // The labels span from 3 pixels inside the area to 3 pixels before the first column, and are
    // right-aligned toward it.
    const qreal labelWidth = ToPixelsX(BandX(0)) - labelLeft - 3;
    const struct {
        int y, height, line;
    } rows[] = {{kNumberY, 10, kOutBandRowLabel},
                {kFreqY, kBandEditHeight, kOutFreqRowLabel},
                {kQY, kBandEditHeight, kOutQRowLabel},
                {kGainY, kBandEditHeight, kOutGainRowLabel}};
    for (const auto& row : rows)
        DrawBackdropLabel(p,
                          QRectF(labelLeft, ToPixelsY(row.y), labelWidth,
                                 ToPixelsY(row.y + row.height) - ToPixelsY(row.y)),
                          line(row.line), Qt::AlignRight);
}

} // namespace

void DrawOutputBackdrop(QPainter& p, const QRect& rect, const QString& caption)
{
    // Drawing order matters: fill, then panels, then the car, band area and labels, each painted
    // over the last.
    p.fillRect(rect, SkinColors::Face());
    const QStringList lines = caption.split(QLatin1Char('\n'));
    const auto line = [&lines](int i) { return i < lines.size() ? lines[i] : QString(); };

    // Each panel stops 3 dialog units before the next one starts, leaving a visible gap. The
    // crossover panel is a fixed 100 units tall.
    const QRectF level = LeftPanel(kLevelPanelY, kSpeakerPanelY - 3);
    const QRectF speakers = LeftPanel(kSpeakerPanelY, kCrossoverPanelY - 3);
    const QRectF crossover = LeftPanel(kCrossoverPanelY, kCrossoverPanelY + 100);
    const QRectF delay = LeftPanel(kDelayPanelY + 15, kDelayPanelY + 40);
    for (const QRectF& panel : {level, speakers, crossover, delay})
        DrawBackdropPanel(p, panel);
    DrawCar(p, speakers, line(kOutFrontLabel), line(kOutRearLabel));
    DrawBandArea(p, lines);

    p.setFont(BackdropLabelFont());
    p.setPen(SkinColors::Text());
    const struct {
        int y, line;
    } labels[] = {{8, kOutGainLabel}, {233, kOutHpfLabel}, {268, kOutLpfLabel}, {361, kOutDelayLabel}};
    for (const auto& label : labels)
        DrawBackdropLabel(p,
                          QRectF(10, ToPixelsY(label.y), ToPixelsX(38) - 12,
                                 ToPixelsY(label.y + 13) - ToPixelsY(label.y)),
                          line(label.line), Qt::AlignLeft);
}

} // namespace res
