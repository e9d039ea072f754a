// Template of the parameter table dialog. The report list takes the place of the bordered static named here.
#include "res/DialogTemplates.h"
#include "res/ReportDialogTemplates.h"

namespace res {

const std::vector<DialogTemplate>& ReportDialogTemplates()
{
    static const std::vector<DialogTemplate> templates = {
        {kDlgDataView, "参数值显示", "System", 8, 377, 247, kDlgPopupCaption,
         {
             {kIdDataViewPrint, DlgItemKind::PushButton, "打印", 16, 7, 50, 12, kItemTabStop},
             {kIdDataViewExport, DlgItemKind::PushButton, "导出Excel", 130, 7, 50, 12, kItemTabStop},
             {kIdDataViewList, DlgItemKind::Static, "", 7, 21, 365, 218, kItemBorder | kItemTabStop},
         }},
    };
    return templates;
}

} // namespace res
