#pragma once
// The output page's faces: its three backgrounds, the band faders and bypass buttons, the EQ-mode, reset,
// all-bypass and mute buttons in their languages, the gain fader, the list faces, and the delay unit
// selector's choices and buttons.
#include "res/SkinTable.h"

#include <span>

class QPainter;
class QRect;
class QString;

namespace res {

std::span<const SkinEntry> OutputPageSkins();

// Lines of an output page background's caption, in this order.
enum OutputBackdropLine {
    kOutGainLabel,
    kOutHpfLabel,
    kOutLpfLabel,
    kOutDelayLabel,
    kOutFrontLabel,
    kOutRearLabel,
    kOutBandRowLabel,
    kOutFreqRowLabel,
    kOutQRowLabel,
    kOutGainRowLabel,
};

// The page's background: the left column's panels with their labels, the band area with its row labels.
void DrawOutputBackdrop(QPainter& p, const QRect& rect, const QString& caption);

} // namespace res
