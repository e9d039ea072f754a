/*
 * Loads the update file into a DSP and an MCU image, then, one empty queue at a time, turns them
 * into loader frames. First comes the boot request. Then the DSP part sends start, erase,
 * address-prefixed data chunks and end, and the MCU part sends header, padded data chunks and end.
 * Progress through each part is kept in the atomic step counters g_nDspStep and g_nMcuStep. The
 * images and their consumed offsets are swapped and read only under m_imageMutex. Tips reach the
 * dialog through g_pUpgradeStatus and are dropped while no dialog is published.
 */
#include "device/firmware/FirmwareUpdate.h"

#include "device/firmware/FirmwareFrames.h"
#include "device/firmware/FirmwareProgress.h"
#include "device/firmware/UpgradeFilePath.h"
#include "device/link/DeviceLink.h"
#include "device/net/Net_Socket.h"
#include "model/document/FileTypes.h"
#include "model/image/HexParserState.h"
#include "model/text/LocalText.h"
#include "platform/FileDialogService.h"
#include "platform/Language.h"
#include "platform/MessageBoxService.h"
#include "platform/RegularFile.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

std::atomic<int> g_nCurrentUpdateCode{0};
std::atomic<int> g_bBootRequestPending{0};
std::atomic<int> g_nDspStep{0};
std::atomic<int> g_nMcuStep{0};
std::atomic<std::uint32_t> g_dwDspAddress{0};
std::atomic<int> g_bHasDspImage{0};
std::atomic<int> g_bHasMcuImage{0};
std::atomic<int> g_nUpgradeSteps{0};

namespace {
// The dialog's progress range runs a few steps past the counted frames.
constexpr int kExtraProgressSteps = 6;

// Writes the address low byte first, so 0x00012345 becomes the bytes 45 23 01 00.
void PutAddress(BYTE* p, std::uint32_t address)
{
    for (int i = 0; i < 4; ++i)
        p[i] = BYTE(address >> (8 * i));
}
} // namespace

// A linear search by code that returns null for a code with no entry, so the caller falls back to
// its own default wait.
const FirmwareTiming::ReplyWait* FirmwareTiming::WaitFor(int code) const
{
    const auto it = std::find_if(replyWaits.begin(), replyWaits.end(), [code](const ReplyWait& w) { return w.code == code; });
    return it == replyWaits.end() ? nullptr : &*it;
}

CFirmwareUpdate::CFirmwareUpdate(CDeviceLink& link, IFirmwareView& view, CUsbLink* usb)
    : m_link(link), m_view(view), m_usb(usb)
{
    // Without a USB link the USB cycle stays default-constructed, so only the TCP cycle can run.
    CDeviceLink::Cycle usbCycle;
    if (m_usb)
        usbCycle = [this] { UsbFirmwareCycle(); };
    m_link.SetFirmwareCycles(std::move(usbCycle), [this] { NetFirmwareCycle(); });
    m_link.m_Command.SetUpdateReplyStep(this);
}

CFirmwareUpdate::~CFirmwareUpdate()
{
    // Both cycles and the reply step capture this, so they are withdrawn before the object goes
    // away.
    m_link.m_Command.SetUpdateReplyStep(nullptr);
    m_link.SetFirmwareCycles(nullptr, nullptr);
}

// ---- The update file ----

int CFirmwareUpdate::ChooseUpdateFile()
{
    platform::FileDialogRequest request;
    request.open = true;
    request.defaultExtension = g_strExtUpdate;
    request.filter = g_strFilterUpdate;
    request.folder = m_view.FirmwareFolder();
    const std::optional<QString> chosen = platform::RequestFileDialog(request);
    // A cancelled dialog leaves g_strUpgradeFile as it was.
    if (!chosen)
        return 0;
    // The path is stored before the extension check, so a rejected choice still replaces
    // g_strUpgradeFile, though it returns 0.
    g_strUpgradeFile = *chosen;
    const QFileInfo info(*chosen);
    // The comparison ignores case, so a suffix that differs only in letter case is accepted.
    if (info.suffix().compare(g_strExtUpdate, Qt::CaseInsensitive) != 0)
        return 0;
    m_view.SetFirmwareFolder(info.absolutePath());
    m_view.SaveDspMcuSettings();
    return 1;
}

int CFirmwareUpdate::LoadUpdateFile()
{
    // Whatever happens below, nothing of an earlier file is left to send.
    ResetHexParser();
    g_bHasDspImage = 0;
    g_bHasMcuImage = 0;
    g_nDspStep = 0;
    g_nMcuStep = 0;
    g_dwDspAddress = 0;
    g_nUpgradeSteps = 0;
    g_bUpdateDone = 0;
    g_bBootRequestPending = 0;
    {
        // The old images and offsets are cleared under the same mutex the worker's queueing takes.
        std::lock_guard lock(m_imageMutex);
        m_dspImage.clear();
        m_mcuImage.clear();
        m_dspUsed = m_mcuUsed = 0;
        m_checksum = update::kEmptyMcuChecksum;
    }

    const auto showError = [] {
        platform::RequestMessageBox(g_nLanguage ? QStringLiteral("更新文件错误!") : QStringLiteral("Update file error!"));
    };
    // A path that is no readable regular file of a sendable size counts as one that cannot be opened.
    const std::optional<QByteArray> bytes = platform::ReadRegularFile(g_strUpgradeFile, update::kMaxFileSize);
    // A failed read also forgets the path; a parse failure below keeps it.
    if (!bytes) {
        showError();
        g_strUpgradeFile.clear();
        return 0;
    }
    std::optional<update::UpdateImages> images = update::ParseUpdateFile(*bytes);
    if (!images) {
        showError();
        return 0;
    }
    {
        std::lock_guard lock(m_imageMutex);
        m_dspImage = std::move(images->dsp);
        m_mcuImage = std::move(images->mcu);
        m_checksum = images->checksum;
    }
    g_bHasDspImage = images->hasDsp;
    g_bHasMcuImage = images->hasMcu;
    // Set after the images are in place, so the first empty queue gets the boot request only for a
    // loaded file.
    g_bBootRequestPending = 1;
    if (images->hasDsp)
        g_nMcuStep = 1; // the DSP part's start command serves the MCU part too
    // For example, 100 counted frames give the dialog a range of 106, while the view's own bar
    // gets 100.
    g_nUpgradeSteps = images->stepCount + kExtraProgressSteps;
    m_view.SetViewProgressRange(images->stepCount);
    return 1;
}

BYTE CFirmwareUpdate::Checksum() const
{
    std::lock_guard lock(m_imageMutex);
    return m_checksum;
}

// ---- Queueing the loader's steps ----

void CFirmwareUpdate::Queue(int code, const BYTE* payload, int n)
{
    m_link.m_Command.AddCommand(update::MakeUpdateFrame(code, payload, n));
}

void CFirmwareUpdate::QueueNextUpdateFrames()
{
    // exchange reads and clears the flag in one step, so each LoadUpdateFile yields one boot
    // request, queued alone in its pass.
    if (g_bBootRequestPending.exchange(0)) {
        m_link.m_Command.AddCommand(update::MakeBootRequest());
        return;
    }
    // This is only a check: each queueing function takes the lock again itself. The DSP image is
    // used up before any MCU frame, and once both are used up nothing is queued.
    bool dspLeft = false, mcuLeft = false;
    {
        std::lock_guard lock(m_imageMutex);
        dspLeft = m_dspUsed < m_dspImage.size();
        mcuLeft = m_mcuUsed < m_mcuImage.size();
    }
    if (dspLeft)
        QueueDspUpdateFrames();
    else if (mcuLeft)
        QueueMcuUpdateFrames();
}

void CFirmwareUpdate::QueueDspUpdateFrames()
{
    static constexpr std::array<BYTE, update::kStartPayload> kNoPayload{};
    std::lock_guard lock(m_imageMutex);
    int step = g_nDspStep;
    // Step 0 queues start and erase and falls through to the first data frame, so one call can
    // queue three frames.
    if (step == 0) {
        Queue(update::kStart, kNoPayload.data(), update::kStartPayload);
        Queue(update::kErase, kNoPayload.data(), update::kStartPayload);
        step = 1;
    }
    if (step == 1) {
        const std::size_t left = m_dspImage.size() - m_dspUsed;
        std::array<BYTE, update::kDataPayload> payload{}; // the last frame is zero-padded
        const std::uint32_t address = g_dwDspAddress;
        PutAddress(payload.data(), address);
        const std::size_t n = std::min<std::size_t>(left, update::kDspChunk);
        std::copy_n(m_dspImage.begin() + std::ptrdiff_t(m_dspUsed), n, payload.begin() + 4);
        Queue(update::kDspData, payload.data(), update::kDataPayload);
        m_dspUsed += n;
        // When left equals kDspChunk exactly, this frame is the last: the test is false and the
        // part ends in this call.
        if (left > std::size_t(update::kDspChunk)) {
            // Only a full chunk reaches here, so the next frame's address is exactly one chunk
            // further.
            g_dwDspAddress = address + update::kDspChunk;
            g_nDspStep = 1;
            return;
        }
        // With an MCU part to follow, step 3 skips the DSP end command, and the MCU part's end
        // carries the checksum instead.
        step = g_bHasMcuImage ? 3 : 2;
    }
    if (step == 2) {
        // The checksum is the end frame's one-byte payload.
        Queue(update::kEnd, &m_checksum, 1);
        step = 4;
    }
    // Steps 3 and 4 match no branch, so later calls queue nothing.
    g_nDspStep = step;
}

void CFirmwareUpdate::QueueMcuUpdateFrames()
{
    static constexpr std::array<BYTE, update::kStartPayload> kNoPayload{};
    std::lock_guard lock(m_imageMutex);
    int step = g_nMcuStep;
    // Skipped after a DSP part, because LoadUpdateFile then starts g_nMcuStep at 1.
    if (step == 0) {
        Queue(update::kStart, kNoPayload.data(), update::kStartPayload);
        step = 1;
    }
    if (step == 1) {
        // The header is the first kMcuHeaderSize bytes, or the whole image if it is shorter, and
        // is sent unpadded with its true length.
        const std::size_t n = std::min<std::size_t>(m_mcuImage.size() - m_mcuUsed, update::kMcuHeaderSize);
        Queue(update::kMcuHeader, m_mcuImage.data() + m_mcuUsed, int(n));
        m_mcuUsed += n;
        step = 2;
    }
    if (step == 2) {
        const std::size_t left = m_mcuImage.size() - m_mcuUsed;
        std::array<BYTE, update::kDataPayload> payload;
        // Unlike DSP frames, MCU data frames carry no address and are padded with kMcuFill rather
        // than zeros.
        payload.fill(update::kMcuFill);
        const std::size_t n = std::min<std::size_t>(left, update::kMcuChunk);
        std::copy_n(m_mcuImage.begin() + std::ptrdiff_t(m_mcuUsed), n, payload.begin());
        Queue(update::kMcuData, payload.data(), update::kDataPayload);
        m_mcuUsed += n;
        // If the header took the whole image, left is 0 and one frame of pure fill still goes out
        // before the end.
        if (left > std::size_t(update::kMcuChunk)) {
            g_nMcuStep = 2;
            return;
        }
        step = 3;
    }
    if (step == 3) {
        Queue(update::kEnd, &m_checksum, 1);
        step = 4;
    }
    g_nMcuStep = step;
}

// ---- Reporting ----

void CFirmwareUpdate::ShowStatus(const char* zh, const char* en)
{
    // Unlike ShowTip, this still shows after a cancel, and it picks the text by g_nLanguage
    // itself.
    if (IUpgradeStatus* status = g_pUpgradeStatus)
        status->SetText(g_nLanguage ? QString::fromUtf8(zh) : QString::fromUtf8(en));
}

void CFirmwareUpdate::ShowTip(const char* zh, const char* en)
{
    // After a cancel the tip stays as it was.
    if (g_bUpgradeCancel)
        return;
    if (IUpgradeStatus* status = g_pUpgradeStatus)
        status->SetText(LocalPick(zh, en));
}

void CFirmwareUpdate::PostToView(UINT message, WPARAM wParam, LPARAM lParam)
{
    platform::PostMessage(m_link.View(), message, wParam, lParam);
}
