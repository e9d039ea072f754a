#include "presets/ui/WorkbookWriter.h"

#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <cstdio>

namespace {

bool WriteRow(lxw_worksheet* sheet, lxw_row_t row, const QStringList& texts)
{
    for (int column = 0; column < texts.size(); ++column)
        if (worksheet_write_string(sheet, row, lxw_col_t(column), texts[column].toUtf8().constData(), nullptr) !=
            LXW_NO_ERROR)
            return false;
    return true;
}

} // namespace

QString WorkbookWriterName()
{
    return QStringLiteral("libxlsxwriter ") + QLatin1String(LXW_VERSION);
}

bool WriteWorkbook(const QString& path, const QString& sheet, const QStringList& headings,
                   const std::vector<QStringList>& rows)
{
    const QString partial = path + QStringLiteral(".part");
    const QByteArray partialName = QFile::encodeName(partial);
    lxw_workbook* workbook = workbook_new(partialName.constData());
    if (!workbook)
        return false;
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.toUtf8().constData());
    bool written = worksheet && WriteRow(worksheet, 0, headings);
    for (std::size_t i = 0; written && i < rows.size(); ++i)
        written = WriteRow(worksheet, lxw_row_t(i + 1), rows[i]);
    written = workbook_close(workbook) == LXW_NO_ERROR && written;
    if (written && std::rename(partialName.constData(), QFile::encodeName(path).constData()) == 0)
        return true;
    QFile::remove(partial);
    return false;
}
