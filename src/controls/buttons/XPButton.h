#pragma once
// The command buttons of the main view and the pages: one of six faces from the skin table by check state,
// pointer and left button, at the face's size. The check state starts set. It can tell its parent when the
// pointer enters, and has a disabled look, a highlighted look, a hover sound, an auto-repeat and a linked label.
#include "controls/common/ButtonWnd.h"

#include <QPointer>

#include <array>

class CFontStatic;

struct XPButtonFaces {
    std::array<UINT, 3> set{};   // normal, hover, down while the check state is set
    std::array<UINT, 3> clear{}; // the same while it is clear
    UINT disabledSet = 0, disabledClear = 0;
    UINT highlightSet = 0, highlightClear = 0;
};

struct XPButtonFlags {
    bool disabled = false;
    bool hovering = false;
    bool pressed = false;
    bool checked = true;
    bool highlight = false;
};

// The face id for the flags; 0 when the chosen look has no face, and the button then keeps what it showed.
UINT XPButtonFace(const XPButtonFaces& faces, const XPButtonFlags& flags);

class CXPButton : public CButtonWnd {
public:
    static constexpr UINT kRepeatTimer = 7;
    static constexpr unsigned kRepeatMs = 80;

    explicit CXPButton(QWidget* parent = nullptr, UINT id = 0);

    // The first three faces show while the check state is set, the last three while it is clear.
    void SetBitmaps(UINT setNormal, UINT setHover, UINT setDown, UINT clearNormal, UINT clearHover, UINT clearDown);
    void SetCheck(BOOL check);
    BOOL GetCheck() const { return m_bCheck; }
    void EnableHoverNotify(BOOL enable) { m_bHoverNotify = enable; }

    void SetDisabled(BOOL disabled);
    void SetDisabledBitmaps(UINT checked, UINT unchecked);
    void SetHighlight(BOOL highlight);
    BOOL GetHighlight() const { return m_bHighlight; }
    void SetHighlightBitmaps(UINT checked, UINT unchecked);
    void EnableHoverSound(BOOL enable) { m_bHoverSound = enable; }
    BOOL IsHoverSoundEnabled() const { return m_bHoverSound; }
    // An empty name beeps; the program carries no sounds of its own, so a named sound plays nothing.
    void SetHoverSound(BOOL enable, const QString& name);
    void EnableHandCursor(BOOL enable);
    BOOL IsHovering() const { return m_bHovering; }
    void EnableAutoRepeat(BOOL enable) { m_bAutoRepeat = enable; }
    int GetRepeatCount() const { return m_nRepeatCount; }
    // The label's part of its parent is repainted after each draw; the label belongs to the caller.
    void SetLinkedLabel(CFontStatic* label) { m_pLinkedLabel = label; }

    UINT ShownFace() const { return m_nShownFace; }
    int HoverSoundsPlayed() const { return m_nSoundsPlayed; }

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(QMouseEvent& event) override;
    void OnLButtonUp(QMouseEvent& event) override;
    void OnPointerMove(QMouseEvent& event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawButton();
    void OnPointerLeft();
    void PlayHoverSound();

    XPButtonFaces m_faces;
    UINT m_nShownFace = 0;

    BOOL m_bCheck = TRUE;
    BOOL m_bHighlight = FALSE;
    BOOL m_bDisabled = FALSE;
    BOOL m_bHovering = FALSE;
    BOOL m_bPressed = FALSE;
    bool m_bHandLoaded = false;

    BOOL m_bHoverSound = FALSE;
    BOOL m_bSoundOn = FALSE;
    QString m_strSound;
    int m_nSoundsPlayed = 0;

    BOOL m_bAutoRepeat = FALSE;
    int m_nRepeatCount = 0;
    BOOL m_bHoverNotify = FALSE;
    QPoint m_lastHoverPoint{-1, -1};
    QPointer<CFontStatic> m_pLinkedLabel;
};
