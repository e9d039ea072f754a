#pragma once
// Gestures that change nothing, for the tests of values shown held to a control's range: a click on a fader's
// thumb where it stands.
#include "controls/ControlTestSupport.h"
#include "controls/faders/BitmapSlider.h"

namespace view_test {

inline void ClickThumb(CBitmapSlider& fader)
{
    const FaderGeometry& g = fader.Geometry();
    const int pixel = g.Pos2Pixel(fader.GetRawPos());
    controls_test::Click(fader, g.vertical ? QPoint(fader.width() / 2, pixel) : QPoint(pixel, fader.height() / 2));
    controls_test::Flush();
}

} // namespace view_test
