/*
 * Swallows left presses, left double clicks and every mouse move before the tree widget's own
 * handling sees them. Other buttons keep their normal handling.
 */
#include "editors/output/JodeListCtrl.h"

#include <QMouseEvent>

void CJodeListCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QTreeWidget::mousePressEvent(event);
}

void CJodeListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QTreeWidget::mouseDoubleClickEvent(event);
}

void CJodeListCtrl::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
