// The levels and delay dialog's background: panels behind the master row, the music columns and the output
// columns with their labels, and the car interior seen from above under the speaker positions.
#include "res/LevelDelayLayout.h"
#include "res/skins/BackdropParts.h"
#include "res/skins/LevelDelaySkins.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace res {

namespace {

using namespace level_delay_layout;

QRectF PixelRect(int left, int top, int right, int bottom)
{
    return QRectF(ToPixelsX(left), ToPixelsY(top), ToPixelsX(right) - ToPixelsX(left),
                  ToPixelsY(bottom) - ToPixelsY(top));
}

QColor CarLine() { return SkinColors::Border().lighter(140); }
QColor CarFill() { return SkinColors::Face().lighter(104); }
QColor SeatFill() { return SkinColors::Face().darker(106); }

// A seat seen from above, front up: the cushion, the backrest behind it and the headrest on the backrest.
void DrawSeat(QPainter& p, const QRectF& seat)
{
    p.setPen(QPen(CarLine(), 1.5));
    p.setBrush(SeatFill());
    const qreal back = seat.height() * 0.28;
    p.drawRoundedRect(QRectF(seat.left(), seat.top(), seat.width(), seat.height() - back), 10, 10);
    p.drawRoundedRect(QRectF(seat.left() - 2, seat.bottom() - back, seat.width() + 4, back), 6, 6);
    const qreal head = seat.width() * 0.5;
    p.drawRoundedRect(QRectF(seat.center().x() - head / 2, seat.bottom() - back * 0.7, head, back * 0.4), 3, 3);
}

// The cabin: body, dashboard under the centre speaker, steering wheel before the left seat, the two front seats,
// the rear bench between the rear groups' links, and the boot round the subwoofers.
void DrawCarInterior(QPainter& p, const QString& front, const QString& rear)
{
    const QRectF body = PixelRect(kCarLeft, kCarTop, kCarRight, kCarBottom);
    p.setPen(QPen(CarLine(), 2));
    p.setBrush(CarFill());
    p.drawRoundedRect(body, 70, 60);

    // The dashboard spans the cabin between the doors' controls, its middle just under the centre link.
    const qreal cx = body.center().x();
    const qreal dashY = ToPixelsY(kCentreLinkY + kRowHeight + 4);
    const qreal cabinLeft = ToPixelsX(kLeftLinkX + kLinkWidth + 10);
    const qreal cabinRight = ToPixelsX(kRightLinkX - 10);
    QPainterPath dash;
    dash.moveTo(cabinLeft, dashY + 16);
    dash.quadTo(cx, dashY - 16, cabinRight, dashY + 16);
    p.setBrush(Qt::NoBrush);
    p.drawPath(dash);

    const qreal seatTop = ToPixelsY(kFrontLinkY + kRowHeight + 12);
    const qreal seatHeight = ToPixelsY(kRearY - 26) - seatTop;
    const qreal seatWidth = body.width() * 0.19;
    const QRectF leftSeat(cx - 18 - seatWidth, seatTop, seatWidth, seatHeight);
    const QRectF rightSeat(cx + 18, seatTop, seatWidth, seatHeight);
    DrawSeat(p, leftSeat);
    DrawSeat(p, rightSeat);

    // The steering wheel before the left seat: rim and spoke.
    p.setPen(QPen(CarLine(), 3));
    p.setBrush(Qt::NoBrush);
    const qreal wheel = 17;
    const QPointF hub(leftSeat.center().x(), seatTop - wheel - 6);
    p.drawEllipse(hub, wheel, wheel);
    p.drawLine(QPointF(hub.x() - wheel, hub.y()), QPointF(hub.x() + wheel, hub.y()));

    // The rear bench: three seats between the rear groups' links.
    p.setPen(QPen(CarLine(), 1.5));
    p.setBrush(SeatFill());
    const QRectF bench(cabinLeft + 10, ToPixelsY(kRearLinkY - 8), cabinRight - cabinLeft - 20, ToPixelsY(36));
    p.drawRoundedRect(bench, 12, 12);
    for (int seat = 1; seat < 3; ++seat) {
        const qreal x = bench.left() + bench.width() * seat / 3;
        p.drawLine(QPointF(x, bench.top() + 8), QPointF(x, bench.bottom() - 8));
    }

    p.setPen(QPen(CarLine(), 2));
    const qreal bootY = ToPixelsY(kSubwooferY - 6);
    p.drawLine(QPointF(body.left() + 30, bootY), QPointF(body.right() - 30, bootY));

    p.setFont(BackdropLabelFont(11));
    p.setPen(SkinColors::TextDisabled());
    DrawBackdropLabel(p, QRectF(cx - 60, dashY + 4, 120, 16), front, Qt::AlignHCenter);
    DrawBackdropLabel(p, QRectF(cx - 60, seatTop + seatHeight + 6, 120, 16), rear, Qt::AlignHCenter);
}

} // namespace

void DrawLevelDelayBackdrop(QPainter& p, const QRect& rect, const QString& caption)
{
    p.fillRect(rect, SkinColors::Face());
    const QStringList lines = caption.split(QLatin1Char('\n'));
    const auto line = [&lines](int i) { return i < lines.size() ? lines[i] : QString(); };

    const int levelsRight = MusicX(5) + kMusicWidth + 8; // the master fader is wider than the columns
    const int columnsBottom = kPolarityY + kRowHeight + 4;
    const int outputsRight = OutputX(7) + kOutputWidth + 4;
    const QRectF master = PixelRect(4, 3, levelsRight, kMusicFaderY - 4);
    const QRectF music = PixelRect(4, kMusicFaderY - 2, levelsRight, columnsBottom);
    const QRectF outputs = PixelRect(kOutputX0 - 4, 3, outputsRight, columnsBottom);
    const QRectF units = PixelRect(kUnitX - 50, kUnitY - 3, kUnitX + 3 * 34 + 2, kUnitY + kRowHeight + 3);
    for (const QRectF& panel : {master, music, outputs, units})
        DrawBackdropPanel(p, panel);
    DrawCarInterior(p, line(kLdFrontLabel), line(kLdRearLabel));

    // Each group's name: the master's under its row, the music columns' under their buttons, the outputs' before
    // the speaker images, the delay's before the unit buttons.
    p.setFont(BackdropLabelFont());
    p.setPen(SkinColors::Text());
    const struct {
        QRectF box;
        int line;
    } labels[] = {
        {PixelRect(kMusicX0, kMasterY + kRowHeight + 3, levelsRight, kMusicFaderY - 6), kLdMasterLabel},
        {PixelRect(kMusicX0, kPolarityY, levelsRight, columnsBottom - 2), kLdMusicLabel},
        {PixelRect(kOutputX0, 6, outputsRight, kSpeakerImageY - 2), kLdOutputLabel},
        {PixelRect(kUnitX - 46, kUnitY, kUnitX - 4, kUnitY + kRowHeight), kLdDelayLabel},
    };
    for (const auto& label : labels)
        DrawBackdropLabel(p, label.box, line(label.line), Qt::AlignLeft);
}

} // namespace res
