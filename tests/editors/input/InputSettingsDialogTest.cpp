// The input settings dialogs alone over a recording view: their controls at the template's places inside the
// background, the sends each change makes, and their pictures in every language for the reviewers.
#include "SettingsDialogFixture.h"

#include "editors/input/DefSourceDlg.h"
#include "editors/input/InputNoise.h"
#include "editors/input/InputSourceVolume.h"
#include "model/image/PresetImage.h"
#include "res/InputSettingsTemplates.h"
#include "support/LanguageScope.h"

using namespace input_test;

namespace {

using InputSettingsDialogTest = SettingsDialogFixture;

TEST_F(InputSettingsDialogTest, ControlsStandAtTheirPlacesInsideTheBackground)
{
    CInputNoise noise;
    Open(noise);
    ExpectAtTemplatePlaces(noise, res::kDlgInputNoise, 5, 12);
    ExpectInside(noise, QSize(247, 139));
    CInputSourceVolume volumes;
    Open(volumes);
    ExpectAtTemplatePlaces(volumes, res::kDlgSourceVolume, 6, 14);
    ExpectInside(volumes, QSize(374, 207));
    EXPECT_FALSE(volumes.m_edit[2].isVisible());
    EXPECT_FALSE(volumes.m_slider[2].isVisible());
}

// Each setting with the byte it writes and how the change goes out; a value equal to the byte sends nothing.
TEST_F(InputSettingsDialogTest, EachSettingWritesItsByteAndGoesOutItsWay)
{
    CInputNoise noise;
    Open(noise);
    const struct {
        CInputNoise::Setting setting;
        const char* typed;
        int byte, value;
        const char* call;
    } cases[] = {
        {CInputNoise::kAttenuation, "25", kSysItem5 + 5, 75, "SendSystemCommand(5,0)"},
        {CInputNoise::kLevel, "-20", kSysItem8 + 5, 100, "SendSystemCommand(8,0)"},
        {CInputNoise::kTime, "12", kSysItem8 + 7, 12, "SendSystemCommand(8,0)"},
        {CInputNoise::kThreshold, "-60", kSysItem5 + 3, 60, "SetSystemDataPending(1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CNumEdit& edit = noise.m_edit[c.setting];
        for (int time = 0; time < 2; ++time) {
            // The hidden edits take a typed text as the shown one does.
            edit.setText(QString::fromUtf8(c.typed));
            edit.SetModified(TRUE);
            view.calls.clear();
            platform::SendMessage(noise.GetSafeHwnd(), WM_COMMAND, platform::ui::GetControlId(&edit), 0);
            EXPECT_EQ(g_SystemBlock[c.byte], c.value);
            EXPECT_EQ(view.calls, time == 0 ? std::vector<std::string>{c.call} : std::vector<std::string>{});
        }
    }
}

TEST_F(InputSettingsDialogTest, PicturesInEveryLanguage)
{
    g_SystemBlock[kSysItem5 + 5] = 30;
    g_SystemBlock[kSysItem5 + 3] = 45;
    const std::pair<int, const char*> languages[] = {{0, "en"}, {1, "zh"}, {2, "tw"}};
    for (const auto& [language, suffix] : languages) {
        testing_support::LanguageScope scope(language);
        CInputSourceVolume volumes;
        Open(volumes);
        Save(volumes, QString("input_source_volume_%1.png").arg(suffix));
        if (language == 2)
            continue;
        CInputNoise noise;
        Open(noise);
        Save(noise, QString("advanced_input_settings_%1.png").arg(suffix));
        CDefSourceDlg boot;
        Open(boot);
        Save(boot, QString("boot_default_source_%1.png").arg(suffix));
    }
}

} // namespace
