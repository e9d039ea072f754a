// The device lock: setting and removing it with the code entry, resetting locked outputs to the factory ones, the
// lock state of a preset that arrives from the device, and the overlay or the pages after a preset file was
// loaded. The lock record is output 0's item 36: marker, left/right flag, six code characters. Image writes are
// made under g_csQueue: the worker builds frames from the image.
#include "app/view/HMT512View.h"

#include "app/view/ViewIds.h"
#include "model/document/HMT512Doc.h"
#include "model/image/DefaultOutputs.h"
#include "model/image/DeviceLock.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/speakers/SpeakerPairs.h"
#include "model/text/TextFields.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"

#include <array>
#include <cstring>
#include <mutex>

namespace {

constexpr int kLockMode = 0, kUnlockMode = 1;

using LockCodeBytes = std::array<std::uint8_t, 16>;

// Encoded before g_csQueue is taken: a code too long for the field raises a message box.
LockCodeBytes EncodeLockCode(const QString& code)
{
    LockCodeBytes bytes{};
    StringToBytes(bytes.data(), int(bytes.size()), code);
    return bytes;
}

// The caller holds g_csQueue.
void WriteLockRecord(std::uint8_t marker, const LockCodeBytes& code)
{
    std::uint8_t* record = g_PresetImage + kLockRecordOffset;
    record[kLockMarker] = marker;
    record[kLockLRLinkFlag] = std::uint8_t(g_bLRLinked.load());
    std::memcpy(record + kLockCode, code.data(), kLockCodeSize);
}

} // namespace

void CHMT512View::OnLockButton()
{
    g_bLockButtonUsed = 1;
    LockOrUnlock(!m_btnLock.GetCheck());
}

int CHMT512View::RunLockCodeEntry(int mode, QString& code, BOOL& reset)
{
    reset = FALSE;
    return m_pages.dialogs.lockCode ? m_pages.dialogs.lockCode(mode, code, reset) : platform::IDCANCEL;
}

void CHMT512View::LockOrUnlock(BOOL bLock)
{
    QString code;
    BOOL reset = FALSE;
    const bool entered = RunLockCodeEntry(bLock ? kLockMode : kUnlockMode, code, reset) == platform::IDOK;
    if (bLock) {
        if (!entered)
            return;
        SetLock(code);
    } else if (entered) {
        if (!RemoveLock(code))
            return;
    } else if (reset) {
        ResetLockedOutputs();
    } else {
        return;
    }
    ShowPagesByLockState();
    update();
}

void CHMT512View::SetLock(const QString& code)
{
    const LockCodeBytes bytes = EncodeLockCode(code);
    std::scoped_lock lock(g_csQueue);
    g_strLockCode = code;
    g_bDataLocked = 1;
    g_bLockMarkerPlain = 0;
    WriteLockRecord(kLockMarkerLocked, bytes);
    m_sync.SendPreset(0, TRUE);
}

bool CHMT512View::RemoveLock(const QString& code)
{
    // Exact and case-sensitive.
    if (code != g_strLockCode) {
        TimedMessageBox(LocalPick("输入密码与加密文件密码不匹配!",
                                  "Password and enter the password to encrypt the file does not match!"),
                        kPromptBox);
        return false;
    }
    const LockCodeBytes bytes = EncodeLockCode(code);
    {
        std::scoped_lock lock(g_csQueue);
        g_bDataLocked = 0;
        g_bLockMarkerPlain = 1;
        WriteLockRecord(kLockMarkerUnlocked, bytes);
        m_sync.SendPreset(0, TRUE);
    }
    RefreshPages();
    return true;
}

void CHMT512View::ResetLockedOutputs()
{
    m_pData = &GetDocument()->GetKTVData();
    {
        std::scoped_lock lock(g_csQueue);
        g_bDataLocked = 0;
        g_bLockMarkerPlain = 0;
        // The lock record goes with output 0's block.
        for (int k = 0; k < kOutputCount; ++k)
            std::memcpy(OutputBlock(g_PresetImage, k), g_DefaultOutRecords[std::size_t(k)].data(), kOutputBlockSize);
        m_pData->LoadFromImage(g_PresetImage, -1);
    }
    ApplyLRLinkState();
    {
        std::scoped_lock lock(g_csQueue);
        m_sync.SendPreset(0, FALSE);
    }
    RefreshPages();
}

void CHMT512View::ReceiveLockRecord()
{
    std::scoped_lock lock(g_csQueue);
    TakeLockStateOfImage();
}

void CHMT512View::OnShowLockState()
{
    if (g_bDataLocked == 1) {
        std::scoped_lock lock(g_csQueue);
        g_strLockCode = FieldToString(g_PresetImage + kLockRecordOffset + kLockCode, kLockCodeSize);
    }
    ShowPagesByLockState();
    RefreshPages();
    update();
}
