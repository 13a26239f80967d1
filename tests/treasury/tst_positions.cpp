/*
 * Tests the cash and bank positions: each sums documents, operations and payments from several
 * tables, adds the initial balance held in memory, and can carry the result forward into the
 * parameter row. Seeding helpers write raw rows into each table. movements() seeds a full mix of
 * amounts that count and amounts that do not, and the position data rows trace that mix to fixed
 * totals. Other tests check how the initial balance is typed, stored and kept in memory, and that
 * a sum or a balance too large for qint64 gives no position and stores nothing.
 */
#include "common/conversions.h"
#include "common/sharedvalues.h"
#include "testsupport.h"
#include "treasury/positions.h"

#include <QTest>

#include <limits>

namespace {

// Each invoice is two rows: a product line and a total line with code 9999 that carries ttc and
// the mode. A status of "0" is how an invoice is kept out of the cash sum.
void invoice(int number, qint64 ttc, const QString &mode, const QString &status = QStringLiteral("1"))
{
    // A product line carries no total and no mode: it never counts.
    exec(Db::facv,
        "insert into facv (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt,statut) values "
        "(?,'10/03/2024',738838,1,7,'U','100','100','100',?)",
        {qint64(number), status});
    exec(Db::facv,
        "insert into facv "
        "(Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt,ht,taux,tva,timbre,ttc,modep,statut) "
        "values (?,'10/03/2024',738838,1,9999,'','0','0','0',?,'0','0','0',?,?,?)",
        {qint64(number), ttc, ttc, mode, status});
}

// Receptions mirror invoices: a product line, then a 9999 total line with ttc and mode, with no
// status column.
void reception(int number, qint64 ttc, const QString &mode)
{
    exec(Db::br,
        "insert into fbr (Numdoc,DateDoc,DateNum,CodeFour,CodeProd,Um,Qte,Pu,Mnt) values "
        "(?,'10/03/2024',738838,1,7,'U','100','100','100')",
        {qint64(number)});
    exec(Db::br,
        "insert into fbr (Numdoc,DateDoc,DateNum,CodeFour,CodeProd,Um,Qte,Pu,Mnt,ht,frais,remise,ttc,modep) values "
        "(?,'10/03/2024',738838,1,9999,'','0','0','0',?,'0','0',?,?)",
        {qint64(number), ttc, ttc, mode});
}

// Writes to fcaisse for the cash connection and to fbank for any other connection.
void operation(Db::Connection connection, int number, qint64 receipt, qint64 expense)
{
    if (connection == Db::caisse)
        exec(connection,
            "insert into fcaisse (Numdoc,DateDoc,DateNum,rec,dep,obs) values (?,'10/03/2024',738838,?,?,'X')",
            {qint64(number), receipt, expense});
    else
        exec(connection,
            "insert into fbank (Numdoc,DateDoc,DateNum,rec,dep,obs) values (?,'10/03/2024',738838,?,?,'X')",
            {qint64(number), receipt, expense});
}

// Writes to fverclient for the client connection and to fVerFour for any other, always for partner
// 1.
void payment(Db::Connection connection, int number, qint64 amount, const QString &mode)
{
    if (connection == Db::verclient)
        exec(connection,
            "insert into fverclient (Numdoc,DateDoc,DateNum,CodeClient,mnt,Modep,obs) values "
            "(?,'10/03/2024',738838,1,?,?,'')",
            {qint64(number), amount, mode});
    else
        exec(connection,
            "insert into fVerFour (Numdoc,DateDoc,DateNum,Codefour,mnt,Modep,obs) values "
            "(?,'10/03/2024',738838,1,?,?,'')",
            {qint64(number), amount, mode});
}

// Stores one parameter row. Sic holds the cash initial balance and Sib the bank one, in
// hundredths.
void parameterRow(qint64 cash, qint64 bank)
{
    exec(Db::param,
        "insert into FParam (MpUser,TauxTva,ModepBr,ModepFac,Sic,Sib) values ('1234','7','ESPECE','ESPECE',?,?)",
        {cash, bank});
}

// Every kind of money movement, cash and bank, counted or not.
void movements()
{
    // Counted in cash. Invoice 2 is not, because its status is "0", and invoice 5's negative total
    // counts: 120190 − 1000 = 119190.
    invoice(1, 120190, QStringLiteral("ESPECE"));
    invoice(2, 50000, QStringLiteral("ESPECE"), QStringLiteral("0"));
    // Mixed-case cheque and transfer modes still count as bank money. "A TERME" counts in neither
    // position.
    invoice(3, 30000, QStringLiteral("Chèque n° 12"));
    invoice(4, 70000, QStringLiteral("A TERME"));
    invoice(5, -1000, QStringLiteral("ESPECE"));
    invoice(6, -500, QStringLiteral("Virement n° 7"));
    reception(1, 40000, QStringLiteral("ESPECE"));
    reception(2, 25000, QStringLiteral("Chèque n° 5"));
    reception(3, 90000, QStringLiteral("A TERME"));
    reception(4, -2000, QStringLiteral("ESPECE"));
    operation(Db::caisse, 1, 10000, 0);
    operation(Db::caisse, 2, 0, 3000);
    // Negative receipts and expenses are left out of the operation sums: cash receipts stay 10000
    // and expenses 3000.
    operation(Db::caisse, 3, -500, 0);
    operation(Db::caisse, 4, 0, -700);
    operation(Db::bank, 1, 80000, 0);
    operation(Db::bank, 2, 0, 15000);
    // Both amounts are -1, so this bank operation adds nothing either way.
    operation(Db::bank, 3, -1, -1);
    payment(Db::verclient, 1, 5000, QStringLiteral("ESPECE"));
    payment(Db::verclient, 2, 6000, QStringLiteral("CHEQUE N° 123"));
    payment(Db::verclient, 3, 7000, QStringLiteral("VIREMENT N° 45"));
    payment(Db::verFour, 1, 2000, QStringLiteral("ESPECE"));
    payment(Db::verFour, 2, 3000, QStringLiteral("CHEQUE N° 9"));
}

// Returns a reference so tests can both set and read the text balance that positions start from.
QString &initialInMemory(TreasuryAccount account)
{
    return account == TreasuryAccount::Cash ? sharedValues().initialCashBalance : sharedValues().initialBankBalance;
}

// Used to push a sum or a balance past what qint64 can hold.
constexpr qint64 largest = std::numeric_limits<qint64>::max();

} // namespace

// Lets QTest data columns and QFETCH carry TreasuryAccount.
Q_DECLARE_METATYPE(TreasuryAccount)

class TestPositions : public QObject {
    Q_OBJECT

private slots:
    void init();
    void position_data();
    void position();
    void bothPositionsAtOnce();
    void emptyTablesShowTheInitialBalance();
    void positionUsesTheInitialBalanceInMemory();
    void failedSumGivesNoPosition_data();
    void failedSumGivesNoPosition();
    void typedInitialBalance_data();
    void typedInitialBalance();
    void setInitialBalance_data();
    void setInitialBalance();
    void refusedWriteKeepsTheBalanceInMemory_data();
    void refusedWriteKeepsTheBalanceInMemory();
    void carryForwardStoresTheBalance_data();
    void carryForwardStoresTheBalance();
    void carryForwardOfBothIsOneWrite();
    void failedCarryForwardStoresNothing();
};

// Clears in-memory initial balances so each test sets its own.
void TestPositions::init()
{
    sharedValues() = SharedValues{};
}

void TestPositions::position_data()
{
    QTest::addColumn<TreasuryAccount>("account");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QList<qint64>>("sums"); // invoices, operations in, clients, receptions, operations out, suppliers
    QTest::addColumn<qint64>("balance");

    // Cash: 150000 + (119190 + 10000 + 5000) − (38000 + 3000 + 2000) = 241190. Reception 4's -2000
    // counts, so receptions are 40000 − 2000.
    QTest::newRow("cash") << TreasuryAccount::Cash << "150000" << QList<qint64>{119190, 10000, 5000, 38000, 3000, 2000}
                          << 241190LL;
    // Bank: -20000 + (29500 + 80000 + 13000) − (25000 + 15000 + 3000) = 59500, with invoices 30000
    // − 500 and client payments 6000 + 7000.
    QTest::newRow("bank") << TreasuryAccount::Bank << "-20000" << QList<qint64>{29500, 80000, 13000, 25000, 15000, 3000}
                          << 59500LL;
}

void TestPositions::position()
{
    QFETCH(TreasuryAccount, account);
    QFETCH(QString, initial);
    QFETCH(QList<qint64>, sums);
    QFETCH(qint64, balance);

    TestDatabase db;
    movements();
    // The text form is what the position reads: initialText keeps it and initial is its toInteger
    // value.
    initialInMemory(account) = initial;

    const std::optional<TreasuryPosition> p = computePosition(account);
    QVERIFY(p);
    QCOMPARE(p->initial, toInteger(initial));
    QCOMPARE(p->initialText, initial);
    QCOMPARE((QList<qint64>{p->invoices, p->operationReceipts, p->clientPayments, p->receptions, p->operationExpenses,
                 p->supplierPayments}),
        sums);
    // Receipts are the first three sums and expenses the last three.
    QCOMPARE(p->receipts, sums[0] + sums[1] + sums[2]);
    QCOMPARE(p->expenses, sums[3] + sums[4] + sums[5]);
    QCOMPARE(p->balance, balance);
    QVERIFY(db.dialogs.shown.isEmpty());
}

// computePositions must match the two single computations, and a failure in one account must not
// hide the other.
void TestPositions::bothPositionsAtOnce()
{
    TestDatabase db;
    movements();
    sharedValues().initialCashBalance = QStringLiteral("150000");
    sharedValues().initialBankBalance = QStringLiteral("-20000");
    const std::optional<TreasuryPositions> both = computePositions();
    QVERIFY(both);
    QVERIFY(both->cash && both->bank);
    QCOMPARE(both->cash->balance, 241190);
    QCOMPARE(both->bank->balance, 59500);
    QCOMPARE(positionFigures(*both->cash), positionFigures(*computeCashPosition()));
    QCOMPARE(positionFigures(*both->bank), positionFigures(*computeBankPosition()));

    // One overflowing position leaves the other.
    operation(Db::caisse, 5, largest - 10000, 0);
    // The cash receipts now total exactly largest, so adding the initial balance overflows the
    // cash balance, while bank stays 59500.
    const std::optional<TreasuryPositions> overflowing = computePositions();
    QVERIFY(overflowing);
    QVERIFY(!overflowing->cash);
    QCOMPARE(overflowing->bank->balance, 59500);

    // Supplier payments feed both accounts, so without this table neither can be computed and the
    // whole result is empty.
    exec(Db::verFour, "drop table fVerFour");
    QVERIFY(!computePositions());
}

void TestPositions::emptyTablesShowTheInitialBalance()
{
    TestDatabase db;
    sharedValues().initialCashBalance = QStringLiteral("150000");
    // With no rows, receipts and expenses are 0. The figures show 150000 hundredths as "1 500.00".
    const std::optional<TreasuryPosition> cash = computeCashPosition();
    QVERIFY(cash);
    QCOMPARE(positionFigures(*cash),
        (std::array<QString, 4>{
            QStringLiteral("1 500.00"), QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("1 500.00")}));

    // Never loaded: an empty text counts as 0.
    const std::optional<TreasuryPosition> bank = computeBankPosition();
    QVERIFY(bank);
    QCOMPARE(bank->balance, 0);
    QCOMPARE(positionFigures(*bank)[0], QStringLiteral("0.00"));
}

// Stored Sic and Sib differ from the values in memory, and the position follows memory only.
void TestPositions::positionUsesTheInitialBalanceInMemory()
{
    TestDatabase db;
    parameterRow(999900, 888800);
    sharedValues().initialCashBalance = QStringLiteral("2500");
    sharedValues().initialBankBalance = QStringLiteral("-2500");
    QCOMPARE(computeCashPosition()->balance, 2500);
    QCOMPARE(computeBankPosition()->balance, -2500);
    // The last figure is the balance: -2500 hundredths read as "-25.00".
    QCOMPARE(positionFigures(*computeBankPosition())[3], QStringLiteral("-25.00"));
}

void TestPositions::failedSumGivesNoPosition_data()
{
    QTest::addColumn<TreasuryAccount>("account");
    QTest::addColumn<int>("connection");
    QTest::addColumn<QString>("table");

    QTest::newRow("cash invoices") << TreasuryAccount::Cash << int(Db::facv) << "facv";
    QTest::newRow("cash operations") << TreasuryAccount::Cash << int(Db::caisse) << "fcaisse";
    QTest::newRow("bank operations") << TreasuryAccount::Bank << int(Db::bank) << "fbank";
    QTest::newRow("bank receptions") << TreasuryAccount::Bank << int(Db::br) << "fbr";
    QTest::newRow("bank supplier payments") << TreasuryAccount::Bank << int(Db::verFour) << "fVerFour";
}

// Dropping any one table that feeds the account makes both the position and its carry-forward
// return nothing.
void TestPositions::failedSumGivesNoPosition()
{
    QFETCH(TreasuryAccount, account);
    QFETCH(int, connection);
    QFETCH(QString, table);

    TestDatabase db;
    // The table name comes from the data row, so the statement is built at run time.
    const QByteArray drop = "drop table " + table.toLatin1();
    exec(Db::Connection(connection), drop.constData());
    QVERIFY(!computePosition(account));
    QVERIFY(!carryForwardPosition(account));
}

// hundredths is the value typed text gives: "1500" becomes 150000 and "1 500.50" becomes 150050.
// Letters or empty text give 0.
void TestPositions::typedInitialBalance_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("hundredths");

    QTest::newRow("whole") << "1500" << 150000LL;
    QTest::newRow("display text") << "1 500.50" << 150050LL;
    QTest::newRow("negative") << "-25" << -2500LL;
    QTest::newRow("letters") << "abc" << 0LL;
    QTest::newRow("empty") << "" << 0LL;
}

void TestPositions::typedInitialBalance()
{
    QFETCH(QString, typed);
    QFETCH(qint64, hundredths);
    // The global qualifier calls the free function, not this test slot of the same name.
    QCOMPARE(::typedInitialBalance(typed), hundredths);
}

// Sic and Sib are the last two columns of each expected row.
void TestPositions::setInitialBalance_data()
{
    QTest::addColumn<TreasuryAccount>("account");
    QTest::addColumn<bool>("rowExists");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QStringList>("row");

    // The stored row holds 1234, 7 %, ESPECE, ESPECE, Sic -5000, Sib 1.
    QTest::newRow("cash over a negative balance")
        << TreasuryAccount::Cash << true << 150000LL << QStringList{"1234", "7", "ESPECE", "ESPECE", "150000", "1"};
    QTest::newRow("bank over 0.01") << TreasuryAccount::Bank << true << -2500LL
                                    << QStringList{"1234", "7", "ESPECE", "ESPECE", "-5000", "-2500"};
    // The row written keeps the code that opened the program: the empty one, with no row.
    QTest::newRow("cash into an empty table") << TreasuryAccount::Cash << false << 150000LL
                                              << QStringList{"", "19", "A TERME", "A TERME", "150000", "0"};
    QTest::newRow("bank into an empty table")
        << TreasuryAccount::Bank << false << 7LL << QStringList{"", "19", "A TERME", "A TERME", "0", "7"};
}

void TestPositions::setInitialBalance()
{
    QFETCH(TreasuryAccount, account);
    QFETCH(bool, rowExists);
    QFETCH(qint64, value);
    QFETCH(QStringList, row);

    TestDatabase db;
    if (rowExists)
        parameterRow(-5000, 1);
    // As at start.
    sharedValues() = SharedValues{};
    // Loads the parameters as at program start, so the written row can carry values held in memory
    // when the table had no row.
    loadParameters();
    // Only the chosen column changes: the other keeps its stored value, or 0 when a row had to be
    // inserted.
    const bool stored = account == TreasuryAccount::Cash ? setCashInitialBalance(value) : setBankInitialBalance(value);
    QVERIFY(stored);
    QCOMPARE(readRows(Db::param, "select * from FParam"), QList<QStringList>{row});
    // The memory text follows the stored value, so the next position uses it without reloading.
    QCOMPARE(initialInMemory(account), QString::number(value));
    // No movements are seeded, so the balance equals the new initial balance.
    QCOMPARE(computePosition(account)->balance, value);
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestPositions::refusedWriteKeepsTheBalanceInMemory_data()
{
    QTest::addColumn<TreasuryAccount>("account");
    QTest::addColumn<bool>("rowExists");

    QTest::newRow("cash update refused") << TreasuryAccount::Cash << true;
    QTest::newRow("bank update refused") << TreasuryAccount::Bank << true;
    QTest::newRow("cash insert refused") << TreasuryAccount::Cash << false;
}

// With writes to FParam refused, setting a balance must fail and leave both memory and the table
// as they were.
void TestPositions::refusedWriteKeepsTheBalanceInMemory()
{
    QFETCH(TreasuryAccount, account);
    QFETCH(bool, rowExists);

    TestDatabase db;
    if (rowExists)
        parameterRow(100, 200);
    // Both update and insert are blocked, so the refusal holds whether the balance would update an
    // existing row or insert a new one.
    exec(Db::param, "create trigger refuseUpdate before update on FParam begin select raise(abort, 'refused'); end");
    exec(Db::param, "create trigger refuseInsert before insert on FParam begin select raise(abort, 'refused'); end");
    const QList<QStringList> before = readRows(Db::param, "select * from FParam");
    initialInMemory(account) = QStringLiteral("100");

    // The global qualifier calls the free setInitialBalance with the account, not the test slot.
    QVERIFY(!::setInitialBalance(account, 999));
    QCOMPARE(initialInMemory(account), QStringLiteral("100"));
    QCOMPARE(readRows(Db::param, "select * from FParam"), before);
}

void TestPositions::carryForwardStoresTheBalance_data()
{
    QTest::addColumn<TreasuryAccount>("account");
    QTest::addColumn<qint64>("balance");
    QTest::addColumn<QStringList>("row");

    // Stored Sic 1 (0.01) and Sib -5000, in memory too. Totals below zero count as they do in
    // the position shown, so the position reads the same across the closing.
    QTest::newRow("cash") << TreasuryAccount::Cash << 91191LL
                          << QStringList{"1234", "7", "ESPECE", "ESPECE", "91191", "-5000"};
    // Bank: -5000 + 122500 − 43000 = 74500, written to Sib only. Sic keeps 1.
    QTest::newRow("bank") << TreasuryAccount::Bank << 74500LL
                          << QStringList{"1234", "7", "ESPECE", "ESPECE", "1", "74500"};
}

void TestPositions::carryForwardStoresTheBalance()
{
    QFETCH(TreasuryAccount, account);
    QFETCH(qint64, balance);
    QFETCH(QStringList, row);

    TestDatabase db;
    // The stored row and the memory texts hold the same values, so either source would give the
    // same totals.
    parameterRow(1, -5000);
    sharedValues().initialCashBalance = QStringLiteral("1");
    sharedValues().initialBankBalance = QStringLiteral("-5000");
    movements();

    const std::optional<qint64> carried
        = account == TreasuryAccount::Cash ? carryForwardCashPosition() : carryForwardBankPosition();
    // The carried value is returned, stored in the parameter row and copied into memory as text.
    QCOMPARE(carried, std::optional<qint64>(balance));
    QCOMPARE(readRows(Db::param, "select * from FParam"), QList<QStringList>{row});
    QCOMPARE(initialInMemory(account), QString::number(balance));
}

void TestPositions::carryForwardOfBothIsOneWrite()
{
    TestDatabase db;
    parameterRow(1, -5000);
    sharedValues().initialCashBalance = QStringLiteral("1");
    sharedValues().initialBankBalance = QStringLiteral("-5000");
    movements();

    // Both balances are computed before anything is written, so they land together in one row
    // update and in memory.
    const std::optional<CarriedBalances> carried = carryForwardPositions();
    QVERIFY(carried);
    QCOMPARE(carried->cash, 91191);
    QCOMPARE(carried->bank, 74500);
    QCOMPARE(readRows(Db::param, "select Sic, Sib from FParam"), (QList<QStringList>{{"91191", "74500"}}));
    QCOMPARE(sharedValues().initialCashBalance, QStringLiteral("91191"));
    QCOMPARE(sharedValues().initialBankBalance, QStringLiteral("74500"));

    // A position that cannot be computed stores neither.
    operation(Db::caisse, 9, largest, 0);
    // The cash receipts now overflow, so the whole carry-forward fails and the values stored
    // earlier stay as they were.
    QVERIFY(!carryForwardPositions());
    QCOMPARE(readRows(Db::param, "select Sic, Sib from FParam"), (QList<QStringList>{{"91191", "74500"}}));
    QCOMPARE(sharedValues().initialBankBalance, QStringLiteral("74500"));
}

void TestPositions::failedCarryForwardStoresNothing()
{
    TestDatabase db;
    parameterRow(1, 2);
    sharedValues().initialCashBalance = QStringLiteral("1");
    // largest + 1 overflows the receipts sum itself.
    operation(Db::caisse, 1, largest, 0);
    operation(Db::caisse, 2, 1, 0);

    // The failed carry-forward leaves both Sic and the text in memory at 1.
    QVERIFY(!carryForwardCashPosition());
    QCOMPARE(readRows(Db::param, "select Sic from FParam"), QList<QStringList>{{"1"}});
    QCOMPARE(sharedValues().initialCashBalance, QStringLiteral("1"));

    // The sum fits but the balance does not.
    exec(Db::caisse, "delete from fcaisse where numdoc=2");
    // With receipts at exactly largest, the sum fits, but adding the initial 1 overflows the
    // balance.
    QVERIFY(!computeCashPosition());
}

QTEST_MAIN(TestPositions)
#include "tst_positions.moc"
