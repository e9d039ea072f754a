#include "app/view/ViewPageFactory.h"

#include "app/view/HostedLinkDialogs.h"
#include "editors/input/GainDlg.h"
#include "editors/input/MixInPutCom.h"
#include "editors/output/OutRoute_Dlg.h"
#include "editors/output/OutputDlg.h"
#include "presets/ui/Encryption.h"
#include "presets/ui/ProgramDlg.h"

ViewPages MakeViewPages()
{
    ViewPages pages;
    pages.lockOverlay = std::make_unique<CEncryption>();
    pages.progress = std::make_unique<CHostedDisplayDlg>();
    pages.dataMonitor = std::make_unique<CHostedLockDataDlg>();
    pages.mixing = std::make_unique<CMixInPutCom>();
    pages.gain = std::make_unique<CGainDlg>();
    for (int i = 0; i < kOutputCount; ++i)
        pages.strips[std::size_t(i)] = std::make_unique<COutRoute_Dlg>(i);
    // The bank dialog tells on line from off line itself, by the records' change flag.
    pages.dialogs.presetBank = [](IMainView& view, BOOL, int mode) {
        CProgramDlg dlg;
        dlg.m_pView = &view;
        dlg.m_nMode = mode;
        return dlg.DoModal();
    };
    pages.output = std::make_unique<COutputDlg>();
    return pages;
}
