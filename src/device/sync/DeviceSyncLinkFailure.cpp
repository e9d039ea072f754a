// The link's failure messages: a connection that failed or was lost, with what the loss cut short; and the mute of
// a cut transfer lifted at the next connect.
#include "device/link/DeviceLink.h"
#include "device/link/LinkFlags.h"
#include "device/protocol/FrameBuilders.h"
#include "device/protocol/FrameFormat.h"
#include "device/sync/DeviceSync.h"
#include "model/image/PresetImage.h"
#include "model/text/LocalText.h"
#include "model/text/ProgramTexts.h"
#include "platform/AppTitle.h"
#include "platform/Language.h"
#include "platform/MessageBoxService.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr int kFailureBoxMs = 2000;
constexpr int kWarningCaptionZh = -4, kWarningCaptionEn = -5; // caption codes: the box never closes itself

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

// The failure text in the program's box with the application title; it closes itself after two seconds.
void ShowFailure(const QString& text)
{
    if (!text.isEmpty())
        platform::RequestMessageBox(text, g_strAppTitle, platform::MB_OK, kFailureBoxMs);
}

bool IsWrite(const CSendData& frame)
{
    const BYTE* bytes = frame.GetBuffer();
    return bytes && frame.GetLength() > frame::kPosCommand && bytes[frame::kPosCommand] == frame::kCmdWrite;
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
    const CKTVCommand& queue = m_link.m_Command;
    if (queue.HasQueued([](const CSendData& frame) { return frame.GetEndsTransferMute() != 0; })) {
        loss.cutTransfer = m_mutedTransfer;
        m_restoreUnmuteAtConnect = true;
    }
    loss.unsentEdits = recordsPending || queue.HasQueued(IsWrite);
    return loss;
}

void CDeviceSync::ShowLinkLoss(const LinkLoss& loss)
{
    const QString failure = LinkFailureText(loss.linkType);
    if (failure.isEmpty())
        return;
    if (!loss.cutTransfer && !loss.unsentEdits) {
        ShowFailure(failure);
        return;
    }
    QStringList parts{failure};
    if (loss.cutTransfer)
        parts << InLanguage(g_strTransferCutZh, g_strTransferCutEn).arg(TransferName(*loss.cutTransfer));
    if (loss.unsentEdits)
        parts << InLanguage(g_strUnsentEditsZh, g_strUnsentEditsEn);
    platform::RequestMessageBox(parts.join(QStringLiteral("\n\n")), g_strAppTitle, platform::MB_OK,
                                Chinese() ? kWarningCaptionZh : kWarningCaptionEn);
}

void CDeviceSync::RestoreUnmuteOfCutTransfer()
{
    if (!m_restoreUnmuteAtConnect)
        return;
    m_restoreUnmuteAtConnect = false;
    // The frame keeps its mark: a loss before the device answers it leaves the restore due again.
    std::copy(m_muteEndItem.begin(), m_muteEndItem.end(), g_SystemBlock + kSysItem5);
    AppendMuteEnd();
}
