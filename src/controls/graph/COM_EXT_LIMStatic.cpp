/*
 * Draws a limiter's static plot for one output on a 420-step level scale. InitLayout sizes the
 * client and plot rectangles, SetScaleMode(3) derives the pixel size of one step from the plot,
 * and SelectOutput or Refresh reload the shown output's limiter block and redraw. InitLayout must
 * run before SetScaleMode and SelectOutput, since both read m_rcPlot. paintEvent fills the widget,
 * then draws labels, the framed grid and, once an output is loaded, the dashed guide.
 */
#include "controls/graph/COM_EXT_LIMStatic.h"

#include "controls/graph/GraphGrid.h"
#include "controls/graph/GraphText.h"
#include "model/records/CurveColours.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SharedDrawing.h"
#include "res/GraphColors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kOutputs = 12;
constexpr int kColouredOutputs = 8;
constexpr int kGuideInset = 2; // the guide stays off the frame by this much at both ends

// Output level labels (left column) and input level labels (under the plot), by scale step.
struct ScaleLabel {
    int step;
    const char* text;
    int offset; // pixels from the scale position to the label's top or left
};
constexpr ScaleLabel kOutputLabels[] = {{120, "  0", -7}, {220, "-10", -7}, {320, "-20", -7}, {420, "-30", -7}};
constexpr ScaleLabel kInputLabels[] = {{100, "-20", -8}, {200, "-10", -8}, {300, "0", -3}, {420, "12", -7}};
constexpr int kGridSteps[] = {100, 200, 300}; // input -20, -10, 0 dB
constexpr int kRowSteps[] = {120, 220, 320};  // output 0, -10, -20 dB

QFont PlotFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(FontCellHeightToPixelSize(14));
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

CCOM_EXT_LIMStatic::CCOM_EXT_LIMStatic(QWidget* parent, UINT id) : CControlWnd(parent, id)
{
    setFocusPolicy(Qt::ClickFocus);
}

void CCOM_EXT_LIMStatic::InitLayout()
{
    // The plot is inset 20 pixels left for the level labels, 5 at the top, 10 right and 15 at the
    // bottom for the input labels; a 300×200 widget gives a plot from (20, 5) to (290, 185).
    m_rcClient = CRect(0, 0, width(), height());
    m_rcPlot = CRect(m_rcClient.left + 20, m_rcClient.top + 5, m_rcClient.right - 10, m_rcClient.bottom - 15);
}

void CCOM_EXT_LIMStatic::SetScaleMode(int mode)
{
    m_nScaleMode = mode;
    if (mode != kLevelScaleMode)
        return;
    // With a 180-pixel-high plot one step is 180 / 420 ≈ 0.43 pixels, so step 120 (0 dB) falls
    // about 51 pixels below the top. Other modes keep the previous steps.
    m_dStepY = double(m_rcPlot.Height()) / kScaleSteps;
    m_dStepX = double(m_rcPlot.Width()) / kScaleSteps;
}

void CCOM_EXT_LIMStatic::SelectOutput(int i)
{
    m_nOutput = i;
    // Without attached data, or for an index outside 0-11, no output is shown: the guide is hidden
    // and ReadDynamicsBlock leaves the block with its previous bytes.
    m_pOutData = m_pData && i >= 0 && i < kOutputs ? m_pData->GetOutData(i) : nullptr;
    ReadDynamicsBlock();
    m_ptStart = QPointF(m_rcPlot.left, m_rcPlot.bottom - kGuideInset);
    // Only indices 0-7 take a colour here; for 8-11 m_clrCurve keeps its previous value.
    if (i >= 0 && i < kColouredOutputs)
        m_clrCurve = g_clrOut[i];
    RedrawNow();
}

void CCOM_EXT_LIMStatic::Refresh()
{
    ReadDynamicsBlock();
    RedrawNow();
}

void CCOM_EXT_LIMStatic::SetSpinEditPair1(CNumSpin* spin, CNumEdit* edit)
{
    m_pSpin1 = spin;
    m_pEdit1 = edit;
}

void CCOM_EXT_LIMStatic::SetSpinEditPair2(CNumSpin* spin, CNumEdit* edit)
{
    m_pSpin2 = spin;
    m_pEdit2 = edit;
}

void CCOM_EXT_LIMStatic::ReadDynamicsBlock()
{
    // Null output data leaves m_byDynBlock unchanged.
    if (m_pOutData)
        m_pOutData->GetLimiterBlock(m_byDynBlock.data());
}

// The unity line's +12 dB end, pulled in like its start.
QPointF CCOM_EXT_LIMStatic::GuideEnd() const
{
    return QPointF(m_rcPlot.right - kGuideInset, m_rcPlot.top + kGuideInset);
}

void CCOM_EXT_LIMStatic::DrawLabels(QPainter& painter) const
{
    const QColor text = res::GraphColors::DynamicsLabel();
    const QColor back = res::GraphColors::DynamicsPlot();
    const int top = m_rcPlot.top;
    // The +12 dB label sits at the plot's top edge, shifted up 5 pixels.
    TextOutAt(painter, QPoint(2, top - 5), QStringLiteral(" 12"), text, back);
    for (const ScaleLabel& label : kOutputLabels)
        TextOutAt(painter, QPoint(2, top + int(m_dStepY * label.step + label.offset)), QString::fromLatin1(label.text),
                  text, back);
    // m_dStepY * 420 is the plot height, truncated, so the input labels start at the plot's bottom
    // edge.
    const int below = top + int(m_dStepY * kScaleSteps);
    for (const ScaleLabel& label : kInputLabels)
        TextOutAt(painter, QPoint(m_rcPlot.left + label.offset + int(m_dStepX * label.step), below),
                  QString::fromLatin1(label.text), text, back);
}

void CCOM_EXT_LIMStatic::DrawGrid(QPainter& painter) const
{
    DrawPlotFrame(painter, platform::ui::ToQRect(m_rcPlot), res::GraphColors::DynamicsPlot(),
                  res::GraphColors::RecordBorder());
    std::array<int, std::size(kRowSteps)> ys{};
    std::array<int, std::size(kGridSteps)> xs{};
    for (std::size_t i = 0; i < ys.size(); ++i)
        ys[i] = m_rcPlot.top + int(m_dStepY * kRowSteps[i]);
    for (std::size_t i = 0; i < xs.size(); ++i)
        xs[i] = m_rcPlot.left + int(m_dStepX * kGridSteps[i]);
    // Passing m_rcPlot.right - 1 as the exclusive end makes horizontal lines stop at column
    // m_rcPlot.right - 2.
    DrawHorizontalGridLines(painter, ys, m_rcPlot.left, m_rcPlot.right - 1, res::GraphColors::DynamicsGrid());
    DrawVerticalGridLines(painter, xs, m_rcPlot.top, m_rcPlot.bottom, res::GraphColors::DynamicsGrid());
}

void CCOM_EXT_LIMStatic::DrawGuide(QPainter& painter) const
{
    // save and restore keep the antialiasing, clip and dashed pen from staying on the painter
    // after the guide.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(platform::ui::ToQRect(m_rcClient));
    painter.setPen(QPen(res::GraphColors::DynamicsGuide(), 2, Qt::DashLine));
    painter.drawLine(m_ptStart, GuideEnd());
    painter.restore();
}

void CCOM_EXT_LIMStatic::paintEvent(QPaintEvent*)
{
    // Modes other than 3 paint nothing, not even the background.
    if (m_nScaleMode != kLevelScaleMode)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), res::GraphColors::DynamicsPlot());
    painter.setFont(PlotFont());
    DrawLabels(painter);
    DrawGrid(painter);
    if (m_pOutData)
        DrawGuide(painter);
}

void CCOM_EXT_LIMStatic::mousePressEvent(QMouseEvent*)
{
    // The click position is ignored.
    setFocus(Qt::MouseFocusReason);
}
