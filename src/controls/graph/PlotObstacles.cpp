#include "controls/graph/PlotObstacles.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

// Counts of marked pixels over every rectangle of the mask, each in four reads: entry (x, y) holds the count of
// the rectangle from (0, 0) to (x, y) exclusive.
class MarkedCounts {
public:
    explicit MarkedCounts(const QImage& mask)
        : m_width(mask.width() + 1), m_sums(std::size_t(m_width) * std::size_t(mask.height() + 1), 0)
    {
        for (int y = 0; y < mask.height(); ++y) {
            const uchar* row = mask.constScanLine(y);
            int run = 0;
            for (int x = 0; x < mask.width(); ++x) {
                run += row[x] != 0;
                At(x + 1, y + 1) = At(x + 1, y) + run;
            }
        }
    }

    // r lies inside the mask.
    int In(const QRect& r) const
    {
        return At(r.right() + 1, r.bottom() + 1) - At(r.left(), r.bottom() + 1) - At(r.right() + 1, r.top()) +
               At(r.left(), r.top());
    }

private:
    int& At(int x, int y) { return m_sums[std::size_t(y) * std::size_t(m_width) + std::size_t(x)]; }
    int At(int x, int y) const { return m_sums[std::size_t(y) * std::size_t(m_width) + std::size_t(x)]; }

    int m_width;
    std::vector<int> m_sums;
};

} // namespace

PlotObstacles::PlotObstacles(const QRect& plot) : m_plot(plot), m_mask(plot.size(), QImage::Format_Alpha8)
{
    m_mask.fill(0);
}

void PlotObstacles::AddRect(const QRect& rect)
{
    QPainter painter(&m_mask);
    painter.fillRect(rect.translated(-m_plot.topLeft()), Qt::black);
}

bool PlotObstacles::AnyMarkedIn(const QRect& area) const
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* row = m_mask.constScanLine(y);
        if (std::any_of(row + area.left(), row + area.right() + 1, [](uchar pixel) { return pixel != 0; }))
            return true;
    }
    return false;
}

QRect PlotObstacles::FreePlaceNear(const QRect& wanted, int gap) const
{
    // In mask coordinates: the top-left corners that keep the text and its gap inside the plot, and the area that
    // must be free round a text placed at one of them.
    const QRect text = wanted.translated(-m_plot.topLeft());
    const QRect corners(gap, gap, m_mask.width() - 2 * gap - text.width() + 1,
                        m_mask.height() - 2 * gap - text.height() + 1);
    if (corners.isEmpty())
        return wanted;
    const auto areaAt = [&](QPoint corner) { return QRect(corner, text.size()).adjusted(-gap, -gap, gap, gap); };
    const QPoint from = text.topLeft();
    if (corners.contains(from) && !AnyMarkedIn(areaAt(from)))
        return wanted;

    // Ring by ring outwards (rings of equal largest offset), until no nearer free place can follow.
    const MarkedCounts counts(m_mask);
    const int reach = std::max({std::abs(from.x() - corners.left()), std::abs(from.x() - corners.right()),
                                std::abs(from.y() - corners.top()), std::abs(from.y() - corners.bottom())});
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    QPoint bestAt;
    const auto consider = [&](int dx, int dy) {
        const QPoint corner = from + QPoint(dx, dy);
        const std::int64_t distance = std::int64_t(dx) * dx + std::int64_t(dy) * dy;
        if (distance < best && corners.contains(corner) && counts.In(areaAt(corner)) == 0) {
            best = distance;
            bestAt = corner;
        }
    };
    for (int r = 1; r <= reach && std::int64_t(r) * r < best; ++r) {
        for (int d = -r; d <= r; ++d) {
            consider(d, -r);
            consider(d, r);
        }
        for (int d = -r + 1; d < r; ++d) {
            consider(-r, d);
            consider(r, d);
        }
    }
    if (best == std::numeric_limits<std::int64_t>::max())
        return wanted;
    return QRect(bestAt + m_plot.topLeft(), wanted.size());
}
