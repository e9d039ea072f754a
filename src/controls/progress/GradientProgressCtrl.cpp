#include "controls/progress/GradientProgressCtrl.h"

#include "controls/common/DrawText.h"
#include "controls/progress/GradientBands.h"
#include "controls/progress/MyMemDC.h"
#include "platform/ui/QtConvert.h"
#include "res/SkinTable.h"

#include <QPaintEvent>

#include <algorithm>

using platform::ui::FromQColor;
using platform::ui::ToQColor;

CGradientProgressCtrl::CGradientProgressCtrl(QWidget* parent, UINT id)
    : CControlWnd(parent, id),
      m_crStart(FromQColor(res::SkinColors::ProgressStart())),
      m_crEnd(FromQColor(res::SkinColors::ProgressEnd())),
      m_crBk(FromQColor(res::SkinColors::Face())),
      m_crText(FromQColor(res::SkinColors::Text()))
{
}

void CGradientProgressCtrl::SetRange(int lower, int upper)
{
    m_nLower = lower;
    m_nUpper = upper;
    m_nPos = lower;
    RequestRepaint(PBM_SETRANGE, 0);
}

void CGradientProgressCtrl::SetPos(int pos)
{
    const int stored = std::min(pos, m_nUpper.load());
    m_nPos = stored;
    RequestRepaint(PBM_SETPOS, WPARAM(stored));
}

void CGradientProgressCtrl::StepIt()
{
    const int pos = m_nPos.fetch_add(m_nStep.load()) + m_nStep.load();
    RequestRepaint(PBM_SETPOS, WPARAM(pos));
}

// Posted even on the GUI thread, so a caller never paints inside its own call. One request at a time is enough:
// the paint shows whatever is stored when it runs, so a fast worker does not flood the GUI thread's queue.
void CGradientProgressCtrl::RequestRepaint(UINT message, WPARAM wParam)
{
    if (!m_bRepaintPending.exchange(true))
        platform::PostMessage(GetSafeHwnd(), message, wParam, 0);
}

LRESULT CGradientProgressCtrl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == PBM_SETPOS || message == PBM_SETRANGE) {
        m_bRepaintPending = false;
        update();
        return 0;
    }
    return CControlWnd::OnMessage(message, wParam, lParam);
}

QString CGradientProgressCtrl::PercentText(int lower, int upper, int pos)
{
    const double percent = double(pos - lower) * 100.0 / double(upper - lower);
    return QString::asprintf(pos == upper ? "%3.0f %%" : "%3.2f %%", percent);
}

void CGradientProgressCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect client = rect();
    const int lower = m_nLower.load();
    const int upper = m_nUpper.load();
    const int pos = m_nPos.load();
    if (!(lower < pos && pos <= upper)) {
        painter.fillRect(client.adjusted(-2, -2, 2, 2), ToQColor(m_crBk));
        return;
    }
    // The bar scales by position / upper bound. An upper bound of 0 (reachable only with a negative lower bound)
    // would divide by zero: such a bar fills no more than its first band.
    const bool vertical = GetStyle() & PBS_VERTICAL;
    const int far = vertical ? client.height() : client.width();
    const double fraction = upper != 0 ? std::clamp(double(pos) / double(upper), 0.0, 1.0) : 0.0;
    {
        CMyMemDC memDC(painter);
        DrawGradient(memDC.Painter(), client, int(fraction * far));
    }
    if (m_bShowPercent) {
        painter.setPen(ToQColor(m_crText));
        DrawText(painter, client, PercentText(lower, upper, pos), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

void CGradientProgressCtrl::DrawGradient(QPainter& painter, const QRect& client, int extent) const
{
    const bool vertical = GetStyle() & PBS_VERTICAL;
    const int far = vertical ? client.height() : client.width();
    const GradientFill fill = GradientBands(m_crStart, m_crEnd, far, extent);
    // Bands run one pixel past the client area across the bar, as the platform's rectangles do.
    auto bandRect = [&](int from, int to) {
        return vertical ? QRect(0, from, client.width() + 1, to - from) : QRect(from, 0, to - from, client.height() + 1);
    };
    for (const GradientBand& band : fill.bands)
        painter.fillRect(bandRect(band.from, band.to), ToQColor(band.color));
    if (fill.backgroundFrom >= 0)
        painter.fillRect(bandRect(fill.backgroundFrom, far), ToQColor(m_crBk));
}
