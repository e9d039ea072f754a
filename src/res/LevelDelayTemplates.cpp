// The levels and delay dialog: the level columns on the left, the car picture with the speaker positions' delays on
// the right.
#include "res/DialogTemplates.h"

namespace res {

namespace {

using K = DlgItemKind;

constexpr unsigned kHide = kItemHidden;
constexpr unsigned kOff = kItemDisabled;
constexpr int kEditW = 40, kRowH = 12, kPosW = 14;

// Master level, unmute, the L/R-link indicator, the music columns with their channel buttons.
void AddLevels(std::vector<DialogItem>& items)
{
    items.push_back({2568, K::Edit, "", 8, 8, kEditW, kRowH, kItemTabStop});
    items.push_back({2569, K::PushButton, "", 48, 8, 6, kRowH, kHide});
    items.push_back({2755, K::PushButton, "", 52, 8, 30, kRowH, 0});
    items.push_back({2570, K::Static, "", 88, 7, 106, 14, 0});
    items.push_back({2771, K::Static, "", 170, 24, 28, 12, kHide});
    for (int n = 0; n < 6; ++n) {
        const int x = 8 + n * 30;
        items.push_back({UINT(3020 + n), K::Static, "", x + 5, 40, 18, 122, 0});
        items.push_back({UINT(3000 + n), K::Edit, "", x, 166, 28, kRowH, kItemTabStop});
        items.push_back({UINT(4460 + n), K::PushButton, "", x, 182, 28, kRowH, 0});
    }
    for (int n = 0; n < 7; ++n)
        items.push_back({UINT(3010 + n), K::PushButton, "", 8, 200, 6, kRowH, kHide});
}

// Output columns 0-7: speaker image (and the placeholder in its place), fader, meter, gain, on/off, polarity.
void AddOutputColumns(std::vector<DialogItem>& items)
{
    for (int n = 0; n < 8; ++n) {
        const int x = 196 + n * 34;
        const UINT i = UINT(n);
        items.push_back({2696 + i, K::PushButton, "", x, 22, 32, 12, kOff});
        items.push_back({2791 + i, K::PushButton, "", x, 22, 32, 12, kOff | kHide});
        items.push_back({4800 + i, K::Static, "", x, 36, 32, 5, 0});
        items.push_back({3050 + i, K::Static, "", x + 7, 44, 18, 118, 0});
        items.push_back({3030 + i, K::Edit, "", x, 166, 32, kRowH, kItemTabStop});
        items.push_back({3040 + i, K::PushButton, "", x, 200, 6, kRowH, kHide});
        items.push_back({3060 + i, K::PushButton, "", x, 182, 32, kRowH, 0});
        items.push_back({3070 + i, K::PushButton, "", x, 198, 32, kRowH, 0});
    }
}

struct DelayPlace {
    int slot, x, y;
};
struct ButtonPlace {
    UINT id;
    int x, y;
};

// The speaker positions over the car: a delay edit per position and the buttons of the codes that share it.
void AddDelayPositions(std::vector<DialogItem>& items)
{
    static constexpr DelayPlace kEdits[] = {
        {0, 500, 40},  {1, 500, 60},  {2, 500, 80},  {3, 790, 40},  {4, 790, 60},
        {5, 790, 80},  {6, 620, 24},  {7, 620, 44},  {8, 500, 210}, {9, 500, 230},
        {10, 790, 210}, {11, 790, 230}, {12, 560, 300}, {13, 720, 300}, {14, 640, 300},
    };
    static constexpr ButtonPlace kButtons[] = {
        {6040, 546, 40}, {6041, 546, 60}, {6043, 562, 60}, {6044, 578, 60}, {6045, 594, 60}, {6042, 546, 80},
        {6046, 774, 40}, {6047, 774, 60}, {6049, 758, 60}, {6050, 742, 60}, {6051, 726, 60}, {6048, 774, 80},
        {6052, 662, 24}, {6053, 662, 44}, {6054, 678, 44}, {6055, 546, 210}, {6056, 546, 230}, {6057, 562, 230},
        {6058, 774, 210}, {6059, 774, 230}, {6060, 758, 230}, {6061, 602, 300}, {6062, 762, 300}, {6063, 682, 300},
    };
    for (const DelayPlace& p : kEdits) {
        items.push_back({UINT(6000 + p.slot), K::Edit, "", p.x, p.y, kEditW, kRowH, kItemTabStop | kHide});
        items.push_back({UINT(6020 + p.slot), K::PushButton, "", p.x, p.y, 6, kRowH, kHide});
    }
    for (const ButtonPlace& b : kButtons)
        items.push_back({b.id, K::PushButton, "", b.x, b.y, kPosW, kRowH, kHide});
    // Speaker-group links: one place per group, the front groups' four looks share it.
    static constexpr ButtonPlace kLinks[] = {
        {6810, 620, 64},  {6800, 500, 100}, {6801, 500, 100}, {6802, 500, 100}, {6803, 500, 100},
        {6804, 774, 100}, {6805, 774, 100}, {6806, 774, 100}, {6807, 774, 100}, {6808, 500, 250},
        {6809, 774, 250}, {6811, 640, 320},
    };
    for (const ButtonPlace& b : kLinks)
        items.push_back({b.id, K::PushButton, "", b.x, b.y, 60, kRowH, kHide});
    // Delay units.
    for (int u = 0; u < 3; ++u)
        items.push_back({UINT(2683 + u), K::PushButton, "", 610 + u * 34, 356, 30, kRowH, 0});
}

std::vector<DialogItem> LevelDelayItems()
{
    std::vector<DialogItem> items;
    AddLevels(items);
    AddOutputColumns(items);
    AddDelayPositions(items);
    return items;
}

} // namespace

const std::vector<DialogTemplate>& LevelDelayTemplates()
{
    // The template names no font; "Arial" 8 lays it out nearest its 1248 x 652 background.
    static const std::vector<DialogTemplate> templates = {
        {kDlgLevelDelay, "", "Arial", 8, 855, 382, kDlgChild, LevelDelayItems()},
    };
    return templates;
}

} // namespace res
