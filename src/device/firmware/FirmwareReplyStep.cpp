// What an answered update frame shows: the dialog's tip, its progress bar, and at the end of the update the
// message that tells the view it is done. Runs on the thread that delivered the answer (the I/O worker).
#include "device/firmware/FirmwareFrames.h"
#include "device/firmware/FirmwareProgress.h"
#include "device/firmware/FirmwareUpdate.h"
#include "device/link/DeviceLink.h"
#include "device/net/Net_Socket.h"
#include "device/protocol/DeviceMessages.h"

namespace {
constexpr const char* kBeginZh = "固件更新开始 请勿中断";
constexpr const char* kBeginEn = "Firmware update begins Do not interrupt";
constexpr const char* kProgrammingZh = "数据传输中 请勿中断";
constexpr const char* kProgrammingEn = "Programming Do not interrupt";
constexpr const char* kDoneZh = "更新完成";
constexpr const char* kDoneEn = "Update successfully";
// lParam of WM_DEV_FIRMWARE_DONE: the end code.
constexpr LPARAM kFirmwareDoneCode = update::kEnd;
} // namespace

void CFirmwareUpdate::OnUpdateReply(const CSendData& answered)
{
    CKTVCommand& command = m_link.m_Command;
    IUpgradeProgress* bar = g_pUpgradeProgress;
    const int upper = bar ? bar->GetUpper() : 0;
    int p = (bar ? bar->GetPos() : 0) + 1;
    const auto finish = [&] {
        ShowTip(kDoneZh, kDoneEn);
        p = upper;
        PostToView(WM_DEV_FIRMWARE_DONE, 0, kFirmwareDoneCode);
    };

    switch (answered.GetCommandCode()) {
    case update::kStart:
        command.SetDataStepShown(0);
        ShowTip(kBeginZh, kBeginEn);
        break;
    case update::kMcuHeader:
        command.SetDataStepShown(0);
        break;
    case update::kMcuData:
        if (!command.GetDataStepShown()) {
            ShowTip(kProgrammingZh, kProgrammingEn);
            if (p == upper)
                --p;
            command.SetDataStepShown(1);
        }
        break;
    case update::kEnd:
        command.SetDataStepShown(0);
        g_bUpdateDone = 1;
        finish();
        break;
    case update::kErase:
        ShowTip(kProgrammingZh, kProgrammingEn);
        command.SetDataStepShown(1);
        break;
    case update::kDspData:
        ShowTip(kProgrammingZh, kProgrammingEn);
        if (p == upper)
            --p; // the bar reaches its end only with the end command
        command.SetDataStepShown(1);
        break;
    case update::kDspEnd:
        if (!g_bHasMcuImage)
            finish();
        command.SetDataStepShown(0);
        break;
    default:
        break;
    }
    ++m_nUpdateReplies;
    if (!g_bUpgradeCancel && bar)
        bar->SetPos(p);
}
