#pragma once
// How code without widgets asks for a common file dialog. The user-interface layer installs the service that
// shows the dialog; tests install a recorder. Dialogs are modal and run on the GUI thread only. An open dialog
// chooses an existing file (or several), a folder dialog an existing folder; a save dialog never requires the file
// to exist.
#include <QString>
#include <QStringList>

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
    bool multiple = false;         // an open dialog may choose several files (RequestFileDialogPaths)
    bool chooseFolder = false;     // chooses a folder, not a file; it starts in `folder`
    QString title;                 // the dialog's caption; empty for the default
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> Show(const FileDialogRequest& request) = 0;
    // Every chosen path, in the order chosen; the default answers with Show's one path.
    virtual std::optional<QStringList> ShowPaths(const FileDialogRequest& request);
};

// The path ending in exactly ".extension" (case-sensitive): any other ending is kept and the extension appended
// after it, so "x.QEJS" becomes "x.QEJS.qejs".
QString WithExactExtension(const QString& path, const QString& extension);

// Installs the service (nullptr removes it) and returns the one it replaced.
FileDialogService* SetFileDialogService(FileDialogService* service);

// GUI thread only. Without a service the request counts as cancelled.
std::optional<QString> RequestFileDialog(const FileDialogRequest& request);
// The same for a dialog that may choose several files.
std::optional<QStringList> RequestFileDialogPaths(const FileDialogRequest& request);

} // namespace platform
