#include "setup/shortcut.h"

#include "setup/installation.h"

#include <QDir>

#ifdef Q_OS_WIN
#include "setup/windowsshortcut.h"
#else
#include "setup/desktopentry.h"
#include "setup/setuppictures.h"

#include <QImage>
#endif

using installation::kProgramName;

#ifdef Q_OS_WIN

QString installedProgram(const QString &destination)
{
    return QDir::toNativeSeparators(QDir(destination).filePath(kProgramName + QStringLiteral(".exe")));
}

bool createDesktopShortcut(const QString &destination, const ShortcutPlaces &places)
{
    const QString program = installedProgram(destination);
    // The program's folder, with its trailing backslash.
    const QString workingFolder = program.left(program.lastIndexOf(QLatin1Char('\\')) + 1);
    const QString shortcutFile
        = QDir::toNativeSeparators(QDir(places.desktopFolder).filePath(kProgramName + QStringLiteral(".lnk")));
    // As on Linux, a desktop folder that does not exist yet is made.
    QDir().mkpath(places.desktopFolder);
    return saveShellLink({program.toStdWString(), kShortcutDescription.toStdWString(), workingFolder.toStdWString(),
                             program.toStdWString()},
        shortcutFile.toStdWString());
}

#else

QString installedProgram(const QString &destination)
{
    return QDir(destination).filePath(kProgramName);
}

bool createDesktopShortcut(const QString &destination, const ShortcutPlaces &places)
{
    // A launcher starts from anywhere, so every path it holds is absolute.
    const QString folder = QDir(destination).absolutePath();
    const QString icon = QDir(folder).filePath(kProgramName + QStringLiteral(".png"));
    const bool iconSaved = setuppictures::programIcon().save(icon);
    const QString text = desktopentry::entryText(installedProgram(folder), folder, icon);
    // Both are tried, so one failing place still leaves the other launcher.
    const bool inMenu = desktopentry::writeEntry(places.menuFolder, kProgramName, text, false);
    const bool onDesktop = desktopentry::writeEntry(places.desktopFolder, kProgramName, text, true);
    return iconSaved && inMenu && onDesktop;
}

#endif
