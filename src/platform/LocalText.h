#pragma once
// A Chinese literal (UTF-8 source text) as shown: converted to traditional characters on a traditional-Chinese
// system and, on any system, while the traditional language (g_nLanguage 2) is shown; unchanged otherwise.
//
// This is the one conversion every text the program shows passes through: its tables, message boxes, menus and
// labels. Each text is converted once per process; a text that is already in its shown form (a result of this
// conversion, or one with no Chinese character) comes back unchanged, so a text may pass more than once.
#include <QString>

QString GetLocalText(const char* text);
QString GetLocalText(const QString& text);
// Whether GetLocalText converts: the system is a traditional-Chinese one or the traditional language is shown.
// Caches of drawn texts key on it, so a language switch draws them again.
bool ShowsTraditionalText();
// The Chinese text (localised) when g_nLanguage is not 0, else the English text.
QString LocalPick(const char* zh, const char* en);
