/*
 * The control keeps its own text and style bits. Binding to a template item copies them from the
 * replaced item before PreSubclassWindow runs, so the hook already sees them.
 */
#include "controls/common/ControlWnd.h"

#include "controls/common/DlgItemPlace.h"

CControlWnd::CControlWnd(QWidget* parent, UINT id) : SkinnedWindow(parent, id)
{
}

bool CControlWnd::SubclassDlgItem(UINT id, QWidget* parent)
{
    const std::optional<DlgItemInfo> info = TakeDlgItemPlace(this, parent, id);
    if (!info)
        return false;
    m_dwStyle = info->style;
    m_strText = info->text;
    PreSubclassWindow();
    update();
    return true;
}

void CControlWnd::SetWindowText(const QString& text)
{
    m_strText = text;
    OnWindowTextChanged();
}

void CControlWnd::RedrawNow()
{
    // Paints at once only when visible; otherwise the paint is queued.
    if (isVisible())
        repaint();
    else
        update();
}

void CControlWnd::InvalidateParentArea()
{
    if (QWidget* parent = parentWidget())
        parent->update(geometry());
    update();
}
