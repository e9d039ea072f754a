/*
 * Under the receive lock, as the parser would be, this runs the update reply step for the head and
 * pops it; nothing happens on an empty queue.
 */
#include "device/protocol/KTVCommand.h"

#include "device/firmware/UpdateReplyStep.h"

void CKTVCommand::OnUpdateEndOverNet()
{
    std::lock_guard lock(m_rxMutex); // as if the answer had been parsed
    const std::shared_ptr<CSendData> head = GetHead();
    if (!head)
        return;
    if (IUpdateReplyStep* step = m_updateStep)
        step->OnUpdateReply(*head);
    PopIfHead(head.get());
}
