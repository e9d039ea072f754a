// Pictures of the view with the program's own strips and pages for the reviewers: the left/right link on (the
// front pair marked together, the speaker-type buttons disabled), in English and Chinese.
#include "ViewFixture.h"

#include "app/settings/RegistrySettings.h"
#include "app/view/ViewPageFactory.h"
#include "model/image/QueueLock.h"
#include "model/speakers/SpeakerPairs.h"

#include <QDir>
#include <QImage>

using namespace view_test;

namespace {

class ViewLinkPictureTest : public ViewFixture {
protected:
    void StartWithProgramPages(int locale)
    {
        store.DeleteKey(CRegistrySettings::kDspMcuKey); // the language comes from the locale, as on a first start
        Build(locale, false);
        CHMT512View::Services services;
        services.hid = &hid;
        services.settings = &store;
        services.pages = MakeViewPages();
        view.reset();
        view = std::make_unique<CHMT512View>(document, std::move(services));
        view->setGeometry(0, 0, 1284, 732);
        view->OnInitialUpdate();
        view->KillTimer(kFirstUsbTimer);
        view->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        g_bLRLinked = 0;
        g_bLRLinkMode = 0;
        {
            std::scoped_lock lock(g_csQueue);
            g_PresetImage[kLockRecordOffset + kLockLRLinkFlag] = 0;
        }
        ViewFixture::TearDown();
    }
};

TEST_F(ViewLinkPictureTest, LeftRightLinkOnInEnglishAndChinese)
{
    struct Case {
        int locale;
        const char* picture;
    };
    const Case cases[] = {{platform::kLocaleEnglishUS, "view_lr_link_en.png"},
                          {platform::kLocaleChineseSimplified, "view_lr_link_zh.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        StartWithProgramPages(c.locale);
        {
            std::scoped_lock lock(g_csQueue);
            g_PresetImage[kLockRecordOffset + kLockLRLinkFlag] = 1;
        }
        view->ApplyLRLinkState();
        QCoreApplication::processEvents();
        EXPECT_EQ(g_bLRLinkMode, 1);
        EXPECT_EQ(view->m_btnLink.GetCheck(), 1);
        QDir().mkpath(VRQA_ARTIFACT_DIR);
        EXPECT_TRUE(view->grab().toImage().save(QString(VRQA_ARTIFACT_DIR) + "/" + c.picture));
        view.reset();
        g_bLRLinkMode = 0;
        g_bLRLinked = 0;
    }
}

} // namespace
