#include "res/skins/InputPageSkins.h"

#include "res/skins/SourceNames.h"

#include <vector>

namespace res {

namespace {

using K = SkinKind;
using S = SkinState;

// Three faces from `first` on: resting, under the pointer, pressed (which is also the checked face).
void AddTriple(std::vector<SkinEntry>& rows, UINT first, int w, int h, const char* caption)
{
    rows.push_back({first, w, h, K::Button, S::Normal, caption});
    rows.push_back({first + 1, w, h, K::Button, S::Hover, caption});
    rows.push_back({first + 2, w, h, K::Button, S::Checked, caption});
}

constexpr const auto& kInputEn = kSourceNameEn;
constexpr const auto& kInputZh = kSourceNameZh;
constexpr int kPictureW = 150, kPictureH = 30;

void AddInputNames(std::vector<SkinEntry>& rows)
{
    for (UINT n = 0; n < 7; ++n) {
        // The source button: Chinese resting 3100 + s and lit 3110 + s, English 3120 + s and 3130 + s.
        rows.push_back({3100 + n, kPictureW, kPictureH, K::Button, S::Normal, kInputZh[n]});
        rows.push_back({3110 + n, kPictureW, kPictureH, K::Button, S::Hover, kInputZh[n]});
        rows.push_back({3120 + n, kPictureW, kPictureH, K::Button, S::Normal, kInputEn[n]});
        rows.push_back({3130 + n, kPictureW, kPictureH, K::Button, S::Hover, kInputEn[n]});
    }
    for (UINT k = 0; k < 6; ++k) {
        // The channel column: English 8100 + k, 8110 + k, 8120 + k (pressed and checked), Chinese from 8130.
        rows.push_back({8100 + k, kPictureW, 28, K::Button, S::Normal, kInputEn[k]});
        rows.push_back({8110 + k, kPictureW, 28, K::Button, S::Hover, kInputEn[k]});
        rows.push_back({8120 + k, kPictureW, 28, K::Button, S::Checked, kInputEn[k]});
        rows.push_back({8130 + k, kPictureW, 28, K::Button, S::Normal, kInputZh[k]});
        rows.push_back({8140 + k, kPictureW, 28, K::Button, S::Hover, kInputZh[k]});
        rows.push_back({8150 + k, kPictureW, 28, K::Button, S::Checked, kInputZh[k]});
    }
    for (UINT k = 0; k < 4; ++k) {
        // Checked while the input is switched off: dimmed, Chinese 8200 + k, English 8210 + k.
        rows.push_back({8200 + k, kPictureW, 28, K::Button, S::DisabledChecked, kInputZh[k]});
        rows.push_back({8210 + k, kPictureW, 28, K::Button, S::DisabledChecked, kInputEn[k]});
    }
}

// The selector panel's connector pictures, English triples and Chinese triples: resting, under the pointer,
// pressed (also the checked face). The pictures 700-702 of AUX2 in the four-channel mode stand at 10700-10702:
// 701 and 702 are the crossover lists' faces.
void AddConnectorTriple(std::vector<SkinEntry>& rows, UINT first, int w, int h, const char* caption)
{
    rows.push_back({first, w, h, K::Connector, S::Normal, caption});
    rows.push_back({first + 1, w, h, K::Connector, S::Hover, caption});
    rows.push_back({first + 2, w, h, K::Connector, S::Checked, caption});
}

void AddConnectors(std::vector<SkinEntry>& rows)
{
    struct Connector {
        UINT en, zh;
        int w, h;
        const char *captionEn, *captionZh;
    };
    static constexpr Connector kConnectors[] = {
        {673, 4448, 100, 100, "digital\nS/PDIF", "digital\n数字"},
        {676, 4451, 150, 110, "plug\nHi.Level", "plug\n高电平"},
        {688, 4454, 100, 100, "bluetooth\nBluetooth", "bluetooth\n蓝牙"},
        {655, 4430, 100, 100, "phono 2\nAUX1", "phono 2\nAUX1"},
        {658, 4433, 100, 100, "phono 2\nAUX2", "phono 2\nAUX2"},
        {661, 4436, 100, 100, "phono 2\nAUX3", "phono 2\nAUX3"},
        {667, 4439, 100, 100, "phono 4\nAUX1 4CH", "phono 4\nAUX1 4声道"},
        {10700, 4442, 100, 100, "phono 2\nAUX2", "phono 2\nAUX2"},
        {670, 4445, 100, 100, "phono 6\nAUX1 6CH", "phono 6\nAUX1 6声道"},
    };
    for (const Connector& c : kConnectors) {
        AddConnectorTriple(rows, c.en, c.w, c.h, c.captionEn);
        AddConnectorTriple(rows, c.zh, c.w, c.h, c.captionZh);
    }
    // The two pictures no operation shows. Of the first, only the resting face has a row: 704 and 705 are the
    // advanced setting dialog's curve-line toggle (skins/AdvSettingSkins.cpp), the one face an id can have.
    rows.push_back({703, 40, 12, K::Button, S::Normal, "5"});
    AddTriple(rows, 710, 40, 12, "4");
}

// The channel pictures, English 452 + n and Chinese 459 + n: the input page's name of its channel, which the
// output page's hidden input indicator takes too.
void AddChannelPictures(std::vector<SkinEntry>& rows)
{
    for (UINT n = 0; n < 7; ++n) {
        rows.push_back({452 + n, kPictureW, kPictureH, K::Button, S::DisabledChecked, kInputEn[n]});
        rows.push_back({459 + n, kPictureW, kPictureH, K::Button, S::DisabledChecked, kInputZh[n]});
    }
}

std::vector<SkinEntry> BuildRows()
{
    // One line per image: {id, width, height, kind, state, caption}.
    std::vector<SkinEntry> rows = {
        // Backgrounds: English, Chinese.
        {383, 1280, 647, K::Panel, S::Normal, ""},
        {389, 1280, 647, K::Panel, S::Normal, ""},
        // The selector panel's face, drawn over the page.
        {654, 860, 175, K::Button, S::Normal, ""},
        // Band faders: long grooves of the G.EQ layout (first band, last band, the others), short ones of the
        // P.EQ layout, the thumb resting, active and disabled.
        {621, 24, 150, K::Channel, S::Normal, ""},
        {622, 54, 150, K::Channel, S::Normal, ""},
        {620, 54, 150, K::Channel, S::Normal, ""},
        {624, 24, 108, K::Channel, S::Normal, ""},
        {625, 54, 108, K::Channel, S::Normal, ""},
        {623, 54, 108, K::Channel, S::Normal, ""},
        {626, 24, 13, K::Thumb, S::Normal, ""},
        {627, 24, 13, K::Thumb, S::Checked, ""},
        {628, 24, 13, K::Thumb, S::Disabled, ""},
        // The whole-EQ buttons while the input is switched off: all-bypass, reset and EQ mode, Chinese then
        // English, clear then set.
        {7010, 104, 20, K::Button, S::Disabled, "全部直通"},
        {7011, 104, 20, K::Button, S::DisabledChecked, "全部直通"},
        {7012, 104, 24, K::Button, S::Disabled, "重置均衡"},
        {7013, 104, 24, K::Button, S::DisabledChecked, "重置均衡"},
        {7020, 104, 20, K::Button, S::Disabled, "ALL BYPASS"},
        {7021, 104, 20, K::Button, S::DisabledChecked, "ALL BYPASS"},
        {7022, 104, 24, K::Button, S::Disabled, "Reset EQ"},
        {7023, 104, 24, K::Button, S::DisabledChecked, "Reset EQ"},
        {753, 104, 24, K::Button, S::Disabled, "参量均衡"},
        {755, 104, 24, K::Button, S::DisabledChecked, "图示均衡"},
        {749, 104, 24, K::Button, S::Disabled, "P.EQ"},
        {751, 104, 24, K::Button, S::DisabledChecked, "G.EQ"},
        // The source button before the first refresh.
        {722, kPictureW, kPictureH, K::Button, S::Normal, "Source"},
        {723, kPictureW, kPictureH, K::Button, S::Hover, "Source"},
    };
    // Input modes 0-2 and the one-way / two-way pair, English then Chinese.
    AddTriple(rows, 679, 56, 24, "3x2CH");
    AddTriple(rows, 682, 56, 24, "4+2CH");
    AddTriple(rows, 685, 56, 24, "6CH");
    AddTriple(rows, 4420, 56, 24, "3x2声道");
    AddTriple(rows, 4423, 56, 24, "4+2声道");
    AddTriple(rows, 4426, 56, 24, "6声道");
    AddTriple(rows, 3150, 70, 24, "1-Way");
    AddTriple(rows, 3153, 70, 24, "2-Way");
    AddTriple(rows, 3140, 70, 24, "单向");
    AddTriple(rows, 3143, 70, 24, "双向");
    AddInputNames(rows);
    AddConnectors(rows);
    AddChannelPictures(rows);
    return rows;
}

} // namespace

std::span<const SkinEntry> InputPageSkins()
{
    static const std::vector<SkinEntry> rows = BuildRows();
    return rows;
}

} // namespace res
