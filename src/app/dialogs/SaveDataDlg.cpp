/*
 * Asks whether to save the presets file, with its texts in the current language. Yes records IDYES
 * and ends with IDOK. No records IDNO and Cancel records IDCANCEL, but both end with IDCANCEL, so
 * DoModal's value cannot separate them. Only m_nResult can.
 */
#include "app/dialogs/SaveDataDlg.h"

#include "platform/AppTitle.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"
#include "res/AppDialogTemplates.h"

namespace {

constexpr platform::ui::DialogText kTexts[] = {
    {1, "是", "YES"},
    {res::kIdSaveDataNo, "否", "NO"},
    {2, "取消", "Cancel"},
    {res::kIdSaveDataText, "是否保存当前场景文件?", "Whether to save the current Presets file?"},
};

} // namespace

CSaveData_Dlg::CSaveData_Dlg(QWidget* parent) : SkinnedDialog(res::kDlgSaveData, parent) {}

bool CSaveData_Dlg::OnInitDialog()
{
    platform::ui::SetDialogTexts(*this, kTexts);
    setWindowTitle(g_nLanguage != 0 ? g_strPromptZh : g_strPromptEn);
    // m_nResult holds 1 until a button sets it.
    m_nResult = 1;
    return true;
}

bool CSaveData_Dlg::OnCommand(UINT id, WORD code)
{
    // No is not a standard command, so it is caught here rather than passed to the base dialog.
    if (id == res::kIdSaveDataNo) {
        OnNo();
        return true;
    }
    return SkinnedDialog::OnCommand(id, code);
}

void CSaveData_Dlg::OnOK()
{
    m_nResult = platform::IDYES;
    EndDialog(platform::IDOK);
}

void CSaveData_Dlg::OnNo()
{
    m_nResult = platform::IDNO;
    EndDialog(platform::IDCANCEL);
}

void CSaveData_Dlg::OnCancel()
{
    m_nResult = platform::IDCANCEL;
    EndDialog(platform::IDCANCEL);
}
