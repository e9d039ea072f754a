// The graph's set-up, its choice of record and its notices; painting and the pointer live in files of their own.
#include "controls/graph/CFStatic.h"

#include "controls/common/ControlMessages.h"
#include "model/document/SessionState.h"
#include "model/filters/KTVEQ.h"
#include "model/records/KTV_Data.h"

#include <QFocusEvent>

namespace {

constexpr int kMusicChannelCode = 0;
constexpr int kMicChannelCode = 256;
constexpr int kOutputChannelCode = 768;
constexpr int kPlotMarginLeft = 40;
constexpr int kPlotMarginTop = 10;
constexpr int kPlotMarginRight = 10;
constexpr int kPlotMarginBottom = 20;

} // namespace

CFStatic::CFStatic(QWidget* parent, UINT id) : CControlWnd(parent, id)
{
    // Qt does not clear the widget before paintEvent, so whatever a paint leaves untouched keeps
    // its previous pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

CFStatic::~CFStatic()
{
    m_pNotifyWnd = 0;
}

void CFStatic::EnableWindow(BOOL bEnable)
{
    update();
    setEnabled(bEnable != FALSE);
}

void CFStatic::SetNotifyWnd(platform::MessageTarget* wnd)
{
    // Only the handle is kept; a null target gives 0, which the notice timer and focus loss read
    // as no receiver.
    m_pNotifyWnd = wnd ? wnd->GetSafeHwnd() : 0;
}

void CFStatic::AttachData(CKTV_Data* pData, int nKind)
{
    m_pData = pData;
    m_pEffect = pData ? pData->GetEffectData() : nullptr;
    // Layout runs even for a null tree, so the frame can still be painted; only after that are the
    // records handed the plot.
    InitLayout();
    if (!pData)
        return;
    if (nKind == kModeMusic)
        pData->SetMusicCurveRect(m_rcPlot);
    else if (nKind == kModeOutput)
        pData->SetOutCurveRect(m_rcPlot);
}

void CFStatic::InitLayout()
{
    // The window rectangle is in global coordinates, the client and plot ones in widget
    // coordinates: a 400 by 200 widget gets the plot 40,10 to 390,180.
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    m_rcWindow = CRect(origin.x(), origin.y(), origin.x() + width(), origin.y() + height());
    m_rcClient = CRect(0, 0, width(), height());
    m_rcPlot = CRect(kPlotMarginLeft, kPlotMarginTop, width() - kPlotMarginRight, height() - kPlotMarginBottom);
    // The grid columns are cached from the plot at this size; after a resize they are out of date
    // until InitLayout runs again.
    m_nGridX = GridFrequencyXs(m_rcPlot.Width(), m_rcPlot.left);
    SetTimer(kNoticeTimer, kNoticeTimerMs);
}

void CFStatic::SelectEffect()
{
    if (!m_pEffect)
        return;
    m_pShownEQ = &m_pEffect->GetEQ();
    m_pSelBand = nullptr;
    m_nMode = kModeEffect;
    m_nChannelCode = 0;
    Refresh(-1);
}

void CFStatic::SelectMicChannel(int i)
{
    if (!m_pData || i < 0 || i >= CKTV_MicRoute::GetSize())
        return;
    m_pShownMic = m_pData->GetMicInData(i);
    m_pShownEQ = &m_pShownMic->GetEQ();
    m_pSelBand = nullptr;
    m_nMode = kModeMic;
    // Each kind has its base code plus the index, and this code is sent with every band notice:
    // microphone 2 gives 258, and output 1 gives 769.
    m_nChannelCode = kMicChannelCode + i;
    Refresh(-1);
}

void CFStatic::SelectMusicChannel(int i)
{
    if (!m_pData || i < 0 || i >= kMusicCount)
        return;
    m_pShownMusic = m_pData->GetMusicInData(i);
    m_pShownEQ = &m_pShownMusic->GetEQ();
    m_pSelBand = nullptr;
    m_nMode = kModeMusic;
    m_nChannelCode = kMusicChannelCode + i;
    Refresh(-1);
}

void CFStatic::SelectOutputChannel(int i)
{
    if (!m_pData || i < 0 || i >= kOutputCount)
        return;
    m_pShownOut = m_pData->GetOutData(i);
    m_pShownEQ = &m_pShownOut->GetEQ();
    m_pSelBand = nullptr;
    m_nMode = kModeOutput;
    m_nChannelCode = kOutputChannelCode + i;
    m_nShownOut = i;
    Refresh(-1);
}

void CFStatic::SetMode(int mode)
{
    m_nMode = mode;
    Refresh(-1);
}

void CFStatic::Refresh(int nBand)
{
    // The band is stored even when nothing is drawn; painting applies it later.
    m_nBandToSelect = nBand;
    if (!PlotIsDrawn())
        return;
    ApplyBandToSelect();
    RedrawPlot();
}

void CFStatic::EnableGraph(BOOL bEnable)
{
    m_pSelBand = nullptr;
    EnableWindow(bEnable);
    RedrawNow();
}

bool CFStatic::PlotIsDrawn() const
{
    switch (m_nMode) {
    case kModeNone: return true;
    case kModeEffect: return m_pEffect != nullptr;
    case kModeMic: return m_pShownMic != nullptr;
    case kModeMusic: return m_pShownMusic != nullptr;
    // An output graph is drawn only in edit modes 1 and 2; the empty mode always draws its bare
    // grid.
    case kModeOutput: return m_pShownOut != nullptr && (g_nEditMode == 1 || g_nEditMode == 2);
    default: return false;
    }
}

void CFStatic::ApplyBandToSelect()
{
    // The effect and microphone graphs only draw the band to select; they keep no selection.
    if (m_nMode != kModeMusic && m_nMode != kModeOutput)
        return;
    // A band beyond the shown set selects nothing rather than reading past it.
    if (m_nBandToSelect >= 0 && m_pShownEQ && m_nBandToSelect < m_pShownEQ->GetSize()) {
        m_pSelBand = m_pShownEQ->GetAt(m_nBandToSelect);
        m_nReportedBand = m_nBandToSelect;
    } else {
        // With -1 nothing is selected anew and m_pSelBand stays as it is; a request for band 12 on
        // a set of 10 also leaves it and resets the request to -1.
        m_nBandToSelect = -1;
    }
}

void CFStatic::UpdateShownCurve()
{
    // Relies on the mode's record being set, which PlotIsDrawn checks before painting reaches
    // here.
    switch (m_nMode) {
    case kModeEffect: m_pEffect->UpdateCurve(); break;
    case kModeMic: m_pShownMic->UpdateCurve(); break;
    case kModeMusic: m_pShownMusic->UpdateCurve(); break;
    case kModeOutput: m_pShownOut->UpdateCurve(); break;
    default: break;
    }
}

void CFStatic::RedrawPlot()
{
    const QRect plot(m_rcPlot.left, m_rcPlot.top, m_rcPlot.Width(), m_rcPlot.Height());
    // A visible graph repaints at once, so a drag sees the plot follow each move; a hidden one
    // only queues the update.
    if (isVisible())
        repaint(plot);
    else
        update(plot);
}

LRESULT CFStatic::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && wParam == kNoticeTimer) {
        OnNoticeTimer();
        return 0;
    }
    return CControlWnd::OnMessage(message, wParam, lParam);
}

void CFStatic::OnNoticeTimer()
{
    if (!m_pNotifyWnd)
        return;
    // A change is reported at the next tick, a release once: a page still busy with the last notice (a question
    // open in it) is not told the same again at every tick.
    if (m_bChanged)
        m_bChanged = FALSE;
    else if (!m_bReleased || m_bReleaseReported)
        return;
    // A tick that reports a change also marks the current release as told. Trace: a release sets
    // m_bReleased and clears m_bReleaseReported, the next tick posts and sets it, and later ticks
    // return until another change or release.
    m_bReleaseReported = m_bReleased;
    platform::PostMessage(m_pNotifyWnd, WM_CURVE_BAND_CHANGED, WPARAM(m_nReportedBand), LPARAM(m_nChannelCode));
}

void CFStatic::focusOutEvent(QFocusEvent* event)
{
    CControlWnd::focusOutEvent(event);
    if (m_pNotifyWnd)
        platform::PostMessage(m_pNotifyWnd, WM_CURVE_KILLFOCUS, 0, 0);
}
