#pragma once
// Resource ids of the application shell's small dialogs: the factory-settings confirmation, the save question,
// the output-map reset's question, the message dialog and the start screen.
#include "platform/WinTypes.h"

namespace res {

// Factory-settings confirmation: OK, Cancel, the explanation and the warning word.
constexpr UINT kDlgFactorySettings = 1276;
constexpr UINT kIdFactoryText = 2884;
constexpr UINT kIdFactoryWarning = 2885;

// The save question: Yes (1), No, Cancel (2) and the question.
constexpr UINT kDlgSaveData = 719;
constexpr UINT kIdSaveDataNo = 2790;
constexpr UINT kIdSaveDataText = 2774;

// The output-map reset's question: Emptied (1), Default, Cancel (2) and the question.
constexpr UINT kDlgReMap = 711;
constexpr UINT kIdReMapDefault = 2768;
constexpr UINT kIdReMapText = 2769;

// The message dialog: OK (1) and the message.
constexpr UINT kDlgWarn = 676;
constexpr UINT kIdWarnText = 2753;

// The start screen with its two editor buttons.
constexpr UINT kDlgCaptionView = 227;
constexpr UINT kIdStartEditor2 = 1837;
constexpr UINT kIdStartEditor1 = 1781;

} // namespace res
