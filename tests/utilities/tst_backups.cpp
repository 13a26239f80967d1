#include "common/sharedvalues.h"
#include "records.h"
#include "testsupport.h"
#include "utilities/backups.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

void makeFolders(const QString &parent, const QStringList &names)
{
    for (const QString &name : names)
        QVERIFY(QDir(parent).mkpath(name));
}

void writeFile(const QString &path, const QByteArray &content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the test looks at in a Data folder: a client, an invoice, the parameter row.
QList<QList<QStringList>> figures()
{
    return {readRows(Db::client, "select Codeclient, client, Si from fclient order by Codeclient"),
        readRows(Db::facv, "select Numdoc, CodeProd, ttc from facv order by Numdoc, CodeProd"),
        readRows(Db::param, "select MpUser, Sic, Sib from FParam")};
}

void someTrade()
{
    insertClient(PartnerRecord{.code = 1, .name = QStringLiteral("ALPHA"), .initialBalance = 10000});
    insertInvoice(DocumentRecord{.number = 1, .ttc = 11900});
    exec(Db::param,
        "insert into FParam (MpUser,TauxTva,ModepBr,ModepFac,Sic,Sib) values ('1234',19,'ESPECE','ESPECE',500,700)");
    loadParameters();
}

// Every database file of a backup passes the engine's own check.
void verifySoundBackup(const QString &folder)
{
    for (const DatabaseFile &file : databaseFiles()) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(file.baseName) + QStringLiteral(".db"));
        QCOMPARE(checkDatabaseFile(path, file), QString());
    }
}

// The rows of a backup, read by opening it as the Data folder for a moment.
QList<QStringList> rowsInBackup(const QString &folder, Db::Connection connection, const char *sql)
{
    const QString data = openedDataFolder();
    if (!openDatabases(folder, 200).isEmpty())
        return {{QStringLiteral("backup cannot be opened")}};
    const QList<QStringList> rows = readRows(connection, sql);
    openDatabases(data, 200);
    return rows;
}

#ifdef Q_OS_WIN
// Whether this system renames a folder while another program's connection holds a file of it open.
bool renamesFoldersInUse()
{
    QTemporaryDir dir;
    const QString data = QDir(dir.path()).filePath(QStringLiteral("Data"));
    if (!makeDataFolder(data))
        return false;
    LockHolder other(data, Db::facv, LockKind::Read);
    return QDir().rename(data, data + QStringLiteral("-moved"));
}
#endif

} // namespace

class TestBackups : public QObject {
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void validBackupName_data();
    void validBackupName();
    void listing();
    void automaticBackupsOfOneDayKeepEachOther();
    void restoreLeavesNoValueOfTheReplacedData();
    void backupCopiesTheWholeFolder();
    void backupWhileAnotherProgramWrites();
    void failedBackupLeavesTheEarlierOne_data();
    void failedBackupLeavesTheEarlierOne();
    void restoreBringsTheFiguresBack();
    void refusedRestoreLeavesDataAsItWas_data();
    void refusedRestoreLeavesDataAsItWas();
    void interruptedRestoreIsUndoneAtStart();
#ifdef Q_OS_WIN
    void restoreWhileAnotherProgramHasTheFilesOpen();
#endif
};

void TestBackups::names_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("automatic");
    QTest::newRow("9 December 2026") << QDate(2026, 12, 9) << "09122026"
                                     << "091226";
    QTest::newRow("1 January 2030") << QDate(2030, 1, 1) << "01012030"
                                    << "010130";
}

void TestBackups::names()
{
    QFETCH(QDate, day);
    QFETCH(QString, name);
    QFETCH(QString, automatic);
    QCOMPARE(backupName(day), name);
    QCOMPARE(automaticBackupName(day), automatic);
}

void TestBackups::validBackupName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("made this year") << "09122026" << true;
    QTest::newRow("first year") << "31012018" << true;
    QTest::newRow("before 2018") << "15062017" << false;
    QTest::newRow("after this year") << "01012027" << false;
    QTest::newRow("automatic") << "091226" << true;
    QTest::newRow("automatic before 2018") << "010117" << false;
    QTest::newRow("automatic after this year") << "010127" << false;
    QTest::newRow("day 0") << "00012020" << false;
    QTest::newRow("day 32") << "32012020" << false;
    QTest::newRow("month 13") << "01132020" << false;
    QTest::newRow("not a date") << "Archives" << false;
    QTest::newRow("letters among the digits") << "0912x026" << false;
    QTest::newRow("signs and points") << "1.12.026" << false;
    QTest::newRow("seven digits") << "0912202" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("second automatic of a day") << "091226-2" << true;
    QTest::newRow("tenth automatic of a day") << "091226-10" << true;
    QTest::newRow("repeat 1") << "091226-1" << false;
    QTest::newRow("repeat without number") << "091226-" << false;
    QTest::newRow("repeat in letters") << "091226-x" << false;
    QTest::newRow("repeated twice") << "091226-2-2" << false;
    QTest::newRow("user's backup repeated") << "09122026-2" << false;
    QTest::newRow("repeat of a date after this year") << "010127-2" << false;
}

void TestBackups::validBackupName()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(isValidBackupName(name, 2026), valid);
}

void TestBackups::listing()
{
    TestDatabase db;
    // No backups folder yet: nothing to list.
    QCOMPARE(listBackups(2026), QStringList());

    makeFolders(backupsFolder(), {"09122026", "31012019", "15062017", "091226", "Archives"});
    // A file named like a backup is not one.
    writeFile(QDir(backupsFolder()).filePath("10102020"), "x");
    QCOMPARE(listBackups(2026), (QStringList{"09122026", "091226", "31012019"}));
    QCOMPARE(QDir(backupsFolder()).absolutePath(), QDir(db.folder()).filePath("sauvegardes"));
}

// An automatic backup never replaces another of the same day: it takes the next free name.
void TestBackups::automaticBackupsOfOneDayKeepEachOther()
{
    TestDatabase db;
    someTrade();
    const QDate day(2026, 12, 12);
    const QList<QList<QStringList>> first = figures();
    QCOMPARE(nextAutomaticBackupName(day), QStringLiteral("121226"));
    QVERIFY(makeBackup(nextAutomaticBackupName(day)).isDone());
    exec(Db::client, "update fclient set Si=2");
    const QList<QList<QStringList>> second = figures();
    QCOMPARE(nextAutomaticBackupName(day), QStringLiteral("121226-2"));
    QVERIFY(makeBackup(nextAutomaticBackupName(day)).isDone());
    // The user's own backup of the day is another name; the next day starts again.
    QVERIFY(makeBackup(backupName(day)).isDone());
    QCOMPARE(nextAutomaticBackupName(day.addDays(1)), QStringLiteral("131226"));
    makeFolders(backupsFolder(),
        {"121226-3", "121226-4", "121226-5", "121226-6", "121226-7", "121226-8", "121226-9", "121226-10", "111226"});
    QCOMPARE(nextAutomaticBackupName(day), QStringLiteral("121226-11"));
    QCOMPARE(listBackups(2026),
        (QStringList{"111226", "12122026", "121226", "121226-2", "121226-3", "121226-4", "121226-5", "121226-6",
            "121226-7", "121226-8", "121226-9", "121226-10"}));

    exec(Db::client, "update fclient set Si=3");
    QVERIFY(restoreBackup(QStringLiteral("121226")).isDone());
    QCOMPARE(figures(), first);
    QVERIFY(restoreBackup(QStringLiteral("121226-2")).isDone());
    QCOMPARE(figures(), second);
}

// A backup of a Data folder without a parameter row: nothing of the replaced row stays in memory,
// as a start on the restored files would have it.
void TestBackups::restoreLeavesNoValueOfTheReplacedData()
{
    TestDatabase db;
    sharedValues() = SharedValues{};
    QVERIFY(makeBackup(QStringLiteral("12122026")).isDone());
    exec(Db::param,
        "insert into FParam (MpUser,TauxTva,ModepBr,ModepFac,Sic,Sib) values ('1234',7,'ESPECE','ESPECE',500,700)");
    loadParameters();
    QCOMPARE(sharedValues().accessCode, QStringLiteral("1234"));

    QVERIFY(restoreBackup(QStringLiteral("12122026")).isDone());
    QCOMPARE(readRows(Db::param, "select * from FParam"), QList<QStringList>());
    QCOMPARE(sharedValues().accessCode, QString());
    QCOMPARE(sharedValues().vatRate, QString());
    QCOMPARE(sharedValues().initialCashBalance, QString());
    QCOMPARE(sharedValues().initialBankBalance, QString());
}

void TestBackups::backupCopiesTheWholeFolder()
{
    TestDatabase db;
    someTrade();
    writeFile(QDir(db.dataFolder()).filePath("notes.txt"), "carnet");
    writeFile(QDir(db.dataFolder()).filePath("modeles/facture.txt"), "modele");

    QVERIFY(makeBackup(QStringLiteral("12122026")).isDone());
    const QString folder = backupFolder(QStringLiteral("12122026"));
    verifySoundBackup(folder);
    QCOMPARE(fileContent(QDir(folder).filePath("notes.txt")), QByteArray("carnet"));
    QCOMPARE(fileContent(QDir(folder).filePath("modeles/facture.txt")), QByteArray("modele"));
    QCOMPARE(
        rowsInBackup(folder, Db::client, "select client, Si from fclient"), (QList<QStringList>{{"ALPHA", "10000"}}));
    // Nothing is left over from the making.
    QCOMPARE(QDir(backupsFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"12122026"});

    // A second backup the same day replaces the first, and Data keeps working.
    exec(Db::client, "update fclient set Si=20000");
    QVERIFY(makeBackup(QStringLiteral("12122026")).isDone());
    QCOMPARE(rowsInBackup(folder, Db::client, "select Si from fclient"), QList<QStringList>{{"20000"}});
    exec(Db::client, "update fclient set Si=30000");
    QCOMPARE(readRows(Db::client, "select Si from fclient"), QList<QStringList>{{"30000"}});
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestBackups::backupWhileAnotherProgramWrites()
{
    // Between two of the writer's commits the file can be read: the copy waits for such a moment
    // as long as a statement would, which a loaded machine may stretch.
    constexpr int busyTimeoutMs = 10000;
    TestDatabase db(busyTimeoutMs);
    // Another program commits batch after batch to the invoices file while it is copied.
    LockHolder writer(db.dataFolder(), Db::facv, LockKind::Churn, 20000);
    QVERIFY(writer.isLocked());
    QTest::qWait(200);
    const Outcome outcome = makeBackup(QStringLiteral("12122026"));
    QVERIFY2(outcome.isDone(), qPrintable(outcome.message()));
    writer.release();

    const QString folder = backupFolder(QStringLiteral("12122026"));
    verifySoundBackup(folder);
    // The copy is one moment of the file: whole batches only.
    const QList<QStringList> batches
        = rowsInBackup(folder, Db::facv, "select count(*), count(distinct batch) from churn");
    QCOMPARE(batches.size(), 1);
    QVERIFY(batches[0][0].toInt() > 0);
    QCOMPARE(batches[0][0].toInt(), batches[0][1].toInt() * 500);
}

void TestBackups::failedBackupLeavesTheEarlierOne_data()
{
    QTest::addColumn<bool>("fileInTheWay");
    QTest::newRow("a file held by another program") << false;
    QTest::newRow("a file where the backups folder goes") << true;
}

void TestBackups::failedBackupLeavesTheEarlierOne()
{
    QFETCH(bool, fileInTheWay);
    TestDatabase db;
    someTrade();
    const QString name = QStringLiteral("12122026");
    QString folder = backupFolder(name);
    if (fileInTheWay) {
        writeFile(backupsFolder(), "pas un dossier");
    } else {
        QVERIFY(makeBackup(name).isDone());
        exec(Db::client, "update fclient set Si=99");
    }

    Outcome outcome = Outcome::done();
    {
        std::optional<LockHolder> holder;
        if (!fileInTheWay)
            holder.emplace(db.dataFolder(), Db::facv, LockKind::Exclusive);
        outcome = makeBackup(name);
    }
    QVERIFY(outcome.isRefused());
    QCOMPARE(outcome.title(), QStringLiteral("Erreur"));
    QVERIFY2(outcome.message().contains(QDir::toNativeSeparators(folder)), qPrintable(outcome.message()));
    if (fileInTheWay) {
        QCOMPARE(fileContent(backupsFolder()), QByteArray("pas un dossier"));
    } else {
        // The earlier backup is whole, and no half-made folder is left beside it.
        verifySoundBackup(folder);
        QCOMPARE(rowsInBackup(folder, Db::client, "select Si from fclient"), QList<QStringList>{{"10000"}});
        QCOMPARE(
            QDir(backupsFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{name});
    }
    QCOMPARE(readRows(Db::client, "select Si from fclient"), QList<QStringList>{{fileInTheWay ? "10000" : "99"}});
}

void TestBackups::restoreBringsTheFiguresBack()
{
    TestDatabase db;
    someTrade();
    const QList<QList<QStringList>> saved = figures();
    QVERIFY(makeBackup(QStringLiteral("12122026")).isDone());

    // The year goes on after the backup.
    insertInvoice(DocumentRecord{.number = 2, .ttc = 5000});
    exec(Db::client, "update fclient set Si=1");
    exec(Db::param, "update FParam set MpUser='9999', Sic=1");
    loadParameters();
    writeFile(QDir(db.dataFolder()).filePath("notes.txt"), "gardé");
    QVERIFY(figures() != saved);

    QVERIFY(restoreBackup(QStringLiteral("12122026")).isDone());
    QCOMPARE(figures(), saved);
    // The values in memory are those of the restored files.
    QCOMPARE(sharedValues().accessCode, QStringLiteral("1234"));
    QCOMPARE(sharedValues().initialCashBalance, QStringLiteral("500"));
    // Files the backup does not hold stay; nothing is left beside Data.
    QCOMPARE(fileContent(QDir(db.dataFolder()).filePath("notes.txt")), QByteArray("gardé"));
    QCOMPARE(QDir(db.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList{"Data", "sauvegardes"}));

    // The program keeps working on the restored files: what it writes now is in Data for good.
    exec(Db::client, "update fclient set Si=4242");
    QCOMPARE(reopenDatabases(), QString());
    QCOMPARE(readRows(Db::client, "select Si from fclient"), QList<QStringList>{{"4242"}});
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestBackups::refusedRestoreLeavesDataAsItWas_data()
{
    QTest::addColumn<QString>("broken"); // the file spoilt in the backup, or "" for no backup at all
    QTest::addColumn<int>("breakage");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such backup") << "" << 0 << "le dossier n'existe pas.";
    QTest::newRow("a file missing") << "bl" << int(Breakage::Missing) << "bl.db : fichier absent.";
    QTest::newRow("a file that is not a database")
        << "verFour" << int(Breakage::NotADatabase) << "verFour.db : pas une base de données.";
}

void TestBackups::refusedRestoreLeavesDataAsItWas()
{
    QFETCH(QString, broken);
    QFETCH(int, breakage);
    QFETCH(QString, reason);
    TestDatabase db;
    someTrade();
    const QString name = QStringLiteral("12122026");
    if (!broken.isEmpty()) {
        QVERIFY(makeBackup(name).isDone());
        QVERIFY(breakDatabaseFile(backupFolder(name), broken, Breakage(breakage)));
    }
    exec(Db::client, "update fclient set Si=1");
    const QList<QList<QStringList>> current = figures();

    const Outcome outcome = restoreBackup(name);
    QVERIFY(outcome.isRefused());
    QCOMPARE(outcome.title(), QStringLiteral("Erreur"));
    QCOMPARE(outcome.message(),
        QStringLiteral("La restauration du dossier ") + QDir::toNativeSeparators(backupFolder(name))
            + QStringLiteral(" est impossible : ") + reason
            + QStringLiteral("\nLa base de données actuelle n'a pas été modifiée."));
    QCOMPARE(figures(), current);
    exec(Db::client, "update fclient set Si=2");
    QCOMPARE(readRows(Db::client, "select Si from fclient"), QList<QStringList>{{"2"}});
}

void TestBackups::interruptedRestoreIsUndoneAtStart()
{
    TestDatabase db;
    someTrade();
    const QList<QList<QStringList>> saved = figures();
    const QString data = db.dataFolder();
    // Cut off after moving Data aside: the program finds no Data but the folder moved aside.
    closeDatabases();
    QVERIFY(QDir().rename(data, data + ".avant-restauration"));
    QVERIFY(recoverInterruptedRestore(data));
    QCOMPARE(openDatabases(data, 200), QString());
    QCOMPARE(figures(), saved);
    // With Data in place there is nothing to undo.
    QVERIFY(!recoverInterruptedRestore(data));

    // A restore cut off after its swap left the old folder behind: the next restore clears it.
    QVERIFY(makeBackup(QStringLiteral("12122026")).isDone());
    QVERIFY(QDir().mkpath(data + ".avant-restauration"));
    QVERIFY(restoreBackup(QStringLiteral("12122026")).isDone());
    QCOMPARE(QDir(db.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList{"Data", "sauvegardes"}));
    QCOMPARE(figures(), saved);
}

#ifdef Q_OS_WIN
// Windows does not rename a folder whose files another program holds open: a restore while a
// second copy of the program has Data open stops and leaves Data as it was.
void TestBackups::restoreWhileAnotherProgramHasTheFilesOpen()
{
    if (renamesFoldersInUse())
        QSKIP("this system renames a folder whose files another program holds open (Wine does, Windows does not)");
    TestDatabase db;
    someTrade();
    const QString name = QStringLiteral("12122026");
    QVERIFY(makeBackup(name).isDone());
    exec(Db::client, "update fclient set Si=1");
    const QList<QList<QStringList>> current = figures();

    Outcome outcome = Outcome::done();
    {
        LockHolder other(db.dataFolder(), Db::facv, LockKind::Read);
        outcome = restoreBackup(name);
    }
    QVERIFY(outcome.isRefused());
    QCOMPARE(outcome.message(),
        QStringLiteral("La restauration du dossier ") + QDir::toNativeSeparators(backupFolder(name))
            + QStringLiteral(" est impossible : le dossier ") + QDir::toNativeSeparators(db.dataFolder())
            + QStringLiteral(" ne peut pas être remplacé.\nLa base de données actuelle n'a pas été modifiée."));
    QCOMPARE(figures(), current);
}
#endif

QTEST_MAIN(TestBackups)
#include "tst_backups.moc"
