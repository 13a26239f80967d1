#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

// Small file helpers for the installer's tests.
namespace foldertools {

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file and folder below folder, as sorted relative paths.
inline QStringList entriesUnder(const QString &folder)
{
    QStringList entries;
    QDirIterator it(
        folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

// The first difference between two folders, file by file; empty when they hold the same, apart
// from the entries made in actual on purpose.
inline QString firstDifference(const QString &expected, const QString &actual, const QStringList &madeInActual = {})
{
    const QStringList expectedEntries = entriesUnder(expected);
    QStringList actualEntries = entriesUnder(actual);
    for (const QString &made : madeInActual)
        actualEntries.removeOne(made);
    if (expectedEntries != actualEntries)
        return QStringLiteral("entries differ: ") + expectedEntries.join(QLatin1Char(',')) + QStringLiteral(" / ")
            + actualEntries.join(QLatin1Char(','));
    for (const QString &entry : expectedEntries) {
        const QFileInfo source(QDir(expected).filePath(entry));
        const QFileInfo copy(QDir(actual).filePath(entry));
        if (source.isDir() != copy.isDir())
            return entry + QStringLiteral(": folder and file");
        if (source.isDir())
            continue;
        if (readFile(source.filePath()) != readFile(copy.filePath()))
            return entry + QStringLiteral(": contents differ");
        if (source.isExecutable() != copy.isExecutable())
            return entry + QStringLiteral(": executable bit differs");
    }
    return QString();
}

// The program file as the build names it.
inline QString programFile(const QString &programName)
{
#ifdef Q_OS_WIN
    return programName + QStringLiteral(".exe");
#else
    return programName;
#endif
}

// An application folder as the build lays it out: the program beside its Data folder.
inline void makeApplicationFolder(const QString &folder, const QString &programName)
{
    const QDir dir(folder);
    const QString program = dir.filePath(programFile(programName));
    writeFile(program, QByteArray("#!/bin/sh\npwd > launched.txt\n"));
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
    // Bytes a text copy would spoil: a NUL, CR LF and a lone CR.
    writeFile(dir.filePath(QStringLiteral("Data/prod.db")), QByteArray("SQLite format 3\0\r\n\r", 20));
    writeFile(dir.filePath(QStringLiteral("Data/param.db")), QByteArray("parameters"));
    writeFile(dir.filePath(QStringLiteral("Data/archives/2023/facv.db")), QByteArray("an archived year"));
    writeFile(dir.filePath(QStringLiteral(".hidden")), QByteArray("hidden too"));
    dir.mkpath(QStringLiteral("sauvegardes"));
}

} // namespace foldertools
