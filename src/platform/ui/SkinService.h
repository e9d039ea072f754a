#pragma once
// Skin images by resource id, drawn once from the skin table and kept. GUI thread only.
#include "platform/WinTypes.h"
#include "res/SkinTable.h"

#include <QColor>
#include <QPixmap>
#include <QSize>

namespace platform::ui {

bool HasSkin(UINT id);
// The image of id; for an id without a table row a visible placeholder of expectedSize (or a small default
// size when the caller knows none), never a null image.
QPixmap LoadSkin(UINT id, QSize expectedSize = {});
// The face of id's row drawn in another state (a thumb under the pointer, say); a placeholder without a row.
QPixmap LoadSkinInState(UINT id, res::SkinState state);
// The face of id's row in the accent its control gives (a legend toggle in its curve's colour); a placeholder
// of expectedSize without a row.
QPixmap LoadSkinInAccent(UINT id, const QColor& accent, QSize expectedSize = {});
// The picture of the language shown: English, simplified or traditional Chinese. Each is drawn the first time it
// is asked for, so a page never draws the pictures of languages nobody has chosen.
QPixmap LoadLanguageSkin(UINT english, UINT chinese, UINT traditional);
// The table size of id, or an invalid size.
QSize SkinSize(UINT id);

} // namespace platform::ui
