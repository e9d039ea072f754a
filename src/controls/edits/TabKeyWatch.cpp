#include "controls/edits/TabKeyWatch.h"

#include "platform/HandOver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

// Sees each press as the window system hands it to the window, before the pages' key filters (which look at
// widgets only) can take it. A key the program posts itself (the level dialog's Enter posts a Tab) is no press.
class TabKeyWatcher : public QObject {
public:
    using QObject::QObject;
    bool tabLast = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The filter sees every event before its receiver does, messages a worker made and posted among them.
        platform::HandOverFence::SyncOnReceive();
        if (!event->spontaneous())
            return false;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            tabLast = key == Qt::Key_Tab || key == Qt::Key_Backtab;
        } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            tabLast = false;
        }
        return false;
    }
};

QPointer<TabKeyWatcher> g_watcher; // owned by the application

} // namespace

void WatchTabKey()
{
    if (g_watcher || !qApp)
        return;
    g_watcher = new TabKeyWatcher(qApp);
    qApp->installEventFilter(g_watcher);
}

bool TabKeyPressedLast()
{
    return g_watcher && g_watcher->tabLast;
}
