#pragma once
// A hidden child window that can show a message box which presses its own default button after one second.
#include "platform/ui/SkinnedWindow.h"

#include <QString>

namespace platform::ui {

class CMsgBox : public SkinnedWindow {
public:
    static constexpr UINT kControlId = 1000;
    static constexpr std::uintptr_t kEnterTimer = 100;

    CMsgBox();
    // Creates the hidden window at once.
    explicit CMsgBox(QWidget* parent);

    // Creates the window as a hidden child of parent, once; later calls do nothing.
    void CreateHidden(QWidget* parent);
    bool IsCreated() const { return m_bCreated != 0; }

    // Shows the text in the program's box (type OK, application title) and presses Enter in it after 1 s.
    // Returns the box's answer.
    int ShowTimed(const QString& text);
    // A press and a release of the Enter key, delivered to the active box (or window).
    static void PressEnter();

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    QString m_strText; // read by nothing, kept with the window
    int m_bCreated = 0;
};

} // namespace platform::ui
