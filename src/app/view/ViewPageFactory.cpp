/*
 * Builds the main view's hosted pages and the table of modal-dialog launchers that the view calls
 * through. MakeViewPages creates each page and one route strip per output, and fills its dialogs
 * entry from MakeModalDialogs. Each launcher is a plain function or a captureless lambda. It
 * builds its dialog on the stack and hands it the view, the view's record tree or the caller's
 * arguments. It then runs DoModal and copies any result fields into the caller's references before
 * the dialog is destroyed. Every launcher returns DoModal's result.
 */
#include "app/view/ViewPageFactory.h"

#include "app/view/HostedLinkDialogs.h"
#include "app/view/ViewGlobals.h"
#include "editors/input/DefSourceDlg.h"
#include "editors/input/GainDlg.h"
#include "editors/input/InputNoise.h"
#include "editors/input/InputSourceVolume.h"
#include "editors/input/MixInPutCom.h"
#include "editors/output/CurSYSDlg.h"
#include "editors/output/JoDeSet_Dlg.h"
#include "editors/output/LinkPrompts.h"
#include "editors/output/OutRoute_Dlg.h"
#include "editors/output/OutputDlg.h"
#include "editors/view/MainView.h"
#include "presets/ui/DataViewDlg.h"
#include "presets/ui/Encryption.h"
#include "presets/ui/LoadSaveDlg.h"
#include "presets/ui/ProgramDlg.h"
#include "presets/ui/SaveDlg.h"
#include "presets/ui/UnEncryption.h"

namespace {

// code and reset are written whatever DoModal returns, so a caller must check the result before it
// uses them.
int RunLockCodeEntry(int mode, QString& code, BOOL& reset)
{
    CUnEncryption entry;
    entry.m_nMode = mode;
    const int result = entry.DoModal();
    code = entry.m_strCode;
    reset = entry.m_bReset;
    return result;
}

int RunPresetSlots(IMainView& view, int mode)
{
    CLoadSaveDlg dialog;
    dialog.m_pView = &view;
    dialog.SetMode(mode);
    return dialog.DoModal();
}

int RunDataView(IMainView& view)
{
    CDataViewDlg dialog;
    // The dialog reads the view's record tree directly and starts from the folder held in
    // g_szStartDir.
    dialog.m_pData = view.RecordTree();
    dialog.m_strStartDir = g_szStartDir;
    return dialog.DoModal();
}

int RunPresetName(int slot, QString& name)
{
    CSaveDlg entry;
    // name is copied out after any result, including a cancelled one.
    entry.m_nSlot = slot;
    const int result = entry.DoModal();
    name = entry.m_strName;
    return result;
}

// Built, run and destroyed over the view, which receives its sends.
template <class Dialog>
int RunSettingsDialog(IMainView& view)
{
    Dialog dialog;
    dialog.m_pView = &view;
    return dialog.DoModal();
}

} // namespace

// Unlike the helpers above, this function sits outside the anonymous namespace, so it can be
// called directly as well as through dialogs.lrLink; direction is copied out whatever the result.
int RunLRLinkPrompt(int& direction)
{
    CAll_Link_Dlg dlg;
    const int result = dlg.DoModal();
    direction = dlg.m_nDirection;
    return result;
}

ModalDialogs MakeModalDialogs()
{
    ModalDialogs dialogs;
    // The bank dialog tells on line from off line itself, by the records' change flag.
    dialogs.presetBank = [](IMainView& view, BOOL, int mode) {
        CProgramDlg dlg;
        dlg.m_pView = &view;
        dlg.m_nMode = mode;
        return dlg.DoModal();
    };
    dialogs.limiter = [](IMainView& view) {
        CCurSYSDlg dlg;
        dlg.m_pData = view.RecordTree();
        return dlg.DoModal();
    };
    dialogs.jointDebug = [](IMainView& view, IOutputStrip& strip, int output, int jointState, int linkMask,
                            BOOL create) {
        CJoDeSet_Dlg dlg(view, strip);
        // In create mode the dialog gets the caller's link mask and m_bJoin is false. Otherwise
        // m_bJoin is true and the mask is forced to 0, so a join never sees the caller's mask.
        dlg.m_bCreate = create;
        dlg.m_bJoin = !create;
        dlg.m_nJointState = jointState;
        dlg.m_nMask = create ? linkMask : 0;
        dlg.m_nChannel = output;
        return dlg.DoModal();
    };
    // These three settings dialogs need only the view, so each one is RunSettingsDialog
    // instantiated for its own class.
    dialogs.advancedInput = RunSettingsDialog<CInputNoise>;
    dialogs.sourceVolume = RunSettingsDialog<CInputSourceVolume>;
    dialogs.bootSource = RunSettingsDialog<CDefSourceDlg>;
    dialogs.lockCode = RunLockCodeEntry;
    dialogs.presetSlots = RunPresetSlots;
    dialogs.presetName = RunPresetName;
    dialogs.dataView = RunDataView;
    dialogs.lrLink = RunLRLinkPrompt;
    return dialogs;
}

ViewPages MakeViewPages()
{
    ViewPages pages;
    pages.lockOverlay = std::make_unique<CEncryption>();
    pages.progress = std::make_unique<CHostedDisplayDlg>();
    pages.dataMonitor = std::make_unique<CHostedLockDataDlg>();
    pages.mixing = std::make_unique<CMixInPutCom>();
    pages.gain = std::make_unique<CGainDlg>();
    // Strip i is built with its output number and stored at index i, so OutputStrip(output) finds
    // each strip by its output number, from 0 to kOutputCount - 1.
    for (int i = 0; i < kOutputCount; ++i)
        pages.strips[std::size_t(i)] = std::make_unique<COutRoute_Dlg>(i);
    pages.dialogs = MakeModalDialogs();
    pages.output = std::make_unique<COutputDlg>();
    return pages;
}
