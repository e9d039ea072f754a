/*
 * Opens a target through one process-wide, replaceable opener, which by default is Qt's desktop
 * services.
 */
#include "platform/ui/ShellOpen.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace platform::ui {

namespace {

bool DesktopOpen(const QString& target)
{
    // Relative paths resolve against the working directory, and bare text is taken as a local
    // file.
    return QDesktopServices::openUrl(QUrl::fromUserInput(target, QDir::currentPath(), QUrl::AssumeLocalFile));
}

ShellOpener& Opener()
{
    static ShellOpener opener = DesktopOpen;
    return opener;
}

} // namespace

bool ShellOpen(const QString& target)
{
    return !target.isEmpty() && Opener()(target);
}

ShellOpener SetShellOpener(ShellOpener opener)
{
    ShellOpener previous = Opener();
    // An empty function brings back DesktopOpen, so the stored opener is never an empty callable.
    Opener() = opener ? std::move(opener) : ShellOpener(DesktopOpen);
    return previous;
}

} // namespace platform::ui
