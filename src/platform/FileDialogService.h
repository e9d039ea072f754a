#pragma once
// How code without widgets asks for a common file dialog. The user-interface layer installs the service that
// shows the dialog; tests install a recorder. Dialogs are modal and run on the GUI thread only. An open dialog
// chooses an existing file; a save dialog never requires the file to exist.
#include <QString>

#include <optional>

namespace platform {

struct FileDialogRequest {
    bool open = true;              // an open-file dialog; a save-file dialog otherwise
    bool confirmOverwrite = false; // a save dialog asks before replacing an existing file
    bool exactExtension = false;   // a save dialog's name ends in exactly the default extension (WithExactExtension)
    QString defaultExtension;      // appended when the typed name has none, e.g. "bin"
    QString filter;                // "description|pattern|description|pattern||"
    QString folder;                // where the dialog starts
    QString fileName;              // the name it proposes
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> Show(const FileDialogRequest& request) = 0;
};

// The path ending in exactly ".extension" (case-sensitive): any other ending is kept and the extension appended
// after it, so "x.QEJS" becomes "x.QEJS.qejs".
QString WithExactExtension(const QString& path, const QString& extension);

// Installs the service (nullptr removes it) and returns the one it replaced.
FileDialogService* SetFileDialogService(FileDialogService* service);

// GUI thread only. Without a service the request counts as cancelled.
std::optional<QString> RequestFileDialog(const FileDialogRequest& request);

} // namespace platform
