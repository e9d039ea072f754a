#pragma once
// The file-dialog service of the running program: Qt's own (non-native) file dialog, owned by the active window,
// so that every platform shows the same dialog and tests can drive it offscreen.
#include "platform/FileDialogService.h"

#include <QStringList>

namespace platform::ui {

// "description|pattern|description|pattern||" as Qt name filters, "description (pattern ...)"; patterns that a
// filter separates by ';' are separated by blanks. A description without a pattern is dropped.
QStringList NameFiltersFromFilterString(const QString& filter);

// Installs itself behind RequestFileDialog for its lifetime.
class QtFileDialogService final : public platform::FileDialogService {
public:
    QtFileDialogService();
    ~QtFileDialogService() override;
    QtFileDialogService(const QtFileDialogService&) = delete;
    QtFileDialogService& operator=(const QtFileDialogService&) = delete;

    std::optional<QString> Show(const platform::FileDialogRequest& request) override;
    std::optional<QStringList> ShowPaths(const platform::FileDialogRequest& request) override;

private:
    platform::FileDialogService* m_previous;
};

} // namespace platform::ui
