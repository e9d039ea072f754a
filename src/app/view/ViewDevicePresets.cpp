// The device's six stored presets: the Call and Save buttons open the slot dialog, whose slots load a stored preset
// into the current data, store the current data into a slot under a new name, or delete a slot. Bank and image
// writes are made under g_csQueue: the worker files the device's replies into the same bytes.
#include "app/view/HMT512View.h"

#include "app/view/ViewIds.h"
#include "model/document/PresetNames.h"
#include "model/document/SessionState.h"
#include "model/document/WorkingPresetName.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/records/RecordFlags.h"
#include "model/text/TextFields.h"
#include "platform/AppTitle.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"

#include <array>
#include <cstring>
#include <mutex>

namespace {

constexpr int kSaveMode = 0, kLoadMode = 1;
// Names typed in the name entry are compared on their first 13 bytes.
constexpr int kComparedNameBytes = 13;
// The caption codes of the program's box: the prompt title in Chinese and in English.
constexpr int kChineseCaption = -2, kEnglishCaption = -3;

bool IsDeviceSlot(int slot) { return slot >= 1 && slot <= kPresetSlotCount; }

void ShowNotConnected()
{
    platform::RequestMessageBox(LocalPick("未连接设备!", "Not connected to device!"), g_strAppTitle);
}

} // namespace

int CHMT512View::PromptBox(const QString& zh, const QString& en, unsigned type)
{
    const bool chinese = g_nLanguage != 0;
    return platform::RequestMessageBox(chinese ? GetLocalText(zh) : en, {}, type,
                                       chinese ? kChineseCaption : kEnglishCaption);
}

bool CHMT512View::OnPresetSlotCommand(UINT id, WORD code)
{
    if (id == view_id::kMemoryCall && code == 1)
        OnMemoryCallNotice();
    else if (id == view_id::kMemoryCall)
        OnMemoryCall();
    else if (id == view_id::kMemorySave)
        OnMemorySave();
    else if (id == view_id::kLock)
        OnLockButton();
    else
        return false;
    return true;
}

void CHMT512View::OnMemoryCall()
{
    if (m_pages.dialogs.presetSlots)
        m_pages.dialogs.presetSlots(*this, kLoadMode);
}

void CHMT512View::OnMemorySave()
{
    if (m_pages.dialogs.presetSlots)
        m_pages.dialogs.presetSlots(*this, kSaveMode);
}

void CHMT512View::OnMemoryCallNotice() {}

QString CHMT512View::LoadOrSaveDevicePreset(BOOL bLoad, int nSlot)
{
    if (!g_bRecordChanges) {
        ShowNotConnected();
        return {};
    }
    if (!IsDeviceSlot(nSlot))
        return {};
    if (bLoad) {
        NameWorkingPreset(PresetBankSlot(nSlot));
        // The slot's name shows before its data arrives.
        ShowPresetName();
        m_sync.ReadPreset(nSlot);
        return {};
    }
    QString name;
    if (!m_pages.dialogs.presetName || m_pages.dialogs.presetName(nSlot, name) != platform::IDOK)
        return {};
    if (name.isEmpty()) {
        TimedMessageBox(QStringLiteral("请输入场景名!"), kPromptBox);
        return {};
    }
    if (IsBlank(name)) {
        PromptBox(QStringLiteral("机器预置场景名不能全为空格!"),
                  QStringLiteral("The machine preset name can not be all spaces!"));
        return {};
    }
    std::array<std::uint8_t, kPresetNameSize> field{};
    if (!StringToBytes(field.data(), int(field.size()), name))
        return {}; // too long for the field: the text routine has said so
    bool used = false;
    {
        std::scoped_lock lock(g_csQueue);
        used = IsNameUsed(nSlot - 1, field.data(), 1, kComparedNameBytes) != 0;
        if (!used) {
            std::memcpy(PresetBankSlot(nSlot), field.data(), field.size());
            NameWorkingPreset(field.data());
        }
    }
    if (used) {
        PromptBox(QStringLiteral("已有相同的机器预置场景名!"), QStringLiteral("Have been the same machine preset name!"));
        return {};
    }
    ShowPresetName();
    m_sync.SendPreset(nSlot, TRUE);
    return name;
}

BOOL CHMT512View::DeleteDevicePreset(const QString&, int nSlot)
{
    // Nothing can be deleted offline: the slot keeps its name in the dialog.
    if (!g_bRecordChanges) {
        ShowNotConnected();
        return FALSE;
    }
    if (!IsDeviceSlot(nSlot))
        return FALSE;
    const int answer = PromptBox(QString::asprintf("是否删除第%d组场景?", nSlot),
                                 QString::asprintf("Are you delete No.%d preset?", nSlot), platform::MB_YESNO);
    if (answer != platform::IDYES)
        return FALSE;
    bool current = false;
    {
        std::scoped_lock lock(g_csQueue);
        std::memset(PresetBankSlot(nSlot), 0, kPresetNameSize);
        current = g_SystemBlock[kSysItem52] == nSlot;
    }
    if (current) {
        g_bPresetEdited = 1;
        m_sync.SendCurrentPresetDeleted(nSlot);
    } else {
        m_sync.SendSystemCommand(0, nSlot);
    }
    return TRUE;
}
