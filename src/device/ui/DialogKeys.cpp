/*
 * Installs one shared event filter on a dialog and on the child widgets it has at that moment, so
 * Return, Enter and Escape reach none of them; children created later get no filter.
 */
#include "device/ui/DialogKeys.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

class EnterEscapeFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The shortcut-override event is filtered as well as the key press; every other event and
        // key passes on.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
    }
};

} // namespace

void SwallowEnterAndEscape(QWidget& dialog)
{
    // Parented to the dialog, the filter is deleted with it.
    auto* filter = new EnterEscapeFilter(&dialog);
    dialog.installEventFilter(filter);
    for (QWidget* child : dialog.findChildren<QWidget*>())
        child->installEventFilter(filter);
}
