#pragma once
// A two-state "On"/"OFF" switch face with its own colours, texts and font; clicks reach the parent as STN_CLICKED
// and the parent sets the state.
#include "controls/common/ControlWnd.h"

class CMuteStatic : public CControlWnd {
public:
    explicit CMuteStatic(QWidget* parent = nullptr, UINT id = 0);

    void SetTextColors(COLORREF on, COLORREF off);
    void SetBkColors(COLORREF on, COLORREF off);
    void SetTexts(const QString& on, const QString& off);
    void SetState(BOOL on);
    BOOL GetState() const { return m_nState; }
    void SetFontSize(int nHeight, int nWeight);
    // Stores the value and puts the texts back to "On" and "OFF" without drawing.
    void ResetTexts(int value);

    QString ShownText() const { return m_nState ? m_strOn : m_strOff; }
    COLORREF ShownTextColor() const { return m_nState ? m_crTextOn : m_crTextOff; }
    COLORREF ShownBkColor() const { return m_nState ? m_crBkOn : m_crBkOff; }

protected:
    void PreSubclassWindow() override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // look
    COLORREF m_crBkOn;
    COLORREF m_crBkOff;
    COLORREF m_crTextOn;
    COLORREF m_crTextOff;
    QString m_strOn;
    QString m_strOff;
    int m_nFontHeight = 16;
    int m_nFontWeight = 900;

    // value
    int m_nState = 1;
    int m_nReset = 0;
};
