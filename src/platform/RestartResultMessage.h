#pragma once
// Message 1324 carries two notices: a skin button's repeat tick to its parent (wParam the button's id, lParam the
// repeat value) and the device's Wi-Fi reset result to the main view (wParam 0). Defined once, so that the
// controls' and the device's message headers can be included together.
#include "platform/WinTypes.h"

constexpr UINT WM_DEV_RESTART_RESULT = 1324;
