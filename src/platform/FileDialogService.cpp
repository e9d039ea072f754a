#include "platform/FileDialogService.h"

#include <QDebug>

#include <atomic>

namespace platform {

namespace {
std::atomic<FileDialogService*> g_service{nullptr};
}

FileDialogService* SetFileDialogService(FileDialogService* service)
{
    return g_service.exchange(service);
}

std::optional<QString> RequestFileDialog(const FileDialogRequest& request)
{
    if (FileDialogService* service = g_service.load())
        return service->Show(request);
    qWarning().noquote() << "file dialog without a service:" << request.filter;
    return std::nullopt;
}

} // namespace platform
