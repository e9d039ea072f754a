#pragma once
// A static text in "Arial" of its own height and colour, on the parent's skin or on a background colour of its
// own, aligned left, right or centred; it can blink between light and red. Clicks reach the parent as STN_CLICKED.
#include "controls/common/ControlWnd.h"

class CFontStatic : public CControlWnd {
public:
    static constexpr UINT kBlinkTimer = 1001;
    static constexpr unsigned kBlinkMs = 1000;

    explicit CFontStatic(QWidget* parent = nullptr, UINT id = 0);

    void SetBkColor(COLORREF color);
    // Sets the height; a colour other than the current one also takes the alignment flags and repaints. The
    // string is not used.
    void SetTextStyle(const QString& unused, int height, COLORREF color, DWORD flags);
    // 0x20 centre, else 0x80 right, else 0x40 left; none of them centre.
    void SetStyleFlags(DWORD flags);
    void SetTextColor(COLORREF color);
    // The program's text, shown through the localised-text helper.
    void SetText(const QString& text);
    void SetAlignLeft(BOOL left) { m_bLeft = left; }
    void SetAlignRight(BOOL right) { m_bRight = right; }
    void SetFontSize(int height);
    void RedrawParentArea() { InvalidateParentArea(); }

    void StartBlink();
    void StopBlink();
    // SetValue shows (value - offset) followed by the suffix.
    void SetNumberFormat(int first, int second, int offset, const QString& suffix);
    void SetValue(int value);

    COLORREF GetTextColor() const { return m_crText; }
    int GetFontHeight() const { return m_nFontHeight; }
    bool IsBlinking() const { return m_bBlinking; }
    // The DT_ alignment the text is drawn with.
    UINT Alignment() const;
    // The colour the text is drawn in now.
    COLORREF DrawnTextColor() const;

protected:
    void PreSubclassWindow() override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // look
    BYTE m_bFillBk = 0;
    BOOL m_bCenter = TRUE;
    BOOL m_bLeft = FALSE;
    BOOL m_bRight = FALSE;
    COLORREF m_crText = 0;
    COLORREF m_crBk = 0;
    int m_nFontHeight = 14;

    // number display
    int m_nNumFirst = 0;
    int m_nNumSecond = 0;
    int m_nNumOffset = 0;
    QString m_strSuffix;

    // blink
    BOOL m_bBlinking = FALSE;
    BOOL m_bBlinkPhase = FALSE;
};
