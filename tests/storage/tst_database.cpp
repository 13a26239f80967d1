/*
 * Checks the storage layer: opening the thirteen database files of a Data folder, running bound
 * statements through runQuery, runUpdate and the Query reader, and reporting each refused
 * statement in an "Erreur" dialog that shows the message and the statement with its values filled
 * in. openDatabases returns an empty string on success, or the native relative name of the first
 * file that fails, after which queries fail. Transaction wraps a connection in BEGIN IMMEDIATE and
 * rolls back unless commit succeeds. LockHolder plays another program holding a lock, which the
 * busy timeout waits out before failing. The last tests check index creation at opening and query
 * plans for the document and calendar indexes.
 */
#include "common/conversions.h"
#include "storage/columns.h"
#include "storage/database.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

namespace {

// Passed to TestDatabase so that the lock tests fail after about 300 ms instead of waiting for the
// normal busy timeout.
constexpr int shortBusyTimeoutMs = 300;

// A fresh Data folder in `dir`, not opened.
QString madeDataFolder(const QTemporaryDir &dir)
{
    const QString data = QDir(dir.path()).filePath(QStringLiteral("Data"));
    // Returns an empty path when the folder cannot be made, so the caller's next openDatabases
    // call fails.
    return makeDataFolder(data) ? data : QString();
}

// Builds the name openDatabases returns for a failing file: relative to the Data folder, with
// native separators, e.g. "Data\br.db" on Windows.
QString nativeName(const char *baseName)
{
    return QDir::toNativeSeparators(QStringLiteral("Data/") + QLatin1String(baseName) + QStringLiteral(".db"));
}

} // namespace

// Named with a trailing underscore so it differs from the TestDatabase fixture it uses.
class TestDatabase_ : public QObject {
    Q_OBJECT
private slots:
    void opensAllThirteenFiles();
    void refusesMissingOrBrokenFile_data();
    void refusesMissingOrBrokenFile();
    void stopsAtFirstFailingFile();
    void refusedStatementShowsErrorBox_data();
    void refusedStatementShowsErrorBox();
    void nullReadsAsEmptyAndZero();
    void maximumOfEmptyTableIsZero();
    void awkwardTextsStoredVerbatim_data();
    void awkwardTextsStoredVerbatim();
    void numbersCompareNumerically();
    void updateWhileSteppingAQuery();
    void transactionRollsBackUnlessCommitted();
    void lockedFileWaitsThenFails();
    void refusedBeginRefusesTheWholeTransaction();
    void refusedCommitRollsBack();
    void unusableFilesAreUnopenable_data();
    void unusableFilesAreUnopenable();
    void briefLockAtOpeningIsWaitedFor();
    void missingIndexesAreAddedAtOpening();
    void documentLinesAreFoundThroughTheirIndex_data();
    void documentLinesAreFoundThroughTheirIndex();
    void failedReadIsNotAnEmptyAnswer();
    void periodsGoThroughTheCalendarIndex_data();
    void periodsGoThroughTheCalendarIndex();
    void statementsReadTheProgramsCalendarKey();
};

void TestDatabase_::opensAllThirteenFiles()
{
    TestDatabase db;
    for (const DatabaseFile &file : databaseFiles()) {
        // Every file must open with its schema present, which shows as at least one sqlite_master
        // entry on each connection.
        Query query = runQuery(file.connection, "SELECT count(*) FROM sqlite_master");
        QVERIFY2(query.next(), file.baseName);
        QVERIFY(query.integer(0) > 0);
    }
    QCOMPARE(databaseFiles().size(), size_t(13));
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestDatabase_::refusesMissingOrBrokenFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("corrupt");
    QTest::newRow("missing bl") << "bl" << false;
    QTest::newRow("not a database") << "facv" << true;
    // The "param" row checks that a failure is also detected at the last file.
    QTest::newRow("last file missing") << "param" << false;
}

void TestDatabase_::refusesMissingOrBrokenFile()
{
    QFETCH(QString, file);
    QFETCH(bool, corrupt);
    QTemporaryDir dir;
    const QString data = QDir(dir.path()).filePath(QStringLiteral("Data"));
    QVERIFY(makeDataFolder(data));
    const QString path = QDir(data).filePath(file + QStringLiteral(".db"));
    QVERIFY(breakDatabaseFile(data, file, corrupt ? Breakage::NotADatabase : Breakage::Missing));
    QCOMPARE(openDatabases(data), QDir::toNativeSeparators(QStringLiteral("Data/") + file + QStringLiteral(".db")));
    // Nothing was created in place of the missing file.
    QCOMPARE(QFile::exists(path), corrupt);
    // There is no TestDatabase fixture here to close the connections, so the test closes them
    // itself.
    closeDatabases();
}

void TestDatabase_::stopsAtFirstFailingFile()
{
    QTemporaryDir dir;
    const QString data = QDir(dir.path()).filePath(QStringLiteral("Data"));
    QVERIFY(makeDataFolder(data));
    QVERIFY(QFile::remove(QDir(data).filePath(QStringLiteral("bl.db"))));
    QVERIFY(QFile::remove(QDir(data).filePath(QStringLiteral("br.db"))));
    // Both files are missing but only bl is reported. Opening stops at the first failure, and the
    // br check shows no file was created in the meantime.
    QCOMPARE(openDatabases(data), QDir::toNativeSeparators(QStringLiteral("Data/bl.db")));
    QVERIFY(!QFile::exists(QDir(data).filePath(QStringLiteral("br.db"))));
}

void TestDatabase_::refusedStatementShowsErrorBox_data()
{
    QTest::addColumn<bool>("update");
    QTest::addColumn<QString>("expected");
    // Bound values appear in the message with their quotes doubled, e.g. it's becomes 'it''s'.
    // Each message has four spaces before "Db=".
    QTest::newRow("unknown table, refused at once")
        << false << "no such table: nope    Db=0 query$= SELECT * FROM nope where a='it''s'";
    // The statement is accepted at preparation but fails while running, because abs of the lowest
    // 64-bit integer overflows in SQLite.
    QTest::newRow("refused while running")
        << true << "integer overflow    Db=0 query$= UPDATE fprod SET Qi=abs(-9223372036854775808)";
}

void TestDatabase_::refusedStatementShowsErrorBox()
{
    QFETCH(bool, update);
    QFETCH(QString, expected);
    TestDatabase db;
    exec(Db::prod, "INSERT INTO fprod (Codeprod) VALUES ('1')");
    if (update) {
        QVERIFY(!runUpdate(Db::prod, "UPDATE fprod SET Qi=abs(?)", {std::numeric_limits<qint64>::min()}));
    } else {
        Query query = runQuery(Db::prod, "SELECT * FROM nope where a=?", {QStringLiteral("it's")});
        QVERIFY(!query.ok());
        // A query that failed at preparation reports ok() as false and yields no row.
        QVERIFY(!query.next());
    }
    // Exactly one dialog is expected, recorded by the fixture as its title and text joined by "|".
    QCOMPARE(db.dialogs.messages(), QStringList{QStringLiteral("Erreur|") + expected});
}

void TestDatabase_::nullReadsAsEmptyAndZero()
{
    TestDatabase db;
    exec(Db::prod, "INSERT INTO fprod (Codeprod) VALUES (?)", {QStringLiteral("7")});
    Query query = runQuery(Db::prod, "SELECT * FROM fprod");
    QVERIFY(query.next());
    // The fprod constants from storage/columns.h are column indexes for SELECT *. NULL columns
    // read as empty text and as 0.
    QCOMPARE(query.integer(fprod::Codeprod), 7);
    QCOMPARE(query.text(fprod::Prod), QString());
    QCOMPARE(query.integer(fprod::Pa), 0);
    QVERIFY(!query.next());
    // A sum over no rows reads as empty text and zero.
    Query sum = runQuery(Db::prod, "SELECT sum(qi) FROM fprod where codeprod=?", {QStringLiteral("99")});
    QVERIFY(sum.next());
    QCOMPARE(sum.text(0), QString());
    QCOMPARE(sum.integer(0), 0);
}

void TestDatabase_::maximumOfEmptyTableIsZero()
{
    TestDatabase db;
    // max over an empty table is NULL, which queryInteger reads as 0.
    QCOMPARE(queryInteger(Db::br, "SELECT max(numdoc) FROM fbr"), 0);
    exec(Db::br, "INSERT INTO fbr (Numdoc) VALUES (?)", {QStringLiteral("9")});
    exec(Db::br, "INSERT INTO fbr (Numdoc) VALUES (?)", {QStringLiteral("10")});
    // The values are bound as text, but max returns 10, not 9. The column compares them as
    // numbers.
    QCOMPARE(queryInteger(Db::br, "SELECT max(numdoc) FROM fbr"), 10);
}

// Quotes, a backslash, column names, accents and a fragment of a statement are all bound as
// values, so each must come back exactly as stored.
void TestDatabase_::awkwardTextsStoredVerbatim_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("double quote") << "ECROU 8\" INOX";
    QTest::newRow("single quote") << "L'ETOILE D'OR";
    QTest::newRow("backslash") << "C:\\STOCK\\A";
    QTest::newRow("a column name") << "REF";
    QTest::newRow("another column name") << "PROD";
    QTest::newRow("accents") << "Société Générale à Sfax";
    QTest::newRow("statement text") << "x\"); DELETE FROM fprod; --";
}

void TestDatabase_::awkwardTextsStoredVerbatim()
{
    QFETCH(QString, text);
    TestDatabase db;
    exec(Db::prod, "INSERT INTO fprod (Codeprod, ref, Prod) VALUES (?, ?, ?)",
        {QStringLiteral("1"), QStringLiteral("R1"), QStringLiteral("OTHER")});
    exec(Db::prod, "INSERT INTO fprod (Codeprod, ref, Prod) VALUES (?, ?, ?)", {QStringLiteral("2"), text, text});
    const QList<QStringList> rows = readRows(Db::prod, "SELECT codeprod, prod FROM fprod where prod=?", {text});
    QCOMPARE(rows, (QList<QStringList>{{QStringLiteral("2"), text}}));
    // Two rows remain and the filter returns only row 2, so the fragment in the text was never run
    // as a statement.
    QCOMPARE(readRows(Db::prod, "SELECT * FROM fprod").size(), 2);
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestDatabase_::numbersCompareNumerically()
{
    TestDatabase db;
    for (const char *number : {"10", "9", "2"})
        exec(Db::br, "INSERT INTO fbr (Numdoc, CodeProd) VALUES (?, '9999')", {QString::fromLatin1(number)});
    // Text inserted as "10", "9", "2" sorts numerically. Numdoc matches both a text "9" and an
    // integer 9, and CodeProd matches both 9999 and '9999'.
    QCOMPARE(readRows(Db::br, "SELECT numdoc FROM fbr order by numdoc"), (QList<QStringList>{{"2"}, {"9"}, {"10"}}));
    QCOMPARE(
        readRows(Db::br, "SELECT numdoc FROM fbr where numdoc=? and codeprod=9999", {QStringLiteral("9")}).size(), 1);
    QCOMPARE(readRows(Db::br, "SELECT numdoc FROM fbr where numdoc=? and codeprod='9999'", {qint64(9)}).size(), 1);
}

void TestDatabase_::updateWhileSteppingAQuery()
{
    TestDatabase db;
    for (const char *code : {"1", "2", "3"})
        exec(Db::prod, "INSERT INTO fprod (Codeprod, Qi) VALUES (?, '0')", {QString::fromLatin1(code)});
    Query query = runQuery(Db::prod, "SELECT codeprod FROM fprod order by codeprod");
    int seen = 0;
    // Each row is updated while the same query is still stepping over the table. The count of 3
    // and the sum of 1500 show that every row was visited once and each update was kept.
    while (query.next()) {
        QVERIFY(runUpdate(Db::prod, "UPDATE fprod SET qi=? where codeprod=?", {QStringLiteral("500"), query.text(0)}));
        ++seen;
    }
    QCOMPARE(seen, 3);
    QCOMPARE(queryInteger(Db::prod, "SELECT sum(qi) FROM fprod"), 1500);
}

void TestDatabase_::transactionRollsBackUnlessCommitted()
{
    TestDatabase db;
    {
        // The guard goes out of scope without commit, so its insert is rolled back.
        Transaction transaction(Db::param);
        exec(Db::param, "INSERT INTO FParam (MpUser) VALUES ('lost')");
    }
    QCOMPARE(readRows(Db::param, "SELECT * FROM FParam").size(), 0);
    {
        Transaction transaction(Db::param);
        exec(Db::param, "INSERT INTO FParam (MpUser) VALUES ('kept')");
        QVERIFY(transaction.commit());
    }
    QCOMPARE(readRows(Db::param, "SELECT MpUser FROM FParam"), (QList<QStringList>{{"kept"}}));
}

void TestDatabase_::lockedFileWaitsThenFails()
{
    TestDatabase db(shortBusyTimeoutMs);
    LockHolder holder(db.dataFolder(), Db::prod, LockKind::Write);
    QVERIFY(holder.isLocked());

    // The insert must wait at least half the busy timeout before it fails.
    QElapsedTimer waited;
    waited.start();
    QVERIFY(!runUpdate(Db::prod, "INSERT INTO fprod (Codeprod) VALUES (?)", {QStringLiteral("2")}));
    QVERIFY(waited.elapsed() >= shortBusyTimeoutMs / 2);
    holder.release();

    // The failure is reported once, with the bound '2' written into the statement text.
    QCOMPARE(db.dialogs.messages(),
        QStringList{
            QStringLiteral("Erreur|database is locked    Db=0 query$= INSERT INTO fprod (Codeprod) VALUES ('2')")});
    // Once the other program is gone the same statement goes through.
    QVERIFY(runUpdate(Db::prod, "INSERT INTO fprod (Codeprod) VALUES (?)", {QStringLiteral("2")}));
}

// The write lock makes BEGIN IMMEDIATE fail. Until the guard is gone, updates and queries on that
// connection fail without dialogs of their own, and commit fails too. Only BEGIN is reported.
void TestDatabase_::refusedBeginRefusesTheWholeTransaction()
{
    TestDatabase db(shortBusyTimeoutMs);
    LockHolder holder(db.dataFolder(), Db::prod, LockKind::Write);
    {
        Transaction transaction(Db::prod);
        QVERIFY(!transaction.ok());
        // Nothing runs inside a transaction that never began, and only BEGIN was reported.
        QVERIFY(!runUpdate(Db::prod, "INSERT INTO fprod (Codeprod) VALUES ('5')"));
        QVERIFY(!runQuery(Db::prod, "SELECT * FROM fprod").ok());
        QVERIFY(!transaction.commit());
    }
    QCOMPARE(db.dialogs.messages(),
        QStringList{QStringLiteral("Erreur|database is locked    Db=0 query$= BEGIN IMMEDIATE")});
    holder.release();
    // The guard gone, the connection works again and nothing of the refused work was written.
    QVERIFY(runUpdate(Db::prod, "INSERT INTO fprod (Codeprod) VALUES ('6')"));
    QCOMPARE(readRows(Db::prod, "SELECT Codeprod FROM fprod"), (QList<QStringList>{{"6"}}));
}

// The read lock lets BEGIN IMMEDIATE and the insert succeed but makes COMMIT fail. The guard must
// then roll back: after the files are reopened, only the later autocommitted row "2" remains.
void TestDatabase_::refusedCommitRollsBack()
{
    TestDatabase db(shortBusyTimeoutMs);
    {
        // Another program reading keeps the file from being written at commit time.
        LockHolder reader(db.dataFolder(), Db::br, LockKind::Read);
        Transaction transaction(Db::br);
        QVERIFY(transaction.ok());
        QVERIFY(runUpdate(Db::br, "INSERT INTO fbr (Numdoc) VALUES ('1')"));
        QVERIFY(!transaction.commit());
    }
    QCOMPARE(db.dialogs.messages().size(), 1);
    QVERIFY(db.dialogs.messages().constFirst().contains(QStringLiteral("query$= COMMIT")));
    // The connection is no longer inside the transaction: later writes are kept for good.
    QVERIFY(runUpdate(Db::br, "INSERT INTO fbr (Numdoc) VALUES ('2')"));
    closeDatabases();
    QVERIFY(openDatabases(db.dataFolder()).isEmpty());
    QCOMPARE(readRows(Db::br, "SELECT Numdoc FROM fbr"), (QList<QStringList>{{"2"}}));
}

void TestDatabase_::unusableFilesAreUnopenable_data()
{
    QTest::addColumn<QString>("breakage");
    QTest::newRow("zero bytes") << "empty";
    QTest::newRow("a table missing") << "table";
    QTest::newRow("read-only") << "readonly";
}

void TestDatabase_::unusableFilesAreUnopenable()
{
    QFETCH(QString, breakage);
    QTemporaryDir dir;
    const QString data = madeDataFolder(dir);
    const QString path = QDir(data).filePath(QStringLiteral("br.db"));
    // Three kinds of damage: the file truncated to zero bytes, the fbr table dropped through a
    // normal opening, or the file made read-only.
    if (breakage == QLatin1String("empty")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    } else if (breakage == QLatin1String("table")) {
        QVERIFY(openDatabases(data).isEmpty());
        exec(Db::br, "DROP TABLE fbr");
        closeDatabases();
    } else {
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // Whoever runs the tests as root may write anyway, and so may Windows programs under a Wine
        // run by root (the read-only attribute is a permission bit root ignores): nothing to refuse.
        if (QFile(path).open(QIODevice::ReadWrite))
            QSKIP("this user can write read-only files");
    }
    // br is reported, and after the failed opening even the prod connection refuses queries.
    QCOMPARE(openDatabases(data), nativeName("br"));
    QVERIFY(!runQuery(Db::prod, "SELECT * FROM fprod").ok());
}

void TestDatabase_::briefLockAtOpeningIsWaitedFor()
{
    QTemporaryDir dir;
    const QString data = madeDataFolder(dir);
    constexpr int heldMs = 400;
    // The lock lasts heldMs. Opening is given ten times that to wait, so the brief lock must be
    // waited out instead of failing.
    LockHolder holder(data, Db::client, LockKind::Exclusive, heldMs);
    QVERIFY(holder.isLocked());
    QCOMPARE(openDatabases(data, 10 * heldMs), QString());
    closeDatabases();
}

void TestDatabase_::missingIndexesAreAddedAtOpening()
{
    QTemporaryDir dir;
    const QString data = madeDataFolder(dir);
    // Every index listed by programIndexes must exist on its connection, looked up by name in
    // sqlite_master.
    const auto checkEveryIndex = [] {
        for (const IndexDefinition &index : programIndexes())
            QVERIFY2(queryHasRow(index.connection, "SELECT 1 FROM sqlite_master WHERE type='index' AND name=?",
                         {QString::fromLatin1(index.name)}),
                index.name);
    };
    // The Data-folder maker and the opening agree on every index.
    QVERIFY(openDatabases(data).isEmpty());
    checkEveryIndex();
    // A Data folder made before the index was known gets it at the next opening.
    exec(Db::br, "DROP INDEX fbr_numdoc_prod");
    closeDatabases();
    QVERIFY(openDatabases(data).isEmpty());
    checkEveryIndex();
    closeDatabases();
}

void TestDatabase_::documentLinesAreFoundThroughTheirIndex_data()
{
    QTest::addColumn<int>("connection");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("index");
    QTest::newRow("reception settlement line")
        << int(Db::br) << "EXPLAIN QUERY PLAN SELECT * FROM fbr where numdoc=? and codeprod=9999"
        << "fbr_numdoc_prod";
    QTest::newRow("delivery line") << int(Db::bl)
                                   << "EXPLAIN QUERY PLAN SELECT * FROM fbl where numdoc=? and codeprod=?"
                                   << "fbl_numdoc_prod";
    QTest::newRow("invoice line") << int(Db::facv)
                                  << "EXPLAIN QUERY PLAN SELECT * FROM facv where numdoc=? and codeprod=?"
                                  << "facv_numdoc_prod";
    QTest::newRow("proforma line") << int(Db::facp)
                                   << "EXPLAIN QUERY PLAN SELECT * FROM facp where numdoc=? and codeprod=?"
                                   << "facp_numdoc_prod";
    QTest::newRow("regularisation line") << int(Db::brs)
                                         << "EXPLAIN QUERY PLAN SELECT * FROM fbrS where numdoc=? and codeprod=?"
                                         << "fbrS_numdoc_prod";
}

void TestDatabase_::documentLinesAreFoundThroughTheirIndex()
{
    QFETCH(int, connection);
    QFETCH(QString, statement);
    QFETCH(QString, index);
    TestDatabase db;
    // The connection travels as an int in the data table and is cast back to the enum here.
    const auto file = static_cast<Db::Connection>(connection);
    const QByteArray sql = statement.toUtf8();
    // Both values are bound in order, and the first step of the plan must name the expected index.
    const QList<QStringList> plan = readRows(file, sql.constData(), {qint64(5), qint64(9999)});
    QVERIFY(!plan.isEmpty());
    QVERIFY2(plan.constFirst().join(QLatin1Char(' ')).contains(index), qPrintable(plan.constFirst().join(' ')));
}

void TestDatabase_::failedReadIsNotAnEmptyAnswer()
{
    TestDatabase db(shortBusyTimeoutMs);
    // readInteger and readHasRow give 0 and false for a read that worked but found nothing. Under
    // the exclusive lock they give nullopt instead, and each failed read shows one dialog, two in
    // all.
    QCOMPARE(readInteger(Db::br, "SELECT max(numdoc) FROM fbr"), std::optional<qint64>(0));
    QCOMPARE(readHasRow(Db::br, "SELECT * FROM fbr"), std::optional<bool>(false));
    LockHolder holder(db.dataFolder(), Db::br, LockKind::Exclusive);
    QCOMPARE(readInteger(Db::br, "SELECT max(numdoc) FROM fbr"), std::nullopt);
    QCOMPARE(readHasRow(Db::br, "SELECT * FROM fbr"), std::nullopt);
    QCOMPARE(db.dialogs.messages().size(), 2);
}

void TestDatabase_::periodsGoThroughTheCalendarIndex_data()
{
    QTest::addColumn<int>("connection");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("index");
    const QList<std::tuple<Db::Connection, const char *, const char *>> tables{{Db::br, "fbr", "fbr_calendar"},
        {Db::bl, "fbl", "fbl_calendar"}, {Db::facv, "facv", "facv_calendar"}, {Db::brs, "fbrS", "fbrS_calendar"},
        {Db::verclient, "fverclient", "fverclient_calendar"}, {Db::verFour, "fVerFour", "fVerFour_calendar"},
        {Db::caisse, "fcaisse", "fcaisse_calendar"}, {Db::bank, "fbank", "fbank_calendar"}};
    // CALENDAR_KEY is a string macro, joined to the statement text at compile time. There is one
    // row per table and its calendar index.
    for (const auto &[connection, table, index] : tables)
        QTest::newRow(table) << int(connection)
                             << QStringLiteral(
                                    "EXPLAIN QUERY PLAN SELECT * FROM %1 WHERE " CALENDAR_KEY " BETWEEN ? AND ?")
                                    .arg(QLatin1String(table))
                             << QString::fromLatin1(index);
    // A document journal reads its lines in their order, with no sorting of its own.
    QTest::newRow("invoices journal") << int(Db::facv)
                                      << "EXPLAIN QUERY PLAN SELECT * FROM facv WHERE statut='1' AND " CALENDAR_KEY
                                         " BETWEEN ? AND ? ORDER BY " CALENDAR_KEY ", Numdoc, rowid"
                                      << "facv_calendar";
}

void TestDatabase_::periodsGoThroughTheCalendarIndex()
{
    QFETCH(int, connection);
    QFETCH(QString, statement);
    QFETCH(QString, index);
    TestDatabase db;
    const QByteArray sql = statement.toUtf8();
    const QList<QStringList> plan
        = readRows(static_cast<Db::Connection>(connection), sql.constData(), {qint64(752588), qint64(752600)});
    QStringList steps;
    for (const QStringList &step : plan)
        steps << step.join(QLatin1Char(' '));
    // The plan is joined into one text so the index name can be found in any step. The same text
    // is shown if the check fails.
    QVERIFY2(steps.join(QLatin1Char('\n')).contains(index), qPrintable(steps.join(QLatin1Char('\n'))));
    QVERIFY2(!steps.join(QLatin1Char('\n')).contains(QLatin1String("TEMP B-TREE")), qPrintable(steps.join('\n')));
}

// The statements select and order by the key the program computes for a date.
void TestDatabase_::statementsReadTheProgramsCalendarKey()
{
    TestDatabase db;
    // The dates include the end of February, the start of March and the turn of a year. Each row
    // stores the DateNum computed for its date.
    const QStringList dates{"01/01/2014", "28/02/2023", "01/03/2023", "31/12/2026", "01/01/2027", "15/06/2099"};
    for (const QString &date : dates)
        exec(Db::caisse, "insert into fcaisse (Numdoc,DateDoc,DateNum,rec,dep,obs) values (1,?,?,0,0,'')",
            {date, qint64(dateToDateNum(date))});
    QStringList expected;
    for (const QString &date : dates)
        expected << QString::number(dateToCalendarKey(date));
    QStringList stored;
    for (const QStringList &row : readRows(Db::caisse, "select " CALENDAR_KEY " from fcaisse order by rowid"))
        stored << row.value(0);
    // For each date, the key SQLite computes from the stored row must equal dateToCalendarKey, in
    // insertion order.
    QCOMPARE(stored, expected);
}

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestDatabase_)

#include "tst_database.moc"
