#pragma once
// A wrapper over the program's open, save and folder dialogs that keeps its results in byte buffers of the
// platform's path length, as the common dialogs do: one path, or a folder followed by the chosen names for a
// multiple selection (NUL-separated in the explorer style, space-separated in the old style), walked with
// GetStartPosition and GetNextPathName, and split into its parts. Paths are the file system's ('/'-separated, no
// drive); their bytes are the file system's encoding.
#include "platform/WinTypes.h"

#include <QString>
#include <QStringList>

class QWidget;

// Flags of the dialog as the callers give them.
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_EXPLORER = 0x00080000;

class CFileDialogST {
public:
    static constexpr int kMaxPath = 260;
    // The position of one name in the file buffer; null after the last.
    using POSITION = const char*;

    // What the dialog is asked and where it answers.
    struct OpenFileName {
        char* lpstrFile = nullptr; // the chosen path (or folder and names); NUL-terminated
        DWORD nMaxFile = 0;
        char* lpstrFileTitle = nullptr; // the chosen file's name with extension
        DWORD nMaxFileTitle = 0;
        DWORD Flags = 0;
        QString lpstrFilter; // description and pattern pairs, each ended by a NUL, the list by a second NUL
        QString lpstrDefExt;
        QWidget* hwndOwner = nullptr;
    };

    // The file name proposed (may be empty) is copied into the object's own buffer.
    CFileDialogST(BOOL bOpenFileDialog, const QString& defaultExtension, const QString& fileName,
                  DWORD dwFlags, const QString& filter, QWidget* parent = nullptr);
    // An open dialog of the old style: no flags, filter or extension.
    CFileDialogST();
    virtual ~CFileDialogST() = default;
    CFileDialogST(const CFileDialogST&) = delete;
    CFileDialogST& operator=(const CFileDialogST&) = delete;

    // IDOK when the user chose a file that fits the buffer, IDCANCEL otherwise.
    virtual int DoModal();

    QString GetPathName() const;
    QString GetFileName() const;  // name with extension
    QString GetFileTitle() const; // name without extension
    QString GetFileExt() const;   // the extension with its dot
    QString GetFileDir() const;   // the folder, ending in '/'
    QString GetFileDrive() const; // always empty: these paths have no drive

    POSITION GetStartPosition() const { return m_ofn.lpstrFile; }
    QString GetNextPathName(POSITION& pos) const;

    // A folder chosen in the folder dialog, which opens at startPath: IDOK with the folder in
    // GetSelectedFolder, IDCANCEL when none was chosen. The flags are the caller's and change nothing here.
    int SelectFolder(const QString& title, const QString& startPath, UINT flags = 0, QWidget* parent = nullptr);
    QString GetSelectedFolder() const;

    OpenFileName m_ofn;

protected:
    BOOL m_bOpenFileDialog = TRUE;
    char m_szFile[kMaxPath] = {};
    char m_szFileTitle[kMaxPath] = {};
    char m_szSelectedFolder[kMaxPath] = {};

private:
    // The results of a dialog into the file buffer; false when they do not fit.
    bool StoreChoice(const QStringList& paths);
};
