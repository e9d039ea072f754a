// The preset name the user gives a file: what is shown (cut at a character boundary within 13 bytes, 12 after a
// letter at byte 11) and what the device receives (its single-byte characters, or "Custom").
#include "ViewFixture.h"

#include "app/view/PresetNameRules.h"
#include "model/records/PumpRequests.h"
#include "model/text/TextFields.h"
#include "platform/CodePage.h"

using namespace view_test;

namespace {

// One row: the locale to set before splitting, the UTF-8 name given, the text expected on screen,
// and the single-byte bytes expected for the device.
struct NameCase {
    const char* what;
    int locale;
    const char* name;  // UTF-8
    const char* shown; // UTF-8
    const char* stored;
};

// GBK: 中 D6D0, 文 CEC4, 丂 8140 (trail byte '@'). Big5: 一 A440 (trail byte '@'), 中 A4A4.
const NameCase kNameCases[] = {
    {"16 letters: byte 11 a letter", 0x0409, "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL", "ABCDEFGHIJKLM"},
    {"exactly 12 letters", 0x0409, "ABCDEFGHIJKL", "ABCDEFGHIJKL", "ABCDEFGHIJKL"},
    {"13 letters", 0x0409, "ABCDEFGHIJKLM", "ABCDEFGHIJKL", "ABCDEFGHIJKLM"},
    {"byte 11 inside a Chinese character", 0x0804, "ABCDEFGHIJK中", "ABCDEFGHIJK中", "ABCDEFGHIJK"},
    {"byte 11 ends a character, byte 12 would start one", 0x0804, "ABCDEFGHIJ中文", "ABCDEFGHIJ中", "ABCDEFGHIJ"},
    {"all Chinese", 0x0804, "中文中文中文中文", "中文中文中文", ""},
    {"mixed", 0x0804, "a中b文c", "a中b文c", "abc"},
    {"GBK trail byte in 0x40-0x7E", 0x0804, "X丂Y", "X丂Y", "XY"},
    {"Big5 trail byte in 0x40-0x7E", 0x0404, "A一B中", "A一B中", "AB"},
    {"empty", 0x0409, "", "", ""},
};

} // namespace

TEST(PresetNameRulesTest, ShownAndStoredPartsWalkCharactersNotBytes)
{
    // Each row sets its own locale first, because the byte length of a character depends on the
    // system code page. Bytes are counted from 0. In "ABCDEFGHIJ中文", 中 takes bytes 10–11 and 文
    // would need 12–13, so only 中 is shown. In "ABCDEFGHIJK中", 中 starts at byte 11 and ends at
    // byte 12, which is within 13, so it is kept.
    for (const NameCase& c : kNameCases) {
        SCOPED_TRACE(c.what);
        platform::OverrideSystemLocaleId(c.locale);
        const PresetNameParts parts = SplitPresetName(QString::fromUtf8(c.name));
        EXPECT_EQ(parts.shown, QString::fromUtf8(c.shown));
        EXPECT_EQ(parts.stored, QByteArray(c.stored));
        // Holds for every row, measured with the same byte count the splitter uses.
        EXPECT_LE(platform::TextByteLength(parts.shown), 13);
    }
    // Clears the override so later tests see the real locale again.
    platform::OverrideSystemLocaleId(std::nullopt);
}

class PresetNameViewTest : public ViewFixture {};

TEST_F(PresetNameViewTest, TheNameGoesToTheButtonEditAndImageAndAsksForPresetZero)
{
    // The simplified-Chinese locale makes 中 a double-byte character.
    Start(platform::kLocaleChineseSimplified);
    // Cleared first, so the later check of 1 shows that SetPresetName itself raised it.
    g_bPresetSelectPending = 0;

    view->SetPresetName(QString::fromUtf8("a中b"));
    EXPECT_EQ(view->m_btnPresetName.GetWindowText(), QString::fromUtf8("a中b"));
    EXPECT_EQ(view->m_editPresetName->text(), QString::fromUtf8("a中b"));
    EXPECT_TRUE(view->m_btnPresetName.GetCheck());
    // Only the single-byte characters reach the image: "a中b" leaves "ab".
    EXPECT_EQ(BytesToString(g_PresetImage, kPresetNameSize), "ab");
    EXPECT_EQ(GetPresetName(), QString::fromUtf8("a中b"));
    EXPECT_EQ(g_bPresetSelectPending, 1);

    view->SetPresetName(QString::fromUtf8("中文"));
    // A name with no single-byte character stores "Custom" instead of nothing, and the field's
    // last byte stays zero.
    EXPECT_EQ(BytesToString(g_PresetImage, kPresetNameSize), "Custom");
    EXPECT_EQ(g_PresetImage[kPresetNameSize - 1], 0);

    // An empty name unchecks the button, and it too stores "Custom" in the image.
    view->SetPresetName(QString());
    EXPECT_FALSE(view->m_btnPresetName.GetCheck());
    EXPECT_EQ(BytesToString(g_PresetImage, kPresetNameSize), "Custom");
}

TEST_F(PresetNameViewTest, ShowingNamesFromTheImage)
{
    Start(platform::kLocaleChineseSimplified);
    StringToBytes(g_PresetImage, kPresetNameSize, QStringLiteral("Custom"));
    // With this item at 0, ShowReceivedPresetName shows the locale's own text for "Custom", while
    // ShowPresetName shows the bytes unchanged.
    g_SystemBlock[kSysItem52] = 0;
    view->ShowReceivedPresetName();
    EXPECT_EQ(view->m_btnPresetName.GetWindowText(), "自定义");
    EXPECT_TRUE(view->m_btnPresetName.GetCheck());
    view->ShowPresetName();
    EXPECT_EQ(view->m_btnPresetName.GetWindowText(), "Custom") << "the image's name as it stands";

    g_SystemBlock[kSysItem52] = 3;
    view->ShowReceivedPresetName();
    EXPECT_EQ(view->m_btnPresetName.GetWindowText(), "Custom") << "a stored preset keeps its name";

    // An all-zero name field shows empty text and unchecks the button.
    std::memset(g_PresetImage, 0, kPresetNameSize);
    view->ShowReceivedPresetName();
    EXPECT_FALSE(view->m_btnPresetName.GetCheck());
    EXPECT_EQ(view->m_btnPresetName.GetWindowText(), "");

    g_bPresetSelectPending = 0;
    // With the edited flag set, the handler for the posted message shows the custom text and
    // raises the pending flag. Both flags are reset afterwards so later tests start clear.
    g_bPresetEdited = 1; // the pump's notice comes of an edit
    platform::PostMessage(view->GetSafeHwnd(), WM_SHOW_PRESET_NAME);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->m_btnPresetName.GetWindowText(), "自定义");
    EXPECT_TRUE(view->m_btnPresetName.GetCheck());
    EXPECT_EQ(g_bPresetSelectPending, 1);
    g_bPresetEdited = 0;
    g_bPresetSelectPending = 0;
}
