// The page's controls set up once, each family from one table: they take the places of the template's items,
// then get their ranges, value types, faces and companions.
#include "editors/output/OutputDlg.h"

#include "controls/common/DlgItemPlace.h"
#include "model/filters/ValueTables.h"
#include "model/image/ImageRanges.h"
#include "platform/ui/SharedDrawing.h"
#include "res/SkinTable.h"

#include <QLabel>

namespace {

// COLORREF values, with red in the low byte, green in the next and blue in bits 16 to 23, as
// OnCtlColor unpacks them.
constexpr COLORREF kBandNumberColor = 0xAB9C93;
constexpr COLORREF kStaticTextColor = 0xAEA19A;
constexpr int kBandNumberHeight = 14;

// Bitmap ids of one fader, handed in this order to SetBitmapChannel (channel, channelActive) and
// SetBitmapThumb (thumb, thumbActive).
struct FaderFaces {
    UINT channel, channelActive, thumb, thumbActive;
};

} // namespace

// Runs each family's set-up once; OnCtlColor is called here directly, so the statics keep the grey
// set at this point.
void COutputDlg::InitControls()
{
    m_graph.SubclassDlgItem(4000, this);
    InitBandColumns();
    InitNumericEdits();
    InitFaders();
    InitButtons();
    InitSpeakerButtons();
    InitLists();
    InitSubPanels();
    OnCtlColor();
}

// For band b, every binding's edit and spin take template items editBase + b and spinBase + b;
// with a base of 5200, band 3 takes item 5203. The spin becomes the edit's buddy and holds the
// lo..hi range, while the edit gets the binding's value type, scale and offset.
void COutputDlg::InitBandColumns()
{
    for (int b = 0; b < kBandCount; ++b) {
        EqBandColumn& band = m_bands[std::size_t(b)];
        const UINT i = UINT(b);
        for (const BandFieldBinding& f : kBandFields) {
            CNumEdit& edit = band.*f.edit;
            CNumSpin& spin = band.*f.spin;
            TakeDlgItemPlace(&edit, this, f.editBase + i);
            TakeDlgItemPlace(&spin, this, f.spinBase + i);
            spin.SetBuddy(&edit);
            edit.SetValueType(f.valueType);
            edit.SetScale(f.scale);
            edit.SetOffset(f.offset);
            spin.SetRange32(f.lo, f.hi);
            edit.setFont(g_fontArial12);
            // Five digits need the whole narrow column: the edit's own side margins would clip "20000".
            edit.setTextMargins(-1, 0, -1, 0);
        }
        // The fader gets its id before it takes the template's place, in the same order InitFaders
        // uses.
        band.fader.SetDlgCtrlID(5100 + i);
        TakeDlgItemPlace(&band.fader, this, 5100 + i);
        band.fader.SetBitmapChannel(615, 610);
        band.fader.SetBitmapThumb(611, 613);
        // With the 320 - thumb rule, thumbs 0..240 stand for gain indexes 320..80; OnBandFader
        // turns thumb 80 into index 240.
        band.fader.SetRange(0, 240);
        band.fader.SetValueMode(10); // thumb position 320 - gain index: +12 dB at the top
        band.fader.SetMargin(9, 4, 1, 3);
        band.fader.EnableHoverNotify(TRUE);
        // Buddies are set both ways, so the fader and the gain edit each know the other.
        band.fader.SetBuddyEdit(&band.gain);
        band.gain.SetBuddySlider(&band.fader);

        // Label ids run from 5280 + b and show b + 1, so band 0 reads "1".
        band.number.SubclassDlgItem(5280 + i, this);
        band.number.SetText(QString::number(b + 1));
        band.number.SetTextStyle({}, kBandNumberHeight, kBandNumberColor, 1);

        band.bypass.SubclassDlgItem(5320 + i, this);
        band.bypass.SetBitmaps(8832, 8833, 8833, 8830, 8831, 8831);
        band.bypass.EnableHoverNotify(TRUE);
    }
}

// Every row is set up by the same steps: template places, a spin id, the buddy, scale and offset,
// value type with its unit text, range, text limit and font.
void COutputDlg::InitNumericEdits()
{
    struct EditRow {
        CNumEdit* edit;
        CNumSpin* spin;
        UINT editId, spinId;
        int lo, hi, type;
        double scale, offset;
        int maxChars;
        const QFont* font;
        const char* unit;
    };
    // Read once, so the delay edit and its three hidden views all share one upper bound.
    const int delayMax = MaxDelaySteps();
    const EditRow rows[] = {
        {&m_editAttack, &m_spinAttack, 2806, 2848, 20, 200, 34, 1.0, 20.0, 6, &g_fontArial14B, ""},
        {&m_editRelease, &m_spinRelease, 2807, 2849, kReleaseMin, kReleaseMax, 8, 20.0, 20.0, 6, &g_fontArial14B, ""},
        {&m_editGain, &m_spinGain, 2827, 2829, 0, kOutputGainMax, 23, 0.1, 60.0, 6, &g_fontArial14B, ""},
        {&m_editDelay, &m_spinDelay, 2817, 2828, 0, delayMax, 0, 1.0, 0.0, 5, &g_fontArial14B, ""},
        {&m_editGain2, &m_spinGain2, 4002, 4003, 0, 600, 23, 0.1, 60.0, 6, &g_fontArial14B, ""},
        {&m_editHpfFreq, &m_spinHpfFreq, 1004, 1351, kBandFreqMin, kBandFreqMax, 8, 1.0, 0.0, 7, &g_fontArial14B, ""},
        {&m_editLpfFreq, &m_spinLpfFreq, 1005, 1352, kBandFreqMin, kBandFreqMax, 8, 1.0, 0.0, 7, &g_fontArial14B, ""},
        {&m_editDelayViews[0], &m_spinDelayViews[0], 4010, 4013, 0, delayMax, 0, 1.0, 0.0, 10, &g_fontArial14B, "MS"},
        {&m_editDelayViews[1], &m_spinDelayViews[1], 4011, 4014, 0, delayMax, 1, 1.0, 0.0, 10, &g_fontArial14B, "CM"},
        {&m_editDelayViews[2], &m_spinDelayViews[2], 4012, 4015, 0, delayMax, 2, 1.0, 0.0, 10, &g_fontArial14B, "INCH"},
    };
    for (const EditRow& r : rows) {
        TakeDlgItemPlace(r.edit, this, r.editId);
        TakeDlgItemPlace(r.spin, this, r.spinId);
        // The spin keeps its own id; StepGroupDelay chooses the ms, cm or inch step by the view
        // spins' ids 4013 to 4015.
        r.spin->SetDlgCtrlID(r.spinId);
        r.spin->SetBuddy(r.edit);
        r.edit->SetScale(r.scale);
        r.edit->SetOffset(r.offset);
        r.edit->SetValueType(r.type, QString::fromLatin1(r.unit));
        r.spin->SetRange32(r.lo, r.hi);
        r.edit->LimitText(r.maxChars);
        r.edit->setFont(*r.font);
    }
    // The delay spin starts at 0 until a refresh shows the output's delay.
    m_spinDelay.SetPos(0);
    // The hidden delay views step by distance and carry an arrow bar each.
    constexpr UINT kArrowBarIds[] = {4016, 4017, 4018};
    // View k gets arrow bar kArrowBarIds[k] (4016 + k), bound to that view's spin, which steps in
    // distance mode.
    for (std::size_t k = 0; k < m_editDelayViews.size(); ++k) {
        m_spinDelayViews[k].SetStepMode(CNumSpin::kDistanceMode);
        m_spinDelayViews[k].SetPos(0);
        m_editDelayViews[k].CreateSpinBtn(kArrowBarIds[k]);
        m_editDelayViews[k].SpinBtn().SetBitmaps(804, 805, 806, 807);
        m_editDelayViews[k].BindSpinBtn(kArrowBarIds[k], &m_spinDelayViews[k]);
    }
}

// Each row's fader gets its id, place, orientation, faces, range 0..range and margins; the
// polarity fader's range of 0..1 gives it two positions.
void COutputDlg::InitFaders()
{
    struct FaderRow {
        CBitmapSlider* fader;
        UINT id;
        FaderFaces faces;
        int range;
        bool vertical;
        int margins[4];
    };
    const FaderRow rows[] = {
        {&m_sliderGain, 2826, {281, 1338, 358, 280}, 600, false, {1, 6, 1, 5}},
        {&m_sliderGain2, 4004, {281, 283, 280, 282}, 600, false, {11, 4, 1, 4}},
        {&m_sliderPolarity, 2853, {1175, 0, 1178, 0}, 1, false, {28, 47, 15, 0}},
    };
    for (const FaderRow& r : rows) {
        r.fader->SetDlgCtrlID(r.id);
        TakeDlgItemPlace(r.fader, this, r.id);
        r.fader->SetVertical(r.vertical);
        r.fader->SetBitmapChannel(r.faces.channel, r.faces.channelActive);
        // The third argument is true only for the second gain fader.
        r.fader->SetBitmapThumb(r.faces.thumb, r.faces.thumbActive, r.fader == &m_sliderGain2);
        r.fader->SetRange(0, r.range);
        r.fader->SetMargin(r.margins[0], r.margins[1], r.margins[2], r.margins[3]);
    }
    // The gain fader shows the gain as it stands (position = gain), with the edit as its buddy.
    m_sliderGain.SetValueMode(33);
    // Buddies are set both ways, as they are for the band faders.
    m_editGain.SetBuddySlider(&m_sliderGain);
    m_sliderGain.SetBuddyEdit(&m_editGain);
    // The second gain fader gets the same value mode, with hover notification and a two-way buddy.
    m_sliderGain2.SetValueMode(33);
    m_sliderGain2.EnableHoverNotify(TRUE);
    m_sliderGain2.SetBuddyEdit(&m_editGain2);
    m_editGain2.SetBuddySlider(&m_sliderGain2);
}

void COutputDlg::InitButtons()
{
    m_btnAllBypass.SubclassDlgItem(1976, this);
    m_btnEqMode.SubclassDlgItem(5686, this);
    m_btnResetEq.SubclassDlgItem(5687, this);
    m_btnMute.SubclassDlgItem(1001, this);
    // Mute and polarity each get six faces; the other subclassed buttons get no faces in this
    // routine.
    m_btnMute.SetBitmaps(526, 530, 528, 528, 528, 526);
    m_btnPolarity.SubclassDlgItem(2825, this);
    m_btnPolarity.SetBitmaps(4380, 4381, 4383, 4383, 4384, 4380);
    m_btnLanguage.SubclassDlgItem(5311, this);
    m_btnLanguage.SetDisabledBitmaps(797, 796);
    m_btnInputChannel.SubclassDlgItem(5688, this);
    // The input channel button is disabled from the start.
    m_btnInputChannel.setEnabled(false);
    m_btnPage2.SubclassDlgItem(5689, this);
    ApplyLanguageSkins();
}

// Seven drop lists: each one is subclassed, given its normal and open faces, and creates a drop
// list that notifies through its notifyId.
void COutputDlg::InitLists()
{
    struct ListRow {
        CComBoxBtn* list;
        UINT id, notifyId, normal, open;
    };
    const ListRow rows[] = {
        {&m_cbHpfFamily, 1010, 1014, 701, 702}, {&m_cbHpfSlope, 1012, 1015, 701, 702},
        {&m_cbLpfFamily, 1011, 1016, 701, 702}, {&m_cbLpfSlope, 1013, 1017, 701, 702},
        {&m_cbHpfIso, 4703, 1100, 701, 702},    {&m_cbLpfIso, 4704, 1101, 701, 702},
        {&m_cbDelayUnit, 4001, 1102, 870, 872},
    };
    for (const ListRow& r : rows) {
        r.list->SubclassDlgItem(r.id, this);
        r.list->SetBitmaps(r.normal, r.open);
        r.list->CreateDropList(this, r.notifyId);
        r.list->EnableHoverNotify(TRUE);
    }
    FillFamilyList(m_cbHpfFamily);
    FillFamilyList(m_cbLpfFamily);
    FillSlopeList(m_cbHpfSlope);
    FillSlopeList(m_cbLpfSlope);
    // OnHpfIsoSelected maps selection sel to g_nIsoFreq[sel], so these 31 texts must follow that
    // table's order.
    static constexpr const char* kIsoTexts[] = {
        "20Hz",   "25Hz",    "32Hz",   "40Hz",    "50Hz",   "63Hz",   "80Hz",    "100Hz",   "125Hz",   "160Hz",  "200Hz",
        "250Hz",  "315Hz",   "400Hz",  "500Hz",   "630Hz",  "800Hz",  "1.0KHz",  "1.25KHz", "1.6KHz",  "2.0KHz", "2.5KHz",
        "3.15KHz", "4.0KHz", "5.0KHz", "6.3KHz", "8.0KHz", "10.0KHz", "12.5KHz", "16.0KHz", "20.0KHz"};
    // The high-pass and low-pass ISO lists get the same texts.
    for (CComBoxBtn* iso : {&m_cbHpfIso, &m_cbLpfIso})
        for (const char* text : kIsoTexts)
            iso->AddString(QString::fromLatin1(text));
    FillDelayUnitList();
}

// The lines panel is placed at (1225, 15), 40 by 320, and shown. The delay-unit selector, owned by
// the page, sits at (13, 241), 130 by 211, and starts hidden.
void COutputDlg::InitSubPanels()
{
    // The owner is set before Create, so the panel has it from the moment it exists.
    m_dlgLines.m_pOwnerPage = m_curveOwner.get();
    m_dlgLines.Create();
    m_dlgLines.MoveWindow(1225, 15, 40, 320);
    m_dlgLines.show();

    m_dlgDelayUnit.m_pOwner = this;
    m_dlgDelayUnit.Create();
    m_dlgDelayUnit.MoveWindow(13, 241, 130, 211);
    m_dlgDelayUnit.hide();
    // Choice 1 is what OnDelayUnitChoice turns into value type 0, the ms view.
    m_dlgDelayUnit.SetChoice1(TRUE);

    // qobject_cast gives null when item 2883 is no QLabel, and then the font step is skipped.
    if (auto* caption = qobject_cast<QLabel*>(GetDlgItem(2883)))
        caption->setFont(g_fontArial16Bold);
}

// The plain statics (caption and decorations) draw their text in the page's grey over its background.
void COutputDlg::OnCtlColor()
{
    // These are the caption (2883) and the decoration statics 5080 to 5085; an id that is not a
    // QLabel is passed over.
    for (UINT id : {2883u, 5080u, 5081u, 5082u, 5083u, 5084u, 5085u})
        if (auto* label = qobject_cast<QLabel*>(GetDlgItem(id))) {
            QPalette pal = label->palette();
            // The COLORREF's low byte is red, so the channels are unpacked low to high into
            // QColor's red, green and blue.
            pal.setColor(QPalette::WindowText, QColor(int(kStaticTextColor & 0xFF), int((kStaticTextColor >> 8) & 0xFF),
                                                      int((kStaticTextColor >> 16) & 0xFF)));
            label->setPalette(pal);
            // With no filled background, the page's own background shows behind the text.
            label->setAutoFillBackground(false);
        }
}
