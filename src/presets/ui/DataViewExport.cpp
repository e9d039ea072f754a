// The parameter table's export: the list as a sheet of a workbook at a file the user picks.
#include "controls/lists/ListCtrl.h"
#include "model/document/SessionState.h"
#include "platform/FileDialogService.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"
#include "presets/ui/DataViewDlg.h"
#include "presets/ui/WorkbookWriter.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr const char* kExtension = ".xlsx";

// A list with no header gives no headings, and then every exported row has no values.
QStringList ColumnHeadings(const CListCtrl& list)
{
    QStringList headings;
    const CHeaderCtrl* header = list.GetHeaderCtrl();
    for (int i = 0; header && i < header->GetItemCount(); ++i)
        headings << header->GetItemText(i).left(100);
    return headings;
}

} // namespace

// The export runs only in edit modes 1 and 2; in any other mode the command does nothing.
void CDataViewDlg::OnExportExcel()
{
    if (g_nEditMode == 1 || g_nEditMode == 2)
        ExportListToExcel(m_list, QStringLiteral("RZ470"));
}

void CDataViewDlg::ExportListToExcel(CListCtrl* pList, const QString& strTable)
{
    // Both checks come before the file dialog, so the user is never asked for a file when there is
    // nothing to write or nothing to write it with.
    if (!pList || pList->GetItemCount() == 0)
        return;
    if (GetExcelDriver().isEmpty())
        return;
    QString file;
    if (!ChooseExportFile(file))
        return;
    // The header fixes the column count, so each row has exactly one value per heading, in header
    // order.
    const QStringList headings = ColumnHeadings(*pList);
    std::vector<QStringList> rows;
    for (int item = 0; item < pList->GetItemCount(); ++item) {
        QStringList values;
        for (int column = 0; column < headings.size(); ++column)
            values << pList->GetItemText(item, column);
        rows.push_back(values);
    }
    // WriteWorkbook answers with empty text on success and with the reason otherwise; the reason
    // is shown after the native-separator path.
    const QString failure = WriteWorkbook(file, strTable, headings, rows);
    if (!failure.isEmpty())
        platform::RequestMessageBox(LocalPick("无法写入工作簿", "The workbook could not be written") +
                                        QStringLiteral(":\n") + QDir::toNativeSeparators(file) +
                                        QStringLiteral("\n") + failure,
                                    {}, platform::MB_OK | platform::MB_ICONERROR);
}

QString CDataViewDlg::GetExcelDriver()
{
    return WorkbookWriterName();
}

bool CDataViewDlg::ChooseExportFile(QString& strFile)
{
    // The proposed name sits under the start folder; its folder becomes the dialog's starting
    // folder.
    const QString suggestion = m_strStartDir + QStringLiteral("/MusicFile/RZ470");
    platform::FileDialogRequest request;
    request.open = false;
    request.confirmOverwrite = true;
    request.filter = QStringLiteral("Excel(*.xlsx)|*.xlsx||");
    request.folder = QFileInfo(suggestion).path();
    request.fileName = suggestion;
    request.title = g_nLanguage != 0 ? GetLocalText("导出") : QStringLiteral("Load");
    const std::optional<QString> chosen = platform::RequestFileDialog(request);
    // A cancelled dialog or an empty answer leaves strFile untouched.
    if (!chosen || chosen->isEmpty())
        return false;
    strFile = *chosen;
    // The extension test ignores case: "report" becomes "report.xlsx", while "A.XLSX" is kept as
    // it is.
    if (!strFile.endsWith(QLatin1String(kExtension), Qt::CaseInsensitive))
        strFile += QLatin1String(kExtension);
    // A folder that cannot be made shows as the writer's error; an earlier file of the name is replaced only once
    // the new workbook is complete.
    MakePath(strFile, true);
    return true;
}

bool CDataViewDlg::MakePath(const QString& path, bool bIsFile)
{
    // For a file, only its folder is made, so the result is false until the file itself exists;
    // ChooseExportFile ignores it.
    QDir().mkpath(bIsFile ? QFileInfo(path).path() : path);
    return QFileInfo::exists(path);
}
