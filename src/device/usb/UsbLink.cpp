#include "device/usb/UsbLink.h"

#include "device/link/DeviceLink.h"
#include "device/link/LinkFlags.h"
#include "device/link/LinkMessages.h"
#include "device/usb/HidMonitor.h"
#include "device/usb/HidPaths.h"

#include <QObject>

#include <algorithm>
#include <cstring>

namespace {
// A read waits in slices, so that a stop or a close is seen within one slice; the limit stays 5000 ms.
constexpr auto kReadSlice = std::chrono::milliseconds(100);
constexpr auto kLostPause = std::chrono::milliseconds(10);
constexpr int kReportDataSize = 64;
const QString kInUseMark = QStringLiteral("0");
} // namespace

// The hidraw monitor and the object whose thread receives its changes (the thread that registered).
class CUsbLink::Notifier {
public:
    QObject context;
    CHidMonitor monitor;
    ~Notifier() { monitor.Stop(); }
};

CUsbLink::CUsbLink(CDeviceLink& link, IHidBackend& backend, IUsbLinkOwner& owner, platform::SettingsStore& settings)
    : m_link(link), m_backend(backend), m_owner(owner), m_settings(settings)
{
    m_link.SetUsbDataCycle([this] { UsbDataCycle(); });
}

CUsbLink::~CUsbLink()
{
    m_notifier.reset();
    // The worker may be in a cycle that reaches this object: cut it short, and wait for it to leave before going
    // away; no USB cycle runs from then on.
    m_detaching = true;
    m_link.ClearUsbCycles();
}

// ---- Enumeration and the in-use record ----

int CUsbLink::EnumHidDevices()
{
    // The open device keeps its handle: enumerating only refreshes the list of present devices.
    g_arrHidPaths.clear();
    for (const HidDeviceAttributes& d : m_backend.Enumerate())
        if (d.vendorId == kUsbVendorId && d.productId == kUsbProductId && d.versionNumber == kUsbVersionNumber)
            g_arrHidPaths << QString::fromStdString(d.path);
    if (g_arrHidPaths.isEmpty()) {
        ResetUsbRegistryKey();
        g_bUsbOpen = 0;
        return 0;
    }
    return 1;
}

int CUsbLink::IsUsbPathFree(const QString& path)
{
    if (!m_settings.KeyExists(kUsbKey)) {
        m_settings.CreateKey(kUsbKey);
        return 1;
    }
    return m_settings.GetString(kUsbKey, path).has_value() ? 0 : 1;
}

void CUsbLink::MarkUsbPathInUse()
{
    if (!g_strHidPath.isEmpty())
        m_settings.SetString(kUsbKey, g_strHidPath, kInUseMark);
}

void CUsbLink::DeleteUsbPathValue()
{
    if (!g_strHidPath.isEmpty())
        m_settings.DeleteValue(kUsbKey, g_strHidPath);
}

void CUsbLink::ResetUsbRegistryKey()
{
    m_settings.EmptyKey(kUsbKey);
}

void CUsbLink::CreateUsbRegistryKey()
{
    if (!m_settings.KeyExists(kUsbKey))
        m_settings.CreateKey(kUsbKey);
}

void CUsbLink::DeleteUsbRegistryKey()
{
    m_settings.DeleteKey(kUsbKey);
}

// ---- Choosing, opening and connecting ----

int CUsbLink::SelectUsbPath()
{
    if (!g_strHidPath.isEmpty() && IsUsbPathFree(g_strHidPath))
        return 1;
    if (!EnumHidDevices()) {
        g_strHidPath.clear();
        return 0;
    }
    for (const QString& path : std::as_const(g_arrHidPaths)) {
        if (IsUsbPathFree(path)) {
            g_strHidPath = path;
            return 1;
        }
    }
    g_strHidPath.clear();
    return 0;
}

int CUsbLink::ConnectUsb()
{
    if (SelectUsbPath() && OpenHidPath()) {
        g_nLinkType = 1;
        return 1;
    }
    const QStringList paths = g_arrHidPaths;
    for (const QString& path : paths) {
        if (!IsUsbPathFree(path))
            continue;
        g_strHidPath = path;
        if (OpenHidPath()) {
            g_nLinkType = 1;
            return 1;
        }
    }
    g_strHidPath.clear();
    return 0;
}

bool CUsbLink::OpenPath(const QString& path)
{
    if (path.isEmpty())
        return false;
    std::shared_ptr<IHidDevice> device = m_backend.Open(path.toStdString());
    if (!device)
        return false;
    device->Discard();
    {
        std::lock_guard lock(m_mutex);
        m_device = std::move(device); // a device opened earlier is closed, never leaked
        m_openPath = path;
    }
    g_bUsbOpen = 1;
    m_settings.SetString(kUsbKey, path, kInUseMark);
    return true;
}

int CUsbLink::OpenHidPath()
{
    if (!OpenPath(g_strHidPath))
        return 0;
    if (!m_link.IsConnected())
        m_owner.ClearNetReconnects();
    return 1;
}

void CUsbLink::CloseHidDevice()
{
    {
        std::lock_guard lock(m_mutex);
        m_device.reset(); // m_openPath stays: the worker's reopen tries the same path
    }
    std::memset(m_SendReportBuffer, 0, sizeof m_SendReportBuffer);
    std::memset(m_RecvReportBuffer, 0, sizeof m_RecvReportBuffer);
}

bool CUsbLink::IsHidDeviceOpen() const
{
    return Device() != nullptr;
}

std::shared_ptr<IHidDevice> CUsbLink::Device() const
{
    std::lock_guard lock(m_mutex);
    return m_device;
}

// ---- Device changes ----

void CUsbLink::RegisterHidNotification()
{
    m_notifier = std::make_unique<Notifier>();
    m_notifier->monitor.Start(&m_notifier->context, [this](UINT event, const DeviceInterfaceChange& change) {
        OnDeviceChange(event, &change);
    });
}

BOOL CUsbLink::OnDeviceChange(UINT event, const DeviceInterfaceChange* data)
{
    if (!data || data->deviceType != DBT_DEVTYP_DEVICEINTERFACE)
        return TRUE;
    if (event == DBT_DEVICEARRIVAL) {
        if (g_nLinkType != 0 || m_link.IsConnected() || m_owner.UpdateRunning())
            return TRUE;
        // Only the processor is connected automatically, never any other HID device that arrives.
        EnumHidDevices();
        if (g_arrHidPaths.contains(data->name))
            m_owner.ConnectUsbPath(data->name);
        return TRUE;
    }
    if (event != DBT_DEVICEREMOVECOMPLETE)
        return TRUE;

    const bool openDeviceRemoved = g_nLinkType == 1 && !g_strHidPath.isEmpty()
        && data->name.compare(g_strHidPath, Qt::CaseInsensitive) == 0;
    if (!openDeviceRemoved) {
        EnumHidDevices(); // refreshes the list; the open device, if any, is left alone
        return TRUE;
    }
    if (!g_bUsbOpen || !m_link.IsConnected())
        return TRUE;
    const int code = m_owner.CurrentUpdateCode();
    if (code == kUpdateCodeStart) {
        // The device restarts into its loader; the update reconnects it when it is back.
        g_bUsbOpen = 0;
        return TRUE;
    }
    if (code == kUpdateCodeBoot)
        return TRUE;
    g_bUsbOpen = 0;
    m_owner.CloseLinkForRemoval();
    if (!g_bFirmwareMode)
        m_owner.ShowUsbLinkFailure();
    DeleteUsbPathValue();
    EnumHidDevices();
    g_bFirmwareMode = 0;
    g_strHidPath.clear();
    return TRUE;
}

// ---- I/O worker ----

std::optional<bool> CUsbLink::ReconnectFromWorker()
{
    const std::optional<int> connected = m_link.CallOnThreadOf(m_threadContext, [this] {
        DeleteUsbPathValue();
        CloseHidDevice();
        EnumHidDevices(); // the device may be back under another node
        return ConnectUsb();
    });
    if (!connected)
        return std::nullopt;
    return *connected != 0;
}


void CUsbLink::PostLinkLost()
{
    if (g_bUsbOpen)
        platform::PostMessage(m_link.View(), WM_LINK_LOST, 0, 0);
}

void CUsbLink::UsbDataCycle()
{
    m_link.MarkCycleStart();
    if (UsbWriteHead())
        UsbReadReply();
}

int CUsbLink::UsbWriteHead()
{
    std::shared_ptr<IHidDevice> device = Device();
    if (!device) {
        QString path;
        {
            std::lock_guard lock(m_mutex);
            path = m_openPath;
        }
        if (OpenPath(path))
            m_link.m_Command.RewindHead();
        else
            platform::PostMessage(m_link.View(), WM_LINK_LOST, 0, 0);
        return 0;
    }
    if (!g_bUsbOpen)
        return 0;
    const std::shared_ptr<CSendData> head = m_link.m_Command.GetHead();
    if (!head) {
        m_link.FetchNextChange();
        return 0;
    }
    for (;;) {
        if (!head->NextChunk(m_SendReportBuffer))
            return 1;
        device->Write(m_SendReportBuffer, kReportSize, kWriteLimit);
        if (!g_bUsbOpen || m_detaching)
            return 0;
    }
}

CUsbLink::ReadResult CUsbLink::ReadReport(IHidDevice& device)
{
    platform::Clock& clock = m_link.Clock();
    const auto start = clock.Now();
    for (;;) {
        const int n = device.Read(m_RecvReportBuffer + 1, kReportDataSize, kReadSlice);
        if (n > 0)
            return ReadResult::Completed;
        if (n < 0)
            return ReadResult::Failed;
        if (!g_bUsbOpen || m_detaching || !m_link.WorkerSleep(std::chrono::milliseconds(0)))
            return ReadResult::Abandoned;
        if (clock.ElapsedSince(start) >= kReadLimit)
            return ReadResult::TimedOut;
    }
}

int CUsbLink::UsbReadReply()
{
    for (;;) {
        if (!g_bUsbOpen)
            return 0;
        const std::shared_ptr<IHidDevice> device = Device();
        if (!device)
            return 0;
        m_RecvReportBuffer[0] = 0;
        const ReadResult result = ReadReport(*device);
        if (!g_bUsbOpen)
            return 0;
        switch (result) {
        case ReadResult::Completed: {
            const int complete = PassUsbReport(kReportSize);
            if (m_link.SinceCycleStart() > kCycleLimit && !complete) {
                m_link.WorkerSleep(kLostPause);
                PostLinkLost();
                return 0;
            }
            if (complete)
                return 1;
            break;
        }
        case ReadResult::TimedOut:
            device->Discard();
            PostLinkLost();
            return 1;
        case ReadResult::Failed:
            // The device failed or is gone: report it once and end, so that a stop can always complete.
            PostLinkLost();
            return 0;
        case ReadResult::Abandoned:
            return 0;
        }
    }
}

int CUsbLink::PassUsbReport(int length)
{
    return m_link.m_Command.FeedUsbReport(m_RecvReportBuffer, length);
}
