/*
 * Tests the initialisation of data files at three levels: the check that gates it on the access
 * code and on a chosen file, the emptying of one file with each of its three results, and a walk
 * over every initialisable file. The first two tests are data driven. The walk pairs the enum
 * value i with the i-th entry of a hand-written table list, so that list must follow the order of
 * InitialisableFile.
 */
#include "common/sharedvalues.h"
#include "records.h"
#include "testsupport.h"
#include "utilities/fileinitialisation.h"

#include <QtTest>

class TestFileInitialisation : public QObject {
    Q_OBJECT
private slots:
    void check_data();
    void check();
    void initialiseFile_data();
    void initialiseFile();
    void everyFileEmptiesItsOwnTable();
};

void TestFileInitialisation::check_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("anyChosen");
    QTest::addColumn<QString>("refusal"); // empty when accepted

    QTest::newRow("right code") << "Secret1" << true << "";
    // Spaces around the typed code are trimmed before comparing, but case is kept, as the next row
    // shows.
    QTest::newRow("spaces around it") << "  Secret1 " << true << "";
    QTest::newRow("other case") << "SECRET1" << true << "Mot de passe incorrect !";
    QTest::newRow("wrong code") << "secret" << true << "Mot de passe incorrect !";
    QTest::newRow("nothing typed") << "" << true << "Mot de passe incorrect !";
    // When both the code and the choice are wrong, the code is judged first, so the password
    // refusal wins.
    QTest::newRow("code checked before the choice") << "x" << false << "Mot de passe incorrect !";
    QTest::newRow("nothing chosen") << "Secret1" << false << "Sélectionnez les fichiers à initialiser !";
}

void TestFileInitialisation::check()
{
    QFETCH(QString, typed);
    QFETCH(bool, anyChosen);
    QFETCH(QString, refusal);
    // The stored code lives in shared state, so every row sets it again before checkInitialisation
    // compares against it.
    sharedValues().accessCode = QStringLiteral("Secret1");
    FileChoice chosen{};
    // FileChoice is indexed by the enum cast to size_t; one ticked file is enough for the choice
    // to count.
    chosen[size_t(InitialisableFile::BankOperations)] = anyChosen;

    const Outcome outcome = checkInitialisation(typed, chosen);
    // An outcome is done exactly when the row expects no refusal; title and message are only
    // checked on refusals.
    QCOMPARE(outcome.isDone(), refusal.isEmpty());
    if (!refusal.isEmpty()) {
        QCOMPARE(outcome.title(), QStringLiteral("Erreur"));
        QCOMPARE(outcome.message(), refusal);
    }
}

void TestFileInitialisation::initialiseFile_data()
{
    QTest::addColumn<bool>("withRows");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    QTest::newRow("rows") << true << false << int(InitialisationResult::Initialised)
                          << "Fichier initialisé avec succès";
    QTest::newRow("already empty") << false << false << int(InitialisationResult::AlreadyEmpty)
                                   << "Fichier déjà initialisé";
    // A delete refused is never reported as done.
    QTest::newRow("held by another program")
        << true << true << int(InitialisationResult::Failed) << "Echec : le fichier n'a pas été initialisé";
}

void TestFileInitialisation::initialiseFile()
{
    QFETCH(bool, withRows);
    QFETCH(bool, locked);
    QFETCH(int, result);
    QFETCH(QString, text);
    TestDatabase db;
    if (withRows)
        insertClient(PartnerRecord{});
    std::optional<LockHolder> holder;
    // A write lock on the client database, held from outside the call, makes its delete fail.
    if (locked)
        holder.emplace(db.dataFolder(), Db::client, LockKind::Write);

    // The global qualifier is needed because this test slot has the same name as the function
    // under test.
    QCOMPARE(int(::initialiseFile(InitialisableFile::Clients)), result);
    QCOMPARE(resultText(InitialisationResult(result)), text);
    // The lock is released before counting so that the read is not blocked by it.
    holder.reset();
    QCOMPARE(
        readRows(Db::client, "select count(*) from fclient"), QList<QStringList>{{withRows && locked ? "1" : "0"}});
    // Only a failure shows a dialog; success and an already empty file are reported through
    // resultText alone.
    QCOMPARE(db.dialogs.shown.size(), locked ? 1 : 0);
}

void TestFileInitialisation::everyFileEmptiesItsOwnTable()
{
    TestDatabase db;
    insertReceptionLine({});
    insertDeliveryLine({});
    insertInvoiceLine({});
    exec(Db::facp, "insert into facp (Numdoc) values (1)");
    exec(Db::brs, "insert into fbrS (Numdoc) values (1)");
    insertClientPayment({});
    insertSupplierPayment({});
    insertCashOperation({});
    insertBankOperation({});
    insertProduct(ProductRecord{});
    insertClient(PartnerRecord{});
    insertSupplier(PartnerRecord{});
    exec(Db::prod, "insert into fcamion values ('CAMION')");
    // The parameter and truck tables are not initialisable; their contents are captured so the
    // final check proves they were never touched.
    const QList<QStringList> kept
        = readRows(Db::param, "select * from FparamU") + readRows(Db::prod, "select * from fcamion");

    // Entry i must belong to InitialisableFile(i); the check on the connection below catches a
    // list out of order.
    const QList<QPair<Db::Connection, const char *>> tables{{Db::br, "select count(*) from fbr"},
        {Db::bl, "select count(*) from fbl"}, {Db::facv, "select count(*) from facv"},
        {Db::facp, "select count(*) from facp"}, {Db::brs, "select count(*) from fbrS"},
        {Db::verclient, "select count(*) from fverclient"}, {Db::verFour, "select count(*) from fVerFour"},
        {Db::caisse, "select count(*) from fcaisse"}, {Db::bank, "select count(*) from fbank"},
        {Db::prod, "select count(*) from fprod"}, {Db::client, "select count(*) from fclient"},
        {Db::four, "select count(*) from ffour"}};
    for (int i = 0; i < initialisableFileCount; ++i) {
        const auto file = InitialisableFile(i);
        QCOMPARE(initialisableFileInfo(file).connection, tables[i].first);
        QCOMPARE(::initialiseFile(file), InitialisationResult::Initialised);
        // This file is empty, the next ones not yet.
        QCOMPARE(readRows(tables[i].first, tables[i].second), QList<QStringList>{{"0"}});
        // The next file must still hold its row, so each initialisation is shown to reach no
        // further than its own table.
        if (i + 1 < initialisableFileCount)
            QCOMPARE(readRows(tables[i + 1].first, tables[i + 1].second), QList<QStringList>{{"1"}});
    }
    QCOMPARE(readRows(Db::param, "select * from FparamU") + readRows(Db::prod, "select * from fcamion"), kept);
}

QTEST_MAIN(TestFileInitialisation)
#include "tst_fileinitialisation.moc"
