/*
 * Specialises the code-entry dialog for an eight-character code. The base receives the template,
 * the prompt id and the length, and this class supplies the localized caption, button texts,
 * prompt and wrong-length message.
 */
#include "presets/ui/MixAdvanceDlg.h"

#include "controls/statics/TransparentStatic.h"
#include "platform/LocalText.h"
#include "platform/ui/SharedDrawing.h"
#include "res/LockPanelDialogTemplates.h"

#include <QLineEdit>

CMixAdvanceDlg::CMixAdvanceDlg(QWidget* parent)
    : CCodeEntryDlg(res::kDlgMixAdvance, res::kIdMixAdvancePrompt, kCodeBytes, parent)
{
}

bool CMixAdvanceDlg::OnInitDialog()
{
    // Base initialisation runs first, so the edit, the buttons and the prompt exist before they
    // are re-fonted and re-captioned.
    CCodeEntryDlg::OnInitDialog();
    // The dialog, its buttons and the prompt take the shared font; the edit keeps the template's.
    QLineEdit* edit = CodeEdit();
    // A font set on the dialog propagates to its children. The edit's font is therefore saved
    // first and put back after setFont.
    const QFont editFont = edit ? edit->font() : font();
    setFont(g_fontArial16);
    if (edit)
        edit->setFont(editFont);
    setWindowTitle(LocalPick("提示", "Prompted"));
    SetDlgItemText(res::kIdCodeOk, LocalPick("确定", "OK"));
    SetDlgItemText(res::kIdCodeSecond, LocalPick("取消", "Cancel"));
    m_pPrompt->SetText(LocalPick("请输入8位数密码:", "Enter password(8-digit):"));
    return true;
}

QString CMixAdvanceDlg::WrongLengthText() const
{
    return LocalPick("输入密码格式不正确!请输入8位数密码!", "The password length is incorrect! Please enter a 8-digit password!");
}
