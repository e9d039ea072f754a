#pragma once
// The USB HID link: finds the processor among the HID devices, keeps the record of the device paths that running
// instances hold open (shared through the user's settings), opens one device, runs the USB data cycle for the
// I/O worker and reacts to device arrival and removal.
//
// Threads: enumeration, the in-use record, opening and device changes run on the user-interface thread (the thread
// that made the link), and so do the device paths of HidPaths.h; the data cycle runs on the I/O worker, which
// hands a reopen to the user-interface thread. The open device is shared between them as a reference-counted
// handle taken under a lock, so a close never pulls a device from under a read in progress; g_bUsbOpen tells the
// worker to let go.
#include "device/usb/HidBackend.h"
#include "platform/Settings.h"
#include "platform/WinTypes.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

class CDeviceLink;

// Device-change events and the device type of a device interface, as the view's handler receives them.
constexpr UINT DBT_DEVICEARRIVAL = 0x8000;
constexpr UINT DBT_DEVICEREMOVECOMPLETE = 0x8004;
constexpr int DBT_DEVTYP_DEVICEINTERFACE = 5;

struct DeviceInterfaceChange {
    int deviceType = DBT_DEVTYP_DEVICEINTERFACE;
    QString name; // the device path
};

// The processor's HID identity.
constexpr unsigned short kUsbVendorId = 0x0483;
constexpr unsigned short kUsbProductId = 0x5750;
constexpr unsigned short kUsbVersionNumber = 0x0200;

// Firmware-update codes that change what a removal of the open device means.
constexpr int kUpdateCodeStart = 0x36; // the device restarts into its loader
constexpr int kUpdateCodeBoot = 0xFF;

// What the USB link needs from the connection management of the view that owns it.
class IUsbLinkOwner {
public:
    virtual ~IUsbLinkOwner() = default;
    // A full USB connect of the given device (open and set up the link); 1 on success.
    virtual int ConnectUsbPath(const QString& path) = 0;
    // Stops the worker and closes the link after the open device was removed.
    virtual void CloseLinkForRemoval() = 0;
    virtual void ShowUsbLinkFailure() = 0;
    // The firmware update: whether one is running, and the code of its step in progress (0 for none).
    virtual bool UpdateRunning() const = 0;
    virtual int CurrentUpdateCode() const = 0;
    // Clears the network reconnect counter (a USB open while nothing is connected).
    virtual void ClearNetReconnects() = 0;
};

class CUsbLink {
public:
    static inline const QString kUsbKey = platform::SettingsStore::kProgramKey + QStringLiteral("\\USB");
    static constexpr auto kWriteLimit = std::chrono::milliseconds(20);
    static constexpr auto kReadLimit = std::chrono::milliseconds(5000);
    static constexpr auto kCycleLimit = std::chrono::milliseconds(3000);

    // Installs its data cycle into the link; the link's worker must not be running yet.
    CUsbLink(CDeviceLink& link, IHidBackend& backend, IUsbLinkOwner& owner,
             platform::SettingsStore& settings = platform::CurrentUserSettings());
    ~CUsbLink();
    CUsbLink(const CUsbLink&) = delete;
    CUsbLink& operator=(const CUsbLink&) = delete;

    // ---- User-interface thread ----
    int EnumHidDevices();
    int IsUsbPathFree(const QString& path);
    int SelectUsbPath();
    int OpenHidPath();
    int ConnectUsb();
    void MarkUsbPathInUse();
    void DeleteUsbPathValue();
    void ResetUsbRegistryKey();
    void CreateUsbRegistryKey();
    void DeleteUsbRegistryKey();
    // Starts the monitor of hidraw arrivals and removals; changes reach OnDeviceChange on this object's thread.
    void RegisterHidNotification();
    BOOL OnDeviceChange(UINT event, const DeviceInterfaceChange* data);
    // Closes the device handle and clears both reports (the USB close of the view; the worker is stopped).
    void CloseHidDevice();
    bool IsHidDeviceOpen() const;
    // The open device, for the firmware cycles of the I/O worker; null when closed.
    std::shared_ptr<IHidDevice> HidDevice() const { return Device(); }
    // Set once this object is being destroyed: a cycle that reaches it lets go at once.
    bool IsDetaching() const { return m_detaching; }

    // ---- I/O worker ----
    // The reopen after the device restarted into its loader, run on the user-interface thread: forgets the in-use
    // mark, closes, lists the devices again and connects. The connect's result, or nothing when a stop or a hook
    // change ended the wait first.
    std::optional<bool> ReconnectFromWorker();
    void UsbDataCycle();
    int UsbWriteHead();
    int UsbReadReply();
    int PassUsbReport(int length);

private:
    enum class ReadResult { Completed, TimedOut, Failed, Abandoned };

    std::shared_ptr<IHidDevice> Device() const;
    // Opens a path without touching the current-path global (the worker's reopen uses it too).
    bool OpenPath(const QString& path);
    ReadResult ReadReport(IHidDevice& device);
    void PostLinkLost();

    CDeviceLink& m_link;
    IHidBackend& m_backend;
    IUsbLinkOwner& m_owner;
    platform::SettingsStore& m_settings;

    mutable std::mutex m_mutex;
    std::shared_ptr<IHidDevice> m_device; // g_hHidRead and g_hHidWrite: the same open device
    QString m_openPath;                   // the path m_device was opened from

    std::atomic<bool> m_detaching{false}; // set by the destructor: a cycle in progress lets go at once
    BYTE m_SendReportBuffer[65] = {};
    BYTE m_RecvReportBuffer[65] = {};

    class Notifier;
    std::unique_ptr<Notifier> m_notifier;
    QObject m_threadContext; // lives on the user-interface thread; the worker's hand-overs go to it
};
