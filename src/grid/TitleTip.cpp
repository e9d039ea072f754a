/*
 * A frameless, non-activating top-most window that shows a cell's whole text over the cell. Show
 * appears only when the padded text would overflow the cell, and then grabs the mouse. Leaving the
 * hover area, pressing a button or typing a key hides the tip. The event is then replayed to the
 * window underneath or to the owner.
 */
#include "grid/TitleTip.h"

#include "platform/ui/QtConvert.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/WindowClasses.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using namespace platform::ui;

namespace {

constexpr const char* kTipClass = "CellTitleTip";

QWidget* MakeTipWindow(QWidget* parent)
{
    return new QWidget(parent, Qt::ToolTip);
}

} // namespace

CTitleTip::CTitleTip()
{
    // The window class is registered by the first tip only, and later tips find it present.
    if (!IsWindowClassRegistered(kTipClass))
        RegisterWindowClass(kTipClass, MakeTipWindow);
}

BOOL CTitleTip::Create(QWidget* pOwner)
{
    m_pOwner = pOwner;
    // These flags keep the tip from taking the focus or activating, so the owner keeps the
    // keyboard.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(GetSysColor(COLOR_INFOBK)));
    setPalette(pal);
    setAutoFillBackground(true);
    return TRUE;
}

void CTitleTip::Show(CRect rcCell, const QString& text, int xOffset, const CRect* pHoverRect, const LOGFONT* pFont)
{
    if (!m_pOwner || rcCell.IsRectEmpty())
        return;
    const CRect hover = pHoverRect ? *pHoverRect : rcCell;
    const QPoint origin = m_pOwner->mapToGlobal(QPoint(0, 0));
    // A visible tip is left where it is, and nothing shows while the application has no focus
    // widget.
    if (isVisible() || !QApplication::focusWidget())
        return;

    m_strText = QStringLiteral(" ") + text + QStringLiteral(" ");
    m_font = pFont ? FontFromLogFont(*pFont) : m_pOwner->font();
    const int cx = QFontMetrics(m_font).horizontalAdvance(m_strText);
    rcCell.OffsetRect(origin.x(), origin.y());
    // Example: a cell from 100 to 200 on screen, xOffset 3, text 120 wide. The tip spans 103 to
    // 226, which is past 197, so it shows. Text 80 wide would end at 186, and the tip would not
    // show.
    CRect display(rcCell.left + xOffset, rcCell.top, 0, rcCell.bottom);
    display.right = display.left + cx + xOffset;
    // Only a text that does not fit in the cell is shown.
    if (display.right <= rcCell.right - xOffset)
        return;
    setGeometry(ToQRect(display));
    // The hover area relative to the tip, now that it has its place.
    m_rcHover = hover;
    m_rcHover.OffsetRect(origin.x() - display.left, origin.y() - display.top);
    show();
    raise();
    // The grab sends every mouse move to the tip, even outside it, which is how leaving the hover
    // area is noticed.
    grabMouse();
}

void CTitleTip::Hide()
{
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    hide();
}

QWidget* CTitleTip::TargetAt(QPoint global) const
{
    QWidget* target = QApplication::widgetAt(global);
    return (!target || target == this) ? m_pOwner : target;
}

void CTitleTip::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (m_rcHover.PtInRect({p.x(), p.y()}))
        return;
    // The tip hides first, then replays the move so the window under the pointer sees it.
    Hide();
    const QPoint global = event->globalPosition().toPoint();
    if (QWidget* target = TargetAt(global)) {
        QMouseEvent move(QEvent::MouseMove, target->mapFromGlobal(global), global, Qt::NoButton, event->buttons(),
                         event->modifiers());
        QApplication::sendEvent(target, &move);
    }
}

void CTitleTip::mousePressEvent(QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    Hide();
    // A press on the tip reaches the window beneath as if the tip were absent.
    if (QWidget* target = TargetAt(global)) {
        QMouseEvent press(QEvent::MouseButtonPress, target->mapFromGlobal(global), global, event->button(),
                          event->buttons(), event->modifiers());
        QApplication::sendEvent(target, &press);
    }
}

void CTitleTip::keyPressEvent(QKeyEvent* event)
{
    Hide();
    if (m_pOwner) {
        QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text());
        QApplication::sendEvent(m_pOwner, &copy);
    }
}

void CTitleTip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(m_font);
    painter.setPen(ToQColor(GetSysColor(COLOR_WINDOWTEXT)));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_strText);
}
