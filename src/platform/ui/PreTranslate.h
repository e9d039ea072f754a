#pragma once
// Keys are offered to the windows between the one that has the focus and the top window before the focused one
// sees them, innermost first, as the platform's message loop does: a page posts its edit navigation, the main
// view keeps Enter and Escape from dialog buttons.
#include "platform/WinTypes.h"

#include <QKeyEvent>
#include <QWidget>

namespace platform::ui {

class IPreTranslate {
public:
    virtual ~IPreTranslate() = default;
    // TRUE when the key was handled and goes no further.
    virtual BOOL PreTranslateMessage(QKeyEvent* event) = 0;
};

// Offers the key to target and its ancestors up to and excluding top; true when one of them handled it.
inline bool WalkPreTranslateTree(QWidget* target, const QWidget* top, QKeyEvent* event)
{
    for (QWidget* w = target; w && w != top; w = w->parentWidget())
        if (auto* hook = dynamic_cast<IPreTranslate*>(w); hook && hook->PreTranslateMessage(event))
            return true;
    return false;
}

} // namespace platform::ui
