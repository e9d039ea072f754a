#include "app/dialogs/FactorySettingsDlg.h"

#include "controls/statics/TransparentStatic.h"
#include "platform/LocalText.h"
#include "platform/ui/SharedDrawing.h"
#include "res/AppDialogTemplates.h"

#include <QFontMetrics>

namespace {

constexpr platform::ui::DialogText kTexts[] = {
    {res::kIdFactoryText, "   该操作将引起设备重启并恢复到出厂时的状态", "   This operation will restore factory Settings"},
    {1, "确定", "OK"},
    {2, "取消", "Quit"},
};

} // namespace

CINIT::CINIT(QWidget* parent) : SkinnedDialog(res::kDlgFactorySettings, parent) {}

bool CINIT::OnInitDialog()
{
    // The dialog's own font; its controls keep the template's, as they were made before it was set.
    // An inherited font carries no set attributes and would follow the dialog's: pin every one.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QFont own = child->font();
        own.setResolveMask(QFont::AllPropertiesResolved);
        child->setFont(own);
    }
    setFont(g_fontArial16Bold);
    platform::ui::SetDialogTexts(*this, kTexts);
    setWindowTitle(LocalPick("恢复出厂设置", "Restore factory settings"));

    auto* warning = new CTransparentStatic(this);
    warning->SubclassDlgItem(res::kIdFactoryWarning, this);
    warning->setFont(g_fontArial24);
    warning->SetTextColor(RGB(255, 0, 0));
    warning->SetText(LocalPick("警告!", "Warning! "));
    // The template's box is shorter than a line of the warning's large face, which cut the descenders off
    // ("Warning!" lost the foot of its g). The text is drawn from the top, so the box grows downwards only.
    const int textHeight = QFontMetrics(warning->font())
                               .boundingRect(warning->rect(), Qt::AlignHCenter | Qt::AlignTop, warning->GetText())
                               .height();
    if (warning->height() < textHeight)
        warning->resize(warning->width(), textHeight);
    return true;
}
