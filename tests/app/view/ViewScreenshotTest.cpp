// Pictures of the main view for the reviewers: at start-up in English, simplified and traditional Chinese, and
// after a language switch at run time. The view is built as the program builds it (no pages yet).
#include "ViewFixture.h"

#include <QDir>
#include <QImage>

using namespace view_test;

namespace {

class ViewScreenshotTest : public ViewFixture {
protected:
    void Save(const char* name)
    {
        QDir().mkpath(VRQA_ARTIFACT_DIR);
        const QImage picture = view->grab().toImage();
        EXPECT_EQ(picture.size(), QSize(1284, 732));
        EXPECT_TRUE(picture.save(QString(VRQA_ARTIFACT_DIR) + "/" + name));
    }
};

} // namespace

TEST_F(ViewScreenshotTest, StartUpAndAfterASwitchInEveryLanguage)
{
    struct Case {
        int locale;
        const char* atStart;
        const char* afterSwitch;
    };
    const Case cases[] = {
        {platform::kLocaleEnglishUS, "main_view_en.png", "main_view_en_switched.png"},
        {platform::kLocaleChineseSimplified, "main_view_zh.png", "main_view_zh_switched.png"},
        {platform::kLocaleChineseTaiwan, "main_view_tw.png", "main_view_tw_switched.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atStart);
        store.DeleteKey(CRegistrySettings::kDspMcuKey);
        Start(c.locale, false);
        view->KillTimer(kFirstUsbTimer);
        Save(c.atStart);
        view->ToggleLanguage(TRUE);
        QCoreApplication::processEvents();
        Save(c.afterSwitch);
        view.reset();
    }
}
