#pragma once
// The list inside an open drop list: fixed-height items drawn by the list itself, each with its own colours, some
// of them group headers. The pointer moving over it selects quietly; a click released on an item or a keyboard
// move is the selection change that the pop-up window acts on; Return or Space commits the selected item and Escape
// closes the list without a choice.
#include "platform/WinTypes.h"

#include <QColor>
#include <QFont>
#include <QListWidget>

#include <memory>
#include <vector>

class CDropListWnd;

struct CDropItem {
    BYTE bHeader = 0;
    COLORREF crText = 0xFFFFFF;
    COLORREF crSelText = 0xFFFFFF;
};

class CDropListBox : public QListWidget {
public:
    static constexpr UINT kListId = 1825;
    static constexpr int kInitialItemHeight = 16;

    explicit CDropListBox(CDropListWnd* owner);
    ~CDropListBox() override;

    // Only the first call takes effect: the item font (not owned), its bold copy and the item height.
    void SetFont(const QFont* font, BOOL redraw);
    int GetItemHeight() const { return m_nItemHeight; }

    int AddString(const QString& text);
    int InsertString(int index, const QString& text);
    int AddGroupItem(const QString& text, int group, COLORREF textColour, COLORREF selectedTextColour);
    void DeleteItem(int index);
    void ResetContent();

    int GetCount() const { return count(); }
    int GetCurSel() const; // -1 when nothing is selected
    void SetCurSel(int index);
    QString GetText(int index) const;
    bool IsHeader(int index) const;
    int GroupCount() const { return m_nGroupCount; }

    void SetLastSel(int index) { m_nLastSel = index; }
    int GetLastSel() const { return m_nLastSel; }
    CDropItem* GetCurItem() const { return m_pCurItem; }

    void SetBackColor(COLORREF colour);
    void SetSelColor(COLORREF colour);

    // Draws one item into rect (the item's rectangle grown by a pixel on every side).
    void DrawListItem(QPainter& painter, const QRect& itemRect, int index, bool selected);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int AppendItem(int group, const QString& text);
    void CountNewPlainItem();
    void ClearItems();
    void ApplyItemHeight();

    CDropListWnd* m_pOwner;
    int m_nGroupCount = 0;
    int m_nLastSel = 0;
    std::vector<std::unique_ptr<CDropItem>> m_items;
    CDropItem* m_pCurItem = nullptr;
    const QFont* m_pItemFont = nullptr;
    QFont m_boldFont;
    int m_nItemHeight = kInitialItemHeight;
    QColor m_back;
    QColor m_selection;
};
