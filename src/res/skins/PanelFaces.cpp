/*
 * Paints the preset panel's backgrounds and the locked-data picture with QPainter, each from a
 * caption whose newline-separated lines PanelFaceLine indexes. DrawRemotePanel lays a title band
 * on the face colour, then adds either a large heading with a note under it or a small underlined
 * heading. DrawLockedNotice sketches an output page, veils it, and sets a padlock and the notice
 * on a plate. The anonymous-namespace helpers hold the geometry, and nothing restores the
 * painter's pen, brush or font afterwards.
 */
#include "res/skins/PanelFaces.h"

#include "res/GraphColors.h"
#include "res/SkinTable.h"
#include "res/skins/PresetPanelSkins.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <cmath>

namespace res {

namespace {

constexpr int kBandHeight = 56; // the title band: the panel's connect, minimize and close sit on it

QString Line(const QString& caption, int index)
{
    // QStringList::value gives an empty string past the last line, so asking "VRQA730\nPresets"
    // for kPanelFaceNote yields empty text instead of failing.
    return caption.split(QLatin1Char('\n')).value(index);
}

QFont CaptionFontOf(int pixels, bool bold)
{
    QFont font = SkinCaptionFont();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void DrawTitleBand(QPainter& p, const QRect& rect, const QString& title)
{
    const QRect band(rect.left(), rect.top(), rect.width(), kBandHeight);
    p.fillRect(band, SkinColors::TitleBar());
    // band.bottom() is top + 55, so this strip fills rows 53 to 55, the band's last three.
    p.fillRect(QRect(band.left(), band.bottom() - 2, band.width(), 3), SkinColors::Accent());
    p.setFont(CaptionFontOf(18, true));
    p.setPen(SkinColors::TitleText());
    p.drawText(band, Qt::AlignCenter, title);
}

// A padlock centred on centre, size pixels tall.
void DrawPadlock(QPainter& p, const QPointF& centre, qreal size, const QColor& color)
{
    // All sizes are fractions of size: at 120 the body is 93.6 by 67.2, with its centre 24 below
    // centre to leave room above for the shackle.
    const qreal bodyW = size * 0.78, bodyH = size * 0.56;
    const QRectF body(centre.x() - bodyW / 2, centre.y() - bodyH / 2 + size * 0.2, bodyW, bodyH);
    const qreal shackleW = bodyW * 0.62;
    QPainterPath shackle;
    // The legs start 2 px inside the body, so the body drawn afterwards hides their ends; the -180
    // degree sweep runs from the left leg over the top to the right one.
    shackle.moveTo(centre.x() - shackleW / 2, body.top() + 2);
    shackle.lineTo(centre.x() - shackleW / 2, body.top() - size * 0.2);
    shackle.arcTo(QRectF(centre.x() - shackleW / 2, body.top() - size * 0.2 - shackleW / 2, shackleW, shackleW), 180,
                  -180);
    shackle.lineTo(centre.x() + shackleW / 2, body.top() + 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, size * 0.11, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(shackle);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRoundedRect(body, size * 0.08, size * 0.08);
    // The keyhole.
    p.setBrush(SkinColors::TextOnAccent());
    // The hole and slot take the text-on-accent colour so they read as cut through the body.
    const QPointF hole(centre.x(), body.center().y() - bodyH * 0.08);
    p.drawEllipse(hole, size * 0.06, size * 0.06);
    p.drawRect(QRectF(hole.x() - size * 0.025, hole.y(), size * 0.05, bodyH * 0.25));
}

// The output page as it would be behind the lock: its response graph over the band faders.
void DrawOutputPageSketch(QPainter& p, const QRect& rect, const QString& plate)
{
    p.fillRect(rect, SkinColors::Face());
    // Inset 20 px on each side and 16 px from the top, the graph takes two fifths of the height;
    // the faders fill the rest below it.
    const QRect graph(rect.left() + 20, rect.top() + 16, rect.width() - 40, rect.height() * 2 / 5);
    p.fillRect(graph, GraphColors::Backdrop());
    p.setPen(QPen(GraphColors::Backdrop().lighter(160), 1));
    for (int i = 1; i < 10; ++i) {
        const int x = graph.left() + graph.width() * i / 10;
        p.drawLine(x, graph.top(), x, graph.bottom());
    }
    for (int i = 1; i < 6; ++i) {
        const int y = graph.top() + graph.height() * i / 6;
        p.drawLine(graph.left(), y, graph.right(), y);
    }
    p.setFont(CaptionFontOf(graph.height() / 3, true));
    p.setPen(GraphColors::Backdrop().lighter(150));
    p.drawText(graph, Qt::AlignCenter, plate);
    QPainterPath curve;
    for (int x = 0; x <= graph.width(); x += 4) {
        const double t = double(x) / graph.width();
        // A damped sine sampled every 4 px: the swing is at most 18 percent of the graph's height
        // and shrinks by e^-t across the width.
        const double y = graph.center().y() - graph.height() * 0.18 * std::sin(t * 9.0) * std::exp(-t);
        x == 0 ? curve.moveTo(graph.left() + x, y) : curve.lineTo(graph.left() + x, y);
    }
    p.setPen(QPen(SkinColors::AccentHover(), 2));
    p.drawPath(curve);

    // Thirty-one band faders under the graph.
    const int top = graph.bottom() + 24, bottom = rect.bottom() - 20;
    const qreal step = qreal(graph.width()) / 31;
    for (int band = 0; band < 31; ++band) {
        const qreal x = graph.left() + step * (band + 0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(SkinColors::Border());
        p.drawRoundedRect(QRectF(x - 2, top, 4, bottom - top), 2, 2);
        // 0.5 + 0.3 sin(0.7 band) keeps each knob between 20 and 80 percent of its track.
        const qreal knob = top + (bottom - top) * (0.5 + 0.3 * std::sin(band * 0.7));
        p.setBrush(SkinColors::FaceHover());
        p.setPen(QPen(SkinColors::Border(), 1));
        p.drawRoundedRect(QRectF(x - step * 0.3, knob - 6, step * 0.6, 12), 2, 2);
    }
}

} // namespace

void DrawRemotePanel(QPainter& p, const QRect& rect, const QString& caption)
{
    p.fillRect(rect, SkinColors::Face());
    DrawTitleBand(p, rect, Line(caption, kPanelFaceTitle));
    const QString heading = Line(caption, kPanelFaceHeading);
    const QString note = Line(caption, kPanelFaceNote);
    // A note line means the start view, with the heading large and the note under it; with neither
    // note nor heading, as for "VRQA730\n", only the band is drawn.
    if (!note.isEmpty()) {
        const QRect middle(rect.left(), rect.top() + 150, rect.width(), 120);
        p.setFont(CaptionFontOf(72, true));
        p.setPen(SkinColors::Accent());
        p.drawText(middle, Qt::AlignCenter, heading);
        p.setFont(CaptionFontOf(14, false));
        p.setPen(SkinColors::Text());
        p.drawText(QRect(rect.left(), middle.bottom() + 4, rect.width(), 24), Qt::AlignCenter, note);
        return;
    }
    if (heading.isEmpty())
        return;
    const QRect line(rect.left(), rect.top() + kBandHeight + 12, rect.width(), 36);
    p.setFont(CaptionFontOf(20, true));
    p.setPen(SkinColors::Text());
    p.drawText(line, Qt::AlignCenter, heading);
    p.fillRect(QRect(rect.center().x() - 40, line.bottom() + 2, 80, 2), SkinColors::Accent());
}

void DrawLockedNotice(QPainter& p, const QRect& rect, const QString& caption)
{
    DrawOutputPageSketch(p, rect, Line(caption, kPanelFaceTitle));
    QColor veil = SkinColors::TitleBar();
    veil.setAlpha(200);
    p.fillRect(rect, veil);

    // rect.center() rounds down, giving 639 for a 1280 px rect at x 0; the added 0.5 puts the
    // padlock on the true middle. A height of 607 puts the centre near y 218.5.
    const QPointF centre(rect.center().x() + 0.5, rect.top() + rect.height() * 0.36);
    // A plate under the padlock and the notice, so the text stands clear of the sketch.
    QColor plate = SkinColors::TitleBar().darker(120);
    plate.setAlpha(235);
    p.setPen(QPen(SkinColors::Accent(), 1));
    p.setBrush(plate);
    // The plate spans from 100 above the centre to 205 below it, under both the padlock, whose arc
    // tops out about 63 above centre at size 120, and the heading.
    p.drawRoundedRect(QRectF(centre.x() - 400, centre.y() - 100, 800, 305), 12, 12);
    DrawPadlock(p, centre, 120, SkinColors::AccentHover());
    p.setPen(SkinColors::TitleText());
    p.setFont(CaptionFontOf(34, true));
    const int textTop = int(centre.y()) + 96;
    p.drawText(QRect(rect.left(), textTop, rect.width(), 48), Qt::AlignCenter, Line(caption, kPanelFaceHeading));
    p.setFont(CaptionFontOf(18, false));
    p.drawText(QRect(rect.left() + 40, textTop + 56, rect.width() - 80, 60), Qt::AlignHCenter | Qt::AlignTop |
               Qt::TextWordWrap, Line(caption, kPanelFaceNote));
}

} // namespace res
