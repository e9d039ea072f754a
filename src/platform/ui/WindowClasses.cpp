#include "platform/ui/WindowClasses.h"

#include <QHash>
#include <QWidget>

namespace platform::ui {

namespace {

// Widgets live on the GUI thread only, so the registry needs no lock.
QHash<QString, WindowFactory>& Registry()
{
    static QHash<QString, WindowFactory> registry;
    return registry;
}

} // namespace

bool RegisterWindowClass(const QString& name, WindowFactory factory)
{
    if (Registry().contains(name) || !factory)
        return false;
    Registry().insert(name, std::move(factory));
    return true;
}

bool IsWindowClassRegistered(const QString& name)
{
    return Registry().contains(name);
}

QWidget* CreateWindowOfClass(const QString& name, QWidget* parent)
{
    auto it = Registry().constFind(name);
    return it == Registry().constEnd() ? nullptr : (*it)(parent);
}

} // namespace platform::ui
