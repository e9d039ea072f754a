/*
 * Tells whether the caller is on the application's thread, and hands functions to it through
 * RunOnThreadOf.
 */
#include "platform/ui/GuiThread.h"

#include "platform/HandOver.h"

#include <QCoreApplication>
#include <QThread>

namespace platform::ui {

bool IsGuiThread()
{
    auto* app = QCoreApplication::instance();
    // False when no application exists.
    return app && app->thread() == QThread::currentThread();
}

bool RunOnGuiThread(std::function<void()> fn)
{
    return RunOnThreadOf(QCoreApplication::instance(), std::move(fn));
}

} // namespace platform::ui
