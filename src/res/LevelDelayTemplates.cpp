// The levels and delay dialog: the level columns on the left, the car picture with the speaker positions' delays on
// the right.
#include "res/DialogTemplates.h"
#include "res/LevelDelayLayout.h"

namespace res {

namespace {

using K = DlgItemKind;
using namespace level_delay_layout;

constexpr unsigned kHide = kItemHidden;
constexpr unsigned kOff = kItemDisabled;
constexpr int kEditW = 40, kRowH = kRowHeight, kPosW = 14;

// Master level, unmute, the L/R-link indicator, the music columns with their channel buttons.
void AddLevels(std::vector<DialogItem>& items)
{
    items.push_back({2568, K::Edit, "", kMusicX0, kMasterY, kEditW, kRowH, kItemTabStop});
    items.push_back({2569, K::PushButton, "", 48, kMasterY, 6, kRowH, kHide});
    items.push_back({2755, K::PushButton, "", 52, kMasterY, 30, kRowH, 0});
    items.push_back({2570, K::Static, "", 84, kMasterY - 1, 106, 14, 0});
    items.push_back({2771, K::Static, "", 170, 24, 28, 12, kHide});
    for (int n = 0; n < 6; ++n) {
        const int x = MusicX(n);
        items.push_back({UINT(3020 + n), K::Static, "", x + 5, kMusicFaderY, 18, 122, 0});
        items.push_back({UINT(3000 + n), K::Edit, "", x, kGainEditY, kMusicWidth, kRowH, kItemTabStop});
        items.push_back({UINT(4460 + n), K::PushButton, "", x, kChannelButtonY, kMusicWidth, kRowH, 0});
    }
    for (int n = 0; n < 7; ++n)
        items.push_back({UINT(3010 + n), K::PushButton, "", 8, 200, 6, kRowH, kHide});
}

// Output columns 0-7: speaker image (and the placeholder in its place), fader, meter, gain, on/off, polarity.
void AddOutputColumns(std::vector<DialogItem>& items)
{
    for (int n = 0; n < 8; ++n) {
        const int x = OutputX(n);
        const int w = kOutputWidth;
        const UINT i = UINT(n);
        items.push_back({2696 + i, K::PushButton, "", x, kSpeakerImageY, w, kRowH, kOff});
        items.push_back({2791 + i, K::PushButton, "", x, kSpeakerImageY, w, kRowH, kOff | kHide});
        items.push_back({4800 + i, K::Static, "", x, 36, w, 5, 0});
        items.push_back({3050 + i, K::Static, "", x + 7, 44, 18, 118, 0});
        items.push_back({3030 + i, K::Edit, "", x, kGainEditY, w, kRowH, kItemTabStop});
        items.push_back({3040 + i, K::PushButton, "", x, 200, 6, kRowH, kHide});
        items.push_back({3060 + i, K::PushButton, "", x, kChannelButtonY, w, kRowH, 0});
        items.push_back({3070 + i, K::PushButton, "", x, kPolarityY, w, kRowH, 0});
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
        {0, kLeftEditX, 40},      {1, kLeftEditX, 60},           {2, kLeftEditX, 80},
        {3, kRightEditX, 40},     {4, kRightEditX, 60},          {5, kRightEditX, 80},
        {6, 620, 24},             {7, 620, 44},                  {8, kLeftEditX, kRearY},
        {9, kLeftEditX, kRearY + 20}, {10, kRightEditX, kRearY}, {11, kRightEditX, kRearY + 20},
        {12, 560, kSubwooferY},   {13, 720, kSubwooferY},        {14, 640, kSubwooferY},
    };
    static constexpr ButtonPlace kButtons[] = {
        {6040, 546, 40}, {6041, 546, 60}, {6043, 562, 60}, {6044, 578, 60}, {6045, 594, 60}, {6042, 546, 80},
        {6046, 764, 40}, {6047, 764, 60}, {6049, 748, 60}, {6050, 732, 60}, {6051, 716, 60}, {6048, 764, 80},
        {6052, 662, 24},          {6053, 662, 44},          {6054, 678, 44},
        {6055, 546, kRearY},      {6056, 546, kRearY + 20}, {6057, 562, kRearY + 20},
        {6058, 764, kRearY},      {6059, 764, kRearY + 20}, {6060, 748, kRearY + 20},
        {6061, 602, kSubwooferY}, {6062, 762, kSubwooferY}, {6063, 682, kSubwooferY},
    };
    for (const DelayPlace& p : kEdits) {
        items.push_back({UINT(6000 + p.slot), K::Edit, "", p.x, p.y, kEditW, kRowH, kItemTabStop | kHide});
        items.push_back({UINT(6020 + p.slot), K::PushButton, "", p.x, p.y, 6, kRowH, kHide});
    }
    for (const ButtonPlace& b : kButtons)
        items.push_back({b.id, K::PushButton, "", b.x, b.y, kPosW, kRowH, kHide});
    // Speaker-group links: one place per group, the front groups' four looks share it.
    static constexpr ButtonPlace kLinks[] = {
        {6810, 620, kCentreLinkY},       {6800, kLeftLinkX, kFrontLinkY},  {6801, kLeftLinkX, kFrontLinkY},
        {6802, kLeftLinkX, kFrontLinkY}, {6803, kLeftLinkX, kFrontLinkY},  {6804, kRightLinkX, kFrontLinkY},
        {6805, kRightLinkX, kFrontLinkY}, {6806, kRightLinkX, kFrontLinkY}, {6807, kRightLinkX, kFrontLinkY},
        {6808, kLeftLinkX, kRearLinkY},  {6809, kRightLinkX, kRearLinkY}, {6811, 640, kSubwooferY + 20},
    };
    for (const ButtonPlace& b : kLinks)
        items.push_back({b.id, K::PushButton, "", b.x, b.y, kLinkWidth, kRowH, kHide});
    // Delay units.
    for (int u = 0; u < 3; ++u)
        items.push_back({UINT(2683 + u), K::PushButton, "", kUnitX + u * 34, kUnitY, 30, kRowH, 0});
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
