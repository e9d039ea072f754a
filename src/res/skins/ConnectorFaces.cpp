/*
 * Draws one connector card for the input selector. LookOf turns the state into fill, border and
 * ink colours, and the caption splits into a connector keyword and a shown name. The keyword picks
 * a picture helper that draws in ink above a strip kept for the name; an unknown keyword leaves
 * the card without a picture.
 */
#include "res/skins/ConnectorFaces.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace res {

namespace {

struct CardLook {
    QColor fill, border, ink;
};

// Pressed and every checked state share the accent fill with light ink, both disabled states grey
// out, and Normal or any other state falls to the plain face.
CardLook LookOf(SkinState state)
{
    switch (state) {
    case SkinState::Hover: return {SkinColors::FaceHover(), SkinColors::Accent(), SkinColors::Text()};
    case SkinState::Down:
    case SkinState::Checked:
    case SkinState::CheckedHover:
    case SkinState::CheckedDown: return {SkinColors::Accent(), SkinColors::Accent().darker(130), SkinColors::TextOnAccent()};
    case SkinState::Disabled:
    case SkinState::DisabledChecked: return {SkinColors::Disabled(), SkinColors::TextDisabled(), SkinColors::TextDisabled()};
    default: return {SkinColors::Face(), SkinColors::Border(), SkinColors::Text()};
    }
}

// A phono socket: a ring round a pin.
void DrawPhono(QPainter& p, QPointF c, qreal r, const QColor& ink)
{
    p.setPen(QPen(ink, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    p.setBrush(ink);
    p.drawEllipse(c, r / 3, r / 3);
}

void DrawPhonos(QPainter& p, const QRectF& area, int count, const QColor& ink)
{
    // Two sockets a row (left and right), the rows stacked.
    const int rows = std::max(1, (count + 1) / 2);
    // The radius keeps each pair inside the width and the rows inside the height: in a 100 x 100
    // card the art is 88 x 70, so "phono 2" gives one row with r = min(17.6, 26.9) = 17.6, and
    // "phono 6" gives three rows with r ≈ 8.97.
    const qreal r = std::min(area.width() / 5, area.height() / (2.6 * rows));
    for (int i = 0; i < count; ++i) {
        const qreal x = area.center().x() + (i % 2 == 0 ? -1.2 : 1.2) * r;
        const qreal y = area.top() + area.height() * (i / 2 + 0.5) / rows;
        DrawPhono(p, QPointF(x, y), r, ink);
    }
}

// The high-level plug: a wide body with two rows of pins.
void DrawPlug(QPainter& p, const QRectF& area, const QColor& ink)
{
    const QRectF body(area.left() + area.width() * 0.1, area.top() + area.height() * 0.2, area.width() * 0.8,
                      area.height() * 0.6);
    p.setPen(QPen(ink, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body, 6, 6);
    p.setBrush(ink);
    constexpr int kPins = 8;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < kPins; ++i) {
            const qreal x = body.left() + body.width() * (i + 0.5) / kPins;
            const qreal y = body.top() + body.height() * (row == 0 ? 0.33 : 0.67);
            p.drawRect(QRectF(x - 2, y - 3, 4, 6));
        }
}

// The digital input: a square optical socket beside a round coaxial one.
void DrawDigital(QPainter& p, const QRectF& area, const QColor& ink)
{
    // s limits the optical square so that it, starting at centre - 1.15 s, and the round socket,
    // radius s / 2 at centre + 0.65 s, span 2.3 s with a 0.3 s gap.
    const qreal s = std::min(area.width() / 2.6, area.height() * 0.7);
    const QRectF optical(area.center().x() - s * 1.15, area.center().y() - s / 2, s, s);
    p.setPen(QPen(ink, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(optical, 3, 3);
    p.drawRect(optical.adjusted(s * 0.3, s * 0.3, -s * 0.3, -s * 0.3));
    DrawPhono(p, QPointF(area.center().x() + s * 0.65, area.center().y()), s / 2, ink);
}

// The Bluetooth rune.
void DrawBluetooth(QPainter& p, const QRectF& area, const QColor& ink)
{
    // One open path runs from the upper-left arm through the lower-right corner to the bottom, up
    // the spine, then through the upper-right corner to the lower-left arm.
    const qreal h = area.height() * 0.8, w = h * 0.45;
    const QPointF c = area.center();
    QPainterPath rune;
    rune.moveTo(c.x() - w / 2, c.y() - h / 4);
    rune.lineTo(c.x() + w / 2, c.y() + h / 4);
    rune.lineTo(c.x(), c.y() + h / 2);
    rune.lineTo(c.x(), c.y() - h / 2);
    rune.lineTo(c.x() + w / 2, c.y() - h / 4);
    rune.lineTo(c.x() - w / 2, c.y() + h / 4);
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rune);
}

} // namespace

void DrawConnectorFace(QPainter& p, const QRect& rect, SkinState state, const QString& caption, const QFont& font)
{
    const CardLook look = LookOf(state);
    const QStringList lines = caption.split(QLatin1Char('\n'));
    // value() gives an empty string for a missing line, so a caption without a newline shows no
    // name.
    const QString connector = lines.value(0), name = lines.value(1);
    p.setPen(QPen(look.border, 1));
    p.setBrush(look.fill);
    p.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);

    // The name strip is at most 22 px and a third of the card; the art sits 6 px inside the card
    // above it.
    const int nameHeight = std::min(22, rect.height() / 3);
    const QRectF art = QRectF(rect).adjusted(6, 6, -6, -nameHeight - 2);
    if (connector == QLatin1String("plug"))
        DrawPlug(p, art, look.ink);
    else if (connector == QLatin1String("digital"))
        DrawDigital(p, art, look.ink);
    else if (connector == QLatin1String("bluetooth"))
        DrawBluetooth(p, art, look.ink);
    else if (connector.startsWith(QLatin1String("phono ")))
        DrawPhonos(p, art, connector.mid(6).toInt(), look.ink);

    p.setFont(font);
    p.setPen(look.ink);
    p.drawText(QRect(rect.left(), rect.bottom() - nameHeight, rect.width(), nameHeight),
               Qt::AlignCenter | Qt::TextSingleLine, name);
}

} // namespace res
