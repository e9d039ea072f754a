// What the pages ask the view to send: the edit notice, the change pump's requests for system items 5 and 2, and
// single system writes.
#include "app/view/HMT512View.h"

#include "device/protocol/DeviceMessages.h"
#include "device/protocol/FrameBuilders.h"
#include "device/protocol/FrameFormat.h"
#include "model/records/PumpRequests.h"

void CHMT512View::NotifyParamEdited()
{
    ++m_nRangeRefusals;
    // Queued whether or not a device is connected: opening a link empties the queue first, so an offline notice
    // never reaches a device.
    m_link.m_Command.AddCommand(MakeSystemFrame(frame::kSysEditNotice, 0));
}

void CHMT512View::SetSystemDataPending(BOOL pending)
{
    g_bSendSys5Pending = pending && m_link.IsConnected() ? 1 : 0;
}

void CHMT512View::SetSourceSetPending(BOOL pending)
{
    g_bSendSys2Pending = pending && m_link.IsConnected() ? 1 : 0;
}

void CHMT512View::SendSystemCommand(int subCommand, int argument)
{
    m_sync.SendSystemCommand(subCommand, argument);
}

void CHMT512View::DrainViewMessages()
{
    platform::DispatchPostedMessages(GetSafeHwnd(), WM_DEV_SYSTEM_DATA_RECEIVED);
}
