/*
 * Swaps a designer-made widget for a skinned control, copying its place and state. It returns the
 * item's kind and text as a button type or a static alignment style.
 */
#include "controls/common/DlgItemPlace.h"

#include "controls/common/ButtonStyle.h"
#include "platform/ui/ControlId.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr DWORD SS_CENTER = 0x1;
constexpr DWORD SS_RIGHT = 0x2;

DlgItemInfo InfoOf(const QWidget* item)
{
    if (auto* check = qobject_cast<const QCheckBox*>(item))
        return {BS_AUTOCHECKBOX, check->text()};
    if (auto* radio = qobject_cast<const QRadioButton*>(item))
        return {BS_AUTORADIOBUTTON, radio->text()};
    if (auto* push = qobject_cast<const QPushButton*>(item))
        return {push->isDefault() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, push->text()};
    if (auto* group = qobject_cast<const QGroupBox*>(item))
        return {BS_GROUPBOX, group->title()};
    if (auto* label = qobject_cast<const QLabel*>(item)) {
        const Qt::Alignment a = label->alignment();
        // Horizontal centring wins over right alignment; any other alignment gives 0.
        return {(a & Qt::AlignHCenter) ? SS_CENTER : (a & Qt::AlignRight) ? SS_RIGHT : 0, label->text()};
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(item))
        return {0, edit->text()};
    // Any other kind of widget gives style 0 and empty text.
    return {};
}

} // namespace

std::optional<DlgItemInfo> TakeDlgItemPlace(QWidget* control, QWidget* parent, UINT id)
{
    QWidget* item = platform::ui::FindControl(parent, id);
    // The control already holding the id counts as no item, so a second bind does nothing.
    if (!item || item == control)
        return std::nullopt;
    const DlgItemInfo info = InfoOf(item);
    control->setParent(item->parentWidget());
    control->setGeometry(item->geometry());
    platform::ui::SetControlId(control, id);
    control->setEnabled(item->isEnabled());
    control->setFocusPolicy(item->focusPolicy());
    // Stacked under the item while it still exists, so the control takes its z-order slot.
    control->stackUnder(item);
    // Read before the delete; it is applied explicitly because setParent leaves the control
    // hidden.
    const bool hidden = item->isHidden();
    delete item;
    control->setHidden(hidden);
    return info;
}
