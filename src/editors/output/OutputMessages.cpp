// The page's message map: commands dispatched by their control's id range, the faders' and the graph's notices,
// and the key filter that posts the edit navigation and never keeps a key from the focused control.
#include "editors/output/OutputDlg.h"

#include "controls/common/ControlMessages.h"
#include "editors/output/OutputPageMessages.h"
#include "platform/ui/ControlId.h"

#include "editors/view/MainView.h"

#include <QApplication>

#include <utility>

using platform::ui::IdInRange;

namespace {

constexpr UINT kAllBypassId = 1976;
constexpr UINT kEqModeId = 5686;
constexpr UINT kResetId = 5687;
// Start of a run of kBandCount consecutive ids, one per band. IdInRange matches an id against the
// run and hands back its band offset through its last argument.
constexpr UINT kFaderBase = 5100;
constexpr UINT kBypassBase = 5320;
constexpr UINT kGainFaderId = 2826, kGain2FaderId = 4004;
constexpr UINT kPage2Id = 5689;
constexpr UINT kKeyPasteMessage = 1229; // the view's WM_KEY_PASTE: source output / target output
constexpr WORD kListChanged = 1; // a list's own selection-change notice

// Lists by control id to their drop-list notification id.
UINT ListNotifyIdOf(UINT listId)
{
    // Pairs of list control id and notification id, searched in order. An unlisted id gives 0,
    // which matches no row of OnListSelected's table, so that command falls through to the base
    // class.
    constexpr std::pair<UINT, UINT> kLists[] = {{1010, 1014}, {1012, 1015}, {1011, 1016}, {1013, 1017},
                                                {4703, 1100}, {4704, 1101}, {4001, 1102}};
    for (const auto& [list, notify] : kLists)
        if (list == listId)
            return notify;
    return 0;
}
// The navigation from "before band 0" lands on band 0's frequency edit (P.EQ) or gain edit (G.EQ).
constexpr UINT kBeforeFreqEdits = 5199;
constexpr UINT kBeforeGainEdits = 4999;

} // namespace

// Each handled message returns 0. A message that is unknown, or that its handler declines, breaks
// out of the switch and goes to SkinnedDialog.
LRESULT COutputDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // Only ids the page knows are consumed.
        if (HIWORD(wParam) == 0 && OnPageCommand(LOWORD(wParam)))
            return 0;
        // A list's own selection notice carries the list's control id. It is mapped to the
        // notification id used by the drop list, and index -1 tells OnListSelected to read the
        // list's current selection.
        if (HIWORD(wParam) == kListChanged && OnListSelected(ListNotifyIdOf(LOWORD(wParam)), -1))
            return 0;
        break;
    case WM_DROPLIST_SELECT:
        // The drop list sends the notification id in wParam and the chosen index in lParam. Any
        // highlighted band label is cleared once the list has been handled.
        if (OnListSelected(UINT(wParam), int(lParam))) {
            HighlightBandLabel(-1, FALSE);
            return 0;
        }
        break;
    case WM_SUBDLG_CHOICE: OnDelayUnitChoice(int(lParam)); return 0;
    case WM_SPIN_DISTANCE_STEP: OnDistanceStep(UINT(wParam), int(lParam)); return 0;
    case WM_EDIT_NAVIGATE: OnEditNavigate(UINT(wParam), WPARAM(lParam)); return 0;
    case WM_EDIT_COMMIT: OnEditCommit(UINT(wParam)); return 0;
    case kKeyPasteMessage: OnKeyPaste(int(wParam), int(lParam)); return 0;
    case WM_APPLY_LINK_GROUPS: OnApplyLinkGroups(int(wParam)); return 0;
    case WM_SLIDER_MOVING:
    case WM_SLIDER_MOVED:
        // Both notices reach the same handler; a WM_SLIDER_MOVED notice counts as the fader being
        // released.
        if (OnSliderNotice(message, UINT(wParam), int(lParam)))
            return 0;
        break;
    case WM_CURVE_BAND_CHANGED: OnCurveBandChanged(int(wParam)); return 0;
    case WM_CURVE_BAND_FOCUS: OnCurveBandFocus(int(wParam)); return 0;
    // The graph's focus loss is swallowed here and never reaches the base class.
    case WM_CURVE_KILLFOCUS: return 0;
    default: break;
    }
    return SkinnedDialog::OnMessage(message, wParam, lParam);
}

// The order of the checks matters. Band field bindings come first, then the bypass run, then the
// speaker buttons, then the fixed ids. Two ids sharing a case reach the same handler.
bool COutputDlg::OnPageCommand(UINT id)
{
    int band = 0;
    if (const BandFieldBinding* binding = BindingOfControl(id, band)) {
        OnBandValueChanged(*binding, band);
        return true;
    }
    if (IdInRange(id, kBypassBase, kBandCount, band)) {
        OnBandBypass(band);
        return true;
    }
    if (OnSpeakerButtonCommand(id))
        return true;
    switch (id) {
    case kAllBypassId: OnAllBypass(); return true;
    case kEqModeId: OnEqMode(); return true;
    case kResetId: OnResetEQ(); return true;
    case 1004:
    case 1351: OnCrossoverFreqChanged(true); return true;
    case 1005:
    case 1352: OnCrossoverFreqChanged(false); return true;
    case 2827:
    case 2829: OnGainChanged(); return true;
    // With fromFader false, OnGain2Changed moves m_sliderGain2 to the value instead of asking the
    // spin.
    case 4002: OnGain2Changed(m_editGain2.GetValue(), false, false); return true;
    case 4003: OnGain2Changed(m_spinGain2.GetPos(), false, false); return true;
    case 1001: OnMute(); return true;
    case 2825: OnPolarity(); return true;
    case 2817: OnDelayChanged(); return true;
    case 2828: OnDelaySpin(); return true;
    case 4010:
    case 4013: OnDelayViewChanged(0); return true;
    case 4011:
    case 4014: OnDelayViewChanged(1); return true;
    case 4012:
    case 4015: OnDelayViewChanged(2); return true;
    case 2806: OnLimiterChanged(true, false); return true;
    case 2848: OnLimiterChanged(true, true); return true;
    case 2807: OnLimiterChanged(false, false); return true;
    case 2849: OnLimiterChanged(false, true); return true;
    // Posted to the view's window, or to window 0 when there is no view.
    case kPage2Id: platform::PostMessage(m_pView ? m_pView->ViewHwnd() : 0, WM_SHOW_PAGE2, 0, 0); return true;
    default: return false;
    }
}

// A list's choice, by its notification id: crossover families and slopes, the hidden ISO lists, the delay unit.
// The drop list names the chosen index; the list's own notice leaves it to its selection (index -1).
bool COutputDlg::OnListSelected(UINT notifyId, int index)
{
    // One row per notification id: a member pointer to the list and a member pointer to its
    // handler.
    struct ListRow {
        UINT notifyId;
        CComBoxBtn COutputDlg::*list;
        void (COutputDlg::*handler)(int sel);
    };
    static constexpr ListRow kRows[] = {
        {1014, &COutputDlg::m_cbHpfFamily, &COutputDlg::OnHpfFamilySelected},
        {1015, &COutputDlg::m_cbHpfSlope, &COutputDlg::OnHpfSlopeSelected},
        {1016, &COutputDlg::m_cbLpfFamily, &COutputDlg::OnLpfFamilySelected},
        {1017, &COutputDlg::m_cbLpfSlope, &COutputDlg::OnLpfSlopeSelected},
        {1100, &COutputDlg::m_cbHpfIso, &COutputDlg::OnHpfIsoSelected},
        {1101, &COutputDlg::m_cbLpfIso, nullptr}, // the low-pass ISO list changes nothing
        {1102, &COutputDlg::m_cbDelayUnit, &COutputDlg::OnDelayUnitSelected},
    };
    for (const ListRow& row : kRows) {
        if (row.notifyId != notifyId)
            continue;
        // Example: notice 1014 with index -1 calls OnHpfFamilySelected(m_cbHpfFamily.GetCurSel()).
        // A row with a null handler still returns true, so its notice is consumed.
        if (row.handler)
            (this->*row.handler)(index >= 0 ? index : (this->*row.list).GetCurSel());
        return true;
    }
    return false;
}

bool COutputDlg::OnSliderNotice(UINT message, UINT id, int pos)
{
    if (id == kGainFaderId) {
        OnGainFader(pos);
        return true;
    }
    if (id == kGain2FaderId) {
        OnGain2Changed(pos, true, message == WM_SLIDER_MOVED);
        return true;
    }
    int band = 0;
    // Any other id that is outside the band faders' run is left to the caller, which passes it to
    // the base class.
    if (!IdInRange(id, kFaderBase, kBandCount, band))
        return false;
    OnBandFader(band, pos, message == WM_SLIDER_MOVED);
    return true;
}

BOOL COutputDlg::PreTranslateMessage(QKeyEvent* event)
{
    // Every path returns FALSE, so the key always reaches the focused control as well.
    if (event->type() != QEvent::KeyPress)
        return FALSE;
    // Only a focused numeric edit starts navigation. With any other focus editId stays 0, and
    // Enter, Tab and the arrow keys post nothing.
    auto* edit = dynamic_cast<CNumEdit*>(QApplication::focusWidget());
    const WPARAM editId = edit ? platform::ui::GetControlId(edit) : 0;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With m_nEqMode nonzero (G.EQ), Enter moves forward like Tab. With m_nEqMode zero (P.EQ),
        // Enter posts a commit, which goes through the Enter table first.
        if (edit)
            platform::PostMessage(GetSafeHwnd(), m_nEqMode ? WM_EDIT_NAVIGATE : WM_EDIT_COMMIT, editId,
                                  m_nEqMode ? kNavigateNext : 0);
        break;
    case Qt::Key_Tab:
    case Qt::Key_Right:
        if (edit)
            platform::PostMessage(GetSafeHwnd(), WM_EDIT_NAVIGATE, editId, kNavigateNext);
        break;
    case Qt::Key_Left:
        if (edit)
            platform::PostMessage(GetSafeHwnd(), WM_EDIT_NAVIGATE, editId, kNavigatePrevious);
        break;
    // Focus moves to the page itself, away from any edit.
    case Qt::Key_Escape: setFocus(Qt::OtherFocusReason); break;
    default: break;
    }
    return FALSE;
}

void COutputDlg::FocusFirstEdit()
{
    // Covered by the mixing page or the lock overlay, the page takes no key: Tab selects nothing behind them.
    if (!isVisible() || dynamic_cast<CNumEdit*>(QApplication::focusWidget()))
        return;
    // The forward ring turns the "before" id into band 0's edit.
    platform::PostMessage(GetSafeHwnd(), WM_EDIT_NAVIGATE, m_nEqMode ? kBeforeGainEdits : kBeforeFreqEdits,
                          kNavigateNext);
    HighlightEdit(-1, BandField::Freq, FALSE);
}
