// The program's locked-data overlay in the main view: a received preset whose lock record is set shows it over
// the page frame in place of the pages, in the picture of the language shown, and an unlocked one takes it
// away; the view with the overlay is saved for review in English and Chinese.
#include "ViewFixture.h"

#include "model/image/DeviceLock.h"
#include "model/image/PresetImage.h"
#include "platform/ui/SkinService.h"
#include "res/LockPanelDialogTemplates.h"

#include <QDir>
#include <QImage>

using namespace view_test;

namespace {

class ViewLockOverlayTest : public ViewFixture {
protected:
    void TearDown() override
    {
        SetLockRecord(0x20);
        g_bDataLocked = 0;
        ViewFixture::TearDown();
    }
    // A preset arrives with its lock marker (0x21 locked, 0x20 unlocked) and the code "123456".
    void ReceivePreset(std::uint8_t marker)
    {
        SetLockRecord(marker);
        g_bDataLocked = marker == 0x21 ? 1 : 0;
        view->OnPresetReceived(0);
        QCoreApplication::processEvents();
    }
    static void SetLockRecord(std::uint8_t marker)
    {
        const std::uint8_t record[kItemSize] = {marker, 0, '1', '2', '3', '4', '5', '6'};
        std::copy(std::begin(record), std::end(record), g_PresetImage + kLockRecordOffset);
    }
    QWidget* Overlay() const
    {
        for (QWidget* child : view->m_tabPages.findChildren<QWidget*>())
            if (dynamic_cast<ILockOverlay*>(child))
                return child;
        return nullptr;
    }
};

} // namespace

TEST_F(ViewLockOverlayTest, ALockedPresetShowsThePictureOverThePageFrameAndAnUnlockedOneHidesIt)
{
    const struct {
        int locale;
        UINT picture;
        const char* shot;
    } cases[] = {
        {platform::kLocaleEnglishUS, res::kBmpLockedEnglish, "main_view_locked_en.png"},
        {platform::kLocaleChineseSimplified, res::kBmpLockedChinese, "main_view_locked_zh.png"},
    };
    realLockOverlay = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        store.DeleteKey(CRegistrySettings::kDspMcuKey); // the language comes from the locale
        Start(c.locale);
        view->KillTimer(kFirstUsbTimer);
        QWidget* overlay = Overlay();
        ASSERT_NE(overlay, nullptr);
        EXPECT_FALSE(overlay->isVisible());
        EXPECT_EQ(overlay->geometry(), view->m_tabPages.rect());

        ReceivePreset(0x21);
        EXPECT_TRUE(overlay->isVisible());
        EXPECT_TRUE(view->m_btnLock.GetCheck());
        const QImage shown = overlay->grab().toImage();
        const QImage picture = platform::ui::LoadSkin(c.picture).toImage().convertToFormat(shown.format());
        EXPECT_EQ(shown.size(), overlay->size());
        EXPECT_EQ(shown, picture.copy(overlay->rect()));
        QDir().mkpath(VRQA_ARTIFACT_DIR);
        EXPECT_TRUE(view->grab().save(QString(VRQA_ARTIFACT_DIR) + "/" + c.shot));

        ReceivePreset(0x20);
        EXPECT_FALSE(overlay->isVisible());
        EXPECT_FALSE(view->m_btnLock.GetCheck());
        StopLinkThreads();
        view.reset();
    }
}
