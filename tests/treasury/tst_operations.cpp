/*
 * Tests cash and bank operations: reading typed amounts, the order of the entry checks, the rows
 * that saving, replacing and deleting leave in fcaisse or fbank, loading, numbering, and the
 * position of each account. typed() builds an entry from text as the user types it. rowsOf() reads
 * back the table of an account, and insertOperation() seeds one. A stored row holds the number,
 * date, day key, receipt, expense and reason, with amounts in hundredths. init() clears
 * sharedValues() before each test function so none of them starts from values another left behind.
 */
#include "common/conversions.h"
#include "common/sharedvalues.h"
#include "records.h"
#include "testsupport.h"
#include "treasury/operations.h"

#include <QTest>

// Cash and bank operations without their page: the checks in the order the user reads them, the
// rows written, and nothing written by a refused or failed step.

namespace {

// The messages are compared with the checks' results character for character.
const QString kBadNumber = QStringLiteral(
    "N° de l'opération incorrect ! (Cliquez sur le bouton NOUVEAU pour générer automatiquement un nouveau n°)");
const QString kBadDate = QStringLiteral("Date incorrecte !");
const QString kBadReceipt = QStringLiteral("Le montant de la recette est incorrect !");
const QString kBadExpense = QStringLiteral("Le montant de la dépense est incorrect !");
const QString kBoth = QStringLiteral("Vous ne pouvez pas saisir une recette et une dépense à la fois sur un même bon!");
const QString kNeither = QStringLiteral("Vous devez saisir soit une recette soit une dépense !");
const QString kNoReason = QStringLiteral("Indiquez le motif de l'opération !");
const QString kBadDeletion
    = QStringLiteral("N° de l'opération incorrect ! (Sélectionnez le n° de l'opération à supprimer)");

// Rows are ordered by document number so that the expected lists do not depend on insertion order.
const char *const kCashRows = "select * from fcaisse order by numdoc";
const char *const kBankRows = "select * from fbank order by numdoc";

// The number and amounts are parsed as the page would parse them. A value that cannot be read
// stays an empty optional, so checkOperation can report it in its own order. The reason defaults
// to "LOYER".
OperationEntry typed(const QString &number, const QString &date, const QString &receipt, const QString &expense,
    const QString &reason = QStringLiteral("LOYER"))
{
    return {parseDocumentNumber(number), date, parseOptionalAmount(receipt), parseOptionalAmount(expense), reason};
}

QList<QStringList> rowsOf(TreasuryAccount account)
{
    // The account chooses both the connection and the table, so cash and bank rows never mix.
    return account == TreasuryAccount::Cash ? readRows(Db::caisse, kCashRows) : readRows(Db::bank, kBankRows);
}

void insertOperation(TreasuryAccount account, const OperationRecord &record)
{
    if (account == TreasuryAccount::Cash)
        insertCashOperation(record);
    else
        insertBankOperation(record);
}

} // namespace

Q_DECLARE_METATYPE(TreasuryAccount)
Q_DECLARE_METATYPE(std::optional<qint64>)

class TestOperations : public QObject {
    Q_OBJECT

private slots:
    void init();
    void optionalAmount_data();
    void optionalAmount();
    void checks_data();
    void checks();
    void savedRow_data();
    void savedRow();
    void savingAnExistingNumberReplacesIt_data();
    void savingAnExistingNumberReplacesIt();
    void refusedSaveWritesNothing();
    void failedWriteIsReportedOnce();
    void deleting_data();
    void deleting();
    void loading();
    void numbers_data();
    void numbers();
    void savedOperationMovesItsPositionOnly_data();
    void savedOperationMovesItsPositionOnly();
};

void TestOperations::init()
{
    // QtTest calls init before each test function, so every test starts from default shared
    // values.
    sharedValues() = SharedValues{};
}

// An empty or blank amount reads as 0, not as a failure. "1 500,5" drops its spaces and takes the
// comma as the decimal mark: 1500.50 becomes 150050. A negative amount still parses, and only the
// checks refuse it.
void TestOperations::optionalAmount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<qint64>>("value");
    QTest::newRow("empty") << "" << std::optional<qint64>(0);
    QTest::newRow("blanks") << "   " << std::optional<qint64>(0);
    QTest::newRow("cents") << "0.50" << std::optional<qint64>(50);
    QTest::newRow("comma and spaces") << "1 500,5" << std::optional<qint64>(150050);
    QTest::newRow("negative") << "-5" << std::optional<qint64>(-500);
    QTest::newRow("letters") << "12a" << std::optional<qint64>();
    QTest::newRow("beyond the bound") << "1000000000" << std::optional<qint64>();
}

void TestOperations::optionalAmount()
{
    QFETCH(QString, text);
    QFETCH(std::optional<qint64>, value);
    QCOMPARE(parseOptionalAmount(text), value);
}

// The checks run in this order: number, date, receipt, expense, both amounts, neither amount,
// reason. Each case makes an earlier check pass so that a later one is reached.
void TestOperations::checks_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("receipt");
    QTest::addColumn<QString>("expense");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("message"); // empty: accepted

    const QString day = QStringLiteral("10/03/2024");
    QTest::newRow("receipt of 0.50") << "1" << day << "0.50"
                                     << ""
                                     << "VENTE"
                                     << "";
    QTest::newRow("expense with grouping and comma") << "2" << day << ""
                                                     << "1 500,50"
                                                     << "LOYER"
                                                     << "";
    // A receipt of 0 counts as no receipt, so it may stand beside an expense.
    QTest::newRow("zero receipt beside an expense") << "2" << day << "0"
                                                    << "3"
                                                    << "LOYER"
                                                    << "";
    QTest::newRow("number of letters") << "A1" << day << "5"
                                       << ""
                                       << "X" << kBadNumber;
    QTest::newRow("decimal number") << "1.5" << day << "5"
                                    << ""
                                    << "X" << kBadNumber;
    QTest::newRow("empty number before a bad date") << ""
                                                    << "01/01/2010"
                                                    << "5"
                                                    << ""
                                                    << "X" << kBadNumber;
    QTest::newRow("year before 2014") << "1"
                                      << "01/01/2010"
                                      << "5"
                                      << ""
                                      << "X" << kBadDate;
    // The expense "x" is unreadable too, but the receipt is checked first.
    QTest::newRow("receipt with letters") << "1" << day << "12a"
                                          << "x"
                                          << "X" << kBadReceipt;
    // The sign of the receipt is checked before the both-amounts rule, so −5 beside 3 gives the
    // receipt message, not kBoth.
    QTest::newRow("negative receipt beside an expense") << "1" << day << "-5"
                                                        << "3"
                                                        << "X" << kBadReceipt;
    QTest::newRow("negative receipt alone") << "1" << day << "-5"
                                            << ""
                                            << "X" << kBadReceipt;
    QTest::newRow("receipt beyond the bound") << "1" << day << "9999999999"
                                              << ""
                                              << "X" << kBadReceipt;
    QTest::newRow("expense with two marks") << "1" << day << ""
                                            << "1,2.3"
                                            << "X" << kBadExpense;
    QTest::newRow("negative expense") << "1" << day << ""
                                      << "-3"
                                      << "X" << kBadExpense;
    QTest::newRow("both amounts") << "1" << day << "5"
                                  << "3"
                                  << "X" << kBoth;
    // Zero and empty both count as no amount, so both rows end in kNeither.
    QTest::newRow("both zero") << "1" << day << "0"
                               << "0"
                               << "X" << kNeither;
    QTest::newRow("both empty") << "1" << day << ""
                                << ""
                                << "X" << kNeither;
    QTest::newRow("no reason") << "1" << day << "5"
                               << ""
                               << "" << kNoReason;
}

void TestOperations::checks()
{
    QFETCH(QString, number);
    QFETCH(QString, date);
    QFETCH(QString, receipt);
    QFETCH(QString, expense);
    QFETCH(QString, reason);
    QFETCH(QString, message);
    QCOMPARE(checkOperation(typed(number, date, receipt, expense, reason)).value_or(QString()), message);
}

void TestOperations::savedRow_data()
{
    QTest::addColumn<TreasuryAccount>("account");
    QTest::addColumn<QString>("receipt");
    QTest::addColumn<QString>("expense");
    QTest::addColumn<QStringList>("row");

    // 0.50 is stored as 50. 738863 is the day key stored for 10/03/2024, and the quotes in the
    // reason are kept as typed.
    QTest::newRow("cash receipt of 0.50")
        << TreasuryAccount::Cash << "0.50"
        << "" << QStringList{"1", "10/03/2024", "738863", "50", "0", "VENTE \"COMPTOIR\""};
    // "1 234,5" is stored as 123450 in the expense column, with 0 as the receipt.
    QTest::newRow("bank expense") << TreasuryAccount::Bank << ""
                                  << "1 234,5"
                                  << QStringList{"1", "10/03/2024", "738863", "0", "123450", "VENTE \"COMPTOIR\""};
}

void TestOperations::savedRow()
{
    QFETCH(TreasuryAccount, account);
    QFETCH(QString, receipt);
    QFETCH(QString, expense);
    QFETCH(QStringList, row);

    TestDatabase db;
    const Outcome saved = saveOperation(account,
        typed(
            QStringLiteral("1"), QStringLiteral("10/03/2024"), receipt, expense, QStringLiteral("VENTE \"COMPTOIR\"")));
    QVERIFY(saved.isDone());
    QCOMPARE(rowsOf(account), QList<QStringList>{row});
    // The other account's table is untouched.
    QVERIFY(rowsOf(account == TreasuryAccount::Cash ? TreasuryAccount::Bank : TreasuryAccount::Cash).isEmpty());
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestOperations::savingAnExistingNumberReplacesIt_data()
{
    QTest::addColumn<TreasuryAccount>("account");
    QTest::newRow("cash") << TreasuryAccount::Cash;
    QTest::newRow("bank") << TreasuryAccount::Bank;
}

void TestOperations::savingAnExistingNumberReplacesIt()
{
    QFETCH(TreasuryAccount, account);
    TestDatabase db;
    // Seeded rows take insertOperation's defaults, which the untouched row 5 shows as 10/03/2024
    // and "MOTIF".
    insertOperation(account, {.number = 4, .receipt = 10000});
    insertOperation(account, {.number = 5, .expense = 700});

    // Saving number 4 replaces every field of the stored row. Its receipt of 100.00 becomes 0, the
    // expense becomes 2500 and the day key of the 12th becomes 738865, two above the 10th.
    QVERIFY(saveOperation(account, typed("4", "12/03/2024", "", "25", "ACHAT")).isDone());
    QCOMPARE(rowsOf(account),
        (QList<QStringList>{
            {"4", "12/03/2024", "738865", "0", "2500", "ACHAT"}, {"5", "10/03/2024", "738863", "0", "700", "MOTIF"}}));
}

void TestOperations::refusedSaveWritesNothing()
{
    TestDatabase db;
    // The receipt of −5 is refused, and nothing of the entry is written.
    const Outcome refused = saveOperation(TreasuryAccount::Cash, typed("1", "10/03/2024", "-5", "3"));
    QVERIFY(refused.isRefused());
    QCOMPARE(refused.title(), QStringLiteral("Erreur"));
    QCOMPARE(refused.message(), kBadReceipt);
    QVERIFY(rowsOf(TreasuryAccount::Cash).isEmpty());
}

void TestOperations::failedWriteIsReportedOnce()
{
    TestDatabase db;
    // The trigger aborts every insert into fbank, so the write fails after the checks pass.
    exec(Db::bank, "create trigger refuse before insert on fbank begin select raise(abort, 'refused'); end");
    const Outcome failed = saveOperation(TreasuryAccount::Bank, typed("1", "10/03/2024", "5", ""));
    QVERIFY(failed.isFailed());
    // The failed write records exactly one dialog titled "Erreur", and no row is left behind.
    QCOMPARE(db.dialogs.shown.size(), 1);
    QCOMPARE(db.dialogs.shown[0].title, QStringLiteral("Erreur"));
    QVERIFY(rowsOf(TreasuryAccount::Bank).isEmpty());
}

void TestOperations::deleting_data()
{
    QTest::addColumn<TreasuryAccount>("account");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("numbersLeft");

    QTest::newRow("cash operation") << TreasuryAccount::Cash << "2"
                                    << "" << QStringList{"1", "3"};
    QTest::newRow("bank operation") << TreasuryAccount::Bank << "3"
                                    << "" << QStringList{"1", "2"};
    // Deleting a number that is not stored is not refused and removes nothing.
    QTest::newRow("number not stored") << TreasuryAccount::Cash << "9"
                                       << "" << QStringList{"1", "2", "3"};
    QTest::newRow("no number") << TreasuryAccount::Cash << "" << kBadDeletion << QStringList{"1", "2", "3"};
    QTest::newRow("letters") << TreasuryAccount::Bank << "x" << kBadDeletion << QStringList{"1", "2", "3"};
}

void TestOperations::deleting()
{
    QFETCH(TreasuryAccount, account);
    QFETCH(QString, number);
    QFETCH(QString, message);
    QFETCH(QStringList, numbersLeft);

    TestDatabase db;
    for (qint64 n : {1, 2, 3})
        insertOperation(account, {.number = n, .receipt = 100});
    const Outcome deleted = deleteOperation(account, parseDocumentNumber(number));
    // Only a refused outcome's message is compared; any other outcome counts as an empty message.
    QCOMPARE(deleted.isRefused() ? deleted.message() : QString(), message);
    QStringList left;
    for (const QStringList &row : rowsOf(account))
        left << row[0];
    QCOMPARE(left, numbersLeft);
}

void TestOperations::loading()
{
    TestDatabase db;
    // Only the expense is given, so the loaded receipt must read 0.
    insertCashOperation({.number = 3, .date = QStringLiteral("05/02/2024"), .expense = 4550, .reason = "ACHAT"});
    const Lookup<Operation> found = loadOperation(TreasuryAccount::Cash, 3);
    QVERIFY(found.isFound());
    QCOMPARE(found->date, QStringLiteral("05/02/2024"));
    QCOMPARE(found->receipt, 0);
    QCOMPARE(found->expense, 4550);
    QCOMPARE(found->reason, QStringLiteral("ACHAT"));
    QVERIFY(loadOperation(TreasuryAccount::Cash, 4).isMissing());
    // Number 3 exists only in the cash table, so the bank lookup misses.
    QVERIFY(loadOperation(TreasuryAccount::Bank, 3).isMissing());

    exec(Db::caisse, "drop table fcaisse");
    // Once the table is gone, loading fails rather than reporting a missing row. Both number
    // queries return an empty optional.
    QVERIFY(loadOperation(TreasuryAccount::Cash, 3).isFailed());
    QVERIFY(!nextOperationNumber(TreasuryAccount::Cash));
    QVERIFY(!operationNumbers(TreasuryAccount::Cash));
}

void TestOperations::numbers_data()
{
    QTest::addColumn<TreasuryAccount>("account");
    QTest::newRow("cash") << TreasuryAccount::Cash;
    QTest::newRow("bank") << TreasuryAccount::Bank;
}

void TestOperations::numbers()
{
    QFETCH(TreasuryAccount, account);
    TestDatabase db;
    // An empty table gives 1 as the next number and an empty, not absent, list.
    QCOMPARE(nextOperationNumber(account), std::optional<qint64>(1));
    QCOMPARE(operationNumbers(account), std::optional<QList<qint64>>(QList<qint64>{}));
    // Numbers compare as numbers: 10 after 9.
    for (qint64 n : {10, 2, 9})
        insertOperation(account, {.number = n, .receipt = 100});
    // The next number is the largest stored plus one: 10 + 1 = 11. The list is sorted numerically.
    QCOMPARE(nextOperationNumber(account), std::optional<qint64>(11));
    QCOMPARE(operationNumbers(account), std::optional<QList<qint64>>(QList<qint64>{2, 9, 10}));
    // A number too long for the column, written by another program, never makes the next wrap.
    const Db::Connection file = account == TreasuryAccount::Cash ? Db::caisse : Db::bank;
    // The 20-digit number is written through a bound value straight into the table, bypassing the
    // page's checks.
    exec(file,
        account == TreasuryAccount::Cash ? "insert into fcaisse (Numdoc) values (?)"
                                         : "insert into fbank (Numdoc) values (?)",
        {QStringLiteral("99999999999999999999")});
    // The stored 20-digit number does not drive the next number; 1000000000 is expected instead.
    QCOMPARE(nextOperationNumber(account), std::optional<qint64>(1000000000));
}

void TestOperations::savedOperationMovesItsPositionOnly_data()
{
    QTest::addColumn<TreasuryAccount>("account");
    QTest::newRow("cash") << TreasuryAccount::Cash;
    QTest::newRow("bank") << TreasuryAccount::Bank;
}

void TestOperations::savedOperationMovesItsPositionOnly()
{
    QFETCH(TreasuryAccount, account);
    TestDatabase db;
    // The receipt of 100.00 is stored as 10000 and the expense of 30.00 as 3000.
    QVERIFY(saveOperation(account, typed("1", "10/03/2024", "100", "")).isDone());
    QVERIFY(saveOperation(account, typed("2", "10/03/2024", "", "30")).isDone());
    const TreasuryAccount other = account == TreasuryAccount::Cash ? TreasuryAccount::Bank : TreasuryAccount::Cash;
    // The position is receipts minus expenses, 10000 − 3000 = 7000, and the other account stays at
    // 0.
    QCOMPARE(computePosition(account)->balance, 7000);
    QCOMPARE(computePosition(other)->balance, 0);
}

QTEST_MAIN(TestOperations)
#include "tst_operations.moc"
