#pragma once
// The second-source popup (menu 173) of the input page and the advanced setting dialog, and the choice it makes:
// item 174 + n chooses source n (0-6, 6 is OFF), which the source table's selector and system byte 1 hold.
#include "model/image/PresetImage.h"
#include "platform/Messages.h"

class QMenu;
class QWidget;

constexpr UINT kSourceMenuId = 173;
constexpr UINT kCmdSecondSourceBase = 174;
constexpr int kSecondSourceByte = kSysItem2 + 1;
constexpr int kSecondSourceOffCode = 255;

// Names the items in the language, greys those the source table's current row does not offer, and shows the
// popup at the button's left edge, 2 pixels below it; the choice reaches owner as WM_COMMAND.
void TrackSourceMenu(QMenu& menu, const QWidget& button, platform::Hwnd owner);

// The selector takes the source and system byte 1 its code (255 for OFF), under g_csQueue.
void StoreSecondSource(int source);
