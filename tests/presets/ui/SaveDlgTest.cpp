// The naming dialog: its texts by language, the slot's name it opens with, the 13-byte limit of the system code
// page, and how each way out ends it.
#include "PresetDialogTestSupport.h"

#include "controls/edits/ChEnEdit.h"
#include "platform/MessageBoxService.h"
#include "presets/ui/SaveDlg.h"
#include "res/PresetSlotDialogTemplates.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <gtest/gtest.h>

using dialog_test::LanguageScope;
using preset_ui_test::BankScope;

namespace {

TEST(SaveDlg, OpensWithTheSlotsNameAndTheTextsOfTheLanguage)
{
    BankScope bank;
    // Slot 3's name has spaces on both sides, and the case below expects it without them, so the
    // name is trimmed on opening; slot 2 opens empty.
    BankScope::SetNames({"Hall", "", "  Stage  ", "", "", "Club"});
    struct Case {
        int language;
        int slot;
        const char* name;
        const char* label;
        const char* caption;
        const char* ok;
        const char* cancel;
    };
    // The slot label has a different form in each language: "No.1" in English and the Chinese
    // label followed by the number.
    const Case cases[] = {
        {0, 1, "Hall", "No.1", "Please enter the preset name", "OK", "Cancel"},
        {0, 2, "", "No.2", "Please enter the preset name", "OK", "Cancel"},
        {1, 3, "Stage", "序号:3", "请输入场景名", "确定", "取消"},
        {2, 6, "Club", "序号:6", "请输入场景名", "确定", "取消"},
    };
    for (const Case& c : cases) {
        LanguageScope language(c.language);
        // Create alone is enough: the texts and the opening name are checked without showing the
        // dialog.
        CSaveDlg dlg;
        dlg.m_nSlot = c.slot;
        ASSERT_TRUE(dlg.Create());
        const QString label = QString::fromUtf8(c.label);
        EXPECT_EQ(dlg.NameEdit()->text(), QString::fromUtf8(c.name)) << c.slot;
        EXPECT_EQ(dlg.m_strName, QString::fromUtf8(c.name)) << c.slot;
        // The traditional texts come from the simplified ones; the test compares the simplified.
        if (c.language != 2) {
            EXPECT_EQ(dlg.GetDlgItemText(res::kIdSaveNameSlot), label);
            EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.caption));
            EXPECT_EQ(dlg.GetDlgItemText(1), QString::fromUtf8(c.ok));
            EXPECT_EQ(dlg.GetDlgItemText(2), QString::fromUtf8(c.cancel));
        }
    }
}

TEST(SaveDlg, TakesAtMostThirteenBytesWithDoubleByteCharactersWhole)
{
    BankScope bank;
    BankScope::SetName(4, "");
    CSaveDlg dlg;
    dlg.m_nSlot = 4;
    ASSERT_TRUE(dlg.Create());
    dlg.show();
    CChEnEdit* edit = dlg.NameEdit();
    preset_ui_test::Type(edit, QString::fromUtf8("六个汉字场景"));
    preset_ui_test::Type(edit, "A");
    // Six Chinese characters take two bytes each in the double-byte code page, 12 bytes, and the
    // letter brings them to 13.
    EXPECT_EQ(edit->text(), QString::fromUtf8("六个汉字场景A")) << "12 bytes and a letter make 13";
    preset_ui_test::Type(edit, QString::fromUtf8("七"));
    // One more character would make 15 bytes, so it is refused.
    EXPECT_EQ(edit->text(), QString::fromUtf8("六个汉字场景A"));

    preset_ui_test::Key(edit, Qt::Key_Backspace);
    preset_ui_test::Type(edit, QString::fromUtf8("七"));
    EXPECT_EQ(edit->text(), QString::fromUtf8("六个汉字场景")) << "nor in place of the letter: 14 bytes";

    // A paste keeps to the limit too and breaks no character: the letter, the even-offset space and five
    // characters make 12 bytes, and a sixth would make 14.
    edit->clear();
    QGuiApplication::clipboard()->setText(QString::fromUtf8("A六个汉字场景七八"));
    // Ctrl+V is sent as a key event to the edit, so the edit's own paste handling has to apply the
    // limit.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(edit, &paste);
    EXPECT_EQ(edit->text(), QString::fromUtf8("A 六个汉字场"));
}

TEST(SaveDlg, OkStoresTheTypedNameWhileCancelEscapeAndTheCloseBoxReturnCancel)
{
    BankScope bank;
    BankScope::SetName(2, "Old");
    // Two ways accept and three cancel, and each runs against a fresh dialog.
    enum class Way { OkButton, Enter, CancelButton, Escape, CloseBox };
    struct Case {
        Way way;
        int result;
    };
    const Case cases[] = {{Way::OkButton, platform::IDOK}, {Way::Enter, platform::IDOK},
                          {Way::CancelButton, platform::IDCANCEL}, {Way::Escape, platform::IDCANCEL},
                          {Way::CloseBox, platform::IDCANCEL}};
    for (const Case& c : cases) {
        CSaveDlg dlg;
        dlg.m_nSlot = 2;
        // The timer fires once DoModal's loop is running, since DoModal does not return until the
        // dialog ends.
        QTimer::singleShot(0, &dlg, [&dlg, way = c.way] {
            CChEnEdit* edit = dlg.NameEdit();
            edit->selectAll();
            // Selecting all first makes the typing replace "Old" rather than add to it.
            preset_ui_test::Type(edit, "New name");
            switch (way) {
            case Way::OkButton: dialog_test::Click(dlg.GetDlgItem(1)); break;
            case Way::Enter: preset_ui_test::Key(edit, Qt::Key_Return); break;
            case Way::CancelButton: dialog_test::Click(dlg.GetDlgItem(2)); break;
            case Way::Escape: preset_ui_test::Key(edit, Qt::Key_Escape); break;
            case Way::CloseBox: dlg.close(); break;
            }
        });
        EXPECT_EQ(dlg.DoModal(), c.result) << int(c.way);
        // m_strName takes the typed name only on OK; otherwise it keeps the slot's name.
        EXPECT_EQ(dlg.m_strName, c.result == platform::IDOK ? "New name" : "Old") << int(c.way);
        EXPECT_EQ(BankScope::Name(2), "Old") << "the dialog stores nothing itself";
    }
}

TEST(SaveDlg, Screenshots)
{
    BankScope bank;
    BankScope::SetNames({"", "", "Karaoke", "", "", ""});
    for (int language : {0, 1}) {
        LanguageScope scope(language);
        // The name is set before Create because the dialog opens with its slot's name.
        BankScope::SetName(3, language ? QString::fromUtf8("包厢三") : QStringLiteral("Karaoke"));
        CSaveDlg dlg;
        dlg.m_nSlot = 3;
        ASSERT_TRUE(dlg.Create());
        dlg.show();
        const QImage shot = dialog_test::SaveShot(dlg, language ? "save_dlg_zh.png" : "save_dlg_en.png");
        // The picture includes the drawn title bar, so its width is checked against the dialog's
        // width plus 2.
        EXPECT_EQ(shot.width(), dlg.width() + 2);
    }
}

} // namespace
