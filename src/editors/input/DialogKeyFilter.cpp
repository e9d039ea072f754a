#include "editors/input/DialogKeyFilter.h"

#include "platform/HandOver.h"

#include <QApplication>
#include <QKeyEvent>

bool IsEnterOrEscape(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape;
}

DialogKeyFilter::DialogKeyFilter(QWidget& dialog, platform::ui::IPreTranslate& hook) : m_dialog(dialog), m_hook(hook)
{
    qApp->installEventFilter(this);
}

DialogKeyFilter::~DialogKeyFilter()
{
    qApp->removeEventFilter(this);
}

bool DialogKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees every event before its receiver does, messages a worker made and posted among them.
    platform::HandOverFence::SyncOnReceive();
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || !(target == &m_dialog || m_dialog.isAncestorOf(target)))
        return false;
    // A key the focused window leaves goes on to its parents: it is offered once, on its first delivery.
    if (QWidget* focus = QApplication::focusWidget(); focus && focus != target)
        return false;
    return m_hook.PreTranslateMessage(static_cast<QKeyEvent*>(event)) != FALSE;
}
