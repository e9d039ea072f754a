#pragma once
// Picking an item of a drop-down choice as a user does: a click opens the list, a click on the item picks it. The
// list tells a pick from a passing click by where the pointer is, which the picker reports over the list while it
// lives.
#include "controls/ControlTestSupport.h"
#include "controls/combo/ComBoxBtn.h"
#include "controls/combo/DropListBox.h"
#include "controls/combo/DropListWnd.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace view_test {

class DropListPicker {
public:
    DropListPicker() { CDropListWnd::SetPointerSource(Pointer); }
    ~DropListPicker() { CDropListWnd::SetPointerSource(nullptr); }

    // Opens the selector's list with a click and clicks the item.
    static void Pick(CComBoxBtn& selector, int item)
    {
        controls_test::Click(selector);
        ASSERT_TRUE(selector.IsDropListOpen());
        CDropListBox& list = *selector.ListBox();
        const QPoint centre = list.visualItemRect(list.item(item)).center();
        PointerAt() = selector.ListRect().center();
        controls_test::Press(*list.viewport(), centre);
        controls_test::Release(*list.viewport(), centre);
        QCoreApplication::processEvents();
    }

private:
    static QPoint& PointerAt()
    {
        static QPoint at;
        return at;
    }
    static QPoint Pointer() { return PointerAt(); }
};

} // namespace view_test
