/*
 * Shows m_strMessage in the template's text control, taken over by a transparent static. It
 * relabels button 1 "Quit" in the current language. The message is read here, so it must be set
 * beforehand.
 */
#include "app/dialogs/WarnDlg.h"

#include "controls/statics/StaticStyle.h"
#include "controls/statics/TransparentStatic.h"
#include "platform/LocalText.h"
#include "res/AppDialogTemplates.h"

CWarnDlg::CWarnDlg(QWidget* parent) : SkinnedDialog(res::kDlgWarn, parent) {}

bool CWarnDlg::OnInitDialog()
{
    auto* message = new CTransparentStatic(this);
    message->SubclassDlgItem(res::kIdWarnText, this);
    message->ModifyStyle(0, SS_CENTERIMAGE); // centred vertically too
    message->SetText(m_strMessage);
    SetDlgItemText(1, LocalPick("退出", "Quit"));
    return true;
}
