#pragma once
// A modal dialog stands outside the main view's window, so the view's key loop never offers it a key. The filter
// offers the dialog every key pressed in it before the focused control sees it, as the view does for its pages.
#include "platform/ui/PreTranslate.h"

#include <QObject>

class QKeyEvent;

// Enter or Escape: the keys a dialog that only its close box closes keeps from its own key handling.
bool IsEnterOrEscape(const QKeyEvent* event);

class DialogKeyFilter : public QObject {
public:
    // Offers keys to hook while the filter lives; dialog is the window they are pressed in.
    DialogKeyFilter(QWidget& dialog, platform::ui::IPreTranslate& hook);
    ~DialogKeyFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_dialog;
    platform::ui::IPreTranslate& m_hook;
};
