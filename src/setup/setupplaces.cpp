/*
 * Builds the installer's places from the working folder and the platform: DataFile there is the
 * source, PathFile.txt is written there, and shortcuts go to the user's desktop and applications
 * menu.
 */
#include "setup/setupplaces.h"

#include "setup/installation.h"

#include <QDir>
#include <QStandardPaths>

namespace {

const QString kSourceFolderName = QStringLiteral("DataFile");

#ifdef Q_OS_WIN
QString systemProgramsFolder()
{
    return qEnvironmentVariable("ProgramFiles");
}

QString userProgramsFolder()
{
    return QStringLiteral("C:\\");
}
#else
QString systemProgramsFolder()
{
    return QStringLiteral("/opt");
}

// Where a user who may not write to /opt keeps programs of their own.
QString userProgramsFolder()
{
    return QDir::home().filePath(QStringLiteral("Applications"));
}
#endif

} // namespace

SetupPlaces systemPlaces()
{
    const QDir working = QDir::current();
    return {QDir::toNativeSeparators(working.filePath(kSourceFolderName)), working.path(),
        installation::defaultDestination(systemProgramsFolder(), userProgramsFolder()),
        {QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
            QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation)}};
}
