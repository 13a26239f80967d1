#include "common/sharedvalues.h"
#include "generatedshop.h"
#include "records.h"
#include "stock/productstock.h"
#include "testsupport.h"
#include "treasury/balances.h"
#include "treasury/positions.h"
#include "utilities/backups.h"
#include "utilities/yearclosing.h"

#include <QDir>
#include <QtTest>

namespace {

const QDate closingDay(2026, 12, 12);
const QString automaticBackup = QStringLiteral("121226");

// A small year: three clients (codes 1, 2 and 5), a supplier, one product and every kind of
// movement, a cancelled invoice and a cash reception whose discount exceeds its HT among them.
void theYear()
{
    insertClient(PartnerRecord{.code = 1, .name = QStringLiteral("ALPHA"), .initialBalance = 10000});
    insertClient(PartnerRecord{.code = 2, .name = QStringLiteral("BETA")});
    insertClient(PartnerRecord{.code = 5, .name = QStringLiteral("GAMMA"), .initialBalance = 700});
    insertSupplier(PartnerRecord{.code = 1, .name = QStringLiteral("FOURNISSEUR")});
    insertProduct(ProductRecord{.code = 7, .designation = QStringLiteral("CIMENT"), .initialQuantity = 700});
    exec(Db::param,
        "insert into FParam (MpUser,TauxTva,ModepBr,ModepFac,Sic,Sib) values "
        "('1234',19,'ESPECE','ESPECE',100000,50000)");
    loadParameters();

    insertInvoice(DocumentRecord{.number = 1, .partnerCode = 1, .quantity = 100, .ttc = 30000});
    insertInvoice(
        DocumentRecord{.number = 2, .partnerCode = 2, .quantity = 100, .ttc = 11900, .mode = QStringLiteral("ESPECE")});
    insertInvoice(
        DocumentRecord{.number = 3, .partnerCode = 5, .quantity = 500, .ttc = 4000, .status = QStringLiteral("0")});
    insertClientPayment(PaymentRecord{.number = 1, .partnerCode = 1, .amount = 5000});
    insertReception(DocumentRecord{.number = 1, .partnerCode = 1, .quantity = 1500, .ttc = 20000});
    insertReception(
        DocumentRecord{.number = 2, .partnerCode = 1, .quantity = 100, .ttc = -500, .mode = QStringLiteral("ESPECE")});
    insertSupplierPayment(PaymentRecord{.number = 1, .partnerCode = 1, .amount = 8000});
    exec(Db::brs, "insert into fbrS (Numdoc,DateDoc,DateNum,CodeProd,Qe,Qs,Obs) values (1,'10/03/2024',0,7,300,0,'')");
    exec(Db::brs, "insert into fbrS (Numdoc,DateDoc,DateNum,CodeProd,Qe,Qs,Obs) values (2,'11/03/2024',0,7,0,100,'')");
    insertDeliveryLine(DocumentLineRecord{.number = 1, .partnerCode = 2, .productCode = 7});
    exec(Db::facp, "insert into facp (Numdoc,Codeclient,CodeProd,Qte) values (1,2,7,100)");
    insertCashOperation(OperationRecord{.number = 1, .receipt = 1000});
    insertBankOperation(OperationRecord{.number = 1, .expense = 2000});
}

int movementRows()
{
    int rows = 0;
    for (InitialisableFile file : movementFiles()) {
        const InitialisableFileInfo &table = initialisableFileInfo(file);
        const QByteArray count = QByteArray("select count(*) from ") + table.table;
        rows += readRows(table.connection, count.constData()).value(0).value(0).toInt();
    }
    return rows;
}

// What the user sees of the year's end: every product's stock, every balance, both positions.
struct Figures {
    QList<QPair<qint64, qint64>> stocks;
    QList<QPair<qint64, qint64>> clients;
    QList<QPair<qint64, qint64>> suppliers;
    qint64 cash = 0;
    qint64 bank = 0;
    bool operator==(const Figures &) const = default;
};

Figures shownFigures()
{
    Figures figures;
    const std::vector<ProductStock> stocks = allProductStocks().value();
    for (const ProductStock &stock : stocks)
        figures.stocks.append({stock.product.code, stock.quantities.finalStock()});
    const QList<PartnerBalance> clients = partnerBalances(PartnerKind::Client).value();
    for (const PartnerBalance &balance : clients)
        figures.clients.append({balance.code, balance.balance});
    const QList<PartnerBalance> suppliers = partnerBalances(PartnerKind::Supplier).value();
    for (const PartnerBalance &balance : suppliers)
        figures.suppliers.append({balance.code, balance.balance});
    const TreasuryPositions positions = computePositions().value();
    figures.cash = positions.cash.value().balance;
    figures.bank = positions.bank.value().balance;
    return figures;
}

QList<QStringList> storedOpenings()
{
    return readRows(Db::prod, "select Codeprod, Qi from fprod order by Codeprod")
        + readRows(Db::client, "select Codeclient, Si from fclient order by Codeclient")
        + readRows(Db::four, "select Codefour, si from ffour order by Codefour")
        + readRows(Db::param, "select Sic, Sib from FParam");
}

} // namespace

class TestYearClosing : public QObject {
    Q_OBJECT
private slots:
    void closingCarriesTheYearForward();
    void figuresReadTheSameAcrossTheClosing();
    void secondClosingChangesNothing();
    void failedBackupClosesNothing();
    void failedStepStopsAndNamesTheBackup();
    void stoppedClosingIsNotRunAgainOnTopOfItself();
    void closingOfANewDataKeepsTheEmptyAccessCode();
};

void TestYearClosing::closingCarriesTheYearForward()
{
    TestDatabase db;
    theYear();
    QCOMPARE(productStock(QStringLiteral("7")), 2300);
    QVERIFY(checkClosing().isDone());

    QList<ClosingStep> steps;
    QVERIFY(closeYear(automaticBackup, [&](ClosingStep step) { steps.append(step); }).isDone());
    // Each of the thirteen files backed up, then the steps in their order.
    const QList<ClosingStep> writes{ClosingStep::Stocks, ClosingStep::Clients, ClosingStep::Suppliers,
        ClosingStep::Positions, ClosingStep::Movements};
    QCOMPARE(steps, QList<ClosingStep>(13, ClosingStep::Backup) + writes);

    QCOMPARE(readRows(Db::prod, "select Codeprod, Qi from fprod"), (QList<QStringList>{{"7", "2300"}}));
    QCOMPARE(productStock(QStringLiteral("7")), 2300);
    // Credit invoices raise a balance, payments lower it; a cash invoice and a cancelled one leave
    // it, and the codes 3 and 4 that belong to nobody change nothing.
    QCOMPARE(readRows(Db::client, "select Codeclient, Si from fclient order by Codeclient"),
        (QList<QStringList>{{"1", "35000"}, {"2", "0"}, {"5", "700"}}));
    QCOMPARE(readRows(Db::four, "select Codefour, si from ffour"), (QList<QStringList>{{"1", "-12000"}}));
    // Cash: 1 000.00 + 119.00 invoiced + 10.00 operation + 50.00 received − (−5.00 + 80.00 paid);
    // the reception below zero counts as it does in the position shown.
    QCOMPARE(readRows(Db::param, "select Sic, Sib from FParam"), (QList<QStringList>{{"110400", "48000"}}));
    QCOMPARE(sharedValues().initialCashBalance, QStringLiteral("110400"));
    QCOMPARE(sharedValues().initialBankBalance, QStringLiteral("48000"));
    QCOMPARE(movementRows(), 0);
    // The old year is kept in the automatic backup.
    QVERIFY(listBackups(2026).contains(automaticBackup));
    QCOMPARE(checkDatabaseFile(QDir(backupFolder(automaticBackup)).filePath("facv.db"), databaseFiles()[5]), QString());
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestYearClosing::figuresReadTheSameAcrossTheClosing()
{
    GeneratedShop shop(ShopScale::Small, 7);
    loadParameters();
    // A cash reception whose discount exceeds its HT, as happens.
    insertReceptionSettlement(SettlementRecord{
        .number = 999999, .ht = 1000, .discount = 1500, .ttc = -500, .mode = QStringLiteral("ESPECE")});
    QVERIFY(movementRows() > 0);
    const Figures before = shownFigures();

    QVERIFY(closeYear(automaticBackup).isDone());
    QCOMPARE(movementRows(), 0);
    const Figures after = shownFigures();
    QCOMPARE(after.stocks, before.stocks);
    QCOMPARE(after.clients, before.clients);
    QCOMPARE(after.suppliers, before.suppliers);
    QCOMPARE(after.cash, before.cash);
    QCOMPARE(after.bank, before.bank);
    QVERIFY(shop.dialogs.shown.isEmpty());
}

void TestYearClosing::secondClosingChangesNothing()
{
    TestDatabase db;
    theYear();
    QVERIFY(closeYear(automaticBackup).isDone());
    const QList<QStringList> openings = storedOpenings();

    const Outcome again = closeYear(nextAutomaticBackupName(closingDay.addDays(1)));
    QVERIFY(again.isRefused());
    QCOMPARE(again.title(), QStringLiteral("Info"));
    QCOMPARE(again.message(),
        QStringLiteral("L'exercice est déjà clôturé : il ne reste aucun document ni aucun mouvement à clôturer."));
    QCOMPARE(storedOpenings(), openings);
    // No backup either.
    QCOMPARE(listBackups(2026), QStringList{automaticBackup});
}

void TestYearClosing::failedBackupClosesNothing()
{
    TestDatabase db;
    theYear();
    const QList<QStringList> openings = storedOpenings();
    const int movements = movementRows();

    Outcome outcome = Outcome::done();
    {
        LockHolder holder(db.dataFolder(), Db::bank, LockKind::Exclusive);
        outcome = closeYear(automaticBackup);
    }
    QVERIFY(outcome.isRefused());
    QCOMPARE(outcome.title(), QStringLiteral("Erreur"));
    QVERIFY2(
        outcome.message().endsWith(QStringLiteral("\nL'exercice n'a pas été clôturé.")), qPrintable(outcome.message()));
    QVERIFY(outcome.message().contains(QDir::toNativeSeparators(backupFolder(automaticBackup))));
    QCOMPARE(storedOpenings(), openings);
    QCOMPARE(movementRows(), movements);
    QVERIFY(listBackups(2026).isEmpty());
}

void TestYearClosing::failedStepStopsAndNamesTheBackup()
{
    TestDatabase db;
    theYear();
    const QList<QStringList> openings = storedOpenings();
    const Figures before = shownFigures();
    const int movements = movementRows();

    Outcome outcome = Outcome::done();
    {
        // Another program writing to the suppliers' file: the third step cannot be stored.
        LockHolder holder(db.dataFolder(), Db::four, LockKind::Write);
        outcome = closeYear(automaticBackup);
    }
    QVERIFY(outcome.isRefused());
    QCOMPARE(outcome.message(),
        QStringLiteral("La clôture de l'exercice s'est arrêtée à l'étape « soldes des fournisseurs », qui n'a pas pu "
                       "être enregistrée. Les étapes précédentes sont enregistrées.\nPour retrouver les données "
                       "d'avant la clôture, restaurez la sauvegarde 121226 (onglet RESTAURATION)."));
    // It stopped there: the suppliers, positions and movements are untouched.
    QCOMPARE(readRows(Db::four, "select si from ffour"), QList<QStringList>{{"0"}});
    QCOMPARE(readRows(Db::param, "select Sic, Sib from FParam"), (QList<QStringList>{{"100000", "50000"}}));
    QCOMPARE(movementRows(), movements);

    // The backup it names brings the year back whole.
    QVERIFY(restoreBackup(automaticBackup).isDone());
    QCOMPARE(storedOpenings(), openings);
    QCOMPARE(shownFigures(), before);
}

// Another program writing to the parameters' file stops the closing at the cash and bank
// balances, after the stocks and partners' balances were stored. Pressing "Clôturer" again must
// not carry those figures a second time, nor replace the backup that is the way back.
void TestYearClosing::stoppedClosingIsNotRunAgainOnTopOfItself()
{
    TestDatabase db;
    theYear();
    const QList<QStringList> openings = storedOpenings();
    const Figures before = shownFigures();

    Outcome outcome = Outcome::done();
    {
        LockHolder holder(db.dataFolder(), Db::param, LockKind::Write);
        outcome = closeYear(automaticBackup);
    }
    QVERIFY(outcome.message().startsWith(
        QStringLiteral("La clôture de l'exercice s'est arrêtée à l'étape « soldes de caisse et de banque »")));
    const QList<QStringList> halfClosed = storedOpenings();
    QCOMPARE(readRows(Db::prod, "select Qi from fprod"), QList<QStringList>{{"2300"}});
    QVERIFY(halfClosed != openings);

    const QString refusal = QStringLiteral(
        "Une clôture de l'exercice s'est arrêtée avant la fin : une partie des chiffres reportés est déjà enregistrée "
        "et serait comptée deux fois.\nRestaurez d'abord la sauvegarde 121226 (onglet RESTAURATION), puis clôturez à "
        "nouveau.");
    // Whatever day it is tried again, and after a restart.
    for (const QDate &day : {closingDay, closingDay.addDays(1)}) {
        const Outcome again = closeYear(nextAutomaticBackupName(day));
        QVERIFY(again.isRefused());
        QCOMPARE(again.title(), QStringLiteral("Erreur"));
        QCOMPARE(again.message(), refusal);
        QCOMPARE(checkClosing().message(), refusal);
        closeDatabases();
        QCOMPARE(openDatabases(db.dataFolder(), 200), QString());
    }
    QCOMPARE(storedOpenings(), halfClosed);
    QCOMPARE(listBackups(2026), QStringList{automaticBackup});

    // The backup named brings the year back and lets it be closed once, as if nothing had stopped.
    QVERIFY(restoreBackup(automaticBackup).isDone());
    QCOMPARE(storedOpenings(), openings);
    QVERIFY(!stoppedClosingBackup());
    QVERIFY(checkClosing().isDone());
    QVERIFY(closeYear(nextAutomaticBackupName(closingDay)).isDone());
    QCOMPARE(shownFigures(), before);
    QCOMPARE(readRows(Db::prod, "select Qi from fprod"), QList<QStringList>{{"2300"}});
    QCOMPARE(readRows(Db::client, "select Codeclient, Si from fclient order by Codeclient"),
        (QList<QStringList>{{"1", "35000"}, {"2", "0"}, {"5", "700"}}));
    QCOMPARE(listBackups(2026), (QStringList{automaticBackup, automaticBackup + QStringLiteral("-2")}));
}

// A new Data folder has no parameter row, and the empty code opens the program: the row the
// closing writes for the balances keeps that code.
void TestYearClosing::closingOfANewDataKeepsTheEmptyAccessCode()
{
    TestDatabase db;
    sharedValues() = SharedValues{};
    loadParameters();
    insertCashOperation(OperationRecord{.number = 1, .receipt = 1000});
    insertBankOperation(OperationRecord{.number = 1, .expense = 2000});

    QVERIFY(closeYear(automaticBackup).isDone());
    QCOMPARE(readRows(Db::param, "select MpUser, TauxTva, ModepBr, ModepFac, Sic, Sib from FParam"),
        (QList<QStringList>{{"", "19", "A TERME", "A TERME", "1000", "-2000"}}));
    sharedValues() = SharedValues{};
    loadParameters();
    QCOMPARE(sharedValues().accessCode, QString());
    QCOMPARE(sharedValues().initialCashBalance, QStringLiteral("1000"));
}

QTEST_MAIN(TestYearClosing)
#include "tst_yearclosing.moc"
