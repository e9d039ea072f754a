/*
 * Holds the frames waiting for the device: builders append, and the parser and I/O code read the
 * head and pop it. Every queue access takes m_queueMutex, and heads are handed out as shared
 * pointers, so a popped frame lives on for whoever still holds it. Popping the head also clears
 * the serial exchange state, and emptying the queue resets the receive state.
 */
#include "device/protocol/KTVCommand.h"

#include "device/protocol/DeviceMessages.h"
#include "device/serial/SerialState.h"

#include <algorithm>
#include <iterator>

std::uint16_t g_AckTable[251] = {};

CKTVCommand::CKTVCommand()
{
    // Entry 0 is never written here and stays 0; each construction writes entries 1 to 250 again.
    for (int i = 1; i < 251; ++i)
        g_AckTable[i] = std::uint16_t(i);
}

CKTVCommand::~CKTVCommand() = default;

int CKTVCommand::AddCommand(std::unique_ptr<CSendData> frame)
{
    if (!frame)
        return -1;
    std::lock_guard lock(m_queueMutex);
    m_queue.push_back(std::move(frame));
    // The index is the frame's position at the time of the push; later pops at the head shift it
    // down.
    return int(m_queue.size()) - 1;
}

void CKTVCommand::PopCommand()
{
    {
        std::lock_guard lock(m_queueMutex);
        if (m_queue.empty())
            return;
        m_queue.pop_front();
    }
    ClearSerialState();
}

bool CKTVCommand::PopIfHead(const CSendData* expected)
{
    {
        std::lock_guard lock(m_queueMutex);
        // Compares pointers: if another thread already popped that frame, the new head is left
        // alone.
        if (m_queue.empty() || m_queue.front().get() != expected)
            return false;
        m_queue.pop_front();
    }
    ClearSerialState();
    return true;
}

void CKTVCommand::ClearQueue()
{
    std::deque<std::shared_ptr<CSendData>> dropped;
    {
        std::lock_guard lock(m_queueMutex);
        dropped.swap(m_queue);
    }
    // Called only after the queue lock is released: the parser takes the queue lock while holding
    // the receive lock, so nesting them the other way here could deadlock.
    ResetReceiveState();
}

int CKTVCommand::GetCount() const
{
    std::lock_guard lock(m_queueMutex);
    return int(m_queue.size());
}

bool CKTVCommand::HasQueued(const std::function<bool(const CSendData&)>& matches) const
{
    std::lock_guard lock(m_queueMutex);
    // The predicate runs under the queue lock, so it must not call this object's queue methods.
    return std::any_of(m_queue.begin(), m_queue.end(),
                       [&matches](const std::shared_ptr<CSendData>& frame) { return matches(*frame); });
}

std::vector<std::shared_ptr<CSendData>> CKTVCommand::Queued() const
{
    std::lock_guard lock(m_queueMutex);
    return {m_queue.begin(), m_queue.end()};
}

void CKTVCommand::DropBehindHead(const std::function<bool(const CSendData&)>& matches)
{
    std::lock_guard lock(m_queueMutex);
    if (m_queue.empty())
        return;
    // Starts one past the head, so a matching head is never removed.
    m_queue.erase(std::remove_if(std::next(m_queue.begin()), m_queue.end(),
                                 [&matches](const std::shared_ptr<CSendData>& frame) { return matches(*frame); }),
                  m_queue.end());
}

std::shared_ptr<CSendData> CKTVCommand::GetHead() const
{
    std::lock_guard lock(m_queueMutex);
    return m_queue.empty() ? nullptr : m_queue.front();
}

void CKTVCommand::RewindHead()
{
    if (auto head = GetHead())
        head->Rewind();
}

void CKTVCommand::MarkHeadBusy()
{
    if (auto head = GetHead())
        head->SetBusyReply(1);
}

int CKTVCommand::HandleRestartFlag(int keep)
{
    auto head = GetHead();
    if (!head || !head->GetRestartFlag())
        return 0;
    if (keep == 0)
        PopIfHead(head.get());
    Post(WM_DEV_RESTART_RESULT, 0, keep);
    return 1;
}

void CKTVCommand::Post(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_owner != 0)
        platform::PostMessage(m_owner, message, wParam, lParam);
}
