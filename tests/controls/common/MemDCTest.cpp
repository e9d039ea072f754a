/*
 * Tests CMemDC, which buffers the drawing for one rectangle of a painter's target and copies it
 * back in a single transfer when it is destroyed. The buffer starts either as a copy of the
 * target's background or filled with the painter's background colour, and it takes the clip box
 * when no rectangle is given. When the painter draws to a printer, it draws straight to the
 * printer's painter instead.
 */
#include "controls/common/MemDC.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

namespace {

const QColor kOld(0x10, 0x20, 0x30);
const QColor kNew(0xC0, 0x40, 0x40);

QImage Canvas()
{
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(kOld);
    return image;
}

} // namespace

TEST(MemDC, DrawsInTargetCoordinatesAndLandsInOneTransferOnDestruction)
{
    QImage target = Canvas();
    QPainter painter(&target);
    // Because of this translation, buffer point (12, 12) lands on target pixel (17, 15).
    painter.translate(5, 3); // the target's own mapping is kept
    const QRect area(10, 10, 12, 8);
    {
        CMemDC dc(painter, &area, true);
        EXPECT_TRUE(dc.IsOffScreen());
        dc->fillRect(QRect(12, 12, 4, 4), kNew);
        dc->fillRect(QRect(0, 0, 5, 5), kNew); // outside the rectangle: lost
        EXPECT_EQ(target.pixelColor(18, 16), kOld) << "nothing reaches the target before the end";
    }
    EXPECT_EQ(target.pixelColor(5 + 12, 3 + 12), kNew);
    // Pixel (11, 11) lies inside the rectangle but outside the fill, so its colour comes from the
    // background copy.
    EXPECT_EQ(target.pixelColor(5 + 11, 3 + 11), kOld) << "the copied background is kept around the drawing";
    EXPECT_EQ(target.pixelColor(5 + 1, 3 + 1), kOld);
}

TEST(MemDC, WithoutBackgroundCopyStartsFromTheBackgroundColour)
{
    QImage target = Canvas();
    QPainter painter(&target);
    painter.setBackground(QColor(0xEE, 0xEE, 0xEE));
    const QRect area(0, 0, 10, 10);
    {
        CMemDC dc(painter, &area);
        dc->fillRect(QRect(0, 0, 2, 2), kNew);
    }
    EXPECT_EQ(target.pixelColor(1, 1), kNew);
    // (5, 5) is inside the rectangle but undrawn, so it takes the background colour; (15, 15) is
    // outside the rectangle and keeps the canvas colour.
    EXPECT_EQ(target.pixelColor(5, 5), QColor(0xEE, 0xEE, 0xEE));
    EXPECT_EQ(target.pixelColor(15, 15), kOld);
}

TEST(MemDC, WithoutARectangleTakesTheClipBox)
{
    QImage target = Canvas();
    QPainter painter(&target);
    painter.setClipRect(QRect(4, 4, 6, 6));
    {
        CMemDC dc(painter, nullptr, true);
        EXPECT_EQ(dc.Rect(), QRect(4, 4, 6, 6));
        // The fill covers the whole target, but only the 6 x 6 clip box reaches it.
        dc->fillRect(target.rect(), kNew);
    }
    EXPECT_EQ(target.pixelColor(5, 5), kNew);
    EXPECT_EQ(target.pixelColor(20, 20), kOld);
}

TEST(MemDC, PrintingDrawsStraightToThePrinter)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("page.pdf"));
    QPainter painter(&printer);
    const QRect area(10, 10, 50, 50);
    CMemDC dc(painter, &area, true);
    // There is no off-screen buffer for a PDF printer: Painter() is the caller's own painter.
    EXPECT_FALSE(dc.IsOffScreen());
    EXPECT_EQ(&dc.Painter(), &painter);
}
