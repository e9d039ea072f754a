#include "app/view/ViewPageFactory.h"

#include "presets/ui/Encryption.h"
#include "app/view/HostedLinkDialogs.h"
#include "editors/input/GainDlg.h"
#include "editors/input/MixInPutCom.h"

ViewPages MakeViewPages()
{
    ViewPages pages;
    pages.lockOverlay = std::make_unique<CEncryption>();
    pages.progress = std::make_unique<CHostedDisplayDlg>();
    pages.dataMonitor = std::make_unique<CHostedLockDataDlg>();
    pages.mixing = std::make_unique<CMixInPutCom>();
    pages.gain = std::make_unique<CGainDlg>();
    return pages;
}
