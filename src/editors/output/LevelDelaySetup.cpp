// The dialog's window and its controls set up once, each family from one table; painting of the language's
// background; the skins and texts of the language.
#include "editors/output/Level_Delay_Dlg.h"

#include "controls/common/DlgItemPlace.h"
#include "editors/input/InPutDlg.h"
#include "editors/output/LevelDelayPositions.h"
#include "model/filters/ValueTables.h"
#include "model/speakers/SpeakerType.h"
#include "platform/Language.h"
#include "platform/ui/SharedDrawing.h"
#include "platform/ui/SkinService.h"
#include "res/DialogTemplates.h"

#include <QPainter>

// Starts at 1. InitDelayPositions turns it into the delay edits' value type: 2 gives type 1, 3
// gives type 2, and any other value gives type 0.
int g_nLevelDelayUnit = 1;

namespace {

// These are the skin ids of the two backgrounds. OnInitDialog loads both once, and paintEvent
// draws the Zh one whenever g_nLanguage is nonzero.
constexpr UINT kBackEn = 523;
constexpr UINT kBackZh = 7030;

// One row of the level-column tables. hi is the top of both the spin and fader ranges, whose
// bottom is always 0. channel is used for both channel bitmaps. margins go to SetMargin in the
// order stored.
struct LevelColumn {
    CNumEdit* edit;
    CNumSpin* spin;
    CBitmapSlider* fader;
    UINT editId, spinId, faderId;
    int hi, type;
    double scale;
    UINT channel, thumb;
    int margins[4];
    bool vertical;
};

// Cross-links the trio: the spin's buddy is the edit, the edit's buddy is the fader, and the
// fader's buddy edit is the edit again. A change in any one can reach the others. Every column
// gets offset 60.0, a 6-character text limit and the same thumb settings.
void SetUpLevelColumn(const LevelColumn& c, QWidget* dialog)
{
    TakeDlgItemPlace(c.edit, dialog, c.editId);
    TakeDlgItemPlace(c.spin, dialog, c.spinId);
    c.spin->SetDlgCtrlID(c.spinId);
    c.spin->SetBuddy(c.edit);
    c.spin->SetRange32(0, c.hi);
    c.edit->SetScale(c.scale);
    c.edit->SetOffset(60.0);
    c.edit->SetValueType(c.type);
    c.edit->LimitText(6);
    c.edit->setFont(g_fontArial12);
    c.edit->SetBuddySlider(c.fader);
    c.fader->SetDlgCtrlID(c.faderId);
    TakeDlgItemPlace(c.fader, dialog, c.faderId);
    c.fader->SetVertical(c.vertical);
    c.fader->SetBitmapChannel(c.channel, c.channel);
    c.fader->SetBitmapThumb(c.thumb, 282, TRUE);
    c.fader->SetRange(0, c.hi);
    c.fader->SetMargin(c.margins[0], c.margins[1], c.margins[2], c.margins[3]);
    c.fader->SetBuddyEdit(c.edit);
    c.fader->EnableHoverNotify(TRUE);
}

} // namespace

// Only binds the main view here. Every control is set up later, in OnInitDialog.
CLevel_Delay_Dlg::CLevel_Delay_Dlg(IMainView& view, QWidget* parent)
    : SkinnedDialog(res::kDlgLevelDelay, parent), m_view(view)
{
}

CLevel_Delay_Dlg::~CLevel_Delay_Dlg()
{
    // The input page posts through the pointer: it must not outlive the dialog.
    if (g_pLevelDelayDlg == this)
        g_pLevelDelayDlg = nullptr;
}

// Registers the dialog in g_pLevelDelayDlg, which the destructor clears. ClearOutputLevels runs
// only after InitControls has attached the controls, and keyboard focus then starts on the master
// edit.
bool CLevel_Delay_Dlg::OnInitDialog()
{
    m_bmpBackEn = platform::ui::LoadSkin(kBackEn);
    m_bmpBackZh = platform::ui::LoadSkin(kBackZh);
    g_pLevelDelayDlg = this;
    InitControls();
    ClearOutputLevels();
    m_editMaster.setFocus(Qt::OtherFocusReason);
    return true;
}

// The background is chosen at each paint. So ApplyLanguage's update() is enough to switch it, with
// no reload.
void CLevel_Delay_Dlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, g_nLanguage != 0 ? m_bmpBackZh : m_bmpBackEn);
}

// The L/R-link indicator starts hidden. The level columns come first, then the buttons, then the
// delay positions.
void CLevel_Delay_Dlg::InitControls()
{
    m_stLRLinked.SubclassDlgItem(2771, this);
    m_stLRLinked.SetDisabledBitmaps(710, 710);
    m_stLRLinked.ShowWindow(SW_HIDE);
    InitLevelControls();
    InitButtons();
    InitDelayPositions();
}

void CLevel_Delay_Dlg::InitLevelControls()
{
    // Master column: range 0-66, value type 25, scale 1.0, horizontal fader.
    SetUpLevelColumn({&m_editMaster, &m_spinMaster, &m_sliderMaster, 2568, 2569, 2570, 66, 25, 1.0, 357, 358,
                      {33, 10, 1, 7}, false},
                     this);
    // The six music columns take ids by offset. For example, column 2 gets edit 3002, spin 3012,
    // fader 3022 and channel button 4462.
    for (int n = 0; n < kMusicColumns; ++n) {
        const UINT i = UINT(n);
        const std::size_t k = std::size_t(n);
        SetUpLevelColumn({&m_editMusic[k], &m_spinMusic[k], &m_sliderMusic[k], 3000 + i, 3010 + i, 3020 + i, 600,
                          23, 0.1, 388, 387, {0, 8, 0, 8}, true},
                         this);
        m_btnChannel[k].SubclassDlgItem(4460 + i, this);
        m_btnChannel[k].EnableHoverNotify(TRUE);
        // Stores the fader, edit and channel-button rectangles just after placement, so they are
        // the template's positions.
        m_rcMusic[k] = {m_sliderMusic[k].geometry(), m_editMusic[k].geometry(), m_btnChannel[k].geometry()};
    }
    // The seventh music spin, at id 3016, is only placed. It gets no buddy, range or id here.
    TakeDlgItemPlace(&m_spinMusic[kMusicColumns], this, 3016);
    // The eight gain columns match the music columns' range and scale and differ only in ids and
    // bitmaps. Output 5 uses 3035, 3045, 3055 and meter 4805.
    for (int n = 0; n < kColumns; ++n) {
        const UINT i = UINT(n);
        const std::size_t k = std::size_t(n);
        SetUpLevelColumn({&m_editGain[k], &m_spinGain[k], &m_sliderGain[k], 3030 + i, 3040 + i, 3050 + i, 600, 23,
                          0.1, 539, 538, {0, 8, 0, 8}, true},
                         this);
        m_lamps[k].SubclassDlgItem(4800 + i, this);
        m_lamps[k].InitLayout();
    }
}

// Only the on/off and placeholder buttons get bitmaps here. Unmute, polarity, speaker-image and
// unit buttons get theirs in ApplyLanguage.
void CLevel_Delay_Dlg::InitButtons()
{
    m_btnUnmute.SubclassDlgItem(2755, this);
    m_btnUnmute.EnableHoverNotify(TRUE);
    for (int n = 0; n < kColumns; ++n) {
        const UINT i = UINT(n);
        const std::size_t k = std::size_t(n);
        m_btnOnOff[k].SubclassDlgItem(3060 + i, this);
        m_btnOnOff[k].SetBitmaps(529, 530, 531, 526, 527, 528);
        m_btnOnOff[k].SetDisabledBitmaps(4376, 4377);
        m_btnOnOff[k].EnableHoverNotify(TRUE);
        m_btnPolarity[k].SubclassDlgItem(3070 + i, this);
        m_btnPolarity[k].EnableHoverNotify(TRUE);
        m_btnSpeakerImage[k].SubclassDlgItem(2696 + i, this);
        m_btnPlaceholder[k].SubclassDlgItem(2791 + i, this);
        m_btnPlaceholder[k].SetDisabledBitmaps(4200, 4200);
    }
    for (int u = 0; u < 3; ++u)
        m_btnUnit[std::size_t(u)].SubclassDlgItem(2683 + UINT(u), this);
}

void CLevel_Delay_Dlg::InitDelayPositions()
{
    // The delay spin's top is 1920 when g_bSampleRate96k is set, 960 otherwise.
    const int delayMax = g_bSampleRate96k ? 1920 : 960;
    const int type = g_nLevelDelayUnit == 2 ? 1 : g_nLevelDelayUnit == 3 ? 2 : 0;
    // Slot k gets edit 6000+k, spin 6020+k and a spin button 5800+k, which is created inside the
    // edit and bound to the spin. For example, slot 3 gets 6003, 6023 and 5803. Each slot starts
    // at 0.
    for (int k = 0; k < kDelaySlots; ++k) {
        const UINT i = UINT(k);
        CNumEdit& edit = m_editDelay[std::size_t(k)];
        CNumSpin& spin = m_spinDelay[std::size_t(k)];
        TakeDlgItemPlace(&edit, this, 6000 + i);
        TakeDlgItemPlace(&spin, this, 6020 + i);
        spin.SetDlgCtrlID(6020 + i);
        spin.SetBuddy(&edit);
        spin.SetRange32(0, delayMax);
        spin.SetStepMode(CNumSpin::kDistanceMode);
        edit.SetValueType(type);
        edit.LimitText(10);
        edit.CreateSpinBtn(5800 + i);
        edit.SpinBtn().SetBitmaps(800, 801, 802, 803);
        edit.BindSpinBtn(5800 + i, &spin);
        spin.SetPos(0);
    }
    // Code 0 is skipped. The array index is the table's button id minus 6040, so an id of 6045
    // lands in m_btnPosition[5]. The checked look uses the third image for all three states.
    for (int code = 1; code < level_delay::kCodeCount; ++code) {
        const level_delay::SpeakerPosition& p = level_delay::kPositions[std::size_t(code)];
        CBtnPng& button = m_btnPosition[std::size_t(p.button - 6040)];
        button.SubclassDlgItem(p.button, this);
        button.LoadPngs(p.png[0], p.png[1], p.png[2]);
        button.LoadCheckedPngs(p.png[2], p.png[2], p.png[2]);
        button.EnableHoverNotify(TRUE);
    }
    // Each group button takes six consecutive skins from its entry: three unchecked, then three
    // checked. For example, the first button (6810) uses 7330-7332 and 7333-7335.
    static constexpr UINT kGroupLooks[] = {7330, 7340, 7410, 7390, 7400, 7350, 7440, 7420, 7430, 7360, 7370, 7380};
    for (std::size_t g = 0; g < m_btnGroup.size(); ++g) {
        m_btnGroup[g].SubclassDlgItem(kGroupButtonIds[g], this);
        m_btnGroup[g].LoadPngs(kGroupLooks[g], kGroupLooks[g] + 1, kGroupLooks[g] + 2);
        m_btnGroup[g].LoadCheckedPngs(kGroupLooks[g] + 3, kGroupLooks[g] + 4, kGroupLooks[g] + 5);
    }
}

// Only the first kMusicInputs music edits are refreshed, so columns 4 and 5 are left as they are.
void CLevel_Delay_Dlg::ApplyLanguage()
{
    const bool zh = g_nLanguage != 0;
    m_editMaster.RefreshLanguage();
    for (int n = 0; n < kMusicInputs; ++n)
        m_editMusic[std::size_t(n)].RefreshLanguage();
    for (CNumEdit& edit : m_editGain)
        edit.RefreshLanguage();
    for (CNumEdit& edit : m_editDelay)
        edit.RefreshLanguage();
    UpdateInputButtonImages();
    const UINT unmute = zh ? 4900 : 4890;
    m_btnUnmute.SetBitmaps(unmute, unmute + 1, unmute + 2, unmute + 3, unmute + 4, unmute + 5);
    for (int n = 0; n < kColumns; ++n) {
        const std::size_t k = std::size_t(n);
        // With no record tree the code is taken as 0. Otherwise the output's code passes through
        // SafeCode.
        const UINT code = UINT(level_delay::SafeCode(m_pData ? SpeakerCodeOfOutput(n) : 0));
        // The image is the language base plus the code. For example, code 3 with zh set gives
        // 4233.
        m_btnSpeakerImage[k].SetDisabledBitmaps((zh ? 4230 : 4200) + code, (zh ? 4230 : 4200) + code);
        const UINT pol = zh ? 4380 : 4370;
        m_btnPolarity[k].SetBitmaps(pol, pol + 1, pol + 2, pol + 3, pol + 4, pol + 5);
        m_btnPolarity[k].SetDisabledBitmaps(zh ? 4388 : 4378, zh ? 4389 : 4379);
    }
    for (int u = 0; u < 3; ++u) {
        // Each unit has three skins from the language base. Unit 1 in zh starts at 4333, and its
        // third skin fills the last four states.
        const UINT first = (zh ? 4330 : 4320) + UINT(3 * u);
        m_btnUnit[std::size_t(u)].SetBitmaps(first, first + 1, first + 2, first + 2, first + 2, first + 2);
    }
    // Repaints so paintEvent draws the background of the new language.
    update();
}
