/*
 * Defines the program's title and the prompt and warning message-box titles, each in Chinese and
 * English.
 */
#include "platform/AppTitle.h"

const QString g_strAppTitle = QStringLiteral("VRQA730");
const QString g_strPromptZh = QString::fromUtf8("提示");
const QString g_strPromptEn = QStringLiteral("Prompting");
const QString g_strWarningZh = QString::fromUtf8("警告");
const QString g_strWarningEn = QStringLiteral("Warning");
