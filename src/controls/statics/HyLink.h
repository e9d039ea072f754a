#pragma once
// A text shown as a link: red and underlined while the pointer is over it; a click opens the text with the
// desktop's default program.
#include "controls/common/ControlWnd.h"

class CHyLink : public CControlWnd {
public:
    explicit CHyLink(QWidget* parent = nullptr, UINT id = 0);

    bool IsHovering() const { return m_bHovering; }
    COLORREF DrawnTextColor() const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetHovering(bool hovering);

    bool m_bHovering = false;
    COLORREF m_crText;
    COLORREF m_crHover;
    COLORREF m_crBk;
};
