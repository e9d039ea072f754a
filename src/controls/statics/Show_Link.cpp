/*
 * Paints the status caption as an owner-drawn button. PreSubclassWindow records the style's draw
 * kind and adds BS_OWNERDRAW when that kind is 0, and paintEvent fills the field itself only for
 * kind 0. Blinking is a timer that flips m_nBlinkPhase and repaints, and DrawnTextColor turns that
 * phase into one of two colours.
 */
#include "controls/statics/Show_Link.h"

#include "controls/common/ButtonStyle.h"
#include "controls/common/DrawText.h"
#include "platform/LocalText.h"
#include "platform/ui/QtConvert.h"
#include "res/SkinTable.h"

#include <QPainter>

using platform::ui::FromQColor;
using platform::ui::ToQColor;

CShow_Link::CShow_Link(QWidget* parent, UINT id)
    : CButtonWnd(parent, id),
      m_crText(FromQColor(res::SkinColors::StatusText())),
      m_crBlinkA(FromQColor(res::SkinColors::StatusText())),
      m_crBlinkB(FromQColor(res::SkinColors::Alert())),
      m_crBk(FromQColor(res::SkinColors::StatusField()))
{
    setFocusPolicy(Qt::NoFocus);
}

void CShow_Link::PreSubclassWindow()
{
    m_nKind = OwnerDrawMode(GetStyle());
    if (m_nKind == 0)
        ModifyStyle(0, BS_OWNERDRAW);
}

void CShow_Link::SetText(const QString& text)
{
    SetWindowText(GetLocalText(text));
}

void CShow_Link::StartBlink()
{
    m_bBlinking = TRUE;
    // Phase 0 shows m_crBlinkA, which starts as the normal text colour, and nothing repaints here,
    // so the first visible change comes with the first tick.
    m_nBlinkPhase = 0;
    SetTimer(kBlinkTimer, kBlinkMs);
}

void CShow_Link::StopBlink()
{
    m_bBlinking = FALSE;
    m_nBlinkPhase = 0;
    KillTimer(kBlinkTimer);
    RedrawNow();
}

COLORREF CShow_Link::DrawnTextColor() const
{
    if (!m_bBlinking)
        return m_crText;
    return m_nBlinkPhase ? m_crBlinkB : m_crBlinkA;
}

LRESULT CShow_Link::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only this control's own timer id is handled here; other timers go to the base handler.
    if (message == WM_TIMER && wParam == kBlinkTimer) {
        m_nBlinkPhase = m_nBlinkPhase ? 0 : 1;
        RedrawNow();
        return 0;
    }
    return CButtonWnd::OnMessage(message, wParam, lParam);
}

void CShow_Link::paintEvent(QPaintEvent*)
{
    // Kind 2 draws the skin's button face with the window text; any other nonzero kind draws
    // nothing.
    if (m_nKind != 0) {
        if (m_nKind == 2) {
            QPainter painter(this);
            res::DrawSkinFace(painter, rect(), res::SkinKind::Button, res::SkinState::Normal, GetWindowText(), font());
        }
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(m_crBk));
    painter.setPen(ToQColor(DrawnTextColor()));
    painter.setFont(m_pFont ? *m_pFont : font());
    DrawText(painter, rect().adjusted(0, 0, -kRightInset, 0), GetWindowText(), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
