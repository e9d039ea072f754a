#include "platform/ui/QtFileDialogService.h"

#include "platform/AppTitle.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform::ui {

namespace {

// Asks and warns in the program's own box, in the user's language, where Qt's would be English and unskinned:
// before a save replaces a file, and when an open dialog is given a name that does not exist.
class FileDialog final : public QFileDialog {
public:
    FileDialog(QWidget* parent, bool confirmOverwrite, bool exactExtension)
        : QFileDialog(parent), m_confirmOverwrite(confirmOverwrite), m_exactExtension(exactExtension)
    {
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite);
    }

    void accept() override
    {
        if (selectedFiles().isEmpty())
            return QFileDialog::accept();
        const QFileInfo chosen(ChosenPath()); // the file that will be written, not merely the typed name
        if (acceptMode() == AcceptSave) {
            if (m_confirmOverwrite && chosen.isFile() && !Ask(ReplaceText(chosen.fileName()), MB_YESNO))
                return;
        } else if (!chosen.exists() && !IsPattern(chosen.fileName())) {
            Ask(NotFoundText(chosen.fileName()), MB_OK);
            return;
        }
        QFileDialog::accept();
    }

    // The first selected file (with the default extension already on a typed name that had none), for a save
    // with an exact extension as the caller will write it.
    QString ChosenPath() const
    {
        const QString first = selectedFiles().value(0);
        return acceptMode() == AcceptSave && m_exactExtension ? WithExactExtension(first, defaultSuffix()) : first;
    }

private:
    // A typed wildcard pattern filters the list; Qt handles it.
    static bool IsPattern(const QString& name)
    {
        return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
    }
    static QString ReplaceText(const QString& name)
    {
        return LocalPick("%1 已存在。\n要替换它吗？", "%1 already exists.\nDo you want to replace it?").arg(name);
    }
    static QString NotFoundText(const QString& name)
    {
        return LocalPick("%1\n找不到文件。\n请检查文件名是否正确。",
                         "%1\nFile not found.\nPlease verify the correct file name was given.")
            .arg(name);
    }
    // True when the answer is Yes.
    static bool Ask(const QString& text, unsigned buttons)
    {
        const QString caption = g_nLanguage != 0 ? GetLocalText(g_strPromptZh) : g_strPromptEn;
        return RequestMessageBox(text, caption, buttons | MB_ICONWARNING) == IDYES;
    }

    bool m_confirmOverwrite;
    bool m_exactExtension;
};

// Qt's own texts of the dialog (buttons, labels, titles) in the user's language while it is open, from Qt's
// translations when they are installed; English otherwise.
class QtTextsInUserLanguage {
public:
    QtTextsInUserLanguage()
    {
        if (g_nLanguage == 0)
            return;
        const QString name = g_nLanguage == 2 ? QStringLiteral("qtbase_zh_TW") : QStringLiteral("qtbase_zh_CN");
        if (m_translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            m_installed = QCoreApplication::installTranslator(&m_translator);
    }
    ~QtTextsInUserLanguage()
    {
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
    }
    QtTextsInUserLanguage(const QtTextsInUserLanguage&) = delete;
    QtTextsInUserLanguage& operator=(const QtTextsInUserLanguage&) = delete;

private:
    QTranslator m_translator;
    bool m_installed = false;
};

} // namespace

QStringList NameFiltersFromFilterString(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' ')).trimmed();
        if (parts[i].isEmpty() && patterns.isEmpty())
            break; // the terminating "||"
        if (!patterns.isEmpty())
            filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return filters;
}

QtFileDialogService::QtFileDialogService()
{
    m_previous = SetFileDialogService(this);
}

QtFileDialogService::~QtFileDialogService()
{
    SetFileDialogService(m_previous);
}

std::optional<QString> QtFileDialogService::Show(const FileDialogRequest& request)
{
    const std::optional<QStringList> paths = ShowPaths(request);
    if (!paths)
        return std::nullopt;
    return paths->value(0);
}

std::optional<QStringList> QtFileDialogService::ShowPaths(const FileDialogRequest& request)
{
    const QtTextsInUserLanguage texts;
    FileDialog dialog(QApplication::activeWindow(), request.confirmOverwrite, request.exactExtension);
    dialog.setAcceptMode(request.open || request.chooseFolder ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (request.chooseFolder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else if (request.open) {
        dialog.setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    } else {
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    if (!request.chooseFolder) {
        dialog.setNameFilters(NameFiltersFromFilterString(request.filter));
        dialog.setDefaultSuffix(request.defaultExtension);
    }
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    QStringList paths = dialog.selectedFiles();
    paths[0] = dialog.ChosenPath();
    return paths;
}

} // namespace platform::ui
