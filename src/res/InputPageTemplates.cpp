// Templates of the input page and its input selector panel. The skinned controls (numeric edits, spins, faders,
// bitmap and picture buttons, the graph) take the places of the plain items named here.
#include "res/DialogTemplates.h"
#include "res/InputPageTemplates.h"

#include <string>

namespace res {

namespace {

using K = DlgItemKind;
using namespace input_page;

// Band columns, in dialog units: column b of the shown fifteen starts at x = 188 + 55 b. Rows from the top: number,
// frequency, Q and gain edits (each with its hidden spin at its right), fader, bypass "BY". Bands 15-30 stand
// hidden, and disabled where the page never enables them, on the places of bands 0-14.
constexpr int kColumnX = 188, kColumnPitch = 55;
constexpr int kLabelY = 160, kFreqY = 172, kQY = 186, kGainY = 200, kFaderY = 214, kBypassY = 290;
constexpr int kEditWidth = 40, kEditHeight = 12;

void AddBandColumn(std::vector<DialogItem>& items, int band)
{
    static const std::string kNumbers[kBandCount] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                                     "9",  "10", "11", "12", "13", "14", "15", "16",
                                                     "17", "18", "19", "20", "21", "22", "23", "24",
                                                     "25", "26", "27", "28", "29", "30", "31"};
    const UINT b = UINT(band);
    const int x = kColumnX + kColumnPitch * (band % kShownBands);
    const bool shown = band < kShownBands;
    const unsigned hidden = shown ? 0 : kItemHidden;
    const unsigned hiddenOff = shown ? 0 : kItemHidden | kItemDisabled;
    items.push_back({kBandLabelBase + b, K::Static, kNumbers[band].c_str(), x, kLabelY, kEditWidth, 10,
                     kItemCentre | hiddenOff});
    const std::pair<UINT, int> rows[] = {{0, kFreqY}, {1, kQY}, {2, kGainY}};
    for (const auto& [field, y] : rows) {
        const UINT editBase = field == 0 ? kFreqEditBase : field == 1 ? kQEditBase : kGainEditBase;
        const UINT spinBase = field == 0 ? kFreqSpinBase : field == 1 ? kQSpinBase : kGainSpinBase;
        items.push_back({editBase + b, K::Edit, "", x, y, kEditWidth, kEditHeight, kItemCentre | kItemTabStop | hidden});
        items.push_back({spinBase + b, K::Static, "", x + kEditWidth, y, 6, kEditHeight, kItemHidden});
    }
    // The thumb runs 15 pixels in from a fader's left edge; the first band's fader is the thumb's width only.
    const bool first = band % kShownBands == 0;
    items.push_back({kFaderBase + b, K::Static, "", first ? x + 12 : x, kFaderY, first ? 19 : 43, 72,
                     kItemTabStop | hiddenOff});
    items.push_back({kBypassBase + b, K::PushButton, "BY", x + 14, kBypassY, 19, 10, hiddenOff});
}

std::vector<DialogItem> InputPageItems()
{
    std::vector<DialogItem> items = {
        {kIdGraph, K::Static, "", 176, 6, 840, 150, 0},
        {kIdChannelPicture, K::PushButton, "", 12, 6, 120, 24, kItemDisabled},
        // Input modes 0-2.
        {kIdModeBase + 0, K::PushButton, "", 12, 40, 45, 16, 0},
        {kIdModeBase + 1, K::PushButton, "", 60, 40, 45, 16, 0},
        {kIdModeBase + 2, K::PushButton, "", 108, 40, 45, 16, 0},
        // The channel column, channels 0-5 top down.
        {kIdChannelBase + 0, K::PushButton, "", 24, 72, 120, 19, 0},
        {kIdChannelBase + 1, K::PushButton, "", 24, 94, 120, 19, 0},
        {kIdChannelBase + 2, K::PushButton, "", 24, 116, 120, 19, 0},
        {kIdChannelBase + 3, K::PushButton, "", 24, 138, 120, 19, 0},
        {kIdChannelBase + 4, K::PushButton, "", 24, 160, 120, 19, 0},
        {kIdChannelBase + 5, K::PushButton, "", 24, 182, 120, 19, 0},
        {kIdSource, K::PushButton, "", 24, 212, 120, 20, 0},
        {kIdOneWay, K::PushButton, "", 24, 240, 56, 16, 0},
        {kIdTwoWay, K::PushButton, "", 84, 240, 56, 16, 0},
        {kIdBypassAll, K::PushButton, "", 24, 264, 83, 13, 0},
        {kIdResetEq, K::PushButton, "", 24, 282, 83, 16, 0},
        {kIdEqMode, K::PushButton, "", 24, 302, 83, 16, 0},
        // The gain row's legend, in front of the gain edits where the G.EQ layout puts them.
        {kIdGainLegend, K::PushButton, "", 160, 174, 16, 8, kItemDisabled | kItemHidden},
    };
    for (int band = 0; band < kBandCount; ++band)
        AddBandColumn(items, band);
    return items;
}

} // namespace

const std::vector<DialogTemplate>& InputPageTemplates()
{
    static const std::vector<DialogTemplate> templates = {
        {kDlgInputPage, "", "Arial", 7, 1024, 431, kDlgChild, InputPageItems()},
        // The selector panel: connector pictures; each button takes its picture's size.
        {kDlgSelectorPanel, "", "Arial", 8, 601, 112, kDlgChild,
         {
             {kPanelHiLevel, K::PushButton, "", 62, 25, 100, 63, 0},
             {kPanelAux1, K::PushButton, "", 191, 31, 67, 57, 0},
             {kPanelAux1Four, K::PushButton, "", 191, 31, 67, 57, kItemHidden},
             {kPanelAux1Six, K::PushButton, "", 191, 31, 67, 57, kItemHidden},
             {kPanelAux2, K::PushButton, "", 267, 31, 67, 57, 0},
             {kPanelAux3, K::PushButton, "", 343, 31, 67, 57, 0},
             {kPanelAux2Two, K::PushButton, "", 343, 31, 67, 57, kItemHidden},
             {kPanelDigital, K::PushButton, "", 424, 31, 67, 57, 0},
             {kPanelBluetooth, K::PushButton, "", 501, 31, 67, 57, 0},
             {kPanelSpare5, K::PushButton, "", 402, 92, 27, 7, kItemHidden},
             {kPanelSpare4, K::PushButton, "", 402, 92, 27, 7, kItemHidden},
         }},
    };
    return templates;
}

} // namespace res
