#pragma once

#include <QChar>
#include <QDir>
#include <QString>

// What the installer installs and where: the steps that need no window.
namespace installation {

// The name of the destination folder, of the program file and of the shortcut.
inline const QString kProgramName = QStringLiteral("Selvano-v18");

// The destination folder for a typed or chosen path: it always ends with the program name.
QString normaliseDestination(const QString &text, QChar separator = QDir::separator());

// The system's program folder when this user can make files in it, otherwise the user's own one.
QString defaultDestination(const QString &systemPrograms, const QString &userPrograms);

struct CopyFailure {
    enum class Kind { None, MissingSource, FolderNotCreated, FileNotCopied };
    Kind kind = Kind::None;
    // The source folder that is missing, or the destination folder or file that could not be written.
    QString path;

    explicit operator bool() const { return kind != Kind::None; }
};

// Copies every file and subfolder of source into destination, over files of the same name, except
// that a file already in the destination's "Data" folder is kept: it holds the user's data. Stops
// at the first thing that cannot be copied.
CopyFailure copyFolder(const QString &source, const QString &destination);

// Replaces "PathFile.txt" in folder with one line: the destination and CR LF.
bool writePathFile(const QString &folder, const QString &destination);

} // namespace installation
