// The mixing page's one-time set-up, which the view runs once the page's window exists and the view and the
// record tree are set.
#include "editors/input/MixInPutCom.h"

#include "controls/common/DlgItemPlace.h"
#include "model/document/SessionState.h"
#include "model/image/ImageRanges.h"
#include "model/records/ViewState.h"
#include "platform/Language.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/SharedDrawing.h"

#include <QLabel>

namespace {

// Bitmap ids for the faces of the fader, the level bar and the buttons, passed to
// SetBitmapChannel, SetBitmapThumb and SetBitmaps in SetUpSourceControls.
constexpr UINT kFaderThumb = 1305, kFaderThumbActive = 1309;
constexpr UINT kBarChannel = 1277, kBarThumb = 1278;
constexpr UINT kPlusFaces[] = {1249, 1250, 1251};
constexpr UINT kMinusFaces[] = {1252, 1253, 1254};
constexpr UINT kOnOffOff = 1307, kOnOffHover = 1306, kOnOffOn = 1308;
constexpr int kMaxLevel = kMixLevelMax;
// Passed both to the edit's SetValueType and to each slider's SetValueMode, so the edit and both
// sliders take the same value type.
constexpr int kMixLevelType = 33;
// Fader and bar margins: left, top, right, bottom.
constexpr int kMargins[] = {7, 8, 4, 0};

// A value label's text: grey on the page's background.
void SetUpLabel(QLabel& label)
{
    label.setFont(g_fontArial14B);
    label.setAlignment(Qt::AlignCenter);
    label.setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, QColor(0x7E, 0x80, 0x82));
    label.setPalette(palette);
}

} // namespace

void CMixInPutCom::BindControls()
{
    // The flag is set before any control is bound, so a second call returns at once and never
    // binds a control twice.
    if (m_bBound)
        return;
    m_bBound = true;
    for (std::size_t i = 0; i < kMixSources.size(); ++i) {
        const MixSource& s = kMixSources[i];
        m_btnLamp[i].SubclassDlgItem(s.lamp, this);
        m_btnMute[i].SubclassDlgItem(s.onOff, this);
        TakeDlgItemPlace(&m_sliderMeter[i], this, s.bar);
        // The cast gives nullptr when the item is missing or is not a QLabel, so every use of
        // m_staticLevel checks it first.
        m_staticLevel[i] = qobject_cast<QLabel*>(platform::ui::FindControl(this, s.label));
        m_btnMinus[i].SubclassDlgItem(s.minus, this);
        m_btnPlus[i].SubclassDlgItem(s.plus, this);
        TakeDlgItemPlace(&m_spinLevel[i], this, s.spin);
        TakeDlgItemPlace(&m_sliderLevel[i], this, s.fader);
        TakeDlgItemPlace(&m_editLevel[i], this, s.edit);
    }
}

void CMixInPutCom::InitControls()
{
    // Order matters here. Controls are bound before they are set up, and RefreshChannel runs last,
    // so each spin already has its buddy and its 0 to kMaxLevel range when the stored levels are
    // set.
    BindControls();
    m_MixNotice.nChannel = g_nCurOutCh;
    SetUpToolTips();
    for (const MixSource& s : kMixSources)
        SetUpSourceControls(s);
    for (std::size_t i = 0; i < kMixSources.size(); ++i) {
        // The level bar and the value label start hidden for every source, before UpdateLayout
        // runs.
        m_sliderMeter[i].hide();
        if (m_staticLevel[i])
            m_staticLevel[i]->hide();
    }
    UpdateLayout();
    RefreshChannel();
}

// Each level edit and fader names its source, in the language and for the device variant of this moment.
void CMixInPutCom::SetUpToolTips()
{
    for (std::size_t i = 0; i < kMixSources.size(); ++i) {
        const QString caption = MixSourceCaption(kMixSources[i], g_nLanguage, g_nDeviceVariant);
        m_editLevel[i].setToolTip(caption);
        m_sliderLevel[i].setToolTip(caption);
    }
}

void CMixInPutCom::SetUpSourceControls(const MixSource& s)
{
    const std::size_t i = std::size_t(s.number - 1);
    CBitmapSlider& fader = m_sliderLevel[i];
    CBitmapSlider& bar = m_sliderMeter[i];
    CNumEdit& edit = m_editLevel[i];
    CNumSpin& spin = m_spinLevel[i];

    // Each source group has one channel bitmap, used for both the normal and the active state.
    fader.SetBitmapChannel(s.faderChannel, s.faderChannel);
    fader.SetBitmapThumb(kFaderThumb, kFaderThumbActive);
    bar.SetBitmapChannel(kBarChannel, kBarChannel);
    bar.SetBitmapThumb(kBarThumb, kBarThumb);
    // The bar takes no mouse input: a click on it reaches the page.
    bar.setAttribute(Qt::WA_TransparentForMouseEvents);
    bar.setFocusPolicy(Qt::NoFocus);
    bar.SetHandCursor(false);

    // Spin, edit and fader are linked as buddies: spin to edit, edit to fader, fader back to edit.
    spin.SetBuddy(&edit);
    spin.SetRange32(0, kMaxLevel);
    edit.SetScale(1.0);
    edit.SetValueType(kMixLevelType);
    edit.SetBuddySlider(&fader);
    edit.setFont(g_fontArial14B);
    edit.setAlignment(Qt::AlignCenter);
    // The fader and the bar get the same value mode, orientation, range and margins, so a level
    // puts both thumbs at the same place.
    for (CBitmapSlider* slider : {&fader, &bar}) {
        slider->SetValueMode(kMixLevelType);
        slider->SetVertical(FALSE);
        slider->SetRange(0, kMaxLevel, FALSE);
        slider->SetMargin(kMargins[0], kMargins[1], kMargins[2], kMargins[3]);
    }
    fader.SetBuddyEdit(&edit);
    // A missing label is skipped, like everywhere else m_staticLevel is used.
    if (QLabel* label = m_staticLevel[i])
        SetUpLabel(*label);

    m_btnPlus[i].SetBitmaps(kPlusFaces[0], kPlusFaces[1], kPlusFaces[2]);
    m_btnMinus[i].SetBitmaps(kMinusFaces[0], kMinusFaces[1], kMinusFaces[2]);
    m_btnMute[i].SetBitmaps(kOnOffOff, kOnOffHover, kOnOffOn, kOnOffOn, kOnOffOn, kOnOffOff);
    // The lamp starts off in all three states. ShowOnOff later switches it by level.
    m_btnLamp[i].SetBitmaps(kLampOff, kLampOff, kLampOff);
}
