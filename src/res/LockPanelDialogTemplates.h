#pragma once
// Resource ids of the lock dialogs (the code entry and the locked-data overlay), the compact preset panel, its
// password prompt and the eight-character code prompt, with their controls and pictures.
#include "platform/WinTypes.h"

namespace res {

// Code entry "Prompted": lock or unlock code of six characters.
constexpr UINT kDlgUnEncryption = 1133;
constexpr UINT kIdCodeEdit = 2818;     // the code, typed hidden (also in the other two prompts)
constexpr UINT kIdCodePrompt = 2846;   // transparent static
constexpr UINT kIdCodeOk = 1;          // OK / Unlock
constexpr UINT kIdCodeSecond = 3;      // Cancel / reset: not the cancel id, so Escape never runs it

// The locked-data overlay over the page frame, and its two pictures.
constexpr UINT kDlgEncryption = 1134;
constexpr UINT kBmpLockedChinese = 1135;
constexpr UINT kBmpLockedEnglish = 1136;

// Compact preset panel.
constexpr UINT kDlgPresetPanel = 874;
constexpr UINT kIdPanelConnect = 2819;
constexpr UINT kIdPanelMinimize = 2820;
constexpr UINT kIdPanelClose = 2821;
constexpr UINT kIdPanelPresetFirst = 2822; // preset n is kIdPanelPresetFirst - 1 + n, n = 1 .. 10
constexpr UINT kIdPanelPassword = 2832;
constexpr UINT kIdPanelPresetView = 2833;
constexpr UINT kIdPanelBack = 2834;
constexpr UINT kIdPanelLanguage = 2835;
constexpr UINT kBmpPanelPresetsChinese = 875;
constexpr UINT kBmpPanelPresetsEnglish = 876;
constexpr UINT kBmpPanelStart = 877;

// The panel's password prompt.
constexpr UINT kDlgPanelPassword = 938;
constexpr UINT kIdPasswordClose = 2819;
constexpr UINT kIdPasswordMinimize = 2820;
constexpr UINT kIdPasswordOk = 1;
constexpr UINT kBmpPasswordBack = 939;

// Eight-character code prompt.
constexpr UINT kDlgMixAdvance = 1312;
constexpr UINT kIdMixAdvancePrompt = 2931;

} // namespace res
