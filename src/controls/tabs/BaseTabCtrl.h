#pragma once
// A tab control that leaves its painting to the platform look (mode 0), has only its tabs drawn by the class
// (mode 1), or paints everything itself (mode 2) through four overridable drawing operations. Tabs run along the
// top; the display area below them is where the owner puts its pages.
#include "controls/common/OwnerDraw.h"
#include "platform/Rect.h"
#include "platform/ui/SkinnedWindow.h"

#include <QPixmap>
#include <QString>

#include <vector>

class QPainter;

constexpr DWORD TCS_OWNERDRAWFIXED = 0x2000;
constexpr UINT ODT_TAB = 101;
constexpr UINT ODA_DRAWENTIRE = 0x1;

// The draw-item record handed to the drawing operations.
struct TabDrawItem {
    UINT CtlType = ODT_TAB;
    UINT CtlID = 0;
    int itemID = -1;
    UINT itemAction = ODA_DRAWENTIRE;
    UINT itemState = 0;
    QPainter* dc = nullptr;
    CRect rcItem;
};

class CBaseTabCtrl : public platform::ui::SkinnedWindow {
public:
    static constexpr COLORREF kDefaultColor = COLORREF(-1);
    static constexpr int kTabHeight = 24;

    explicit CBaseTabCtrl(int drawMode, QWidget* parent = nullptr, UINT id = 0);

    // Refuses a mode outside 0..2 (FALSE, nothing changes).
    BOOL EnableDraw(int drawMode);
    int DrawMode() const { return m_nDrawMode; }
    // -1 takes the system button-face colour.
    void SetBkColor(COLORREF colour);
    COLORREF BackgroundColor() const;
    bool HasOwnBkColor() const { return m_crBack != kDefaultColor; }

    int InsertItem(int index, const QString& text, int image = -1);
    int GetItemCount() const { return int(m_tabs.size()); }
    QString GetItemText(int index) const;
    int GetItemImage(int index) const;
    int GetCurSel() const { return m_nCurSel; }
    int SetCurSel(int index); // the previous selection, or -1 for an index out of range
    CRect GetItemRect(int index) const;
    // The area the pages take: the client area below the tab row.
    CRect DisplayRect() const;
    void SetImageList(std::vector<QPixmap> images);
    const std::vector<QPixmap>& ImageList() const { return m_images; }

    DWORD GetStyle() const { return m_dwStyle; }
    // Binds the control as a dialog's control would be subclassed: the owner-draw style follows the mode.
    void SubclassWindow() { PreSubclassWindow(); }

    // The system colours the looks start from.
    static COLORREF SysColorBtnFace();
    static COLORREF SysColorWindowText();

protected:
    virtual void PreSubclassWindow();
    virtual void DrawItem(TabDrawItem& item);
    virtual void DrawMainBorder(TabDrawItem& item);
    virtual void DrawItemBorder(TabDrawItem& item);
    virtual COLORREF GetTabColor(BOOL selected);
    virtual COLORREF GetTabTextColor(BOOL selected);
    // The font the tab captions are measured and drawn in.
    virtual QFont TabFont() const { return font(); }

    void ModifyStyle(DWORD remove, DWORD add) { m_dwStyle = (m_dwStyle & ~remove) | add; }

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void EraseBackground(QPainter& painter);
    void PaintPlatformLook(QPainter& painter);
    void PaintEverything(QPainter& painter);
    void DrawTab(QPainter& painter, int index, bool selected);
    CRect TabUnion() const;

    struct Tab {
        QString text;
        int image;
    };

    COLORREF m_crBack = kDefaultColor;
    int m_nDrawMode = 0;
    bool m_bHandArmed = false;
    DWORD m_dwStyle = 0;
    int m_nCurSel = -1;
    std::vector<Tab> m_tabs;
    std::vector<QPixmap> m_images;
};

// A 1-pixel three-dimensional frame: top and left edges in one colour, bottom and right in the other.
void Draw3dRect(QPainter& painter, const CRect& rect, COLORREF topLeft, COLORREF bottomRight);
void FillSolidRect(QPainter& painter, const CRect& rect, COLORREF colour);
