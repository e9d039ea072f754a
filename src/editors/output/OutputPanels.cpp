// The page's hidden decorations shown or hidden on request, and its skinned message box.
#include "editors/output/OutputDlg.h"

#include "platform/MessageBoxService.h"

void COutputDlg::ShowGroupControls(BOOL show)
{
    for (UINT id : {5080u, 5081u, 5082u})
        if (QWidget* decoration = GetDlgItem(id))
            decoration->setVisible(show != 0);
}

// Static 5085 and static 5084 take turns.
void COutputDlg::ShowPanel5085(BOOL on)
{
    if (QWidget* shown = GetDlgItem(5085))
        shown->setVisible(on != 0);
    if (QWidget* other = GetDlgItem(5084))
        other->setVisible(on == 0);
}

int COutputDlg::ShowMessageBox(const QString& text, UINT type, const QString& caption) const
{
    return platform::RequestMessageBox(text, caption, type);
}
