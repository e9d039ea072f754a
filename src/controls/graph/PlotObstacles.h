#pragma once
// What the EQ graph has drawn in its plot that a text laid over the plot must not cover (band numbers, bandwidth
// markers, curves), kept as a mask of the plot, and the free place for such a text nearest to where it belongs.
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>

class PlotObstacles {
public:
    explicit PlotObstacles(const QRect& plot);

    void AddRect(const QRect& rect);
    // Marks what draw(painter) strokes with a pen of the given width; the painter works in the graph's coordinates.
    template <typename Draw>
    void AddStroke(qreal penWidth, Draw&& draw)
    {
        QPainter painter(&m_mask);
        painter.translate(-m_plot.topLeft());
        painter.setPen(QPen(Qt::black, penWidth));
        painter.setBrush(Qt::NoBrush);
        draw(painter);
    }

    // A rectangle of wanted's size inside the plot with nothing marked within gap pixels of it, the one nearest to
    // wanted (wanted itself when it is free); wanted when no place in the plot is free.
    QRect FreePlaceNear(const QRect& wanted, int gap) const;

private:
    bool AnyMarkedIn(const QRect& area) const;

    QRect m_plot;
    QImage m_mask; // the plot's pixels; marked ones are opaque
};
