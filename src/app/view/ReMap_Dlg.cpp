/*
 * A modal prompt that offers to empty the output map, restore its defaults or cancel. The choice
 * is left in m_nResult rather than in the dialog's return code, because emptying and restoring
 * both end with IDOK. OnInitDialog starts m_nResult at kEmpty. OK sets kEmpty, the default button
 * sets kDefault, and cancel sets kCancel and ends with IDCANCEL.
 */
#include "app/view/ReMap_Dlg.h"

#include "platform/AppTitle.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"
#include "res/DialogTemplates.h"

namespace {

struct Text {
    UINT id;
    const char* zh;
    const char* en;
};
// Captions set item by item when the dialog opens: Chinese text goes through GetLocalText, English
// text is taken as UTF-8.
constexpr Text kTexts[] = {
    {1, "清空", "Emptied"},
    {res::kIdReMapDefault, "默认", "Default"},
    {2, "取消", "Cancel"},
    {res::kIdReMapPrompt, "输出配置清空或恢复默认", "The output map emptied or restore default"},
};

} // namespace

CReMap_Dlg::CReMap_Dlg(QWidget* parent) : SkinnedDialog(res::kDlgReMap, parent) {}

bool CReMap_Dlg::OnInitDialog()
{
    const bool chinese = g_nLanguage != 0;
    for (const Text& t : kTexts)
        SetDlgItemText(t.id, chinese ? GetLocalText(t.zh) : QString::fromUtf8(t.en));
    setWindowTitle(chinese ? GetLocalText(g_strPromptZh) : g_strPromptEn);
    m_nResult = kEmpty;
    return true;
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

bool CReMap_Dlg::OnCommand(UINT id, WORD code)
{
    // Only the default button is handled here; every other command falls through to SkinnedDialog.
    if (id == res::kIdReMapDefault) {
        OnDefault();
        return true;
    }
    return SkinnedDialog::OnCommand(id, code);
}
