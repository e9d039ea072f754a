// The language step: every skin the view sets by language and online state, the texts it writes, the toggle by
// locale, the stored setting, and the default preset name's relabel.
#include "ViewFixture.h"

#include "app/view/ViewSkinSets.h"
#include "model/text/ProgramTexts.h"
#include "platform/LocalText.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SkinService.h"
#include "res/SkinTable.h"

using namespace view_test;

namespace {

class ViewLanguageTest : public ViewFixture {
protected:
    // Searches the preset menu first, then the settings menu, and returns the text of the first
    // action carrying the command; when neither menu has it the result is empty, so an expectation
    // on a missing item fails instead of crashing.
    QString MenuText(UINT command) const
    {
        for (QMenu* menu : {view->m_menuPreset.get(), view->m_menuSettings.get()})
            if (QAction* a = platform::ui::FindCommand(*menu, command))
                return a->text();
        return {};
    }
};

// One row per locale and online state: the locale the system reports, the language index
// g_nLanguage must hold after ApplyLanguage, the value written to g_bRecordChanges, and the faces
// and texts expected afterwards.
struct LanguageCase {
    int locale;
    int language; // after the language step
    // Written to g_bRecordChanges before the language step; rows with the same locale differ only
    // in the connect face and the status caption.
    int online;
    // Expected: resting faces of play type, call, link, settings menu, connect; texts.
    UINT playType, call, link, settingsMenu, connect;
    // Expected caption of the link status label, given as UTF-8.
    const char* status;
    const char* firstSource;
    // Expected texts of menu commands 723 and 729, as MenuText finds them.
    const char* loadFileItem;
    const char* languageItem;
    // Backgrounds of the gain strip and of strip 3, and the link face each output strip shows at
    // link value 0; both Chinese languages share these values, while English has its own.
    UINT gainBack, stripBack, stripLink;
};

// Three locales, each offline and online, with the expected language going 1, 2 and 0 in that
// order.
const LanguageCase kLanguageCases[] = {
    {0x0804, 1, 0, 1372, 1232, 1138, 8702, 8751, "未连接设备", "蓝牙", "加载 PC预置文件(&O)", "English", 739, 1151, 1018},
    {0x0804, 1, 1, 1372, 1232, 1138, 8702, 8741, "已连接设备", "蓝牙", "加载 PC预置文件(&O)", "English", 739, 1151, 1018},
    {0x0404, 2, 0, 1378, 1355, 1352, 1348, 1361, "未連接設備", "藍牙", "加載 PC預置文件(&O)", "English", 739, 1151, 1018},
    {0x0404, 2, 1, 1378, 1355, 1352, 1348, 1359, "已連接設備", "藍牙", "加載 PC預置文件(&O)", "English", 739, 1151, 1018},
    {0x0409, 0, 0, 1376, 1214, 1142, 8721, 8753, "Not connected devices", "Bluetooth", "Load PC Presets File(&O)",
     "Chinese", 1153, 1152, 1019},
    {0x0409, 0, 1, 1376, 1214, 1142, 8721, 8743, "Connected device", "Bluetooth", "Load PC Presets File(&O)",
     "Chinese", 1153, 1152, 1019},
};

} // namespace

TEST_F(ViewLanguageTest, EverySkinAndTextFollowsTheLanguageAndTheOnlineState)
{
    // Each row runs as a fresh test: TearDown and SetUp at the end of the loop drop the view,
    // clear the globals and zero the preset image, so no row inherits the previous row's language.
    for (const LanguageCase& c : kLanguageCases) {
        SCOPED_TRACE(::testing::Message() << "locale " << c.locale << " online " << c.online);
        // The previous row's ApplyLanguage stored its language under this key (checked below);
        // left in place, it would decide this start instead of the locale.
        store.DeleteKey(CRegistrySettings::kDspMcuKey); // each start decides from the locale
        Start(c.locale);
        // Set after Start, so the start-up itself ran offline and only the explicit ApplyLanguage
        // sees the row's online state.
        g_bRecordChanges = c.online;
        view->ApplyLanguage();

        EXPECT_EQ(g_nLanguage, c.language);
        EXPECT_EQ(view->m_btnPlayType.FaceId(BitFace::Normal), c.playType);
        EXPECT_EQ(view->m_btnMemoryCall.FaceId(BitFace::Normal), c.call);
        EXPECT_EQ(view->m_btnLink.FaceId(BitFace::Normal), c.link);
        EXPECT_EQ(view->m_btnSettingsMenu.ShownFace(), c.settingsMenu);
        EXPECT_EQ(view->m_btnConnect.ShownFace(), c.connect);
        EXPECT_EQ(view->m_stcLinkStatus.GetWindowText(), QString::fromUtf8(c.status));
        // The source list is filled again by language and must keep its four items.
        ASSERT_EQ(view->m_cbInputSource.ItemCount(), 4);
        EXPECT_EQ(view->m_cbInputSource.GetCurSel(), 3) << "source code 1 (Hi.Level) after the defaults";
        EXPECT_EQ(MenuText(723), QString::fromUtf8(c.loadFileItem));
        EXPECT_EQ(MenuText(729), QString::fromUtf8(c.languageItem));
        EXPECT_EQ(gain->background, c.gainBack);
        EXPECT_EQ(strips[3]->background, c.stripBack);
        // Strip 0 has link value 0, so both of its link faces are the shared link face of the row.
        EXPECT_EQ(strips[0]->linkFaces, (std::array<UINT, 2>{c.stripLink, c.stripLink})) << "link value 0";
        // The group face is the language base plus the strip index: for strip 3 it is 5003 under
        // either Chinese and 6003 under English.
        EXPECT_EQ(strips[3]->linkFaces[1], (c.language ? 5000u : 6000u) + 3) << "the strip's own group face";
        EXPECT_EQ(strips[3]->languageFlag, c.language != 0);
        // Page buttons and the status caption are hidden by every language step.
        EXPECT_FALSE(view->m_btnPageOutput.isVisibleTo(view.get()));
        EXPECT_FALSE(view->m_stcLinkStatus.isVisibleTo(view.get()));
        // At least one call rather than exactly one, because the recorders keep every call since
        // the view was built.
        EXPECT_GE(output->Count("ApplyLanguage"), 1);
        EXPECT_GE(gain->Count("RefreshEditLanguage"), 1);
        // The stored name follows the index: 1 is Chinese, 2 is TradChinese and 0 is English.
        EXPECT_EQ(store.GetString(CRegistrySettings::kDspMcuKey, QStringLiteral("Language")).value_or(QString()),
                  c.language == 1 ? "Chinese" : c.language == 2 ? "TradChinese" : "English");
        // The last row's SetUp leaves the fixture ready for the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(ViewLanguageTest, EveryFaceTheViewNamesIsASkinRowWithItsCaption)
{
    using namespace view_skins;
    // Fifteen language sets, each with simplified, traditional and English variants; zero ids in a
    // variant are skipped.
    for (const LanguageSkins* set : {&kPlayType, &kPageOutput, &kPageInput, &kPageVolume, &kLock, &kMemoryCall,
                                     &kMemorySave, &kMixerEq, &kResetMap, &kBridge, &kLink, &kPresetMenu,
                                     &kSettingsMenu, &kConnectOnline, &kConnectOffline})
        for (const SkinSet* s : {&set->zh, &set->tw, &set->en})
            for (UINT id : *s)
                if (id != 0) {
                    // A face must be a row of the skin table, not only a loadable skin, and that
                    // row must carry a caption.
                    const res::SkinEntry* row = res::FindSkin(id);
                    ASSERT_NE(row, nullptr) << id;
                    EXPECT_STRNE(row->caption, "") << id;
                }
    // Faces outside the language sets only need to exist as skins.
    for (UINT id : {kBackZh, kBackTw, kBackEn, kGainBackChinese, kGainBackEn, kStripBackChinese, kStripBackEn,
                    kStripLinkChinese, kStripLinkEn, kMinimize[0], kMinimize[1], kClose[0], kClose[1],
                    kPresetNameDisabled, kPresetNameDisabledChecked, kGainChannel, kGainChannelActive, kGainThumb,
                    kGainThumbActive, kSelectorClosed, kSelectorOpen, kGainListNormal, kGainListOpen})
        EXPECT_TRUE(platform::ui::HasSkin(id)) << id;
    // Each output strip uses three consecutive ids around its StripChannelNormal value, so every
    // strip has three faces that must exist.
    for (int i = 0; i < kOutputCount; ++i)
        for (UINT id : {StripChannelNormal(i) - 1, StripChannelNormal(i), StripChannelNormal(i) + 1})
            EXPECT_TRUE(platform::ui::HasSkin(id)) << id;
    // The English background is checked against its pixel size as well as its presence.
    EXPECT_EQ(platform::ui::SkinSize(kBackEn), QSize(1280, 730));
}

TEST_F(ViewLanguageTest, ToggleGoesToEnglishFromChineseAndToTheLocalesChineseFromEnglish)
{
    struct Case {
        int locale;
        int before;
        int after;
    };
    // From 0 every locale listed here goes to Chinese (the simplified locale to 1, the others,
    // English included, to 2), and from 1 or 2 the toggle returns to 0.
    const Case cases[] = {{0x0804, 0, 1}, {0x0404, 0, 2}, {0x0C04, 0, 2}, {0x0409, 0, 2}, {0x0804, 1, 0}, {0x0404, 2, 0}};
    // One view serves every case, because the toggle reads the overridden locale on each call.
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "locale " << c.locale << " from " << c.before);
        platform::OverrideSystemLocaleId(c.locale);
        g_nLanguage = c.before;
        view->ToggleLanguage(TRUE);
        EXPECT_EQ(g_nLanguage, c.after);
        // g_strLanguage takes the same names as the stored setting.
        EXPECT_EQ(g_strLanguage, c.after == 1 ? "Chinese" : c.after == 2 ? "TradChinese" : "English");
    }
}

TEST_F(ViewLanguageTest, TheDefaultNameFollowsTheLanguageWhileTraditionalTextStays)
{
    // Online with system item 52 cleared is the state in which the relabel is expected.
    Start(platform::kLocaleChineseSimplified);
    g_bRecordChanges = 1;
    g_SystemBlock[kSysItem52] = 0;
    // The button starts with g_strCustomName, the text the language step recognises and relabels.
    view->m_btnPresetName.SetWindowText(g_strCustomName);
    view->ApplyLanguage();
    EXPECT_EQ(view->m_btnPresetName.GetWindowText(), "自定义");
    view->ToggleLanguage(TRUE);
    EXPECT_EQ(view->m_btnPresetName.GetWindowText(), "Custom");

    // On a traditional system the relabel is localised, and the English branch does not know that text.
    platform::OverrideSystemLocaleId(platform::kLocaleChineseTaiwan);
    // On this locale the toggle from English goes to the traditional language, and the name
    // becomes whatever GetLocalText returns for the simplified text.
    view->ToggleLanguage(TRUE);
    const QString traditional = view->m_btnPresetName.GetWindowText();
    EXPECT_EQ(traditional, GetLocalText("自定义"));
    // Back in English the localised text stays, because the English branch does not match it.
    view->ToggleLanguage(TRUE);
    EXPECT_EQ(view->m_btnPresetName.GetWindowText(), traditional);

    // On an English system the traditional language relabels in traditional characters, and English takes the
    // name back.
    platform::OverrideSystemLocaleId(platform::kLocaleEnglishUS);
    // The name and language are reset so that this toggle starts from 0 on an English system,
    // which leads to language 2.
    view->m_btnPresetName.SetWindowText(g_strCustomName);
    g_nLanguage = 0;
    view->ToggleLanguage(TRUE);
    ASSERT_EQ(g_nLanguage, 2);
    // The traditional characters are spelled out here, not taken from GetLocalText as on the
    // traditional system.
    EXPECT_EQ(view->m_btnPresetName.GetWindowText(), QString::fromUtf8("自定義"));
    view->ToggleLanguage(TRUE);
    EXPECT_EQ(view->m_btnPresetName.GetWindowText(), "Custom");

    // Offline, or with a stored preset current, nothing is relabelled.
    g_bRecordChanges = 0;
    // Offline, the toggle to Chinese leaves the text set here unchanged.
    view->m_btnPresetName.SetWindowText(g_strCustomName);
    platform::OverrideSystemLocaleId(platform::kLocaleChineseSimplified);
    view->ToggleLanguage(TRUE);
    EXPECT_EQ(view->m_btnPresetName.GetWindowText(), "Custom");
}
