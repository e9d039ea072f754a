// The input page's one-time set-up, its two EQ layouts and its language: the controls take the places of the
// template's items, get their ranges, value types and faces, and the places the layouts move them to are captured.
#include "editors/input/InPutDlg.h"

#include "controls/common/DlgItemPlace.h"
#include "editors/input/SystemBytes.h"
#include "model/records/ViewState.h"
#include "platform/Language.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SharedDrawing.h"
#include "platform/ui/SkinService.h"

#include <QMenu>

using namespace res::input_page;

namespace {

constexpr UINT kBackEn = 383, kBackZh = 389;
constexpr int kEditChars = 5;
constexpr int kLabelHeight = 14;
// The fader thumb skins: normal, active, disabled.
constexpr UINT kThumb = 626, kThumbActive = 627, kThumbDisabled = 628;
// Fader positions run from 0 to 240.
constexpr int kFaderRange = 240;
constexpr int kGainFaderMode = 10;
// The selector panel's top-left corner, in page coordinates.
constexpr QPoint kSelectorPlace(221, 462);

// Faces of a button by language: normal, hover, down, checked normal, checked hover, checked down; then disabled
// unchecked and checked.
struct LanguageFaces {
    // Eight faces per language, in the order given above; zh is chosen for any nonzero
    // g_nLanguage.
    UINT zh[8], en[8];
};
constexpr LanguageFaces kResetFaces = {{7004, 7003, 7003, 7004, 7003, 7003, 7012, 7013},
                                       {359, 360, 360, 359, 360, 360, 7022, 7023}};
constexpr LanguageFaces kBypassAllFaces = {{7000, 7005, 7005, 7002, 7001, 7001, 7010, 7011},
                                           {8820, 8821, 8821, 8822, 8823, 8823, 7020, 7021}};
// Unchecked shows the P.EQ face and checked the G.EQ face, in Chinese as in English.
constexpr LanguageFaces kEqModeFaces = {{746, 745, 745, 744, 747, 747, 753, 755},
                                        {740, 743, 743, 742, 741, 741, 749, 751}};

void ApplyFaces(CBitButton& button, const LanguageFaces& faces)
{
    const UINT* f = g_nLanguage != 0 ? faces.zh : faces.en;
    button.SetBitmaps(f[0], f[1], f[2], f[3], f[4], f[5]);
    button.SetDisabledBitmaps(f[6], f[7]);
}

// A button whose third face serves for down and every checked state.
void ApplyTriple(CBitButton& button, UINT first)
{
    // For example, a first face of 679 gives 679 normal, 680 hover, and 681 for down and all three
    // checked states.
    button.SetBitmaps(first, first + 1, first + 2, first + 2, first + 2, first + 2);
}

} // namespace

// m_bHasWindow turns true only after InitControls. Until then, ApplyLanguage skips
// UpdateSourceImages, and RefreshFromRecord and OnInputChannelChanged return at once.
bool CInPutDlg::OnInitDialog()
{
    SkinnedDialog::OnInitDialog();
    m_bmpBackEn = platform::ui::LoadSkin(kBackEn);
    m_bmpBackZh = platform::ui::LoadSkin(kBackZh);
    m_pHiLabel = nullptr;
    m_pHiEdit = nullptr;
    InitControls();
    m_bHasWindow = true;
    return true;
}

// The order matters. The graph is attached to the tree only if AttachData came first. InitButtons
// captures m_rcChannel, which ApplyChannelSet then uses to close up the channel column.
void CInPutDlg::InitControls()
{
    m_menuSource = platform::ui::LoadMenu(kMenuSource, this);
    TakeDlgItemPlace(&m_graph, this, kIdGraph);
    if (m_pData)
        AttachGraph();
    else
        m_graph.InitLayout();
    InitBandColumns();
    InitButtons();
    CreateSelectorPanel();
    ApplyChannelSet();
}

// Every one of the kBandCount columns is set up, but layout places are captured only for the first
// kShownBands.
void CInPutDlg::InitBandColumns()
{
    for (int b = 0; b < kBandCount; ++b) {
        EqBandColumn& band = m_bands[std::size_t(b)];
        const UINT i = UINT(b);
        for (const BandFieldBinding& f : kInBandFields) {
            CNumEdit& edit = band.*f.edit;
            CNumSpin& spin = band.*f.spin;
            TakeDlgItemPlace(&edit, this, f.editBase + i);
            TakeDlgItemPlace(&spin, this, f.spinBase + i);
            edit.LimitText(kEditChars);
            edit.setFont(g_fontArial12);
            spin.SetBuddy(&edit);
            // The range before the value type: the spins step by one, so a frequency edit's arrow keys move by a
            // hertz instead of along the display frequencies.
            spin.SetRange32(f.lo, f.hi);
            edit.SetValueType(f.valueType);
            edit.SetScale(f.scale);
            edit.SetOffset(f.offset);
        }
        TakeDlgItemPlace(&band.fader, this, kFaderBase + i);
        // The template place is kept, and set back at the end of the fader's set-up, so the fader
        // ends on its template rectangle.
        const QRect faderPlace = band.fader.geometry();
        band.fader.SetBitmapChannel(615, 610);
        band.fader.SetBitmapThumb(kThumb, kThumbActive, TRUE);
        band.fader.SetBitmapThumbDisabled(kThumbDisabled);
        band.fader.SetRange(0, kFaderRange);
        band.fader.EnableHoverNotify(TRUE);
        // The first band's fader has no left margin, and every other band's has 15.
        band.fader.SetMargin(b == 0 ? 0 : 15, 1, 1, 1);
        band.fader.SetValueMode(kGainFaderMode);
        // The fader and the gain edit are made buddies of each other, in both directions.
        band.fader.SetBuddyEdit(&band.gain);
        band.gain.SetBuddySlider(&band.fader);
        band.fader.setGeometry(faderPlace);

        band.number.SubclassDlgItem(kBandLabelBase + i, this);
        band.number.SetTextStyle({}, kLabelHeight, 0, 1);

        band.bypass.SubclassDlgItem(kBypassBase + i, this);
        band.bypass.SetBitmaps(8832, 8833, 8833, 8830, 8831, 8831);
        band.bypass.EnableHoverNotify(TRUE);
        band.bypass.SetCheck(FALSE);
        // Bands 0 and 1 keep the template position. For example, a fader whose left edge is at 300
        // puts band 5's bypass at 317, and band 10's at 318.
        if (b >= 2) {
            // Its left edge 17 pixels right of the fader's (one more under band 10).
            QRect r = band.bypass.geometry();
            r.moveLeft(faderPlace.left() + (b == 10 ? 18 : 17));
            band.bypass.setGeometry(r);
        }
        if (b < kShownBands) {
            BandPlaces& places = m_rcBand[std::size_t(b)];
            places.freq = band.freq.geometry();
            places.gain = band.gain.geometry();
            places.fader = faderPlace;
            // The G.EQ fader reaches from the Q edit's top down to the normal fader's
            // bottom-right, so it grows up into the rows of the hidden freq and Q edits.
            places.faderGeq = QRect(QPoint(faderPlace.left(), band.q.geometry().top()), faderPlace.bottomRight());
        }
    }
}

void CInPutDlg::InitButtons()
{
    m_btnBypassAll.SubclassDlgItem(kIdBypassAll, this);
    m_btnResetEq.SubclassDlgItem(kIdResetEq, this);
    m_btnEqMode.SubclassDlgItem(kIdEqMode, this);
    m_btnGainLegend.SubclassDlgItem(kIdGainLegend, this);
    m_btnChannelPicture.SubclassDlgItem(kIdChannelPicture, this);
    m_btnSource.SubclassDlgItem(kIdSource, this);
    m_btnOneWay.SubclassDlgItem(kIdOneWay, this);
    m_btnTwoWay.SubclassDlgItem(kIdTwoWay, this);
    for (int m = 0; m < 3; ++m)
        m_btnMode[std::size_t(m)].SubclassDlgItem(kIdModeBase + UINT(m), this);
    for (int k = 0; k < kChannelButtons; ++k)
        m_btnChannel[std::size_t(k)].SubclassDlgItem(kIdChannelBase + UINT(k), this);

    m_btnSource.setFont(g_fontArial16Heavy);
    m_btnGainLegend.SetDisabledBitmaps(797, 796);
    m_btnSource.SetBitmaps(722, 723, 723);
    m_btnChannelPicture.SetDisabledBitmaps(452, 452);
    // ApplyLanguage runs here, while m_bHasWindow is still false, so it leaves the source button's
    // images alone.
    ApplyLanguage();
    // Captured before ApplyChannelSet moves the buttons, so m_rcChannel holds the template places.
    for (int k = 0; k < kChannelButtons; ++k)
        m_rcChannel[std::size_t(k)] = m_btnChannel[std::size_t(k)].geometry();
}

void CInPutDlg::CreateSelectorPanel()
{
    m_dlgSelector.setParent(this);
    m_dlgSelector.Create();
    // The panel sends its notices to the page's window.
    m_dlgSelector.SetNotifyWnd(GetSafeHwnd());
    m_dlgSelector.move(kSelectorPlace);
    m_dlgSelector.show();
}

// A nonzero bGeq hides the freq and Q edits, moves each gain edit into its freq edit's place and
// gives the fader its taller place. The first, middle and last faders get their own channel skins.
// Only the G.EQ branch resets the thumb.
void CInPutDlg::LayoutForEqMode(BOOL bGeq)
{
    for (int b = 0; b < kShownBands; ++b) {
        EqBandColumn& band = m_bands[std::size_t(b)];
        const BandPlaces& places = m_rcBand[std::size_t(b)];
        const bool first = b == 0, last = b == kShownBands - 1;
        band.freq.setVisible(!bGeq);
        band.q.setVisible(!bGeq);
        if (bGeq) {
            band.fader.SetBitmapThumb(kThumb, kThumbActive, TRUE);
            band.fader.SetBitmapChannel(first ? 621 : last ? 622 : 620);
        } else {
            band.fader.SetBitmapChannel(first ? 624 : last ? 625 : 623);
        }
        band.gain.setGeometry(bGeq ? places.freq : places.gain);
        band.fader.setGeometry(bGeq ? places.faderGeq : places.fader);
    }
    // The gain legend is shown only in the G.EQ layout.
    m_btnGainLegend.setVisible(bGeq);
}

void CInPutDlg::ApplyLanguage()
{
    const bool chinese = g_nLanguage != 0;
    ApplyFaces(m_btnResetEq, kResetFaces);
    ApplyFaces(m_btnBypassAll, kBypassAllFaces);
    ApplyFaces(m_btnEqMode, kEqModeFaces);
    for (int m = 0; m < 3; ++m)
        ApplyTriple(m_btnMode[std::size_t(m)], (chinese ? 4420u : 679u) + 3u * UINT(m));
    ApplyTriple(m_btnOneWay, chinese ? 3140 : 3150);
    ApplyTriple(m_btnTwoWay, chinese ? 3143 : 3153);
    // The channel faces follow the input-off byte as it stands now.
    ApplyChannelButtonFaces(ReadSystemByte(kInputOffByte) != 0);
    if (m_bHasWindow)
        UpdateSourceImages();
    m_dlgSelector.Redraw();
    // The legend's checked state follows the language: checked in Chinese, unchecked in English.
    m_btnGainLegend.SetCheck(chinese);
    ShowChannelPicture();
    update();
}

// Channel buttons by language; while the input is switched off the first four show dimmed when checked.
void CInPutDlg::ApplyChannelButtonFaces(bool inputOff)
{
    const bool chinese = g_nLanguage != 0;
    for (int k = 0; k < kChannelButtons; ++k) {
        const UINT n = UINT(k);
        // For example, English button 2 gets 8102 normal and 8112 hover. Its checked face is 8122,
        // or 8212 while the input is off.
        const UINT normal = (chinese ? 8130 : 8100) + n, hover = (chinese ? 8140 : 8110) + n;
        UINT checked = (chinese ? 8150 : 8120) + n;
        if (inputOff && k < 4)
            checked = (chinese ? 8200 : 8210) + n;
        // The checked face also serves for the down state.
        m_btnChannel[std::size_t(k)].SetBitmaps(normal, hover, checked, checked, checked, checked);
    }
}
