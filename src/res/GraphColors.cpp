/*
 * Defines each graph colour as a fixed RGB value, building a new QColor on every call, so nothing
 * is cached or shared between callers.
 */
#include "res/GraphColors.h"

namespace res {

QColor GraphColors::Backdrop() { return QColor(41, 44, 51); }
QColor GraphColors::Scale() { return QColor(100, 100, 100); }
// Same black as DynamicsPlot, kept as its own function so either graph's colour can change alone.
QColor GraphColors::MusicPlot() { return QColor(0, 0, 0); }
QColor GraphColors::MusicBandArea() { return QColor(68, 86, 98); }
QColor GraphColors::OutputBandArea() { return QColor(23, 25, 31); }
QColor GraphColors::Selected() { return QColor(255, 0, 0); }
QColor GraphColors::Label() { return QColor(255, 255, 255); }
QColor GraphColors::RecordBorder() { return QColor(0, 180, 0); }
QColor GraphColors::DynamicsPlot() { return QColor(0, 0, 0); }
QColor GraphColors::DynamicsLabel() { return QColor(200, 200, 200); }
QColor GraphColors::DynamicsGrid() { return QColor(21, 100, 21); }
QColor GraphColors::DynamicsGuide() { return QColor(195, 195, 195); }

} // namespace res
