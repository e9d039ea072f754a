/*
 * Builds the parameter table's row and column titles for either language. English rows give 31
 * bands 5 rows each (four titles and a blank), so 155 rows, then the 19 tail titles, filling all
 * 174. Chinese rows give 15 bands of 5 rows, plus one width row for band 3, so 76 rows; the 19
 * tail rows bring that to 95, and rows 95 to 173 stay empty. ColumnTitles fills slots 0 to 6 and
 * leaves 7 to 11 empty.
 */
#include "presets/ui/DataViewTitles.h"

#include "platform/LocalText.h"

namespace data_view {

namespace {

constexpr int kEnglishBands = 31;
constexpr int kChineseBands = 15;
constexpr int kChineseWidthBand = 3; // the one Chinese band with a width row

constexpr const char* kEnglishTail[] = {
    "HPF_Type", "HPF_Freq", "HPF_Oct", "", "LPF_Type", "LPF_Freq", "LPF_Oct", "",
    "POL", "Delay", "Gain", "IN L", "IN R", "Mute", "",
    "Threshold", "Attach", "Release", "",
};
constexpr const char* kChineseTail[] = {
    "低切类型", "低切频率", "低切斜率", "", "高切类型", "高切频率", "高切斜率", "",
    "相  位", "延  时", "增益", "输入左", "输入右", "静  音", "",
    "限幅电平", "响应时间", "释放时间", "",
};

std::array<QString, kRowCount> EnglishRows()
{
    std::array<QString, kRowCount> rows;
    int row = 0;
    // Band b starts at row 5(b − 1); band 2 fills rows 5 to 8 with "EQ2 Type" to "EQ2 Q", and row
    // 9 stays blank.
    for (int band = 1; band <= kEnglishBands; ++band) {
        for (const char* field : {" Type", " Gain", " Freq", " Q"})
            rows[std::size_t(row++)] = QStringLiteral("EQ%1").arg(band) + QLatin1String(field);
        ++row;
    }
    for (const char* title : kEnglishTail)
        rows[std::size_t(row++)] = QString::fromUtf8(title);
    return rows;
}

std::array<QString, kRowCount> ChineseRows()
{
    std::array<QString, kRowCount> rows;
    int row = 0;
    for (int band = 1; band <= kChineseBands; ++band) {
        const QString prefix = GetLocalText("均衡") + QString::number(band);
        rows[std::size_t(row++)] = prefix + GetLocalText("类型");
        rows[std::size_t(row++)] = prefix + GetLocalText("增益");
        rows[std::size_t(row++)] = prefix + GetLocalText("频率");
        // This extra row pushes every later Chinese band down one row, so band 4 starts at row 16,
        // not 15.
        if (band == kChineseWidthBand)
            rows[std::size_t(row++)] = prefix + GetLocalText("宽度");
        rows[std::size_t(row++)] = prefix + GetLocalText("Q值");
        ++row;
    }
    // Tail titles pass through GetLocalText, and empty ones stay as spacer rows.
    for (const char* title : kChineseTail)
        rows[std::size_t(row++)] = GetLocalText(title);
    return rows;
}

} // namespace

std::array<QString, kRowCount> RowTitles(bool chinese)
{
    return chinese ? ChineseRows() : EnglishRows();
}

// Slots 7 to 11 are left as empty strings.
std::array<QString, kColumnTitleCount> ColumnTitles(bool chinese)
{
    std::array<QString, kColumnTitleCount> titles;
    titles[0] = chinese ? GetLocalText("参数") : QStringLiteral("Args");
    for (int channel = 1; channel <= 6; ++channel)
        titles[std::size_t(channel)] = QStringLiteral("CH%1").arg(channel);
    return titles;
}

} // namespace data_view
