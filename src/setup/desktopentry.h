#pragma once

#include <QString>

// The Linux shortcut: a desktop entry, as the freedesktop.org desktop menus and file managers read it.
namespace desktopentry {

inline const QString kFileSuffix = QStringLiteral(".desktop");

// The whole entry launching program in workingFolder, with icon.
QString entryText(const QString &program, const QString &workingFolder, const QString &icon);

// Writes the entry as folder/<name>.desktop, making the folder when missing. A launcher on the
// desktop must be executable, or file managers refuse to start it.
bool writeEntry(const QString &folder, const QString &name, const QString &text, bool executable);

} // namespace desktopentry
