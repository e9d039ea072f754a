#include "controls/common/MemDC.h"

#include <QPaintDevice>
#include <QPixmap>

namespace {

QRect ClipBox(const QPainter& target)
{
    if (target.hasClipping())
        return target.clipBoundingRect().toAlignedRect();
    const QPaintDevice* device = target.device();
    const QRect whole(0, 0, device->width(), device->height());
    return target.transform().inverted().mapRect(whole);
}

} // namespace

CMemDC::CMemDC(QPainter& target, const QRect* rect, bool copyBackground)
    : m_target(target), m_bMemDC(target.device()->devType() != QInternal::Printer)
{
    m_rect = rect ? *rect : ClipBox(target);
    if (!m_bMemDC)
        return;
    m_deviceRect = target.transform().mapRect(m_rect);
    m_bitmap = QImage(m_deviceRect.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    if (copyBackground)
        StartFromTarget();
    else
        m_bitmap.fill(target.background().color());
    m_painter.emplace(&m_bitmap);
    m_painter->setFont(target.font());
    m_painter->setPen(target.pen());
    m_painter->setBackground(target.background());
    // The caller draws in the target's coordinates.
    QTransform toPicture = target.transform();
    toPicture *= QTransform::fromTranslate(-m_deviceRect.left(), -m_deviceRect.top());
    m_painter->setTransform(toPicture);
}

// A picture of an image or pixmap starts as its pixels; a window's pixels cannot be read back while it paints,
// so its picture starts see-through and lands over what the window already shows, which gives the same result.
void CMemDC::StartFromTarget()
{
    QPaintDevice* device = m_target.device();
    if (device->devType() == QInternal::Image) {
        m_bitmap = static_cast<QImage*>(device)->copy(m_deviceRect).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    } else if (device->devType() == QInternal::Pixmap) {
        m_bitmap = static_cast<QPixmap*>(device)->copy(m_deviceRect).toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
    } else {
        m_bitmap.fill(Qt::transparent);
    }
    if (m_bitmap.size() != m_deviceRect.size().expandedTo(QSize(1, 1))) {
        // A rectangle partly outside the device: keep the size the caller asked for.
        QImage sized(m_deviceRect.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        sized.fill(Qt::transparent);
        QPainter(&sized).drawImage(0, 0, m_bitmap);
        m_bitmap = sized;
    }
}

CMemDC::~CMemDC()
{
    if (!m_bMemDC)
        return;
    m_painter->end();
    m_target.save();
    m_target.resetTransform();
    m_target.drawImage(m_deviceRect.topLeft(), m_bitmap);
    m_target.restore();
}
