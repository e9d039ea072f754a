#include "res/StringTable.h"

#include "platform/Locale.h"

#include <algorithm>
#include <iterator>

namespace res {

namespace {

struct StringEntry {
    UINT id;
    const char* text; // UTF-8
};

// One line per string; ids in any order.
constexpr StringEntry kStrings[] = {
    {6200, "NULL"},         {6300, "空"},
    {6201, "FL-Tweeter"},   {6301, "前置左高频"},
    {6202, "FL-Midrange"},  {6302, "前置左中频"},
    {6203, "FL-Woofer"},    {6303, "前置左低频"},
    {6204, "FL-M && T"},    {6304, "前置左中高频"},
    {6205, "FL-M && WF"},   {6305, "前置左中低频"},
    {6206, "FL-Full"},      {6306, "前置左全频"},
    {6207, "FR-Tweeter"},   {6307, "前置右高频"},
    {6208, "FR-Midrange"},  {6308, "前置右中频"},
    {6209, "FR-Woofer"},    {6309, "前置右低频"},
    {6210, "FR-M && T"},    {6310, "前置右中高频"},
    {6211, "FR-M && WF"},   {6311, "前置右中低频"},
    {6212, "FR-Full"},      {6312, "前置右全频"},
    {6213, "RL-Tweeter"},   {6313, "后置左高频"},
    {6214, "RL-Woofer"},    {6314, "后置左低频"},
    {6215, "RL-Full"},      {6315, "后置左全频"},
    {6216, "RR-Tweeter"},   {6316, "后置右高频"},
    {6217, "RR-Woofer"},    {6317, "后置右低频"},
    {6218, "RR-Full"},      {6318, "后置右全频"},
    {6219, "C-Tweeter"},    {6319, "中置高频"},
    {6220, "C-Woofer"},     {6320, "中置低频"},
    {6221, "C-Full"},       {6321, "中置全频"},
    {6222, "L-Subwoofer"},  {6322, "左超低频"},
    {6223, "R-Subwoofer"},  {6323, "右超低频"},
    {6224, "Subwoofer"},    {6324, "超低频"},

    // Grid cell menu: Chinese 6100-6101, English 6120-6121.
    {6100, "加载 机器预置场景(&E)"},
    {6101, "另存为 机器预置场景(&I)"},
    {6120, "Load Machine Preset(&E)"},
    {6121, "Save As Machine Preset(&I)"},
};

// The traditional-Chinese block, picked by a traditional-Chinese system locale in place of the rows above.
constexpr StringEntry kTraditionalStrings[] = {
    // Grid cell menu.
    {6100, "加載 机器預置場景(&E)"},
    {6101, "另存為 机器預置場景(&I) "},
};

const StringEntry* Find(UINT id)
{
    if (platform::IsTraditionalChineseLocale(platform::SystemLocaleId())) {
        auto t = std::find_if(std::begin(kTraditionalStrings), std::end(kTraditionalStrings),
                              [id](const StringEntry& e) { return e.id == id; });
        if (t != std::end(kTraditionalStrings))
            return &*t;
    }
    auto it = std::find_if(std::begin(kStrings), std::end(kStrings), [id](const StringEntry& e) { return e.id == id; });
    return it == std::end(kStrings) ? nullptr : &*it;
}

} // namespace

QString LoadString(UINT id)
{
    const StringEntry* e = Find(id);
    return e ? QString::fromUtf8(e->text) : QString();
}

bool HasString(UINT id)
{
    return Find(id) != nullptr;
}

} // namespace res
