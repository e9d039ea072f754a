#pragma once
// The whole face of a frameless preset popup, drawn from the lines of its caption (PresetSlotSkins.h names the
// six-slot dialog's).
#include <QRect>
#include <QString>

class QPainter;

namespace res {

// A light title strip with the first line as its title, then on the dark body an information mark beside the
// second and third lines, the hint.
void DrawPopupBackdrop(QPainter& painter, const QRect& rect, const QString& caption);

} // namespace res
