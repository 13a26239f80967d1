#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

// Connections are known by number; the numbers appear in error texts.
namespace Db {
enum Connection : int {
    prod = 0,
    client = 3,
    four = 4,
    bl = 5,
    br = 6,
    facv = 9,
    facp = 10,
    verclient = 11,
    verFour = 12,
    caisse = 14,
    bank = 15,
    brs = 17,
    param = 20,
};
}

struct DatabaseFile {
    Db::Connection connection;
    const char *baseName; // file name without ".db", in the Data folder
    QStringList tables; // a file without one of them cannot be used
};

// The thirteen files, in the order they are opened.
const std::array<DatabaseFile, 13> &databaseFiles();

inline constexpr int defaultBusyTimeoutMs = 20000;

// An index the program's statements rely on; Data folders made before it get it at opening.
struct IndexDefinition {
    Db::Connection connection;
    const char *name;
    const char *statement; // CREATE INDEX IF NOT EXISTS ...
};
const QList<IndexDefinition> &programIndexes();

// Opens every file of `dataFolder` in order, read-write, never creating one. A file that is not a
// database, lacks one of its tables or can only be read counts as unopenable. Returns an empty
// text on success, else the failing file as the user should read it ("Data/bl.db" with the
// platform's separator); later files are then not opened. The indexes the program's statements
// rely on are added to files made before them.
QString openDatabases(const QString &dataFolder, int busyTimeoutMs = defaultBusyTimeoutMs);
void closeDatabases();
// What the user reads when a file cannot be opened: the program cannot go on without it.
QString unopenedFileMessage(const QString &file);
// Whether the thirteen connections are open (they are all or none).
bool databasesOpen();
// The folder openDatabases was last given, also once the files are closed; empty before.
QString openedDataFolder();
// Opens that folder again as it was opened, after its files were replaced.
QString reopenDatabases();

// Writes the file of an open connection, as it stands at one moment, to `destination` (replaced)
// through the engine's online backup: a program writing meanwhile never leaves a torn copy. A
// file locked elsewhere is waited for as long as a statement would be. Returns an empty text, or
// what went wrong.
QString copyDatabase(Db::Connection connection, const QString &destination);
// Whether a file on disk is a sound database of that kind: it opens read-only, passes the
// engine's integrity check and holds its tables. Returns an empty text, or what is wrong.
QString checkDatabaseFile(const QString &path, const DatabaseFile &file);

// Receives the text of every refused statement (the shell routes it to an "Erreur" box).
using StatementErrorHandler = std::function<void(const QString &text)>;
void setStatementErrorHandler(StatementErrorHandler handler);

// A bound value: texts bind as text so the columns' declared types decide the comparison.
using SqlValue = std::variant<QString, qint64>;
using SqlValues = std::initializer_list<SqlValue>;

// A cursor over the rows of one statement; finalised when it goes out of scope.
class Query {
public:
    Query() = default;
    Query(Query &&other) noexcept;
    Query &operator=(Query &&other) noexcept;
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;
    ~Query();

    // True when the engine accepted the statement.
    bool ok() const { return m_ok; }
    // Steps to the next row; false at the end or after a failure (already reported).
    bool next();
    // Columns of the current row by zero-based index; NULL reads as "" and 0.
    QString text(int column) const;
    qint64 integer(int column) const;
    int columnCount() const;

private:
    friend Query runQuery(Db::Connection, const char *, SqlValues);
    Query(Db::Connection connection, sqlite3_stmt *statement, bool ok);

    Db::Connection m_connection = Db::prod;
    sqlite3_stmt *m_statement = nullptr;
    bool m_ok = false;
    bool m_done = false;
};

Query runQuery(Db::Connection connection, const char *sql, SqlValues values = {});
bool runUpdate(Db::Connection connection, const char *sql, SqlValues values = {});

// The first column of the first row as an integer, 0 when there is none (max over an empty table).
// For figures only shown: a failed read (already reported) also gives 0.
qint64 queryInteger(Db::Connection connection, const char *sql, SqlValues values = {});
// True when the statement yields at least one row; false also when the read failed.
bool queryHasRow(Db::Connection connection, const char *sql, SqlValues values = {});

// The same reads for decisions that write: nothing when the read failed (already reported), so a
// failure is never taken for an empty table or a missing row.
std::optional<qint64> readInteger(Db::Connection connection, const char *sql, SqlValues values = {});
std::optional<bool> readHasRow(Db::Connection connection, const char *sql, SqlValues values = {});

// Tells whether a file changed since it was last looked at, by this program or another: cached
// copies of a table compare stamps instead of reading the table again.
struct FileStamp {
    qint64 opening = -1; // which opening of the files: a reopened folder may be another one
    qint64 others = -1; // PRAGMA data_version: commits of other connections
    qint64 ours = -1; // changes made through this program's connection
    bool operator==(const FileStamp &) const = default;
};
// Nothing when the file could not be read (already reported).
std::optional<FileStamp> fileStamp(Db::Connection connection);

// What a read looking for one record found: the record, nothing, or a failure (already reported).
template <typename T> class Lookup {
public:
    static Lookup found(T value) { return Lookup(Status::Found, std::move(value)); }
    static Lookup missing() { return Lookup(Status::Missing, T{}); }
    static Lookup failed() { return Lookup(Status::Failed, T{}); }

    bool isFound() const { return m_status == Status::Found; }
    bool isMissing() const { return m_status == Status::Missing; }
    bool isFailed() const { return m_status == Status::Failed; }
    const T &value() const { return m_value; }
    const T *operator->() const { return &m_value; }

private:
    enum class Status { Found, Missing, Failed };
    Lookup(Status status, T value)
        : m_status(status)
        , m_value(std::move(value))
    { }
    Status m_status;
    T m_value;
};

// Statements that must stand or fall together on one connection. Until it is committed the
// guard rolls everything back when it goes; when BEGIN was refused (the file is locked) every
// statement on the connection is refused without running, so nothing half-done is written.
class Transaction {
public:
    explicit Transaction(Db::Connection connection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // False when BEGIN was refused (already reported).
    bool ok() const { return m_open; }
    // Commits; a refused COMMIT (reported) rolls back, so the connection is never left inside it.
    bool commit();

private:
    void end(const char *statement);

    Db::Connection m_connection;
    bool m_open = false;
    bool m_refusing = false;
};
