#pragma once

#include <QString>

inline const QString kShortcutDescription = QStringLiteral("Logiciel de gestion facturation réelle");

// Where the shortcut to the installed program goes.
struct ShortcutPlaces {
    QString desktopFolder;
    // The applications menu; Windows gets the desktop shortcut only.
    QString menuFolder;
};

// The installed program inside the destination folder.
QString installedProgram(const QString &destination);

// Puts a shortcut to the installed program on the desktop (and, on Linux, in the applications
// menu); false when it could not be made.
bool createDesktopShortcut(const QString &destination, const ShortcutPlaces &places);
