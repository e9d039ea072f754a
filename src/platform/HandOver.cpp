/*
 * Queues functions onto a QObject's thread through QMetaObject::invokeMethod, holding one global
 * mutex while queueing, which the receiver takes again before it runs the function.
 */
#include "platform/HandOver.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <mutex>

namespace platform {

namespace {
std::mutex g_fence;
}

void HandOverFence::LockForSend() { g_fence.lock(); }
void HandOverFence::UnlockAfterSend() { g_fence.unlock(); }
void HandOverFence::SyncOnReceive()
{
    std::lock_guard lock(g_fence);
}

bool QueueOnThreadOf(QObject* context, std::function<void()> fn)
{
    if (!context)
        return false;
    // Held across invokeMethod so the receiver's SyncOnReceive cannot pass before the posting is
    // complete.
    std::lock_guard lock(g_fence);
    return QMetaObject::invokeMethod(
        context,
        [fn = std::move(fn)] {
            HandOverFence::SyncOnReceive();
            fn();
        },
        Qt::QueuedConnection);
}

bool RunOnThreadOf(QObject* context, std::function<void()> fn)
{
    // A null context never runs fn here; it falls to QueueOnThreadOf, which returns false.
    if (context && context->thread() == QThread::currentThread()) {
        fn();
        return true;
    }
    return QueueOnThreadOf(context, std::move(fn));
}

} // namespace platform
