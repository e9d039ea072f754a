/*
 * Adapts the code entry dialog to locking and unlocking. After the base setup it sets the
 * localised title, prompt and button labels for the mode and clears m_bReset. Its cancel handler
 * may raise m_bReset before cancelling.
 */
#include "presets/ui/UnEncryption.h"

#include "controls/statics/TransparentStatic.h"
#include "model/image/DeviceLock.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "res/LockPanelDialogTemplates.h"

CUnEncryption::CUnEncryption(QWidget* parent)
    : CCodeEntryDlg(res::kDlgUnEncryption, res::kIdCodePrompt, kCodeBytes, parent)
{
}

bool CUnEncryption::OnInitDialog()
{
    CCodeEntryDlg::OnInitDialog();
    const bool unlock = m_nMode == kModeUnlock;
    setWindowTitle(LocalPick("提示", "Prompted"));
    m_pPrompt->SetText(LocalPick("请输入6位数密码:", "Enter password(6-digit):"));
    // In unlock mode the English labels of the two buttons read Unlock and reset; in any other
    // mode they read OK and Cancel.
    SetDlgItemText(res::kIdCodeOk, unlock ? LocalPick("确定", "Unlock") : LocalPick("确定", "OK"));
    SetDlgItemText(res::kIdCodeSecond, unlock ? LocalPick("清除数据", "reset") : LocalPick("取消", "Cancel"));
    m_bReset = FALSE;
    return true;
}

void CUnEncryption::OnBtnCancel()
{
    if (g_bDataLocked == 1 && g_bLockButtonUsed != 0)
        m_bReset = TRUE;
    CCodeEntryDlg::OnBtnCancel();
}

QString CUnEncryption::WrongLengthText() const
{
    return LocalPick("输入格式异常,请输入6位数密码!", "The password error, Please enter a 6-digit password!");
}
