/*
 * Asks how to reset the output map, with the template's texts in the current language. Each button
 * records a choice in m_nResult and ends the dialog. OK records kEmpty and Default records
 * kDefault, and both end with IDOK. Cancel records kCancel and ends with IDCANCEL, so only
 * Result() tells OK and Default apart.
 */
#include "app/dialogs/ReMapDlg.h"

#include "platform/AppTitle.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"
#include "res/AppDialogTemplates.h"

namespace {

// Each entry pairs a control id with its Chinese and English text. Ids 1 and 2 are the standard OK
// and Cancel buttons.
constexpr platform::ui::DialogText kTexts[] = {
    {1, "清空", "Emptied"},
    {res::kIdReMapDefault, "默认", "Default"},
    {2, "取消", "Cancel"},
    {res::kIdReMapText, "输出配置清空或恢复默认", "The output map emptied or restore default"},
};

} // namespace

CReMap_Dlg::CReMap_Dlg(QWidget* parent) : SkinnedDialog(res::kDlgReMap, parent) {}

bool CReMap_Dlg::OnInitDialog()
{
    platform::ui::SetDialogTexts(*this, kTexts);
    setWindowTitle(g_nLanguage != 0 ? GetLocalText(g_strPromptZh) : g_strPromptEn);
    // Until a button is pressed, the choice reads kEmpty.
    m_nResult = kEmpty;
    return true;
}

bool CReMap_Dlg::OnCommand(UINT id, WORD code)
{
    // The Default button is not a standard command, so it is handled here. Every other id goes to
    // the base dialog, which routes OK and Cancel.
    if (id == res::kIdReMapDefault) {
        OnDefault();
        return true;
    }
    return SkinnedDialog::OnCommand(id, code);
}

void CReMap_Dlg::OnOK()
{
    m_nResult = kEmpty;
    EndDialog(platform::IDOK);
}

void CReMap_Dlg::OnDefault()
{
    m_nResult = kDefault;
    EndDialog(platform::IDOK);
}

void CReMap_Dlg::OnCancel()
{
    m_nResult = kCancel;
    EndDialog(platform::IDCANCEL);
}
