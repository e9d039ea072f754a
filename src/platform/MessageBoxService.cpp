/*
 * Routes message-box requests to the installed service on the GUI thread; from other threads they
 * are handed over through QueueOnThreadOf and their result is dropped.
 */
#include "platform/MessageBoxService.h"

#include "platform/HandOver.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <atomic>

namespace platform {

namespace {

std::atomic<MessageBoxService*> g_service{nullptr};

bool OnGuiThread()
{
    auto* app = QCoreApplication::instance();
    return app && app->thread() == QThread::currentThread();
}

int ShowNow(const MessageBoxRequest& request)
{
    if (MessageBoxService* service = g_service.load())
        return service->Show(request);
    qWarning().noquote() << "message box:" << request.caption << request.text;
    // Without a service the box is only logged and counted as OK.
    return IDOK;
}

} // namespace

MessageBoxService* SetMessageBoxService(MessageBoxService* service)
{
    return g_service.exchange(service);
}

int RequestMessageBox(const QString& text, const QString& caption, unsigned type, int timeoutMs)
{
    MessageBoxRequest request{text, caption, type, timeoutMs};
    // Without an application there is no GUI thread, so the request is served or logged at once on
    // the caller's thread.
    if (OnGuiThread() || !QCoreApplication::instance())
        return ShowNow(request);
    QueueOnThreadOf(QCoreApplication::instance(), [request] { ShowNow(request); });
    // 0 matches no button id, telling the caller the box was handed over, not answered.
    return 0;
}

} // namespace platform
