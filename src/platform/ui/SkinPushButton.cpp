/*
 * Paints a push button with the skin face of its current state. The focused or default button also
 * gets an accent ring, but only while no other state changes its look.
 */
#include "platform/ui/SkinPushButton.h"

#include <QPainter>

namespace platform::ui {

SkinPushButton::SkinPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setAttribute(Qt::WA_Hover);
}

res::SkinState SkinPushButton::CurrentState() const
{
    using res::SkinState;
    // Disabled outranks checked, checked outranks pressed, and pressed outranks hover. For
    // example, a checked button pressed under the pointer is CheckedDown.
    if (!isEnabled())
        return isChecked() ? SkinState::DisabledChecked : SkinState::Disabled;
    if (isChecked())
        return isDown() ? SkinState::CheckedDown : underMouse() ? SkinState::CheckedHover : SkinState::Checked;
    if (isDown())
        return SkinState::Down;
    return underMouse() ? SkinState::Hover : SkinState::Normal;
}

void SkinPushButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const res::SkinState state = CurrentState();
    res::DrawSkinFace(p, rect(), res::SkinKind::Button, state, text(), font());
    if ((isDefault() || hasFocus()) && state == res::SkinState::Normal) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(res::SkinColors::Accent(), 1));
        p.setBrush(Qt::NoBrush);
        // The 1.5 inset centres the 1-pixel antialiased pen on the second pixel row, so the ring
        // sits just inside the face's edge.
        p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
    }
}

} // namespace platform::ui
