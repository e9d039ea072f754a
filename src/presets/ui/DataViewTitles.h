#pragma once
// The parameter table's texts by language: its row titles, column titles and captions.
#include <QString>

#include <array>

namespace data_view {

constexpr int kRowCount = 174;
constexpr int kColumnTitleCount = 12;

// English (chinese false) or Chinese row titles; rows without a title are empty.
std::array<QString, kRowCount> RowTitles(bool chinese);
// [0] the parameter-name column, [1]..[6] "CH1".."CH6", the rest empty.
std::array<QString, kColumnTitleCount> ColumnTitles(bool chinese);

} // namespace data_view
