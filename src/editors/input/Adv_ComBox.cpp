/*
 * SetShownText swaps every item for one, so the combo shows only that text; a left press is
 * accepted and sent to the parent as WM_COMMAND carrying the low 16 bits of this control's handle,
 * while other buttons press normally.
 */
#include "editors/input/Adv_ComBox.h"

#include "platform/ui/SkinnedWindow.h"

#include <QMouseEvent>

CAdv_ComBox::CAdv_ComBox(QWidget* parent) : QComboBox(parent)
{
}

void CAdv_ComBox::SetShownText(const QString& text)
{
    clear();
    addItem(text);
}

void CAdv_ComBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QComboBox::mousePressEvent(event);
        return;
    }
    event->accept();
    platform::SendMessage(platform::ui::MessageParentOf(this), WM_COMMAND, kSourceButtonId,
                          LPARAM(GetSafeHwnd() & 0xFFFF));
}
