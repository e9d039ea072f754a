// The graph's painting: the frame with its scale labels, then the plot of the shown record in named passes. Both
// go through an off-screen picture of their area.
#include "controls/graph/CFStatic.h"

#include "controls/common/DrawText.h"
#include "controls/common/MemDC.h"
#include "controls/graph/GraphGrid.h"
#include "controls/graph/GraphText.h"
#include "controls/graph/PlotObstacles.h"
#include "model/document/SessionState.h"
#include "model/filters/KTVEQ.h"
#include "model/records/CurveColours.h"
#include "model/records/KTV_Data.h"
#include "model/records/ViewState.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SkinService.h"
#include "res/GraphColors.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QPolygonF>

#include <algorithm>
#include <optional>
#include <vector>

using platform::ui::ToQRect;
using res::GraphColors;

namespace {

constexpr UINT kWatermarkSkin = 1268;
constexpr QPoint kWatermarkAt(258, 103);
constexpr int kCurvePen = 2;
constexpr int kOtherOutputPen = 3;
constexpr int kEmptyPlotRows = 12;
constexpr int kRecordPlotRows = 8;
constexpr int kLastGridRow = 8;
constexpr int kScaleLabelLeft = 6;
constexpr int kScaleLabelGap = 8; // free pixels between the dB labels and the plot
constexpr int kDescriptionGap = 2; // free pixels round the selected band's description

// The 241 points as one start point and 80 cubic segments.
void DrawBezierCurve(QPainter& p, const CurvePointsF& pts)
{
    QPainterPath path(pts[0]);
    for (std::size_t i = 1; i + 2 < pts.size(); i += 3)
        path.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
    p.drawPath(path);
}

// As separate segments: the painter strokes wide antialiased segments on a fast path, while the same points as one
// polyline take about five times as long, too slow for twelve curves in a drag. Square caps close the joints.
void DrawPolylineCurve(QPainter& p, const CurvePointsF& pts)
{
    std::vector<QLineF> lines;
    lines.reserve(pts.size());
    for (std::size_t i = 1; i < pts.size(); ++i)
        lines.emplace_back(pts[i - 1], pts[i]);
    p.drawLines(lines.data(), int(lines.size()));
}

QPen CurvePen(const QColor& color, int width)
{
    return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QString BandLabel(const CFilter& band, int index)
{
    switch (band.GetType()) {
    case CFilter::kHighPass: return QStringLiteral("H");
    case CFilter::kLowPass: return QStringLiteral("L");
    default: return QString::number(index + 1);
    }
}

} // namespace

struct CFStatic::PlotStyle {
    QColor fill;
    QColor border;
    QColor bandArea;
    int rowDivisions = kRecordPlotRows;
    int lastGridLine = kGridFrequencyCount - 1;
    bool watermark = false;
    bool bezier = true;
    // Music and output: the selection is kept, and drawn red. Effect and microphone: the band to select is drawn
    // in white and outlined in the record's colour, compact or not.
    bool keepsSelection = true;
    QColor markerOutline;
    QColor description;
};

CFStatic::PlotStyle CFStatic::StyleOf(int mode) const
{
    PlotStyle s;
    s.fill = GraphColors::MusicPlot();
    s.border = GraphColors::Scale();
    s.bandArea = GraphColors::MusicBandArea();
    s.markerOutline = GraphColors::Selected();
    s.description = GraphColors::Selected();
    switch (mode) {
    case kModeNone:
        s.border = GraphColors::Label();
        s.rowDivisions = kEmptyPlotRows;
        break;
    case kModeEffect:
    case kModeMic:
        s.border = GraphColors::RecordBorder();
        s.rowDivisions = kEmptyPlotRows;
        s.keepsSelection = false;
        s.markerOutline = platform::ui::ToQColor(mode == kModeEffect ? m_pEffect->GetColor() : m_pShownMic->GetColor());
        s.description = GraphColors::Label();
        break;
    case kModeOutput:
        s.fill = GraphColors::Backdrop();
        s.bandArea = GraphColors::OutputBandArea();
        s.lastGridLine = kGridFrequencyCount;
        s.watermark = true;
        s.bezier = false;
        break;
    default: break;
    }
    return s;
}

void CFStatic::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!ToQRect(m_rcPlot).contains(event->rect()))
        PaintFrame(painter);
    if (PlotIsDrawn())
        PaintPlot(painter);
}

void CFStatic::PaintFrame(QPainter& target) const
{
    const QRect client = rect();
    CMemDC dc(target, &client);
    QPainter& p = dc.Painter();
    p.fillRect(client, GraphColors::Backdrop());
    p.setFont(GraphDefaultFont());
    const QFontMetrics metrics(p.font());
    const QColor text = GraphColors::Scale();
    const QColor back = GraphColors::Backdrop();
    const int eighth = m_rcPlot.Height() / 8;
    const struct {
        const char* text;
        int y;
    } gains[] = {{"+12", 5}, {"+6", 2 * eighth + 3}, {"0dB", 4 * eighth + 3}, {"-6", 6 * eighth + 3},
                 {"-12", m_rcPlot.Height()}};
    // In this font the widest dB label at its place would end a few pixels before the plot, beside the label of a
    // band at 20 Hz on the same row: the column moves left just enough to keep a clear gap.
    int widest = 0;
    for (const auto& g : gains)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromLatin1(g.text)));
    const int column = std::clamp(m_rcPlot.left - kScaleLabelGap - widest, 0, kScaleLabelLeft);
    for (const auto& g : gains)
        TextOutAt(p, QPoint(column, g.y), QString::fromLatin1(g.text), text, back);

    const int width = m_rcPlot.Width();
    const struct {
        const char* text;
        int x;
    } freqs[] = {{"20", 31},
                 {"100", FrequencyX(100, width, m_rcPlot.left) - 10},
                 {"1K", FrequencyX(1000, width, m_rcPlot.left) - 8},
                 {"10K", FrequencyX(10000, width, m_rcPlot.left) - 10},
                 {"20K", FrequencyX(20000, width, m_rcPlot.left) - 15},
                 {"40K", FrequencyX(40000, width, m_rcPlot.left) - 15}};
    // A label that would run past the right edge ends inside it, as far in as the dB column stands.
    for (const auto& f : freqs) {
        const QString label = QString::fromLatin1(f.text);
        const int x = std::min(f.x, client.width() - column - metrics.horizontalAdvance(label));
        TextOutAt(p, QPoint(x, m_rcPlot.bottom), label, text, back);
    }
}

void CFStatic::PaintPlot(QPainter& target)
{
    const QRect plot = ToQRect(m_rcPlot);
    if (plot.isEmpty())
        return;
    CMemDC dc(target, &plot);
    QPainter& p = dc.Painter();
    p.setClipRect(plot);
    if (m_nMode == kModeNone)
        PaintEmptyPlot(p);
    else
        PaintRecordPlot(p, StyleOf(m_nMode));
}

void CFStatic::PaintEmptyPlot(QPainter& p) const
{
    const PlotStyle style = StyleOf(kModeNone);
    const QRect plot = ToQRect(m_rcPlot);
    DrawPlotFrame(p, plot, style.fill, style.border);
    DrawVerticalGridLines(p, std::span(m_nGridX).subspan(1, std::size_t(style.lastGridLine)), m_rcPlot.top,
                          m_rcPlot.bottom, GraphColors::Scale());
    DrawGridRows(p, plot, style.rowDivisions, 1, kLastGridRow, GraphColors::Scale());
}

void CFStatic::PaintRecordPlot(QPainter& p, const PlotStyle& style)
{
    const QRect plot = ToQRect(m_rcPlot);
    DrawPlotFrame(p, plot, style.fill, style.border);
    if (style.watermark)
        p.drawPixmap(kWatermarkAt, platform::ui::LoadSkin(kWatermarkSkin, QSize(565, 74)));
    if (style.keepsSelection)
        ApplyBandToSelect();
    PaintBandArea(p, style);
    DrawVerticalGridLines(p, std::span(m_nGridX).subspan(1, std::size_t(style.lastGridLine)), m_rcPlot.top,
                          m_rcPlot.bottom, GraphColors::Scale());
    DrawGridRows(p, plot, style.rowDivisions, 1, kLastGridRow, GraphColors::Scale());
    UpdateShownCurve();
    // With a band to describe, what is drawn from here on is noted, so that the description covers none of it.
    std::optional<PlotObstacles> obstacles;
    if (DrawnBand(style))
        obstacles.emplace(plot);
    PlotObstacles* drawn = obstacles ? &*obstacles : nullptr;
    PaintCurves(p, drawn);
    p.setFont(GraphDefaultFont());
    PaintBandLabels(p, style, drawn);
    if (drawn)
        PaintSelectionMarks(p, style, *drawn);
}

CFilter* CFStatic::DrawnBand(const PlotStyle& style) const
{
    if (style.keepsSelection)
        return m_pSelBand;
    if (m_pShownEQ && m_nBandToSelect >= 0 && m_nBandToSelect < m_pShownEQ->GetSize())
        return m_pShownEQ->GetAt(m_nBandToSelect);
    return nullptr;
}

void CFStatic::PaintBandArea(QPainter& p, const PlotStyle& style) const
{
    const CFilter* band = DrawnBand(style);
    if (!band)
        return;
    QPolygon outline;
    outline.reserve(int(band->m_ptCurve.size()));
    for (const CPoint& pt : band->m_ptCurve)
        outline << QPoint(pt.x, pt.y);
    p.setPen(QPen(style.bandArea, 1));
    p.setBrush(style.bandArea);
    p.drawPolygon(outline);
}

void CFStatic::PaintCurves(QPainter& p, PlotObstacles* drawn)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    const auto stroke = [&](const QColor& color, int width, const CurvePointsF& points, bool bezier) {
        const auto draw = [&](QPainter& painter) {
            bezier ? DrawBezierCurve(painter, points) : DrawPolylineCurve(painter, points);
        };
        p.setPen(CurvePen(color, width));
        draw(p);
        if (drawn)
            drawn->AddStroke(width, draw);
    };
    switch (m_nMode) {
    case kModeEffect: {
        QColor color;
        stroke(*m_pEffect->GetCurveColor(&color), kCurvePen, m_pEffect->m_ptEqCurveF, true);
        break;
    }
    case kModeMic: stroke(m_pShownMic->GetCurveColor(), kCurvePen, m_pShownMic->m_ptEqCurveF, true); break;
    case kModeMusic: stroke(g_clrMusicCurve, kCurvePen, m_pShownMusic->m_ptEqCurveF, true); break;
    case kModeOutput:
        for (int i = 0; i < kOutputCount; ++i) {
            if (i == m_nShownOut || !g_bShowLine[i])
                continue;
            CKTV_OutData* other = m_pData->GetOutData(i);
            other->UpdateCurve();
            stroke(other->GetCurveColor(), kOtherOutputPen, other->m_ptEqCurveF, false);
        }
        stroke(m_pShownOut->GetCurveColor(), kCurvePen, m_pShownOut->m_ptEqCurveF, false);
        break;
    default: break;
    }
    p.restore();
}

void CFStatic::PaintBandLabels(QPainter& p, const PlotStyle& style, PlotObstacles* drawn) const
{
    const int size = m_pShownEQ->GetSize();
    const int count = m_nMode == kModeMusic && g_nEditMode == 1 ? std::min(size, kMusicPickCount) : size;
    for (int i = count - 1; i >= 0; --i) {
        const CFilter& band = *m_pShownEQ->GetAt(i);
        const CRect& square = band.m_rcHandle;
        UINT align = DT_CENTER;
        if (square.right == m_rcPlot.right)
            align = DT_LEFT;
        else if (band.GetFreq() <= 20)
            align = DT_RIGHT;
        else if (band.GetFreq() >= 40000)
            align = DT_LEFT;
        const bool selected = style.keepsSelection && &band == m_pSelBand;
        p.setPen(selected ? GraphColors::Selected() : GraphColors::Label());
        const QString label = BandLabel(band, i);
        const UINT format = align | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX;
        DrawText(p, ToQRect(square), label, format);
        if (drawn)
            drawn->AddRect(p.boundingRect(ToQRect(square), QtTextFlags(format), label));
    }
}

void CFStatic::PaintSelectionMarks(QPainter& p, const PlotStyle& style, PlotObstacles& drawn)
{
    CFilter* band = DrawnBand(style);
    if (!band)
        return;
    if (band->GetType() == CFilter::kPeq && (!style.keepsSelection || !band->IsCompactLabel())) {
        for (const CRect& marker : {band->m_rcBwLeft, band->m_rcBwRight}) {
            DrawPlotFrame(p, ToQRect(marker), style.bandArea, style.markerOutline);
            drawn.AddRect(ToQRect(marker));
        }
    }
    // The description belongs centred at the top of its box; where numbers, markers or curves are drawn there, it
    // moves to the nearest place clear of them all, so every digit stays readable.
    p.setPen(style.description);
    const QString text = band->GetLabelText();
    const QFontMetrics metrics(p.font());
    const int width = metrics.horizontalAdvance(text);
    const QRect box = DescriptionBox(ToQRect(band->m_rcLabel), width);
    const QRect wanted(box.left() + (box.width() - width) / 2, box.top(), width, metrics.height());
    DrawText(p, drawn.FreePlaceNear(wanted, kDescriptionGap), text, DT_CENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
}

// Next to a band at the low end of the axis the description is wider than its box, and centred it would be cut by
// the plot's edge: it moves inside the plot, staying centred where there is room.
QRect CFStatic::DescriptionBox(const QRect& box, int textWidth) const
{
    if (textWidth <= box.width())
        return box;
    const QRect plot = ToQRect(m_rcPlot);
    const int left =
        std::clamp(box.center().x() - textWidth / 2, plot.left(), std::max(plot.left(), plot.right() - textWidth));
    return QRect(left, box.top(), textWidth, box.height());
}
