/*
 * Hosts the drop list in a frameless pop-up and decides, on each notice from the list, whether to
 * commit the choice, abandon it or stay open, depending on whether the pointer is inside the
 * pop-up. showEvent records the selection at opening so that Abandon can restore it.
 * CommitSelection hides the pop-up and then sends WM_DROPLIST_SELECT with the index to the owner
 * button. Create must run before the pop-up first shows, because showEvent reads the list without
 * a check.
 */
#include "controls/combo/DropListWnd.h"

#include "controls/combo/ComBoxBtn.h"
#include "controls/combo/DropListBox.h"
#include "controls/common/ControlMessages.h"
#include "platform/ui/ControlId.h"

#include <QCursor>

namespace {

QPoint CursorPosition()
{
    return QCursor::pos();
}

// The pointer position comes through this pointer; passing null to SetPointerSource puts back the
// real cursor.
QPoint (*g_pointerSource)() = CursorPosition;

} // namespace

void CDropListWnd::SetPointerSource(QPoint (*source)())
{
    g_pointerSource = source ? source : CursorPosition;
}

CDropListWnd::CDropListWnd(QWidget* ownerWindow)
    : QWidget(ownerWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    hide();
}

BOOL CDropListWnd::Create(CComBoxBtn* owner)
{
    m_pOwner = owner;
    // The pop-up stays zero-sized until its owner sizes it; resizeEvent then makes the list fill
    // it.
    setGeometry(0, 0, 0, 0);
    m_pList = new CDropListBox(this);
    platform::ui::SetControlId(m_pList, CDropListBox::kListId);
    return m_pList != nullptr;
}

void CDropListWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pList)
        m_pList->setGeometry(rect());
}

void CDropListWnd::showEvent(QShowEvent* event)
{
    m_bShown = true;
    m_nSelWhenShown = m_pList->GetCurSel();
    QWidget::showEvent(event);
}

void CDropListWnd::hideEvent(QHideEvent* event)
{
    m_bShown = false;
    QWidget::hideEvent(event);
}

bool CDropListWnd::PointerOverList() const
{
    // The global cursor position is compared with the frame geometry, both in screen coordinates.
    return frameGeometry().contains(g_pointerSource());
}

void CDropListWnd::OnListSelChange()
{
    // With the pointer outside and a header selected, nothing happens and the list stays open.
    if (PointerOverList())
        CommitSelection();
    else if (!m_pList->IsHeader(m_pList->GetCurSel()))
        Abandon();
}

void CDropListWnd::OnListKeyMove()
{
    if (PointerOverList())
        CommitSelection();
}

void CDropListWnd::CommitSelection()
{
    const int index = m_pList->GetCurSel();
    // Nothing selected (-1) or a header: the pop-up stays open and no message is sent.
    if (index < 0 || m_pList->IsHeader(index))
        return;
    // The pop-up is hidden before the owner hears of the choice.
    hide();
    if (m_pOwner)
        platform::SendMessage(m_pOwner->GetSafeHwnd(), WM_DROPLIST_SELECT, WPARAM(index), 0);
}

void CDropListWnd::Abandon()
{
    hide();
    // The selection goes back to the one recorded in showEvent, which may be -1.
    m_pList->SetCurSel(m_nSelWhenShown);
}
