/*
 * Delivers numeric messages and timers to MessageTarget objects as Qt events. Each target takes a
 * fresh handle and registers its dispatcher in a mutex-guarded registry. Every free function looks
 * handles up there, so a handle whose target is gone just fails. Posted messages are queued and
 * handled on the dispatcher's thread. A cross-thread send queues an event holding a promise and
 * blocks on it, while a same-thread send is delivered at once. Timers arrive as WM_TIMER with the
 * caller's id in wParam.
 */
#include "platform/Messages.h"

#include "platform/HandOver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>
#include <QTimerEvent>

#include <atomic>
#include <future>
#include <mutex>
#include <unordered_map>

namespace platform {

namespace {

// Each is registered once per process, so the two kinds of message are told apart from Qt's own
// events and from each other.
const QEvent::Type kPostedType = QEvent::Type(QEvent::registerEventType());
const QEvent::Type kSentType = QEvent::Type(QEvent::registerEventType());

struct PostedEvent : QEvent {
    PostedEvent(UINT m, WPARAM w, LPARAM l, Type type = kPostedType)
        : QEvent(type), message(m), wParam(w), lParam(l)
    {
    }
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// The handler fills result with OnMessage's answer. If the event is destroyed unhandled, as when
// its dispatcher dies, the promise goes unset and the waiting future throws future_error, which
// SendMessage turns into 0.
struct SentEvent : PostedEvent {
    SentEvent(UINT m, WPARAM w, LPARAM l) : PostedEvent(m, w, l, kSentType) {}
    std::promise<LRESULT> result;
};

} // namespace

class MessageDispatcher : public QObject {
public:
    explicit MessageDispatcher(MessageTarget* owner) : m_owner(owner) {}

    void StartTimer(std::uintptr_t id, unsigned ms)
    {
        // This gives the restart semantics. Without it the old Qt timer would keep running after
        // its map entry is overwritten, with nothing left to stop it.
        StopTimer(id);
        m_timers[id] = startTimer(int(ms));
    }
    // The posted messages delivered now; those with the id dropped are discarded. A drain started from one of
    // them delivers nothing further: the outer one is still at work.
    void DispatchPosted(UINT dropped)
    {
        if (m_dropping)
            return;
        m_dropping = true;
        m_dropped = dropped;
        // Only kPostedType events are flushed here, so sent events stay queued through a drain.
        QCoreApplication::sendPostedEvents(this, kPostedType);
        m_dropping = false;
    }
    void StopTimer(std::uintptr_t id)
    {
        auto it = m_timers.find(id);
        if (it == m_timers.end())
            return;
        killTimer(it->second);
        m_timers.erase(it);
    }

protected:
    bool event(QEvent* e) override
    {
        // Before the event is read: it may have been made on another thread.
        HandOverFence::SyncOnReceive();
        if (e->type() == kPostedType) {
            auto* p = static_cast<PostedEvent*>(e);
            // During DispatchPosted(WM_CLOSE), for example, a queued WM_CLOSE is swallowed here
            // while the other posted messages reach OnMessage.
            if (!m_dropping || p->message != m_dropped)
                m_owner->OnMessage(p->message, p->wParam, p->lParam);
            return true;
        }
        if (e->type() == kSentType) {
            auto* s = static_cast<SentEvent*>(e);
            s->result.set_value(m_owner->OnMessage(s->message, s->wParam, s->lParam));
            return true;
        }
        return QObject::event(e);
    }
    void timerEvent(QTimerEvent* e) override
    {
        for (const auto& [id, qtId] : m_timers) {
            if (qtId == e->timerId()) {
                m_owner->OnMessage(WM_TIMER, id, 0);
                return;
            }
        }
    }

private:
    MessageTarget* m_owner;
    std::unordered_map<std::uintptr_t, int> m_timers;
    bool m_dropping = false;
    UINT m_dropped = 0;
};

namespace {

std::mutex g_registryMutex;
std::unordered_map<Hwnd, MessageDispatcher*> g_registry;
// Handles start above 0, the no-window value, and only grow, so a stale handle does not reach a
// later target.
std::atomic<Hwnd> g_nextHandle{0x100};

} // namespace

// The dispatcher is created on the constructing thread, which gives it that thread's affinity, and
// is registered only once it exists.
MessageTarget::MessageTarget() : m_hWnd(g_nextHandle++), m_dispatcher(std::make_unique<MessageDispatcher>(this))
{
    std::lock_guard lock(g_registryMutex);
    g_registry[m_hWnd] = m_dispatcher.get();
}

// Unregistering here, before the member dispatcher is destroyed, stops new posts and sends from
// finding it.
MessageTarget::~MessageTarget()
{
    {
        std::lock_guard lock(g_registryMutex);
        g_registry.erase(m_hWnd);
    }
    // Pending posted events die with the dispatcher (QObject removes them).
}

void MessageTarget::SetTimer(std::uintptr_t id, unsigned elapseMs)
{
    MessageDispatcher* d = m_dispatcher.get();
    // The timer is started through the dispatcher's thread, since a QObject's timers belong to the
    // thread it lives on.
    RunOnThreadOf(d, [d, id, elapseMs] { d->StartTimer(id, elapseMs); });
}

void MessageTarget::KillTimer(std::uintptr_t id)
{
    MessageDispatcher* d = m_dispatcher.get();
    RunOnThreadOf(d, [d, id] { d->StopTimer(id); });
}

void MessageTarget::MoveToThread(QThread* thread)
{
    m_dispatcher->moveToThread(thread);
}

bool PostMessage(Hwnd target, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The lock is held through postEvent, so the dispatcher cannot be unregistered and destroyed
    // between the lookup and the post.
    std::lock_guard lock(g_registryMutex);
    auto it = g_registry.find(target);
    if (it == g_registry.end())
        return false;
    HandOverFence::LockForSend();
    QCoreApplication::postEvent(it->second, new PostedEvent(message, wParam, lParam));
    HandOverFence::UnlockAfterSend();
    return true;
}

LRESULT SendMessage(Hwnd target, UINT message, WPARAM wParam, LPARAM lParam)
{
    std::future<LRESULT> result;
    {
        std::lock_guard lock(g_registryMutex);
        auto it = g_registry.find(target);
        if (it == g_registry.end())
            return 0;
        MessageDispatcher* d = it->second;
        // In the cross-thread case the event is queued under the lock. The wait happens only after
        // the lock is dropped, so the target's handler can still use the registry.
        if (d->thread() != QThread::currentThread()) {
            auto* e = new SentEvent(message, wParam, lParam);
            result = e->result.get_future();
            HandOverFence::LockForSend();
            QCoreApplication::postEvent(d, e);
            HandOverFence::UnlockAfterSend();
        }
    }
    if (!result.valid()) {
        // Same thread: deliver at once. Looked up again without the registry lock held, since the handler may
        // create or destroy targets.
        MessageDispatcher* d = nullptr;
        {
            std::lock_guard lock(g_registryMutex);
            auto it = g_registry.find(target);
            d = it == g_registry.end() ? nullptr : it->second;
        }
        if (!d)
            return 0;
        // The event lives on the stack and is delivered by sendEvent, so Qt does not take
        // ownership. The promise is already fulfilled when sendEvent returns.
        SentEvent sync(message, wParam, lParam);
        std::future<LRESULT> f = sync.result.get_future();
        QCoreApplication::sendEvent(d, &sync);
        return f.get();
    }
    try {
        return result.get();
    } catch (const std::future_error&) {
        return 0; // the target went away before it handled the message
    }
}

bool DispatchPostedMessages(Hwnd target, UINT dropped)
{
    MessageDispatcher* d = nullptr;
    {
        std::lock_guard lock(g_registryMutex);
        auto it = g_registry.find(target);
        if (it == g_registry.end())
            return false;
        d = it->second;
    }
    // Only the dispatcher's own thread may flush its queue. From any other thread nothing is
    // delivered and the call reports false.
    if (d->thread() != QThread::currentThread())
        return false;
    d->DispatchPosted(dropped);
    return true;
}

bool IsWindow(Hwnd target)
{
    std::lock_guard lock(g_registryMutex);
    return g_registry.count(target) != 0;
}

} // namespace platform
