#pragma once
// The modeless transfer progress dialog the main view owns.
#include "editors/view/HostedWindow.h"

class IDataProgress;

class IProgressDialog : public IHostedWindow {
public:
    virtual void HideProgress() = 0;
    // Its bar, which the view publishes to the link as g_pDataProgress.
    virtual IDataProgress* ProgressBar() = 0;
};
