#pragma once
// The push button of the pages: a face from the skin table chosen by its state (normal, hover, down; unchecked or
// checked; highlighted; disabled), with the window text drawn over it. Only the parent changes the check state. It
// reports the pointer (WM_CTRL_HOVER), the delayed click of the link-group button 2830 (WM_BITBUTTON_MOUSE) and
// right presses on the preset-slot buttons (WM_BITBUTTON_RCLICK), and can lend its hover look to two linked
// buttons.
#include "controls/buttons/BitButtonLook.h"
#include "controls/common/ButtonWnd.h"

#include <QColor>
#include <QPointer>

#include <array>

class QFont;

class CBitButton : public CButtonWnd {
public:
    static constexpr UINT kLinkGroupButtonId = 2830;
    static constexpr UINT kFirstSlotButtonId = 2819;
    static constexpr UINT kLastSlotButtonId = 2824;
    static constexpr UINT kClickReportTimer = 501;
    static constexpr unsigned kClickReportMs = 200;

    explicit CBitButton(QWidget* parent = nullptr, UINT id = 0);

    // Faces by skin id; a checked id of 0 takes the matching unchecked one.
    void SetBitmaps(UINT normal, UINT hover, UINT down, UINT checkedNormal = 0, UINT checkedHover = 0,
                    UINT checkedDown = 0);
    void SetCheckedBitmap(UINT id);
    void SetDisabledBitmaps(UINT disabled, UINT checkedDisabled);
    void SetHighlightBitmaps(UINT unchecked, UINT checked);
    UINT FaceId(BitFace face) const { return m_faces[size_t(face)]; }
    // The colour faces that take one from their control are drawn in (a legend toggle in its curve's colour).
    void SetFaceAccent(const QColor& accent);

    void SetTextColors(COLORREF normal, COLORREF hover, COLORREF down, COLORREF checkedNormal, COLORREF checkedHover,
                       COLORREF checkedDown);
    void SetDisabledTextColor(COLORREF color);
    // Fonts belong to the caller; none keeps the button's own font. A checked font of none takes the unchecked one.
    void SetStateFonts(const QFont* normal, const QFont* hover, const QFont* down, const QFont* checkedNormal,
                       const QFont* checkedHover, const QFont* checkedDown);
    void SetDisabledFont(const QFont* font);
    void SetDisabledTextFormat(UINT format);
    void SetTextIndent(int pixels);
    // While disabled, the caption is drawn centred on one line where the enabled caption stands, neither indented
    // nor lowered: for disabled faces drawn like the enabled ones.
    void SetCenterDisabledText(BOOL enable) { m_bCenterDisabledText = enable; }
    // A multi-line caption is drawn white, each line centred, the block centred vertically.
    void SetMultiLineText(BOOL enable, int spare);

    void SetCheck(BOOL check);
    BOOL GetCheck() const { return m_bChecked; }
    void SetHighlight(BOOL highlight);
    void EnableHoverNotify(BOOL enable) { m_bHoverNotify = enable; }
    void SetUserData(int value) { m_nUserData = value; }
    int GetUserData() const { return m_nUserData; }

    // Linked buttons show this button's hover look while it is unchecked; they belong to the caller.
    void SetLinkedButtons(CBitButton* first, CBitButton* second);
    void SetHoverLook(BOOL over);
    void UpdateLinkedHover(BOOL over);
    int ShowWindow(int nCmdShow) override;

    int DrawMode() const { return m_nDrawMode; }
    BitButtonLook CurrentLook() const;
    bool HasHandCursor() const { return m_bHandCursor; }

protected:
    void PreSubclassWindow() override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(QMouseEvent& event) override;
    void OnLButtonUp(QMouseEvent& event) override;
    void OnLButtonDblClk(QMouseEvent& event) override;
    void OnRButtonDown(QMouseEvent& event) override;
    void OnPointerMove(QMouseEvent& event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Redraw();
    void SyncSizeToFace();
    void OnPointerLeft();
    void DrawButton(QPainter& painter);
    void DrawCaption(QPainter& painter, BitCaption style);

    // look
    int m_nDrawMode = 0;
    std::array<UINT, 10> m_faces{};
    QColor m_clrFaceAccent;
    std::array<COLORREF, 7> m_textColors{};
    std::array<const QFont*, 7> m_fonts{};
    UINT m_nDisabledFormat;
    int m_nTextIndent = 0;
    BOOL m_bCenterDisabledText = FALSE;
    BOOL m_bMultiLine = FALSE;
    int m_nMultiLineSpare = 4;

    // state
    BOOL m_bChecked = FALSE;
    BOOL m_bHighlighted = FALSE;
    BOOL m_bPointerOver = FALSE;
    BOOL m_bLeftDown = FALSE;
    bool m_bHandCursor = false;
    int m_nUserData = -1;

    // notices
    BOOL m_bHoverNotify = FALSE;
    QPoint m_lastHoverPoint{-1, -1};
    platform::Hwnd m_hNoticeParent = 0;
    std::array<QPointer<CBitButton>, 2> m_linked;
};
