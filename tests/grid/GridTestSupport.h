#pragma once
// A window that owns grids in tests: it records the grid notifications it is sent and the other messages it
// receives, and answers notifications with a chosen value.
#include "grid/GridCtrl.h"
#include "platform/Language.h"
#include "platform/ui/SharedDrawing.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QWidget>

#include <vector>

namespace grid_test {

struct Notice {
    int code;
    int row;
    int col;
    bool operator==(const Notice&) const = default;
};

struct Message {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class GridHost : public QWidget, public platform::MessageTarget {
public:
    explicit GridHost(QSize size = QSize(400, 300))
    {
        resize(size);
    }

    std::vector<Notice> notices;
    std::vector<Message> messages;
    LRESULT reply = 0;

    std::vector<Notice> Codes(int code) const
    {
        std::vector<Notice> out;
        for (const Notice& n : notices)
            if (n.code == code)
                out.push_back(n);
        return out;
    }

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == platform::WM_NOTIFY) {
            const auto* record = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
            notices.push_back({record->hdr.code, record->iRow, record->iColumn});
            return reply;
        }
        messages.push_back({message, wParam, lParam});
        return 0;
    }
};

// A grid with a window inside host, shown (offscreen) so that its client area is laid out.
inline void Place(CGridCtrl& grid, GridHost& host, const CRect& rect, UINT id = 2724)
{
    grid.Create(rect, &host, id, WS_VISIBLE | WS_TABSTOP);
    host.show();
    QApplication::processEvents();
}

// Sets the user-interface language for one test and restores it.
class LanguageScope {
public:
    explicit LanguageScope(int language) : m_saved(g_nLanguage.load()) { g_nLanguage = language; }
    ~LanguageScope() { g_nLanguage = m_saved; }

private:
    int m_saved;
};

} // namespace grid_test
