/*
 * Keeps the single active view filling the frame. It is fitted in SetActiveView and refitted on
 * every resize, and the QPointer turns null if the view is deleted.
 */
#include "app/frames/ChildFrame.h"

#include "app/frames/MainFrame.h"

CChildFrame::CChildFrame(CMainFrame* parent) : QWidget(parent)
{
    setGeometry(0, 0, kWidth, kHeight);
}

void CChildFrame::SetActiveView(QWidget* view)
{
    m_pView = view;
    // A null view only clears the slot.
    if (!view)
        return;
    view->setParent(this);
    view->setGeometry(rect());
    view->show();
}

void CChildFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pView)
        m_pView->setGeometry(rect());
}
