#pragma once
// Numbers shown with a fixed count of decimals. Every value text goes through here so that all of them round
// alike: as the C library's printf does ("%.*f"), from the exact binary value, an exact half to the even digit,
// with a decimal point whatever the locale. (QString::asprintf rounds halves away from zero.)
#include <QString>

QString FixedText(double value, int decimals);
