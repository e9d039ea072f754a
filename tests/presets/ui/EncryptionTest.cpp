// The locked-data overlay in the page frame: it takes the frame's rectangle, shows and hides on the view's word,
// and paints the picture of the current language, saved for review in both.
#include "PresetUiTestSupport.h"

#include "platform/ui/SkinService.h"
#include "presets/ui/Encryption.h"
#include "res/LockPanelDialogTemplates.h"
#include "support/LanguageScope.h"

#include <gtest/gtest.h>

using testing_support::LanguageScope;

TEST(Encryption, CoversThePageFrameWithThePictureOfTheLanguage)
{
    const struct {
        int language;
        UINT picture;
        const char* shot;
    } cases[] = {
        {0, res::kBmpLockedEnglish, "lock_overlay_en.png"},
        {1, res::kBmpLockedChinese, "lock_overlay_zh.png"},
        {2, res::kBmpLockedChinese, "lock_overlay_tw.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        LanguageScope language(c.language);
        QWidget frame;
        frame.resize(1290, 620);
        CEncryption overlay;
        ASSERT_TRUE(overlay.Create(&frame));
        EXPECT_EQ(overlay.parentWidget(), &frame);
        const QRect area(5, 6, 1275, 607);
        overlay.MoveWindow(area);
        overlay.ShowWindow(SW_SHOW);
        preset_ui_test::ShowActive(frame);
        EXPECT_TRUE(overlay.isVisible());
        EXPECT_EQ(overlay.geometry(), area);
        EXPECT_EQ(CEncryption::CurrentPicture(), c.picture);

        const QImage shown = preset_ui_test::SaveShot(overlay, QString::fromUtf8(c.shot), false);
        const QImage picture = platform::ui::LoadSkin(c.picture).toImage().convertToFormat(shown.format());
        EXPECT_EQ(picture.size(), QSize(1280, 607));
        EXPECT_EQ(shown, picture.copy(QRect(QPoint(0, 0), area.size())));

        overlay.ShowWindow(SW_HIDE);
        EXPECT_FALSE(overlay.isVisible());
    }
}
