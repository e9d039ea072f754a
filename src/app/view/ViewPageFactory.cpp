#include "app/view/ViewPageFactory.h"

#include "app/view/HostedLinkDialogs.h"
#include "editors/input/GainDlg.h"
#include "editors/input/MixInPutCom.h"
#include "editors/output/OutRoute_Dlg.h"
#include "presets/ui/Encryption.h"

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
    return pages;
}
