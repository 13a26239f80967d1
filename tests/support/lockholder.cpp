// Another program holding a lock on one file of a Data folder, as a user's second copy of the
// program or a backup tool would: tests start it, wait for "locked", and kill it or let it go.
//   selvano-lockholder <Data folder> <connection number> <write|exclusive|read> [milliseconds]
#include "storage/database.h"

#include <QCoreApplication>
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
    }
    if (!locked)
        return 2;
    std::cout << "locked" << std::endl;
    QThread::msleep(static_cast<unsigned long>(holdMs));
    return 0;
}
