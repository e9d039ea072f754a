/*
 * Keeps the installed dialog service in an atomic pointer and forwards requests to it, logging the
 * filter and answering as cancelled when none is installed. The default ShowPaths wraps the single
 * path Show returns.
 */
#include "platform/FileDialogService.h"

#include <QDebug>
#include <QFileInfo>

#include <atomic>

namespace platform {

namespace {
std::atomic<FileDialogService*> g_service{nullptr};
}

QString WithExactExtension(const QString& path, const QString& extension)
{
    // The suffix comparison is case-sensitive, and an empty extension leaves the path as it is.
    if (extension.isEmpty() || QFileInfo(path).suffix() == extension)
        return path;
    return path + QLatin1Char('.') + extension;
}

std::optional<QStringList> FileDialogService::ShowPaths(const FileDialogRequest& request)
{
    const std::optional<QString> path = Show(request);
    if (!path)
        return std::nullopt;
    return QStringList{*path};
}

FileDialogService* SetFileDialogService(FileDialogService* service)
{
    // Returns the previous service so a test can put it back; no service is deleted here.
    return g_service.exchange(service);
}

std::optional<QString> RequestFileDialog(const FileDialogRequest& request)
{
    // The pointer is read once, so a service swapped in meanwhile is not used by this call.
    if (FileDialogService* service = g_service.load())
        return service->Show(request);
    qWarning().noquote() << "file dialog without a service:" << request.filter;
    return std::nullopt;
}

std::optional<QStringList> RequestFileDialogPaths(const FileDialogRequest& request)
{
    if (FileDialogService* service = g_service.load())
        return service->ShowPaths(request);
    qWarning().noquote() << "file dialog without a service:" << request.filter;
    return std::nullopt;
}

} // namespace platform
