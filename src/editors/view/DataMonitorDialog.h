#pragma once
// The modeless data monitor dialog, created hidden with the view as parent.
#include "editors/view/HostedWindow.h"

class IDataMonitorDialog : public IHostedWindow {};
