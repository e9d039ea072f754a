#include "res/skins/OutputPageSkins.h"

#include <vector>

namespace res {

namespace {

using K = SkinKind;
using S = SkinState;

std::vector<SkinEntry> BuildRows()
{
    // One line per image: {id, width, height, kind, state, caption}.
    std::vector<SkinEntry> rows = {
        // Backgrounds: English, simplified Chinese, traditional Chinese (lines in OutputBackdropLine order).
        {286, 1296, 690, K::OutputBackdrop, S::Normal, "Gain\nHPF\nLPF\nDelay\nFRONT\nREAR\nBand\nHz\nQ\ndB"},
        {287, 1296, 690, K::OutputBackdrop, S::Normal, "增益\n高通\n低通\n延时\n前\n后\n频段\n频率\nQ值\n增益"},
        {1346, 1296, 690, K::OutputBackdrop, S::Normal, "增益\n高通\n低通\n延時\n前\n後\n頻段\n頻率\nQ值\n增益"},
        // Band faders: the groove and its lit twin (the thumbs 611-613 are shared with the other pages).
        {615, 31, 144, K::Channel, S::Normal, ""},
        {610, 31, 144, K::Channel, S::Normal, ""}, // no lit part: above the thumb is not "more"
        // Band bypass "BY": clear, under the pointer, set, set under the pointer.
        {8830, 24, 15, K::Button, S::Normal, "BY"},
        {8831, 24, 15, K::Button, S::Hover, "BY"},
        {8832, 24, 15, K::Button, S::Checked, "BY"},
        {8833, 24, 15, K::Button, S::CheckedHover, "BY"},
        // All-bypass in English, simplified and traditional Chinese (the traditional faces share 7000 and 7005).
        {8820, 104, 20, K::Button, S::Normal, "ALL BYPASS"},
        {8821, 104, 20, K::Button, S::Hover, "ALL BYPASS"},
        {8822, 104, 20, K::Button, S::Checked, "ALL BYPASS"},
        {8823, 104, 20, K::Button, S::CheckedHover, "ALL BYPASS"},
        {7000, 104, 20, K::Button, S::Normal, "全部直通"},
        {7005, 104, 20, K::Button, S::Hover, "全部直通"},
        {7002, 104, 20, K::Button, S::Checked, "全部直通"},
        {7001, 104, 20, K::Button, S::CheckedHover, "全部直通"},
        {1350, 104, 20, K::Button, S::Checked, "全部直通"},
        {1351, 104, 20, K::Button, S::CheckedHover, "全部直通"},
        // EQ mode: clear P.EQ, set G.EQ.
        {740, 104, 24, K::Button, S::Normal, "P.EQ"},
        {743, 104, 24, K::Button, S::Hover, "P.EQ"},
        {742, 104, 24, K::Button, S::Checked, "G.EQ"},
        {741, 104, 24, K::Button, S::CheckedHover, "G.EQ"},
        {746, 104, 24, K::Button, S::Normal, "参量均衡"},
        {745, 104, 24, K::Button, S::Hover, "参量均衡"},
        {744, 104, 24, K::Button, S::Checked, "图示均衡"},
        {747, 104, 24, K::Button, S::CheckedHover, "图示均衡"},
        {1367, 104, 24, K::Button, S::Normal, "參量均衡"},
        {1368, 104, 24, K::Button, S::Hover, "參量均衡"},
        {1365, 104, 24, K::Button, S::Checked, "圖示均衡"},
        {1366, 104, 24, K::Button, S::CheckedHover, "圖示均衡"},
        // Reset of all bands.
        {359, 104, 24, K::Button, S::Normal, "Reset EQ"},
        {360, 104, 24, K::Button, S::Hover, "Reset EQ"},
        {7004, 104, 24, K::Button, S::Normal, "重置均衡"},
        {7003, 104, 24, K::Button, S::Hover, "重置均衡"},
        // Mute: set while the output is off.
        {526, 44, 20, K::Button, S::Normal, "MUTE"},
        {530, 44, 20, K::Button, S::Hover, "MUTE"},
        {528, 44, 20, K::Button, S::Checked, "MUTE"},
        // The channel gain fader and its hidden second view.
        {281, 205, 24, K::Channel, S::Normal, ""},
        {1338, 205, 24, K::Channel, S::Checked, ""},
        {283, 205, 24, K::Channel, S::Checked, ""},
        {280, 13, 13, K::Thumb, S::Checked, ""}, // the thumbs 358 and 282 are the master strip's
        // The hidden polarity slider's thumbs of + and - (its groove and the polarity button's faces are the
        // phase panel's).
        {1178, 12, 13, K::Thumb, S::Normal, ""},
        {1179, 12, 13, K::Thumb, S::Checked, ""},
        // Crossover family and slope lists, the delay unit list.
        {701, 104, 21, K::DropButton, S::Normal, ""},
        {702, 104, 21, K::DropButton, S::Hover, ""},
        {870, 56, 21, K::DropButton, S::Normal, ""},
        {872, 56, 21, K::DropButton, S::Hover, ""},
        // The hidden language indicator.
        {797, 20, 12, K::Button, S::Disabled, "EN"},
        {796, 20, 12, K::Button, S::DisabledChecked, "中"},
        // The delay unit selector: backgrounds (Chinese, English), its choices (b - 2 clear, b - 1 under the
        // pointer, b chosen), the faces of its L/R link button and those of its link button the view lacks (its
        // reset button shares the view's).
        {873, 131, 212, K::Panel, S::Normal, ""},
        {1005, 131, 212, K::Panel, S::Normal, ""},
        {4320, 44, 16, K::Button, S::Normal, "ms"},
        {4321, 44, 16, K::Button, S::Hover, "ms"},
        {4322, 44, 16, K::Button, S::Checked, "ms"},
        {4323, 44, 16, K::Button, S::Normal, "cm"},
        {4324, 44, 16, K::Button, S::Hover, "cm"},
        {4325, 44, 16, K::Button, S::Checked, "cm"},
        {4326, 44, 16, K::Button, S::Normal, "inch"},
        {4327, 44, 16, K::Button, S::Hover, "inch"},
        {4328, 44, 16, K::Button, S::Checked, "inch"},
        {4330, 44, 16, K::Button, S::Normal, "毫秒"},
        {4331, 44, 16, K::Button, S::Hover, "毫秒"},
        {4332, 44, 16, K::Button, S::Checked, "毫秒"},
        {4333, 44, 16, K::Button, S::Normal, "厘米"},
        {4334, 44, 16, K::Button, S::Hover, "厘米"},
        {4335, 44, 16, K::Button, S::Checked, "厘米"},
        {4336, 44, 16, K::Button, S::Normal, "英寸"},
        {4337, 44, 16, K::Button, S::Hover, "英寸"},
        {4338, 44, 16, K::Button, S::Checked, "英寸"},
        {1146, 56, 20, K::Button, S::Normal, "左右联调"},
        {1150, 56, 20, K::Button, S::Hover, "左右联调"},
        {1156, 56, 20, K::Button, S::Down, "左右联调"},
        {1160, 56, 20, K::Button, S::Checked, "左右联调"},
        {1161, 56, 20, K::Button, S::CheckedHover, "左右联调"},
        {1157, 56, 20, K::Button, S::Normal, "L/R Link"},
        {1158, 56, 20, K::Button, S::Hover, "L/R Link"},
        {1159, 56, 20, K::Button, S::Down, "L/R Link"},
        {1162, 56, 20, K::Button, S::Checked, "L/R Link"},
        {1163, 56, 20, K::Button, S::CheckedHover, "L/R Link"},
        {1140, 56, 20, K::Button, S::Checked, "联调"},
        {1141, 56, 20, K::Button, S::CheckedHover, "联调"},
        {1144, 56, 20, K::Button, S::Checked, "Link"},
        {1145, 56, 20, K::Button, S::CheckedHover, "Link"},
    };
    return rows;
}

} // namespace

std::span<const SkinEntry> OutputPageSkins()
{
    static const std::vector<SkinEntry> rows = BuildRows();
    return rows;
}

} // namespace res
