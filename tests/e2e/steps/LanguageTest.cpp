// Language: the settings menu switches the whole window between English and Chinese and back. Each page redraws
// in the language while it shows, and one that shows later comes up in it; the first language again looks exactly
// as before. The device is not touched. The desktop's locale decides the start: English on an English desktop,
// whose Chinese is the traditional script; simplified Chinese on a mainland Chinese desktop.
#include "EndToEnd.h"

using namespace e2e;

namespace {

struct Desktop {
    const char* locale;
    const char* start;
    const char* other;
};

struct Page {
    const char* name;
    bool mixing; // the mixing page; the output page otherwise
};
constexpr Page kOutputPage{"output-page", false}, kMixingPage{"mixing-page", true};

} // namespace

class Language : public EndToEnd, public testing::WithParamInterface<Desktop> {
protected:
    QImage PageArea() { return Part(Screen(), places::kPageArea); }

    void ShowPage(const Page& page)
    {
        if (page.mixing == m_mixingShown)
            return;
        const QImage before = PageArea();
        ClickAt(places::kMixerButton);
        m_mixingShown = page.mixing;
        ASSERT_TRUE(Eventually([&] { return PageArea() != before; })) << "the page did not change";
    }

    void SwitchLanguage(const std::string& to)
    {
        const QImage before = PageArea();
        ASSERT_NO_FATAL_FAILURE(
            ChooseFromMenu(places::kOptionButton.center(), places::kLanguageItem, "settings-menu-to-" + to));
        EXPECT_TRUE(Eventually([&] { return PageArea() != before; })) << "the page shown was not redrawn in " << to;
    }

    // The page in `language`, once its picture holds still.
    QImage Settled(const Page& page, const std::string& language)
    {
        QImage last = PageArea(), now;
        Eventually([&] {
            now = PageArea();
            return std::exchange(last, now) == now;
        });
        Shot(language + "-" + page.name);
        return now;
    }

    bool m_mixingShown = false;
};

TEST_P(Language, SwitchedAndBackEveryPageRedrawsAndTheDeviceIsLeftAlone)
{
    const Desktop desktop = GetParam();
    programLocale = desktop.locale;
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    const auto memory = device->Dump();
    ASSERT_TRUE(memory);
    const int writes = CountLog("^pc>dev write ");

    ASSERT_NO_FATAL_FAILURE(ShowPage(kMixingPage));
    const QImage startMixing = Settled(kMixingPage, desktop.start);
    ASSERT_NO_FATAL_FAILURE(ShowPage(kOutputPage));
    const QImage startOutput = Settled(kOutputPage, desktop.start);

    // Switched on the output page, then the mixing page shown.
    ASSERT_NO_FATAL_FAILURE(SwitchLanguage(desktop.other));
    EXPECT_TRUE(Settled(kOutputPage, desktop.other) != startOutput);
    ASSERT_NO_FATAL_FAILURE(ShowPage(kMixingPage));
    EXPECT_TRUE(Settled(kMixingPage, desktop.other) != startMixing) << "the mixing page came up unchanged";

    // Switched back on the mixing page, then the output page shown: both exactly as at the start.
    ASSERT_NO_FATAL_FAILURE(SwitchLanguage(desktop.start));
    EXPECT_TRUE(Eventually([&] { return PageArea() == startMixing; })) << "the mixing page differs from before";
    Shot(std::string(desktop.start) + "-again-" + kMixingPage.name);
    ASSERT_NO_FATAL_FAILURE(ShowPage(kOutputPage));
    EXPECT_TRUE(Eventually([&] { return PageArea() == startOutput; })) << "the output page differs from before";
    Shot(std::string(desktop.start) + "-again-" + kOutputPage.name);

    EXPECT_EQ(CountLog("^pc>dev write "), writes) << "a language switch sends nothing";
    const auto after = device->Dump();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->images, memory->images);
    EXPECT_EQ(after->system, memory->system);
    EXPECT_TRUE(ShowsConnected(Screen()));
}

INSTANTIATE_TEST_SUITE_P(Desktops, Language,
                         testing::Values(Desktop{"C.UTF-8", "english", "traditional-chinese"},
                                         Desktop{"zh_CN.UTF-8", "simplified-chinese", "english"}),
                         [](const testing::TestParamInfo<Desktop>& info) {
                             return info.index == 0 ? std::string("English") : std::string("MainlandChinese");
                         });
