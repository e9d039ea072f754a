// Pictures for the reviewers, in English and Chinese: the view with each of its popups open, and every dialog the
// settings popup opens (the factory-settings confirmation, the firmware update, the About box).
#include "ViewFixture.h"
#include "ViewPopups.h"

#include "res/DeviceDialogTemplates.h"
#include "res/MenuTables.h"

#include <QDir>
#include <QPainter>

using namespace view_test;

namespace {

class ViewMenuPicturesTest : public ViewFixture {
protected:
    static void Save(const QImage& picture, const QString& name)
    {
        QDir().mkpath(VRQA_ARTIFACT_DIR);
        EXPECT_TRUE(picture.save(QString(VRQA_ARTIFACT_DIR) + "/" + name)) << name.toStdString();
    }
    // The view with the popup drawn where it opened.
    QImage ViewWithPopup(const PopupSeen& seen) const
    {
        QImage picture = view->grab().toImage();
        QPainter painter(&picture);
        painter.drawImage(view->mapFromGlobal(seen.pos), seen.picture);
        return picture;
    }
};

} // namespace

TEST_F(ViewMenuPicturesTest, PopupsAndTheDialogsOfTheSettingsPopupInBothLanguages)
{
    struct Dialog {
        UINT command;
        UINT closeButton;
        const char* name;
    };
    const Dialog dialogsOfMenu[] = {
        {res::kCmdFactorySettings, 2, "factory_settings"},
        {res::kCmdFirmwareUpdate, res::kIdUpgradeCancel, "firmware_update"},
        {res::kCmdAbout, res::kIdVersionQuit, "about"},
    };
    for (const auto& [locale, language] : {std::pair{platform::kLocaleEnglishUS, "en"},
                                           std::pair{platform::kLocaleChineseSimplified, "zh"}}) {
        SCOPED_TRACE(language);
        store.DeleteKey(CRegistrySettings::kDspMcuKey);
        Start(locale);
        view->KillTimer(kFirstUsbTimer);
        const QString suffix = QString("_%1.png").arg(language);
        Save(ViewWithPopup(ChooseFromPopup(view->m_btnSettingsMenu, 0)), "settings_menu" + suffix);
        Save(ViewWithPopup(ChooseFromPopup(view->m_btnPresetMenu, 0)), "preset_menu" + suffix);
        for (const Dialog& d : dialogsOfMenu) {
            ModalAnswer answer(d.closeButton);
            ChooseFromPopup(view->m_btnSettingsMenu, d.command);
            ASSERT_EQ(answer.pictures.size(), 1u) << d.name;
            Save(answer.pictures.front(), d.name + suffix);
        }
    }
}
