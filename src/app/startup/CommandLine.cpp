/*
 * Looks for options that start with '-' or '/'. ParseCommandLine compares each whole argument
 * after its first character, while FindRegistrationToken compares the whole remainder of the
 * joined line after each separator.
 */
#include "app/startup/CommandLine.h"

namespace {

bool IsSeparator(QChar c)
{
    return c == QLatin1Char('-') || c == QLatin1Char('/');
}

} // namespace

void ParseCommandLine(CCommandLineInfo& info, const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        // Arguments without a leading separator, such as file names, are skipped.
        if (argument.isEmpty() || !IsSeparator(argument.front()))
            continue;
        const QString flag = argument.mid(1);
        if (flag.compare(QLatin1String("Embedding"), Qt::CaseInsensitive) == 0 ||
            flag.compare(QLatin1String("Automation"), Qt::CaseInsensitive) == 0)
            info.m_bShowSplash = false;
    }
}

RegistrationToken FindRegistrationToken(const QString& commandLine)
{
    for (qsizetype i = 0; i < commandLine.size(); ++i) {
        if (!IsSeparator(commandLine[i]))
            continue;
        // Example: "/RegServer" matches at its slash; "/RegServer /x" fails at the first slash
        // because the rest is longer, and at the second because the rest is "x".
        const QStringView rest = QStringView(commandLine).mid(i + 1);
        if (rest.compare(QLatin1String("UnregServer"), Qt::CaseInsensitive) == 0)
            return RegistrationToken::UnregServer;
        if (rest.compare(QLatin1String("RegServer"), Qt::CaseInsensitive) == 0)
            return RegistrationToken::RegServer;
    }
    return RegistrationToken::None;
}

QString CommandLineText(const QStringList& arguments)
{
    return arguments.join(QLatin1Char(' '));
}
