#pragma once
// A picture of a top-level window for the reviewers: its client area under a drawn title bar with its caption,
// since the offscreen platform draws no window decorations. Widget tests only.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace testing_support {

inline QImage WindowPicture(QWidget& window)
{
    const QImage client = window.grab().toImage();
    constexpr int kTitle = 24;
    QImage image(client.width() + 2, client.height() + kTitle + 1, QImage::Format_RGB32);
    image.fill(QColor(0x50, 0x55, 0x6E));
    QPainter p(&image);
    p.drawImage(1, kTitle, client);
    p.setPen(Qt::white);
    p.setFont(window.font());
    p.drawText(QRect(8, 0, image.width() - 16, kTitle), Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
    return image;
}

} // namespace testing_support
