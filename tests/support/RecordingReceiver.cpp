#include "support/RecordingReceiver.h"

#include <QThread>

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

void RecordingReceiver::Clear()
{
    std::lock_guard lock(m_mutex);
    m_messages.clear();
}

bool RecordingReceiver::WaitFor(UINT message, int count, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (Count(message) < count) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

} // namespace testing_support
