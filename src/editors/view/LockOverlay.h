#pragma once
// The overlay the page frame shows in place of the pages while the device data is locked.
#include "editors/view/HostedWindow.h"

class ILockOverlay : public IHostedWindow {};
