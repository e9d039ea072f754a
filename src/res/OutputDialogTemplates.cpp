// Templates of the output editors' dialogs. The limiter dialog's eight groups are laid out from one table of rows.
#include "res/DialogTemplates.h"
#include "res/OutputDialogTemplates.h"

#include <string>

namespace res {

namespace {

// Group g lies in column g % 4 and row g / 4, so groups 0-3 make the top row and 4-7 the bottom.
// For example, group 5 starts at (210, 153).
constexpr int kGroupX[] = {39, 210, 382, 554};
constexpr int kGroupY[] = {35, 153};
constexpr int kEditW = 44, kEditH = 12;
// A right-aligned buddy spin takes the right end of its edit.
constexpr int kSpinW = 10;
// These are offsets inside a group: limiter values start at x + 3 and compressor values at x +
// 119, with the graph between them at x + 49.
constexpr int kLimiterColumn = 3, kCompColumn = 119;
constexpr int kLevelRow = 13, kRatioRow = 39, kAttackRow = 65, kReleaseRow = 91;

// Holds base ids: group g's pair is edit + g and spin + g, so the ids of consecutive groups must
// stay free.
struct GroupValue {
    UINT edit, spin;
    int column, row;
};
// The limiter has no Ratio row, so each group gets three limiter pairs and four compressor pairs.
constexpr GroupValue kGroupValues[] = {
    {kIdLimitLevelEdit, kIdLimitLevelSpin, kLimiterColumn, kLevelRow},
    {kIdLimitAttackEdit, kIdLimitAttackSpin, kLimiterColumn, kAttackRow},
    {kIdLimitReleaseEdit, kIdLimitReleaseSpin, kLimiterColumn, kReleaseRow},
    {kIdCompLevelEdit, kIdCompLevelSpin, kCompColumn, kLevelRow},
    {kIdCompRatioEdit, kIdCompRatioSpin, kCompColumn, kRatioRow},
    {kIdCompAttackEdit, kIdCompAttackSpin, kCompColumn, kAttackRow},
    {kIdCompReleaseEdit, kIdCompReleaseSpin, kCompColumn, kReleaseRow},
};

// A row label is shared by the four groups of one row: upper labels the top row and lower labels
// the bottom.
struct RowLabel {
    UINT upper, lower;
    const char* text;
    int row;
};
constexpr RowLabel kRowLabels[] = {
    {5600, 5603, "Level", kLevelRow},
    {9136, 9137, "Ratio", kRatioRow},
    {5601, 5604, "At.Time", kAttackRow},
    {5602, 5605, "Re.Time", kReleaseRow},
};

// g must be in 0 .. kLimiterGroups - 1. The strings are static, so the returned pointer stays
// valid after the call, and "&&" shows a single ampersand.
const char* GroupCaption(int g)
{
    static const std::string captions[kLimiterGroups] = {
        "CH1  Limiter &&Compression",       "CH2  Limiter && Compression", "CH3  Limiter && Compression",
        "CH4  Limiter && Compression",      "CH5  Limiter && Compression", "CH6  Limiter && Compression",
        "CH7  Limiter && Compression",      "CH8  Limiter && Compression",
    };
    return captions[g].c_str();
}

std::vector<DialogItem> LimiterItems()
{
    using K = DlgItemKind;
    std::vector<DialogItem> items = {
        {kIdLimiterSourceLabel, K::Static, "Source", 39, 6, 40, 10, 0},
        {kIdLimiterSource, K::ComboBox, "", 39, 18, 70, 12, kItemTabStop},
        {kIdNoiseGateLabel, K::Static, "NoiseGate", 127, 2, 50, 10, 0},
        {kIdNoiseGateEdit, K::Edit, "", 127, 13, kEditW - kSpinW, kEditH, kItemBorder | kItemTabStop},
        {kIdNoiseGateSpin, K::Static, "", 127 + kEditW - kSpinW, 13, kSpinW, kEditH, 0},
    };
    // This adds four labels per row at x 2, two units below their edits. For example, the lower
    // "Ratio" lands at y 153 + 39 + 2 = 194.
    for (int half = 0; half < 2; ++half)
        for (const RowLabel& label : kRowLabels)
            items.push_back({half ? label.lower : label.upper, K::Static, label.text, 2, kGroupY[half] + label.row + 2,
                             36, 10, 0});
    // For example, group 6 starts at (382, 153): its limiter level edit is at (385, 166) and its
    // spin at (419, 166). The last column's box is two units wider, 168 against 166.
    for (int g = 0; g < kLimiterGroups; ++g) {
        const int x = kGroupX[g % 4], y = kGroupY[g / 4];
        const UINT id = UINT(g);
        items.push_back({kIdLimiterGroupBox + id, K::GroupBox, GroupCaption(g), x, y, g % 4 == 3 ? 168 : 166, 108, 0});
        for (const GroupValue& v : kGroupValues) {
            items.push_back({v.edit + id, K::Edit, "", x + v.column, y + v.row, kEditW - kSpinW, kEditH,
                             kItemBorder | kItemTabStop});
            // The spin is only a static placeholder on the edit's right end.
            items.push_back({v.spin + id, K::Static, "", x + v.column + kEditW - kSpinW, y + v.row, kSpinW, kEditH, 0});
        }
        items.push_back({kIdLimiterGraph + id, K::Static, "", x + 49, y + 14, 67, 90, 0});
    }
    // Each hidden list pair sits at the origin with no tab stop and takes a consecutive id per
    // index.
    for (int i = 0; i < kLimiterHiddenLists; ++i) {
        items.push_back({kIdLimiterReleaseList + UINT(i), K::ComboBox, "", 0, 0, 40, 12, kItemHidden});
        items.push_back({kIdLimiterModeList + UINT(i), K::ComboBox, "", 0, 0, 40, 12, kItemHidden});
    }
    return items;
}

} // namespace

const std::vector<DialogTemplate>& OutputDialogTemplates()
{
    // The limiter template takes its items from LimiterItems once, when this static is first
    // built.
    static const std::vector<DialogTemplate> templates = {
        {kDlgLimiter, "System", "Arial", 8, 730, 271, kDlgPopupCaption, LimiterItems()},
        // The lists are report views that the dialog puts in place of the two placeholders.
        {kDlgJointDebug, "Joint Debug Settings", "Arial", 10, 274, 197, kDlgPopupCaption,
         {
             {kIdJointOperableList, DlgItemKind::Static, "", 21, 33, 90, 134, kItemBorder},
             {kIdJointRelationList, DlgItemKind::Static, "", 166, 33, 90, 134, kItemBorder},
             {kIdJointOperableTitle, DlgItemKind::Static, "Operable channel:", 22, 19, 90, 12, 0},
             {kIdJointRelationTitle, DlgItemKind::Static, "joint debug relations:", 168, 19, 90, 12, 0},
             {kIdJointToGroup1, DlgItemKind::PushButton, ">>1", 129, 61, 21, 13, kItemTabStop},
             {kIdJointToGroup2, DlgItemKind::PushButton, ">>2", 129, 81, 21, 13, kItemTabStop},
             {kIdJointMoveRight, DlgItemKind::PushButton, ">>", 129, 92, 21, 13, kItemTabStop},
             {kIdJointToGroup3, DlgItemKind::PushButton, ">>3", 129, 106, 21, 13, kItemTabStop},
             {kIdJointToGroup4, DlgItemKind::PushButton, ">>4", 129, 125, 21, 13, kItemTabStop},
             {kIdJointUndo, DlgItemKind::PushButton, "<<", 129, 145, 21, 13, kItemTabStop},
             {1, DlgItemKind::DefPushButton, "OK", 226, 174, 29, 12, kItemTabStop},
         }},
    };
    // Every call returns the same static vector.
    return templates;
}

} // namespace res
