/*
 * Stores progress values in atomics from any thread and queues at most one delivery at a time onto
 * m_context's thread, where Deliver copies the latest values to the bound bar.
 */
#include "device/ui/ProgressHandOver.h"

#include "controls/progress/GradientProgressCtrl.h"
#include "platform/HandOver.h"

#include <algorithm>

void CProgressHandOver::Bind(CGradientProgressCtrl* bar)
{
    m_bar = bar;
    if (bar)
        Deliver();
}

void CProgressHandOver::SetRange(int lower, int upper)
{
    m_nLower = lower;
    m_nUpper = upper;
    m_nPos = lower;
    HandOver();
}

void CProgressHandOver::SetPos(int pos)
{
    // With upper 110, SetPos(115) stores 110.
    m_nPos = std::min(pos, m_nUpper.load());
    HandOver();
}

void CProgressHandOver::HandOver()
{
    // Only the call that flips the flag from false queues a delivery; later writes just update the
    // atomics that the pending delivery will read.
    if (!m_bQueued.exchange(true))
        platform::RunOnThreadOf(&m_context, [this] { Deliver(); });
}

void CProgressHandOver::Deliver()
{
    m_bQueued = false; // a value written from now on needs another hand-over
    if (!m_bar)
        return;
    // The range is applied only when it differs, so a plain position update skips it.
    if (m_bar->GetLower() != m_nLower || m_bar->GetUpper() != m_nUpper)
        m_bar->SetRange(m_nLower, m_nUpper);
    m_bar->SetPos(m_nPos);
}
