/*
 * A modal phase panel for one output that paints a skinned background and a "CH<n>  name" title,
 * and shows a polarity button and two horizontal bitmap sliders set up once in OnInitDialog. Each
 * show resets the title language, the polarity face and both sliders to 0. Refresh, called
 * separately, takes the polarity and the limiter attack and release times from m_pOutData. Slider
 * move messages are answered here and go no further, and Enter and Escape only take focus, so the
 * panel closes by its close box alone.
 */
#include "editors/output/PhaseSettingDlg.h"

#include "controls/common/DlgItemPlace.h"
#include "controls/common/ControlMessages.h"
#include "model/records/KTV_OutData.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/ui/SharedDrawing.h"
#include "platform/ui/SkinService.h"
#include "res/DialogTemplates.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr UINT kBackZh = 1173, kBackEn = 1174;
constexpr UINT kAttackChannel = 1205, kAttackThumb = 1177;
constexpr UINT kReleaseChannel = 1175, kReleaseThumb = 1206;
constexpr UINT kPolarityBaseZh = 4380, kPolarityBaseEn = 4370;
constexpr int kValueModeOffset20 = 34; // shows the position less 20
const QPoint kTitleAt(280, 40);

bool Chinese() { return g_nLanguage != 0; }

} // namespace

CPhaseSettingDlg::CPhaseSettingDlg(QWidget* parent) : SkinnedDialog(res::kDlgPhaseSettings, parent)
{
}

QString CPhaseSettingDlg::TitleText() const
{
    // m_nChannel counts from 0, so channel 3 with name "L" gives "CH4  L".
    return QStringLiteral("CH%1  ").arg(m_nChannel + 1) + m_strName;
}

bool CPhaseSettingDlg::OnInitDialog()
{
    TakeDlgItemPlace(&m_sliderAttack, this, kAttackSliderId);
    m_sliderAttack.SetBitmapChannel(kAttackChannel, kAttackChannel);
    m_sliderAttack.SetBitmapThumb(kAttackThumb, kAttackThumb, TRUE, 0xFF000000, 0, 0);
    // Attack runs 0-180 and release 0-19980, both in the same value mode.
    m_sliderAttack.SetRange(0, 180);
    m_sliderAttack.SetValueMode(kValueModeOffset20);
    m_sliderAttack.SetMargin(27, 61, 25, 0);
    m_sliderAttack.SetVertical(FALSE);
    m_sliderAttack.EnableHoverNotify(TRUE);

    TakeDlgItemPlace(&m_sliderRelease, this, kReleaseSliderId);
    m_sliderRelease.SetBitmapChannel(kReleaseChannel, kReleaseChannel);
    // Unlike the attack thumb, the release thumb is given only its bitmaps and keeps the slider's
    // defaults for transparency.
    m_sliderRelease.SetBitmapThumb(kReleaseThumb, kReleaseThumb);
    m_sliderRelease.SetRange(0, 19980);
    m_sliderRelease.SetValueMode(kValueModeOffset20);
    m_sliderRelease.SetMargin(27, 61, 28, 0);
    m_sliderRelease.SetVertical(FALSE);
    m_sliderRelease.EnableHoverNotify(TRUE);

    m_btnPolarity.SubclassDlgItem(kPolarityButtonId, this);
    return true;
}

// Each run starts as a new window would: the title and polarity in the current language, both sliders at 0 (the
// record's limiter times are not applied).
void CPhaseSettingDlg::showEvent(QShowEvent* event)
{
    // Set on every show, so a language change between runs shows in the next one.
    setWindowTitle(Chinese() ? GetLocalText("相位设置") : QStringLiteral("Sets of Phase"));
    ShowPolarity();
    m_sliderAttack.SetRawPos(0);
    m_sliderRelease.SetRawPos(0);
    SkinnedDialog::showEvent(event);
}

void CPhaseSettingDlg::ShowPolarity()
{
    // Both languages use the same layout of faces from their base: polarity 1 gives (b+3, b+4, b),
    // and any other value, or no record, gives (b, b+1, b+3); English polarity 1 is therefore
    // 4373, 4374, 4370.
    const UINT b = Chinese() ? kPolarityBaseZh : kPolarityBaseEn;
    if (m_pOutData && m_pOutData->GetPolarity() == 1)
        m_btnPolarity.SetBitmaps(b + 3, b + 4, b);
    else
        m_btnPolarity.SetBitmaps(b, b + 1, b + 3);
}

void CPhaseSettingDlg::Refresh()
{
    ShowPolarity();
    // The polarity face is updated even without a record; only the sliders need one.
    if (!m_pOutData)
        return;
    m_sliderAttack.SetPos(m_pOutData->GetLimitAttack());
    m_sliderRelease.SetPos(m_pOutData->GetLimitRelease());
}

LRESULT CPhaseSettingDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Returning 1 here keeps slider drags from reaching the base dialog, so moving a slider
    // changes nothing else.
    if (message == WM_SLIDER_MOVING || message == WM_SLIDER_MOVED)
        return 1;
    return SkinnedDialog::OnMessage(message, wParam, lParam);
}

void CPhaseSettingDlg::paintEvent(QPaintEvent* event)
{
    SkinnedDialog::paintEvent(event);
    QPainter p(this);
    p.drawPixmap(0, 0, platform::ui::LoadLanguageSkin(kBackEn, kBackZh, kBackZh));
    p.setFont(g_fontArial16Bold);
    p.setPen(res::SkinColors::PanelTitleText());
    const QFontMetrics metrics(g_fontArial16Bold);
    // drawText at a point places the baseline there, so adding the ascent puts the top of the text
    // at kTitleAt.
    p.drawText(kTitleAt + QPoint(0, metrics.ascent()), TitleText());
}

void CPhaseSettingDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // The key is accepted and never passed on, so with OnOK empty none of these keys can close
        // the panel.
        setFocus(Qt::OtherFocusReason);
        event->accept();
        return;
    default: SkinnedDialog::keyPressEvent(event);
    }
}
