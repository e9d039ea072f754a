// The worker's calls into the user-interface thread: work that belongs to that thread is queued to it, and the
// worker waits for the result without holding anything that thread may need, so that a stop or a hook change
// on that thread is never stuck behind the worker's wait.
#include "device/link/DeviceLink.h"

#include "platform/HandOver.h"

namespace {
struct HandOver {
    bool begun = false;
    bool abandoned = false;
    std::optional<int> result;
};
} // namespace

bool CDeviceLink::LetGoRequested() const
{
    return m_hookChangesWaiting > 0 || m_events->IsSet(kExit);
}

void CDeviceLink::WakeHandOverWait()
{
    {
        std::lock_guard lock(m_handOverMutex);
    }
    m_handOverWake.notify_all();
}

std::optional<int> CDeviceLink::CallOnThreadOf(QObject& context, std::function<int()> task)
{
    const auto state = std::make_shared<HandOver>();
    const bool queued = platform::QueueOnThreadOf(&context, [this, state, task = std::move(task)] {
        {
            std::lock_guard lock(m_handOverMutex);
            if (state->abandoned)
                return; // the worker has let go (and this link may be gone): the task is dropped
            state->begun = true;
        }
        const int result = task();
        {
            std::lock_guard lock(m_handOverMutex);
            state->result = result;
        }
        m_handOverWake.notify_all();
    });
    if (!queued)
        return std::nullopt;
    std::unique_lock lock(m_handOverMutex);
    // A task already running is waited for: it runs on the thread that would stop the worker or change a hook.
    m_handOverWake.wait(lock, [&] { return state->result || (!state->begun && LetGoRequested()); });
    if (!state->result)
        state->abandoned = true;
    return state->result;
}
