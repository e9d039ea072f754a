#pragma once
// A skinned button with an optional mask that shapes its window, check-box and radio-button behaviour (a checked
// radio button unchecks the other members of its group) and a tooltip. Without a skin it draws the button-face
// colour and its caption, red while the pointer is over it or the button is held.
#include "controls/common/ButtonWnd.h"

#include <QFont>
#include <QRegion>

class QImage;

constexpr DWORD WS_GROUP = 0x00020000; // the first control of a group

// The window region of a mask: every pixel other than the transparent colour, gathered row by row.
QRegion RegionFromMask(const QImage& mask, QRgb transparent);

class CxSkinButton : public CButtonWnd {
public:
    static constexpr UINT kRepeatTimer = 6;
    static constexpr unsigned kRepeatMs = 200;

    explicit CxSkinButton(QWidget* parent = nullptr, UINT id = 0);

    // Skin ids (0: none; a disabled face of 0 takes the normal one); draw mode 0 plain, 1 stretched, 2 tiled.
    void SetSkin(UINT normal, UINT down, UINT over, UINT disabled, UINT focus, UINT mask, short drawMode,
                 short border, short margin);
    COLORREF SetTextColor(COLORREF color);
    void SetToolTipText(const QString& text);
    void SetToolTipColor(COLORREF text, COLORREF back);
    void SetRepeat(int value);

    // The check message: a push button stays unchecked.
    void SetCheck(BOOL check);
    BOOL GetCheck() const { return m_bChecked; }

    int Kind() const { return m_nKind; }
    bool IsHovering() const { return m_bHovering; }
    COLORREF DrawnTextColor() const;

protected:
    void PreSubclassWindow() override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(QMouseEvent& event) override;
    void OnLButtonUp(QMouseEvent& event) override;
    void OnPointerMove(QMouseEvent& event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UncheckGroupSiblings();
    void DrawFace(QPainter& painter, UINT id);
    void DrawEdge(QPainter& painter, bool sunken);

    // skin
    UINT m_nNormal = 0, m_nDown = 0, m_nOver = 0, m_nDisabled = 0, m_nFocus = 0, m_nMask = 0;
    short m_nDrawMode = 1;
    int m_nBorder = 1;
    short m_nFocusMargin = 0;
    QRegion m_region;

    // caption
    COLORREF m_crText = 0;
    COLORREF m_crActive;
    QFont m_captionFont;

    // state
    BYTE m_bChecked = 0;
    int m_nKind = 0;
    bool m_bHovering = false;
    bool m_bToolTip = false;
    int m_bRepeat = 0;
    int m_nRepeatValue = 0;
};
