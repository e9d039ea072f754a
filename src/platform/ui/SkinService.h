#pragma once
// Skin images by resource id, drawn once from the skin table and kept. GUI thread only.
#include "platform/WinTypes.h"
#include "res/SkinTable.h"

#include <QPixmap>
#include <QSize>

namespace platform::ui {

bool HasSkin(UINT id);
// The image of id; for an id without a table row a visible placeholder of expectedSize (or a small default
// size when the caller knows none), never a null image.
QPixmap LoadSkin(UINT id, QSize expectedSize = {});
// The face of id's row drawn in another state (a thumb under the pointer, say); a placeholder without a row.
QPixmap LoadSkinInState(UINT id, res::SkinState state);
// The table size of id, or an invalid size.
QSize SkinSize(UINT id);

} // namespace platform::ui
