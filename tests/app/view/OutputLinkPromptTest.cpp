// The view's L/R link command with the program's own "L/R Link" prompt, connected to the device emulator, output
// 0 a front-left and output 1 a front-right tweeter with different EQs: cancelled it changes nothing, "Copy from
// right to left" gives the left output its partner's EQ in the emulator. Pictures of the prompt in English and
// Chinese. The page's speaker-position buttons select outputs for the page and the mixing page.
#include "OutputPageViewFixture.h"

#include "app/view/ViewPageFactory.h"
#include "editors/output/LinkPrompts.h"
#include "model/image/ByteOrder.h"
#include "model/speakers/SpeakerPairs.h"
#include "model/speakers/SpeakerType.h"
#include "platform/ui/ControlId.h"
#include "res/LinkPromptTemplates.h"
#include "support/WindowPicture.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <algorithm>
#include <iterator>

using namespace view_test;
using namespace controls_test;
using emulator::Bytes;

namespace {

constexpr int kFlTweeter = 1, kFrTweeter = 7;
constexpr int kEditedBand = 3;

class OutputLinkPromptTest : public OutputPageViewFixture {
protected:
    void SetUp() override
    {
        OutputPageViewFixture::SetUp();
        std::copy(std::begin(g_SpeakerTypeTable), std::end(g_SpeakerTypeTable), std::begin(savedCodes));
        const auto previous = replacePages;
        replacePages = [previous](ViewPages& pages) {
            previous(pages);
            pages.dialogs.lrLink = MakeModalDialogs().lrLink;
        };
    }
    void TearDown() override
    {
        OutputPageViewFixture::TearDown();
        std::copy(std::begin(savedCodes), std::end(savedCodes), std::begin(g_SpeakerTypeTable));
        g_bLRLinked = 0;
        g_bLRLinkMode = 0;
    }

    // Connected, unlinked, outputs 0 and 1 the front tweeters and nothing else placed; output 1's band boosted.
    void StartWithTweeterPair(int locale = platform::kLocaleEnglishUS)
    {
        StartView(locale);
        SeedDeviceWithDefaults();
        ASSERT_TRUE(ConnectThroughWatchdog());
        for (int i = 0; i < kOutputCount; ++i)
            SpeakerCodeOfOutput(i) = kSpeakerNone;
        SpeakerCodeOfOutput(0) = kFlTweeter;
        SpeakerCodeOfOutput(1) = kFrTweeter;
        {
            std::scoped_lock lock(g_csQueue);
            Out(1).GetFilter(kEditedBand)->SetGainIndex(300);
        }
        view->SelectPage(1, TRUE);
        page->RefreshAll();
        ASSERT_TRUE(Quiet());
    }

    struct PromptSeen {
        QImage picture;
        QString rightToLeft; // the second radio's text
    };
    // Clicks the view's L/R link button; the prompt, once it shows, has its radio clicked (0: none), is pictured
    // and is closed with the button.
    PromptSeen AnswerLinkPrompt(UINT radio, UINT button)
    {
        PromptSeen seen;
        QTimer::singleShot(20, [&] {
            auto* dialog = dynamic_cast<CAll_Link_Dlg*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (radio)
                Click(*platform::ui::FindControl(dialog, radio), {5, 5});
            seen.picture = testing_support::WindowPicture(*dialog);
            seen.rightToLeft = dialog->Radio(1).text();
            Click(*platform::ui::FindControl(dialog, button));
        });
        Click(*platform::ui::FindControl(view.get(), view_id::kLink));
        Flush();
        return seen;
    }
    void PictureThePrompt(int locale, const char* file, const char* rightToLeft)
    {
        StartWithTweeterPair(locale);
        const PromptSeen seen = AnswerLinkPrompt(0, 2);
        ASSERT_FALSE(seen.picture.isNull());
        EXPECT_EQ(seen.rightToLeft, QString::fromUtf8(rightToLeft));
        QDir().mkpath(VRQA_ARTIFACT_DIR);
        EXPECT_TRUE(seen.picture.save(QString(VRQA_ARTIFACT_DIR) + "/" + file));
    }
    Bytes DeviceBand(int output)
    {
        return DeviceItem(output, Out(output).GetFilter(kEditedBand)->GetItemIndex());
    }

    std::uint8_t savedCodes[kSpeakerTableSize]{};
};

} // namespace

TEST_F(OutputLinkPromptTest, CancelledChangesNothingAndRightToLeftCopiesTheRightEqOntoTheLeftOutput)
{
    StartWithTweeterPair();
    const Bytes before = device.Image(0);
    ASSERT_FALSE(AnswerLinkPrompt(0, 2).picture.isNull()) << "the prompt showed";
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(device.Image(0), before);
    EXPECT_EQ(g_bLRLinked, 0);
    EXPECT_NE(g_LinkGroupTable[0], g_LinkGroupTable[1]);

    AnswerLinkPrompt(res::kIdRightToLeft, 1);
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(g_bLRLinked, 1);
    EXPECT_EQ(g_LinkGroupTable[0], g_LinkGroupTable[1]);
    EXPECT_EQ(Out(0).GetFilter(kEditedBand)->GetGainIndex(), 300);
    EXPECT_EQ(DeviceBand(0), DeviceBand(1)) << "the left output holds its right partner's band";
}

TEST_F(OutputLinkPromptTest, PromptPictureInEnglish)
{
    PictureThePrompt(platform::kLocaleEnglishUS, "lr_link_prompt_en.png", "Copy from right to left ");
}

TEST_F(OutputLinkPromptTest, PromptPictureInChinese)
{
    PictureThePrompt(platform::kLocaleChineseSimplified, "lr_link_prompt_zh.png", "从右复制到左");
}

TEST_F(OutputLinkPromptTest, APositionButtonSelectsItsOutputForThePageAndTheMixingPage)
{
    StartWithTweeterPair();
    SpeakerCodeOfOutput(0) = kFrTweeter; // both play the same position: the later output has the button
    page->RefreshAll();
    CBtnPng& button = *page->SpeakerButton(kFrTweeter);
    ASSERT_TRUE(button.isVisible());
    EXPECT_EQ(button.GetUserData(), 1);
    EXPECT_FALSE(button.GetCheck());
    EXPECT_FALSE(page->SpeakerButton(kFlTweeter)->isVisible());

    mixing->calls.clear();
    Click(button, {4, 4});
    Flush();
    EXPECT_EQ(g_nCurOutCh, 1);
    EXPECT_TRUE(button.GetCheck());
    EXPECT_EQ(page->Band(kEditedBand).gainSpin.GetPos(), 300) << "the page shows output 1";
    EXPECT_TRUE(view->OutputStrip(1)->GetChannelCheck());
    EXPECT_FALSE(view->OutputStrip(0)->GetChannelCheck());
    const std::vector<std::string>& calls = mixing->calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "RefreshChannel"), calls.end()) << "the mixing page follows";
}
