// The link's failure messages: a connection that failed or was lost, with what the loss cut short; the mute a
// transfer holds, remembered in the settings (in memory for the run when they cannot keep it) until the device
// answers its unmute and otherwise lifted at the next connect to the same device; and a transfer the user stops.
#include "device/link/DeviceLink.h"
#include "device/link/LinkFlags.h"
#include "device/protocol/FrameBuilders.h"
#include "device/protocol/FrameFormat.h"
#include "device/sync/DeviceSync.h"
#include "device/sync/SyncView.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/text/LocalText.h"
#include "model/text/ProgramTexts.h"
#include "platform/AppTitle.h"
#include "platform/Language.h"
#include "platform/MessageBoxService.h"

#include <QStringList>

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

constexpr int kFailureBoxMs = 2000;
constexpr int kWarningCaptionZh = -4, kWarningCaptionEn = -5; // caption codes: the box never closes itself
constexpr int kPromptCaptionZh = -2, kPromptCaptionEn = -3;

bool Chinese() { return g_nLanguage != 0; }

QString InLanguage(const QString& zh, const QString& en)
{
    return Chinese() ? GetLocalText(zh) : en;
}

QString TransferName(const CDeviceSync::MutedTransfer& cut)
{
    switch (cut.transfer) {
    case CDeviceSync::Transfer::AllPresets: return InLanguage(g_strSendingAllPresetsZh, g_strSendingAllPresetsEn);
    case CDeviceSync::Transfer::CurrentPreset: return InLanguage(g_strSendingPresetZh, g_strSendingPresetEn);
    case CDeviceSync::Transfer::Recall:
        return InLanguage(g_strRecallingPresetZh, g_strRecallingPresetEn).arg(cut.slot);
    case CDeviceSync::Transfer::Channel: break;
    }
    return InLanguage(g_strSendingChannelZh, g_strSendingChannelEn);
}

// What the transfer may have left on the device, and its sound.
QString CutTransferText(const CDeviceSync::LinkLoss& loss)
{
    const CDeviceSync::MutedTransfer& cut = *loss.cutTransfer;
    const QString left = cut.transfer == CDeviceSync::Transfer::Recall
                             ? InLanguage(g_strPresetPartlyRecalledZh, g_strPresetPartlyRecalledEn).arg(cut.slot)
                             : InLanguage(g_strPresetsPartlyWrittenZh, g_strPresetsPartlyWrittenEn);
    const QString what = loss.stoppedByUser ? InLanguage(g_strTransferStoppedZh, g_strTransferStoppedEn)
                                            : InLanguage(g_strTransferInterruptedZh, g_strTransferInterruptedEn);
    const QString sound = loss.soundBack   ? InLanguage(g_strSoundBackZh, g_strSoundBackEn)
                          : loss.markSaved ? InLanguage(g_strMutedUntilConnectZh, g_strMutedUntilConnectEn)
                                           : InLanguage(g_strMutedThisRunZh, g_strMutedThisRunEn);
    return what.arg(TransferName(cut), left) + QLatin1Char('\n') + sound;
}

bool EndsTransferMute(const CSendData& frame)
{
    return frame.GetEndsTransferMute() != 0;
}

// The failure text in the program's box with the application title; it closes itself, by default after two
// seconds.
void ShowFailure(const QString& text, int ms = kFailureBoxMs)
{
    if (!text.isEmpty())
        platform::RequestMessageBox(text, g_strAppTitle, platform::MB_OK, ms);
}

bool Contains(const std::vector<LinkedDevice>& devices, const LinkedDevice& device)
{
    return std::find(devices.begin(), devices.end(), device) != devices.end();
}

bool IsWrite(const CSendData& frame)
{
    const BYTE* bytes = frame.GetBuffer();
    return bytes && frame.GetLength() > frame::kPosCommand && bytes[frame::kPosCommand] == frame::kCmdWrite;
}

// A write of the user's still queued. A transfer's own writes come up to its closing unmute (the unmute a connect
// gives back after its start-up read included), and the writes a read makes itself (corrections of what it read)
// come behind its last read: neither is the user's.
bool HasQueuedEdit(const std::vector<std::shared_ptr<CSendData>>& queued)
{
    using Frame = std::shared_ptr<CSendData>;
    const auto afterLastUnmute =
        std::find_if(queued.rbegin(), queued.rend(), [](const Frame& f) { return EndsTransferMute(*f); }).base();
    const auto readEnd =
        std::find_if(afterLastUnmute, queued.end(), [](const Frame& f) { return f->IsReadBatchEnd() != 0; });
    return std::any_of(afterLastUnmute, readEnd, [](const Frame& f) { return IsWrite(*f); });
}

} // namespace

QString CDeviceSync::LinkFailureText(int linkType)
{
    switch (linkType) {
    case 1: return InLanguage(g_strUsbFailZh, g_strUsbFailEn);
    case 2: return InLanguage(g_strWifiFailZh, g_strWifiFailEn);
    default: return {};
    }
}

void CDeviceSync::ShowLinkFailure()
{
    ShowFailure(LinkFailureText(g_nLinkType.load()));
}

void CDeviceSync::ShowUsbLinkFailure()
{
    if (g_bFirmwareMode == 0)
        ShowFailure(LinkFailureText(1));
}

CDeviceSync::LinkLoss CDeviceSync::TakeLinkLoss(bool recordsPending)
{
    LinkLoss loss;
    loss.linkType = g_nLinkType.load();
    if (TransferHoldsMute())
        loss.cutTransfer = m_mutedTransfer;
    else if (m_soundOwed)
        loss.cutTransfer = *m_soundOwed;
    m_soundOwed.reset();
    // A mark the settings cannot remove would not give the sound back at a later start either.
    const bool markKept = std::exchange(m_markKept, std::nullopt).has_value();
    loss.markSaved = UnsavedMarkOf(m_device) == nullptr && !markKept;
    loss.unsentEdits = recordsPending || HasQueuedEdit(m_link.m_Command.Queued());
    return loss;
}

void CDeviceSync::ShowLinkLoss(const LinkLoss& loss, const QString& headline, int headlineMs)
{
    // A transfer the user stopped has no headline: the link did not fail.
    QString head = headline.isEmpty() ? LinkFailureText(loss.linkType) : headline;
    if (loss.stoppedByUser)
        head.clear();
    if (!loss.cutTransfer && !loss.unsentEdits) {
        ShowFailure(head, headlineMs);
        return;
    }
    QStringList parts;
    if (!head.isEmpty())
        parts << head;
    if (loss.cutTransfer)
        parts << CutTransferText(loss);
    if (loss.unsentEdits)
        parts << InLanguage(g_strUnsentEditsZh, g_strUnsentEditsEn);
    platform::RequestMessageBox(parts.join(QStringLiteral("\n\n")), g_strAppTitle, platform::MB_OK,
                                Chinese() ? kWarningCaptionZh : kWarningCaptionEn);
}

bool CDeviceSync::TransferHoldsMute() const
{
    return m_link.m_Command.HasQueued(EndsTransferMute);
}

void CDeviceSync::DropTransferBeforeUnmute()
{
    m_link.m_Command.DropBehindHead([](const CSendData& frame) { return !EndsTransferMute(frame); });
}

void CDeviceSync::OnMuteEndAnswered()
{
    // Another transfer's unmute still queued, or the sound still owed, keeps the mark.
    if (!TransferHoldsMute() && !m_soundOwed)
        ForgetMute();
}

void CDeviceSync::RememberMute(const MutedTransfer& transfer)
{
    if (!m_marks)
        return;
    // A mark the file refused (read-only, full) is kept for this run only: the user is told so at a loss.
    const bool saved = SaveLeftMuted(*m_marks, m_device, transfer);
    DropUnsavedMark(m_device);
    std::erase(m_staleMarks, m_device);
    if (!saved)
        m_unsavedMarks.push_back({m_device, transfer});
    else if (!Contains(m_markedThisRun, m_device))
        m_markedThisRun.push_back(m_device);
}

void CDeviceSync::ForgetMute()
{
    if (!m_marks)
        return;
    const bool removed = ForgetLeftMuted(*m_marks, m_device);
    DropUnsavedMark(m_device);
    std::erase(m_markedThisRun, m_device);
    std::erase(m_staleMarks, m_device);
    // Still in the file, it is gone for this run: a later run decides by whether it can remove it.
    if (!removed)
        m_staleMarks.push_back(m_device);
}

const CDeviceSync::MutedTransfer* CDeviceSync::UnsavedMarkOf(const LinkedDevice& device) const
{
    const auto found = std::find_if(m_unsavedMarks.begin(), m_unsavedMarks.end(),
                                    [&](const DeviceMark& mark) { return mark.device == device; });
    return found != m_unsavedMarks.end() ? &found->transfer : nullptr;
}

void CDeviceSync::DropUnsavedMark(const LinkedDevice& device)
{
    std::erase_if(m_unsavedMarks, [&](const DeviceMark& mark) { return mark.device == device; });
}

void CDeviceSync::FindSoundOwed()
{
    m_soundOwed.reset();
    m_markKept.reset();
    if (!m_marks)
        return;
    // The unsaved mark is the newer: its write would have replaced the one in the file.
    if (const MutedTransfer* unsaved = UnsavedMarkOf(m_device)) {
        m_soundOwed = *unsaved;
        return;
    }
    if (Contains(m_staleMarks, m_device))
        return;
    const std::optional<MutedTransfer> mark = LoadLeftMuted(*m_marks, m_device);
    if (!mark)
        return;
    // A mark is acted on only where it can be removed: one the settings hold on to would act at every start, over
    // a mute the user may have made since. A file that takes the mark written again as it stands would take its
    // removal; the mark stays on disk, whole, until the device answers the unmute.
    if (RewriteLeftMuted(*m_marks, m_device, *mark)) {
        if (!Contains(m_markedThisRun, m_device))
            m_markedThisRun.push_back(m_device);
        m_soundOwed = mark;
        return;
    }
    m_markKept = mark;
    // This run saw the transfer cut itself: the device is owed its sound all the same.
    if (Contains(m_markedThisRun, m_device))
        m_soundOwed = mark;
    else
        m_staleMarks.push_back(m_device);
}

std::optional<CDeviceSync::SoundNotice> CDeviceSync::GiveBackSound()
{
    if ((!m_soundOwed && !m_markKept) || !Connected())
        return std::nullopt;
    const std::optional<MutedTransfer> owed = std::exchange(m_soundOwed, std::nullopt);
    const std::optional<MutedTransfer> kept = std::exchange(m_markKept, std::nullopt);
    {
        std::scoped_lock lock(g_csQueue);
        if (g_SystemBlock[kUnmuteByte] == 0) {
            if (!owed)
                return SoundNotice{*kept, false, true};
            m_view.StartBusyTimer(); // a status answer read before the write must not show the mute again
            g_SystemBlock[kUnmuteByte] = 1;
            m_mutedTransfer = *owed;
            // The mark stays until the device answers: a loss or a kill before then leaves the sound owed.
            AppendMuteEnd();
            return SoundNotice{*owed, true, kept.has_value()};
        }
    }
    // The device sounds already (its mute never reached it, or it was switched back on it): nothing is owed.
    if (owed)
        ForgetMute();
    return std::nullopt;
}

void CDeviceSync::ShowSoundNotice(const SoundNotice& notice)
{
    if (!notice.soundBack) {
        platform::RequestMessageBox(InLanguage(g_strMuteLeftZh, g_strMuteLeftEn).arg(TransferName(notice.transfer)),
                                    g_strAppTitle, platform::MB_OK, Chinese() ? kWarningCaptionZh : kWarningCaptionEn);
        return;
    }
    QString text = InLanguage(g_strMuteLiftedZh, g_strMuteLiftedEn).arg(TransferName(notice.transfer));
    if (notice.markKept)
        text += QLatin1Char('\n') + InLanguage(g_strMarkKeptZh, g_strMarkKeptEn);
    platform::RequestMessageBox(text, g_strAppTitle, platform::MB_OK, Chinese() ? kPromptCaptionZh : kPromptCaptionEn);
}
