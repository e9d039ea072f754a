#pragma once
// How far apart two pictures of one size look: the mean absolute colour-channel difference per pixel.
#include <QImage>

#include <cstdlib>

namespace testing_support {

inline double ImageDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor ca = a.pixelColor(x, y);
            const QColor cb = b.pixelColor(x, y);
            sum += std::abs(ca.red() - cb.red()) + std::abs(ca.green() - cb.green()) + std::abs(ca.blue() - cb.blue());
        }
    return sum / (a.width() * a.height());
}

} // namespace testing_support
