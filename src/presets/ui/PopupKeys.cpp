#include "presets/ui/PopupKeys.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

class PopupKeyFilter final : public QObject {
public:
    PopupKeyFilter(QWidget& dialog, PopupTabKey tab) : QObject(&dialog), m_dialog(dialog), m_tab(tab) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            if (event->type() == QEvent::KeyPress)
                m_dialog.setFocus();
            return true;
        }
        return m_tab == PopupTabKey::Ignored && (key == Qt::Key_Tab || key == Qt::Key_Backtab);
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
