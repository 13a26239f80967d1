/*
 * Opens every database file of the Data folder a second time, read-write, as a separate connection
 * keyed by its program connection, for the hand-written limits to use. error() reports the first
 * file that did not open, in the map's key order.
 */
#include "benchcontext.h"

#include <QDir>

BenchContext::BenchContext(const QString &dataFolder)
    : m_dataFolder(dataFolder)
{
    for (const DatabaseFile &file : databaseFiles()) {
        const QString path = QDir(dataFolder).filePath(QString::fromLatin1(file.baseName) + QStringLiteral(".db"));
        m_limitFiles[file.connection] = std::make_unique<DirectConnection>(path, DirectConnection::Mode::ReadWrite);
    }
}

QString BenchContext::error() const
{
    for (const auto &[connection, file] : m_limitFiles) {
        if (!file->isOpen())
            return file->error();
    }
    return {};
}
