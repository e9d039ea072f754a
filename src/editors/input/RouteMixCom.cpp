/*
 * Paints a strip and handles its mouse and keys. The picture is m_bmpCurrent when m_nChannel
 * equals g_nCurOutCh and m_bmpNormal otherwise. A left press clears m_bSelected on a strip of
 * another output and takes the focus before the base class sees the press. PreTranslateMessage
 * posts copy and paste messages to the strip's own window.
 */
#include "editors/input/RouteMixCom.h"

#include "editors/view/ViewMessages.h"
#include "model/records/ViewState.h"
#include "res/InputDialogTemplates.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

CRouteMixCom::CRouteMixCom(QWidget* parent) : SkinnedDialog(res::kDlgMixingStrip, parent)
{
}

void CRouteMixCom::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_nChannel == g_nCurOutCh ? m_bmpCurrent : m_bmpNormal);
}

void CRouteMixCom::OnLButtonDown()
{
    if (m_nChannel != g_nCurOutCh)
        m_bSelected = FALSE;
}

void CRouteMixCom::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        OnLButtonDown();
        setFocus(Qt::MouseFocusReason);
    }
    SkinnedDialog::mousePressEvent(event);
}

BOOL CRouteMixCom::PreTranslateMessage(QKeyEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return FALSE;
    // With Ctrl held, only C and V post a message, and every Ctrl key returns FALSE here.
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->key() == Qt::Key_C)
            platform::PostMessage(GetSafeHwnd(), WM_KEY_COPY);
        else if (event->key() == Qt::Key_V)
            platform::PostMessage(GetSafeHwnd(), WM_KEY_PASTE);
        return FALSE;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
        // Enter, Escape and Tab only pull the focus back to the strip itself.
        setFocus(Qt::OtherFocusReason);
        return FALSE;
    default: return FALSE;
    }
}
