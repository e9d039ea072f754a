#pragma once
// Pointer and keys as the window system delivers them, through the window (QTest on the QWindow): the application
// gives a click's focus before the press arrives, and a key goes to whatever holds the focus, past the
// application's event filters.
#include "controls/ControlTestSupport.h"
#include "controls/faders/BitmapSlider.h"

#include <QTest>

namespace view_test {

inline QWindow* WindowOf(QWidget& w)
{
    return w.window()->windowHandle();
}

// A click at `inside` of w; by default near its left edge, mid-height, where an edit's text begins.
inline void ClickThroughWindow(QWidget& w, QPoint inside = {-1, -1})
{
    if (inside.x() < 0)
        inside = QPoint(6, w.height() / 2);
    QTest::mouseClick(WindowOf(w), Qt::LeftButton, {}, w.mapTo(w.window(), inside));
    controls_test::Flush();
}

// A click on a fader's thumb where it stands.
inline void ClickThumbThroughWindow(CBitmapSlider& fader)
{
    const FaderGeometry& g = fader.Geometry();
    const int pixel = g.Pos2Pixel(fader.GetRawPos());
    ClickThroughWindow(fader, g.vertical ? QPoint(fader.width() / 2, pixel) : QPoint(pixel, fader.height() / 2));
}

// A key pressed in w's window, and text typed there a character at a time.
inline void KeyThroughWindow(QWidget& inWindow, Qt::Key key)
{
    QTest::keyClick(WindowOf(inWindow), key);
    controls_test::Flush();
}
inline void TypeThroughWindow(QWidget& inWindow, const QString& text)
{
    for (QChar c : text) {
        QTest::keyClick(WindowOf(inWindow), char(c.toLatin1()));
        controls_test::Flush();
    }
}

} // namespace view_test
