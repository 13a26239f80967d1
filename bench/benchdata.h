#pragma once

#include "shopgenerator.h"

#include <QTemporaryDir>

// The Data folder of a generated shop, made on first use under `cacheFolder` and kept there for
// later runs (one folder per scale, seed, year and generator version). Empty on failure, with `error` set.
QString cachedShop(const QString &cacheFolder, const ShopOptions &options, QString *error);

// A copy of a Data folder for one run of the benchmark, so operations that write leave the
// cached shop as it was generated. Removed with the object.
class WorkingCopy {
public:
    // Empty dataFolder() when the copy failed.
    explicit WorkingCopy(const QString &sourceDataFolder);
    QString dataFolder() const { return m_dataFolder; }

private:
    QTemporaryDir m_dir;
    QString m_dataFolder;
};
