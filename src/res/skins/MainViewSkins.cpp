/*
 * Builds, once, the main view's table of image entries and returns it as a read-only span. Most
 * rows are written out literally, because their ids follow no numeric pattern. Each row gives id,
 * size, kind, state and a caption in simplified Chinese, traditional Chinese or English. The
 * twelve output strips' channel buttons do follow a pattern, so AddStripChannelButtons appends
 * them at the end. All captions are string literals with static storage, so the rows can hold raw
 * char pointers without a keeper. MainViewSkins keeps the vector in a function-local static and
 * hands out a span over it.
 */
#include "res/skins/MainViewSkins.h"

#include <vector>

namespace res {

namespace {

using K = SkinKind;
using S = SkinState;

// The output strips' channel buttons CH1-CH12: hover 817 + 3i, resting 818 + 3i, pressed 819 + 3i.
void AddStripChannelButtons(std::vector<SkinEntry>& rows)
{
    // A static array of literals, so each caption pointer pushed into the rows stays valid for the
    // run.
    static constexpr const char* kCaptions[] = {"CH1", "CH2", "CH3", "CH4",  "CH5",  "CH6",
                                                "CH7", "CH8", "CH9", "CH10", "CH11", "CH12"};
    // Loops over exactly twelve strips; the bound must match the size of kCaptions.
    for (int i = 0; i < 12; ++i) {
        // Each strip uses three consecutive ids starting at its hover face. For example i = 0
        // gives 817, 818 and 819, and i = 11 gives 850, 851 and 852, so the block spans 817 to
        // 852.
        const UINT base = 817 + 3 * UINT(i);
        const char* caption = kCaptions[i];
        // The order here is hover, resting, pressed: base is the hover face, not the resting one.
        rows.push_back({base, 40, 18, K::Button, S::Hover, caption});
        rows.push_back({base + 1, 40, 18, K::Button, S::Normal, caption});
        rows.push_back({base + 2, 40, 18, K::Button, S::Down, caption});
    }
}

// Background captions are newline-separated, in BackdropLine order: the title, then the mark, then
// five top-row labels from kBackdropFirstLabel on. That makes seven lines in each language. Toggle
// buttons list their unchecked faces with one caption and their checked faces with another, so the
// caption shows what the current state is. The connect button's rows map the Checked state to
// connected, and its CheckedHover face offers the disconnect. Rows with an empty caption leave the
// text to the image or to the widget.
std::vector<SkinEntry> BuildRows()
{
    // One line per image: {id, width, height, kind, state, caption}.
    std::vector<SkinEntry> rows = {
        // Backgrounds: simplified Chinese, traditional Chinese, English.
        {285, 1280, 730, K::Backdrop, S::Normal, "VRQA730\nVRQA\n存储\n输入源\n混音源\n功放模式\n主音量"},
        {1347, 1280, 730, K::Backdrop, S::Normal, "VRQA730\nVRQA\n存儲\n輸入源\n混音源\n功放模式\n主音量"},
        {284, 1280, 730, K::Backdrop, S::Normal, "VRQA730\nVRQA\nMemory\nInput source\nMixer source\nAMP mode\nMain volume"},
        // Play type: unchecked AMP and processor, checked processor only.
        {1372, 100, 20, K::Button, S::Normal, "功放+处理器"},
        {1373, 100, 20, K::Button, S::Hover, "功放+处理器"},
        {1370, 100, 20, K::Button, S::Checked, "处理器"},
        {1371, 100, 20, K::Button, S::CheckedHover, "处理器"},
        {1378, 100, 20, K::Button, S::Normal, "功放+處理器"},
        {1379, 100, 20, K::Button, S::Hover, "功放+處理器"},
        {1380, 100, 20, K::Button, S::Checked, "處理器"},
        {1381, 100, 20, K::Button, S::CheckedHover, "處理器"},
        {1376, 100, 20, K::Button, S::Normal, "AMP+Procssor"},
        {1377, 100, 20, K::Button, S::Hover, "AMP+Procssor"},
        {1374, 100, 20, K::Button, S::Checked, "Procssor"},
        {1375, 100, 20, K::Button, S::CheckedHover, "Procssor"},
        // Page buttons (always hidden): output, input, volume.
        {4310, 120, 24, K::Tab, S::Normal, "信号输出"},
        {4311, 120, 24, K::Tab, S::Hover, "信号输出"},
        {4312, 120, 24, K::Tab, S::Checked, "信号输出"},
        {4313, 120, 24, K::Tab, S::Normal, "信号输入"},
        {4314, 120, 24, K::Tab, S::Hover, "信号输入"},
        {4315, 120, 24, K::Tab, S::Checked, "信号输入"},
        {4316, 120, 24, K::Tab, S::Normal, "音量"},
        {4317, 120, 24, K::Tab, S::Hover, "音量"},
        {4318, 120, 24, K::Tab, S::Checked, "音量"},
        {4300, 120, 24, K::Tab, S::Normal, "Signal Output"},
        {4301, 120, 24, K::Tab, S::Hover, "Signal Output"},
        {4302, 120, 24, K::Tab, S::Checked, "Signal Output"},
        {4303, 120, 24, K::Tab, S::Normal, "Signal Input"},
        {4304, 120, 24, K::Tab, S::Hover, "Signal Input"},
        {4305, 120, 24, K::Tab, S::Checked, "Signal Input"},
        {4306, 120, 24, K::Tab, S::Normal, "Volume"},
        {4307, 120, 24, K::Tab, S::Hover, "Volume"},
        {4308, 120, 24, K::Tab, S::Checked, "Volume"},
        // Lock (hidden): unchecked encrypt, checked decrypt.
        {1125, 60, 20, K::Button, S::Normal, "加密"},
        {1126, 60, 20, K::Button, S::Hover, "加密"},
        {1127, 60, 20, K::Button, S::Checked, "解密"},
        {1128, 60, 20, K::Button, S::CheckedHover, "解密"},
        {1129, 60, 20, K::Button, S::Normal, "Encrypt"},
        {1130, 60, 20, K::Button, S::Hover, "Encrypt"},
        {1131, 60, 20, K::Button, S::Checked, "Decrypt"},
        {1275, 60, 20, K::Button, S::CheckedHover, "Decrypt"},
        // Memory call and save.
        {1232, 42, 20, K::Button, S::Normal, "调用"},
        {1233, 42, 20, K::Button, S::Hover, "调用"},
        {1234, 42, 20, K::Button, S::Down, "调用"},
        {1355, 42, 20, K::Button, S::Normal, "調用"},
        {1356, 42, 20, K::Button, S::Hover, "調用"},
        {1214, 42, 20, K::Button, S::Normal, "Call"},
        {1217, 42, 20, K::Button, S::Hover, "Call"},
        {1216, 42, 20, K::Button, S::Down, "Call"},
        {1235, 42, 20, K::Button, S::Normal, "保存"},
        {1236, 42, 20, K::Button, S::Hover, "保存"},
        {1237, 42, 20, K::Button, S::Down, "保存"},
        {1218, 42, 20, K::Button, S::Normal, "Save"},
        {1215, 42, 20, K::Button, S::Hover, "Save"},
        {1219, 42, 20, K::Button, S::Down, "Save"},
        // Mixer / EQ toggle: unchecked offers the mixer, checked the EQ.
        {1011, 56, 20, K::Button, S::Normal, "混音"},
        {1010, 56, 20, K::Button, S::Hover, "混音"},
        {1012, 56, 20, K::Button, S::Checked, "均衡器"},
        {1016, 56, 20, K::Button, S::CheckedHover, "均衡器"},
        {1013, 56, 20, K::Button, S::Normal, "Mixer"},
        {1014, 56, 20, K::Button, S::Hover, "Mixer"},
        {1015, 56, 20, K::Button, S::Checked, "EQ"},
        {1017, 56, 20, K::Button, S::CheckedHover, "EQ"},
        // Output-map reset.
        {1166, 56, 20, K::Button, S::Normal, "重置"},
        {1167, 56, 20, K::Button, S::Hover, "重置"},
        {1168, 56, 20, K::Button, S::Down, "重置"},
        {1169, 56, 20, K::Button, S::Normal, "Reset"},
        {1170, 56, 20, K::Button, S::Hover, "Reset"},
        {1171, 56, 20, K::Button, S::Down, "Reset"},
        // Bridge switch (hidden): unchecked stereo, checked bridge.
        {1330, 60, 20, K::Button, S::Normal, "立体声"},
        {1331, 60, 20, K::Button, S::Hover, "立体声"},
        {1328, 60, 20, K::Button, S::Checked, "桥接"},
        {1329, 60, 20, K::Button, S::CheckedHover, "桥接"},
        {1334, 60, 20, K::Button, S::Normal, "Stereo"},
        {1335, 60, 20, K::Button, S::Hover, "Stereo"},
        {1332, 60, 20, K::Button, S::Checked, "Bridge"},
        {1333, 60, 20, K::Button, S::CheckedHover, "Bridge"},
        // Left/right link.
        {1138, 56, 20, K::Button, S::Normal, "联调"},
        {1139, 56, 20, K::Button, S::Hover, "联调"},
        {1238, 56, 20, K::Button, S::Checked, "联调"},
        {1352, 56, 20, K::Button, S::Normal, "聯調"},
        {1353, 56, 20, K::Button, S::Hover, "聯調"},
        {1354, 56, 20, K::Button, S::Checked, "聯調"},
        {1142, 56, 20, K::Button, S::Normal, "Link"},
        {1143, 56, 20, K::Button, S::Hover, "Link"},
        {1220, 56, 20, K::Button, S::Checked, "Link"},
        // Menu buttons: preset file menu and settings menu.
        {8701, 45, 21, K::Button, S::Normal, "文件"},
        {8710, 45, 21, K::Button, S::Hover, "文件"},
        {8720, 45, 21, K::Button, S::Normal, "File"},
        {8730, 45, 21, K::Button, S::Hover, "File"},
        {8702, 45, 21, K::Button, S::Normal, "选项"},
        {8711, 45, 21, K::Button, S::Hover, "选项"},
        {1348, 45, 21, K::Button, S::Normal, "選項"},
        {1349, 45, 21, K::Button, S::Hover, "選項"},
        {8721, 45, 21, K::Button, S::Normal, "Option"},
        {8731, 45, 21, K::Button, S::Hover, "Option"},
        // Connect button: online (the hover offers the disconnect), offline (the hover offers the connect).
        {8741, 80, 21, K::Button, S::Checked, "已连接"},
        {8750, 80, 21, K::Button, S::CheckedHover, "取消连接"},
        {8751, 80, 21, K::Button, S::Normal, "未连接"},
        {8740, 80, 21, K::Button, S::Hover, "连接中"},
        {1359, 80, 21, K::Button, S::Checked, "已連接"},
        {1360, 80, 21, K::Button, S::CheckedHover, "取消連接"},
        {1361, 80, 21, K::Button, S::Normal, "未連接"},
        {1362, 80, 21, K::Button, S::Hover, "連接中"},
        {8743, 80, 21, K::Button, S::Checked, "Connected"},
        {8752, 80, 21, K::Button, S::CheckedHover, "Disconnect"},
        {8753, 80, 21, K::Button, S::Normal, "Not connect"},
        {8742, 80, 21, K::Button, S::Hover, "Connection"},
        // Window buttons: minimise and close.
        {4946, 20, 18, K::Button, S::Normal, "–"},
        {4947, 20, 18, K::Button, S::Hover, "–"},
        {4948, 20, 18, K::Button, S::Normal, "×"},
        {4949, 20, 18, K::Button, S::Hover, "×"},
        // Preset-name button (hidden, disabled): the name is its window text.
        {718, 75, 19, K::Button, S::Disabled, ""},
        {716, 75, 19, K::Button, S::DisabledChecked, ""},
        // Output strips: backgrounds (a framed card) and link buttons by language.
        {1151, 98, 46, K::Button, S::Normal, ""},
        {1152, 98, 46, K::Button, S::Normal, ""},
        {1018, 32, 16, K::Button, S::Normal, "联调"},
        {1019, 32, 16, K::Button, S::Normal, "Link"},
        // Master-level strip: backgrounds by language, fader channel and thumb.
        {739, 372, 31, K::Panel, S::Normal, ""},
        {1153, 374, 31, K::Panel, S::Normal, ""},
        {357, 159, 24, K::Channel, S::Normal, ""},
        {1337, 159, 24, K::Channel, S::Checked, ""},
        {358, 13, 13, K::Thumb, S::Normal, ""},
        {282, 13, 13, K::Thumb, S::Checked, ""},
    };
    // Appended after the literal list, so these rows come last in the span.
    AddStripChannelButtons(rows);
    return rows;
}

} // namespace

std::span<const SkinEntry> MainViewSkins()
{
    // Built on the first call only, with thread-safe static initialisation; the returned span
    // stays valid until the program exits.
    static const std::vector<SkinEntry> rows = BuildRows();
    return rows;
}

} // namespace res
