#include "documents/numberlists.h"
#include "pagefixture.h"
#include "records.h"
#include "stock/receptionpage.h"
#include "stock/receptions.h"
#include "testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTreeWidget>

// Receptions under faults a shop meets: another program holding a lock on one of the files, and
// the program killed in the middle of its work. Whatever happens, the user is told once, nothing
// half-done is stored, and every reception stays consistent with itself.

namespace {

// Run as a child process: enters receptions without end, with new suppliers and products,
// replaced and deleted lines and saved totals, until it is killed.
constexpr const char *workerVariable = "SELVANO_RECEPTION_WORKER";

int enterReceptionsUntilKilled(const QString &dataFolder, quint32 seed)
{
    if (!openDatabases(dataFolder).isEmpty())
        return 1;
    QRandomGenerator random(seed);
    for (;;) {
        const qint64 number = random.bounded(1, 30);
        ReceptionHeader header;
        header.number = number;
        header.date = QStringLiteral("05/03/2024");
        header.supplierName = QStringLiteral("FOURNISSEUR %1").arg(random.bounded(5));
        header.paymentMode = QStringLiteral("ESPECE");
        header.costs = random.bounded(1000);
        header.discount = random.bounded(100);
        header.truck = QStringLiteral("CAMION %1").arg(random.bounded(3));
        switch (random.bounded(4)) {
        case 0:
            deleteReceptionLine(header, random.bounded(1, 12));
            break;
        case 1:
            saveReception(header);
            break;
        default: {
            ReceptionLineEntry line;
            line.family = QStringLiteral("F");
            line.reference = QStringLiteral("R");
            line.designation = QStringLiteral("PRODUIT %1").arg(random.bounded(12));
            line.unit = QStringLiteral("U");
            line.quantity = random.bounded(100, 10000);
            line.unitPrice = random.bounded(100, 100000);
            addReceptionLine(header, line);
        }
        }
    }
}

// Every reception with product lines has one settlement line agreeing with them, and every row
// points at a supplier and products that exist. The failures, one per line.
QStringList inconsistencies()
{
    QStringList found;
    const QList<QStringList> receptions = readRows(Db::br,
        "select numdoc, sum(case when codeprod<>9999 then mnt else 0 end), "
        "sum(case when codeprod<>9999 then 1 else 0 end), sum(case when codeprod=9999 then 1 else 0 end), "
        "max(case when codeprod=9999 then ht end), max(case when codeprod=9999 then ttc - frais + remise end), "
        "count(distinct codefour) from fbr group by numdoc");
    for (const QStringList &r : receptions) {
        const bool agrees = r[2] != QLatin1String("0") && r[3] == QLatin1String("1") && r[4] == r[1] && r[5] == r[1]
            && r[6] == QLatin1String("1");
        if (!agrees)
            found << QStringLiteral("reception %1: %2").arg(r[0], r.join(QLatin1Char(' ')));
    }
    for (const QStringList &row : readRows(Db::br, "select distinct codefour from fbr")) {
        if (readRows(Db::four, "select 1 from ffour where codefour=?", {row[0]}).isEmpty())
            found << QStringLiteral("supplier %1 missing").arg(row[0]);
    }
    for (const QStringList &row : readRows(Db::br, "select distinct codeprod from fbr where codeprod<>9999")) {
        if (readRows(Db::prod, "select 1 from fprod where codeprod=?", {row[0]}).isEmpty())
            found << QStringLiteral("product %1 missing").arg(row[0]);
    }
    return found;
}

struct Tab : PageFixture<ReceptionPage> {
    void open()
    {
        PageFixture::open([](ReceptionPage &page) { fillReceptionNumbers(page.numberBox); });
    }
};

} // namespace

class TestReceptionFaults : public QObject {
    Q_OBJECT

private slots:
    void lockedFileStoresNothing_data();
    void lockedFileStoresNothing();
    void killedMidWorkLeavesEveryReceptionConsistent();
};

void TestReceptionFaults::lockedFileStoresNothing_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<int>("lock");
    QTest::addColumn<QString>("supplier");
    QTest::addColumn<QString>("designation");
    // Known supplier and product: only the reception file is written, and it is busy.
    QTest::newRow("reception file busy") << int(Db::br) << int(LockKind::Write) << "DUPONT"
                                         << "VIS";
    // The product cannot even be read: its failed lookup is no "new product".
    QTest::newRow("product file unreadable") << int(Db::prod) << int(LockKind::Exclusive) << "DUPONT"
                                             << "VIS";
    QTest::newRow("supplier file unreadable") << int(Db::four) << int(LockKind::Exclusive) << "DUPONT"
                                              << "VIS";
    // A new product has nowhere to go.
    QTest::newRow("product file busy") << int(Db::prod) << int(LockKind::Write) << "DUPONT"
                                       << "CLOU";
    QTest::newRow("supplier file busy") << int(Db::four) << int(LockKind::Write) << "NOUVEAU"
                                        << "VIS";
}

void TestReceptionFaults::lockedFileStoresNothing()
{
    QFETCH(int, file);
    QFETCH(int, lock);
    QFETCH(QString, supplier);
    QFETCH(QString, designation);
    Tab tab;
    insertSupplier({.code = 1, .name = QStringLiteral("DUPONT")});
    insertProduct({.code = 1,
        .family = QStringLiteral("F"),
        .reference = QStringLiteral("R"),
        .designation = QStringLiteral("CIMENT")});
    insertProduct({.code = 2,
        .family = QStringLiteral("F"),
        .reference = QStringLiteral("R"),
        .designation = QStringLiteral("VIS")});
    tab.open();
    ReceptionPage &page = tab.p();
    click(page.newReceptionButton);
    typeInto(page.supplierEdit, supplier);
    typeInto(page.familyEdit, QStringLiteral("F"));
    typeInto(page.referenceEdit, QStringLiteral("R"));
    typeInto(page.designationEdit, designation);
    typeInto(page.quantityEdit, QStringLiteral("2"));
    typeInto(page.unitPriceEdit, QStringLiteral("150"));
    tab.db.dialogs.clear();

    LockHolder holder(tab.db.dataFolder(), static_cast<Db::Connection>(file), static_cast<LockKind>(lock));
    QVERIFY(holder.isLocked());
    click(page.validateButton);
    holder.release();

    // One box, telling what the file said; nothing stored anywhere; the screen as it was.
    QCOMPARE(tab.db.dialogs.messages().size(), 1);
    QVERIFY2(tab.db.dialogs.messages().constFirst().startsWith(QStringLiteral("Erreur|database is locked")),
        qPrintable(tab.db.dialogs.messages().constFirst()));
    QCOMPARE(readRows(Db::br, "select * from fbr").size(), 0);
    QCOMPARE(readRows(Db::four, "select four from ffour"), (QList<QStringList>{{"DUPONT"}}));
    QCOMPARE(readRows(Db::prod, "select prod from fprod order by codeprod"), (QList<QStringList>{{"CIMENT"}, {"VIS"}}));
    QCOMPARE(page.linesList->topLevelItemCount(), 0);
    QCOMPARE(itemsOf(page.numberBox), QStringList());
    QCOMPARE(page.designationEdit->text(), designation);
    QCOMPARE(page.quantityEdit->text(), QStringLiteral("2"));
    QCOMPARE(page.totalHtEdit->text(), QString());
}

void TestReceptionFaults::killedMidWorkLeavesEveryReceptionConsistent()
{
    TestDatabase db;
    constexpr int kills = 40;
    QRandomGenerator random(7);
    for (int kill = 0; kill < kills; ++kill) {
        QProcess worker;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(workerVariable), db.dataFolder());
        environment.insert(QStringLiteral("SELVANO_WORKER_SEED"), QString::number(kill));
        worker.setProcessEnvironment(environment);
        worker.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(worker.waitForStarted());
        QTest::qWait(random.bounded(150, 600));
        worker.kill();
        worker.waitForFinished();
        // What the program left behind, read through fresh connections as the next start would.
        closeDatabases();
        QCOMPARE(openDatabases(db.dataFolder()), QString());
        const QStringList found = inconsistencies();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
    // The work did happen between the kills.
    QVERIFY(readRows(Db::br, "select distinct numdoc from fbr").size() > 3);
    QCOMPARE(db.dialogs.messages(), QStringList());
}

int main(int argc, char *argv[])
{
    const QByteArray workerFolder = qgetenv(workerVariable);
    if (!workerFolder.isEmpty()) {
        QCoreApplication app(argc, argv);
        return enterReceptionsUntilKilled(
            QString::fromLocal8Bit(workerFolder), qgetenv("SELVANO_WORKER_SEED").toUInt());
    }
    QApplication app(argc, argv);
    TestReceptionFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_receptionfaults.moc"
