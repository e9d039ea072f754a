#pragma once
// A report list whose cells can carry text and background colours of their own (the last colour given to a cell
// wins) and whose column widths cannot be dragged.
#include "controls/lists/ListCtrl.h"
#include "platform/ui/SysColors.h"

#include <vector>

struct CCellColor {
    int item = -1;
    int subitem = -1;
    COLORREF text = platform::ui::GetSysColor(platform::ui::COLOR_WINDOWTEXT);
    COLORREF background = platform::ui::GetSysColor(platform::ui::COLOR_WINDOW);
};

class CColorListCtrl : public CListCtrl {
public:
    explicit CColorListCtrl(QWidget* parent = nullptr, UINT id = 0);

    // Adds a colour record for the cell; earlier records for it stay but lose.
    void SetItemColor(int item, int subitem, COLORREF text, COLORREF background);
    // The same colours for every column of the row.
    void SetRowColor(int item, COLORREF text, COLORREF background);
    void ClearColors();
    BOOL DeleteAllItems() override;
    // Deletes the row and its colour records; later rows keep the records of the index they had.
    BOOL DeleteItem(int item) override;

    const std::vector<CCellColor>& Colors() const { return m_colors; }

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT OnCustomDraw(NMLVCUSTOMDRAW& draw) override;

private:
    std::vector<CCellColor> m_colors;
};
