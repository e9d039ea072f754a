/*
 * Keeps every message delivered to the receiver in arrival order under one mutex, so a posting
 * thread and the test can use the list together; each query copies or scans it under that lock.
 */
#include "support/RecordingReceiver.h"

#include "support/WaitUntil.h"

namespace testing_support {

LRESULT RecordingReceiver::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    std::lock_guard lock(m_mutex);
    m_messages.push_back({message, wParam, lParam});
    return replyValue;
}

std::vector<RecordedMessage> RecordingReceiver::Messages() const
{
    std::lock_guard lock(m_mutex);
    return m_messages;
}

int RecordingReceiver::Count(UINT message) const
{
    std::lock_guard lock(m_mutex);
    int n = 0;
    for (const auto& m : m_messages)
        n += m.message == message;
    return n;
}

RecordedMessage RecordingReceiver::Last(UINT message) const
{
    std::lock_guard lock(m_mutex);
    for (auto m = m_messages.rbegin(); m != m_messages.rend(); ++m)
        if (m->message == message)
            return *m;
    // A value-initialised message, all fields zero, when none of this kind arrived.
    return {};
}

void RecordingReceiver::Clear()
{
    std::lock_guard lock(m_mutex);
    m_messages.clear();
}

bool RecordingReceiver::WaitFor(UINT message, int count, std::chrono::milliseconds timeout)
{
    // Count takes the lock on each poll, so messages arriving during the wait are seen.
    return WaitUntil([&] { return Count(message) >= count; }, timeout);
}

} // namespace testing_support
