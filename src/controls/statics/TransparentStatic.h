#pragma once
// A static text on a transparent background, so the dialog's skin shows through, in a colour of its own. A new
// text repaints the parent under the control first, so no trace of the old one stays.
//
// SetText may be called from any thread (the firmware update's status line): the text is kept under a lock and
// handed to the GUI thread, which alone touches the window; the same text again changes nothing.
#include "controls/common/ControlWnd.h"

#include <mutex>

class CTransparentStatic : public CControlWnd {
public:
    explicit CTransparentStatic(QWidget* parent = nullptr, UINT id = 0);

    void SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_crText; }
    // The program's text, shown through the localised-text helper.
    virtual void SetText(const QString& text);
    // The last text given, which the window shows once the GUI thread has taken it.
    QString GetText() const;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnWindowTextChanged() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowStoredText();

    COLORREF m_crText = 0;
    mutable std::mutex m_mutex;
    QString m_strText; // guarded by m_mutex
};
