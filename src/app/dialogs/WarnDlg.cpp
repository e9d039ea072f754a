#include "app/dialogs/WarnDlg.h"

#include "controls/statics/TransparentStatic.h"
#include "platform/LocalText.h"
#include "res/AppDialogTemplates.h"

CWarnDlg::CWarnDlg(QWidget* parent) : SkinnedDialog(res::kDlgWarn, parent) {}

bool CWarnDlg::OnInitDialog()
{
    auto* message = new CTransparentStatic(this);
    message->SubclassDlgItem(res::kIdWarnText, this);
    message->SetText(m_strMessage);
    SetDlgItemText(1, LocalPick("退出", "Quit"));
    return true;
}
