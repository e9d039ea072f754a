/*
 * Double-buffers painting onto a QPainter for the lifetime of the object.
 */
#include "controls/progress/MyMemDC.h"

#include <QPaintDevice>

namespace {

QRect ClipBoxOf(const QPainter& target)
{
    const QPaintDevice* device = target.device();
    // With no clipping the whole device is the box; a missing device gives an empty box.
    const QRect all(0, 0, device ? device->width() : 0, device ? device->height() : 0);
    return target.hasClipping() ? target.clipBoundingRect().toAlignedRect().intersected(all) : all;
}

} // namespace

CMyMemDC::CMyMemDC(QPainter& target)
    : m_target(target),
      m_rect(ClipBoxOf(target)),
      m_bOffScreen(!target.device() || target.device()->devType() != QInternal::Printer),
      m_pDraw(&target)
{
    // A printer or an empty box leaves m_pDraw on the target, so drawing goes there directly.
    if (!m_bOffScreen || m_rect.isEmpty())
        return;
    m_image = QImage(m_rect.size(), QImage::Format_ARGB32_Premultiplied);
    // A transparent start and the translation let callers draw in target coordinates onto only the
    // clip box.
    m_image.fill(Qt::transparent);
    m_offScreen.begin(&m_image);
    m_offScreen.setFont(target.font());
    m_offScreen.translate(-m_rect.topLeft());
    m_pDraw = &m_offScreen;
}

CMyMemDC::~CMyMemDC()
{
    // Copies the image only when this object actually drew off-screen.
    if (m_pDraw != &m_offScreen)
        return;
    m_offScreen.end();
    m_target.drawImage(m_rect.topLeft(), m_image);
}
