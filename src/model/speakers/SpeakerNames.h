#pragma once
// Names of the speaker codes 0-24 as the speaker-position popup menu and the string tables show them. The
// English names are menu texts: "&&" shows as one ampersand.
#include <QString>

constexpr int kSpeakerMenuId = 106;         // Chinese popup; the English twin is 107
constexpr int kSpeakerMenuEnglishId = 107;
constexpr int kSpeakerMenuItemBase = 4100;  // item id of code c: 4100 + c
constexpr int kSpeakerTextEnglishBase = 6200; // string id of code c: 6200 + c
constexpr int kSpeakerTextChineseBase = 6300; // string id of code c: 6300 + c

// The names of a code 0-24; nullptr for any other code.
const char* SpeakerTypeNameEn(int code);
const char* SpeakerTypeNameZh(int code); // UTF-8
// The name picked by the language (Chinese localised); empty for a code outside 0-24.
QString SpeakerTypeName(int code);
