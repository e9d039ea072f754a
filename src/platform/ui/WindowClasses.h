#pragma once
// Window classes by name: a library registers the kind of window a name stands for, and dialog templates (or any
// code) create windows of a class by its name.
#include <QString>

#include <functional>

class QWidget;

namespace platform::ui {

using WindowFactory = std::function<QWidget*(QWidget* parent)>;

// False when the name is registered already (the first registration stays).
bool RegisterWindowClass(const QString& name, WindowFactory factory);
bool IsWindowClassRegistered(const QString& name);
// A new window of the class, or nullptr when no such class is registered.
QWidget* CreateWindowOfClass(const QString& name, QWidget* parent);

} // namespace platform::ui
