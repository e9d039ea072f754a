#pragma once
// The large faces of the preset panel and the lock overlay, each drawn from the lines of its caption
// (PresetPanelSkins.h names them).
#include <QRect>
#include <QString>

class QPainter;

namespace res {

// A panel background: the title band with the model name, then the view's heading; with a note line it is the
// start view's picture, the heading large in the middle and the note under it.
void DrawRemotePanel(QPainter& painter, const QRect& rect, const QString& caption);
// The locked-data picture: a dimmed output page, a padlock and the notice over it.
void DrawLockedNotice(QPainter& painter, const QRect& rect, const QString& caption);

} // namespace res
