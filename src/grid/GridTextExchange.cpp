/*
 * Splits exchange text into lines at line feeds, and each line into trimmed fields at tabs and
 * commas.
 */
#include "grid/GridTextExchange.h"

#include <QRegularExpression>

namespace grid {

namespace {

// Strips only spaces, tabs and carriage returns from both ends. A field that is all blanks becomes
// an empty string rather than being dropped.
QString Trimmed(const QString& field)
{
    int from = 0;
    int to = int(field.size());
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r'; };
    while (from < to && blank(field[from]))
        ++from;
    while (to > from && blank(field[to - 1]))
        --to;
    return field.mid(from, to - from);
}

} // namespace

std::vector<QStringList> ParseExchangeText(const QString& text)
{
    std::vector<QStringList> lines;
    const QStringList raw = text.split(QLatin1Char('\n'));
    for (int n = 0; n < int(raw.size()); ++n) {
        const QString& line = raw[n];
        // split leaves an empty last piece after a closing line feed; skipping it makes "a\n" one
        // line, not two.
        const bool last = n == int(raw.size()) - 1;
        if (line.isEmpty()) {
            if (!last)
                lines.push_back({QString()});
            continue;
        }
        QStringList fields;
        // SkipEmptyParts merges consecutive separators, so "a,,b" gives two fields.
        for (const QString& field : line.split(QRegularExpression(QStringLiteral("[\\t,]")), Qt::SkipEmptyParts))
            fields << Trimmed(field);
        lines.push_back(fields);
    }
    return lines;
}

} // namespace grid
