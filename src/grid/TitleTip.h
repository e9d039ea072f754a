#pragma once
// The title tip: a small top-most window that shows a cell's whole text over the cell when it does not fit.
// It forwards presses and keys to the window under it and hides itself when the pointer leaves the hover area.
#include "platform/Rect.h"
#include "platform/ui/LogFont.h"

#include <QWidget>

class CTitleTip : public QWidget {
public:
    CTitleTip();

    virtual BOOL Create(QWidget* pOwner);
    // rcCell and pHoverRect in the owner's client coordinates.
    void Show(CRect rcCell, const QString& text, int xOffset = 0, const CRect* pHoverRect = nullptr,
              const LOGFONT* pFont = nullptr);
    void Hide();
    QString ShownText() const { return m_strText; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The window under a screen point, the owner standing in for the tip itself.
    QWidget* TargetAt(QPoint global) const;

    QWidget* m_pOwner = nullptr;
    CRect m_rcHover; // in the tip's client coordinates
    QString m_strText;
    QFont m_font;
};
