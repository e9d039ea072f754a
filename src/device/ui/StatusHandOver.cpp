/*
 * Keeps the latest status text under a mutex and queues a single delivery onto m_context's thread,
 * which sets whatever text is newest on the bound static.
 */
#include "device/ui/StatusHandOver.h"

#include "controls/statics/TransparentStatic.h"
#include "platform/HandOver.h"

void CStatusHandOver::Bind(CTransparentStatic* status)
{
    m_status = status;
    if (status)
        Deliver();
}

void CStatusHandOver::SetText(const QString& text)
{
    {
        std::lock_guard lock(m_mutex);
        // An unchanged text neither updates nor queues; with a delivery pending, the new text
        // replaces the old one it will read.
        if (m_strText == text)
            return;
        m_strText = text;
        if (m_bQueued)
            return;
        m_bQueued = true;
    }
    platform::RunOnThreadOf(&m_context, [this] { Deliver(); });
}

QString CStatusHandOver::Text() const
{
    std::lock_guard lock(m_mutex);
    return m_strText;
}

void CStatusHandOver::Deliver()
{
    QString text;
    {
        std::lock_guard lock(m_mutex);
        m_bQueued = false;
        text = m_strText;
    }
    // The static is set outside the lock, so a worker calling SetText never waits on the widget.
    if (m_status)
        m_status->SetText(text);
}
