#pragma once
// The process's command line as start-up reads it: the splash flag of the standard options, and the component
// registration tokens that end start-up before any window exists.
#include <QString>
#include <QStringList>

struct CCommandLineInfo {
    // Cleared when the process is started to serve an embedding or automation client.
    bool m_bShowSplash = true;
};

// Fills info from the arguments after the program name. File names and print options are read past: they have
// no effect in this program.
void ParseCommandLine(CCommandLineInfo& info, const QStringList& arguments);

enum class RegistrationToken { None, RegServer, UnregServer };

// Tries every "-" or "/" of the line in turn: the whole rest of the line after it, in any letter case, must be
// "UnregServer" or "RegServer", so a token followed by anything else (another argument too) is no token.
RegistrationToken FindRegistrationToken(const QString& commandLine);

// The arguments after the program name joined by blanks: the line that FindRegistrationToken scans. The program
// path is left out, so that the slashes of its folders are never taken for separators.
QString CommandLineText(const QStringList& arguments);
