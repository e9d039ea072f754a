// The program showing traditional Chinese shows no simplified character, on a traditional-Chinese system and on an
// English one where the stored language or the Option menu chose Chinese: the output page with its strips and
// lists, the File and Option menus, the strips' speaker-position popup, the slot dialog, the advanced settings,
// the locked-data overlay and the link-failure, empty-name and delete boxes hold and draw every text in
// traditional characters; back in English no traditional character is left. The same places are pictured in each
// language for the reviewers.
#include "app/StartedApp.h"
#include "app/frames/ChildFrame.h"
#include "app/settings/RegistrySettings.h"
#include "app/view/HMT512View.h"
#include "app/view/ViewIds.h"
#include "controls/combo/ComBoxBtn.h"
#include "controls/combo/DropListBox.h"
#include "controls/combo/DropListWnd.h"
#include "controls/common/ControlWnd.h"
#include "controls/edits/ChEnEdit.h"
#include "controls/statics/TransparentStatic.h"
#include "device/link/LinkFlags.h"
#include "editors/input/InputNoise.h"
#include "editors/output/OutRoute_Dlg.h"
#include "model/image/DeviceLock.h"
#include "model/image/PresetImage.h"
#include "model/records/RecordFlags.h"
#include "model/speakers/SpeakerNames.h"
#include "model/text/ProgramTexts.h"
#include "platform/ChineseText.h"
#include "platform/MessageBoxService.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SpeakerTypeMenu.h"
#include "presets/ui/LoadSaveDlg.h"
#include "presets/ui/SaveDlg.h"
#include "res/DialogTemplates.h"
#include "res/MenuTables.h"
#include "res/SkinTable.h"
#include "support/ModalAnswer.h"
#include "support/WindowPicture.h"
#include "ViewPopups.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QSet>
#include <QTreeWidget>

#include <functional>
#include <vector>

namespace {

// ---- What the program's own texts hold in simplified characters ----

void AddTexts(QStringList& texts, const std::vector<res::MenuItem>& items)
{
    for (const res::MenuItem& item : items) {
        texts << item.text;
        AddTexts(texts, item.popup);
    }
}

// The Chinese texts of the program's tables and messages, as written (read on a system that converts nothing).
QStringList ProgramTexts()
{
    QStringList texts;
    for (const res::SkinEntry& row : res::SkinTable())
        texts << QString::fromUtf8(row.caption);
    for (int code = 0; code < kSpeakerCodeCount; ++code)
        texts << QString::fromUtf8(SpeakerTypeNameZh(code));
    for (UINT menu : {res::kMenuSpeakerTypeZh, res::kMenuPreset, res::kMenuSettings, res::kMenuLinkGroup})
        if (const res::MenuTemplate* m = res::FindMenu(menu))
            AddTexts(texts, m->items);
    for (const auto* table : {&res::DeviceDialogTemplates(), &res::AppDialogTemplates(), &res::InputDialogTemplates(),
                              &res::InputSettingsTemplates(), &res::OutputPageTemplates(),
                              &res::LockPanelDialogTemplates()})
        for (const res::DialogTemplate& t : *table) {
            texts << QString::fromUtf8(t.caption);
            for (const res::DialogItem& item : t.items)
                texts << QString::fromUtf8(item.text);
        }
    texts << g_strUsbFailZh << g_strWifiFailZh << g_strNotConnectedZh << g_strConnectedZh
          << QString::fromUtf8("请输入场景名!");
    return texts;
}

// The characters of the program's texts that OpenCC writes otherwise in traditional Chinese.
QSet<QChar> SimplifiedOnlyCharacters()
{
    QSet<QChar> set;
    for (const QString& text : ProgramTexts())
        for (QChar c : text)
            if (c.unicode() >= 0x2E80 && platform::SimplifiedToTraditional(QString(c)) != QString(c))
                set.insert(c);
    return set;
}

// The traditional forms of those characters, which a screen in English or simplified Chinese never shows.
QSet<QChar> TraditionalForms(const QSet<QChar>& simplified)
{
    QSet<QChar> set;
    for (QChar c : simplified)
        for (QChar t : platform::SimplifiedToTraditional(QString(c)))
            if (t != c)
                set.insert(t);
    return set;
}

// ---- What a screen holds and draws ----

struct ShownText {
    QString where;
    QString text;
};

void AddMenuTexts(std::vector<ShownText>& shown, const QMenu& menu, const QString& where)
{
    shown.push_back({where + " title", menu.title()});
    for (const QAction* action : menu.actions()) {
        shown.push_back({where + " item", action->text()});
        if (action->menu())
            AddMenuTexts(shown, *action->menu(), where + " > " + action->text());
    }
}

// Every text that the window and its children hold, as their controls draw it.
std::vector<ShownText> TextsOf(QWidget& window)
{
    std::vector<ShownText> shown;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* w : widgets) {
        if (!w->isVisible())
            continue;
        const QString where = QString::fromLatin1(w->metaObject()->className());
        shown.push_back({where + " title", w->windowTitle()});
        shown.push_back({where + " tip", w->toolTip()});
        if (auto* label = qobject_cast<QLabel*>(w))
            shown.push_back({where, label->text()});
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            shown.push_back({where, button->text()});
        if (auto* group = qobject_cast<QGroupBox*>(w))
            shown.push_back({where, group->title()});
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            shown.push_back({where, edit->text()});
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                shown.push_back({where + " item", list->item(i)->text()});
        if (auto* tree = qobject_cast<QTreeWidget*>(w))
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                for (int c = 0; c < tree->columnCount(); ++c)
                    shown.push_back({where + " item", tree->topLevelItem(i)->text(c)});
        if (auto* control = dynamic_cast<CControlWnd*>(w))
            shown.push_back({where, control->GetWindowText()});
        if (auto* stat = dynamic_cast<CTransparentStatic*>(w))
            shown.push_back({where, stat->GetText()});
        if (auto* menu = qobject_cast<QMenu*>(w))
            AddMenuTexts(shown, *menu, where);
        // A drop list shows its items once opened.
        if (auto* combo = dynamic_cast<CComBoxBtn*>(w); combo && combo->ListBox())
            for (int i = 0; i < combo->ListBox()->GetCount(); ++i)
                shown.push_back({where + " list", combo->ListBox()->GetText(i)});
    }
    return shown;
}

// The texts with a character of the set, each with the place it was found.
QStringList SimplifiedIn(const std::vector<ShownText>& texts, const QSet<QChar>& simplified)
{
    QStringList found;
    for (const ShownText& t : texts)
        if (std::any_of(t.text.begin(), t.text.end(), [&](QChar c) { return simplified.contains(c); }))
            found << t.where + ": " + t.text;
    return found;
}

QImage SideBySide(const std::vector<QImage>& parts)
{
    int width = 0, height = 0;
    for (const QImage& p : parts) {
        width += p.width() + 4;
        height = std::max(height, p.height());
    }
    QImage picture(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    int x = 0;
    for (const QImage& p : parts) {
        painter.drawImage(x, 0, p);
        x += p.width() + 4;
    }
    return picture;
}

// The popup and its submenus side by side, as a user opening them one after the other sees them.
QImage MenuPicture(QMenu& menu)
{
    std::vector<QImage> parts;
    std::function<void(QMenu&)> add = [&](QMenu& m) {
        m.ensurePolished();
        m.adjustSize();
        parts.push_back(m.grab().toImage());
        for (QAction* a : m.actions())
            if (a->menu())
                add(*a->menu());
    };
    add(menu);
    return SideBySide(parts);
}

// The drop lists of the window opened one after the other, side by side.
QImage ListsPicture(QWidget& window)
{
    std::vector<QImage> parts;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        auto* combo = dynamic_cast<CComBoxBtn*>(w);
        if (!combo || !combo->isVisible() || !combo->DropList() || combo->ItemCount() == 0)
            continue;
        combo->ShowDropList();
        QCoreApplication::processEvents();
        parts.push_back(combo->DropList()->grab().toImage());
        combo->DropList()->Abandon();
        QCoreApplication::processEvents();
    }
    return SideBySide(parts);
}

using testing_support::WhenModal;

class ScriptOfTextsTest : public app_test::StartedApp {
protected:
    void TearDown() override
    {
        g_PresetImage[kLockRecordOffset] = 0x20;
        g_bDataLocked = 0;
        g_bRecordChanges = 0;
        g_nLinkType = 0;
    }

    // Started as on a first run on a system of the locale: no language stored by an earlier start.
    CHMT512View* StartIn(int locale)
    {
        m_store.DeleteKey(CRegistrySettings::kDspMcuKey);
        CMainFrame* frame = Start(locale);
        if (!frame || !frame->GetActiveFrame())
            return nullptr;
        auto* view = dynamic_cast<CHMT512View*>(frame->GetActiveFrame()->GetActiveView());
        if (view) {
            view->KillTimer(kFirstUsbTimer);
            QCoreApplication::processEvents();
        }
        return view;
    }

    // Saves the picture for the reviewers as <place>_<suffix>.png.
    void Save(const QImage& picture, const QString& place)
    {
        QDir().mkpath(VRQA_ARTIFACT_DIR);
        EXPECT_TRUE(picture.save(QString(VRQA_ARTIFACT_DIR) + "/script_" + place + "_" + m_suffix + ".png")) << place.toStdString();
    }

    // Records what the screen holds (and pictures it) under the place's name.
    void Look(const QString& place, const std::vector<ShownText>& texts, const QImage& picture)
    {
        for (const QString& t : SimplifiedIn(texts, m_simplified))
            m_found << place + ": " + t;
        for (const ShownText& t : texts)
            m_seen[place] << t.text;
        Save(picture, place);
    }

    void LookAtMessageBox(const QString& place, const std::function<void()>& raise)
    {
        bool shown = false;
        WhenModal<platform::ui::CMessageBox>([&](platform::ui::CMessageBox& box) {
            shown = true;
            Look(place, TextsOf(box), testing_support::WindowPicture(box));
            box.EndDialog(platform::IDOK);
        });
        raise();
        EXPECT_TRUE(shown) << place.toStdString();
    }

    void LookAtPopup(const QString& place, QWidget& button)
    {
        const view_test::PopupSeen seen = view_test::ChooseFromPopup(button, 0);
        std::vector<ShownText> texts;
        for (const QString& t : seen.texts)
            texts.push_back({"item", t});
        Look(place, texts, seen.picture);
    }

    // The places of one start-up, each looked at and pictured; the view unlocked first, as a start finds it.
    void LookAtEveryPlace(CHMT512View& view)
    {
        g_PresetImage[kLockRecordOffset] = 0x20;
        g_bDataLocked = 0;
        view.m_btnLock.SetCheck(FALSE);
        view.ShowMixerOrPage(0, FALSE);
        QCoreApplication::processEvents();
        Look("output_page", TextsOf(view), view.grab().toImage());
        Save(ListsPicture(view), "lists");
        LookAtPopup("file_menu", view.m_btnPresetMenu);
        LookAtPopup("option_menu", view.m_btnSettingsMenu);

        ASSERT_NE(g_menuSpeakerType, nullptr);
        std::vector<ShownText> popup;
        AddMenuTexts(popup, *g_menuSpeakerType, "speaker popup");
        Look("speaker_popup", popup, MenuPicture(*g_menuSpeakerType));

        bool advanced = false;
        WhenModal<CInputNoise>([&](CInputNoise& dialog) {
            advanced = true;
            QImage picture = testing_support::WindowPicture(dialog);
            Look("advanced_settings", TextsOf(dialog), picture);
            dialog.EndDialog(platform::IDCANCEL);
        });
        view.OnAdvancedSettings();
        EXPECT_TRUE(advanced);

        // The link failures: a USB link lost, and a network connect that finds no device (on loopback).
        g_nLinkType = 1;
        LookAtMessageBox("usb_failure_box", [&] { view.ShowLinkFailure(); });
        g_nLinkType = 0;
        LookAtMessageBox("network_failure_box", [&] { view.ConnectNet(); });
        g_nLinkType = 0;

        // Saving to a device slot with no name typed: the name prompt answered with an empty field.
        g_bRecordChanges = 1;
        LookAtMessageBox("empty_name_box", [&] {
            WhenModal<CSaveDlg>([](CSaveDlg& prompt) {
                prompt.NameEdit()->clear();
                if (auto* ok = qobject_cast<QAbstractButton*>(prompt.GetDlgItem(platform::IDOK)))
                    ok->click();
            });
            view.LoadOrSaveDevicePreset(FALSE, 2);
        });
        // The question before a slot is deleted, closed without a Yes.
        LookAtMessageBox("delete_question", [&] { view.DeleteDevicePreset({}, 2); });
        g_bRecordChanges = 0;

        // The slot dialog of the memory-call button, with the slots' default names.
        bool slotDialog = false;
        WhenModal<CLoadSaveDlg>([&](CLoadSaveDlg& dialog) {
            slotDialog = true;
            Look("slot_dialog", TextsOf(dialog), testing_support::WindowPicture(dialog));
            dialog.EndDialog(platform::IDCANCEL);
        });
        controls_test::Click(view.m_btnMemoryCall);
        EXPECT_TRUE(slotDialog);

        const std::uint8_t locked[kItemSize] = {0x21, 0, '1', '2', '3', '4', '5', '6'};
        std::copy(std::begin(locked), std::end(locked), g_PresetImage + kLockRecordOffset);
        // A preset received with its lock record set: the overlay takes the place of the pages.
        view.ReceiveLockRecord();
        ASSERT_EQ(g_bDataLocked, 1);
        view.m_btnLock.SetCheck(TRUE);
        view.ShowMixerOrPage(0, FALSE);
        QCoreApplication::processEvents();
        Look("lock_overlay", TextsOf(view), view.grab().toImage());
    }

    // Chooses the Option menu's language item, as a user does.
    void ChooseLanguageItem(CHMT512View& view)
    {
        view_test::ChooseFromPopup(view.m_btnSettingsMenu, res::kCmdLanguage);
    }

    QString m_suffix;
    QSet<QChar> m_simplified = SimplifiedOnlyCharacters();
    QStringList m_found;
    std::map<QString, QStringList> m_seen;
};

} // namespace

TEST_F(ScriptOfTextsTest, ATraditionalChineseSystemShowsNoSimplifiedCharacter)
{
    ASSERT_TRUE(m_simplified.contains(QChar(u'频')));
    ASSERT_TRUE(m_simplified.contains(QChar(u'后')));
    m_suffix = "tw";
    CHMT512View* view = StartIn(platform::kLocaleChineseTaiwan);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(g_nLanguage, 2);
    LookAtEveryPlace(*view);
    EXPECT_TRUE(m_found.isEmpty()) << m_found.join('\n').toStdString();

    // Every face of the skin table, as drawn.
    for (const res::SkinEntry& row : res::SkinTable()) {
        const QString caption = res::SkinCaption(row);
        EXPECT_FALSE(std::any_of(caption.begin(), caption.end(), [&](QChar c) { return m_simplified.contains(c); }))
            << row.id << ": " << caption.toStdString();
    }
    // What the issue saw in simplified characters is there, in traditional ones.
    EXPECT_TRUE(m_seen["speaker_popup"].contains(QString::fromUtf8("後置")));
    EXPECT_TRUE(m_seen["speaker_popup"].contains(QString::fromUtf8("後置左高頻")));
    EXPECT_TRUE(m_seen["output_page"].contains(QString::fromUtf8("前置左全頻")));
    EXPECT_TRUE(m_seen["output_page"].contains(QString::fromUtf8("後置左全頻")));
    EXPECT_TRUE(m_seen["usb_failure_box"].join('\n').contains(QString::fromUtf8("連接失敗")));
    EXPECT_TRUE(m_seen["network_failure_box"].join('\n').contains(QString::fromUtf8("連接失敗")));
    EXPECT_TRUE(m_seen["empty_name_box"].contains(QString::fromUtf8("請輸入場景名!")));
}

TEST_F(ScriptOfTextsTest, EnglishAndSimplifiedChineseSystemsShowTheirTextsAsWritten)
{
    const struct {
        int locale;
        const char* suffix;
        const char* rear;        // the rear group of the speaker popup
        const char* emptyName;   // the empty-name box, in Chinese on either system
    } cases[] = {
        {platform::kLocaleEnglishUS, "en", "Rear", "请输入场景名!"},
        {platform::kLocaleChineseSimplified, "zh", "后置", "请输入场景名!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suffix);
        m_suffix = c.suffix;
        m_seen.clear();
        CHMT512View* view = StartIn(c.locale);
        ASSERT_NE(view, nullptr);
        LookAtEveryPlace(*view);
        EXPECT_TRUE(m_seen["speaker_popup"].contains(QString::fromUtf8(c.rear)));
        EXPECT_TRUE(m_seen["empty_name_box"].contains(QString::fromUtf8(c.emptyName)));
        m_app.ExitInstance();
    }
}

TEST_F(ScriptOfTextsTest, TheTraditionalLanguageOnAnEnglishSystemShowsNoSimplifiedCharacter)
{
    // "Chinese" stored by an earlier start on this system: the start shows traditional Chinese and stores it so.
    m_suffix = "c_stored";
    m_store.SetString(CRegistrySettings::kDspMcuKey, "Language", "Chinese");
    CMainFrame* frame = Start(platform::kLocaleEnglishUS);
    ASSERT_TRUE(frame && frame->GetActiveFrame());
    auto* view = dynamic_cast<CHMT512View*>(frame->GetActiveFrame()->GetActiveView());
    ASSERT_NE(view, nullptr);
    view->KillTimer(kFirstUsbTimer);
    ASSERT_EQ(g_nLanguage, 2);
    EXPECT_EQ(m_store.GetString(CRegistrySettings::kDspMcuKey, "Language").value_or(QString()), "TradChinese");
    LookAtEveryPlace(*view);
    EXPECT_TRUE(m_found.isEmpty()) << m_found.join('\n').toStdString();
    EXPECT_TRUE(m_seen["output_page"].contains(QString::fromUtf8("前置左全頻")));
    EXPECT_TRUE(m_seen["slot_dialog"].contains(QString::fromUtf8("場景1")));
    m_app.ExitInstance();

    // A first start in English, looked at (so that every text is drawn once in English), then Option > Chinese.
    m_suffix = "c_before";
    m_seen.clear();
    view = StartIn(platform::kLocaleEnglishUS);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(g_nLanguage, 0);
    LookAtEveryPlace(*view);
    m_found.clear();
    m_suffix = "c_chosen";
    m_seen.clear();
    ChooseLanguageItem(*view);
    ASSERT_EQ(g_nLanguage, 2);
    LookAtEveryPlace(*view);
    EXPECT_TRUE(m_found.isEmpty()) << m_found.join('\n').toStdString();
    EXPECT_TRUE(m_seen["speaker_popup"].contains(QString::fromUtf8("後置左高頻")));
    EXPECT_TRUE(m_seen["delete_question"].join('\n').contains(QString::fromUtf8("是否刪除第2組場景?")));

    // Option > English again: no traditional character is left.
    m_suffix = "c_back";
    m_seen.clear();
    ChooseLanguageItem(*view);
    ASSERT_EQ(g_nLanguage, 0);
    LookAtEveryPlace(*view);
    const QSet<QChar> traditional = TraditionalForms(m_simplified);
    QStringList left;
    for (const auto& [place, texts] : m_seen)
        for (const QString& t : texts)
            if (std::any_of(t.begin(), t.end(), [&](QChar c) { return traditional.contains(c); }))
                left << place + ": " + t;
    EXPECT_TRUE(left.isEmpty()) << left.join('\n').toStdString();
    EXPECT_TRUE(m_seen["empty_name_box"].contains(QString::fromUtf8("请输入场景名!")));
}
