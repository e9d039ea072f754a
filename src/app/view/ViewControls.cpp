// The view's controls: binding them to the template's items, and their one-time set-up with the pages, strips
// and dialogs the view hosts.
#include "app/view/HMT512View.h"

#include "app/view/ViewGlobals.h"
#include "app/view/ViewIds.h"
#include "app/view/ViewSkinSets.h"
#include "app/view/ViewSystemBytes.h"
#include "controls/common/DlgItemPlace.h"
#include "controls/common/DrawText.h"
#include "device/link/DataProgress.h"
#include "model/image/QueueLock.h"
#include "model/records/ViewState.h"
#include "model/speakers/SpeakerType.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SharedDrawing.h"
#include "res/DialogTemplates.h"
#include "res/MenuTables.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The template's plain item, which the member control then takes the place of.
QWidget* MakeItem(const res::DialogItem& item, QWidget* parent)
{
    // The text goes through GetLocalText. Edit items become line edits, static items become
    // labels, and any other kind becomes a push button.
    const QString text = GetLocalText(item.text);
    switch (item.kind) {
    case res::DlgItemKind::Edit: return new QLineEdit(text, parent);
    case res::DlgItemKind::Static: return new QLabel(text, parent);
    default: return new QPushButton(text, parent);
    }
}

// Mix-level slots the start-up reads from each output's block: (slot, item, byte).
struct MixSlotSource {
    // Index among the output's mix levels; item is the item number within the output's block, and
    // byte is the offset inside that item.
    int slot;
    int item;
    int byte;
};
// Slots 12 and 13 have no source and are not set at start-up. For example, slot 9 reads
// block[kOutItemMixHigh * kItemSize + 1].
constexpr MixSlotSource kStartupMixSlots[] = {
    {0, kOutItemMixLow, 0},  {1, kOutItemMixLow, 1},  {2, kOutItemMixLow, 2},  {3, kOutItemMixLow, 3},
    {4, kOutItemMixLow, 4},  {5, kOutItemMixLow, 5},  {6, kOutItemMixLow, 6},  {7, kOutItemMixLow, 7},
    {8, kOutItemMixHigh, 0}, {9, kOutItemMixHigh, 1}, {10, kOutItemMixHigh, 2}, {11, kOutItemMixHigh, 3},
    {14, kOutItemMixHigh, 6}, {15, kOutItemMixHigh, 7}, {16, kOutItemMixLimiter, 0}, {17, kOutItemMixLimiter, 1},
};

// Strip i spans x = 12 + 129·i to 12 + 129·i + 99 and y = 74 to 121. For example, strip 2 runs
// from x 270 to 369.
constexpr int kStripX = 12, kStripStep = 129, kStripY = 74, kStripWidth = 99, kStripHeight = 47;
// Strips at index 10 and above are created and wired but stay hidden.
constexpr int kShownStrips = 10;
const QRect kGainStripRect(868, 33, 310, 31);
// The list index of a delay unit is its position here; index 0 is selected at start-up.
const char* const kDelayUnits[] = {"毫秒", "厘米", "英寸"};

} // namespace

// A plain widget is made for every template item first, because SubclassDlgItem binds each member
// control to an item that already exists with that id. Without the template, nothing is built.
void CHMT512View::BindControls()
{
    const res::DialogTemplate* tmpl = res::FindDialogTemplate(res::kDlgMainView);
    if (!tmpl)
        return;
    // Item positions are in dialog units of the template's font, which are mapped to pixels for
    // the view and each item.
    const platform::ui::DialogBaseUnits units = platform::ui::TemplateBaseUnits(tmpl->fontFace, tmpl->pointSize);
    setFont(platform::ui::TemplateFont(tmpl->fontFace, tmpl->pointSize));
    resize(platform::ui::MapDialogRect(units, 0, 0, tmpl->cx, tmpl->cy).size());
    for (const res::DialogItem& item : tmpl->items) {
        QWidget* w = MakeItem(item, this);
        platform::ui::SetControlId(w, item.id);
        w->setGeometry(platform::ui::MapDialogRect(units, item.x, item.y, item.cx, item.cy));
        w->setHidden(item.style & res::kItemHidden);
    }

    using namespace view_id;
    const std::pair<CControlWnd*, UINT> bindings[] = {
        {&m_btnPlayType, kPlayType},     {&m_cbMixerSource, kMixerSource}, {&m_btnMemorySave, kMemorySave},
        {&m_btnMemoryCall, kMemoryCall}, {&m_btnLock, kLock},              {&m_btnMixToggle, kMixToggle},
        {&m_stcLinkStatus, kLinkStatus}, {&m_btnMinimize, kMinimize},      {&m_btnClose, kClose},
        {&m_btnPresetName, kPresetName}, {&m_btnPageOutput, kPageOutput},  {&m_btnPageInput, kPageInput},
        {&m_btnPageVolume, kPageVolume}, {&m_btnGroup3, kGroup3},          {&m_btnGroup2, kGroup2},
        {&m_btnGroup1, kGroup1},         {&m_btnGroup0, kGroup0},          {&m_btnPresetMenu, kPresetMenu},
        {&m_btnSystem, kSystem},         {&m_btnReport, kReport},          {&m_btnSettingsMenu, kSettingsMenu},
        {&m_btnConnect, kConnect},       {&m_progress, kProgress},         {&m_cbInputSource, kInputSource},
        {&m_btnMixerEq, kMixerEq},       {&m_btnResetMap, kResetMap},      {&m_btnLink, kLink},
        {&m_btnBridge, kBridge},
    };
    for (const auto& [control, id] : bindings)
        control->SubclassDlgItem(id, this);
    // The preset name edit stays the template's own widget. It is null when no item with that id
    // exists or the item is not a line edit; InitControls checks for this.
    m_editPresetName = qobject_cast<QLineEdit*>(platform::ui::FindControl(this, kPresetNameEdit));
    // The tab control takes the item's place before it is subclassed.
    TakeDlgItemPlace(&m_tabPages, this, kTabPages);
    m_tabPages.SubclassWindow();
}

// Relies on BindControls having run, since it styles the bound controls and uses m_editPresetName.
// The pages are created before they are set up, and the default speaker types are applied before
// the default mixes.
void CHMT512View::InitControls()
{
    m_progress.SetBkColor(RGB(0x80, 0x80, 0x80));

    m_btnPresetName.SetDisabledBitmaps(view_skins::kPresetNameDisabled, view_skins::kPresetNameDisabledChecked);
    m_btnPresetName.SetDisabledTextColor(RGB(0x0E, 0x0E, 0x8B));
    m_btnPresetName.SetDisabledTextFormat(DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    m_btnPresetName.SetTextIndent(50);
    m_btnPresetName.SetWindowText(QString());
    // Kept disabled, so the name is drawn with the disabled bitmaps, colour, format and font set
    // here.
    m_btnPresetName.setEnabled(false);

    m_cbInputSource.SetBitmaps(view_skins::kSelectorClosed, view_skins::kSelectorOpen);
    m_cbInputSource.CreateDropList(this, view_id::kInputSourceList);
    // Only the input source list is emptied.
    m_cbInputSource.ResetContent();
    m_cbInputSource.EnableHoverNotify(TRUE);
    m_cbMixerSource.SetBitmaps(view_skins::kSelectorClosed, view_skins::kSelectorOpen);
    m_cbMixerSource.CreateDropList(this, view_id::kMixerSourceList);
    m_cbMixerSource.EnableHoverNotify(TRUE);

    const int language = g_nLanguage;
    SetSkins(m_btnLock, view_skins::kLock.ChineseOrEnglish(language));
    SetSkins(m_btnMixerEq, view_skins::kMixerEq.ChineseOrEnglish(language));
    SetSkins(m_btnResetMap, view_skins::kResetMap.ChineseOrEnglish(language));
    SetSkins(m_btnLink, view_skins::kLink.ChineseOrEnglish(language));
    SetSkins(m_btnMemoryCall, view_skins::kMemoryCall.ChineseOrEnglish(language));
    SetSkins(m_btnMemorySave, view_skins::kMemorySave.ChineseOrEnglish(language));

    // Starts blinking because the view opens offline; ShowConnectionState stops the blink on
    // connect.
    m_stcLinkStatus.StartBlink();
    SetSkins(m_btnMinimize, view_skins::kMinimize);
    SetSkins(m_btnClose, view_skins::kClose);

    m_tabPages.SetBkColor(kDlgBkColor);
    m_tabPages.EnableDraw(2);
    CEnTabCtrl::SetLookFlags(TRUE, ETC_FLAT | ETC_COLOR | ETC_SELECTION | ETC_GRADIENT | ETC_BACKTABS);
    m_tabPages.update();

    CreatePages();

    m_fontName = QFont(QStringLiteral("Arial"));
    m_fontName.setPixelSize(FontCellHeightToPixelSize(20));
    if (m_editPresetName)
        m_editPresetName->setFont(m_fontName);
    m_btnPresetName.SetDisabledFont(&m_fontName);

    {
        // Each output's start-up mix levels are copied from the preset image under g_csQueue,
        // because the worker reads the same image.
        std::scoped_lock lock(g_csQueue);
        for (int i = 0; i < kOutputCount; ++i) {
            CKTV_OutData* out = m_pData->GetOutData(i);
            const BYTE* block = g_PresetImage + kOutputBlockOffset(i);
            for (const MixSlotSource& s : kStartupMixSlots)
                out->SetMixLevel(s.slot, block[s.item * kItemSize + s.byte]);
        }
    }

    if (auto& page = m_pages.output) {
        page->SetView(this);
        page->SetRecordTree(m_pData);
        page->ShowWindow(SW_HIDE);
        page->RefreshAll();
    }
    SetUpMixingPage();
    SetUpGainStrip();
    CreateStrips();

    // g_pDisplayDlg and g_pDataProgress point into the hosted progress dialog, so they are valid
    // only while m_pages.progress holds it.
    if (auto& dialog = m_pages.progress) {
        dialog->Create(this);
        g_pDisplayDlg = dialog.get();
        dialog->HideProgress();
        g_pDataProgress = dialog->ProgressBar();
    }
    LoadMenus();
    // Left/right link mode is off at start-up, so the output page's link buttons stay as they are.
    ResetSpeakerButtons();
    // The current output's default mix is applied again after all outputs, so it is the last one
    // applied.
    ApplyDefaultSpeakerTypes();
    for (int i = 0; i < kOutputCount; ++i)
        ApplyDefaultMix(i, SpeakerCodeOfOutput(i));
    ApplyDefaultMix(g_nCurOutCh, SpeakerCodeOfOutput(g_nCurOutCh));
    if (m_pages.output)
        m_pages.output->RefreshCrossover();
    update();
}

void CHMT512View::CreatePages()
{
    // Pages are created in this order; null pages are skipped. Only the output page receives every
    // output's record.
    std::array<IHostedWindow*, 3> children{m_pages.output.get(), m_pages.lockOverlay.get(), m_pages.mixing.get()};
    for (IHostedWindow* page : children) {
        if (!page)
            continue;
        CreateHostedPage(*page);
        if (page == m_pages.output.get()) {
            std::array<CKTV_OutData*, kOutputCount> outputs{};
            for (int i = 0; i < kOutputCount; ++i)
                outputs[std::size_t(i)] = m_pData->GetOutData(i);
            m_pages.output->AttachData(outputs);
        }
    }
}

void CHMT512View::CreateHostedPage(IHostedWindow& page)
{
    // Each page is a hidden child of the tab control and fills its rectangle.
    page.Create(&m_tabPages);
    page.ShowWindow(SW_HIDE);
    page.MoveWindow(m_tabPages.rect());
}

void CHMT512View::SetUpMixingPage()
{
    if (auto& page = m_pages.mixing) {
        page->SetView(this);
        page->ShowWindow(SW_HIDE);
        page->SetRecordTree(m_pData);
        page->InitControls();
    }
}

void CHMT512View::FinishStartup()
{
    // m_pendingMixing is moved into m_pages.mixing, so only the first call does anything.
    if (!m_pendingMixing)
        return;
    m_pages.mixing = std::move(m_pendingMixing);
    // What the start-up gives the mixing page, in its order.
    CreateHostedPage(*m_pages.mixing);
    SetUpMixingPage();
    for (int i = 0; i < kOutputCount; ++i)
        ApplyDefaultMix(i, SpeakerCodeOfOutput(i));
    ApplyDefaultMix(g_nCurOutCh, SpeakerCodeOfOutput(g_nCurOutCh));
    m_pages.mixing->ApplyLanguage();
    // The mixing layout follows the input source byte of the system data.
    LayoutMixingForSource(view_bytes::SystemByte(view_bytes::kInputSourceByte));
}

void CHMT512View::SetUpGainStrip()
{
    IGainStrip* gain = m_pages.gain.get();
    if (!gain)
        return;
    gain->SetBackground(view_skins::kGainBackChinese);
    gain->Create(this);
    gain->SetView(this);
    gain->SetRecordTree(m_pData);
    gain->SetListBitmaps(view_skins::kGainListNormal, view_skins::kGainListOpen);
    for (const char* unit : kDelayUnits)
        gain->AddListString(QString::fromUtf8(unit));
    gain->SetListCurSel(0);
    constexpr COLORREF kKeyFromPixel = 0xFF000000;
    gain->SetSliderChannelBitmaps(view_skins::kGainChannel, view_skins::kGainChannelActive, FALSE, kKeyFromPixel, 0, 0);
    gain->SetSliderThumbBitmaps(view_skins::kGainThumb, view_skins::kGainThumbActive, FALSE, kKeyFromPixel, 0, 0);
    // The slider runs from 0 to 66; the view does not redraw it here.
    gain->SetSliderRange(0, 66, FALSE);
    gain->MoveWindow(kGainStripRect);
    gain->ShowWindow(SW_SHOW);
}

void CHMT512View::CreateStrips()
{
    for (int i = 0; i < kOutputCount; ++i) {
        // Every output's rectangle is stored, even when its strip is absent.
        m_rcStrip[std::size_t(i)] = CRect(kStripX + kStripStep * i, kStripY, kStripX + kStripStep * i + kStripWidth, kStripY + kStripHeight);
        IOutputStrip* strip = m_pages.strips[std::size_t(i)].get();
        if (!strip)
            continue;
        strip->Create(this);
        strip->SetBackground(view_skins::kStripBackChinese);
        const UINT normal = view_skins::StripChannelNormal(i);
        // The pressed and hover bitmaps are the ids just below and above the normal one.
        strip->SetChannelButtonBitmaps(normal, normal - 1, normal + 1);
        strip->MoveWindow(QRect(kStripX + kStripStep * i, kStripY, kStripWidth, kStripHeight));
        strip->ShowWindow(i < kShownStrips ? SW_SHOW : SW_HIDE);
        strip->SetChannel(i);
        strip->SetOutput(m_pData->GetOutData(i));
        strip->SetView(this);
        strip->SetChannelCheck(FALSE);
        strip->SetHighlight(FALSE);
        strip->ShowSpeakerType();
        // One bit per output. For example, output 3 gets mask 8.
        strip->SetLinkMask(1 << i);
    }
    m_rcStripArea = CRect(12, 74, 1562, 122);
    // The current output's strip starts checked and highlighted; all the others were cleared in
    // the loop.
    if (IOutputStrip* current = m_pages.strips[std::size_t(g_nCurOutCh)].get()) {
        current->SetChannelCheck(TRUE);
        current->SetHighlight(TRUE);
    }
    RefreshGainStrip();
}

void CHMT512View::LoadMenus()
{
    m_menuPreset = platform::ui::LoadMenu(res::kMenuPreset, this);
    // The three device-preset items and their separator are never offered.
    for (int i = 0; m_menuPreset && i < 4 && !m_menuPreset->actions().isEmpty(); ++i)
        m_menuPreset->removeAction(m_menuPreset->actions().first());
    m_menuSettings = platform::ui::LoadMenu(res::kMenuSettings, this);
    m_menuLink = platform::ui::LoadMenu(res::kMenuLink, this);
    // The player-volume item (position 2), then the boot-source item (position 3 once the first is gone).
    for (int position : {2, 3})
        if (m_menuSettings && position < m_menuSettings->actions().size())
            m_menuSettings->removeAction(m_menuSettings->actions().at(position));
}

void CHMT512View::ApplyDefaultSpeakerTypes()
{
    // The whole loop holds g_csQueue because it writes the records and g_SystemBlock, which the
    // worker reads.
    std::scoped_lock lock(g_csQueue);
    for (int i = 0; i < kOutputCount; ++i) {
        // The old code is released and its button hidden before SpeakerCodeOfOutput is
        // overwritten, because both use the old code.
        ReleaseSpeakerType(SpeakerCodeOfOutput(i), i);
        if (m_pages.output)
            m_pages.output->HideSpeakerButton(SpeakerCodeOfOutput(i));
        // The default code for output i is at kSpeakerOutputCodes + i. It is then stored in the
        // selection, the output's code, the strip, the data record and the system block.
        const int code = g_SpeakerTypeDefault[kSpeakerOutputCodes + i];
        if (m_pages.output)
            m_pages.output->ShowSpeakerButton(code, i == g_nCurOutCh, i);
        SelectSpeakerType(code, i);
        SpeakerCodeOfOutput(i) = std::uint8_t(code);
        if (IOutputStrip* strip = m_pages.strips[std::size_t(i)].get()) {
            strip->SetChannel(i);
            strip->ShowSpeakerType();
        }
        m_pData->GetOutData(i)->SetSpeakerType(BYTE(code));
        g_SystemBlock[kSysSpeakerCodes + i] = BYTE(code);
    }
}
