#pragma once
// Shared pieces of the device dialog tests: the language of one test, clicks, and screenshots saved as artifacts.
#include "platform/Language.h"
#include "support/WindowPicture.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <chrono>
#include <functional>
#include <thread>

namespace dialog_test {

class LanguageScope {
public:
    explicit LanguageScope(int language) : m_saved(g_nLanguage) { g_nLanguage = language; }
    ~LanguageScope() { g_nLanguage = m_saved; }

private:
    int m_saved;
};

inline void Click(QWidget* widget)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

inline bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The window's picture under a drawn title bar, saved under the artifact folder.
inline QImage SaveShot(QWidget& window, const QString& file)
{
    QApplication::processEvents();
    const QImage image = testing_support::WindowPicture(window);
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    image.save(QString(VRQA_ARTIFACT_DIR) + "/" + file);
    return image;
}

} // namespace dialog_test
