// The grid as comma-separated text: saving and loading.
#include "grid/GridCtrl.h"

#include "platform/MessageBoxService.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QTextStream>

namespace {

// A grid's text is far smaller; a larger file is refused before it is read.
constexpr qint64 kMaxTextFileSize = 16 * 1024 * 1024;

void ReportFileError(const QString& path, const QString& reason)
{
    platform::RequestMessageBox(QStringLiteral("%1: %2").arg(path, reason), {}, platform::MB_OK | platform::MB_ICONERROR);
}

void ReportFileError(const QFile& file)
{
    ReportFileError(file.fileName(), file.errorString());
}

// A field that holds a separator, a quote or a line break is quoted, its quotes doubled; others stand as they are.
QString CsvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The fields of one record, reading on through line breaks inside quotes; false at the end of the stream.
bool ReadRecord(QTextStream& in, QStringList* fields)
{
    if (in.atEnd())
        return false;
    fields->clear();
    QString field;
    bool quoted = false;
    QString line = in.readLine();
    for (;;) {
        for (int i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (quoted) {
                if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                    field += c;
                    ++i;
                } else if (c == u'"') {
                    quoted = false;
                } else {
                    field += c;
                }
            } else if (c == u'"' && field.isEmpty()) {
                quoted = true;
            } else if (c == u',') {
                *fields << field;
                field.clear();
            } else {
                field += c;
            }
        }
        if (!quoted || in.atEnd())
            break;
        field += QLatin1Char('\n'); // a line break inside quotes belongs to the field
        line = in.readLine();
    }
    *fields << field;
    return true;
}

} // namespace

BOOL CGridCtrl::SaveText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        ReportFileError(file);
        return FALSE;
    }
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    // Row 0 (the headings) once, then every other row.
    for (int row = 0; row < m_nRowCount; ++row) {
        QStringList fields;
        for (int col = 0; col < m_nColCount; ++col)
            fields << CsvField(GetItemText(row, col));
        out << fields.join(QLatin1Char(',')) << '\n';
    }
    out.flush();
    if (out.status() != QTextStream::Ok || file.error() != QFile::NoError) {
        ReportFileError(file);
        return FALSE;
    }
    return TRUE;
}

BOOL CGridCtrl::LoadText(const QString& path)
{
    int error = 0;
    const std::optional<QByteArray> text = platform::ReadRegularFile(path, kMaxTextFileSize, &error);
    if (!text) {
        ReportFileError(path, platform::FileErrorText(error));
        return FALSE;
    }
    RemoveAllCells();
    QTextStream in(*text, QIODevice::ReadOnly);
    in.setEncoding(QStringConverter::Utf8);
    QStringList fields;
    bool headings = true;
    while (ReadRecord(in, &fields)) {
        if (headings) {
            for (const QString& field : fields)
                InsertColumn(field, DT_CENTER | DT_VCENTER | DT_SINGLELINE, -1);
            headings = false;
            continue;
        }
        const int row = InsertRow(fields.value(0), -1);
        for (int i = 1; i < int(fields.size()) && i < m_nColCount; ++i)
            SetItemText(row, i, fields[i]);
    }
    FitAllColumns();
    return TRUE;
}
