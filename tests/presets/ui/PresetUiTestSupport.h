#pragma once
// Shared pieces of the preset dialog tests: a window shown and active, clicks and keys as a user gives them, and
// screenshots saved as artifacts.
#include "support/WindowPicture.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace preset_ui_test {

inline void ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
}

inline void Click(QWidget* widget, QPoint at = {-1, -1})
{
    if (at.x() < 0)
        at = widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

// Types text key by key; characters beyond ASCII arrive as the text of a key without a key code, as an input
// method's keyboard gives them.
inline void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, char(c.unicode()));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// The window's picture (under a drawn title bar when it has a caption), saved under the artifact folder.
inline QImage SaveShot(QWidget& window, const QString& file, bool titleBar = true)
{
    QApplication::processEvents();
    const QImage image = titleBar ? testing_support::WindowPicture(window) : window.grab().toImage();
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    image.save(QString(VRQA_ARTIFACT_DIR) + "/" + file);
    return image;
}

} // namespace preset_ui_test
