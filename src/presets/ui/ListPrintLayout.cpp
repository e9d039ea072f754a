/*
 * Three pure functions turn column widths, the table height and the item count into the numbers a
 * printed list lays out with.
 */
#include "presets/ui/ListPrintLayout.h"

namespace list_print {

std::optional<std::vector<int>> ScaledColumnEdges(const std::vector<int>& widths, int span)
{
    std::vector<int> edges{0};
    for (int width : widths)
        edges.push_back(edges.back() + width);
    const long long total = edges.back();
    if (total <= 0)
        return std::nullopt;
    for (int& edge : edges)
        edge = int(edge * static_cast<long long>(span) / total);
    return edges;
}

std::optional<int> LinesPerPage(int height, int rowHeight)
{
    if (rowHeight <= 0)
        return std::nullopt;
    // Each row takes its height plus one rule, and one row is the heading; for example, height
    // 1000 and rowHeight 19 give 1000 / 20 - 1 = 49 rows.
    const int lines = height / (rowHeight + 1) - 1;
    return lines > 0 ? std::optional<int>(lines) : std::nullopt;
}

int PageCount(int items, int linesPerPage)
{
    return items / linesPerPage + 1;
}

} // namespace list_print
