/*
 * Gives a generated shop's Data folder from a cache, generating it on first use, and copies a Data
 * folder into a temporary folder for one run.
 */
#include "benchdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString cachedShop(const QString &cacheFolder, const ShopOptions &options, QString *error)
{
    // The folder name joins scale name, seed, year and generator version, so changing any of them
    // makes and keeps a separate shop.
    const QString name = QStringLiteral("%1-seed%2-%3-v%4")
                             .arg(shopScaleName(options.scale))
                             .arg(options.seed)
                             .arg(options.year)
                             .arg(generatorVersion);
    const QString folder = QDir(cacheFolder).filePath(name);
    const QString data = QDir(folder).filePath(QStringLiteral("Data"));
    // A Data folder under the final name means generation finished, since the folder is renamed
    // only after it succeeds.
    if (QFileInfo::exists(data))
        return data;
    // Generated beside its final place and renamed once complete, so an interrupted run never
    // leaves a half-filled shop in the cache.
    const QString partial = folder + QStringLiteral(".part");
    // Clears what an earlier interrupted run left under the partial name.
    QDir(partial).removeRecursively();
    if (!QDir().mkpath(partial)) {
        *error = QStringLiteral("cannot create %1").arg(partial);
        return {};
    }
    if (!generateShop(
            QStringLiteral(SELVANO_SCHEMA_DIR), QDir(partial).filePath(QStringLiteral("Data")), options, error))
        return {};
    if (!QDir().rename(partial, folder)) {
        *error = QStringLiteral("cannot rename %1").arg(partial);
        return {};
    }
    return data;
}

WorkingCopy::WorkingCopy(const QString &sourceDataFolder)
{
    const QString target = QDir(m_dir.path()).filePath(QStringLiteral("Data"));
    // On any failure m_dataFolder stays empty, which is how callers see that the copy failed.
    if (!m_dir.isValid() || !QDir().mkpath(target))
        return;
    const QDir source(sourceDataFolder);
    // Only plain files are copied; subfolders are not.
    for (const QString &file : source.entryList(QDir::Files)) {
        if (!QFile::copy(source.filePath(file), QDir(target).filePath(file)))
            return;
    }
    m_dataFolder = target;
}
