#pragma once
// Base of the skinned controls of this library: a skinned window with a window text, style bits and the
// binding to a dialog template's item.
#include "platform/ui/SkinnedWindow.h"

#include <QString>

class CControlWnd : public platform::ui::SkinnedWindow {
public:
    explicit CControlWnd(QWidget* parent = nullptr, UINT id = 0);

    // Takes the place of the template item id of parent, with its text and style, then runs PreSubclassWindow.
    bool SubclassDlgItem(UINT id, QWidget* parent);

    void SetWindowText(const QString& text);
    QString GetWindowText() const { return m_strText; }

    DWORD GetStyle() const { return m_dwStyle; }
    void ModifyStyle(DWORD remove, DWORD add) { m_dwStyle = (m_dwStyle & ~remove) | add; }
    DWORD GetExStyle() const { return m_dwExStyle; }
    void ModifyStyleEx(DWORD remove, DWORD add) { m_dwExStyle = (m_dwExStyle & ~remove) | add; }

    // Paints at once when shown; otherwise the paint waits until the control shows.
    void RedrawNow();
    // Asks the parent to repaint the area under the control, so that a transparent control's old pixels go.
    void InvalidateParentArea();

protected:
    // Runs when the control is bound to a template item, after its style and text were taken over.
    virtual void PreSubclassWindow() {}
    virtual void OnWindowTextChanged() { update(); }

private:
    QString m_strText;
    DWORD m_dwStyle = 0;
    DWORD m_dwExStyle = 0;
};
