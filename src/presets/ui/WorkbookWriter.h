#pragma once
// Writes a table as the one sheet of a new spreadsheet workbook (.xlsx): a heading row, then one row of text cells
// per entry. The workbook is written beside path and renamed over it when complete, so a failure leaves nothing
// new and an earlier file of that name intact.
#include <QString>
#include <QStringList>

#include <vector>

// The writer's name and version.
QString WorkbookWriterName();
// Empty when the workbook was written, else why it was not.
QString WriteWorkbook(const QString& path, const QString& sheet, const QStringList& headings,
                      const std::vector<QStringList>& rows);
