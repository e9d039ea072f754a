/*
 * Sets up the About box after the base dialog's own set-up: an English title when g_nLanguage is
 * 0, a localised one otherwise, a fixed version line, and the icon skin.
 */
#include "app/startup/AboutDlg.h"

#include "model/text/LocalText.h"
#include "platform/Language.h"
#include "platform/ui/SkinService.h"

#include <QLabel>

CAboutDlg::CAboutDlg(QWidget* parent) : SkinnedDialog(kTemplateId, parent)
{
}

bool CAboutDlg::OnInitDialog()
{
    SkinnedDialog::OnInitDialog();
    setWindowTitle(g_nLanguage == 0 ? QStringLiteral("About") : GetLocalText("关于"));
    SetDlgItemText(kVersionId, QStringLiteral("RZ-470 Version 1.0"));
    if (auto* icon = qobject_cast<QLabel*>(GetDlgItem(kIconId)))
        icon->setPixmap(platform::ui::LoadSkin(kIconId));
    return true;
}
