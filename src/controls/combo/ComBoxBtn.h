#pragma once
// The drop-down choice control: a button whose face shows the current choice; a press opens a list below it (above
// it near the bottom of the work area); a committed choice or a wheel notch is posted to the parent as
// WM_DROPLIST_SELECT(notification id, index). By keyboard, Space, F4 or Alt+Down opens the list; while it is open
// the arrows walk it, Return or Space commits and Escape closes it, whether the button or the list holds the focus.
#include "controls/common/ControlWnd.h"
#include "platform/Rect.h"
#include "platform/ui/PreTranslate.h"

#include <QFont>
#include <QRect>

class CDropListWnd;
class CDropListBox;

class CComBoxBtn : public CControlWnd, public platform::ui::IPreTranslate {
public:
    static constexpr int kMaxListHeight = 130;
    static constexpr UINT kSameSourceButtonId = 4706;

    explicit CComBoxBtn(QWidget* parent = nullptr, UINT id = 0);
    ~CComBoxBtn() override;

    // Faces by skin id; the window takes the normal face's size.
    void SetBitmaps(UINT normal, UINT hover);
    void SetDisabledBitmap(UINT id) { m_nDisabledFace = id; }
    BOOL CreateDropList(QWidget* owner, UINT notifyId);
    // Items are the program's texts, shown through the localised-text helper.
    void AddString(const QString& text);
    void InsertString(int index, const QString& text);
    void ResetContent();
    // Clamps the index, shows that item and redraws at once; no notice, the remembered index stays.
    void SetCurSel(int index);
    int GetCurSel() const;
    void EnableHoverNotify(BOOL enable) { m_bHoverNotify = enable; }
    void SetHighlight(BOOL highlight);
    void SetHighlightColor(COLORREF colour) { m_crHighlight = colour; }
    void SetTextColors(COLORREF normal, COLORREF hover);
    // The fonts belong to the caller from then on.
    void SetFonts(const QFont* normal, const QFont* hover);

    void ShowDropList();
    bool IsDropListOpen() const;
    CDropListWnd* DropList() const { return m_pDropWnd; }
    CDropListBox* ListBox() const;
    QRect ListRect() const { return m_listRect; }
    int ItemCount() const { return m_nItemCount; }
    int DrawMode() const { return m_nDrawMode; }
    bool HoverLook() const { return m_bHoverLook; }
    // Drops the hover face and redraws at once (the parent's handler of a choice).
    void ClearHoverLook() { SetHoverLook(false, true); }
    // The caption colour the face would be drawn with now.
    COLORREF CaptionColor() const;

    // While the list is open it takes its keys before the windows around the button can claim them.
    BOOL PreTranslateMessage(QKeyEvent* event) override;

    // The desktop work area the list must stay within; tests replace it.
    static void SetWorkAreaSource(QRect (*source)());

protected:
    void PreSubclassWindow() override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnHoverChanged(bool hovered) override;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void DrawButton(QPainter& painter);
    bool PassToOpenList(QKeyEvent* event);
    void OnDropListSelect(int index);
    void SetHoverLook(bool on, bool erase);
    void ResizeToFace(UINT faceId);
    const QFont& CurrentFont() const;

    int m_nDrawMode = 0;
    UINT m_nNormalFace = 0;
    UINT m_nHoverFace = 0;
    UINT m_nDisabledFace = 0;
    COLORREF m_crNormal = 0xFFFFFF;
    COLORREF m_crHover = 0xFFFFFF;
    COLORREF m_crHighlight = 0x0000FF;
    COLORREF m_crDisabled = 0x9B9B9B;
    QFont m_ownNormalFont;
    QFont m_ownHoverFont;
    const QFont* m_pNormalFont = &m_ownNormalFont;
    const QFont* m_pHoverFont = &m_ownHoverFont;
    bool m_bHighlighted = false;
    bool m_bHoverLook = false;

    CDropListWnd* m_pDropWnd = nullptr;
    int m_nListWidth = 0;
    UINT m_nNotifyId = 0;
    QRect m_listRect;
    int m_nWheelDelta = 0;
    int m_nItemCount = 0;
    bool m_bHoverNotify = false;
    QPoint m_lastHoverPoint{-1, -1};
};
