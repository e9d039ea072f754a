#pragma once
// The modeless transfer progress dialog the main view owns.
#include "editors/view/HostedWindow.h"

class IDataProgress;
class QWidget;

class IProgressDialog : public IHostedWindow {
public:
    // Shows it on behalf of a dialog (TRUE) or of the view, disabling the window it covers until it hides.
    virtual void ShowProgress(BOOL fromDialog) = 0;
    virtual void HideProgress() = 0;
    // The restore-factory-settings wait: range 0 to 110, position 0; the bar then creeps on by itself.
    virtual void SetFactoryMode() = 0;
    // Its bar's range 0 to upper, position 0.
    virtual void SetProgressRange(int upper) = 0;
    // The windows it covers in place of the view: the advanced settings in factory mode, the preset dialog when
    // shown on a dialog's behalf. Null while they are not open.
    virtual void SetCoveredWindows(QWidget* advanced, QWidget* program) = 0;
    // Its bar, which the view publishes to the link as g_pDataProgress.
    virtual IDataProgress* ProgressBar() = 0;
};
