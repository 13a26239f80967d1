#include "benchcontext.h"
#include "common/conversions.h"
#include "common/sharedvalues.h"
#include "entries.h"
#include "utilities/backups.h"
#include "utilities/yearclosing.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include <sqlite3.h>

namespace {

constexpr int busyTimeoutMs = 20000;
constexpr int busyPauseMs = 1;

// A statement of the limit's own connections, prepared once.
class Statement {
public:
    Statement() = default;
    Statement(sqlite3 *db, const char *sql)
    {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr) != SQLITE_OK) {
            sqlite3_finalize(m_statement);
            m_statement = nullptr;
        }
    }
    Statement(Statement &&other) noexcept
        : m_statement(std::exchange(other.m_statement, nullptr))
    { }
    Statement &operator=(Statement &&other) noexcept
    {
        std::swap(m_statement, other.m_statement);
        return *this;
    }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    ~Statement() { sqlite3_finalize(m_statement); }

    bool ok() const { return m_statement != nullptr; }
    bool next() { return m_statement && sqlite3_step(m_statement) == SQLITE_ROW; }
    // Steps a statement without rows to its end and resets it.
    bool run()
    {
        const int rc = m_statement ? sqlite3_step(m_statement) : SQLITE_ERROR;
        sqlite3_reset(m_statement);
        return rc == SQLITE_DONE;
    }
    void reset() { sqlite3_reset(m_statement); }
    void bind(int index, qint64 value) { sqlite3_bind_int64(m_statement, index, value); }
    qint64 integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    QString text(int column) const
    {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column)));
    }
    int columnCount() const { return sqlite3_column_count(m_statement); }

private:
    sqlite3_stmt *m_statement = nullptr;
};

// A connection of the limit's own on one file, for what DirectConnection does not offer: the
// engine's online backup and files attached to one another.
class File {
public:
    File() = default;
    File(const QString &path, int flags)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr) != SQLITE_OK) {
            m_error = path + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(m_db));
            sqlite3_close(m_db);
            m_db = nullptr;
            return;
        }
        sqlite3_busy_timeout(m_db, busyTimeoutMs);
    }
    File(File &&other) noexcept
        : m_db(std::exchange(other.m_db, nullptr))
        , m_error(other.m_error)
    { }
    File &operator=(File &&other) noexcept
    {
        std::swap(m_db, other.m_db);
        std::swap(m_error, other.m_error);
        return *this;
    }
    File(const File &) = delete;
    File &operator=(const File &) = delete;
    ~File() { sqlite3_close_v2(m_db); }

    sqlite3 *handle() const { return m_db; }
    bool isOpen() const { return m_db != nullptr; }
    QString error() const { return m_error; }
    bool execute(const char *sql)
    {
        if (m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
            return true;
        m_error = QString::fromUtf8(sql) + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(m_db));
        return false;
    }
    Statement prepare(const char *sql)
    {
        Statement statement(m_db, sql);
        if (!statement.ok())
            m_error = QString::fromUtf8(sql) + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(m_db));
        return statement;
    }

private:
    sqlite3 *m_db = nullptr;
    QString m_error;
};

// The whole of `from` written over `to` by the engine's online backup, in one step.
bool copyWhole(sqlite3 *from, sqlite3 *to)
{
    sqlite3_backup *backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup)
        return false;
    int rc = SQLITE_OK;
    for (int waited = 0; waited < busyTimeoutMs; waited += busyPauseMs) {
        rc = sqlite3_backup_step(backup, -1);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
            break;
        sqlite3_sleep(busyPauseMs);
    }
    return sqlite3_backup_finish(backup) == SQLITE_OK && rc == SQLITE_DONE;
}

QString fileName(const DatabaseFile &file)
{
    return QString::fromLatin1(file.baseName) + QStringLiteral(".db");
}

bool isDatabaseOrJournal(const QString &name)
{
    for (const DatabaseFile &file : databaseFiles()) {
        const QString base = fileName(file);
        for (const char *suffix : {"", "-journal", "-wal", "-shm"}) {
            if (name.compare(base + QLatin1String(suffix), Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

// Every database file written to `folder` by the online backup from the connections given, each
// copy checked with the engine's integrity check on the connection that wrote it, and whatever
// else Data holds copied beside them.
bool backUpFiles(std::map<Db::Connection, File> &files, const QString &dataFolder, const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    for (const DatabaseFile &file : databaseFiles()) {
        const QString copy = QDir(folder).filePath(fileName(file));
        QFile::remove(copy);
        File target(copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (!target.isOpen() || !copyWhole(files.at(file.connection).handle(), target.handle()))
            return false;
        Statement integrity = target.prepare("PRAGMA integrity_check");
        if (!integrity.next() || integrity.text(0) != QLatin1String("ok"))
            return false;
    }
    const QDir data(dataFolder);
    for (const QFileInfo &entry : data.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (isDatabaseOrJournal(entry.fileName()))
            continue;
        const QString copy = QDir(folder).filePath(entry.fileName());
        QFile::remove(copy);
        if (!QFile::copy(entry.filePath(), copy))
            return false;
    }
    return true;
}

// The thirteen files of a folder, each on a connection of its own.
std::map<Db::Connection, File> openFiles(const QString &folder, int flags, QString *error)
{
    std::map<Db::Connection, File> files;
    for (const DatabaseFile &file : databaseFiles()) {
        File opened(QDir(folder).filePath(fileName(file)), flags);
        if (!opened.isOpen() && error->isEmpty())
            *error = opened.error();
        files[file.connection] = std::move(opened);
    }
    return files;
}

// What a database file holds, whatever its pages: every table's rows in order, values with
// their types, as one digest.
QString contentDigest(const QString &path)
{
    File file(path, SQLITE_OPEN_READONLY);
    Statement tables = file.prepare("select name from sqlite_master where type='table' order by name");
    QCryptographicHash digest(QCryptographicHash::Sha1);
    while (tables.next()) {
        const QByteArray table = tables.text(0).toUtf8();
        digest.addData(table);
        Statement rows = file.prepare(("select * from \"" + table + "\" order by rowid").constData());
        while (rows.next()) {
            for (int column = 0; column < rows.columnCount(); ++column)
                digest.addData(rows.text(column).toUtf8() + '|');
        }
    }
    return QString::fromLatin1(digest.result().toHex());
}

QStringList contentDigests(const QString &folder)
{
    QStringList digests;
    for (const DatabaseFile &file : databaseFiles())
        digests << fileName(file) + u' ' + contentDigest(QDir(folder).filePath(fileName(file)));
    return digests;
}

// What a closing leaves stored, read back for the check: the carried figures with their stored
// types, the parameter row, the rows left in the movement tables, the figures in memory and the
// backup's files with a digest of each.
struct Stored {
    QStringList products;
    QStringList clients;
    QStringList suppliers;
    QStringList parameters;
    QStringList movements;
    QStringList memory;
    QStringList backup;
};

QString firstDifference(const QString &what, const QStringList &program, const QStringList &limit)
{
    if (program.size() != limit.size())
        return QStringLiteral("%1: %2 rows / %3").arg(what).arg(program.size()).arg(limit.size());
    for (qsizetype i = 0; i < program.size(); ++i) {
        if (program[i] != limit[i])
            return QStringLiteral("%1: %2 / %3").arg(what, program[i], limit[i]);
    }
    return {};
}

// The closing by hand, on connections of its own: the movements looked for, the thirteen files
// copied by the online backup into the backup folder and each copy checked on the connection
// that wrote it, then one grouped UPDATE per file over the sums of the files attached to it, the
// parameter row, and the nine tables emptied. The same commits as the program (one per file
// written), with the engine's default durability.
class ClosingBench {
public:
    explicit ClosingBench(const QString &dataFolder)
        : m_data(dataFolder)
        , m_day(QDate::currentDate())
        , m_backups(QFileInfo(dataFolder).absoluteDir().filePath(QStringLiteral("sauvegardes")))
        , m_backup(QDir(m_backups).filePath(automaticBackupName(m_day)))
        , m_pristine(QFileInfo(dataFolder).absoluteDir().filePath(QStringLiteral("pristine-XXXXXX")))
    {
        for (const DatabaseFile &file : databaseFiles()) {
            File opened(path(file), SQLITE_OPEN_READWRITE);
            if (!opened.isOpen() && m_error.isEmpty())
                m_error = opened.error();
            m_files[file.connection] = std::move(opened);
        }
        if (!m_error.isEmpty())
            return;
        const auto attach = [&](Db::Connection on, Db::Connection file, const char *as) {
            const QByteArray sql
                = QStringLiteral("ATTACH '%1' AS %2")
                      .arg(path(file).replace(QLatin1Char('\''), QLatin1String("''")), QLatin1String(as))
                      .toUtf8();
            if (!files(on).execute(sql.constData()) && m_error.isEmpty())
                m_error = files(on).error();
        };
        attach(Db::prod, Db::br, "r");
        attach(Db::prod, Db::facv, "v");
        attach(Db::prod, Db::brs, "s");
        attach(Db::client, Db::facv, "v");
        attach(Db::client, Db::verclient, "p");
        attach(Db::four, Db::br, "r");
        attach(Db::four, Db::verFour, "p");
        if (!m_error.isEmpty())
            return;
        for (InitialisableFile file : movementFiles())
            m_anyRow.push_back(prepare(initialisableFileInfo(file).connection, initialisableFileInfo(file).anyRow));
        for (InitialisableFile file : movementFiles())
            m_empty.push_back(prepare(initialisableFileInfo(file).connection, initialisableFileInfo(file).empty));
        // Each product's Qi moved by the sums of its code, whole-number codes only; products
        // without a movement keep their Qi.
        m_stocks = prepare(Db::prod,
            "update fprod set Qi = Qi + m.q from (select c, sum(q) as q from ("
            "select codeprod as c, sum(qte) as q from r.fbr not indexed group by codeprod "
            "union all select codeprod, -sum(qte) from v.facv not indexed where statut='1' group by codeprod "
            "union all select codeprod, sum(qe) - sum(qs) from s.fbrS not indexed group by codeprod) "
            "where typeof(c)='integer' group by c) as m where fprod.Codeprod = m.c");
        m_clients = prepare(Db::client,
            "update fclient set Si = Si + m.b from (select c, sum(b) as b from ("
            "select codeclient as c, sum(ttc) as b from v.facv not indexed where modep='A TERME' and statut='1' "
            "group by codeclient "
            "union all select codeclient, -sum(mnt) from p.fverclient not indexed group by codeclient) group by c) as "
            "m "
            "where fclient.Codeclient = m.c");
        m_suppliers = prepare(Db::four,
            "update ffour set si = si + m.b from (select c, sum(b) as b from ("
            "select codefour as c, -sum(ttc) as b from r.fbr not indexed where modep='A TERME' group by codefour "
            "union all select codefour, sum(mnt) from p.fVerFour not indexed group by codefour) group by c) as m "
            "where ffour.Codefour = m.c");
        m_invoices = prepare(Db::facv,
            "select sum(case when modep='ESPECE' then ttc end), sum(case when modep<>'ESPECE' and modep<>'A TERME' "
            "then ttc end) from facv where statut='1'");
        m_receptions = prepare(Db::br,
            "select sum(case when modep='ESPECE' then ttc end), sum(case when modep<>'ESPECE' and modep<>'A TERME' "
            "then ttc end) from fbr");
        m_cash = prepare(
            Db::caisse, "select sum(case when rec>0 then rec end), sum(case when dep>0 then dep end) from fcaisse");
        m_bank = prepare(
            Db::bank, "select sum(case when rec>0 then rec end), sum(case when dep>0 then dep end) from fbank");
        m_clientPayments = prepare(Db::verclient,
            "select sum(case when modep='ESPECE' then mnt end), sum(case when modep<>'ESPECE' then mnt end) from "
            "fverclient");
        m_supplierPayments = prepare(Db::verFour,
            "select sum(case when modep='ESPECE' then mnt end), sum(case when modep<>'ESPECE' then mnt end) from "
            "fVerFour");
        m_positions = prepare(Db::param, "update FParam set Sic=?, Sib=?");
    }

    QString error() const { return m_error; }

    // Every file put back as it was at the first call, the parameters read again into memory and
    // the backup folder gone: each run closes the same year.
    bool restore()
    {
        QDir(m_backups).removeRecursively();
        if (m_originals.empty() && !keepOriginals())
            return false;
        for (const DatabaseFile &file : databaseFiles()) {
            if (!copyWhole(m_originals.at(file.connection).handle(), files(file.connection).handle())) {
                m_error = QStringLiteral("cannot put back ") + fileName(file);
                return false;
            }
        }
        loadParameters();
        m_changed = false;
        return true;
    }

    // Around each timed run: the files as they were before it, a failed run told on standard error.
    void prepare()
    {
        if (m_changed && !restore())
            qWarning("year closing: %s", qPrintable(m_error));
    }
    void runProgram()
    {
        m_changed = true;
        m_runFailed = !program();
    }
    void runLimit()
    {
        m_changed = true;
        m_runFailed = !limit();
    }
    void finish()
    {
        if (m_runFailed)
            qWarning("year closing: a timed run did not end");
        m_runFailed = false;
        prepare();
    }

    bool program() const { return closeYear(automaticBackupName(m_day)).isDone(); }

    bool limit()
    {
        bool any = false;
        for (Statement &anyRow : m_anyRow) {
            any = anyRow.next();
            anyRow.reset();
            if (any)
                break;
        }
        if (!any || !backUp())
            return false;
        const auto [cash, bank] = positions();
        m_positions.bind(1, cash);
        m_positions.bind(2, bank);
        if (!m_stocks.run() || !m_clients.run() || !m_suppliers.run() || !m_positions.run())
            return false;
        sharedValues().initialCashBalance = QString::number(cash);
        sharedValues().initialBankBalance = QString::number(bank);
        for (Statement &empty : m_empty) {
            if (!empty.run())
                return false;
        }
        return true;
    }

    Stored stored()
    {
        Stored result;
        result.products = rows(Db::prod, "select rowid, Codeprod, typeof(Qi), Qi from fprod order by rowid");
        result.clients = rows(Db::client, "select rowid, Codeclient, typeof(Si), Si from fclient order by rowid");
        result.suppliers = rows(Db::four, "select rowid, Codefour, typeof(si), si from ffour order by rowid");
        result.parameters = rows(Db::param,
            "select rowid, MpUser, TauxTva, ModepBr, ModepFac, typeof(Sic), Sic, typeof(Sib), Sib from FParam order by "
            "rowid");
        for (InitialisableFile file : movementFiles()) {
            const InitialisableFileInfo &table = initialisableFileInfo(file);
            const QByteArray sql = QByteArray("select '") + table.table + "', count(*) from " + table.table;
            result.movements += rows(table.connection, sql.constData());
        }
        result.memory = {sharedValues().initialCashBalance, sharedValues().initialBankBalance};
        const QDir backup(m_backup);
        for (const QString &name : backup.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
            QFile file(backup.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) {
                result.backup << name + QStringLiteral(" unreadable");
                continue;
            }
            QCryptographicHash digest(QCryptographicHash::Sha1);
            digest.addData(&file);
            result.backup << name + QLatin1Char(' ') + QString::fromLatin1(digest.result().toHex());
        }
        return result;
    }

    QString check()
    {
        if (!m_error.isEmpty() || !restore())
            return m_error;
        const Stored before = stored();
        const bool programDone = program();
        const Stored byProgram = stored();
        if (!restore())
            return m_error;
        const bool limitDone = limit();
        const Stored byLimit = stored();
        const bool restored = restore();
        if (!programDone)
            return QStringLiteral("the program's closing did not end");
        if (!limitDone)
            return QStringLiteral("the limit's closing did not end: ") + m_error;
        if (!restored)
            return m_error;
        if (byProgram.products == before.products || byProgram.backup.size() < int(databaseFiles().size()))
            return QStringLiteral("the program's closing carried nothing or made no backup");
        for (const auto &[what, program, limit] : {
                 std::tuple{QStringLiteral("fprod"), &byProgram.products, &byLimit.products},
                 std::tuple{QStringLiteral("fclient"), &byProgram.clients, &byLimit.clients},
                 std::tuple{QStringLiteral("ffour"), &byProgram.suppliers, &byLimit.suppliers},
                 std::tuple{QStringLiteral("FParam"), &byProgram.parameters, &byLimit.parameters},
                 std::tuple{QStringLiteral("movements"), &byProgram.movements, &byLimit.movements},
                 std::tuple{QStringLiteral("in memory"), &byProgram.memory, &byLimit.memory},
                 std::tuple{QStringLiteral("backup"), &byProgram.backup, &byLimit.backup},
             }) {
            const QString difference = firstDifference(what, *program, *limit);
            if (!difference.isEmpty())
                return difference;
        }
        return {};
    }

private:
    QString path(const DatabaseFile &file) const { return QDir(m_data).filePath(fileName(file)); }
    QString path(Db::Connection connection) const
    {
        for (const DatabaseFile &file : databaseFiles()) {
            if (file.connection == connection)
                return path(file);
        }
        return {};
    }
    File &files(Db::Connection connection) { return m_files.at(connection); }

    Statement prepare(Db::Connection connection, const char *sql)
    {
        Statement statement = files(connection).prepare(sql);
        if (!statement.ok() && m_error.isEmpty())
            m_error = files(connection).error();
        return statement;
    }

    QStringList rows(Db::Connection connection, const char *sql)
    {
        Statement statement = prepare(connection, sql);
        QStringList result;
        while (statement.next()) {
            QStringList values;
            for (int column = 0; column < statement.columnCount(); ++column)
                values << statement.text(column);
            result << values.join(QLatin1Char('|'));
        }
        return result;
    }

    // The files as they stand before the first run, copied aside once.
    bool keepOriginals()
    {
        if (!m_pristine.isValid()) {
            m_error = QStringLiteral("no folder for the original files");
            return false;
        }
        for (const DatabaseFile &file : databaseFiles()) {
            const QString copy = QDir(m_pristine.path()).filePath(fileName(file));
            File target(copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            if (!target.isOpen() || !copyWhole(files(file.connection).handle(), target.handle())) {
                m_error = QStringLiteral("cannot keep ") + fileName(file);
                return false;
            }
        }
        for (const DatabaseFile &file : databaseFiles())
            m_originals[file.connection] = File(QDir(m_pristine.path()).filePath(fileName(file)), SQLITE_OPEN_READONLY);
        return true;
    }

    // The thirteen copies, each checked, and whatever else Data holds.
    bool backUp() { return backUpFiles(m_files, m_data, m_backup); }

    // Both positions: the initial balances in memory and one statement per file.
    std::pair<qint64, qint64> positions()
    {
        qint64 cash = toInteger(sharedValues().initialCashBalance);
        qint64 bank = toInteger(sharedValues().initialBankBalance);
        // Documents and payments: cash, then bank.
        const auto both = [&](Statement &statement, qint64 sign) {
            if (statement.next()) {
                cash += sign * statement.integer(0);
                bank += sign * statement.integer(1);
            }
            statement.reset();
        };
        // Operations of one account: receipts, then expenses.
        const auto operations = [](Statement &statement, qint64 &balance) {
            if (statement.next())
                balance += statement.integer(0) - statement.integer(1);
            statement.reset();
        };
        both(m_invoices, 1);
        both(m_receptions, -1);
        both(m_clientPayments, 1);
        both(m_supplierPayments, -1);
        operations(m_cash, cash);
        operations(m_bank, bank);
        return {cash, bank};
    }

    QString m_data;
    QDate m_day;
    QString m_backups;
    QString m_backup;
    QTemporaryDir m_pristine;
    QString m_error;
    bool m_changed = true;
    bool m_runFailed = false;
    std::map<Db::Connection, File> m_files;
    std::map<Db::Connection, File> m_originals;
    std::vector<Statement> m_anyRow;
    std::vector<Statement> m_empty;
    Statement m_stocks;
    Statement m_clients;
    Statement m_suppliers;
    Statement m_invoices;
    Statement m_receptions;
    Statement m_cash;
    Statement m_bank;
    Statement m_clientPayments;
    Statement m_supplierPayments;
    Statement m_positions;
};

Entry yearClosingEntry(const BenchContext &context)
{
    auto bench = std::make_shared<ClosingBench>(context.dataFolder());
    Entry entry;
    entry.name = QStringLiteral("year closing");
    // Each run closes the same year: the files are put back after it and the backup it made is
    // removed, untimed, so the operations after this one also find the shop as it was.
    entry.program.prepare = [bench] { bench->prepare(); };
    entry.program.run = [bench] { bench->runProgram(); };
    entry.program.finish = [bench] { bench->finish(); };
    entry.limit.prepare = entry.program.prepare;
    entry.limit.run = [bench] { bench->runLimit(); };
    entry.limit.finish = entry.program.finish;
    entry.check = [bench] { return bench->check(); };
    return entry;
}

// "Sauvegarder": the thirteen files copied by the engine's online backup while they stay open,
// each copy checked. By hand: the same online backups from connections of the limit's own and
// the same integrity checks. Each run writes a new backup: the last one is removed untimed.
Entry backupEntry(const BenchContext &context)
{
    struct State {
        std::map<Db::Connection, File> files;
        QString dataFolder;
        QString programBackup;
        QString limitBackup;
        QString error;
        QString name;
    };
    auto state = std::make_shared<State>();
    state->dataFolder = context.dataFolder();
    state->files = openFiles(state->dataFolder, SQLITE_OPEN_READWRITE, &state->error);
    state->name = backupName(QDate::currentDate());
    state->programBackup = backupFolder(state->name);
    state->limitBackup = QFileInfo(state->dataFolder).absoluteDir().filePath(QStringLiteral("limit-backup"));
    Entry entry;
    entry.name = QStringLiteral("backup of the thirteen files");
    entry.program.prepare = [state] { QDir(state->programBackup).removeRecursively(); };
    entry.program.run = [state] { makeBackup(state->name); };
    entry.limit.prepare = [state] { QDir(state->limitBackup).removeRecursively(); };
    entry.limit.run = [state] { backUpFiles(state->files, state->dataFolder, state->limitBackup); };
    entry.check = [entry, state]() -> QString {
        if (!state->error.isEmpty())
            return state->error;
        entry.program.prepare();
        if (!makeBackup(state->name).isDone())
            return QStringLiteral("the program's backup failed");
        entry.limit.prepare();
        if (!backUpFiles(state->files, state->dataFolder, state->limitBackup))
            return QStringLiteral("the limit's backup failed");
        const QStringList program = contentDigests(state->programBackup);
        const QStringList limit = contentDigests(state->limitBackup);
        const QString difference = firstDifference(QStringLiteral("backup"), program, limit);
        if (!difference.isEmpty())
            return difference;
        return firstDifference(QStringLiteral("backup and data"), program, contentDigests(state->dataFolder));
    };
    return entry;
}

// "Restaurer" of a backup of the shop, on a copy of its own: the program's restore closes its
// connections, swaps a copy of the backup in for Data and opens the files again, so the other
// entries' connections must stay away from that folder. By hand: each file of the backup
// checked as the program checks it (integrity, tables) and copied by the online backup into a
// new folder that then takes Data's place, the files opened again and the parameter row read.
Entry restoreEntry(const BenchContext &context)
{
    struct State {
        QTemporaryDir place;
        QString mainData;
        QString data;
        QString name;
        QString backup;
        std::map<Db::Connection, File> files;
        QString error;

        bool openProgramHere() { return openDatabases(data).isEmpty(); }
        // Data moved away from the backup, so a restore must bring it back.
        void spoil()
        {
            File products(QDir(data).filePath(QStringLiteral("prod.db")), SQLITE_OPEN_READWRITE);
            products.execute("insert into fcamion (camion) values ('APRES LA SAUVEGARDE')");
        }
        void openProgramOnMain()
        {
            openDatabases(mainData);
            loadParameters();
        }
    };
    auto state = std::make_shared<State>();
    state->mainData = context.dataFolder();
    state->data = QDir(state->place.path()).filePath(QStringLiteral("Data"));
    state->name = backupName(QDate::currentDate());
    state->backup = QDir(state->place.path()).filePath(QStringLiteral("sauvegardes/") + state->name);
    // The shop copied, and a backup of it made there by the program, once the entry is measured.
    const auto setUp = [state] {
        QDir().mkpath(state->data);
        for (const DatabaseFile &file : databaseFiles())
            QFile::copy(QDir(state->mainData).filePath(fileName(file)), QDir(state->data).filePath(fileName(file)));
        if (state->openProgramHere() && !makeBackup(state->name).isDone())
            state->error = QStringLiteral("no backup to restore");
        state->openProgramOnMain();
    };
    auto limit = [state] {
        const QString staging = state->data + QStringLiteral(".staging");
        QDir(staging).removeRecursively();
        if (!QDir().mkpath(staging))
            return false;
        for (const DatabaseFile &file : databaseFiles()) {
            File source(QDir(state->backup).filePath(fileName(file)), SQLITE_OPEN_READONLY);
            Statement integrity = source.prepare("PRAGMA integrity_check");
            if (!integrity.next() || integrity.text(0) != QLatin1String("ok"))
                return false;
            Statement tables = source.prepare("SELECT lower(name) FROM sqlite_master WHERE type='table'");
            QStringList names;
            while (tables.next())
                names << tables.text(0);
            for (const QString &table : file.tables) {
                if (!names.contains(table.toLower()))
                    return false;
            }
            // A new file of the staging folder: nothing to keep a journal of, nothing to wait
            // for the disk for until the folder is in place, as for a copied file.
            File target(QDir(staging).filePath(fileName(file)), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            if (!target.execute("PRAGMA journal_mode=OFF") || !target.execute("PRAGMA synchronous=OFF")
                || !copyWhole(source.handle(), target.handle()))
                return false;
        }
        const QString previous = state->data + QStringLiteral(".previous");
        if (!QDir().rename(state->data, previous) || !QDir().rename(staging, state->data))
            return false;
        QDir(previous).removeRecursively();
        state->files = openFiles(state->data, SQLITE_OPEN_READWRITE, &state->error);
        Statement parameters = state->files.at(Db::param).prepare("select * from FParam");
        while (parameters.next()) { }
        return state->error.isEmpty();
    };
    Entry entry;
    entry.name = QStringLiteral("restore of the thirteen files");
    entry.program.prepare = [state] { state->openProgramHere(); };
    entry.program.run = [state] { restoreBackup(state->name); };
    entry.program.finish = [state] { state->openProgramOnMain(); };
    entry.limit.run = limit;
    entry.limit.finish = [state] { state->files.clear(); };
    entry.check = [entry, state, limit, setUp]() -> QString {
        setUp();
        if (!state->error.isEmpty())
            return state->error;
        const QStringList backup = contentDigests(state->backup);
        state->spoil();
        entry.program.prepare();
        const bool restored = restoreBackup(state->name).isDone();
        entry.program.finish();
        if (!restored)
            return QStringLiteral("the program's restore failed");
        QString difference
            = firstDifference(QStringLiteral("restored by the program"), contentDigests(state->data), backup);
        if (!difference.isEmpty())
            return difference;
        state->spoil();
        const bool byHand = limit();
        entry.limit.finish();
        if (!byHand)
            return QStringLiteral("the limit's restore failed");
        return firstDifference(QStringLiteral("restored by hand"), contentDigests(state->data), backup);
    };
    return entry;
}

// The first opening of files made before the program's indexes: each file opened and checked,
// the missing indexes made. By hand: the thirteen files opened (a first read each) and the same
// CREATE INDEX statements. Each run opens a fresh copy of the files without those indexes.
Entry firstOpeningEntry(const BenchContext &context)
{
    struct State {
        QTemporaryDir place;
        QString mainData;
        QString pristine;
        QString data;
        std::map<Db::Connection, File> files;
        QString error;

        void copyPristine()
        {
            QDir(data).removeRecursively();
            QDir().mkpath(data);
            for (const DatabaseFile &file : databaseFiles())
                QFile::copy(QDir(pristine).filePath(fileName(file)), QDir(data).filePath(fileName(file)));
        }
        QStringList indexes()
        {
            QStringList names;
            for (const DatabaseFile &file : databaseFiles()) {
                File opened(QDir(data).filePath(fileName(file)), SQLITE_OPEN_READONLY);
                Statement rows = opened.prepare("select name, sql from sqlite_master where type='index' order by name");
                while (rows.next())
                    names << rows.text(0) + u' ' + rows.text(1);
            }
            return names;
        }
    };
    auto state = std::make_shared<State>();
    state->mainData = context.dataFolder();
    state->pristine = QDir(state->place.path()).filePath(QStringLiteral("pristine"));
    state->data = QDir(state->place.path()).filePath(QStringLiteral("Data"));
    // The shop copied and its program indexes dropped, once the entry is measured.
    const auto setUp = [state] {
        QDir().mkpath(state->pristine);
        for (const DatabaseFile &file : databaseFiles())
            QFile::copy(QDir(state->mainData).filePath(fileName(file)), QDir(state->pristine).filePath(fileName(file)));
        std::map<Db::Connection, File> files = openFiles(state->pristine, SQLITE_OPEN_READWRITE, &state->error);
        for (const IndexDefinition &index : programIndexes()) {
            const QByteArray drop = QByteArray("DROP INDEX IF EXISTS ") + index.name;
            if (!files.at(index.connection).execute(drop.constData()) && state->error.isEmpty())
                state->error = files.at(index.connection).error();
        }
    };
    Entry entry;
    entry.name = QStringLiteral("first opening of files without the program's indexes");
    entry.program.prepare = [state] {
        closeDatabases();
        state->copyPristine();
    };
    entry.program.run = [state] { openDatabases(state->data); };
    entry.program.finish = [state] {
        openDatabases(state->mainData);
        loadParameters();
    };
    entry.limit.prepare = [state] { state->copyPristine(); };
    entry.limit.run = [state] {
        for (const DatabaseFile &file : databaseFiles()) {
            File opened(QDir(state->data).filePath(fileName(file)), SQLITE_OPEN_READWRITE);
            opened.execute("SELECT count(*) FROM sqlite_master");
            state->files[file.connection] = std::move(opened);
        }
        for (const IndexDefinition &index : programIndexes())
            state->files.at(index.connection).execute(index.statement);
    };
    entry.limit.finish = [state] { state->files.clear(); };
    entry.check = [entry, state, setUp]() -> QString {
        setUp();
        if (!state->error.isEmpty())
            return state->error;
        entry.program.prepare();
        entry.program.run();
        entry.program.finish();
        const QStringList program = state->indexes();
        entry.limit.prepare();
        entry.limit.run();
        entry.limit.finish();
        const QStringList limit = state->indexes();
        bool made = false;
        for (const IndexDefinition &index : programIndexes())
            made = made || program.join(u'\n').contains(QLatin1String(index.name));
        if (!made)
            return QStringLiteral("the program made no index");
        return firstDifference(QStringLiteral("indexes"), program, limit);
    };
    return entry;
}

} // namespace

std::vector<Entry> utilityEntries(const BenchContext &context)
{
    return {backupEntry(context), restoreEntry(context), firstOpeningEntry(context), yearClosingEntry(context)};
}
