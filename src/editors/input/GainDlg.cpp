// The master-level strip's window, its set-up and the operations its view uses.
#include "editors/input/GainDlg.h"

#include "controls/common/DlgItemPlace.h"
#include "platform/ui/SharedDrawing.h"
#include "platform/ui/SkinService.h"
#include "res/InputDialogTemplates.h"

#include <QPainter>

namespace {
constexpr int kLevelType = 25;
constexpr UINT kMuteSounding = 1007, kMuteHover = 1006, kMuted = 1008;
constexpr UINT kMinusFace = 1211, kMinusHover = 1212;
constexpr UINT kPlusFace = 1208, kPlusHover = 1209;
} // namespace

CGainDlg::CGainDlg(QWidget* parent) : HostedDialog(res::kDlgGainStrip, parent)
{
}

bool CGainDlg::OnInitDialog()
{
    m_btnMinus.SubclassDlgItem(res::kIdGainMinus, this);
    m_btnPlus.SubclassDlgItem(res::kIdGainPlus, this);
    m_btnMute.SubclassDlgItem(res::kIdGainMute, this);
    TakeDlgItemPlace(&m_editLevel, this, res::kIdGainEdit);
    TakeDlgItemPlace(&m_spinLevel, this, res::kIdGainSpin);
    TakeDlgItemPlace(&m_sliderLevel, this, res::kIdGainFader);
    m_cbList.SubclassDlgItem(res::kIdGainList, this);
    // The list gets its bitmaps and entries from the view but starts disabled.
    m_cbList.setEnabled(false);

    // The spin is the edit's buddy and holds the step 0-kMaxStep. The edit shows it with scale 1
    // and offset kStepOffset, so step 66 shows as 6 and step 60 as 0. The slider takes the same
    // range, so all three agree on one step.
    m_spinLevel.SetBuddy(&m_editLevel);
    m_spinLevel.SetRange32(0, kMaxStep);
    m_editLevel.SetScale(1.0);
    m_editLevel.SetOffset(kStepOffset);
    m_editLevel.SetValueType(kLevelType);
    m_editLevel.setFont(g_fontArial14B);
    m_editLevel.setAlignment(Qt::AlignCenter);
    m_editLevel.SetBuddySlider(&m_sliderLevel);
    // No redraw here: the margins and horizontal layout are still to be set.
    m_sliderLevel.SetRange(0, kMaxStep, FALSE);
    m_sliderLevel.SetMargin(9, 6, 9, 3);
    m_sliderLevel.SetVertical(FALSE);

    m_btnMute.SetBitmaps(kMuteSounding, kMuteHover, kMuted, kMuted, kMuted, kMuteSounding);
    m_cbList.CreateDropList(this, res::kIdGainList);
    m_cbList.EnableHoverNotify(TRUE);
    m_btnPlus.SetBitmaps(kPlusFace, kPlusHover, kPlusHover);
    m_btnMinus.SetBitmaps(kMinusFace, kMinusHover, kMinusHover);
    return true;
}

void CGainDlg::SetBackground(UINT bitmap)
{
    m_bmpBack = platform::ui::LoadSkin(bitmap);
    update();
}

// The open bitmap is not used: the list gets the normal bitmap for both of its states.
void CGainDlg::SetListBitmaps(UINT normal, UINT)
{
    m_cbList.SetBitmaps(normal, normal);
}

void CGainDlg::AddListString(const QString& text)
{
    m_cbList.AddString(text);
}

void CGainDlg::SetListCurSel(int index)
{
    m_cbList.SetCurSel(index);
}

void CGainDlg::SetSliderChannelBitmaps(UINT channel, UINT active, BOOL transparent, COLORREF key, int x, int y)
{
    m_sliderLevel.SetBitmapChannel(channel, active, transparent, key, x, y);
}

void CGainDlg::SetSliderThumbBitmaps(UINT thumb, UINT active, BOOL transparent, COLORREF key, int x, int y)
{
    m_sliderLevel.SetBitmapThumb(thumb, active, transparent, key, x, y);
}

void CGainDlg::SetSliderRange(int min, int max, BOOL redraw)
{
    m_sliderLevel.SetRange(min, max, redraw);
}

// Moves the fader and the spin together; unlike the control handlers, it posts nothing itself.
void CGainDlg::SetStep(int step)
{
    m_sliderLevel.SetRawPos(step);
    m_spinLevel.SetPos(step);
}

// The step comes from the edit's value through the spin, which takes it as its position; that is
// why the spin member is mutable.
int CGainDlg::GetStep() const
{
    return m_spinLevel.ReadBuddyValue();
}

void CGainDlg::SetMuteCheck(BOOL muted)
{
    m_btnMute.SetCheck(muted);
}

void CGainDlg::RefreshEditLanguage()
{
    m_editLevel.RefreshLanguage();
}

// The background skin is drawn unscaled at the origin; with no skin set, a null pixmap draws
// nothing.
void CGainDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_bmpBack);
}
