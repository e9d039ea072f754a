#pragma once
// Hands work from one thread to another through Qt's event queue.
//
// Qt's queue locks in code that ThreadSanitizer cannot see, so the hand-over also passes through a mutex of ours:
// the sender holds it while queueing, the receiver takes it before it reads what was handed over. That makes the
// ordering visible to the race detector and costs one uncontended lock per message.
#include <functional>

class QObject;

namespace platform {

// Runs fn on the context object's thread: at once when already there, else queued. False when there is no
// application (nothing could run it).
bool RunOnThreadOf(QObject* context, std::function<void()> fn);
// Queues fn for the context object's thread even when called on that thread.
bool QueueOnThreadOf(QObject* context, std::function<void()> fn);

// The two halves, for hand-overs that queue events themselves.
class HandOverFence {
public:
    static void LockForSend();
    static void UnlockAfterSend();
    static void SyncOnReceive();
};

} // namespace platform
