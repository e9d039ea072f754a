/*
 * A hidden, zero-size child window. ShowTimed starts a one-second timer and then runs the modal
 * box. The tick arrives through OnMessage while the box is still open, and it sends Enter to
 * whichever modal or active window has the focus.
 */
#include "platform/ui/MsgBox.h"

#include "platform/ui/AppMessageBox.h"

#include <QApplication>
#include <QKeyEvent>

namespace platform::ui {

namespace {
const QString kWindowName = QStringLiteral("{62BAB41D-B6BB-402C-89EF-5B86830DF68C}");
}

CMsgBox::CMsgBox() : SkinnedWindow(nullptr, kControlId)
{
    hide();
}

CMsgBox::CMsgBox(QWidget* parent) : CMsgBox()
{
    CreateHidden(parent);
}

void CMsgBox::CreateHidden(QWidget* parent)
{
    // This guard keeps repeated calls from reparenting or retitling the window.
    if (m_bCreated)
        return;
    setParent(parent);
    setWindowTitle(kWindowName);
    setGeometry(0, 0, 0, 0);
    hide(); // created without the visible style
    m_bCreated = 1;
}

int CMsgBox::ShowTimed(const QString& text)
{
    // The timer must start first, because DoMessageBox returns only once the box has closed.
    SetTimer(kEnterTimer, 1000);
    return DoMessageBox(text, 0, 0);
}

void CMsgBox::PressEnter()
{
    QWidget* window = QApplication::activeModalWidget();
    if (!window)
        window = QApplication::activeWindow();
    if (!window)
        return;
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

LRESULT CMsgBox::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER) {
        PressEnter();
        // The timer is killed after its first tick, so Enter is pressed only once.
        KillTimer(kEnterTimer);
    }
    return SkinnedWindow::OnMessage(message, wParam, lParam);
}

} // namespace platform::ui
