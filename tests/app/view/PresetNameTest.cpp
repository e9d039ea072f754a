// The preset name the user gives a file: what is shown (cut at a character boundary within 13 bytes, 12 after a
// letter at byte 11) and what the device receives (its single-byte characters, or "Custom").
#include "ViewFixture.h"

#include "app/view/PresetNameRules.h"
#include "model/records/PumpRequests.h"
#include "model/text/TextFields.h"
#include "platform/CodePage.h"

#include <QDir>

#include <cstdlib>

using namespace view_test;

namespace {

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
    for (const NameCase& c : kNameCases) {
        SCOPED_TRACE(c.what);
        platform::OverrideSystemLocaleId(c.locale);
        const PresetNameParts parts = SplitPresetName(QString::fromUtf8(c.name));
        EXPECT_EQ(parts.shown, QString::fromUtf8(c.shown));
        EXPECT_EQ(parts.stored, QByteArray(c.stored));
        EXPECT_LE(platform::TextByteLength(parts.shown), 13);
    }
    platform::OverrideSystemLocaleId(std::nullopt);
}

class PresetNameViewTest : public ViewFixture {};

TEST_F(PresetNameViewTest, TheNameGoesToTheButtonEditAndImageAndAsksForPresetZero)
{
    Start(platform::kLocaleChineseSimplified);
    g_bPresetSelectPending = 0;

    view->SetPresetName(QString::fromUtf8("a中b"));
    EXPECT_EQ(view->m_btnPresetName.GetWindowText(), QString::fromUtf8("a中b"));
    EXPECT_EQ(view->m_editPresetName->text(), QString::fromUtf8("a中b"));
    EXPECT_TRUE(view->m_btnPresetName.GetCheck());
    EXPECT_EQ(BytesToString(g_PresetImage, kPresetNameSize), "ab");
    EXPECT_EQ(GetPresetName(), QString::fromUtf8("a中b"));
    EXPECT_EQ(g_bPresetSelectPending, 1);

    view->SetPresetName(QString::fromUtf8("中文"));
    EXPECT_EQ(BytesToString(g_PresetImage, kPresetNameSize), "Custom");
    EXPECT_EQ(g_PresetImage[kPresetNameSize - 1], 0);

    view->SetPresetName(QString());
    EXPECT_FALSE(view->m_btnPresetName.GetCheck());
    EXPECT_EQ(BytesToString(g_PresetImage, kPresetNameSize), "Custom");
}

TEST_F(PresetNameViewTest, ShowingNamesFromTheImage)
{
    Start(platform::kLocaleChineseSimplified);
    StringToBytes(g_PresetImage, kPresetNameSize, QStringLiteral("Custom"));
    g_SystemBlock[kSysItem52] = 0;
    view->ShowReceivedPresetName();
    EXPECT_EQ(view->m_btnPresetName.GetWindowText(), "自定义");
    EXPECT_TRUE(view->m_btnPresetName.GetCheck());
    view->ShowPresetName();
    EXPECT_EQ(view->m_btnPresetName.GetWindowText(), "Custom") << "the image's name as it stands";

    g_SystemBlock[kSysItem52] = 3;
    view->ShowReceivedPresetName();
    EXPECT_EQ(view->m_btnPresetName.GetWindowText(), "Custom") << "a stored preset keeps its name";

    std::memset(g_PresetImage, 0, kPresetNameSize);
    view->ShowReceivedPresetName();
    EXPECT_FALSE(view->m_btnPresetName.GetCheck());
    EXPECT_EQ(view->m_btnPresetName.GetWindowText(), "");

    g_bPresetSelectPending = 0;
    platform::PostMessage(view->GetSafeHwnd(), WM_SHOW_PRESET_NAME);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->m_btnPresetName.GetWindowText(), "自定义");
    EXPECT_TRUE(view->m_btnPresetName.GetCheck());
    EXPECT_EQ(g_bPresetSelectPending, 1);
}

// The field shows the whole of a name of the longest, widest letters the device keeps, its last letter clear of the
// field's right edge, instead of the name running off the end.
TEST_F(PresetNameViewTest, AWideNameIsShownWholeInsideTheField)
{
    Start(platform::kLocaleChineseSimplified);
    StringToBytes(g_PresetImage, kPresetNameSize, QStringLiteral("WWWWWWWWWWWWWWW"));
    view->ShowPresetName();
    const QImage field = view->m_btnPresetName.grab().toImage();
    const QColor text(0x0E, 0x0E, 0x8B);
    const auto isText = [&text](QRgb pixel) {
        const QColor c(pixel);
        return std::abs(c.red() - text.red()) + std::abs(c.green() - text.green()) + std::abs(c.blue() - text.blue()) <
               90;
    };
    int rightmost = -1;
    for (int x = 0; x < field.width(); ++x)
        for (int y = 0; y < field.height(); ++y)
            if (isText(field.pixel(x, y)))
                rightmost = std::max(rightmost, x);
    ASSERT_GE(rightmost, 0) << "no name drawn";
    EXPECT_LT(rightmost, field.width() - 3) << "the name reaches the field's edge of " << field.width();
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    EXPECT_TRUE(field.save(QString(VRQA_ARTIFACT_DIR) + "/preset_name_wide.png"));
}
