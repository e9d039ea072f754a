// Language switching: the view's skins, menu texts, source names, connect state and strips, then the pages.
#include "app/view/HMT512View.h"

#include "app/view/ViewSkinSets.h"
#include "app/view/ViewSystemBytes.h"
#include "model/records/LinkGroups.h"
#include "model/records/RecordFlags.h"
#include "model/text/ProgramTexts.h"
#include "platform/ChineseText.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/Locale.h"
#include "platform/ui/Menus.h"
#include "res/StringTable.h"

namespace {

constexpr int kLocaleSimplified = platform::kLocaleChineseSimplified;

// A menu text: a string resource id, or a literal when the id is 0.
struct MenuText {
    // A non-zero id selects a string resource, and the literal is then ignored.
    UINT stringId;
    const char* literal;
};

// Item, Chinese text, English text. The language item (729) is handled apart: it names the other language.
struct MenuTextRow {
    UINT command;
    MenuText zh;
    MenuText en;
};

// ApplyMenuTexts takes each row's zh text under either Chinese language and its en text under
// English. Rows with id 0 carry a literal, which the traditional language localises.
constexpr MenuTextRow kMenuTexts[] = {
    {720, {6100, nullptr}, {6120, nullptr}},       {721, {6101, nullptr}, {6121, nullptr}},
    {722, {6102, nullptr}, {6122, nullptr}},       {723, {6103, nullptr}, {6123, nullptr}},
    {724, {6104, nullptr}, {6124, nullptr}},       {725, {6105, nullptr}, {6125, nullptr}},
    {726, {6106, nullptr}, {6126, nullptr}},       {727, {6110, nullptr}, {6130, nullptr}},
    {728, {6111, nullptr}, {6131, nullptr}},       {730, {6113, nullptr}, {6133, nullptr}},
    {731, {6114, nullptr}, {6134, nullptr}},       {32776, {61449, nullptr}, {61449, nullptr}},
    {32777, {61450, nullptr}, {0, "Boot default source"}},
    {32775, {0, "恢复出厂设置"}, {0, "Restore factory settings"}},
    {32778, {0, "输入音源音量"}, {0, "Input source volume"}},
};
// This text comes from outside the table: resource 6112 under Chinese, and under English 中文 on a
// simplified-Chinese locale, otherwise resource 6132.
constexpr UINT kLanguageCommand = 729;

// Items 0-3 of the input-source selector.
constexpr const char* kSourceNamesZh[] = {"蓝牙", "播放器", "低电平", "高电平"};
constexpr const char* kSourceNamesEn[] = {"Bluetooth", "Player", "AUX", "Hi.Level"};

const QString kCustomZh = QStringLiteral("自定义");

} // namespace

// Toggling goes from either Chinese language to English (0). From English it goes to simplified
// (1) on a simplified-Chinese system locale and to traditional (2) elsewhere. Either way the
// language is reapplied and the view repainted.
void CHMT512View::ToggleLanguage(BOOL bToggle)
{
    if (bToggle) {
        if (g_nLanguage != 0)
            g_nLanguage = 0;
        else
            g_nLanguage = platform::SystemLocaleId() == kLocaleSimplified ? 1 : 2;
    }
    ApplyLanguage();
    update();
}

void CHMT512View::ApplyLanguage()
{
    const int locale = platform::SystemLocaleId();
    m_btnPageOutput.ShowWindow(SW_HIDE);
    m_btnPageInput.ShowWindow(SW_HIDE);
    m_btnPageVolume.ShowWindow(SW_HIDE);
    m_stcLinkStatus.ShowWindow(SW_HIDE);

    // Any value other than 1 or 2 counts as English; for example, 3 gives language 0.
    const int language = (g_nLanguage == 1 || g_nLanguage == 2) ? int(g_nLanguage) : 0;
    const bool chinese = language != 0;
    // Traditional Chinese shows the Chinese literals in its own characters.
    const auto zhText = [language](const char* text) {
        return language == 2 ? GetLocalText(text) : QString::fromUtf8(text);
    };
    // g_strLanguage takes the chosen language's name: Chinese, TradChinese or English.
    g_strLanguage = language == 1 ? QStringLiteral("Chinese")
                  : language == 2 ? QStringLiteral("TradChinese")
                                  : QStringLiteral("English");

    using namespace view_skins;
    SetSkins(m_btnPlayType, kPlayType.For(language));
    SetSkins(m_btnPageOutput, kPageOutput.For(language));
    SetSkins(m_btnPageInput, kPageInput.For(language));
    SetSkins(m_btnPageVolume, kPageVolume.For(language));
    SetSkins(m_btnLock, kLock.For(language));
    SetSkins(m_btnMemoryCall, kMemoryCall.For(language));
    SetSkins(m_btnMemorySave, kMemorySave.For(language));
    SetSkins(m_btnMixerEq, kMixerEq.For(language));
    SetSkins(m_btnResetMap, kResetMap.For(language));
    SetSkins(m_btnBridge, kBridge.For(language));
    SetSkins(m_btnLink, kLink.For(language));

    // The selector is refilled in the new language, then the item whose code equals the stored
    // input byte is reselected. If none matches, no item is reselected.
    m_cbInputSource.ResetContent();
    for (int i = 0; i < 4; ++i)
        m_cbInputSource.AddString(chinese ? zhText(kSourceNamesZh[i]) : QString::fromUtf8(kSourceNamesEn[i]));
    const int input = view_bytes::SystemByte(view_bytes::kInputSourceByte);
    for (int i = 0; i < 4; ++i)
        if (input == view_bytes::kInputCodes[i])
            m_cbInputSource.SetCurSel(i);

    SetSkins(m_btnPresetMenu, kPresetMenu.For(language));
    SetSkins(m_btnSettingsMenu, kSettingsMenu.For(language));

    // The connect skin and the status text both follow g_bRecordChanges.
    const bool online = g_bRecordChanges != 0;
    SetSkins(m_btnConnect, (online ? kConnectOnline : kConnectOffline).For(language));
    if (chinese)
        m_stcLinkStatus.SetText(online ? g_strConnectedZh : g_strNotConnectedZh);
    else
        m_stcLinkStatus.SetText(online ? g_strConnectedEn : g_strNotConnectedEn);

    ApplyMenuTexts(language, locale);

    // The default name of the current preset follows the language; a localised traditional text is not
    // recognised by the English branch and stays on a traditional-Chinese system. Elsewhere only the traditional
    // language wrote it, and it goes with that language.
    if (online && view_bytes::SystemByte(kSysItem52) == 0) {
        const QString name = m_btnPresetName.GetWindowText();
        // On a traditional-Chinese locale, only the simplified literal counts as the Chinese
        // default.
        const bool chineseDefault = name == kCustomZh
            || (!platform::IsTraditionalChineseLocale(locale) && name == platform::SimplifiedToTraditional(kCustomZh));
        if (chinese && name == g_strCustomName)
            m_btnPresetName.SetWindowText(zhText("自定义"));
        else if (!chinese && chineseDefault)
            m_btnPresetName.SetWindowText(g_strCustomName);
    }

    if (m_pages.gain)
        m_pages.gain->SetBackground(chinese ? kGainBackChinese : kGainBackEn);
    ApplyStripLanguage(language);

    // The mixer list is rebuilt with FALSE, so only its names and selection change.
    ShowMixerSource(view_bytes::SystemByte(view_bytes::kMixerSourceByte), FALSE);
    SaveDspMcuSettings();
    if (m_pages.output)
        m_pages.output->ApplyLanguage();
    if (m_pages.mixing)
        m_pages.mixing->ApplyLanguage();
    if (m_pages.gain) {
        m_pages.gain->RefreshEditLanguage();
        m_pages.gain->ApplyLanguage();
    }
}

void CHMT512View::ApplyMenuTexts(int language, int locale)
{
    // The resource id wins, and only the traditional language converts a literal with
    // GetLocalText.
    const auto textOf = [language](const MenuText& t) {
        if (t.stringId)
            return res::LoadString(t.stringId);
        return language == 2 ? GetLocalText(t.literal) : QString::fromUtf8(t.literal);
    };
    // Each command is renamed in both the preset and settings menus, skipping any menu not yet
    // created.
    const auto setText = [this](UINT command, const QString& text) {
        for (QMenu* menu : {m_menuPreset.get(), m_menuSettings.get()})
            if (menu)
                platform::ui::ModifyMenu(*menu, command, text);
    };
    for (const MenuTextRow& row : kMenuTexts)
        setText(row.command, textOf(language != 0 ? row.zh : row.en));
    if (language != 0)
        setText(kLanguageCommand, res::LoadString(6112));
    else
        setText(kLanguageCommand, locale == kLocaleSimplified ? QStringLiteral("中文") : res::LoadString(6132));
}

void CHMT512View::ApplyStripLanguage(int language)
{
    const bool chinese = language != 0;
    // The link bitmap chosen for the language serves both states of an output whose link group is
    // 0. A linked output takes its group's bitmap for the second state.
    const UINT link = chinese ? view_skins::kStripLinkChinese : view_skins::kStripLinkEn;
    for (int i = 0; i < kOutputCount; ++i) {
        IOutputStrip* strip = m_pages.strips[std::size_t(i)].get();
        if (!strip)
            continue;
        strip->SetBackground(chinese ? view_skins::kStripBackChinese : view_skins::kStripBackEn);
        const int linkValue = g_LinkGroupTable[i];
        strip->SetLinkButtonBitmaps(link, linkValue == 0 ? link : strip->GroupBitmap(linkValue, chinese));
        strip->SetLanguageFlag(chinese);
        // The speaker type is redrawn last, after the language flag is set.
        strip->ShowSpeakerType();
    }
}
