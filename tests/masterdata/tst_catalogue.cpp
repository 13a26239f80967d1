/*
 * Checks that the designation and client-name proposals follow the data files. The tests cover
 * inserts and deletes made through this program's connection or through execElsewhere, and a
 * switch to another data folder that reuses a product code.
 */
#include "masterdata/catalogue.h"
#include "records.h"
#include "testsupport.h"

#include <QDir>
#include <QTest>

namespace {

// Each designation proposal as its code and text, from the value of proposeDesignations' result.
QStringList designations(const QString &typed)
{
    QStringList texts;
    const QList<Proposal> proposals = proposeDesignations(typed).value();
    for (const Proposal &proposal : proposals)
        texts << QString::number(proposal.code) + u' ' + proposal.text;
    return texts;
}

// Client name proposals as their text alone.
QStringList clientNames(const QString &typed)
{
    QStringList texts;
    const QList<Proposal> proposals = proposePartnerNames(PartnerKind::Client, typed).value();
    for (const Proposal &proposal : proposals)
        texts << proposal.text;
    return texts;
}

} // namespace

// The type-ahead lists are held in memory: they must never propose what the files no longer
// hold, nor miss what they now hold, whoever wrote it.
class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void proposalsFollowTheFiles_data();
    void proposalsFollowTheFiles();
    void anotherDataFolderIsReadAfresh();
};

void TestCatalogue::proposalsFollowTheFiles_data()
{
    QTest::addColumn<bool>("elsewhere");
    QTest::newRow("written by this program") << false;
    QTest::newRow("written by another program") << true;
}

void TestCatalogue::proposalsFollowTheFiles()
{
    QFETCH(bool, elsewhere);
    TestDatabase db;
    insertProduct(ProductRecord{.code = 1, .designation = QStringLiteral("VIS A BOIS")});
    insertProduct(ProductRecord{.code = 2, .designation = QStringLiteral("CIMENT")});
    insertClient(PartnerRecord{.code = 1, .name = QStringLiteral("DUPONT")});
    QCOMPARE(designations(QStringLiteral("VIS")), QStringList{"1 VIS A BOIS"});
    QCOMPARE(clientNames(QStringLiteral("DU")), QStringList{"DUPONT"});

    // Runs the same statement either through this program's connection or through execElsewhere on
    // the data folder, depending on the data row.
    const auto write = [&](Db::Connection connection, const char *statement) {
        if (elsewhere)
            execElsewhere(db.dataFolder(), connection, QString::fromUtf8(statement));
        else
            exec(connection, statement);
    };
    // A lower-case designation is added, VIS A BOIS is deleted and a second DU name is added. The
    // new designation must come back in capitals and the deleted one must be gone.
    write(Db::prod, "insert into fprod (Codeprod, Prod) values (3, 'vis a metaux')");
    write(Db::prod, "delete from fprod where Codeprod=1");
    write(Db::client, "insert into fclient (Codeclient, client) values (2, 'DURAND')");
    QCOMPARE(designations(QStringLiteral("VIS")), QStringList{"3 VIS A METAUX"});
    QCOMPARE(clientNames(QStringLiteral("DU")), (QStringList{"DUPONT", "DURAND"}));
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestCatalogue::anotherDataFolderIsReadAfresh()
{
    TestDatabase db;
    insertProduct(ProductRecord{.code = 1, .designation = QStringLiteral("VIS")});
    // Fills the proposals from the first folder before the switch.
    QCOMPARE(designations(QStringLiteral("V")), QStringList{"1 VIS"});
    // The same number of changes in another folder must not pass for the same file.
    const QString other = QDir(db.folder()).filePath(QStringLiteral("Autre"));
    QVERIFY(makeDataFolder(other));
    // Opening the new folder must return an empty string.
    QCOMPARE(openDatabases(other, 200), QString());
    insertProduct(ProductRecord{.code = 1, .designation = QStringLiteral("VERRE")});
    // The same code 1 in the new folder must give VERRE, not the VIS read from the first folder.
    QCOMPARE(designations(QStringLiteral("V")), QStringList{"1 VERRE"});
}

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
