#pragma once
// The grid's drop target: registered for one grid window, it hands drags over that window to the grid.
#include "platform/Rect.h"
#include "platform/WinTypes.h"

class CGridCtrl;
class QMimeData;
class QWidget;

using DROPEFFECT = DWORD;
constexpr DROPEFFECT DROPEFFECT_NONE = 0;
constexpr DROPEFFECT DROPEFFECT_COPY = 1;
constexpr DROPEFFECT DROPEFFECT_MOVE = 2;

class CGridDropTarget {
public:
    // FALSE when registered already or without a grid.
    BOOL Register(CGridCtrl* pGrid);
    void Revoke();
    BOOL IsRegistered() const { return m_bRegistered; }

    DROPEFFECT OnDragEnter(QWidget* pWnd, const QMimeData* pData, DWORD dwKeyState, CPoint point);
    DROPEFFECT OnDragOver(QWidget* pWnd, const QMimeData* pData, DWORD dwKeyState, CPoint point);
    void OnDragLeave(QWidget* pWnd);
    BOOL OnDrop(QWidget* pWnd, const QMimeData* pData, DROPEFFECT effect, CPoint point);
    DROPEFFECT OnDragScroll(QWidget* pWnd, DWORD dwKeyState, CPoint point);

private:
    CGridCtrl* m_pGrid = nullptr;
    BOOL m_bRegistered = FALSE;
};
