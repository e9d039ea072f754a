#include "app/view/ViewPageFactory.h"

#include "presets/ui/Encryption.h"
#include "app/view/HostedLinkDialogs.h"

ViewPages MakeViewPages()
{
    ViewPages pages;
    pages.lockOverlay = std::make_unique<CEncryption>();
    pages.progress = std::make_unique<CHostedDisplayDlg>();
    pages.dataMonitor = std::make_unique<CHostedLockDataDlg>();
    return pages;
}
