#pragma once
// GoogleTest's printer for QString, and through it for QStringList and every container of texts: a failed
// comparison shows the words, in UTF-8 with line breaks, quotes and other control characters escaped, where
// GoogleTest would list the first 32 characters as 2-byte objects. Every test source sees it ahead of its own code
// (cmake/Precompiled.cmake): a source without it would instantiate GoogleTest's own printer for QString, and the
// link could keep that copy for the whole program.
#include <QString>

#include <cstdio>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"';
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '\n': *os << "\\n"; break;
        case '\r': *os << "\\r"; break;
        case '\t': *os << "\\t"; break;
        case '"': *os << "\\\""; break;
        case '\\': *os << "\\\\"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                char escaped[5];
                std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
                *os << escaped;
            } else {
                *os << c;
            }
        }
    }
    *os << '"';
}
