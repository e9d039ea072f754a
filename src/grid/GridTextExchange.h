#pragma once
// The grid's plain-text exchange format read back: one entry per line, the fields of each line.
#include <QStringList>

#include <vector>

namespace grid {

// Lines end at line feeds; fields are separated by tabs and commas, consecutive separators counting as one, and
// trimmed of spaces, tabs and carriage returns. An empty line before a line feed is one empty field; an empty
// last line adds nothing.
std::vector<QStringList> ParseExchangeText(const QString& text);

} // namespace grid
