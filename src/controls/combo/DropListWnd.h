#pragma once
// The pop-up of a combo button: a topmost window without a frame that does not take activation when shown, holding
// the list. A committed choice hides it and is sent to the owner button.
#include "platform/Rect.h"
#include "platform/WinTypes.h"

#include <QPoint>
#include <QWidget>

class CComBoxBtn;
class CDropListBox;

class CDropListWnd : public QWidget {
public:
    explicit CDropListWnd(QWidget* ownerWindow);

    BOOL Create(CComBoxBtn* owner);
    CDropListBox* ListBox() const { return m_pList; }
    CComBoxBtn* Owner() const { return m_pOwner; }
    // The list counts as open while shown.
    bool IsShown() const { return m_bShown; }

    // The list box reports a selection change: a header keeps the list open; otherwise the pop-up hides and the
    // choice goes to the owner only when the pointer is over the pop-up.
    void OnListSelChange();
    // A key moved the selection: over the pop-up the move commits as a click would; elsewhere the list stays open
    // so that a keyboard user can walk it and commit with Return.
    void OnListKeyMove();
    // Return: hides the pop-up and sends the selected item to the owner (a header keeps the list open).
    void CommitSelection();
    // Escape: hides the pop-up and puts the selection back to the item shown when it opened (the page may have
    // set that item itself, so the last committed one can differ from it).
    void Abandon();

    // Where the pointer is on the screen; tests put it where they need it.
    static void SetPointerSource(QPoint (*source)());

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool PointerOverList() const;

    CComBoxBtn* m_pOwner = nullptr;
    bool m_bShown = false;
    int m_nSelWhenShown = -1;
    CDropListBox* m_pList = nullptr;
};
