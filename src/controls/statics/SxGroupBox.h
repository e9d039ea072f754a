#pragma once
// A group box drawn by itself: an etched (or double, or flat) frame whose top line opens for a bold caption.
#include "controls/common/ControlWnd.h"
#include "platform/Rect.h"

#include <QFont>

#include <utility>

class CSxGroupBox : public CControlWnd {
public:
    static constexpr int kEtched = 11;
    static constexpr int kDoubleLine = 12;
    static constexpr int kFlat = 0x8000;
    static constexpr int kAlignLeft = 0x100;
    static constexpr int kAlignRight = 0x200;
    static constexpr int kAlignCentre = 0x300;
    // Extended styles that narrow the frame, and the ones that suppress the caption.
    static constexpr DWORD WS_EX_DLGMODALFRAME = 0x1;
    static constexpr DWORD WS_EX_CLIENTEDGE = 0x200;
    static constexpr DWORD WS_EX_STATICEDGE = 0x20000;
    static constexpr DWORD kNoCaptionExStyles = 0xC0;

    explicit CSxGroupBox(QWidget* parent = nullptr, UINT id = 0);

    // The program's text, shown through the localised-text helper.
    void SetText(const QString& text, BOOL redraw);
    // 0 keeps the default colour.
    void SetColors(COLORREF shadow, COLORREF highlight, BOOL redraw);
    void GetColors(COLORREF* shadow, COLORREF* highlight) const;
    void SetTextColor(COLORREF color, BOOL redraw);
    // A null font gives 8-point "MS Sans Serif".
    void SetFont(const QFont* font);
    void SetAlignment(int alignment);
    void SetMargins(int x, int y);
    void SetBoxStyle(int style);
    void SetLineWidth(int width) { m_nLineWidth = std::max(1, width); update(); }
    // Takes the style and extended style again and repaints at once.
    void Refresh();

    // The frame: the box's own area narrowed by the edges its extended style gives it.
    CRect FrameRect() const;
    int Alignment() const { return m_nAlignment; }
    int BoxStyle() const { return m_nBoxStyle; }
    // The caption span of the top line (x1, x2) for a caption of the given width.
    std::pair<int, int> CaptionSpan(int captionWidth) const;

protected:
    void PreSubclassWindow() override;
    void paintEvent(QPaintEvent* event) override;

private:
    COLORREF m_crShadow;
    COLORREF m_crHighlight;
    COLORREF m_crDisabledShadow;
    COLORREF m_crDisabledHighlight;
    BYTE m_bNoCaption = 0;
    int m_nLineWidth = 1;
    COLORREF m_crCaption = 0;
    QFont m_captionFont;
    QString m_strCaption;
    int m_nAlignment = kAlignLeft;
    int m_nXMargin = 8;
    int m_nYMargin = 0;
    int m_nBoxStyle = kEtched;
};
