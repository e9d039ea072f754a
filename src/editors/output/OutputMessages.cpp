// The page's message map: commands dispatched by their control's id range, the faders' and the graph's notices,
// and the key filter that posts the edit navigation and never keeps a key from the focused control.
#include "editors/output/OutputDlg.h"

#include "controls/common/ControlMessages.h"
#include "editors/output/OutputPageMessages.h"
#include "platform/ui/ControlId.h"

#include <QApplication>

namespace {

constexpr UINT kAllBypassId = 1976;
constexpr UINT kEqModeId = 5686;
constexpr UINT kResetId = 5687;
constexpr UINT kFaderBase = 5100;
constexpr UINT kBypassBase = 5320;
constexpr WPARAM kPrevious = 37;
constexpr WPARAM kNext = 39;
// The navigation from "before band 0" lands on band 0's frequency edit (P.EQ) or gain edit (G.EQ).
constexpr UINT kBeforeFreqEdits = 5199;
constexpr UINT kBeforeGainEdits = 4999;

bool InRange(UINT id, UINT base, int count, int& index)
{
    if (id < base || id >= base + UINT(count))
        return false;
    index = int(id - base);
    return true;
}

} // namespace

LRESULT COutputDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == 0 && OnPageCommand(LOWORD(wParam)))
            return 0;
        break;
    case WM_SLIDER_MOVING:
    case WM_SLIDER_MOVED:
        if (OnSliderNotice(message, UINT(wParam), int(lParam)))
            return 0;
        break;
    case WM_CURVE_BAND_CHANGED: OnCurveBandChanged(int(wParam)); return 0;
    case WM_CURVE_BAND_FOCUS: OnCurveBandFocus(int(wParam)); return 0;
    case WM_CURVE_KILLFOCUS: return 0;
    default: break;
    }
    return SkinnedDialog::OnMessage(message, wParam, lParam);
}

bool COutputDlg::OnPageCommand(UINT id)
{
    int band = 0;
    if (const BandFieldBinding* binding = BindingOfControl(id, band)) {
        OnBandValueChanged(*binding, band);
        return true;
    }
    if (InRange(id, kBypassBase, kBandCount, band)) {
        OnBandBypass(band);
        return true;
    }
    switch (id) {
    case kAllBypassId: OnAllBypass(); return true;
    case kEqModeId: OnEqMode(); return true;
    case kResetId: OnResetEQ(); return true;
    default: return false;
    }
}

bool COutputDlg::OnSliderNotice(UINT message, UINT id, int pos)
{
    int band = 0;
    if (!InRange(id, kFaderBase, kBandCount, band))
        return false;
    OnBandFader(band, pos, message == WM_SLIDER_MOVED);
    return true;
}

BOOL COutputDlg::PreTranslateMessage(QKeyEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return FALSE;
    auto* edit = dynamic_cast<CNumEdit*>(QApplication::focusWidget());
    const WPARAM editId = edit ? platform::ui::GetControlId(edit) : 0;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (edit)
            platform::PostMessage(GetSafeHwnd(), m_nEqMode ? WM_EDIT_NAVIGATE : WM_EDIT_COMMIT, editId,
                                  m_nEqMode ? kNext : 0);
        break;
    case Qt::Key_Tab:
    case Qt::Key_Right:
        if (edit)
            platform::PostMessage(GetSafeHwnd(), WM_EDIT_NAVIGATE, editId, kNext);
        break;
    case Qt::Key_Left:
        if (edit)
            platform::PostMessage(GetSafeHwnd(), WM_EDIT_NAVIGATE, editId, kPrevious);
        break;
    case Qt::Key_Escape: setFocus(Qt::OtherFocusReason); break;
    default: break;
    }
    return FALSE;
}

void COutputDlg::FocusFirstEdit()
{
    if (dynamic_cast<CNumEdit*>(QApplication::focusWidget()))
        return;
    platform::PostMessage(GetSafeHwnd(), WM_EDIT_NAVIGATE, m_nEqMode ? kBeforeGainEdits : kBeforeFreqEdits, kNext);
    HighlightEdit(-1, BandField::Freq, FALSE);
}
