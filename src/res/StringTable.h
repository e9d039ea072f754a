#pragma once
// String resources by id, as the program's pages load them.
#include "platform/WinTypes.h"

#include <QString>

namespace res {

// The text of string resource id, or an empty text when the id is not in the table. Strings kept in language
// blocks come from the block of the system locale: simplified Chinese, traditional Chinese, else English.
QString LoadString(UINT id);
bool HasString(UINT id);

// Speaker-position names: English 6200 + code, Chinese 6300 + code (code 0-24).
constexpr UINT kSpeakerNameEn = 6200;
constexpr UINT kSpeakerNameZh = 6300;
constexpr int kSpeakerCodeCount = 25;

} // namespace res
