/*
 * Keeps two copies of the twelve segment states. SetLevel decodes the bits into m_byLit, copies
 * any difference into m_byDrawn and draws only then, and paintEvent paints from m_byDrawn alone.
 */
#include "controls/statics/SLamp.h"

#include "res/SkinTable.h"

#include <QPainter>

namespace {

QColor LitColor(int segment)
{
    switch (segment) {
    case 9: return res::SkinColors::LampYellow();
    case 10: return res::SkinColors::LampOrange();
    case 11: return res::SkinColors::LampRed();
    default: return res::SkinColors::LampGreen();
    }
}

} // namespace

CSLamp::CSLamp(QWidget* parent, UINT id) : CControlWnd(parent, id)
{
    // Both copies start lit, so every segment shows lit until the first SetLevel or ClearLevel.
    m_byLit.fill(1);
    m_byDrawn.fill(1);
}

void CSLamp::InitLayout()
{
    // One spare segment width covers the eleven one-pixel gaps: a 156-pixel lamp gets 12-pixel
    // segments, and the last one spans 143 to 155.
    m_segment = QSize(width() / (kSegments + 1), height());
}

void CSLamp::SetLevel(UINT nLevel)
{
    m_byLit[11] = (nLevel & 0x10) ? 1 : 0;
    m_byLit[10] = (nLevel & 0x20) ? 1 : 0;
    m_byLit[9] = (nLevel & 0x40) ? 1 : 0;
    // Example 0x35: the low nibble 5 lights greens 0-4 and darkens 5-8, 0x20 lights orange, 0x10
    // lights red, and yellow goes dark.
    const UINT green = nLevel & 0x0F;
    if (green <= UINT(kGreenSegments))
        for (int i = 0; i < kGreenSegments; ++i)
            m_byLit[i] = UINT(i) < green ? 1 : 0;

    for (int i = 0; i < kSegments; ++i)
        if (m_byLit[i] != m_byDrawn[i]) {
            m_byDrawn[i] = m_byLit[i];
            m_bChanged = 1;
        }
    // m_bChanged starts at 1 and ClearLevel leaves it at 1, so the first SetLevel, and the next
    // one after a clear, draws even when no segment differs.
    if (!m_bChanged)
        return;
    Draw();
    m_bChanged = 0;
}

void CSLamp::ClearLevel()
{
    m_byLit.fill(0);
    m_byDrawn.fill(0);
    m_bChanged = 1;
    Draw();
}

QRect CSLamp::SegmentRect(int segment) const
{
    // Each segment sits one pixel below the top and one pixel apart from the next.
    return QRect(segment * (m_segment.width() + 1), 1, m_segment.width(), m_segment.height() - 1);
}

void CSLamp::Draw()
{
    RedrawNow();
}

void CSLamp::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), res::SkinColors::LampBack());
    for (int i = 0; i < kSegments; ++i)
        painter.fillRect(SegmentRect(i), m_byDrawn[i] ? LitColor(i) : res::SkinColors::LampDark());
}
