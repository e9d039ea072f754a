#pragma once
// The tab control with the program's look: gradient tab faces, three-dimensional borders and colours chosen by
// look flags shared by every instance. The main view uses it, without tabs, as the frame around its pages.
#include "controls/tabs/BaseTabCtrl.h"

#include <QFont>

// Look bits of g_dwTabLookFlags.
constexpr DWORD ETC_FLAT = 0x01;      // unselected tabs take the background colour
constexpr DWORD ETC_COLOR = 0x02;     // coloured look
constexpr DWORD ETC_SELECTION = 0x04; // selected tab lightened
constexpr DWORD ETC_GRADIENT = 0x08;  // vertical gradient faces
constexpr DWORD ETC_BACKTABS = 0x10;  // unselected tabs darkened with full borders

extern DWORD g_dwTabLookFlags;

class CEnTabCtrl : public CBaseTabCtrl {
public:
    explicit CEnTabCtrl(QWidget* parent = nullptr, UINT id = 0);

    // Sets the look of every instance from its next paint; FALSE clears every flag.
    static void SetLookFlags(BOOL enable, DWORD flags);

    COLORREF TabColor(BOOL selected) { return GetTabColor(selected); }
    COLORREF TabTextColor(BOOL selected) { return GetTabTextColor(selected); }
    int LastTab() const { return m_nLastTab; }

protected:
    void PreSubclassWindow() override;
    void DrawItem(TabDrawItem& item) override;
    void DrawMainBorder(TabDrawItem& item) override;
    void DrawItemBorder(TabDrawItem& item) override;
    COLORREF GetTabColor(BOOL selected) override;
    COLORREF GetTabTextColor(BOOL selected) override;
    QFont TabFont() const override { return m_tabFont; }

private:
    void FillFace(QPainter& painter, const CRect& rect, BOOL selected);

    int m_nLastTab = 3;
    QFont m_tabFont;
};
