#include "res/skins/AdvSettingSkins.h"

#include "res/skins/SourceNames.h"

#include <vector>

namespace res {

namespace {

using K = SkinKind;
using S = SkinState;

// The labels stand left of their controls: the address on top left, the input bytes below it, the limiter under
// the output list, and the title of the curve.
constexpr const char* kBackEn = "16,14,Device address\n16,38,IP address:\n16,68,Port:\n"
                                "16,122,Input\n16,143,Input level:\n16,171,Main level:\n16,199,Response time:\n"
                                "16,227,Hold time:\n16,255,Noise gate:\n16,287,Second source:\n"
                                "327,14,Output limiter\n334,220,Threshold:\n334,248,Level (Vpp):\n334,276,Attack:\n"
                                "334,304,Release:\n551,14,Limiter curve";
constexpr const char* kBackZh = "16,14,设备地址\n16,38,IP地址:\n16,68,端口:\n"
                                "16,122,输入\n16,143,输入电平:\n16,171,主音源电平:\n16,199,响应时间:\n"
                                "16,227,保持时间:\n16,255,噪声门:\n16,287,第二音源:\n"
                                "327,14,输出限幅\n334,220,阈值:\n334,248,电平(Vpp):\n334,276,启动时间:\n"
                                "334,304,释放时间:\n551,14,限幅曲线";

constexpr int kSourceW = 110, kSourceH = 24;

std::vector<SkinEntry> BuildRows()
{
    std::vector<SkinEntry> rows = {
        // Backgrounds at the template's size (592 x 207 dialog units of "Arial" 8): English, Chinese.
        {788, 888, 362, K::LabelPanel, S::Normal, kBackEn},
        {789, 888, 362, K::LabelPanel, S::Normal, kBackZh},
        // The curve-line toggle: off, on. English, Chinese.
        {704, 120, 24, K::Button, S::Normal, "Show EQ curve"},
        {705, 120, 24, K::Button, S::Checked, "Show EQ curve"},
        {706, 120, 24, K::Button, S::Normal, "显示EQ曲线"},
        {707, 120, 24, K::Button, S::Checked, "显示EQ曲线"},
        // Apply the address: resting, under the pointer, pressed, disabled. English, Chinese.
        {7200, 72, 22, K::Button, S::Normal, "Apply"},
        {7201, 72, 22, K::Button, S::Hover, "Apply"},
        {7202, 72, 22, K::Button, S::Down, "Apply"},
        {7203, 72, 22, K::Button, S::Disabled, "Apply"},
        {7204, 72, 22, K::Button, S::Normal, "应用"},
        {7205, 72, 22, K::Button, S::Hover, "应用"},
        {7206, 72, 22, K::Button, S::Down, "应用"},
        {7207, 72, 22, K::Button, S::Disabled, "应用"},
        // The Wi-Fi reset: the same four. English, Chinese.
        {7210, 110, 24, K::Button, S::Normal, "Wi-Fi reset"},
        {7211, 110, 24, K::Button, S::Hover, "Wi-Fi reset"},
        {7212, 110, 24, K::Button, S::Down, "Wi-Fi reset"},
        {7213, 110, 24, K::Button, S::Disabled, "Wi-Fi reset"},
        {7214, 110, 24, K::Button, S::Normal, "恢复WIFI出厂"},
        {7215, 110, 24, K::Button, S::Hover, "恢复WIFI出厂"},
        {7216, 110, 24, K::Button, S::Down, "恢复WIFI出厂"},
        {7217, 110, 24, K::Button, S::Disabled, "恢复WIFI出厂"},
        // Close: resting, pressed, under the pointer. English, Chinese.
        {790, 72, 24, K::Button, S::Normal, "Close"},
        {791, 72, 24, K::Button, S::Down, "Close"},
        {792, 72, 24, K::Button, S::Hover, "Close"},
        {793, 72, 24, K::Button, S::Normal, "关闭"},
        {794, 72, 24, K::Button, S::Down, "关闭"},
        {795, 72, 24, K::Button, S::Hover, "关闭"},
    };
    for (UINT n = 0; n < 7; ++n) {
        // The second-source button: Chinese resting 3200 + n and lit 3210 + n, English 3220 + n and 3230 + n.
        rows.push_back({3200 + n, kSourceW, kSourceH, K::Button, S::Normal, kSourceNameZh[n]});
        rows.push_back({3210 + n, kSourceW, kSourceH, K::Button, S::Hover, kSourceNameZh[n]});
        rows.push_back({3220 + n, kSourceW, kSourceH, K::Button, S::Normal, kSourceNameEn[n]});
        rows.push_back({3230 + n, kSourceW, kSourceH, K::Button, S::Hover, kSourceNameEn[n]});
    }
    return rows;
}

} // namespace

std::span<const SkinEntry> AdvSettingSkins()
{
    static const std::vector<SkinEntry> rows = BuildRows();
    return rows;
}

} // namespace res
