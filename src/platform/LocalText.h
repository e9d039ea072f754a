#pragma once
// A Chinese literal (UTF-8 source text) as shown: converted to traditional characters on a traditional-Chinese
// system, unchanged otherwise. Looks at the system locale, not at g_nLanguage.
#include <QString>

QString GetLocalText(const char* text);
QString GetLocalText(const QString& text);
// The Chinese text (localised) when g_nLanguage is not 0, else the English text.
QString LocalPick(const char* zh, const char* en);
