#pragma once
// The painted column header of CListCtrlCl: each heading over a vertical grey gradient that darkens row by row,
// aligned by a code per column ('0' left, '1' centre, '2' right), in the shared font of the user-interface
// language; its height is scaled by a factor at every layout.
#include "controls/lists/HeaderCtrl.h"

#include <QStringList>

#include <vector>

class QFont;

// The colours of the gradient's rows from the top: each channel drops by step per row and stops at 0.
std::vector<COLORREF> HeaderGradientRows(int red, int green, int blue, int step, int rows);

class CHeaderCtrlCl : public CHeaderCtrl {
public:
    explicit CHeaderCtrlCl(QWidget* parent = nullptr);

    LRESULT OnLayout(HDLAYOUT& layout) override;

    // DT_LEFT for code '0', DT_RIGHT for '2', DT_CENTER for '1', any other code or none.
    UINT CodeAlignment(int column) const;
    // The headings' and the owner list's texts: g_fontArial16B in English, else g_fontArial16Bold.
    static const QFont& LanguageFont();

    // Filled by the owner list.
    QStringList m_HChar;  // headings, one per column
    QString m_Format;     // alignment codes, one per column
    int m_R;              // gradient's first row
    int m_G;
    int m_B;
    int m_Gradient = 3;   // subtracted per row
    float m_Height = 1.0f;
    int m_fontHeight = 15; // kept for the owner; the headings use the shared fonts
    int m_fontWidth = 0;
    COLORREF m_color;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FillGradient(QPainter& painter, int left, int right, int top, int bottom) const;
};
