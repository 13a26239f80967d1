/*
 * Wraps SQLite for the program's thirteen database files, one connection slot per Db::Connection.
 * openDatabases opens and checks every file and adds missing indexes. runQuery, runUpdate and the
 * read helpers go through prepare, which lends a statement from a per-connection cache keyed by
 * SQL text, binds the values and reports failures to the installed handler. Query gives its
 * statement back on destruction; Transaction takes the write lock and, when that fails, makes the
 * connection refuse statements until it ends. copyDatabase and checkDatabaseFile work on files
 * apart from the open connections.
 */
#include "storage/database.h"

#include "storage/columns.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cstring>

#include <sqlite3.h>

namespace {

// Room for 21 connection slots, though databaseFiles lists 13; the at() lookups throw
// std::out_of_range for a connection value past the last slot.
constexpr int connectionSlots = 21;
std::array<sqlite3 *, connectionSlots> connections{};
// Connections whose transaction could not begin: their statements are refused until it ends.
std::array<bool, connectionSlots> refusing{};
// Counts openDatabases calls; fileStamp includes it, so stamps from different openings differ in
// that field.
qint64 openings = 0;
QString lastDataFolder;
// Kept for reopenDatabases, and as copyDatabase's limit on waiting for a busy source.
int lastBusyTimeoutMs = defaultBusyTimeoutMs;
// Receives every statement error text; with no handler set, errors are dropped.
StatementErrorHandler errorHandler;

sqlite3 *handle(Db::Connection connection)
{
    return connections.at(static_cast<size_t>(connection));
}

bool &isRefusing(Db::Connection connection)
{
    return refusing.at(static_cast<size_t>(connection));
}

// Integers are written bare; text has each single quote doubled. Example: l'eau becomes 'l''eau'.
QString quotedLiteral(const SqlValue &value)
{
    if (const auto *number = std::get_if<qint64>(&value))
        return QString::number(*number);
    QString text = std::get<QString>(value);
    text.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// The statement with its values, for a statement the engine could not even prepare.
QString expandByHand(const char *sql, SqlValues values)
{
    const QString text = QString::fromUtf8(sql);
    QString result;
    auto value = values.begin();
    // Each ? takes the next value in order; once the values run out, the remaining ? stay as
    // written. Example: "a=? and b=?" with {5} gives "a=5 and b=?".
    for (const QChar c : text) {
        if (c == QLatin1Char('?') && value != values.end())
            result += quotedLiteral(*value++);
        else
            result += c;
    }
    return result;
}

void report(Db::Connection connection, const QString &statementText)
{
    // The engine's last error on that connection, then the connection number and the statement
    // text.
    const QString text = QString::fromUtf8(sqlite3_errmsg(handle(connection))) + QStringLiteral("    Db=")
        + QString::number(int(connection)) + QStringLiteral(" query$= ") + statementText;
    if (errorHandler)
        errorHandler(text);
}

QString expanded(sqlite3_stmt *statement)
{
    // sqlite3_expanded_sql returns memory that must be given back through sqlite3_free, so it is
    // copied into a QString first.
    char *text = sqlite3_expanded_sql(statement);
    const QString result = QString::fromUtf8(text);
    sqlite3_free(text);
    return result;
}

// Statements are prepared once per connection and kept: the program runs the same few hundred
// statements again and again, and preparing costs more than running most of them. A statement
// still in use by an open query is not lent twice: the second user gets one of its own.
struct CachedStatement {
    sqlite3_stmt *statement = nullptr;
    // Set while a Query or runUpdate holds the statement; cleared by release.
    bool inUse = false;
};
// One cache per connection slot, keyed by the statement's SQL text.
std::array<QHash<QByteArray, CachedStatement>, connectionSlots> statementCaches;

// Before the connection closes; a statement an open query still holds is finalized when the
// query lets it go.
void finalizeCachedStatements(Db::Connection connection)
{
    // Statements in use are skipped: after the clear, their holder's release finds them in no
    // cache and so finalizes them.
    for (const CachedStatement &cached : std::as_const(statementCaches.at(static_cast<size_t>(connection)))) {
        if (!cached.inUse)
            sqlite3_finalize(cached.statement);
    }
    statementCaches.at(static_cast<size_t>(connection)).clear();
}

// A cached statement goes back to its cache ready for the next use; another is finalized.
void release(Db::Connection connection, sqlite3_stmt *statement)
{
    if (!statement)
        return;
    auto &cache = statementCaches.at(static_cast<size_t>(connection));
    // sqlite3_sql returns the text the statement was prepared from, which is its cache key, so
    // fromRawData can borrow it for the lookup without a copy.
    const auto cached
        = cache.find(QByteArray::fromRawData(sqlite3_sql(statement), int(strlen(sqlite3_sql(statement)))));
    if (cached != cache.end() && cached->statement == statement) {
        // Reset and cleared bindings let the next user start from the first row with no leftover
        // values.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        cached->inUse = false;
        return;
    }
    sqlite3_finalize(statement);
}

sqlite3_stmt *preparedStatement(Db::Connection connection, const char *sql)
{
    sqlite3 *db = handle(connection);
    auto &cache = statementCaches.at(static_cast<size_t>(connection));
    const QByteArray key = QByteArray::fromRawData(sql, int(strlen(sql)));
    const auto cached = cache.find(key);
    // A free cached statement is lent at once; a busy one leads to a fresh prepare below.
    if (cached != cache.end() && !cached->inUse) {
        cached->inUse = true;
        return cached->statement;
    }
    sqlite3_stmt *statement = nullptr;
    // SQLITE_PREPARE_PERSISTENT tells SQLite the statement will be kept and reused many times.
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    // Only the first statement for a given text enters the cache; one prepared because the cached
    // one was busy stays outside it and is finalized on release.
    if (cached == cache.end())
        cache.insert(QByteArray(sql), {statement, true});
    return statement;
}

// Prepares and binds; reports and returns nullptr when the engine refuses.
sqlite3_stmt *prepare(Db::Connection connection, const char *sql, SqlValues values)
{
    sqlite3 *db = handle(connection);
    // Refused without a report; the reason is given where Transaction sets the flag.
    if (isRefusing(connection))
        return nullptr;
    // A connection that is not open has no handle, and no engine error can be read from it, so
    // nothing is reported.
    sqlite3_stmt *statement = db ? preparedStatement(connection, sql) : nullptr;
    if (!statement) {
        if (db)
            report(connection, expandByHand(sql, values));
        return nullptr;
    }
    // SQLite numbers parameters from 1.
    int index = 1;
    for (const SqlValue &value : values) {
        if (const auto *number = std::get_if<qint64>(&value)) {
            sqlite3_bind_int64(statement, index, *number);
        } else {
            const QByteArray utf8 = std::get<QString>(value).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because utf8 is
            // destroyed at the end of this iteration.
            sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        ++index;
    }
    return statement;
}

// The tables of an opened file, in small letters (the program names them in any case).
std::optional<QStringList> tableNames(sqlite3 *db)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT lower(name) FROM sqlite_master WHERE type='table'", -1, &statement, nullptr)
        != SQLITE_OK)
        return std::nullopt;
    QStringList names;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    // Any end other than SQLITE_DONE may leave the list short, so no list is returned rather than
    // a partial one.
    if (rc != SQLITE_DONE)
        return std::nullopt;
    return names;
}

// A file the program can work on: a database, writable, holding every table it should.
bool isUsable(sqlite3 *db, const DatabaseFile &file)
{
    // Opening with SQLITE_OPEN_READWRITE still yields a read-only handle when the file cannot be
    // written; that case is caught here.
    if (sqlite3_db_readonly(db, "main") != 0)
        return false;
    const std::optional<QStringList> names = tableNames(db);
    if (!names)
        return false;
    for (const QString &table : file.tables) {
        // Both sides are compared in small letters, so FParam is found as fparam.
        if (!names->contains(table.toLower()))
            return false;
    }
    return true;
}

bool hasIndex(sqlite3 *db, const char *name)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type='index' AND name=?", -1, &statement, nullptr)
        != SQLITE_OK)
        return false;
    sqlite3_bind_text(statement, 1, name, -1, SQLITE_STATIC);
    // A failed prepare or step reads as absent; addMissingIndexes then runs the CREATE INDEX IF
    // NOT EXISTS, which does nothing when the index is already there.
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    return found;
}

// Files made before an index was added get it now; a file busy elsewhere simply goes without
// it until the next start: an index only changes how fast an answer comes.
void addMissingIndexes(Db::Connection connection)
{
    sqlite3 *db = handle(connection);
    for (const IndexDefinition &index : programIndexes()) {
        if (index.connection == connection && !hasIndex(db, index.name))
            sqlite3_exec(db, index.statement, nullptr, nullptr, nullptr);
    }
}

} // namespace

const std::array<DatabaseFile, 13> &databaseFiles()
{
    // Each entry ties a connection to its file base name, opened as name.db in the data folder,
    // and to the tables that file must hold.
    static const std::array<DatabaseFile, 13> files{{
        {Db::prod, "prod",
            {QStringLiteral("fprod"), QStringLiteral("fcamion"), QStringLiteral("fchauf"), QStringLiteral("fmat")}},
        {Db::client, "client", {QStringLiteral("fclient")}},
        {Db::four, "four", {QStringLiteral("ffour")}},
        {Db::bl, "bl", {QStringLiteral("fbl")}},
        {Db::br, "br", {QStringLiteral("fbr")}},
        {Db::facv, "facv", {QStringLiteral("facv")}},
        {Db::facp, "facp", {QStringLiteral("facp")}},
        {Db::verclient, "verclient", {QStringLiteral("fverclient")}},
        {Db::verFour, "verFour", {QStringLiteral("fVerFour")}},
        {Db::caisse, "caisse", {QStringLiteral("fcaisse")}},
        {Db::bank, "bank", {QStringLiteral("fbank")}},
        {Db::brs, "brs", {QStringLiteral("fbrS")}},
        {Db::param, "param", {QStringLiteral("FParam"), QStringLiteral("FparamU")}},
    }};
    return files;
}

const QList<IndexDefinition> &programIndexes()
{
    // A document line is found by its number and product.
    static const QList<IndexDefinition> indexes{
        {Db::br, "fbr_numdoc_prod", "CREATE INDEX IF NOT EXISTS fbr_numdoc_prod ON fbr (Numdoc, CodeProd)"},
        {Db::bl, "fbl_numdoc_prod", "CREATE INDEX IF NOT EXISTS fbl_numdoc_prod ON fbl (Numdoc, CodeProd)"},
        {Db::facv, "facv_numdoc_prod", "CREATE INDEX IF NOT EXISTS facv_numdoc_prod ON facv (Numdoc, CodeProd)"},
        {Db::facp, "facp_numdoc_prod", "CREATE INDEX IF NOT EXISTS facp_numdoc_prod ON facp (Numdoc, CodeProd)"},
        {Db::brs, "fbrS_numdoc_prod", "CREATE INDEX IF NOT EXISTS fbrS_numdoc_prod ON fbrS (Numdoc, CodeProd)"},
        // Periods and date order go by the calendar key; documents list by day, then number.
        {Db::br, "fbr_calendar", "CREATE INDEX IF NOT EXISTS fbr_calendar ON fbr (" CALENDAR_KEY ", Numdoc)"},
        {Db::bl, "fbl_calendar", "CREATE INDEX IF NOT EXISTS fbl_calendar ON fbl (" CALENDAR_KEY ", Numdoc)"},
        {Db::facv, "facv_calendar", "CREATE INDEX IF NOT EXISTS facv_calendar ON facv (" CALENDAR_KEY ", Numdoc)"},
        {Db::facp, "facp_calendar", "CREATE INDEX IF NOT EXISTS facp_calendar ON facp (" CALENDAR_KEY ", Numdoc)"},
        {Db::brs, "fbrS_calendar", "CREATE INDEX IF NOT EXISTS fbrS_calendar ON fbrS (" CALENDAR_KEY ", Numdoc)"},
        {Db::verclient, "fverclient_calendar",
            "CREATE INDEX IF NOT EXISTS fverclient_calendar ON fverclient (" CALENDAR_KEY ")"},
        {Db::verFour, "fVerFour_calendar",
            "CREATE INDEX IF NOT EXISTS fVerFour_calendar ON fVerFour (" CALENDAR_KEY ")"},
        {Db::caisse, "fcaisse_calendar", "CREATE INDEX IF NOT EXISTS fcaisse_calendar ON fcaisse (" CALENDAR_KEY ")"},
        {Db::bank, "fbank_calendar", "CREATE INDEX IF NOT EXISTS fbank_calendar ON fbank (" CALENDAR_KEY ")"},
    };
    return indexes;
}

// Returns empty on success, otherwise the failed file; on failure every file is closed again, so
// the connections are either all open or all closed.
QString openDatabases(const QString &dataFolder, int busyTimeoutMs)
{
    // Closing first finalizes the previous opening's cached statements and clears its refusal
    // flags.
    closeDatabases();
    ++openings;
    lastDataFolder = dataFolder;
    lastBusyTimeoutMs = busyTimeoutMs;
    // Only the folder's last component goes into the message: a folder ending in shop gives
    // shop/br.db, with native separators.
    const QString folderName = QFileInfo(dataFolder).fileName();
    for (const DatabaseFile &file : databaseFiles()) {
        const QString fileName = QString::fromLatin1(file.baseName) + QStringLiteral(".db");
        const QByteArray path = QDir(dataFolder).filePath(fileName).toUtf8();
        sqlite3 *db = nullptr;
        // No SQLITE_OPEN_CREATE: a missing file fails instead of being created empty.
        const int rc = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // Set before the first read, so a file another program holds briefly is waited for.
        if (rc == SQLITE_OK)
            sqlite3_busy_timeout(db, busyTimeoutMs);
        if (rc != SQLITE_OK || !isUsable(db, file)) {
            // sqlite3_close also frees a handle whose open failed, and does nothing on null.
            sqlite3_close(db);
            closeDatabases();
            return QDir::toNativeSeparators(folderName + QLatin1Char('/') + fileName);
        }
        // Stored only after the checks, so databasesOpen stays false after a failed file;
        // addMissingIndexes, which reads this slot, must come after.
        connections.at(static_cast<size_t>(file.connection)) = db;
        addMissingIndexes(file.connection);
    }
    return {};
}

void closeDatabases()
{
    for (const DatabaseFile &file : databaseFiles())
        finalizeCachedStatements(file.connection);
    for (sqlite3 *&db : connections) {
        // sqlite3_close_v2 accepts null, and when queries still hold statements it defers the
        // close until they are finalized.
        sqlite3_close_v2(db);
        db = nullptr;
    }
    refusing.fill(false);
}

QString unopenedFileMessage(const QString &file)
{
    return QStringLiteral("Ouverture ") + file + QStringLiteral(" impossible!");
}

bool databasesOpen()
{
    // True only when each of the thirteen files has a handle.
    return std::all_of(databaseFiles().begin(), databaseFiles().end(),
        [](const DatabaseFile &file) { return handle(file.connection) != nullptr; });
}

QString openedDataFolder()
{
    return lastDataFolder;
}

QString reopenDatabases()
{
    return openDatabases(lastDataFolder, lastBusyTimeoutMs);
}

// Returns empty on success, otherwise a message; the destination is removed before the copy and
// again on any failure, so no partial copy is left.
QString copyDatabase(Db::Connection connection, const QString &destination)
{
    sqlite3 *source = handle(connection);
    if (!source)
        return QStringLiteral("fichier non ouvert");
    QFile::remove(destination);
    sqlite3 *target = nullptr;
    const QByteArray path = destination.toUtf8();
    // SQLITE_OPEN_CREATE is needed, since the destination was just removed.
    if (sqlite3_open_v2(path.constData(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const QString error = QString::fromUtf8(sqlite3_errmsg(target));
        sqlite3_close(target);
        return error;
    }
    QString error;
    sqlite3_backup *backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup) {
        error = QString::fromUtf8(sqlite3_errmsg(target));
    } else {
        // The whole file in one step reads it under one lock, so it is one moment of it. A writer
        // holding the file is waited for, as a statement would wait.
        QElapsedTimer waited;
        waited.start();
        int rc = SQLITE_OK;
        while ((rc = sqlite3_backup_step(backup, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            // Timed from the first step: with a 5000 ms limit and 20 ms sleeps, about 250 retries
            // are made before the busy code becomes the error.
            if (waited.elapsed() > lastBusyTimeoutMs)
                break;
            sqlite3_sleep(20);
        }
        if (rc != SQLITE_DONE)
            error = QString::fromUtf8(sqlite3_errstr(rc));
        // The backup is always finished to free it; its error counts only when the steps reported
        // none.
        if (sqlite3_backup_finish(backup) != SQLITE_OK && error.isEmpty())
            error = QString::fromUtf8(sqlite3_errmsg(target));
    }
    if (sqlite3_close(target) != SQLITE_OK && error.isEmpty())
        error = QStringLiteral("fermeture impossible");
    if (!error.isEmpty())
        QFile::remove(destination);
    return error;
}

QString checkDatabaseFile(const QString &path, const DatabaseFile &file)
{
    if (!QFileInfo(path).isFile())
        return QStringLiteral("fichier absent");
    sqlite3 *db = nullptr;
    const QByteArray name = path.toUtf8();
    // Opened read-only, so the check leaves the file untouched and also works on a file that
    // cannot be written.
    if (sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return QStringLiteral("fichier illisible");
    }
    QString problem;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) != SQLITE_OK) {
        problem = QStringLiteral("pas une base de données");
    } else {
        const int rc = sqlite3_step(statement);
        // A sound file gives a single row reading ok; any other first row, or no row at all,
        // counts as damage.
        const QString verdict = rc == SQLITE_ROW
            ? QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)))
            : QString();
        if (verdict != QLatin1String("ok"))
            problem = QStringLiteral("base de données endommagée");
    }
    sqlite3_finalize(statement);
    if (problem.isEmpty()) {
        // When the table list cannot be read, the first expected table is reported as absent.
        const std::optional<QStringList> names = tableNames(db);
        for (const QString &table : file.tables) {
            if (!names || !names->contains(table.toLower())) {
                problem = QStringLiteral("table ") + table + QStringLiteral(" absente");
                break;
            }
        }
    }
    sqlite3_close(db);
    return problem;
}

void setStatementErrorHandler(StatementErrorHandler handler)
{
    errorHandler = std::move(handler);
}

Query::Query(Db::Connection connection, sqlite3_stmt *statement, bool ok)
    : m_connection(connection)
    , m_statement(statement)
    , m_ok(ok)
{ }

// The moved-from Query keeps no statement, so its destructor releases nothing.
Query::Query(Query &&other) noexcept
    : m_connection(other.m_connection)
    , m_statement(std::exchange(other.m_statement, nullptr))
    , m_ok(other.m_ok)
    , m_done(other.m_done)
{ }

Query &Query::operator=(Query &&other) noexcept
{
    if (this != &other) {
        // The statement held before is given back first.
        release(m_connection, m_statement);
        m_connection = other.m_connection;
        m_statement = std::exchange(other.m_statement, nullptr);
        m_ok = other.m_ok;
        m_done = other.m_done;
    }
    return *this;
}

Query::~Query()
{
    release(m_connection, m_statement);
}

bool Query::next()
{
    // Once the end or an error has been seen, next stays false without stepping the statement
    // again.
    if (!m_statement || m_done)
        return false;
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    m_done = true;
    // SQLITE_DONE is the normal end; only other codes mark the query failed and are reported.
    if (rc != SQLITE_DONE) {
        m_ok = false;
        report(m_connection, expanded(m_statement));
    }
    return false;
}

QString Query::text(int column) const
{
    if (!m_statement)
        return {};
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    // sqlite3_column_text is called before sqlite3_column_bytes, so the byte count matches the
    // converted text; a NULL column gives an empty string.
    return QString::fromUtf8(bytes, sqlite3_column_bytes(m_statement, column));
}

qint64 Query::integer(int column) const
{
    return m_statement ? sqlite3_column_int64(m_statement, column) : 0;
}

int Query::columnCount() const
{
    return m_statement ? sqlite3_column_count(m_statement) : 0;
}

Query runQuery(Db::Connection connection, const char *sql, SqlValues values)
{
    sqlite3_stmt *statement = prepare(connection, sql, values);
    // ok is false when prepare refused; next then returns false at once.
    return Query(connection, statement, statement != nullptr);
}

bool runUpdate(Db::Connection connection, const char *sql, SqlValues values)
{
    sqlite3_stmt *statement = prepare(connection, sql, values);
    if (!statement)
        return false;
    const int rc = sqlite3_step(statement);
    // Only the first step runs; SQLITE_ROW also counts as success, for a statement that returns
    // rows.
    const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok)
        report(connection, expanded(statement));
    // Released after the report, which reads the statement's expanded text.
    release(connection, statement);
    return ok;
}

qint64 queryInteger(Db::Connection connection, const char *sql, SqlValues values)
{
    Query query = runQuery(connection, sql, values);
    // Gives 0 both when there is no row and when the read fails; readInteger tells these apart.
    return query.next() ? query.integer(0) : 0;
}

bool queryHasRow(Db::Connection connection, const char *sql, SqlValues values)
{
    Query query = runQuery(connection, sql, values);
    return query.next();
}

std::optional<qint64> readInteger(Db::Connection connection, const char *sql, SqlValues values)
{
    Query query = runQuery(connection, sql, values);
    // ok is read after next, since a step error clears it.
    const qint64 value = query.next() ? query.integer(0) : 0;
    if (!query.ok())
        return std::nullopt;
    return value;
}

std::optional<bool> readHasRow(Db::Connection connection, const char *sql, SqlValues values)
{
    Query query = runQuery(connection, sql, values);
    const bool found = query.next();
    if (!query.ok())
        return std::nullopt;
    return found;
}

std::optional<FileStamp> fileStamp(Db::Connection connection)
{
    const std::optional<qint64> others = readInteger(connection, "PRAGMA data_version");
    if (!others)
        return std::nullopt;
    return FileStamp{openings, *others, sqlite3_total_changes64(handle(connection))};
}

Transaction::Transaction(Db::Connection connection)
    : m_connection(connection)
{
    // Taking the write lock at once makes a busy file fail here, before anything is written.
    m_open = runUpdate(connection, "BEGIN IMMEDIATE");
    // While BEGIN has failed, the connection refuses statements until this object is destroyed, so
    // writes meant for the transaction do not run on their own.
    if (!m_open) {
        m_refusing = true;
        isRefusing(connection) = true;
    }
}

Transaction::~Transaction()
{
    // Destroyed without a commit: rolled back.
    if (m_open)
        end("ROLLBACK");
    // Only the Transaction that set the refusal clears it.
    if (m_refusing)
        isRefusing(m_connection) = false;
}

void Transaction::end(const char *statement)
{
    // Marked closed first, so the destructor does not end it again.
    m_open = false;
    // sqlite3_exec bypasses the statement cache and the refusal flag; its result is not checked.
    sqlite3_exec(handle(m_connection), statement, nullptr, nullptr, nullptr);
}

bool Transaction::commit()
{
    if (!m_open)
        return false;
    // COMMIT goes through runUpdate, so a refusal is reported to the handler.
    if (runUpdate(m_connection, "COMMIT")) {
        m_open = false;
        return true;
    }
    // A refused COMMIT leaves the transaction open: end it, or every later write on this
    // connection would silently be lost at close.
    end("ROLLBACK");
    return false;
}
