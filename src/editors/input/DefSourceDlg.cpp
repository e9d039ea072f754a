/*
 * The dialog picks the boot default source, a code held in byte 1 of system item 8 of
 * g_SystemBlock. OnInitDialog fills the drop list with three choices in the current language and
 * selects the one whose code the byte holds. A pick arrives as WM_DROPLIST_SELECT; OnListSelect
 * stores the new code under g_csQueue, then asks the view to send with SendSystemCommand(8, 0).
 * m_pView must be set before a pick for anything to be sent.
 */
#include "editors/input/DefSourceDlg.h"

#include "controls/combo/DropListBox.h"
#include "controls/common/ControlMessages.h"
#include "editors/view/MainView.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/ui/SharedDrawing.h"
#include "res/InputSettingsTemplates.h"

#include <QLabel>

#include <algorithm>
#include <iterator>
#include <mutex>

namespace {

constexpr int kBootSourceByte = kSysItem8 + 1;
constexpr UINT kListFace = 1148, kListOpenFace = 1147;
// The prompt's dark grey.
constexpr const char* kPromptColour = "#484849";

// The list's items in order, with the source code each stores.
struct BootSource {
    const char* zh;
    const char* en;
    int code;
};
// The list position and the stored code differ: for example, row 1 (AUX) stores 3 and row 2
// (Hi.Level) stores 1, so every lookup goes through this table.
constexpr BootSource kSources[] = {{"数字", "S/PDIF", 0}, {"低电平", "AUX", 3}, {"高电平", "Hi.Level", 1}};

int StoredCode()
{
    // The byte is read under the same lock that OnListSelect writes it under.
    std::scoped_lock lock(g_csQueue);
    return g_SystemBlock[kBootSourceByte];
}

} // namespace

CDefSourceDlg::CDefSourceDlg(QWidget* parent) : SkinnedDialog(res::kDlgBootSource, parent)
{
}

bool CDefSourceDlg::OnInitDialog()
{
    m_stcPrompt = qobject_cast<QLabel*>(GetDlgItem(res::kIdBootSourcePrompt));
    m_cbSource.SubclassDlgItem(res::kIdBootSourceList, this);
    m_cbSource.SetBitmaps(kListFace, kListOpenFace);
    m_cbSource.CreateDropList(this, res::kIdBootSourceListNotify);
    m_cbSource.ResetContent();
    m_cbSource.EnableHoverNotify(TRUE);

    // Language 0 shows English text; any other value shows the local text.
    const bool english = g_nLanguage == 0;
    setWindowTitle(english ? QStringLiteral("Boot default source") : GetLocalText("开机默认音源"));
    if (m_stcPrompt) {
        m_stcPrompt->setFont(g_fontArial14B);
        m_stcPrompt->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(kPromptColour));
        m_stcPrompt->setText(english ? QStringLiteral("Please select the default source \nfor powering up:")
                                     : GetLocalText("请选择开机默认音源："));
    }
    for (const BootSource& source : kSources)
        m_cbSource.AddString(english ? QString::fromUtf8(source.en) : GetLocalText(source.zh));

    // A code the list does not offer leaves it without a selection.
    const int code = StoredCode();
    // The stored code is matched against the table: for example, a code of 1 selects row 2.
    const auto it = std::find_if(std::begin(kSources), std::end(kSources),
                                 [code](const BootSource& s) { return s.code == code; });
    if (it != std::end(kSources))
        m_cbSource.SetCurSel(int(it - std::begin(kSources)));
    else if (m_cbSource.ListBox())
        m_cbSource.ListBox()->setCurrentRow(-1);
    return true;
}

LRESULT CDefSourceDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DROPLIST_SELECT) {
        OnListSelect(UINT(wParam));
        return 0;
    }
    return SkinnedDialog::OnMessage(message, wParam, lParam);
}

void CDefSourceDlg::OnListSelect(UINT notifyId)
{
    // Notices from any other drop list are ignored.
    if (notifyId != res::kIdBootSourceListNotify)
        return;
    const int index = m_cbSource.GetCurSel();
    // No selection (-1) or an index past the three entries writes nothing.
    if (index < 0 || index >= int(std::size(kSources)))
        return;
    const int code = kSources[index].code;
    {
        std::scoped_lock lock(g_csQueue);
        // The check and the write share one lock, so a code equal to the stored one neither writes
        // nor sends.
        if (g_SystemBlock[kBootSourceByte] == code)
            return;
        g_SystemBlock[kBootSourceByte] = BYTE(code);
    }
    // The send happens only after the lock is released.
    if (m_pView)
        m_pView->SendSystemCommand(8, 0);
}
