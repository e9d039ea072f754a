#pragma once
// What the pages' backgrounds share: the light rounded panel behind a group of controls and a one-line label.
#include <QFont>
#include <Qt>

class QPainter;
class QRectF;
class QString;

namespace res {

void DrawBackdropPanel(QPainter& p, const QRectF& r);
void DrawBackdropLabel(QPainter& p, const QRectF& box, const QString& text, Qt::Alignment align);
// The caption font, bold, at pixelSize (0 keeps the caption font's size).
QFont BackdropLabelFont(int pixelSize = 0);

} // namespace res
