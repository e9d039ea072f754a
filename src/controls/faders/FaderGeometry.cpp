/*
 * Maps fader positions to thumb pixels and back, and caller values to positions. Pos2Pixel and
 * Pixel2Pos measure from one start, half a thumb past the leading margin, over the same Travel, so
 * each undoes the other up to truncation. ClampPixel bounds a dragged centre to that start and the
 * far end, and ThumbX and ThumbY step back half a thumb from the centre to the corner.
 */
#include "controls/faders/FaderGeometry.h"

#include <algorithm>

int FaderGeometry::Travel() const
{
    return vertical ? channelHeight - marginTop - marginBottom - thumbHeight
                    : channelWidth - marginLeft - marginRight - thumbWidth;
}

int FaderGeometry::Pos2Pixel(int pos) const
{
    const int start = vertical ? marginTop + thumbHeight / 2 : marginLeft + thumbWidth / 2;
    const int range = maximum - minimum;
    if (range == 0)
        return start;
    // Truncates toward zero and does not clamp pos. Take a vertical fader 225 high with margins of
    // 5 and a thumb of 20: travel is 195 and start is 15, so pos 50 of 0..100 gives 15 + 97 = 112,
    // and Pixel2Pos(112) gives 49.
    return start + int(double(Travel()) * double(pos - minimum) / double(range));
}

int FaderGeometry::Pixel2Pos(int pixel) const
{
    const int start = vertical ? marginTop + thumbHeight / 2 : marginLeft + thumbWidth / 2;
    const int travel = Travel();
    if (travel == 0)
        return minimum;
    return int(double(minimum) + (double(pixel - start) / double(travel)) * double(maximum - minimum));
}

int FaderGeometry::ClampPixel(int coordinate, int dragOffset) const
{
    const int low = vertical ? marginTop + thumbHeight / 2 : marginLeft + thumbWidth / 2;
    const int high = vertical ? channelHeight - marginBottom - thumbHeight / 2
                              : channelWidth - marginRight - thumbWidth / 2;
    // A thumb longer than its channel leaves no room: the start wins, as the lower limit is applied first.
    return std::min(std::max(coordinate - dragOffset, low), std::max(low, high));
}

int FaderGeometry::ThumbX(int pos) const
{
    return vertical ? marginLeft : Pos2Pixel(pos) - thumbWidth / 2;
}

int FaderGeometry::ThumbY(int pos) const
{
    return vertical ? Pos2Pixel(pos) - thumbHeight / 2 : marginTop;
}

int FaderValueToPos(int mode, int maximum, int value)
{
    switch (mode) {
    case 10: return maximum - value + 80;
    case 33: return value;
    case 34: return value - 20;
    default: return maximum - value;
    }
}

// Each mode undoes FaderValueToPos: mode 10 with maximum 100 sends value 30 to position 150, and
// this turns it back into 30.
int FaderPosToValue(int mode, int maximum, int pos)
{
    switch (mode) {
    case 10: return maximum - pos + 80;
    case 33: return pos;
    case 34: return pos + 20;
    default: return maximum - pos;
    }
}
