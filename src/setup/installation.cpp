#include "setup/installation.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace installation {
namespace {

const QString kPathFileName = QStringLiteral("PathFile.txt");
// The folder of the databases: what it holds at the destination is the user's data.
const QString kDataFolderName = QStringLiteral("Data");
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

bool endsWithSeparator(const QString &text, QChar separator)
{
    return text.endsWith(separator) || text.endsWith(QLatin1Char('/'));
}

bool replaceFile(const QString &source, const QString &target)
{
    QFile existing(target);
    if (QFileInfo(target).exists() || QFileInfo(target).isSymLink()) {
        // A read-only file would refuse to be replaced.
        existing.setPermissions(existing.permissions() | QFileDevice::WriteOwner);
        if (!existing.remove())
            return false;
    }
    return QFile::copy(source, target);
}

// Whether a file can be made in folder. Asked of the folder itself, as its attributes tell
// nothing on Windows, where a user may not write to the program folder, read-only or not.
bool canWriteIn(const QString &folder)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("selvano-XXXXXX")));
    return probe.open();
}

enum class Level { Top, Below };
enum class Existing { Replace, Keep };

CopyFailure copyEntries(const QString &source, const QString &destination, Level level, Existing existing)
{
    using Kind = CopyFailure::Kind;
    if (!QFileInfo(source).isDir())
        return {Kind::MissingSource, source};
    // Missing parents are made too, so a new folder can be typed as the destination.
    if (!QDir().mkpath(destination))
        return {Kind::FolderNotCreated, destination};
    const QDir target(destination);
    const QFileInfoList entries
        = QDir(source).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        const QString targetPath = target.filePath(entry.fileName());
        if (entry.isDir() && !entry.isSymLink()) {
            // A reinstallation updates the program and adds what is missing, but never replaces data.
            const Existing below
                = level == Level::Top && entry.fileName() == kDataFolderName ? Existing::Keep : existing;
            if (const CopyFailure failure = copyEntries(entry.filePath(), targetPath, Level::Below, below))
                return failure;
        } else if (existing == Existing::Keep && QFileInfo::exists(targetPath)) {
            continue;
        } else if (!replaceFile(entry.filePath(), targetPath)) {
            return {Kind::FileNotCopied, targetPath};
        }
    }
    return {};
}

} // namespace

QString normaliseDestination(const QString &text, QChar separator)
{
    if (text.endsWith(kProgramName))
        return text;
    if (endsWithSeparator(text, separator))
        return text + kProgramName;
    return text + separator + kProgramName;
}

QString defaultDestination(const QString &systemPrograms, const QString &userPrograms)
{
    return normaliseDestination(
        QFileInfo(systemPrograms).isDir() && canWriteIn(systemPrograms) ? systemPrograms : userPrograms);
}

CopyFailure copyFolder(const QString &source, const QString &destination)
{
    return copyEntries(source, destination, Level::Top, Existing::Replace);
}

bool writePathFile(const QString &folder, const QString &destination)
{
    const QString path = QDir(folder).filePath(kPathFileName);
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray line = QDir::toNativeSeparators(destination).toUtf8() + kLineEnd;
    return file.write(line) == line.size() && file.flush();
}

} // namespace installation
