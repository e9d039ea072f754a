#pragma once
// The pages, strips and dialogs the main view hosts. An entry that is null has no window yet: the view skips it,
// and nothing stands in its place on screen.
#include "editors/view/DataMonitorDialog.h"
#include "editors/view/GainStrip.h"
#include "editors/view/LockOverlay.h"
#include "editors/view/MixingPage.h"
#include "editors/view/ModalDialogs.h"
#include "editors/view/OutputPage.h"
#include "editors/view/OutputStrip.h"
#include "editors/view/ProgressDialog.h"

#include <array>
#include <memory>

struct ViewPages {
    std::unique_ptr<IOutputPage> output;
    std::unique_ptr<ILockOverlay> lockOverlay;
    std::unique_ptr<IMixingPage> mixing;
    std::unique_ptr<IGainStrip> gain;
    std::array<std::unique_ptr<IOutputStrip>, kOutputCount> strips;
    std::unique_ptr<IProgressDialog> progress;
    std::unique_ptr<IDataMonitorDialog> dataMonitor;
    ModalDialogs dialogs;
};
