#pragma once
// Posted and sent messages by numeric id, addressed by handle, and per-object timers by id.
//
// A MessageTarget is a plain mixin: it owns a small dispatcher object that lives on the thread that constructed
// the target, so that widgets, pages and headless objects alike receive messages on their own thread. Handles
// stay valid to post to after the target is gone: posting to a vanished handle simply fails.
#include "platform/WinTypes.h"

#include <memory>

class QThread;

namespace platform {

using Hwnd = std::uint64_t; // 0 is no window

class MessageDispatcher;

class MessageTarget {
public:
    MessageTarget();
    virtual ~MessageTarget();
    MessageTarget(const MessageTarget&) = delete;
    MessageTarget& operator=(const MessageTarget&) = delete;

    Hwnd GetSafeHwnd() const { return m_hWnd; }

    // Windows semantics: a second SetTimer with the same id restarts it. Timers fire on the target's thread.
    void SetTimer(std::uintptr_t id, unsigned elapseMs);
    void KillTimer(std::uintptr_t id);

    // Moves message and timer delivery to another thread (a worker that runs its own event loop).
    void MoveToThread(QThread* thread);

protected:
    friend class MessageDispatcher;
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

private:
    Hwnd m_hWnd = 0;
    std::unique_ptr<MessageDispatcher> m_dispatcher;
};

// Queues the message for the target's thread; safe from any thread. False when the handle is gone.
bool PostMessage(Hwnd target, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// Delivers at once on the target's thread; from another thread it waits for the target to handle it, so a sender
// must never hold a lock the target may take. Returns 0 when the handle is gone.
LRESULT SendMessage(Hwnd target, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

bool IsWindow(Hwnd target);

// Delivers at once every message still posted to the target, which lives on the calling thread, except those with
// the id `dropped`, which are discarded. False when the handle is gone.
bool DispatchPostedMessages(Hwnd target, UINT dropped);

// WM_NOTIFY: a control tells its owner something; lParam points at a record that starts with this header and is
// valid only while the message is being sent (never post it).
constexpr UINT WM_NOTIFY = 0x004E;
struct NMHDR {
    Hwnd hwndFrom = 0; // the sending control
    UINT idFrom = 0;   // its control id
    int code = 0;      // what happened
};

} // namespace platform
