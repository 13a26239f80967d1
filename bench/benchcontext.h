#pragma once

#include "storage/database.h"
#include "storage/directconnection.h"

#include <map>
#include <memory>

// What every entry may use: the Data folder the program has open, and the same files opened
// again, apart from the program's connections, for the hand-written limits.
class BenchContext {
public:
    explicit BenchContext(const QString &dataFolder);

    QString dataFolder() const { return m_dataFolder; }
    // Empty when every file opened, else the first failure.
    QString error() const;
    DirectConnection &limitFile(Db::Connection connection) const { return *m_limitFiles.at(connection); }

private:
    QString m_dataFolder;
    std::map<Db::Connection, std::unique_ptr<DirectConnection>> m_limitFiles;
};
