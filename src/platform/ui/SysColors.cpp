/*
 * Reads each system colour from the active group of the current application palette and converts
 * it to a COLORREF.
 */
#include "platform/ui/SysColors.h"

#include "platform/ui/QtConvert.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform::ui {

COLORREF GetSysColor(SysColor index)
{
    // The roles follow the order of the SysColor enumerators, so index must be one of the ten.
    // COLOR_3DFACE reads the Button role.
    static constexpr QPalette::ColorRole kRoles[] = {
        QPalette::Base,   QPalette::Text,     QPalette::Button,    QPalette::Dark,            QPalette::Light,
        QPalette::Midlight, QPalette::Shadow, QPalette::Highlight, QPalette::HighlightedText, QPalette::ToolTipBase,
    };
    return FromQColor(QGuiApplication::palette().color(QPalette::Active, kRoles[index]));
}

} // namespace platform::ui
