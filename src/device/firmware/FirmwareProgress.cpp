/*
 * Defines both published dialog controls, null until the dialog opens.
 */
#include "device/firmware/FirmwareProgress.h"

std::atomic<IUpgradeProgress*> g_pUpgradeProgress{nullptr};
std::atomic<IUpgradeStatus*> g_pUpgradeStatus{nullptr};
