#include "datafolder.h"
#include "setupfixture.h"
#include "storage/database.h"

#include <QTest>

using namespace setupfixture;

// Installing again over a shop's installation updates the program and never replaces its data:
// the rows the program wrote are read back through the program's own storage afterwards.
class TestReinstall : public QObject {
    Q_OBJECT
private slots:
    void reinstallKeepsTheShopsRows();
};

namespace {

// The thirteen files made from the schema, as the build puts them in DataFile.
void makeData(const QString &applicationFolder)
{
    const QString data = QDir(applicationFolder).filePath(QStringLiteral("Data"));
    QVERIFY(QDir(data).removeRecursively());
    QString error;
    QVERIFY2(
        createDataFolder(QStringLiteral(SELVANO_SCHEMA_DIR), data, ExistingFiles::Refuse, &error), qPrintable(error));
}

void install(const Computer &computer, const QString &destination, const QList<Answer> &answers)
{
    Window w(computer.places);
    w.typeDestination(destination);
    w.dialogs.answers = answers;
    w.clickInstall();
    QCOMPARE(w.dialogs.messages, QList<Shown>{kFinished});
    QVERIFY(w.dialogs.answers.isEmpty());
    if (!answers.isEmpty())
        QCOMPARE(w.dialogs.questions, QList<Shown>{overwriteQuestion(QDir::toNativeSeparators(destination))});
}

} // namespace

void TestReinstall::reinstallKeepsTheShopsRows()
{
    const Computer computer;
    makeData(computer.places.sourceFolder);
    if (QTest::currentTestFailed())
        return;
    const QString destination = computer.path(QStringLiteral("Mes programmes/Société Générale/Selvano-v18"));
    const QDir installed(destination);
    install(computer, destination, {});
    QVERIFY(openDatabases(installed.filePath(QStringLiteral("Data"))).isEmpty());
    QVERIFY(runUpdate(Db::client, "INSERT INTO fclient (Codeclient, client, Si) VALUES (?, ?, ?)",
        {qint64(7), QStringLiteral("Épicerie « Chez Zoé »"), qint64(125050)}));
    QVERIFY(runUpdate(Db::param, "INSERT INTO FParam (MpUser, TauxTva) VALUES (?, ?)", {QStringLiteral("4321"), 19}));
    closeDatabases();
    // A file lost since is made again; the new version's program replaces the old one.
    QVERIFY(QFile::remove(installed.filePath(QStringLiteral("Data/brs.db"))));
    const QString program = foldertools::programFile(kProgramName);
    foldertools::writeFile(QDir(computer.places.sourceFolder).filePath(program), "the new version");

    install(computer, destination, {Answer::Yes});

    QCOMPARE(foldertools::readFile(installed.filePath(program)), QByteArray("the new version"));
    QVERIFY(openDatabases(installed.filePath(QStringLiteral("Data"))).isEmpty());
    Query client = runQuery(Db::client, "SELECT Codeclient, client, Si FROM fclient");
    QVERIFY(client.next());
    QCOMPARE(client.integer(0), qint64(7));
    QCOMPARE(client.text(1), QStringLiteral("Épicerie « Chez Zoé »"));
    QCOMPARE(client.integer(2), qint64(125050));
    QVERIFY(!client.next());
    QCOMPARE(
        readInteger(Db::param, "SELECT count(*) FROM FParam WHERE MpUser = ?", {QStringLiteral("4321")}), qint64(1));
    QCOMPARE(readInteger(Db::brs, "SELECT count(*) FROM fbrS"), qint64(0));
    client = Query();
    closeDatabases();
}

QTEST_MAIN(TestReinstall)
#include "tst_reinstall.moc"
