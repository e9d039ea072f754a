// The program started on a traditional-Chinese system shows no simplified character: the output page with its
// strips, the strips' speaker-position popup, the advanced settings, the locked-data overlay and the link-failure
// and empty-name boxes hold and draw every text in traditional characters. The same places are pictured in
// English, simplified and traditional Chinese for the reviewers.
#include "app/StartedApp.h"
#include "app/frames/ChildFrame.h"
#include "app/settings/RegistrySettings.h"
#include "app/view/HMT512View.h"
#include "app/view/ViewIds.h"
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
#include "presets/ui/SaveDlg.h"
#include "res/DialogTemplates.h"
#include "res/MenuTables.h"
#include "res/SkinTable.h"
#include "support/ModalAnswer.h"
#include "support/WindowPicture.h"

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
    int width = 0, height = 0;
    for (const QImage& p : parts) {
        width += p.width() + 4;
        height = std::max(height, p.height());
    }
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    int x = 0;
    for (const QImage& p : parts) {
        painter.drawImage(x, 0, p);
        x += p.width() + 4;
    }
    return picture;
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

    // The places of one start-up, each looked at and pictured.
    void LookAtEveryPlace(CHMT512View& view)
    {
        Look("output_page", TextsOf(view), view.grab().toImage());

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
        g_bRecordChanges = 0;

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
