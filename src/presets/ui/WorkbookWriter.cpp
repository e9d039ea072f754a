/*
 * Writes the workbook with libxlsxwriter into path plus .part, then renames it over path only when
 * every step succeeded. On any failure the .part file is removed and the library's or the system's
 * error text is returned.
 */
#include "presets/ui/WorkbookWriter.h"

#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

lxw_error WriteRow(lxw_worksheet* sheet, lxw_row_t row, const QStringList& texts)
{
    // Writes one string cell per text and stops at the first failing cell, returning its error.
    for (int column = 0; column < texts.size(); ++column)
        if (const lxw_error error =
                worksheet_write_string(sheet, row, lxw_col_t(column), texts[column].toUtf8().constData(), nullptr))
            return error;
    return LXW_NO_ERROR;
}

} // namespace

QString WorkbookWriterName()
{
    return QStringLiteral("libxlsxwriter ") + QLatin1String(LXW_VERSION);
}

QString WriteWorkbook(const QString& path, const QString& sheet, const QStringList& headings,
                      const std::vector<QStringList>& rows)
{
    const QString partial = path + QStringLiteral(".part");
    const QByteArray partialName = QFile::encodeName(partial);
    lxw_workbook* workbook = workbook_new(partialName.constData());
    if (!workbook)
        return QString::fromUtf8(lxw_strerror(LXW_ERROR_CREATING_XLSX_FILE));
    const QByteArray sheetName = sheet.toUtf8();
    lxw_error error = workbook_validate_sheet_name(workbook, sheetName.constData());
    lxw_worksheet* worksheet = error ? nullptr : workbook_add_worksheet(workbook, sheetName.constData());
    if (!error && !worksheet)
        error = LXW_ERROR_MEMORY_MALLOC_FAILED;
    // Row 0 takes the headings and row n takes rows[n - 1], so two entries write rows 0, 1 and 2.
    // An error stops the loop, which also keeps a null worksheet from being written to.
    for (std::size_t row = 0; !error && row <= rows.size(); ++row)
        error = WriteRow(worksheet, lxw_row_t(row), row == 0 ? headings : rows[row - 1]);
    // The workbook is closed on every path, since closing is what writes and frees it; a close
    // error is reported only when no earlier error was.
    const lxw_error closed = workbook_close(workbook);
    if (!error)
        error = closed;
    QString reason;
    if (error)
        reason = QString::fromUtf8(lxw_strerror(error));
    else if (std::rename(partialName.constData(), QFile::encodeName(path).constData()) != 0)
        reason = QString::fromLocal8Bit(std::strerror(errno));
    if (!reason.isEmpty())
        QFile::remove(partial);
    return reason;
}
