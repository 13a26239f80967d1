// Another program holding a lock on one file of a Data folder, as a user's second copy of the
// program or a backup tool would: tests start it, wait for "locked", and kill it or let it go.
//   selvano-lockholder <Data folder> <connection number> <write|exclusive|read|churn> [milliseconds]
// "churn" is a program busy writing: it commits rows to a table of its own, batch after batch.
//   selvano-lockholder <Data folder> <connection number> run <statement>
// runs one statement, as another program writing to the file, and ends.
#include "storage/database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <iostream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 4 || !openDatabases(arguments[1]).isEmpty())
        return 1;
    const auto connection = static_cast<Db::Connection>(arguments[2].toInt());
    const QString mode = arguments[3];
    if (mode == QLatin1String("run")) {
        const QByteArray statement = arguments.value(4).toUtf8();
        return runUpdate(static_cast<Db::Connection>(arguments[2].toInt()), statement.constData()) ? 0 : 3;
    }
    constexpr int untilKilledMs = 600000;
    const int holdMs = arguments.size() > 4 ? arguments[4].toInt() : untilKilledMs;

    bool locked = false;
    Query reading;
    if (mode == QLatin1String("write")) {
        // Others may still read, but not write.
        locked = runUpdate(connection, "BEGIN IMMEDIATE");
    } else if (mode == QLatin1String("exclusive")) {
        // Others may neither read nor write.
        locked = runUpdate(connection, "BEGIN EXCLUSIVE");
    } else if (mode == QLatin1String("read")) {
        // Others may start writing but never commit.
        locked = runUpdate(connection, "BEGIN");
        reading = runQuery(connection, "SELECT * FROM sqlite_master");
        locked = locked && reading.next();
    } else if (mode == QLatin1String("churn")) {
        locked = runUpdate(connection, "CREATE TABLE IF NOT EXISTS churn (batch INTEGER, n INTEGER)");
    }
    if (!locked)
        return 2;
    std::cout << "locked" << std::endl;
    if (mode != QLatin1String("churn")) {
        QThread::msleep(static_cast<unsigned long>(holdMs));
        return 0;
    }
    QElapsedTimer running;
    running.start();
    constexpr int batchRows = 500;
    for (qint64 batch = 1; running.elapsed() < holdMs; ++batch) {
        Transaction transaction(connection);
        for (int n = 0; n < batchRows; ++n)
            runUpdate(connection, "INSERT INTO churn (batch, n) VALUES (?, ?)", {batch, qint64(n)});
        transaction.commit();
    }
    return 0;
}
