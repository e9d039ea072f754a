// The six-slot dialog with a recording view: captions offline and online, names wrapped at 13 bytes without
// splitting a double-byte character, the current preset's check, left and right clicks, the keys that must not
// close it, the right-click flag, and screenshots of both modes in the three languages.
#include "PresetDialogTestSupport.h"
#include "PresetUiTestSupport.h"
#include "SendingMainView.h"

#include "controls/common/ControlMessages.h"
#include "model/document/SessionState.h"
#include "model/records/RecordFlags.h"
#include "platform/MessageBoxService.h"
#include "platform/ui/SharedDrawing.h"
#include "platform/ui/SkinService.h"
#include "presets/ui/LoadSaveDlg.h"
#include "res/PresetSlotDialogTemplates.h"
#include "res/skins/PresetSlotSkins.h"

#include <QTest>
#include <gtest/gtest.h>

using dialog_test::LanguageScope;
using preset_ui_test::BankScope;
using preset_ui_test::SendingMainView;

namespace {

// Sets the global g_bRecordChanges for one scope and puts it back to 0 on exit. The caption test's
// table shows its effect: 0 gives the default captions, 1 gives the bank names.
struct OnlineScope {
    explicit OnlineScope(int online) { g_bRecordChanges = online; }
    ~OnlineScope() { g_bRecordChanges = 0; }
};

// Reads buttons 1 to kPresetSlotCount in slot order, so comparing the list with an expected
// QStringList checks both each text and its position.
QStringList Captions(CLoadSaveDlg& dlg)
{
    QStringList captions;
    for (int slot = 1; slot <= kPresetSlotCount; ++slot)
        captions << dlg.SlotButton(slot).GetWindowText();
    return captions;
}

// Returns the 1-based numbers of the checked slots in ascending order. An empty vector means no
// slot is marked.
std::vector<int> Checked(CLoadSaveDlg& dlg)
{
    std::vector<int> checked;
    for (int slot = 1; slot <= kPresetSlotCount; ++slot)
        if (dlg.SlotButton(slot).GetCheck())
            checked.push_back(slot);
    return checked;
}

// Sends the press and the release straight to the widget at its centre. It then runs processEvents
// so that anything the handlers post is delivered before the caller checks the result.
void RightClick(QWidget* button)
{
    const QPointF at = button->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    // The release reports no buttons still held, unlike the press, which reports the right button
    // down, matching a real click.
    QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(button, &release);
    QApplication::processEvents();
}

// Members are built in declaration order and destroyed in reverse. The dialog goes first, while
// the view it points to still exists, and BankScope restores the bank and system bytes last.
class LoadSaveDlgTest : public ::testing::Test {
protected:
    // Runs after the members are built and before any Open, so every dialog finds the shared
    // drawing objects already there.
    LoadSaveDlgTest() { CreateSharedDrawingObjects(); }

    // The dialog of the mode created and shown, as the view runs it.
    CLoadSaveDlg& Open(int mode)
    {
        // Without this reset, the assignment would destroy the old dialog only after the new one
        // had been built, so two would exist at once.
        dlg.reset(); // one dialog at a time, as the view runs it
        dlg = std::make_unique<CLoadSaveDlg>();
        // Every dialog opened in one test shares this recording view, so view.calls keeps
        // accumulating across Open calls until a test clears it.
        dlg->m_pView = &view;
        dlg->SetMode(mode);
        // EXPECT rather than ASSERT because ASSERT cannot be used in a function that returns a
        // reference. A failed Create is reported and the dialog is still shown.
        EXPECT_TRUE(dlg->Create());
        dlg->show();
        QApplication::processEvents();
        return *dlg;
    }

    BankScope bank;
    SendingMainView view;
    std::unique_ptr<CLoadSaveDlg> dlg;
};

// Counts two bytes per Chinese character, as the case comments show. Seven characters make 14
// bytes, and byte 13 is the first half of the seventh, so the break moves back to 12. With a
// leading 'A', 1 + 12 = 13 ends the sixth character, so the break falls exactly there. Text of 13
// bytes or less, including empty text, is left unchanged.
TEST(LoadSaveDlgWrap, BreaksAtThirteenBytesAndNeverInsideADoubleByteCharacter)
{
    struct Case {
        const char* text;
        const char* wrapped;
    };
    const Case cases[] = {
        {"", ""},
        {"Thirteen char", "Thirteen char"},
        {"Fifteen bytes!!", "Fifteen bytes\n!!"},
        {"Fourteen bytes", "Fourteen byte\ns"},
        {"六个汉字场景七", "六个汉字场景\n七"},     // 14 bytes: byte 13 falls inside the seventh character
        {"A六个汉字场景七", "A六个汉字场景\n七"},   // 15 bytes: byte 13 ends the sixth character
        {"六个汉字场景", "六个汉字场景"},
    };
    // The literals are UTF-8 only so they can be turned into QStrings; the 13-byte limit applies
    // to the dialog's own count, not to the literals' UTF-8 lengths.
    for (const Case& c : cases)
        EXPECT_EQ(CLoadSaveDlg::WrapName(QString::fromUtf8(c.text), 13), QString::fromUtf8(c.wrapped)) << c.text;
}

TEST_F(LoadSaveDlgTest, CaptionsAreTheDefaultsOfflineAndTheBankNamesWrappedOnline)
{
    // The empty slot 2 and the all-blank slot 3 check the online fallback: per the table, both
    // show the language's default caption instead of a name.
    BankScope::SetNames({"Hall", "", "   ", "Fifteen bytes!!", QString::fromUtf8("六个汉字场景七"), "Thirteen char"});
    struct Case {
        int language;
        int online;
        QStringList captions;
    };
    const Case cases[] = {
        {0, 0, {"Memory1", "Memory2", "Memory3", "Memory4", "Memory5", "Memory6"}},
        {1, 0, {"场景1", "场景2", "场景3", "场景4", "场景5", "场景6"}},
        {0, 1, {"Hall", "Memory2", "Memory3", "Fifteen bytes\n!!", "六个汉字场景\n七", "Thirteen char"}},
        {1, 1, {"Hall", "场景2", "场景3", "Fifteen bytes\n!!", "六个汉字场景\n七", "Thirteen char"}},
    };
    // Each case opens a new dialog under its own language and online flag. The scopes restore both
    // at the end of the iteration, and Open discards the previous dialog.
    for (const Case& c : cases) {
        LanguageScope language(c.language);
        OnlineScope online(c.online);
        EXPECT_EQ(Captions(Open(1)), c.captions) << c.language << " " << c.online;
    }
}

// The longest names the bank can hold, wrapped or not, stay clear of the button's border in every language; so do
// names of wide capitals, which a line of 13 bytes cannot hold in the usual face.
TEST_F(LoadSaveDlgTest, EveryCaptionStaysInsideItsButtonsBorder)
{
    // Two pixels are taken from each side of the button; a caption must fit within what is left.
    constexpr int kBorder = 2;
    OnlineScope online(1);
    // The second bank uses wide letters. Thirteen Ws fit the byte limit on one line, 15 Ws wrap as
    // 13 + 2, and "MMMMMMMMMMMMMW" wraps as 13 + 1.
    const std::vector<QStringList> banks = {
        {"Karaoke Room A", "Fifteen bytes!!", "Thirteen char", QString::fromUtf8("六个汉字场景七"),
         QString::fromUtf8("包厢一号"), "Main Hall 2"},
        {"ABCDEFGHIJKLM", "WWWWWWWWWWWWW", "WWWWWWWWWWWWWWW", "MMMMMMMMMMMMMW", "@@@@@@@@@@@@@", "Wide"},
    };
    for (const QStringList& names : banks) {
        BankScope::SetNames(names);
        // Also covers language 2, which the caption table does not.
        for (int language : {0, 1, 2}) {
            LanguageScope scope(language);
            CLoadSaveDlg& dlg = Open(1);
            for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
                const CBitButton& button = dlg.SlotButton(slot);
                const QString caption = button.GetWindowText();
                const QRect inside = button.rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
                // The 1000-pixel height never clips, so the returned rectangle is the full size
                // the wrapped lines need. With no word-wrap flag, a line too long for the button
                // shows up as extra width.
                const QRect text = QFontMetrics(button.font()).boundingRect(
                    QRect(QPoint(), QSize(inside.width(), 1000)), Qt::AlignHCenter, caption);
                EXPECT_LE(text.height(), inside.height()) << language << " " << caption.toStdString();
                EXPECT_LE(text.width(), inside.width()) << language << " " << caption.toStdString();
            }
        }
    }
}

TEST_F(LoadSaveDlgTest, TheBackgroundFollowsTheLanguageAndTheMode)
{
    struct Case {
        int language;
        int mode;
        UINT background;
    };
    // Per the resource names, mode 1 is the load picture and mode 0 the save picture, each in
    // English, simplified or traditional Chinese.
    const Case cases[] = {{0, 1, res::kBmpLoadSlotsEn}, {0, 0, res::kBmpSaveSlotsEn}, {1, 1, res::kBmpLoadSlotsCn},
                          {1, 0, res::kBmpSaveSlotsCn}, {2, 1, res::kBmpLoadSlotsTw}, {2, 0, res::kBmpSaveSlotsTw}};
    for (const Case& c : cases) {
        LanguageScope language(c.language);
        // Both images are converted to RGB32 so that a difference in pixel format or alpha channel
        // cannot make equal pixels compare unequal.
        const QImage painted = Open(c.mode).grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The title strip, left of the close button: the picture's own pixels.
        const QRect strip(0, 0, 400, 28);
        EXPECT_EQ(painted.copy(strip),
                  platform::ui::LoadSkin(c.background).toImage().convertToFormat(QImage::Format_RGB32).copy(strip))
            << c.language << " " << c.mode;
    }
}

TEST_F(LoadSaveDlgTest, OnlyTheCurrentPresetIsChecked)
{
    // kSysItem52 holds the current preset. Slots 3 and 6 mark themselves; 0 and 7, outside 1 to 6,
    // mark nothing.
    const std::pair<int, std::vector<int>> cases[] = {{3, {3}}, {0, {}}, {6, {6}}, {7, {}}};
    for (const auto& [current, checked] : cases) {
        g_SystemBlock[kSysItem52] = std::uint8_t(current);
        EXPECT_EQ(Checked(Open(0)), checked) << current;
    }
}

TEST_F(LoadSaveDlgTest, ALeftClickLoadsOrSavesThroughTheViewAndOnlyASavedNameRelabels)
{
    OnlineScope online(1);
    BankScope::SetNames({"One", "Two", "Three", "Four", "Five", "Six"});
    g_SystemBlock[kSysItem52] = 1;
    // The stub writes the clicked slot into the current-preset byte, as a real load or save would,
    // so the later check shows the dialog following that byte.
    view.onLoadOrSave = [](BOOL, int slot) { g_SystemBlock[kSysItem52] = std::uint8_t(slot); };

    // The current preset starts at 1, so a check on 4 afterwards proves the mark moved.
    CLoadSaveDlg& load = Open(1);
    dialog_test::Click(&load.SlotButton(4));
    EXPECT_EQ(view.calls, std::vector<std::string>{"LoadOrSaveDevicePreset(1,4)"});
    EXPECT_EQ(Captions(load), QStringList({"One", "Two", "Three", "Four", "Five", "Six"}));
    EXPECT_EQ(Checked(load), std::vector<int>{4}) << "the check moves to the loaded slot";

    view.calls.clear();
    // The name the view reports as stored is 15 bytes, so the relabelled caption and m_strName
    // both hold the wrapped form.
    view.storedName = "Fifteen bytes!!";
    CLoadSaveDlg& save = Open(0);
    dialog_test::Click(&save.SlotButton(2));
    EXPECT_EQ(view.calls, std::vector<std::string>{"LoadOrSaveDevicePreset(0,2)"});
    EXPECT_EQ(save.SlotButton(2).GetWindowText(), "Fifteen bytes\n!!");
    EXPECT_EQ(save.m_strName, "Fifteen bytes\n!!");

    view.storedName.clear(); // refused or cancelled
    dialog_test::Click(&save.SlotButton(5));
    EXPECT_EQ(save.SlotButton(5).GetWindowText(), "Five");
    EXPECT_TRUE(save.isVisible()) << "the dialog stays open after each action";
}

TEST_F(LoadSaveDlgTest, ARightClickDeletesThroughTheViewInEitherModeWhenConfirmed)
{
    OnlineScope online(1);
    BankScope::SetNames({"One", "Two", "Three", "Four", "Five", "Six"});
    for (int mode : {1, 0}) {
        // Reset for each mode because the confirmed delete in the previous pass left the byte at
        // 0.
        g_SystemBlock[kSysItem52] = 3;
        CLoadSaveDlg& dlg = Open(mode);
        view.deletes = FALSE;
        RightClick(&dlg.SlotButton(3));
        EXPECT_EQ(dlg.SlotButton(3).GetWindowText(), "Three") << "declined";
        EXPECT_EQ(Checked(dlg), std::vector<int>{3});

        view.deletes = TRUE;
        view.deletedName.clear();
        // Set before the click so that, after the view returns, the dialog finds no current preset
        // and clears every check.
        g_SystemBlock[kSysItem52] = 0; // what the view's delete of the current preset leaves
        RightClick(&dlg.SlotButton(3));
        EXPECT_EQ(view.deletedName, "Three") << "asked under its caption";
        EXPECT_EQ(dlg.SlotButton(3).GetWindowText(), "Memory3");
        EXPECT_EQ(Checked(dlg), std::vector<int>{});
    }
    // Declined right clicks are recorded too. The dialog calls the view on every right click, and
    // only view.deletes decides whether the slot is cleared.
    EXPECT_EQ(view.calls, std::vector<std::string>({"DeleteDevicePreset(3)", "DeleteDevicePreset(3)",
                                                    "DeleteDevicePreset(3)", "DeleteDevicePreset(3)"}));
}

TEST_F(LoadSaveDlgTest, EnterEscapeAndTabNeitherCloseItNorMoveTheFocus)
{
    CLoadSaveDlg& dlg = Open(1);
    // The window is activated so that QApplication::focusWidget reports focus inside this dialog.
    dlg.activateWindow();
    dlg.SlotButton(2).setFocus();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        // Focus is put back each time because the previous key moved it to the dialog.
        dlg.SlotButton(2).setFocus();
        preset_ui_test::Key(&dlg.SlotButton(2), key);
        EXPECT_TRUE(dlg.isVisible()) << key;
        EXPECT_EQ(QApplication::focusWidget(), &dlg) << "the focus goes to the dialog itself";
    }
    dlg.SlotButton(2).setFocus();
    preset_ui_test::Key(&dlg.SlotButton(2), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &dlg.SlotButton(2));
    EXPECT_TRUE(view.calls.empty());
}

// Another window with a button of a slot's id (the curve toggles use them), counting the right clicks it gets.
class OtherWindow : public QWidget, public platform::MessageTarget {
public:
    OtherWindow()
    {
        button.resize(40, 20);
        show();
    }
    // Shares an id with one of the dialog's slot buttons but belongs to another window.
    CBitButton button{this, res::kIdSlotFirst + 2};
    int rightClicks = 0;

protected:
    LRESULT OnMessage(UINT message, WPARAM, LPARAM) override
    {
        // The comparison adds 1 for each right-click message and 0 for any other.
        rightClicks += message == WM_BITBUTTON_RCLICK;
        return 0;
    }
};

TEST_F(LoadSaveDlgTest, RightClicksOfSlotIdsReachNoWindowOnceTheDialogIsGone)
{
    // Ends the dialog in one of three ways: its close button, close(), or destroying it.
    enum class End { CloseButton, WindowManager, Destruction };
    for (End end : {End::CloseButton, End::WindowManager, End::Destruction}) {
        // A new window for each way, so the count starts at 0.
        OtherWindow other;
        CLoadSaveDlg& dlg = Open(1);
        RightClick(&other.button);
        EXPECT_EQ(other.rightClicks, 1) << "while the dialog is open";
        switch (end) {
        case End::CloseButton:
            dialog_test::Click(&dlg.m_btnClose);
            EXPECT_EQ(dlg.result(), platform::IDOK);
            EXPECT_FALSE(dlg.isVisible());
            break;
        case End::WindowManager:
            dlg.close();
            EXPECT_FALSE(dlg.isVisible());
            break;
        // The local reference dlg hides the fixture member, hence this->. The reference is not
        // used after the reset.
        case End::Destruction: this->dlg.reset(); break;
        }
        RightClick(&other.button);
        // The count must stay at 1: after the dialog ends, a right click on the same id no longer
        // reaches this window.
        EXPECT_EQ(other.rightClicks, 1) << int(end);
    }
}

TEST_F(LoadSaveDlgTest, Screenshots)
{
    OnlineScope online(1);
    // Slot 2 is current, so the shots show its check.
    g_SystemBlock[kSysItem52] = 2;
    const char* names[] = {"en", "zh", "tw"};
    for (int language : {0, 1, 2}) {
        LanguageScope scope(language);
        // The empty slot 3 shows the default caption, slot 5 wraps, and slot 6 is 13 wide letters.
        BankScope::SetNames({"Hall", "Karaoke Room A", "", QString::fromUtf8("包厢一号"), "Fifteen bytes!!", "WWWWWWWWWWWWW"});
        for (int mode : {1, 0}) {
            CLoadSaveDlg& dlg = Open(mode);
            EXPECT_EQ(dlg.size(), QSize(CLoadSaveDlg::kWidth, CLoadSaveDlg::kHeight));
            // Slot 4 under the pointer, slot 2 checked, the rest at rest.
            CBitButton& hovered = dlg.SlotButton(4);
            const QPointF at = hovered.rect().center();
            // A move with no buttons held puts slot 4 in its hover state without clicking it.
            QMouseEvent move(QEvent::MouseMove, at, hovered.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&hovered, &move);
            // Frameless: the picture is the dialog's face alone, with no title bar drawn over it.
            preset_ui_test::SaveShot(dlg, QString("slot_dlg_%1_%2.png").arg(mode ? "load" : "save", names[language]),
                                     false);
        }
    }
}

} // namespace
