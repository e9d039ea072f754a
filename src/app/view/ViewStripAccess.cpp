// What the strips' link operations reach of the view: its strips, the link-button group slots the application
// keeps, the strip row's redraw, and the joint debug dialog.
#include "app/startup/HMT512App.h"
#include "app/view/HMT512View.h"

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
    // The strips lie in the area, so they repaint with it.
    update(m_rcStripArea.left, m_rcStripArea.top, m_rcStripArea.Width(), m_rcStripArea.Height());
}

void CHMT512View::OpenJointDebugDialog(IOutputStrip& strip, int output, int jointState, int linkMask, BOOL create)
{
    if (m_pages.dialogs.jointDebug)
        m_pages.dialogs.jointDebug(*this, strip, output, jointState, linkMask, create);
}
