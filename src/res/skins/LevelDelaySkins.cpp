/*
 * Builds, once, the table of image entries for the levels and delay dialog and hands it out as a
 * read-only span. BuildRows starts from a literal list of backgrounds, fader parts, on/off and
 * polarity faces and arrow bars. It then appends generated rows in a fixed order: speaker images,
 * input-channel buttons, position triples, link groups and unmute triples. Captions assembled at
 * run time go through Keep so the char pointers stored in rows stay valid after the building
 * strings are gone. LevelDelaySkins keeps the finished vector in a function-local static, so every
 * call returns a view of the same rows.
 */
#include "res/skins/LevelDelaySkins.h"

#include <memory>
#include <string>
#include <vector>

namespace res {

namespace {

using K = SkinKind;
using S = SkinState;

// Short names of the speaker codes 0-24, as the output columns show them.
constexpr const char* kCodeNamesEn[] = {"--",    "FL-T",  "FL-M",  "FL-W",  "FL-MT", "FL-MW", "FL-F",
                                        "FR-T",  "FR-M",  "FR-W",  "FR-MT", "FR-MW", "FR-F",  "RL-T",
                                        "RL-W",  "RL-F",  "RR-T",  "RR-W",  "RR-F",  "C-T",   "C-W",
                                        "C-F",   "SUB-L", "SUB-R", "SUB"};
// Parallel to kCodeNamesEn: both need 25 entries, because AddSpeakerImages indexes them with codes
// 0 to 24.
constexpr const char* kCodeNamesZh[] = {"--",    "左前高", "左前中", "左前低", "左前中高", "左前中低", "左前全",
                                        "右前高", "右前中", "右前低", "右前中高", "右前中低", "右前全", "左后高",
                                        "左后低", "左后全", "右后高", "右后低", "右后全", "中置高", "中置低",
                                        "中置全", "左超低", "右超低", "超低"};

// Position buttons: normal, hover, down of each look.
struct PngLook {
    // Id of the resting face; AddTriple uses first + 1 for hover and first + 2 for down.
    UINT first;
    const char* caption;
};
// Each look yields three consecutive ids, for example {7100, "T"} gives 7100, 7101 and 7102.
constexpr PngLook kPositionLooks[] = {
    {7100, "T"}, {7103, "M"}, {7106, "W"}, {7110, "T"}, {7113, "M"}, {7116, "W"},
    {7120, "T"}, {7123, "W"}, {585, "L"},  {588, "R"},  {582, "S"},
};
// Speaker-group links: resting then linked, three faces each.
constexpr UINT kLinkLooks[] = {7330, 7340, 7350, 7360, 7370, 7380, 7390, 7400, 7410, 7420, 7430, 7440};

// Each string is moved into its own heap object owned by a static vector. Growing the vector moves
// only the unique_ptrs, so a returned pointer keeps pointing at live text for the whole run. Every
// call adds a new entry, even for equal text.
const char* Keep(std::string text)
{
    static std::vector<std::unique_ptr<std::string>> kept;
    kept.push_back(std::make_unique<std::string>(std::move(text)));
    return kept.back()->c_str();
}

// For example first 7330 with checked false gives 7330 Normal, 7331 Hover and 7332 Down. With
// checked true the same offsets get Checked, CheckedHover and CheckedDown.
void AddTriple(std::vector<SkinEntry>& rows, UINT first, int w, int h, bool checked, const char* caption)
{
    rows.push_back({first, w, h, K::Button, checked ? S::Checked : S::Normal, caption});
    rows.push_back({first + 1, w, h, K::Button, checked ? S::CheckedHover : S::Hover, caption});
    rows.push_back({first + 2, w, h, K::Button, checked ? S::CheckedDown : S::Down, caption});
}

void AddSpeakerImages(std::vector<SkinEntry>& rows)
{
    // Code 0 maps to 4200 and 4230, code 24 to 4224 and 4254. The offset of 30 keeps the English
    // and Chinese ranges from overlapping.
    for (UINT code = 0; code < 25; ++code) {
        rows.push_back({4200 + code, 48, 21, K::DarkButton, S::Disabled, kCodeNamesEn[code]});
        rows.push_back({4230 + code, 48, 21, K::DarkButton, S::Disabled, kCodeNamesZh[code]});
    }
}

void AddInputChannels(std::vector<SkinEntry>& rows)
{
    // For n = 0 the English ids are 4810, 4820, 4830 and 4840, and the Chinese ids are 4850 to
    // 4880 in steps of 10. The English block ends at 4845, below the Chinese start of 4850.
    for (UINT n = 0; n < 6; ++n) {
        // The temporary from std::to_string dies at the end of the statement, so Keep must hold
        // the text the rows point at.
        const char* en = Keep("IN" + std::to_string(n + 1));
        const char* zh = Keep("输入" + std::to_string(n + 1));
        for (auto [base, caption] : {std::pair{4810u, en}, std::pair{4850u, zh}}) {
            rows.push_back({base + n, 36, 21, K::Button, S::Normal, caption});
            rows.push_back({base + 10 + n, 36, 21, K::Button, S::Hover, caption});
            rows.push_back({base + 20 + n, 36, 21, K::Button, S::Checked, caption});
            rows.push_back({base + 30 + n, 36, 21, K::Button, S::CheckedDown, caption}); // the input switched off
        }
    }
}

std::vector<SkinEntry> BuildRows()
{
    // One line per image: {id, width, height, kind, state, caption}.
    std::vector<SkinEntry> rows = {
        // Backgrounds: English, Chinese.
        {523, 1248, 652, K::LevelDelayBackdrop, S::Normal, "Master\nMusic\nOutput\nDelay\nFRONT\nREAR"},
        {7030, 1248, 652, K::LevelDelayBackdrop, S::Normal, "总音量\n音乐\n输出\n延时\n前\n后"},
        // Music and output faders: grooves and thumbs.
        {388, 27, 213, K::Channel, S::Normal, ""},
        {387, 25, 13, K::Thumb, S::Normal, ""},
        {539, 27, 213, K::Channel, S::Normal, ""},
        {538, 25, 13, K::Thumb, S::Normal, ""},
        // On/off faces the output page lacks (lit while the output is off), disabled faces of on/off and
        // polarity.
        {527, 44, 20, K::Button, S::Hover, "MUTE"},
        {529, 44, 20, K::Button, S::Checked, "MUTE"},
        {531, 44, 20, K::Button, S::CheckedDown, "MUTE"},
        {4376, 44, 20, K::Button, S::Disabled, "MUTE"},
        {4377, 44, 20, K::Button, S::DisabledChecked, "MUTE"},
        {4372, 42, 18, K::Button, S::Down, "0°"},
        {4375, 42, 18, K::Button, S::CheckedDown, "180°"},
        {4378, 42, 18, K::Button, S::Disabled, "0°"},
        {4379, 42, 18, K::Button, S::DisabledChecked, "180°"},
        {4382, 42, 18, K::Button, S::Down, "正相"},
        {4385, 42, 18, K::Button, S::CheckedDown, "反相"},
        {4388, 42, 18, K::Button, S::Disabled, "正相"},
        {4389, 42, 18, K::Button, S::DisabledChecked, "反相"},
        // Arrow bar of a read-only delay edit: resting, left arrow lit, middle lit, right arrow lit.
        {800, 60, 21, K::SpinBar, S::Normal, ""},
        {801, 60, 21, K::SpinBarLeft, S::Normal, ""},
        {802, 60, 21, K::SpinBar, S::Hover, ""},
        {803, 60, 21, K::SpinBarRight, S::Normal, ""},
    };
    // The generated rows go after the literal list, in the order of these calls.
    AddSpeakerImages(rows);
    AddInputChannels(rows);
    for (const PngLook& look : kPositionLooks)
        AddTriple(rows, look.first, 21, 21, false, look.caption);
    // Each link look takes six ids: first to first + 2 resting, first + 3 to first + 5 linked. For
    // example 7330 gives 7330 to 7335, and the 10-step spacing leaves room between looks.
    for (UINT first : kLinkLooks) {
        AddTriple(rows, first, 90, 21, false, "LINK");
        AddTriple(rows, first + 3, 90, 21, true, "LINK");
    }
    // Unmute: English then Chinese, resting then unmuted.
    AddTriple(rows, 4890, 45, 21, false, "MUTE");
    AddTriple(rows, 4893, 45, 21, true, "ON");
    AddTriple(rows, 4900, 45, 21, false, "静音");
    AddTriple(rows, 4903, 45, 21, true, "开");
    return rows;
}

} // namespace

std::span<const SkinEntry> LevelDelaySkins()
{
    // Initialised on first call only, and C++ makes that initialisation thread-safe. The span
    // refers to this static vector, which lives until the program exits.
    static const std::vector<SkinEntry> rows = BuildRows();
    return rows;
}

} // namespace res
