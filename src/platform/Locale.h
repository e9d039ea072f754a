#pragma once
// The system locale as the program's locale ids, and the code page emulated for it.
#include <optional>
#include <string_view>

namespace platform {

constexpr int kLocaleEnglishUS = 0x0409;
constexpr int kLocaleChineseSimplified = 0x0804;
constexpr int kLocaleChineseTaiwan = 0x0404;
constexpr int kLocaleChineseHongKong = 0x0C04;

// zh_CN/zh_SG -> 0x0804, zh_TW -> 0x0404, zh_HK/zh_MO -> 0x0C04, anything else English.
int LocaleIdFromName(std::string_view name);

// The start-up locale (from the environment, as the C library and Qt read it), unless a test replaced it.
int SystemLocaleId();
void OverrideSystemLocaleId(std::optional<int> id);

bool IsTraditionalChineseLocale(int localeId);

} // namespace platform
