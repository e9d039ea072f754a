#include "res/StringTable.h"

#include "platform/LocalText.h"
#include "platform/Locale.h"

#include <algorithm>
#include <iterator>
#include <vector>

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

// The traditional-Chinese block, picked by a traditional-Chinese system locale in place of the rows above; the
// other Chinese rows are made traditional by the localised-text helper.
constexpr StringEntry kTraditionalStrings[] = {
    // Grid cell menu.
    {6100, "加載 机器預置場景(&E)"},
    {6101, "另存為 机器預置場景(&I) "},
};

// The traditional row of id when the system is a traditional-Chinese one and the table has such a row.
const StringEntry* FindTraditional(UINT id)
{
    if (!platform::IsTraditionalChineseLocale(platform::SystemLocaleId()))
        return nullptr;
    auto t = std::find_if(std::begin(kTraditionalStrings), std::end(kTraditionalStrings),
                          [id](const StringEntry& e) { return e.id == id; });
    return t == std::end(kTraditionalStrings) ? nullptr : &*t;
}

const StringEntry* Find(UINT id)
{
    auto it = std::find_if(std::begin(kStrings), std::end(kStrings), [id](const StringEntry& e) { return e.id == id; });
    return it == std::end(kStrings) ? nullptr : &*it;
}

// Strings kept in three language blocks. An English text of null takes the simplified one; a traditional text of
// null is made from the simplified one when the table is built.
struct BlockEntry {
    UINT id;
    const char* en;
    const char* zh;
    const char* tw;
};

// The main view's menus: Chinese texts 6102-6114, English 6122-6134 (6100, 6101, 6120 and 6121 are the grid's
// rows above), and the two settings items the view removes.
constexpr BlockEntry kBlockStrings[] = {
    {6102, nullptr, "删除 机器预置场景(&D)", nullptr},
    {6103, nullptr, "加载 PC预置文件(&O)", nullptr},
    {6104, nullptr, "加载所有预置", nullptr},
    {6105, nullptr, "另存为 PC预置文件(&S)", nullptr},
    {6106, nullptr, "保存所有预置", nullptr},
    {6110, nullptr, "固件更新", nullptr},
    {6111, nullptr, "高级", nullptr},
    {6112, nullptr, "English", nullptr},
    {6113, nullptr, "帮助(&F)", nullptr},
    {6114, nullptr, "关于(&A)...", nullptr},
    {6122, "Delete Machine Preset(&D)", "Delete Machine Preset(&D)", "Delete Machine Preset(&D)"},
    {6123, "Load PC Presets File(&O)", "Load PC Presets File(&O)", "Load PC Presets File(&O)"},
    {6124, "Load All Presets", "Load All Presets", "Load All Presets"},
    {6125, "Save As PC Presets File(&S)", "Save As PC Presets File(&S)", "Save As PC Presets File(&S)"},
    {6126, "Save All Presets", "Save All Presets", "Save All Presets"},
    {6130, "Firmware Update", "Firmware Update", "Firmware Update"},
    {6131, "Advanced", "Advanced", "Advanced"},
    {6132, "Chinese", "Chinese", "Chinese"},
    {6133, "Help(&F)", "Help(&F)", "Help(&F)"},
    {6134, "About(&A)", "About(&A)", "About(&A)"},
    {61449, "Player volume", "Player volume", "Player volume"},
    {61450, nullptr, "开机默认音源", nullptr},
};

enum class Block { English, Simplified, Traditional };

struct BlockText {
    UINT id;
    QString text[3]; // the Traditional text is empty where the table has none: it is converted when asked for
};

const std::vector<BlockText>& BlockTexts()
{
    static const std::vector<BlockText> texts = [] {
        std::vector<BlockText> rows;
        for (const BlockEntry& e : kBlockStrings) {
            const QString zh = QString::fromUtf8(e.zh);
            rows.push_back({e.id,
                            {e.en ? QString::fromUtf8(e.en) : zh, zh,
                             e.tw ? QString::fromUtf8(e.tw) : QString()}});
        }
        return rows;
    }();
    return texts;
}

const BlockText* FindBlockText(UINT id)
{
    const auto& rows = BlockTexts();
    auto it = std::find_if(rows.begin(), rows.end(), [id](const BlockText& e) { return e.id == id; });
    return it == rows.end() ? nullptr : &*it;
}

// The block the system's locale picks, as the platform's resource loader does.
Block LocaleBlock()
{
    const int locale = platform::SystemLocaleId();
    if (locale == platform::kLocaleChineseSimplified)
        return Block::Simplified;
    return platform::IsTraditionalChineseLocale(locale) ? Block::Traditional : Block::English;
}

} // namespace

QString LoadString(UINT id)
{
    if (const BlockText* b = FindBlockText(id)) {
        const Block block = LocaleBlock();
        // Converted only here: loading the converter's dictionaries would slow every start in another language.
        if (block == Block::Traditional && b->text[int(block)].isEmpty())
            return GetLocalText(b->text[int(Block::Simplified)]);
        return b->text[int(block)];
    }
    if (const StringEntry* t = FindTraditional(id))
        return QString::fromUtf8(t->text);
    // A row without a traditional twin is made traditional from the simplified one on such a system.
    const StringEntry* e = Find(id);
    return e ? GetLocalText(e->text) : QString();
}

bool HasString(UINT id)
{
    return Find(id) != nullptr || FindBlockText(id) != nullptr;
}

} // namespace res
