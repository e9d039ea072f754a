#pragma once
// Resource ids of the parameter table dialog and its controls.
#include "platform/WinTypes.h"

namespace res {

constexpr UINT kDlgDataView = 102;
constexpr UINT kIdDataViewPrint = 1366;
constexpr UINT kIdDataViewList = 1367;
constexpr UINT kIdDataViewClose = 1368; // no control carries it; the command closes the dialog
constexpr UINT kIdDataViewExport = 1369;

} // namespace res
