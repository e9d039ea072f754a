/*
 * Runs the panel's password prompt. OnInitDialog binds and skins the buttons and sets up the
 * masked, centred edit. OnOK compares the text with g_strPanelPassword, and keyPressEvent and
 * OnCommand route Enter, Minimize and Close to their actions. Every OK attempt sets m_bPassed, and
 * only a match makes it TRUE.
 */
#include "presets/ui/Add_PW_Dlg.h"

#include "model/text/ProgramTexts.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"
#include "platform/ui/SkinService.h"
#include "presets/ui/PanelWindow.h"
#include "res/LockPanelDialogTemplates.h"

#include <QKeyEvent>
#include <QPainter>

CAdd_PW_Dlg::CAdd_PW_Dlg(QWidget* parent) : SkinnedDialog(res::kDlgPanelPassword, parent) {}

bool CAdd_PW_Dlg::OnInitDialog()
{
    setFixedSize(platform::ui::SkinSize(res::kBmpPasswordBack));
    m_bPassed = FALSE;
    m_btnClose.SubclassDlgItem(res::kIdPasswordClose, this);
    m_btnMinimize.SubclassDlgItem(res::kIdPasswordMinimize, this);
    m_btnOK.SubclassDlgItem(res::kIdPasswordOk, this);
    m_editPassword.SubclassDlgItem(res::kIdCodeEdit, this);
    m_editPassword.setMaxLength(kPasswordLength);
    m_editPassword.setEchoMode(QLineEdit::Password);
    m_editPassword.setAlignment(Qt::AlignCenter);
    m_editPassword.clear();

    // The OK picture follows the language in effect when the prompt opens.
    if (g_nLanguage != 0)
        m_btnOK.SetBitmaps(940, 941, 941);
    else
        m_btnOK.SetBitmaps(942, 943, 943);
    m_btnMinimize.SetBitmaps(934, 935, 935);
    m_btnClose.SetBitmaps(944, 944, 944);
    for (CBitButton* button : {&m_btnOK, &m_btnMinimize, &m_btnClose})
        button->SetCheck(FALSE);

    MakePanelWindow(*this);
    m_editPassword.setFocus();
    return true;
}

void CAdd_PW_Dlg::OnOK()
{
    // The comparison is exact, letter case included.
    if (m_editPassword.text() == g_strPanelPassword) {
        m_bPassed = TRUE;
        EndDialog(platform::IDOK);
        return;
    }
    m_bPassed = FALSE;
    platform::RequestMessageBox(LocalPick("密码错误!", "Password error!"));
    // On a mismatch, the typed text stays in the edit and the prompt stays open.
    m_editPassword.setFocus();
}

bool CAdd_PW_Dlg::OnCommand(UINT id, WORD code)
{
    if (code == BN_CLICKED && id == res::kIdPasswordMinimize) {
        showMinimized();
        return true;
    }
    if (code == BN_CLICKED && id == res::kIdPasswordClose) {
        OnCancel();
        return true;
    }
    // Any other id, the OK button's included, goes to the base dialog.
    return SkinnedDialog::OnCommand(id, code);
}

void CAdd_PW_Dlg::keyPressEvent(QKeyEvent* event)
{
    if (!IsEnterOrEscape(*event)) {
        SkinnedDialog::keyPressEvent(event);
        return;
    }
    // Once the event is accepted here, neither key reaches the base handler.
    event->accept();
    if (event->key() == Qt::Key_Escape) {
        setFocus();
        return;
    }
    // Enter presses the focused button, as the dialog manager does; from the edit or the prompt itself it is OK.
    if (auto* button = dynamic_cast<CButtonWnd*>(focusWidget()))
        OnCommand(button->GetDlgCtrlID(), BN_CLICKED);
    else
        OnOK();
}

void CAdd_PW_Dlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, platform::ui::LoadSkin(res::kBmpPasswordBack));
}
