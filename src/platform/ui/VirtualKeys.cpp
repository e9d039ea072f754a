/*
 * Translates Qt key codes to virtual keys. Contiguous key ranges are mapped by offset, and the
 * remaining keys through a small lookup table.
 */
#include "platform/ui/VirtualKeys.h"

#include <iterator>

namespace platform::ui {

namespace {

struct KeyRow {
    int qt;
    UINT vk;
};

constexpr KeyRow kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},         {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},  {Qt::Key_Enter, VK_RETURN},     {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},        {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},    {Qt::Key_PageUp, VK_PRIOR},     {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},        {Qt::Key_Home, VK_HOME},        {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},      {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},  {Qt::Key_Delete, VK_DELETE},
};

} // namespace

UINT VirtualKeyFromQtKey(int key)
{
    // Letters and digits become their uppercase ASCII characters. In the function-key range, for
    // example, Key_F5 gives VK_F1 + 4, which is 0x74.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return UINT('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return UINT('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + UINT(key - Qt::Key_F1);
    // This is a linear search of the table. Backtab and Enter share VK_TAB and VK_RETURN with Tab
    // and Return, and any unlisted key gives 0.
    for (const KeyRow& row : kKeys)
        if (row.qt == key)
            return row.vk;
    return 0;
}

} // namespace platform::ui
