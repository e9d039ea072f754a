// The firmware cycle over USB: one update frame out as one report, then read reports until the device echoes
// its code with an answer, within the wait of that code. The boot request goes out as the raw boot pattern, and
// the start command is followed by the device's restart into its loader and a reopen.
#include "device/firmware/FirmwareFrames.h"
#include "device/firmware/FirmwareUpdate.h"
#include "device/link/DeviceLink.h"
#include "device/link/LinkMessages.h"
#include "device/usb/UsbLink.h"

#include <algorithm>

namespace {
constexpr int kReportData = 64;
// Report byte 9 is frame byte 8: the update code the device echoes.
constexpr int kReportCodeByte = 9;
constexpr int kMaxWrites = 2;
constexpr int kMaxEraseWrites = 4;
constexpr auto kDefaultWait = std::chrono::seconds(3);
// Reads wait in slices, so that a stop or a close is seen within one slice.
constexpr auto kReadSlice = std::chrono::milliseconds(100);
} // namespace

void CFirmwareUpdate::UsbFirmwareCycle()
{
    m_link.MarkCycleStart();
    if (UsbFirmwareWrite() == 1)
        UsbFirmwareRead();
}

int CFirmwareUpdate::ClaimHead(std::shared_ptr<CSendData>& head)
{
    head = m_link.m_Command.GetHead();
    if (!head) {
        QueueNextUpdateFrames();
        head = m_link.m_Command.GetHead();
    }
    if (!head) {
        m_link.WorkerSleep(m_timing.emptyQueuePause);
        return 0;
    }
    g_nCurrentUpdateCode = head->GetCommandCode();
    return 1;
}

void CFirmwareUpdate::UsbUpdateLost()
{
    // The worker rests until the view stops it, instead of failing again on every pass.
    m_link.SuspendIoThread();
    PostToView(WM_LINK_LOST, 0, 0);
}

int CFirmwareUpdate::UsbFirmwareWrite()
{
    const std::shared_ptr<IHidDevice> device = m_usb ? m_usb->HidDevice() : nullptr;
    if (!device || !g_bUsbOpen)
        return 0;
    std::shared_ptr<CSendData> head;
    if (!ClaimHead(head))
        return 0;
    const int code = head->GetCommandCode();
    const int attempts = head->GetRetryCount() + 1;
    head->SetRetryCount(attempts);
    if (attempts > (code == update::kErase ? kMaxEraseWrites : kMaxWrites)) {
        UsbUpdateLost();
        return 0;
    }
    if (code == update::kBoot) {
        UsbBootRequest(*device);
        return 0;
    }
    if (!head->NextChunk(m_SendReportBuffer))
        return 1; // written in an earlier pass: only read
    m_link.m_ClientSocket.SendFrame(head->GetBuffer(), head->GetLength());
    device->Write(m_SendReportBuffer, kReportSize, m_timing.usbWriteLimit);
    return g_bUsbOpen ? 1 : 0;
}

void CFirmwareUpdate::UsbBootRequest(IHidDevice& device)
{
    BYTE pattern[update::kBootPatternSize];
    update::FillBootPattern(pattern);
    bool shown = false;
    while (g_bUsbOpen) {
        device.Write(pattern, update::kBootPatternSize, m_timing.usbWriteLimit);
        if (!m_link.WorkerSleep(m_timing.bootPatternPause))
            return;
        if (!shown) {
            ShowStatus("连接Usb", "Connected Usb");
            shown = true;
        }
        if (m_link.SinceCycleStart() > m_timing.usbBootWindow) {
            m_link.m_Command.PopCommand();
            return;
        }
    }
}

CFirmwareUpdate::UsbRead CFirmwareUpdate::ReadUsbReport(IHidDevice& device, std::chrono::milliseconds limit)
{
    platform::Clock& clock = m_link.Clock();
    const auto start = clock.Now();
    m_RecvReportBuffer[0] = 0;
    for (;;) {
        const auto left = limit - clock.ElapsedSince(start);
        const auto slice = std::clamp<std::chrono::milliseconds>(left, std::chrono::milliseconds(1), kReadSlice);
        const int n = device.Read(m_RecvReportBuffer + 1, kReportData, slice);
        if (n > 0)
            return UsbRead::Report;
        if (n < 0)
            return UsbRead::Failed;
        if (!g_bUsbOpen || UsbCycleStopped())
            return UsbRead::Abandoned;
        if (clock.ElapsedSince(start) >= limit)
            return UsbRead::TimedOut;
    }
}

bool CFirmwareUpdate::UsbCycleStopped()
{
    return m_usb->IsDetaching() || !m_link.WorkerSleep(std::chrono::milliseconds(0));
}

int CFirmwareUpdate::UsbFirmwareRead()
{
    std::shared_ptr<IHidDevice> device = m_usb ? m_usb->HidDevice() : nullptr;
    if (!device)
        return 0;
    const int code = g_nCurrentUpdateCode;
    const FirmwareTiming::ReplyWait* wait = m_timing.WaitFor(code);
    const std::chrono::milliseconds limit = wait ? wait->usb : kDefaultWait;
    if (code == update::kErase)
        ShowStatus("擦除中......", "Erasing......");

    for (;;) {
        // A device that sends only empty or busy reports never lets a read time out: the stop is looked for here.
        if (UsbCycleStopped())
            return 1;
        const UsbRead read = ReadUsbReport(*device, limit);
        if (read == UsbRead::Abandoned)
            return 1;
        if (read != UsbRead::Report) {
            g_bUsbOpen = 0;
            UsbUpdateLost();
            return 0;
        }
        if (std::all_of(m_RecvReportBuffer + 1, m_RecvReportBuffer + kReportSize, [](BYTE b) { return b == 0; }))
            m_link.WorkerSleep(m_timing.zeroReportPause);
        if (g_bUpgradeCancel)
            return 1;
        // Only a report that echoes the code being written can answer it.
        if (m_RecvReportBuffer[kReportCodeByte] == BYTE(code) &&
            m_link.m_Command.FeedUsbReport(m_RecvReportBuffer, kReportSize)) {
            if (code == update::kStart) {
                device.reset(); // the reopen needs the device to itself
                RestartIntoLoader();
            }
            return 1;
        }
        const std::shared_ptr<CSendData> head = m_link.m_Command.GetHead();
        if (head && head->GetBusyReply()) {
            if (code == update::kErase)
                continue; // still erasing
            UsbUpdateLost();
            return 0;
        }
        if (m_link.SinceCycleStart() > limit) {
            m_link.WorkerSleep(m_timing.lostPause);
            UsbUpdateLost();
            return 0;
        }
    }
}

void CFirmwareUpdate::RestartIntoLoader()
{
    if (!m_link.WorkerSleep(m_timing.loaderRestart))
        return;
    const std::optional<bool> reconnected = m_usb->ReconnectFromWorker();
    if (reconnected && !*reconnected)
        UsbUpdateLost();
}
