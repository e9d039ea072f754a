/*
 * Fills the whole PaintedPage with its fill colour on every paint, so transparent controls show
 * it.
 */
#include "ControlTestSupport.h"

#include <QPainter>

namespace controls_test {

void PaintedPage::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), fill);
}

} // namespace controls_test
