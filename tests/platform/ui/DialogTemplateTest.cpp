/*
 * Checks how dialog templates become Qt widgets. MulDiv and MapDialogRect turn dialog units into
 * pixels using a font's base units. TemplateFont and BaseUnitsOf supply those units for a
 * template's font. CMessageBox and SkinnedDialog build their windows from res templates with these
 * units. The last test sets a traditional-Chinese locale, checks which texts set on a dialog and
 * on menus are converted, then clears the override.
 */
#include "platform/Locale.h"
#include "platform/MessageBoxService.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MessageBox.h"
#include "res/DialogTemplates.h"
#include "res/PresetSlotDialogTemplates.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>

using namespace platform::ui;

// Each case is value times multiplier over divisor, rounded to the nearest integer, with halves
// going away from zero so the negative case mirrors the positive one.
TEST(DialogUnits, MulDivRoundsHalfAwayFromZero)
{
    EXPECT_EQ(MulDiv(183, 6, 4), 275); // 274.5
    EXPECT_EQ(MulDiv(-183, 6, 4), -275);
    EXPECT_EQ(MulDiv(78, 15, 8), 146);  // 146.25
    // 9 points at 96 pixels per inch over 72 points per inch gives 12 pixels, the size
    // TemplateFont is expected to give below.
    EXPECT_EQ(MulDiv(9, 96, 72), 12);
    // A zero divisor gives 0 rather than a division fault.
    EXPECT_EQ(MulDiv(5, 7, 0), 0);
}

TEST(DialogUnits, ARectangleMapsBothEdgesWithTheFontsBaseUnits)
{
    const DialogBaseUnits units{6, 14};
    // Horizontal units are quarters of cx and vertical ones eighths of cy. x is 37*6/4=55.5,
    // rounded to 56, and the right edge 87*6/4=130.5, rounded to 131, so the width is 75. y is
    // 56*14/8=98 and the bottom 70*14/8=122.5, rounded to 123, so the height is 25.
    EXPECT_EQ(MapDialogRect(units, 37, 56, 50, 14), QRect(56, 98, 75, 25));
    // Neighbours share an edge after mapping.
    EXPECT_EQ(MapDialogRect(units, 0, 0, 37, 8).right() + 1, MapDialogRect(units, 37, 0, 50, 8).left());
}

TEST(DialogUnits, TemplateFontIsArialAtNinetySixDpiServedByLiberationSans)
{
    const QFont font = TemplateFont("Arial", 9);
    EXPECT_EQ(font.pixelSize(), 12);
    // The test expects the font system to serve Arial with Liberation Sans, so the base units
    // checked below come from that face's metrics.
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
    const DialogBaseUnits units = BaseUnitsOf(font);
    // Arial 9 pt: an average letter of 5 to 7 pixels and a line of 13 to 15.
    EXPECT_GE(units.cx, 5);
    EXPECT_LE(units.cx, 7);
    EXPECT_GE(units.cy, 13);
    EXPECT_LE(units.cy, 15);
}

TEST(DialogTemplate, MessageBoxTemplateIsLaidOutInItsOwnFontUnits)
{
    const res::DialogTemplate* tmpl = res::FindDialogTemplate(res::kDlgMessageBox);
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->cx, 183);
    EXPECT_EQ(tmpl->cy, 78);

    CMessageBox box("Text", 1, "VRQA730", 0);
    ASSERT_TRUE(box.Create());
    // With a device pixel ratio of 1, widget geometry is in the same pixels MapDialogRect returns,
    // so the comparisons below can be exact.
    EXPECT_EQ(box.devicePixelRatioF(), 1.0) << "laid out for 96 dpi, no high-DPI scaling";
    const DialogBaseUnits units = BaseUnitsOf(TemplateFont("Arial", 9));
    EXPECT_EQ(box.BaseUnits().cx, units.cx);
    EXPECT_EQ(box.size(), MapDialogRect(units, 0, 0, 183, 78).size());
    // Every item of the template must exist as a child with its id and sit exactly at its mapped
    // rectangle.
    for (const res::DialogItem& item : tmpl->items) {
        QWidget* control = box.GetDlgItem(item.id);
        ASSERT_NE(control, nullptr) << item.id;
        EXPECT_EQ(control->geometry(), MapDialogRect(units, item.x, item.y, item.cx, item.cy)) << item.id;
    }
    auto* text = qobject_cast<QLabel*>(box.GetDlgItem(CMessageBox::kTextId));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->alignment() & Qt::AlignHCenter);
}

TEST(DialogTemplate, UnknownTemplateCreatesNothing)
{
    SkinnedDialog dialog(999999);
    EXPECT_FALSE(dialog.Create());
    EXPECT_EQ(dialog.DoModal(), -1);
}

// On a traditional-Chinese system the program's texts show in traditional characters whoever sets them: the
// template's, a label's, a button's and the title; an edit keeps what the user typed (a name the conversion would
// change, 后台 -> 後臺) as it is, and a menu's items are converted like the dialog's texts.
TEST(DialogTemplate, ATraditionalChineseSystemShowsTheProgramsTextsTraditionalAndTypedTextsAsTyped)
{
    platform::OverrideSystemLocaleId(platform::kLocaleChineseTaiwan);
    SkinnedDialog dialog(res::kDlgSaveName);
    ASSERT_TRUE(dialog.Create());
    dialog.setWindowTitle(QString::fromUtf8("请输入场景名"));
    dialog.SetDlgItemText(platform::IDOK, QString::fromUtf8("确定"));
    dialog.SetDlgItemText(res::kIdSaveNameSlot, QString::fromUtf8("序号:2"));
    dialog.SetDlgItemText(res::kIdSaveNameEdit, QString::fromUtf8("后台"));
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("請輸入場景名"));
    EXPECT_EQ(dialog.GetDlgItemText(platform::IDOK), QString::fromUtf8("確定"));
    EXPECT_EQ(dialog.GetDlgItemText(res::kIdSaveNameSlot), QString::fromUtf8("序號:2"));
    EXPECT_EQ(dialog.GetDlgItemText(res::kIdSaveNameEdit), QString::fromUtf8("后台"));

    QMenu menu;
    AppendMenu(*menu.addMenu(QString::fromUtf8("后置")), 4113, QString::fromUtf8("后置左高频"));
    AppendMenu(menu, 722, QString::fromUtf8("删除 机器预置场景(&D)"));
    // ModifyMenu is called on the top menu yet reaches 4113 inside the submenu, and the replaced
    // text is converted too.
    ModifyMenu(menu, 4113, QString::fromUtf8("后置左低频"));
    EXPECT_EQ(FindCommand(menu, 4113)->text(), QString::fromUtf8("後置左低頻"));
    EXPECT_EQ(FindCommand(menu, 722)->text(), QString::fromUtf8("刪除 機器預置場景(&D)"));

    // With the override cleared, the same simplified text stays as it was set.
    platform::OverrideSystemLocaleId(std::nullopt);
    SkinnedDialog english(res::kDlgSaveName);
    ASSERT_TRUE(english.Create());
    english.SetDlgItemText(platform::IDOK, QString::fromUtf8("确定"));
    EXPECT_EQ(english.GetDlgItemText(platform::IDOK), QString::fromUtf8("确定"));
}
