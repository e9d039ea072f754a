/*
 * Turns an input-source code into one face per source. The matching row of kLayouts gives eight
 * cells, ColumnOf maps each of the sixteen sources to one cell, and each cell holds one face for
 * device variant 1 and one for any other variant. A code with no row gives nullopt.
 */
#include "editors/input/MixLayout.h"

namespace {

// A cell of the layout table: the face on device variant 1 and on any other variant.
struct FaceByVariant {
    SourceFace variant1;
    SourceFace other;
};

constexpr SourceFace E = SourceFace::Editable, D = SourceFace::Display, H = SourceFace::Hidden;
constexpr FaceByVariant kE{E, E}, kD{D, D}, kH{H, H};

// Columns: sources 1-6, 7, 8, 9, 10, 11-12, 13-14, 15-16.
constexpr int kColumns = 8;
struct LayoutRow {
    int code;
    FaceByVariant faces[kColumns];
};
constexpr LayoutRow kLayouts[] = {
    {0, {kD, {D, H}, {D, H}, {D, H}, {D, H}, kD, kE, kD}},
    {4, {kD, {D, H}, {D, H}, {D, H}, {D, H}, kD, kE, kD}},
    {1, {kE, {E, H}, {E, H}, kH, kH, kD, kD, kD}},
    {2, {kD, kD, kD, kD, kD, kD, kD, kE}},
    {3, {kD, {D, H}, {D, H}, {D, E}, {D, H}, kE, kD, kD}},
    {5, {kD, kD, kD, kD, kD, kD, kE, kD}},
};

// Sources 1-6 share column 0 and 7-10 take columns 1-4. The rest go in pairs: source 12 gives 5 +
// 1/2 = 5, source 13 gives 6 and source 16 gives 7.
int ColumnOf(int source)
{
    if (source <= 6)
        return 0;
    if (source <= 10)
        return source - 6;
    return 5 + (source - 11) / 2;
}

} // namespace

std::optional<MixLayout> MixLayoutForSource(int code, int deviceVariant)
{
    for (const LayoutRow& row : kLayouts) {
        if (row.code != code)
            continue;
        MixLayout layout{};
        for (int source = 1; source <= kMixSourceCount; ++source) {
            const FaceByVariant cell = row.faces[ColumnOf(source)];
            // For example, code 3 on variant 1 shows source 10 as Display, while on any other
            // variant it shows source 10 as Editable.
            layout[std::size_t(source - 1)] = deviceVariant == 1 ? cell.variant1 : cell.other;
        }
        return layout;
    }
    return std::nullopt;
}
