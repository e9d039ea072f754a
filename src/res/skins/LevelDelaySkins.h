#pragma once
// The levels and delay dialog's faces: its backgrounds, faders, output buttons, speaker images and positions, the
// speaker-group links, the input-channel and unmute buttons, and the delay edits' arrow bars.
#include "res/SkinTable.h"

#include <span>

class QPainter;
class QRect;
class QString;

namespace res {

std::span<const SkinEntry> LevelDelaySkins();

// Lines of a background's caption, in this order.
enum LevelDelayBackdropLine {
    kLdMasterLabel,
    kLdMusicLabel,
    kLdOutputLabel,
    kLdDelayLabel,
    kLdFrontLabel,
    kLdRearLabel,
};

// The dialog's background: the level groups' panels with their names, the car interior with its front and rear.
void DrawLevelDelayBackdrop(QPainter& p, const QRect& rect, const QString& caption);

} // namespace res
