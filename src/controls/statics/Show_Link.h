#pragma once
// The main view's connection status caption: light text on a dark field that blinks red while no device is
// connected.
#include "controls/common/ButtonWnd.h"

class CShow_Link : public CButtonWnd {
public:
    static constexpr UINT kBlinkTimer = 1000;
    static constexpr unsigned kBlinkMs = 1001;
    static constexpr int kRightInset = 19; // the caption is centred in the field less this at the right

    explicit CShow_Link(QWidget* parent = nullptr, UINT id = 0);

    // The program's text, shown through the localised-text helper.
    void SetText(const QString& text);
    void StartBlink();
    void StopBlink();
    // The caption font belongs to the caller; none keeps the control's own.
    void SetFont(const QFont* font) { m_pFont = font; }

    bool IsBlinking() const { return m_bBlinking; }
    int Kind() const { return m_nKind; }
    COLORREF DrawnTextColor() const;

protected:
    void PreSubclassWindow() override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nKind = 0;
    COLORREF m_crText;
    COLORREF m_crBlinkA;
    COLORREF m_crBlinkB;
    COLORREF m_crBk;
    const QFont* m_pFont = nullptr;
    BOOL m_bBlinking = FALSE;
    int m_nBlinkPhase = 0;
};
