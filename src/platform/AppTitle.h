#pragma once
// The program's title and the message-box titles in both languages.
#include <QString>

extern const QString g_strAppTitle;
extern const QString g_strPromptZh, g_strPromptEn;
extern const QString g_strWarningZh, g_strWarningEn;
