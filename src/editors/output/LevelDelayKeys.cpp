// The dialog's keys: Enter acts as Tab, Tab walks the dialog's own order of edits over the visible ones with wrap,
// Escape leaves the dialog open.
#include "editors/output/Level_Delay_Dlg.h"

#include "editors/output/OutputPageMessages.h"
#include "model/records/LinkGroups.h"
#include "platform/ui/ControlId.h"

#include <QApplication>

// The Tab walk order: the master edit, music gain edits 3000-3005, delay edits 6000-6014, then
// output gain edits 3030-3037.
const std::array<UINT, CLevel_Delay_Dlg::kNavCount> CLevel_Delay_Dlg::kNavIds = {
    2568, 3000, 3001, 3002, 3003, 3004, 3005, 6000, 6001, 6002, 6003, 6004, 6005, 6006, 6007,
    6008, 6009, 6010, 6011, 6012, 6013, 6014, 3030, 3031, 3032, 3033, 3034, 3035, 3036, 3037,
};

namespace {

// Direction values carried in WM_EDIT_NAVIGATE's lParam. Any other value makes OnEditNavigate do
// nothing.
constexpr int kPrevious = 37;
constexpr int kNext = 39;

} // namespace

BOOL CLevel_Delay_Dlg::PreTranslateMessage(QKeyEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return FALSE;
    QWidget* focus = QApplication::focusWidget();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is re-posted as a Tab press to the focused widget and consumed.
        if (focus)
            QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
        return TRUE;
    case Qt::Key_Tab:
        // A Tab in a CNumEdit also posts a navigate message. Returning FALSE lets the normal Tab
        // handling run as well.
        if (auto* edit = dynamic_cast<CNumEdit*>(focus))
            platform::PostMessage(GetSafeHwnd(), WM_EDIT_NAVIGATE, platform::ui::GetControlId(edit), kNext);
        return FALSE;
    // Focus moves to the dialog itself. The key is not consumed, and the dialog stays open.
    case Qt::Key_Escape: setFocus(Qt::OtherFocusReason); return FALSE;
    default: return FALSE;
    }
}

void CLevel_Delay_Dlg::OnEditNavigate(UINT id, int direction)
{
    if (direction == kPrevious)
        FocusPrevious(id);
    else if (direction == kNext)
        FocusNext(id);
}

int CLevel_Delay_Dlg::FindNavIndex(UINT id) const
{
    const auto at = std::find(kNavIds.begin(), kNavIds.end(), id);
    // An id that is not in the list counts as index 0. Next then starts at index 1, and previous
    // starts at the last entry.
    return at == kNavIds.end() ? 0 : int(at - kNavIds.begin());
}

void CLevel_Delay_Dlg::FocusNav(int index)
{
    const UINT id = kNavIds[std::size_t(index)];
    GetDlgItem(id)->setFocus(Qt::TabFocusReason);
    OnNavFocus(id);
}

void CLevel_Delay_Dlg::FocusNext(UINT id)
{
    for (int i = FindNavIndex(id) + 1; i < kNavCount; ++i)
        if (QWidget* w = GetDlgItem(kNavIds[std::size_t(i)]); w && w->isVisible()) {
            FocusNav(i);
            return;
        }
    // When no later entry is visible, focus wraps to the master edit without checking whether it
    // is visible.
    FocusNav(0);
}

void CLevel_Delay_Dlg::FocusPrevious(UINT id)
{
    const int from = FindNavIndex(id);
    // From index 0 the search starts at the last entry. When nothing earlier is visible, focus
    // stays where it is.
    for (int i = from == 0 ? kNavCount - 1 : from - 1; i >= 0; --i)
        if (QWidget* w = GetDlgItem(kNavIds[std::size_t(i)]); w && w->isVisible()) {
            FocusNav(i);
            return;
        }
}

// Updates the selection for the newly focused edit. An output gain edit syncs and selects its link
// group, a delay edit selects the output stored in its spin, and any other edit clears the
// selection.
void CLevel_Delay_Dlg::OnNavFocus(UINT id)
{
    if (id >= 3030 && id < 3030 + UINT(kColumns)) {
        const int n = int(id - 3030);
        SyncLinkedGains(n);
        ChangeCurrentOutput(n);
        CheckPosition(n);
    } else if (id >= 6000 && id < 6000 + UINT(kDelaySlots)) {
        SetCurrentOutput(m_spinDelay[id - 6000].GetUserData());
    } else {
        SetCurrentOutput(-1);
    }
}
