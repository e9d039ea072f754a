// The page's keys and its two focus rings: Enter walks the gain edits in the G.EQ layout and commits within a
// band in the P.EQ layout, Tab walks the ring of the layout, Escape leaves the edit.
#include "editors/input/InPutDlg.h"

#include "editors/input/EditNavigation.h"
#include "platform/ui/ControlId.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>

#include <vector>

using namespace res::input_page;

namespace {

// The visible edits in focus order: G.EQ the fifteen gain edits; P.EQ frequencies, then Qs, then gains.
std::vector<UINT> EditRing(int eqMode)
{
    std::vector<UINT> ring;
    const UINT bases[] = {kFreqEditBase, kQEditBase, kGainEditBase};
    for (UINT base : bases) {
        if (eqMode && base != kGainEditBase)
            continue;
        for (int b = 0; b < kShownBands; ++b)
            ring.push_back(base + UINT(b));
    }
    return ring;
}

} // namespace

BOOL CInPutDlg::PreTranslateMessage(QKeyEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return FALSE;
    auto* edit = dynamic_cast<CNumEdit*>(QApplication::focusWidget());
    const WPARAM id = edit ? platform::ui::GetControlId(edit) : 0;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (edit) {
            if (m_btnEqMode.GetCheck())
                platform::PostMessage(GetSafeHwnd(), WM_EDIT_NAVIGATE, id, kNavigateNext);
            else
                platform::PostMessage(GetSafeHwnd(), WM_EDIT_COMMIT, id, 0);
        }
        break;
    case Qt::Key_Tab:
        // The ring alone moves the focus: the window's own tab order must not move it first.
        if (edit) {
            platform::PostMessage(GetSafeHwnd(), WM_EDIT_NAVIGATE, id, kNavigateNext);
            return TRUE;
        }
        break;
    case Qt::Key_Escape: setFocus(Qt::OtherFocusReason); break;
    default: break;
    }
    // Otherwise the key still reaches the focused control.
    return FALSE;
}

void CInPutDlg::OnEditNavigate(UINT id, LPARAM direction)
{
    const std::vector<UINT> ring = EditRing(m_nEqMode);
    const auto it = std::find(ring.begin(), ring.end(), id);
    if (it == ring.end())
        return;
    const std::ptrdiff_t n = std::ptrdiff_t(ring.size());
    const std::ptrdiff_t at = it - ring.begin();
    const std::ptrdiff_t step = direction == kNavigatePrevious ? n - 1 : 1;
    FocusEdit(ring[std::size_t((at + step) % n)]);
}

void CInPutDlg::OnEditCommit(UINT id)
{
    int band = 0;
    const BandFieldBinding* binding = InBandBindingOfControl(id, band);
    if (!binding || id != binding->editBase + UINT(band) || band >= kShownBands)
        return;
    switch (binding->field) {
    case BandField::Freq: FocusEdit(kQEditBase + UINT(band)); break;
    case BandField::Q: FocusEdit(kGainEditBase + UINT(band)); break;
    case BandField::Gain: FocusEdit(kFreqEditBase + UINT((band + 1) % kShownBands)); break;
    }
}

void CInPutDlg::FocusEdit(UINT id)
{
    int band = 0;
    const BandFieldBinding* binding = InBandBindingOfControl(id, band);
    if (!binding)
        return;
    (m_bands[std::size_t(band)].*binding->edit).setFocus(Qt::TabFocusReason);
    SelectBandLabel(band);
    MovePointerOffGraph();
}

// A pointer left over the graph would pick a band there; it goes just below the graph's lower left corner.
void CInPutDlg::MovePointerOffGraph()
{
    const QRect graph(m_graph.mapToGlobal(QPoint(0, 0)), m_graph.size());
    if (graph.contains(QCursor::pos()))
        QCursor::setPos(graph.left(), graph.bottom() + 2);
}
