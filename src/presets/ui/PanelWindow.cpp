/*
 * Two helpers for the panel windows: one makes a widget a frameless top-level window captioned
 * with the model name, the other recognises Return, keypad Enter and Escape.
 */
#include "presets/ui/PanelWindow.h"

#include "model/text/ProgramTexts.h"

#include <QKeyEvent>
#include <QWidget>

void MakePanelWindow(QWidget& window)
{
    const bool visible = window.isVisible();
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinMaxButtonsHint);
    window.setWindowTitle(g_strModelName);
    if (visible)
        window.show(); // a change of flags hides a window
}

bool IsEnterOrEscape(const QKeyEvent& event)
{
    const int key = event.key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}
