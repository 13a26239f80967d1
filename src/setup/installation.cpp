#include "setup/installation.h"

#include <QFile>
#include <QFileInfo>

namespace installation {
namespace {

const QString kPathFileName = QStringLiteral("PathFile.txt");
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
    const QFileInfo system(systemPrograms);
    return normaliseDestination(system.isDir() && system.isWritable() ? systemPrograms : userPrograms);
}

CopyFailure copyFolder(const QString &source, const QString &destination)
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
            if (const CopyFailure failure = copyFolder(entry.filePath(), targetPath))
                return failure;
        } else if (!replaceFile(entry.filePath(), targetPath)) {
            return {Kind::FileNotCopied, targetPath};
        }
    }
    return {};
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
