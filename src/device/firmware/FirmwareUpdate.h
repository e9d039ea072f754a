#pragma once
// The firmware update, as the main view runs it: loads the update file, queues the loader's frames one step at a
// time, runs the firmware cycles of the I/O worker over USB or TCP, and turns the device's answers into the
// update dialog's tips and progress.
//
// Threads: the file is chosen and loaded on the user-interface thread before the worker starts its firmware
// cycles; the cycles, the queueing and the reply step run on the worker. Tips and progress reach the dialog only
// through g_pUpgradeStatus and g_pUpgradeProgress, and the outcome only as posted messages: WM_DEV_FIRMWARE_DONE
// (0, 57) on success, WM_LINK_LOST (0, 0) on failure.
#include "device/firmware/FirmwareFile.h"
#include "device/firmware/UpdateReplyStep.h"
#include "platform/WinTypes.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class CDeviceLink;
class CSendData;
class CUsbLink;
class IHidDevice;

extern std::atomic<int> g_nCurrentUpdateCode;     // code of the update frame being written; 0 for none
extern std::atomic<int> g_bBootRequestPending;    // the next empty queue gets the boot request
extern std::atomic<int> g_nDspStep;               // 0 start, 1 data, 2 end, 3 MCU part follows, 4 done
extern std::atomic<int> g_nMcuStep;               // 0 start, 1 header, 2 data, 3 end, 4 done
extern std::atomic<std::uint32_t> g_dwDspAddress; // address of the next DSP data frame
extern std::atomic<int> g_bHasDspImage;
extern std::atomic<int> g_bHasMcuImage;
extern std::atomic<int> g_nUpgradeSteps;          // range of the update dialog's progress bar

// What the update needs of the main view (user-interface thread).
class IFirmwareView {
public:
    virtual ~IFirmwareView() = default;
    // The folder the update-file dialog starts in, and where the chosen file's folder is remembered.
    virtual QString FirmwareFolder() const = 0;
    virtual void SetFirmwareFolder(const QString& folder) = 0;
    // Writes the update file, its folder and the language to the settings.
    virtual int SaveDspMcuSettings() = 0;
    // The view's own progress bar: range 0 to upper.
    virtual void SetViewProgressRange(int upper) = 0;
};

// The waits of the exchange: the device's own, unless a test shortens them.
struct FirmwareTiming {
    struct ReplyWait {
        int code;
        std::chrono::milliseconds usb; // from the cycle start
        std::chrono::milliseconds net; // the socket's receive time-out
    };
    std::chrono::milliseconds usbBootWindow{1000};
    std::chrono::milliseconds netBootWindow{4000};
    std::chrono::milliseconds bootPatternPause{5};
    std::chrono::milliseconds usbWriteLimit{5};
    std::chrono::milliseconds loaderRestart{5000}; // the device restarts into its loader after the start command
    std::chrono::milliseconds emptyQueuePause{50};
    std::chrono::milliseconds zeroReportPause{10};
    std::chrono::milliseconds lostPause{10};
    std::chrono::milliseconds netSendFailPause{1000};
    std::chrono::milliseconds netReconnectPause{2000};
    std::vector<ReplyWait> replyWaits{
        {0x36, std::chrono::seconds(3), std::chrono::milliseconds(10000)},
        {0x37, std::chrono::seconds(8), std::chrono::milliseconds(8000)},
        {0x38, std::chrono::seconds(2), std::chrono::milliseconds(2000)},
        {0x39, std::chrono::seconds(2), std::chrono::milliseconds(0)}, // never waited for over TCP
        {0x3A, std::chrono::seconds(40), std::chrono::milliseconds(50000)},
        {0x3B, std::chrono::seconds(10), std::chrono::milliseconds(10000)},
        {0x3C, std::chrono::seconds(20), std::chrono::milliseconds(8000)},
    };

    const ReplyWait* WaitFor(int code) const;
};

class CFirmwareUpdate final : public IUpdateReplyStep {
public:
    // Installs the firmware cycles into the link and the reply step into its command object; the USB cycle only
    // with a USB link. The worker must not be running while the update is made or destroyed.
    CFirmwareUpdate(CDeviceLink& link, IFirmwareView& view, CUsbLink* usb = nullptr);
    ~CFirmwareUpdate() override;
    CFirmwareUpdate(const CFirmwareUpdate&) = delete;
    CFirmwareUpdate& operator=(const CFirmwareUpdate&) = delete;

    // ---- User-interface thread ----
    // The open-file dialog for an update file; 1 when a ".bin" file was chosen (kept in g_strUpgradeFile).
    int ChooseUpdateFile();
    // Reads g_strUpgradeFile and resets the update state; 1 when it holds an image to send, else 0 after the
    // update-file error message.
    int LoadUpdateFile();

    // ---- I/O worker ----
    // Queues the next step when the queue is empty: the boot request, the DSP part, then the MCU part.
    void QueueNextUpdateFrames();
    void QueueDspUpdateFrames();
    void QueueMcuUpdateFrames();

    void UsbFirmwareCycle();
    int UsbFirmwareWrite();
    int UsbFirmwareRead();
    void NetFirmwareCycle();
    int NetFirmwareWrite();
    int NetFirmwareRead();

    // The reply step for an answered update frame: tips, progress and the end of the update.
    void OnUpdateReply(const CSendData& answered) override;
    int UpdateReplyCount() const { return m_nUpdateReplies; }

    BYTE Checksum() const;
    void SetTimingForTesting(const FirmwareTiming& timing) { m_timing = timing; }

private:
    enum class UsbRead { Report, TimedOut, Failed, Abandoned };

    void Queue(int code, const BYTE* payload, int n);
    int ClaimHead(std::shared_ptr<CSendData>& head);
    void ShowStatus(const char* zh, const char* en);
    void ShowTip(const char* zh, const char* en);
    void PostToView(UINT message, WPARAM wParam, LPARAM lParam);

    // USB
    void UsbBootRequest(IHidDevice& device);
    UsbRead ReadUsbReport(IHidDevice& device, std::chrono::milliseconds limit);
    // A stop, or the USB link going away: the cycle lets go.
    bool UsbCycleStopped();
    void UsbUpdateLost();
    void RestartIntoLoader();
    // TCP
    void NetBootRequest();
    bool NetLinkUp() const;
    void NetUpdateLost();
    void NetReconnect();

    CDeviceLink& m_link;
    IFirmwareView& m_view;
    CUsbLink* m_usb;
    FirmwareTiming m_timing;

    mutable std::mutex m_imageMutex;
    std::vector<BYTE> m_dspImage; // consumed from the front as frames are built
    std::vector<BYTE> m_mcuImage;
    std::size_t m_dspUsed = 0;
    std::size_t m_mcuUsed = 0;
    BYTE m_checksum = update::kEmptyMcuChecksum;

    std::atomic<int> m_nUpdateReplies{0};
    BYTE m_SendReportBuffer[65] = {};
    BYTE m_RecvReportBuffer[65] = {};
};
