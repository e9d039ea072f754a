/*
 * Draws a text as a link and opens it when clicked. Mouse moves and leaving the widget set the
 * hover flag, SetHovering repaints only when that flag changes, and paintEvent takes the colour
 * and the underline from it. The release handler clears hover before it hands the window text to
 * the desktop opener.
 */
#include "controls/statics/HyLink.h"

#include "controls/common/DrawText.h"
#include "controls/statics/StaticStyle.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/ShellOpen.h"
#include "res/SkinTable.h"

#include <QMouseEvent>
#include <QPainter>

using platform::ui::FromQColor;
using platform::ui::ToQColor;

CHyLink::CHyLink(QWidget* parent, UINT id)
    : CControlWnd(parent, id),
      m_crText(FromQColor(res::SkinColors::Text())),
      m_crHover(FromQColor(res::SkinColors::Alert())),
      m_crBk(FromQColor(res::SkinColors::LinkBackground()))
{
    SetHandCursor(true);
}

COLORREF CHyLink::DrawnTextColor() const
{
    return m_bHovering ? m_crHover : m_crText;
}

void CHyLink::SetHovering(bool hovering)
{
    // Returning on an unchanged state keeps every mouse move from forcing a repaint.
    if (m_bHovering == hovering)
        return;
    m_bHovering = hovering;
    RedrawNow();
}

void CHyLink::mouseMoveEvent(QMouseEvent* event)
{
    SetHovering(rect().contains(event->position().toPoint()));
    CControlWnd::mouseMoveEvent(event);
}

void CHyLink::leaveEvent(QEvent* event)
{
    SetHovering(false);
    CControlWnd::leaveEvent(event);
}

void CHyLink::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the control, or with another button, opens nothing, so dragging off the
    // link cancels the click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    SetHovering(false);
    platform::ui::ShellOpen(GetWindowText());
}

void CHyLink::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(m_crBk));
    QFont textFont = font();
    textFont.setUnderline(m_bHovering);
    painter.setFont(textFont);
    painter.setPen(ToQColor(DrawnTextColor()));
    DrawText(painter, rect(), GetWindowText(), StaticTextFormat(GetStyle()));
}
