// The program's own start-up leaves the hidden mixing page for after the window's first paint: the page must end up
// set up exactly as a start that does everything at once sets it up, and before anything can reach it.
#include "ViewFixture.h"

#include "app/view/ViewIds.h"
#include "platform/ui/ControlId.h"
#include "support/ImageDifference.h"
#include "support/WaitUntil.h"

#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

using namespace view_test;
using testing_support::WaitUntil;

namespace {

using Hidden = CHMT512View::HiddenPages;

// Every output's sixteen mix levels, as the records hold them.
std::vector<int> MixLevels(CHMT512Doc& document)
{
    std::vector<int> levels;
    for (int output = 0; output < kOutputCount; ++output)
        for (int source = 0; source < 16; ++source)
            levels.push_back(document.GetKTVData().GetOutData(output)->GetMixLevel(source));
    return levels;
}

} // namespace

class ViewDeferredStartTest : public ViewFixture {
protected:
    // Built and started as the program starts it, on a Chinese system (the page's language is set up too).
    void StartDeferred()
    {
        Build(platform::kLocaleChineseSimplified);
        view->setGeometry(0, 0, 1284, 732);
        view->OnInitialUpdate(Hidden::AfterFirstPaint);
    }
    void StartAtOnce()
    {
        Build(platform::kLocaleChineseSimplified);
        view->setGeometry(0, 0, 1284, 732);
        view->OnInitialUpdate();
    }
    // A new process on the same system: its language comes from the locale again, as on a first start.
    void Restart()
    {
        view.reset();
        ViewFixture::TearDown();
        ViewFixture::SetUp();
        store.DeleteKey(CRegistrySettings::kDspMcuKey);
    }
};

TEST_F(ViewDeferredStartTest, AfterTheFirstPaintTheMixingPageGetsWhatAStartAtOnceGivesIt)
{
    StartAtOnce();
    const std::vector<std::string> atOnce = mixing->calls;
    const std::vector<int> levelsAtOnce = MixLevels(document);
    ASSERT_NE(std::find(atOnce.begin(), atOnce.end(), "InitControls"), atOnce.end());

    Restart();
    StartDeferred();
    EXPECT_TRUE(mixing->calls.empty());
    EXPECT_EQ(view->MixingPage(), nullptr) << "the view sees no page until it is set up";
    view->show();
    ASSERT_TRUE(WaitUntil([&] { return view->MixingPage() != nullptr; }));
    EXPECT_EQ(view->MixingPage(), mixing);
    EXPECT_EQ(mixing->calls, atOnce);
    EXPECT_EQ(MixLevels(document), levelsAtOnce);
    view->FinishStartup();
    EXPECT_EQ(mixing->calls, atOnce) << "finished once";
}

TEST_F(ViewDeferredStartTest, AClickBeforeTheFirstPaintFindsTheMixingPageSetUp)
{
    StartDeferred();
    view->show(); // not painted yet: no events have been handed out
    auto* toggle = platform::ui::FindControl(view.get(), view_id::kMixerEq);
    ASSERT_NE(toggle, nullptr);
    QTest::mousePress(toggle, Qt::LeftButton);
    const int setUp = mixing->IndexOf("InitControls");
    EXPECT_GE(setUp, 0) << "set up as the press arrives, before anything handles it";
    QTest::mouseRelease(toggle, Qt::LeftButton);

    ASSERT_TRUE(WaitUntil([&] { return mixing->shown; }));
    EXPECT_GT(mixing->IndexOf(Call("ShowWindow", SW_SHOW)), setUp);
}

TEST_F(ViewDeferredStartTest, AViewThatIsNeverPaintedFinishesByItsFirstTimer)
{
    StartDeferred();
    view->Link().m_NetSocket.SetProbes({nullptr, [](const QString&) { return false; }});
    EXPECT_TRUE(WaitUntil([&] { return view->MixingPage() != nullptr; }));
    EXPECT_GE(mixing->IndexOf("InitControls"), 0);
}

TEST_F(ViewDeferredStartTest, TheRealMixingPageLooksTheSameEitherWay)
{
    realInputPages = true;
    const auto picture = [this] {
        view->show();
        EXPECT_TRUE(WaitUntil([&] { return view->MixingPage() != nullptr; }));
        view->OnMixerEqButton();
        QCoreApplication::processEvents();
        // The view leaves its outer two columns to the frame, which cuts them away.
        const QImage whole = view->grab().toImage();
        return whole.copy(2, 0, whole.width() - 4, whole.height());
    };
    StartAtOnce();
    const QImage atOnce = picture();
    const std::vector<int> levelsAtOnce = MixLevels(document);

    Restart();
    StartDeferred();
    const QImage deferred = picture();
    EXPECT_EQ(testing_support::ImageDifference(atOnce, deferred), 0.0);
    EXPECT_EQ(MixLevels(document), levelsAtOnce);
}
