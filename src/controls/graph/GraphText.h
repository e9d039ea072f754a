#pragma once
// Texts of the curve graphs, placed as the platform's text-out places them: by their top-left corner, in the
// painter's font, on an opaque background or transparent.
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

#include <optional>

class QPainter;

// The font a drawing context starts with: the graphs that select no font of their own draw their texts in it.
QFont GraphDefaultFont();

// Draws text with its top-left corner at topLeft; with a background colour the text's cell is filled first.
void TextOutAt(QPainter& painter, QPoint topLeft, const QString& text, const QColor& color,
               std::optional<QColor> background = std::nullopt);
