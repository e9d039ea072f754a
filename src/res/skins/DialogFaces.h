#pragma once
// The backgrounds of the small settings dialogs, drawn from their labels (SkinKind::LabelPanel).
#include <QRect>
#include <QString>

class QPainter;

namespace res {

// Each caption line "x,y,text" puts the text's left end at x and its middle at y; dark panels carry light text.
void DrawLabelPanel(QPainter& painter, const QRect& rect, bool dark, const QString& caption);

} // namespace res
