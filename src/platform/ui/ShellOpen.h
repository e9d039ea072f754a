#pragma once
// Opening a document, folder or address with the desktop's default program, as the shell's "open" verb does.
// Tests replace the opener, so that nothing is launched from a test run.
#include <QString>

#include <functional>

namespace platform::ui {

using ShellOpener = std::function<bool(const QString& target)>;

// Opens the target (a URL, or a local path); false when nothing could take it.
bool ShellOpen(const QString& target);
// Replaces the opener; returns the previous one. An empty function restores the desktop's.
ShellOpener SetShellOpener(ShellOpener opener);

} // namespace platform::ui
