// What the strips' link operations reach of the view: its strips, the link-button group slots the application
// keeps, the strip row's redraw, and the joint debug dialog.
#include "app/startup/HMT512App.h"
#include "app/view/HMT512View.h"
#include "platform/ui/QtConvert.h"

IOutputStrip* CHMT512View::OutputStrip(int output) const
{
    return output >= 0 && output < kOutputCount ? m_pages.strips[std::size_t(output)].get() : nullptr;
}

CLinkGroupSlots& CHMT512View::LinkGroupSlots()
{
    return theApp;
}

void CHMT512View::RedrawStripArea()
{
    const QRect area = platform::ui::ToQRect(m_rcStripArea);
    update(area);
    // The strips fill their own backgrounds, so a repaint of the view beneath them leaves them as they were; each
    // must repaint itself for its current-output frame to follow the selection.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->geometry().intersects(area))
            child->update();
}

void CHMT512View::OpenJointDebugDialog(IOutputStrip& strip, int output, int jointState, int linkMask, BOOL create)
{
    if (m_pages.dialogs.jointDebug)
        m_pages.dialogs.jointDebug(*this, strip, output, jointState, linkMask, create);
}
