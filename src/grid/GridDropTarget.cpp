/*
 * Forwards drag-and-drop callbacks to the one grid it was registered with. Register stores the
 * grid and turns on its drop acceptance. Revoke clears the flag and turns acceptance off but keeps
 * the pointer. Each callback first checks that the window is that grid; otherwise it answers with
 * no effect or FALSE.
 */
#include "grid/GridDropTarget.h"

#include "grid/GridCtrl.h"
#include "platform/ui/VirtualKeys.h"

#include <QDebug>

BOOL CGridDropTarget::Register(CGridCtrl* pGrid)
{
    // A second Register is refused, even for the same grid, until Revoke clears the flag.
    if (m_bRegistered || !pGrid)
        return FALSE;
    m_pGrid = pGrid;
    pGrid->setAcceptDrops(true);
    m_bRegistered = TRUE;
    return TRUE;
}

void CGridDropTarget::Revoke()
{
    m_bRegistered = FALSE;
    if (m_pGrid)
        m_pGrid->setAcceptDrops(false);
}

DROPEFFECT CGridDropTarget::OnDragEnter(QWidget* pWnd, const QMimeData* pData, DWORD dwKeyState, CPoint point)
{
    qDebug("In CGridDropTarget::OnDragEnter");
    // Without a grid, the result is DROPEFFECT_NONE once the assertion is compiled out.
    Q_ASSERT(m_pGrid);
    return m_pGrid && pWnd == m_pGrid ? m_pGrid->OnDragEnter(pData, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CGridDropTarget::OnDragOver(QWidget* pWnd, const QMimeData* pData, DWORD dwKeyState, CPoint point)
{
    return m_pGrid && pWnd == m_pGrid ? m_pGrid->OnDragOver(pData, dwKeyState, point) : DROPEFFECT_NONE;
}

void CGridDropTarget::OnDragLeave(QWidget* pWnd)
{
    qDebug("In CGridDropTarget::OnDragLeave");
    if (m_pGrid && pWnd == m_pGrid)
        m_pGrid->OnDragLeave();
}

BOOL CGridDropTarget::OnDrop(QWidget* pWnd, const QMimeData* pData, DROPEFFECT effect, CPoint point)
{
    qDebug("In CGridDropTarget::OnDrop");
    return m_pGrid && pWnd == m_pGrid ? m_pGrid->OnDrop(pData, effect, point) : FALSE;
}

DROPEFFECT CGridDropTarget::OnDragScroll(QWidget* pWnd, DWORD dwKeyState, CPoint)
{
    if (!m_pGrid || pWnd != m_pGrid)
        return DROPEFFECT_NONE;
    // Copy while Ctrl is held and move otherwise; the point is not looked at.
    return (dwKeyState & grid::MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}
