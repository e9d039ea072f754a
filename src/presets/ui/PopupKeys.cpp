/*
 * Installs one key filter, parented to the dialog, on the dialog and on each child it has at that
 * moment. The filter swallows Enter and Escape, turning each press into focus on the dialog, and
 * with Ignored also swallows Tab and Back-tab.
 */
#include "presets/ui/PopupKeys.h"

#include "presets/ui/PanelWindow.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

class PopupKeyFilter final : public QObject {
public:
    PopupKeyFilter(QWidget& dialog, PopupTabKey tab) : QObject(&dialog), m_dialog(dialog), m_tab(tab) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // ShortcutOverride is consumed too, so these keys trigger no shortcut. Focus moves only on
        // the KeyPress, once per press.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        const auto& keyEvent = *static_cast<QKeyEvent*>(event);
        if (IsEnterOrEscape(keyEvent)) {
            if (event->type() == QEvent::KeyPress)
                m_dialog.setFocus();
            return true;
        }
        return m_tab == PopupTabKey::Ignored && (keyEvent.key() == Qt::Key_Tab || keyEvent.key() == Qt::Key_Backtab);
    }

private:
    QWidget& m_dialog;
    PopupTabKey m_tab;
};

} // namespace

void FilterPopupKeys(QWidget& dialog, PopupTabKey tab)
{
    auto* filter = new PopupKeyFilter(dialog, tab);
    dialog.installEventFilter(filter);
    for (QWidget* child : dialog.findChildren<QWidget*>())
        child->installEventFilter(filter);
}
