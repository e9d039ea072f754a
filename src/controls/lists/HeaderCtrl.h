#pragma once
// The column header of a report list: one item per column with its heading, format and width, laid out along
// the top of the list. Dragging a divider asks the owner first (HDN_BEGINTRACK) and then sizes the column.
#include "controls/common/ControlWnd.h"
#include "controls/lists/ListViewTypes.h"

#include <vector>

class CHeaderCtrl : public CControlWnd {
public:
    static constexpr int kDividerGrip = 4; // pixels either side of a divider that grab it

    explicit CHeaderCtrl(QWidget* parent = nullptr);

    int GetItemCount() const { return int(m_items.size()); }
    int InsertItem(int index, const QString& text, int format, int width);
    bool GetItemRect(int index, CRect* rect) const;
    int GetItemWidth(int index) const;
    int GetItemFormat(int index) const;
    // DT_LEFT, DT_CENTER or DT_RIGHT, from the item's format.
    UINT GetItemAlignment(int index) const;
    QString GetItemText(int index) const;
    // Takes over another header's items (a derived header replacing the list's own).
    void CopyItemsFrom(const CHeaderCtrl& other) { m_items = other.m_items; }

    // HDM_LAYOUT: the header takes its height off the top of *layout.prc and proposes its place.
    virtual LRESULT OnLayout(HDLAYOUT& layout);

    bool IsTracking() const { return m_nTracking >= 0; }

protected:
    // The height the header asks for before any scaling.
    int DefaultHeight() const;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The item whose right divider is under x, or -1.
    int DividerAt(int x) const;
    // Asks the owner whether the divider of item may be dragged.
    bool OwnerAllowsTrack(int item) const;

    struct Item {
        QString text;
        int format = LVCFMT_LEFT;
        int width = 0;
    };
    std::vector<Item> m_items;

    // divider drag
    int m_nTracking = -1;
    int m_nTrackOffset = 0;
};
