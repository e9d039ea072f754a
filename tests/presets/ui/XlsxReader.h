/*
 * ReadFirstSheet copies the workbook, shared-strings and first worksheet entries out through
 * ZipEntry and closes the archive before parsing. It takes the name of the workbook's first sheet
 * and collects the shared strings by their order. One pass over the worksheet then fills the rows:
 * each cell element sets the column and type that its value or inline text uses. A failed open, or
 * a missing workbook or worksheet, yields no sheet.
 */
#pragma once
// Reads back a workbook written by the export: the first sheet's name and its cells as text, through the zip
// library and the XML of the sheet, independent of the writer.
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <zip.h>

#include <optional>
#include <vector>

namespace xlsx_test {

struct Sheet {
    QString name;
    std::vector<QStringList> rows; // empty rows at the end are absent from the file

    // A cell's text; cells the file leaves out are empty.
    QString Cell(std::size_t row, int column) const { return row < rows.size() ? rows[row].value(column) : QString(); }
};

// Reads a whole entry into a buffer sized from zip_stat; an absent entry, a failed open or a short
// read gives nullopt, so a truncated entry never comes back padded with zeros.
inline std::optional<QByteArray> ZipEntry(zip_t* archive, const char* name)
{
    zip_stat_t stat;
    if (zip_stat(archive, name, 0, &stat) != 0)
        return std::nullopt;
    zip_file_t* file = zip_fopen(archive, name, 0);
    if (!file)
        return std::nullopt;
    QByteArray data(qsizetype(stat.size), '\0');
    const zip_int64_t read = zip_fread(file, data.data(), stat.size);
    zip_fclose(file);
    if (read != zip_int64_t(stat.size))
        return std::nullopt;
    return data;
}

// The column index of a reference such as "C12".
inline int ColumnOf(const QString& reference)
{
    // Letters count in base 26 from 1, and the first digit ends the scan: "C12" gives 3, so column
    // 2; "AB3" gives 1*26+2=28, so 27; a reference without letters gives -1, which the cell branch
    // below skips.
    int column = 0;
    for (const QChar c : reference) {
        if (!c.isLetter())
            break;
        column = column * 26 + (c.unicode() - 'A' + 1);
    }
    return column - 1;
}

inline std::optional<Sheet> ReadFirstSheet(const QString& path)
{
    int error = 0;
    zip_t* archive = zip_open(path.toLocal8Bit().constData(), ZIP_RDONLY, &error);
    if (!archive)
        return std::nullopt;
    const std::optional<QByteArray> workbook = ZipEntry(archive, "xl/workbook.xml");
    const std::optional<QByteArray> strings = ZipEntry(archive, "xl/sharedStrings.xml");
    const std::optional<QByteArray> sheetXml = ZipEntry(archive, "xl/worksheets/sheet1.xml");
    zip_close(archive);
    if (!workbook || !sheetXml)
        return std::nullopt;

    Sheet sheet;
    for (QXmlStreamReader xml(*workbook); !xml.atEnd();)
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"sheet" && sheet.name.isEmpty())
            sheet.name = xml.attributes().value("name").toString();

    QStringList shared;
    // A new entry starts at each si, and every t inside it is appended, so text split into runs
    // comes back as one string.
    if (strings)
        for (QXmlStreamReader xml(*strings); !xml.atEnd();) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"si")
                shared << QString();
            else if (xml.isStartElement() && xml.name() == u"t" && !shared.isEmpty())
                shared.last() += xml.readElementText();
        }

    QXmlStreamReader xml(*sheetXml);
    QString type;
    int column = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"row") {
            // The r attribute counts from 1; rows it skips stay as empty lists, and a row without
            // r reads as -1 and adds nothing.
            const int row = xml.attributes().value("r").toInt() - 1;
            if (row >= 0 && std::size_t(row) >= sheet.rows.size())
                sheet.rows.resize(std::size_t(row) + 1);
        } else if (xml.name() == u"c") {
            type = xml.attributes().value("t").toString();
            column = ColumnOf(xml.attributes().value("r").toString());
        } else if ((xml.name() == u"v" || xml.name() == u"t") && !sheet.rows.empty() && column >= 0) {
            const QString value = xml.readElementText();
            QStringList& cells = sheet.rows.back();
            while (cells.size() <= column)
                cells << QString();
            // A shared-string index out of range gives an empty text rather than failing.
            cells[column] = type == u"s" ? shared.value(value.toInt()) : value;
        }
    }
    return sheet;
}

} // namespace xlsx_test
