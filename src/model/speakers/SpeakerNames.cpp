/*
 * Maps each speaker code to an English and a Chinese name through one table indexed by code. Each
 * accessor checks the range first, so a code outside 0-24 gives nullptr or an empty QString
 * instead of reading past the table. SpeakerTypeName hands both texts to LocalPick.
 */
#include "model/speakers/SpeakerNames.h"

#include "model/speakers/SpeakerType.h"
#include "model/text/LocalText.h"

namespace {

struct SpeakerName {
    const char* en;
    const char* zh;
};

// Row c is the name of code c, so the row order must follow the speaker codes exactly, with
// kSpeakerCodeCount rows in all.
constexpr SpeakerName kNames[kSpeakerCodeCount] = {
    {"NULL", "空"},
    {"FL-Tweeter", "前置左高频"},
    {"FL-Midrange", "前置左中频"},
    {"FL-Woofer", "前置左低频"},
    {"FL-M && T", "前置左中高频"},
    {"FL-M && WF", "前置左中低频"},
    {"FL-Full", "前置左全频"},
    {"FR-Tweeter", "前置右高频"},
    {"FR-Midrange", "前置右中频"},
    {"FR-Woofer", "前置右低频"},
    {"FR-M && T", "前置右中高频"},
    {"FR-M && WF", "前置右中低频"},
    {"FR-Full", "前置右全频"},
    {"RL-Tweeter", "后置左高频"},
    {"RL-Woofer", "后置左低频"},
    {"RL-Full", "后置左全频"},
    {"RR-Tweeter", "后置右高频"},
    {"RR-Woofer", "后置右低频"},
    {"RR-Full", "后置右全频"},
    {"C-Tweeter", "中置高频"},
    {"C-Woofer", "中置低频"},
    {"C-Full", "中置全频"},
    {"L-Subwoofer", "左超低频"},
    {"R-Subwoofer", "右超低频"},
    {"Subwoofer", "超低频"},
};

bool IsSpeakerCode(int code) { return code >= 0 && code < kSpeakerCodeCount; }

} // namespace

const char* SpeakerTypeNameEn(int code) { return IsSpeakerCode(code) ? kNames[code].en : nullptr; }

const char* SpeakerTypeNameZh(int code) { return IsSpeakerCode(code) ? kNames[code].zh : nullptr; }

QString SpeakerTypeName(int code)
{
    return IsSpeakerCode(code) ? LocalPick(kNames[code].zh, kNames[code].en) : QString();
}
