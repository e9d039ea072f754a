#pragma once
// The arithmetic of a printed list: column edges scaled to the page, rows per page and the page count.
#include <optional>
#include <vector>

namespace list_print {

// Running left edges (first 0, last the total) of columns of these widths, scaled so the total is span; nothing
// when the widths add up to 0.
std::optional<std::vector<int>> ScaledColumnEdges(const std::vector<int>& widths, int span);
// Rows that fit a table of this height, one rule between rows and a heading row on top; nothing when not one
// row fits.
std::optional<int> LinesPerPage(int height, int rowHeight);
// One page more than the full pages, as the page footer counts them.
int PageCount(int items, int linesPerPage);

} // namespace list_print
