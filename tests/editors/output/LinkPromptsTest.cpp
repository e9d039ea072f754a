// The channel-pair and join-group prompts run modally and answered with clicks: the pair's texts, the channel
// chosen, and only the enabled groups taking a click.
#include "editors/output/LinkPrompts.h"

#include "controls/ControlTestSupport.h"
#include "model/records/ViewState.h"
#include "platform/Language.h"
#include "platform/MessageBoxService.h"
#include "platform/ui/ControlId.h"
#include "res/LinkPromptTemplates.h"
#include "support/ModalAnswer.h"
#include "support/WindowPicture.h"

#include <QDir>

#include <gtest/gtest.h>

#include <array>

using namespace controls_test;

namespace {

// Finds a control by its dialog ID and clicks five pixels in from its corner. The ASSERT returns
// only from this helper, so a missing control fails the test with the ID in the message while the
// caller carries on.
void ClickControl(QWidget& dialog, UINT id)
{
    QWidget* control = platform::ui::FindControl(&dialog, id);
    ASSERT_TRUE(control) << id;
    Click(*control, {5, 5});
}

// The prompt as it shows, for the reviewers (none when no file is named).
void SavePicture(QWidget& dialog, const char* file)
{
    // Cases that name no picture pass null, and for them the picture step is skipped.
    if (!file)
        return;
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    EXPECT_TRUE(testing_support::WindowPicture(dialog).save(QString(VRQA_ARTIFACT_DIR) + "/" + file));
}

} // namespace

// m_nChoice goes in as the pair index and comes out as the chosen channel. Clicking the second
// radio of pair 0 gives 1 and the first radio of pair 1 gives 0. OK alone leaves 1 for pair 1, but
// -1 for pairs 2 and 7. Texts are compared exactly, so the trailing space on pairs 1 and 2 counts,
// and pair 7 shows an empty first radio under a bare caption.
TEST(LinkPrompts, TheChannelPromptNamesItsPairAndReturnsTheChannelClicked)
{
    struct Case {
        int pair;
        UINT clicked; // 0: OK without a click
        const char* first;
        const char* caption;
        int choice;
        const char* picture = nullptr;
    };
    const Case cases[] = {
        {0, res::kIdSecondChannel, "CH1 be applied?", "Linking of CH1 and CH2 channel", 1, "channel_link_prompt_en.png"},
        {1, res::kIdFirstChannel, "CH3 be applied? ", "Linking of CH3 and CH4 channel", 0},
        {1, 0, "CH3 be applied? ", "Linking of CH3 and CH4 channel", 1},
        {2, 0, "CH5 be applied? ", "Linking of CH5 and CH6 channel", -1},
        {7, 0, "", "Link", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pair);
        CH_Link_Dlg dialog;
        dialog.m_nChoice = c.pair;
        QString first, caption;
        // The callback runs while the dialog is shown modally, so it reads the radio text and the
        // caption before clicking OK, which ends the modal run.
        const int result = testing_support::RunModalAndAnswer(dialog, [&](QWidget& shown) {
            first = dialog.Radio(0).text();
            caption = shown.windowTitle();
            SavePicture(shown, c.picture);
            if (c.clicked)
                ClickControl(shown, c.clicked);
            ClickControl(shown, platform::IDOK);
        });
        EXPECT_EQ(result, platform::IDOK);
        EXPECT_EQ(first, QString::fromLatin1(c.first));
        EXPECT_EQ(caption, QString::fromLatin1(c.caption));
        EXPECT_EQ(dialog.m_nChoice, c.choice);
    }
}

// m_bEnable marks which of the four groups accept a click. With only the third enabled, a click on
// group 1 leaves m_nResult at 0 and a click on group 3 gives 3. With all four enabled, OK gives 4,
// here in language 1 with its own caption.
TEST(LinkPrompts, TheGroupPromptTakesOnlyEnabledGroupsInEitherLanguage)
{
    struct Case {
        int language;
        std::array<int, 4> enabled;
        UINT clicked;
        int result;
        const char* caption;
        const char* picture;
    };
    const Case cases[] = {
        {0, {0, 0, 1, 0}, res::kIdGroup1, 0, "Join Group", "join_group_prompt_en.png"}, // a disabled group: no click
        {0, {0, 0, 1, 0}, res::kIdGroup3, 3, "Join Group", nullptr},
        {1, {1, 1, 1, 1}, platform::IDOK, 4, "加入联调组", "join_group_prompt_zh.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        g_nLanguage = c.language;
        ChangeGroupNum dialog;
        dialog.m_bEnable = c.enabled;
        QString caption;
        testing_support::RunModalAndAnswer(dialog, [&](QWidget& shown) {
            caption = shown.windowTitle();
            SavePicture(shown, c.picture);
            ClickControl(shown, c.clicked);
            // When the click did not close the dialog, as for a disabled group, Cancel is forced
            // so the modal run returns; m_nResult then shows that the refused click changed
            // nothing.
            if (shown.isVisible())
                dialog.EndDialog(platform::IDCANCEL);
        });
        EXPECT_EQ(dialog.m_nResult, c.result);
        EXPECT_EQ(caption, QString::fromUtf8(c.caption));
    }
    // The language is global, so it goes back to 0 for the tests that follow.
    g_nLanguage = 0;
}
