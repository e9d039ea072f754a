#include "platform/ui/ControlId.h"

#include <QVariant>
#include <QWidget>

namespace platform::ui {

namespace {
constexpr const char* kProperty = "vrqaControlId";
}

void SetControlId(QWidget* widget, UINT id)
{
    widget->setProperty(kProperty, QVariant::fromValue(id));
}

UINT GetControlId(const QWidget* widget)
{
    return widget ? widget->property(kProperty).value<UINT>() : 0;
}

QWidget* FindControl(const QWidget* parent, UINT id)
{
    if (!parent || id == 0)
        return nullptr;
    const auto children = parent->findChildren<QWidget*>();
    for (QWidget* child : children)
        if (GetControlId(child) == id)
            return child;
    return nullptr;
}

} // namespace platform::ui
