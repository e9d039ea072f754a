// Pictures of the view with the program's own strips and pages for the reviewers: the left/right link on (the
// front pair marked together, the speaker-type buttons disabled), in English and Chinese; the disabled speaker
// buttons stand where the enabled ones stood, their captions at the same height.
#include "ViewFixture.h"

#include "app/settings/RegistrySettings.h"
#include "app/view/ViewPageFactory.h"
#include "model/image/QueueLock.h"
#include "model/speakers/SpeakerPairs.h"
#include "res/SkinTable.h"

#include <QDir>
#include <QImage>

#include <algorithm>

using namespace view_test;

namespace {

// A speaker button as the view shows it: where its face lies and at what height its caption stands.
struct SpeakerButtonLook {
    QRect button;    // in the view
    int faceTop = -1; // the face's rows down the button's middle column
    int faceBottom = -1;
    double captionRow = -1; // mean row of the caption's light grey ink
    QString caption;
};

SpeakerButtonLook LookOf(CHMT512View& view, const QImage& picture, int output)
{
    CBitButton& button = dynamic_cast<COutRoute_Dlg*>(view.OutputStrip(output))->SpeakerButton();
    SpeakerButtonLook look;
    look.button = QRect(button.mapTo(&view, QPoint(0, 0)), button.size());
    look.caption = button.GetWindowText();
    // The face: the rows round the button that are not the strip's background.
    const int middle = look.button.left() + 6;
    for (int y = look.button.top() - 2; y <= look.button.bottom() + 2; ++y)
        if (picture.pixelColor(middle, y) != res::SkinColors::Face()) {
            look.faceTop = look.faceTop < 0 ? y : look.faceTop;
            look.faceBottom = y;
        }
    double sum = 0;
    int n = 0;
    const QRect inner = look.button.adjusted(3, 3, -3, -3);
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            const int low = std::min({c.red(), c.green(), c.blue()});
            if (low >= 170 && std::max({c.red(), c.green(), c.blue()}) - low <= 30) {
                sum += y;
                ++n;
            }
        }
    look.captionRow = n ? sum / n : -1;
    return look;
}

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
        const QImage enabled = view->grab().toImage();
        {
            std::scoped_lock lock(g_csQueue);
            g_PresetImage[kLockRecordOffset + kLockLRLinkFlag] = 1;
        }
        view->ApplyLRLinkState();
        QCoreApplication::processEvents();
        EXPECT_EQ(g_bLRLinkMode, 1);
        EXPECT_EQ(view->m_btnLink.GetCheck(), 1);
        const QImage disabled = view->grab().toImage();
        for (int output = 0; output < 10; ++output) {
            SCOPED_TRACE(output);
            ASSERT_FALSE(dynamic_cast<COutRoute_Dlg*>(view->OutputStrip(output))->SpeakerButton().isEnabled());
            const SpeakerButtonLook before = LookOf(*view, enabled, output);
            const SpeakerButtonLook after = LookOf(*view, disabled, output);
            ASSERT_EQ(after.caption, before.caption);
            EXPECT_EQ(after.button, before.button);
            EXPECT_EQ(after.faceTop, before.faceTop);
            EXPECT_EQ(after.faceBottom, before.faceBottom);
            ASSERT_GT(before.captionRow, 0);
            EXPECT_NEAR(after.captionRow, before.captionRow, 1.0) << "the caption at the enabled caption's height";
        }
        QDir().mkpath(VRQA_ARTIFACT_DIR);
        EXPECT_TRUE(view->grab().toImage().save(QString(VRQA_ARTIFACT_DIR) + "/" + c.picture));
        view.reset();
        g_bLRLinkMode = 0;
        g_bLRLinked = 0;
    }
}

} // namespace
