/*
 * Checks the cash and bank treasury journals that treasuryJournal builds for a period. The tests
 * cover refused periods, failed reads, the opening balance carried from rows dated before the
 * period, the movements inside it with their labels, order and running balance, and the closing
 * balance. Each test builds a TestDatabase, sets the initial balances and inserts invoices,
 * receptions, operations and payments through insertRow or the fixture inserters. It then reads a
 * journal, usually through journalOf. Amounts are integers in hundredths, so 23800 prints as
 * 238.00.
 */
#include "common/conversions.h"
#include "common/sharedvalues.h"
#include "journalfixtures.h"
#include "journals/treasuryjournals.h"
#include "records.h"
#include "testsupport.h"

#include <QTest>

#include <algorithm>

namespace {

using Account = TreasuryAccount;

// March 2024, written day/month/year, as every period here is.
const JournalPeriod march{QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024")};

// Returns the journal of a successful read. Any other outcome records a test failure with the
// outcome's message, and the result's journal is still returned, so the caller's comparisons run
// on it.
TreasuryJournal journalOf(Account account, const JournalPeriod &period)
{
    JournalResult<TreasuryJournal> result = treasuryJournal(account, period);
    if (!result.isDone())
        QTest::qFail(qPrintable(QStringLiteral("no journal: ") + result.outcome().message()), __FILE__, __LINE__);
    return result.journal();
}

// Label, receipt and expense of every movement, in the journal's order.
QStringList movementTexts(const TreasuryJournal &journal)
{
    // Each movement becomes label | receipt | expense | balance, where the last field is the
    // running balance after that movement, formatted like the amounts.
    QStringList texts;
    for (const TreasuryMovement &m : journal.movements)
        texts << QStringLiteral("%1 | %2 | %3 | %4")
                     .arg(m.label, formatAmount(m.receipt), formatAmount(m.expense), formatAmount(m.balance));
    return texts;
}

// Initial balances are strings of hundredths: "100000" opens the cash at 1 000.00 and "-2500"
// opens the bank at - 25.00.
void setInitialBalances(const QString &cash, const QString &bank)
{
    sharedValues().initialCashBalance = cash;
    sharedValues().initialBankBalance = bank;
}

void addAccounts()
{
    // A single account column read by QFETCH(Account, account), with one row per journal.
    QTest::addColumn<Account>("account");
    QTest::newRow("cash") << Account::Cash;
    QTest::newRow("bank") << Account::Bank;
}

// The kinds of row a journal reads.
enum class Row { Reception, Invoice, CancelledInvoice, Operation, ClientPayment, SupplierPayment };

// Writes one row of the given kind, dated date, for amount hundredths. For documents and payments
// mode is the payment mode, but for an operation it is the reason, and the amount goes to expense.
// A reception or invoice writes both its line and its settlement with HT equal to TTC. A cancelled
// invoice differs from an invoice only by status "0" instead of "1". operationAccount matters only
// for Row::Operation, where it picks the cash or bank operations table.
void insertRow(Row row, Account operationAccount, const QString &date, const QString &mode, qint64 amount,
    qint64 number, qint64 partnerCode = 1)
{
    switch (row) {
    case Row::Reception:
        insertReceptionLine({.number = number, .date = date, .partnerCode = partnerCode, .amount = amount});
        insertReceptionSettlement(
            {.number = number, .date = date, .partnerCode = partnerCode, .ht = amount, .ttc = amount, .mode = mode});
        break;
    case Row::Invoice:
    case Row::CancelledInvoice: {
        const QString status = row == Row::Invoice ? QStringLiteral("1") : QStringLiteral("0");
        insertInvoiceLine(
            {.number = number, .date = date, .partnerCode = partnerCode, .amount = amount, .status = status});
        insertInvoiceSettlement({.number = number,
            .date = date,
            .partnerCode = partnerCode,
            .ht = amount,
            .ttc = amount,
            .mode = mode,
            .status = status});
        break;
    }
    case Row::Operation:
        if (operationAccount == Account::Cash)
            insertCashOperation({.number = number, .date = date, .expense = amount, .reason = mode});
        else
            insertBankOperation({.number = number, .date = date, .expense = amount, .reason = mode});
        break;
    case Row::ClientPayment:
        insertClientPayment(
            {.number = number, .date = date, .partnerCode = partnerCode, .amount = amount, .mode = mode});
        break;
    case Row::SupplierPayment:
        insertSupplierPayment(
            {.number = number, .date = date, .partnerCode = partnerCode, .amount = amount, .mode = mode});
        break;
    }
}

} // namespace

// Declared so that both enums can be table columns and be read back by QFETCH.
Q_DECLARE_METATYPE(TreasuryAccount)
Q_DECLARE_METATYPE(Row)

class TestTreasuryJournals : public QObject {
    Q_OBJECT

private slots:
    void init();
    void refusedPeriods_data();
    void refusedPeriods();
    void periodWithoutMovement_data();
    void periodWithoutMovement();
    void cashJournalOfTheExample();
    void sameDayByLabel();
    void periodsAcrossTheYearEnd_data();
    void periodsAcrossTheYearEnd();
    void labels_data();
    void labels();
    void whichJournal_data();
    void whichJournal();
    void openingCountsOperationsRowByRow_data();
    void openingCountsOperationsRowByRow();
    void failedReadGivesNoJournal();
    void overflowingBalanceIsRefused();
    void generatedShop_data();
    void generatedShop();
};

// Runs before each test function, so an initial balance set by one test does not carry into the
// next.
void TestTreasuryJournals::init()
{
    setInitialBalances(QStringLiteral("0"), QStringLiteral("0"));
}

void TestTreasuryJournals::refusedPeriods_data()
{
    QTest::addColumn<Account>("account");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    // Each of the four refusals is added once per account, so the cash and bank journals must
    // check a period the same way.
    for (const auto &[name, account] : {std::pair{"cash", Account::Cash}, std::pair{"bank", Account::Bank}}) {
        // A first date in 2013 is refused as the first date, although the end date is valid.
        QTest::addRow("%s, first date", name) << account << "01/01/2013"
                                              << "31/03/2024"
                                              << "Date début incorrecte ! ";
        // Day 32 does not exist, so the last date is the one refused.
        QTest::addRow("%s, last date", name) << account << "01/03/2024"
                                             << "32/03/2024"
                                             << "Date fin incorrecte ! ";
        // Two valid dates in the wrong order give the third message.
        QTest::addRow("%s, reversed", name) << account << "31/03/2024"
                                            << "01/03/2024"
                                            << "Dates incorrectes ! ";
        // 01/01/2023 to 31/12/2022 is still reversed, although the day and month of the first date
        // come before those of the second. The order has to be judged with the year included.
        QTest::addRow("%s, reversed across the year end", name) << account << "01/01/2023"
                                                                << "31/12/2022"
                                                                << "Dates incorrectes ! ";
    }
}

void TestTreasuryJournals::refusedPeriods()
{
    QFETCH(Account, account);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    TestDatabase db;
    // A March operation is present, so the refusal comes from the dates and not from an empty
    // table.
    insertCashOperation({.date = "10/03/2024", .receipt = 100});
    const JournalResult<TreasuryJournal> result = treasuryJournal(account, {from, to});
    // A refused period gives the title Erreur, the message of the failed check and no movements.
    QVERIFY(result.outcome().isRefused());
    QCOMPARE(result.outcome().title(), QStringLiteral("Erreur"));
    QCOMPARE(result.outcome().message(), message);
    QVERIFY(result.journal().movements.isEmpty());
}

void TestTreasuryJournals::periodWithoutMovement_data()
{
    addAccounts();
}

void TestTreasuryJournals::periodWithoutMovement()
{
    QFETCH(Account, account);
    TestDatabase db;
    setInitialBalances(QStringLiteral("150000"), QStringLiteral("-2500"));
    // These rows are dated April, after March, so they are neither movements nor part of the
    // opening.
    insertCashOperation({.date = "10/04/2024", .receipt = 100});
    insertBankOperation({.date = "10/04/2024", .receipt = 100});
    const TreasuryJournal journal = journalOf(account, march);
    QVERIFY(journal.movements.isEmpty());
    // With no movement the closing equals the opening, which is the initial balance of the account
    // read, a negative bank balance included.
    const qint64 initial = account == Account::Cash ? 150000 : -2500;
    QCOMPARE(journal.opening, initial);
    QCOMPARE(journal.closing, initial);
}

void TestTreasuryJournals::cashJournalOfTheExample()
{
    TestDatabase db;
    setInitialBalances(QStringLiteral("100000"), QStringLiteral("0"));
    insertClient({.code = 1, .name = QStringLiteral("AMINE")});
    // A cash invoice of 238.00 dated February is before March, so it goes into the opening: 100000
    // + 23800 = 123800, printed 1 238.00.
    insertRow(Row::Invoice, Account::Cash, QStringLiteral("20/02/2024"), QStringLiteral("ESPECE"), 23800, 1);
    // The only March movement is a 50.00 expense labelled with its reason and operation number.
    // 123800 - 5000 = 118800 is both its balance and the closing.
    insertCashOperation({.number = 1, .date = "05/03/2024", .expense = 5000, .reason = QStringLiteral("CARBURANT")});

    const TreasuryJournal journal = journalOf(Account::Cash, march);
    QCOMPARE(formatAmount(journal.opening), QStringLiteral("1 238.00"));
    QCOMPARE(movementTexts(journal), QStringList{"CARBURANT  N° de caisse : 1 | 0.00 | 50.00 | 1 188.00"});
    QCOMPARE(journal.movements.first().date, QStringLiteral("05/03/2024"));
    QCOMPARE(formatAmount(journal.closing), QStringLiteral("1 188.00"));
}

void TestTreasuryJournals::sameDayByLabel()
{
    TestDatabase db;
    insertClient({.code = 1, .name = QStringLiteral("AMINE")});
    // Read in the order of their tables; listed by day, then label character by character.
    insertRow(Row::Invoice, Account::Cash, QStringLiteral("12/03/2024"), QStringLiteral("ESPECE"), 10000, 5);
    // Invoice 6 is inserted after invoice 5 but dated a day earlier, so it must come first.
    insertRow(Row::Invoice, Account::Cash, QStringLiteral("11/03/2024"), QStringLiteral("ESPECE"), 10000, 6);
    // All five rows are receipts, so the closing is their sum over the zero opening set by init.
    insertCashOperation({.number = 1, .date = "12/03/2024", .receipt = 1000, .reason = QStringLiteral("loyer")});
    insertCashOperation({.number = 2, .date = "12/03/2024", .receipt = 1000, .reason = QStringLiteral("APPORT")});
    insertClientPayment({.number = 2, .date = "12/03/2024", .partnerCode = 1, .amount = 3000});
    const TreasuryJournal journal = journalOf(Account::Cash, march);
    QStringList labels;
    for (const TreasuryMovement &m : journal.movements)
        labels << m.date + u' ' + m.label;
    // On 12/03 the expected order is APPORT, REGT, Versement, loyer. Capitals come before lower
    // case in character order, so "loyer" is last although it was inserted first.
    QCOMPARE(labels,
        (QStringList{"11/03/2024 REGT ESPECE FACTURE N° 6", "12/03/2024 APPORT  N° de caisse : 2",
            "12/03/2024 REGT ESPECE FACTURE N° 5", "12/03/2024 Versement N°: 2 - AMINE",
            "12/03/2024 loyer  N° de caisse : 1"}));
    QCOMPARE(journal.closing, 10000 + 10000 + 1000 + 1000 + 3000);
}

void TestTreasuryJournals::periodsAcrossTheYearEnd_data()
{
    QTest::addColumn<Row>("row");
    QTest::addColumn<int>("sign"); // what a row of that kind does to the cash
    // Invoices and client payments bring cash in, while receptions, operations (inserted as
    // expenses) and supplier payments take it out. One sign therefore scales every expected
    // figure.
    QTest::newRow("invoice") << Row::Invoice << 1;
    QTest::newRow("reception") << Row::Reception << -1;
    QTest::newRow("operation") << Row::Operation << -1;
    QTest::newRow("client payment") << Row::ClientPayment << 1;
    QTest::newRow("supplier payment") << Row::SupplierPayment << -1;
}

// The day keys of 25/12/2022 to 31/12/2022 are those of 01/01/2023 to 07/01/2023: the opening
// balance and the period go by the calendar all the same.
void TestTreasuryJournals::periodsAcrossTheYearEnd()
{
    QFETCH(Row, row);
    QFETCH(int, sign);
    TestDatabase db;
    insertClient({.code = 1, .name = QStringLiteral("AMINE")});
    insertSupplier({.code = 1, .name = QStringLiteral("SAHEL")});
    // The rows are inserted out of date order with amounts that are powers of two times 10000, so
    // each sum shows which rows it took: 10000 on 25/12, 20000 on 31/12, 40000 on 01/01 and 80000
    // on 07/01.
    const QList<std::pair<QString, qint64>> rows{{QStringLiteral("07/01/2023"), 80000},
        {QStringLiteral("31/12/2022"), 20000}, {QStringLiteral("01/01/2023"), 40000},
        {QStringLiteral("25/12/2022"), 10000}};
    qint64 number = 0;
    for (const auto &[date, amount] : rows)
        insertRow(row, Account::Cash, date, QStringLiteral("ESPECE"), amount, ++number);

    const auto datesOf = [](const TreasuryJournal &journal) {
        QStringList dates;
        for (const TreasuryMovement &m : journal.movements)
            dates << m.date;
        return dates;
    };
    const TreasuryJournal january
        = journalOf(Account::Cash, {QStringLiteral("01/01/2023"), QStringLiteral("05/01/2023")});
    // For 01/01 to 05/01/2023 the opening takes 25/12 and 31/12 (10000 + 20000 = 30000). The only
    // movement is 01/01, and 07/01 falls after the period, so the closing is 30000 + 40000 =
    // 70000.
    QCOMPARE(january.opening, sign * 30000);
    QCOMPARE(datesOf(january), QStringList{"01/01/2023"});
    QCOMPARE(january.closing, sign * 70000);

    const TreasuryJournal yearEnd
        = journalOf(Account::Cash, {QStringLiteral("26/12/2022"), QStringLiteral("05/01/2023")});
    // Starting on 26/12/2022 leaves only 25/12 in the opening (10000). 31/12 and 01/01 become
    // movements listed in calendar order, and the closing is again 70000.
    QCOMPARE(yearEnd.opening, sign * 10000);
    QCOMPARE(datesOf(yearEnd), (QStringList{"31/12/2022", "01/01/2023"}));
    QCOMPARE(yearEnd.closing, sign * 70000);
    // No dialog is shown for either read of any row kind.
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestTreasuryJournals::labels_data()
{
    QTest::addColumn<Row>("row");
    QTest::addColumn<Account>("account");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<qint64>("partnerCode");
    QTest::addColumn<QString>("expected");
    // Every row uses number 4 and 12345 hundredths, so only the label and the column of the amount
    // change. A balance below zero prints with a spaced minus, as - 123.45.
    QTest::newRow("cash reception") << Row::Reception << Account::Cash << "ESPECE" << qint64(1)
                                    << "REGT ESPECE RECEPTION N° 4 | 0.00 | 123.45 | - 123.45";
    QTest::newRow("cash invoice") << Row::Invoice << Account::Cash << "ESPECE" << qint64(1)
                                  << "REGT ESPECE FACTURE N° 4 | 123.45 | 0.00 | 123.45";
    QTest::newRow("cash operation") << Row::Operation << Account::Cash << "ACHAT FOURNITURES" << qint64(1)
                                    << "ACHAT FOURNITURES  N° de caisse : 4 | 0.00 | 123.45 | - 123.45";
    QTest::newRow("cash client payment") << Row::ClientPayment << Account::Cash << "ESPECE" << qint64(1)
                                         << "Versement N°: 4 - AMINE | 123.45 | 0.00 | 123.45";
    QTest::newRow("cash supplier payment") << Row::SupplierPayment << Account::Cash << "ESPECE" << qint64(1)
                                           << "Versement N°: 4 - SUD MATERIAUX | 0.00 | 123.45 | - 123.45";
    // Partner code 9 has no record: a missing client is labelled inconnu and a missing supplier x.
    QTest::newRow("cash, client gone") << Row::ClientPayment << Account::Cash << "ESPECE" << qint64(9)
                                       << "Versement N°: 4 - inconnu | 123.45 | 0.00 | 123.45";
    QTest::newRow("cash, supplier gone") << Row::SupplierPayment << Account::Cash << "ESPECE" << qint64(9)
                                         << "Versement N°: 4 - x | 0.00 | 123.45 | - 123.45";
    // Bank labels put the mode in parentheses. Documents have a space before the closing
    // parenthesis and payments do not. Bank payments start with Vers. where cash payments say
    // Versement, and bank operations say N° de Bank where cash says N° de caisse.
    QTest::newRow("bank reception") << Row::Reception << Account::Bank << "Chèque n° 55" << qint64(1)
                                    << "REGT RECEPTION N° 4 (Chèque n° 55 ) | 0.00 | 123.45 | - 123.45";
    QTest::newRow("bank invoice") << Row::Invoice << Account::Bank << "Virement n° 9" << qint64(1)
                                  << "REGT FACTURE N° 4 (Virement n° 9 ) | 123.45 | 0.00 | 123.45";
    QTest::newRow("bank operation") << Row::Operation << Account::Bank << "FRAIS BANCAIRES" << qint64(1)
                                    << "FRAIS BANCAIRES  N° de Bank : 4 | 0.00 | 123.45 | - 123.45";
    QTest::newRow("bank client payment") << Row::ClientPayment << Account::Bank << "CHEQUE N° 123" << qint64(1)
                                         << "Vers. N°: 4 - AMINE (CHEQUE N° 123) | 123.45 | 0.00 | 123.45";
    QTest::newRow("bank supplier payment") << Row::SupplierPayment << Account::Bank << "VIREMENT N° 45" << qint64(1)
                                           << "Vers. N°: 4 - SUD MATERIAUX (VIREMENT N° 45) | 0.00 | 123.45 | - 123.45";
    QTest::newRow("bank, client gone") << Row::ClientPayment << Account::Bank << "CHEQUE N° 1" << qint64(9)
                                       << "Vers. N°: 4 - inconnu (CHEQUE N° 1) | 123.45 | 0.00 | 123.45";
}

void TestTreasuryJournals::labels()
{
    QFETCH(Row, row);
    QFETCH(Account, account);
    QFETCH(QString, mode);
    QFETCH(qint64, partnerCode);
    QFETCH(QString, expected);
    TestDatabase db;
    insertClient({.code = 1, .name = QStringLiteral("AMINE")});
    insertSupplier({.code = 1, .name = QStringLiteral("SUD MATERIAUX")});
    insertRow(row, account, QStringLiteral("15/03/2024"), mode, 12345, 4, partnerCode);
    QCOMPARE(movementTexts(journalOf(account, march)), QStringList{expected});
    // The same row must never also appear in the other account's journal.
    const Account other = account == Account::Cash ? Account::Bank : Account::Cash;
    QVERIFY(journalOf(other, march).movements.isEmpty());
}

void TestTreasuryJournals::whichJournal_data()
{
    QTest::addColumn<Row>("row");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("inCash");
    QTest::addColumn<bool>("inBank");
    const struct {
        const char *name;
        Row row;
    } documents[] = {{"invoice", Row::Invoice}, {"reception", Row::Reception}};
    for (const auto &d : documents) {
        // For invoices and receptions alike, ESPECE goes only to cash, A TERME to neither journal,
        // and cheque or transfer modes only to the bank.
        QTest::addRow("%s in cash", d.name) << d.row << "ESPECE" << true << false;
        QTest::addRow("%s on credit", d.name) << d.row << "A TERME" << false << false;
        QTest::addRow("%s by cheque", d.name) << d.row << "Chèque n° 123" << false << true;
        QTest::addRow("%s by transfer", d.name) << d.row << "Virement n° 7" << false << true;
    }
    // A cancelled invoice counts in neither journal, whatever its mode.
    QTest::newRow("cancelled invoice in cash") << Row::CancelledInvoice << "ESPECE" << false << false;
    QTest::newRow("cancelled invoice by cheque") << Row::CancelledInvoice << "Chèque n° 9" << false << false;
    QTest::newRow("client payment in cash") << Row::ClientPayment << "ESPECE" << true << false;
    QTest::newRow("client payment by transfer") << Row::ClientPayment << "VIREMENT N° 45" << false << true;
    QTest::newRow("supplier payment by cheque") << Row::SupplierPayment << "CHEQUE N° 8" << false << true;
}

// A document or payment is in the period's movements and in the opening balance of a later
// period of the same journals, and in no other.
void TestTreasuryJournals::whichJournal()
{
    QFETCH(Row, row);
    QFETCH(QString, mode);
    QFETCH(bool, inCash);
    QFETCH(bool, inBank);
    TestDatabase db;
    insertClient({.code = 1, .name = QStringLiteral("AMINE")});
    insertSupplier({.code = 1, .name = QStringLiteral("SUD")});
    insertRow(row, Account::Cash, QStringLiteral("15/03/2024"), mode, 10000, 1);
    const JournalPeriod april{QStringLiteral("01/04/2024"), QStringLiteral("30/04/2024")};
    // For each account there is one March movement exactly when expected, and a nonzero April
    // opening exactly then, because the 100.00 row is carried forward over the zero initial
    // balances.
    for (const auto &[account, expected] : {std::pair{Account::Cash, inCash}, std::pair{Account::Bank, inBank}}) {
        QCOMPARE(journalOf(account, march).movements.size(), expected ? 1 : 0);
        QCOMPARE(journalOf(account, april).opening != 0, expected);
    }
}

void TestTreasuryJournals::openingCountsOperationsRowByRow_data()
{
    addAccounts();
}

// Before the period the operations count as receipt less expense, a negative figure included.
void TestTreasuryJournals::openingCountsOperationsRowByRow()
{
    QFETCH(Account, account);
    TestDatabase db;
    setInitialBalances(QStringLiteral("1000"), QStringLiteral("2000"));
    const auto operation = [account](const OperationRecord &o) {
        account == Account::Cash ? insertCashOperation(o) : insertBankOperation(o);
    };
    // The three February rows form the opening: initial + 5000 - 700 - 300. The negative receipt
    // lowers it like an expense of the same size.
    operation({.number = 1, .date = "10/02/2024", .receipt = 5000});
    operation({.number = 2, .date = "11/02/2024", .expense = 700});
    operation({.number = 3, .date = "12/02/2024", .receipt = -300});
    // Inside March a negative receipt and an expense both lower the closing, by 100 and 50.
    operation({.number = 4, .date = "15/03/2024", .receipt = -100, .expense = 50});
    const TreasuryJournal journal = journalOf(account, march);
    const qint64 initial = account == Account::Cash ? 1000 : 2000;
    QCOMPARE(journal.opening, initial + 5000 - 700 - 300);
    QCOMPARE(journal.closing, journal.opening - 100 - 50);
}

void TestTreasuryJournals::failedReadGivesNoJournal()
{
    TestDatabase db;
    insertCashOperation({.date = "10/03/2024", .receipt = 100});
    // Dropping the supplier payments table makes the journal's read of it fail.
    exec(Db::verFour, "DROP TABLE fVerFour");
    const JournalResult<TreasuryJournal> result = treasuryJournal(Account::Cash, march);
    // A failed read gives no movements and exactly one dialog, titled Erreur.
    QVERIFY(result.outcome().isFailed());
    QVERIFY(result.journal().movements.isEmpty());
    QCOMPARE(db.dialogs.shown.size(), 1);
    QCOMPARE(db.dialogs.shown.first().title, QStringLiteral("Erreur"));
}

void TestTreasuryJournals::overflowingBalanceIsRefused()
{
    TestDatabase db;
    // Two receipts of 2^62 sum to 2^63, one past the largest qint64. The running balance cannot be
    // held, so the journal is refused with no movements.
    constexpr qint64 huge = qint64(1) << 62;
    insertBankOperation({.number = 1, .date = "10/03/2024", .receipt = huge});
    insertBankOperation({.number = 2, .date = "11/03/2024", .receipt = huge});
    const JournalResult<TreasuryJournal> result = treasuryJournal(Account::Bank, march);
    QVERIFY(result.outcome().isRefused());
    QCOMPARE(result.outcome().title(), QStringLiteral("Erreur"));
    QCOMPARE(result.outcome().message(), QStringLiteral("Total trop grand ! "));
    QVERIFY(result.journal().movements.isEmpty());
}

void TestTreasuryJournals::generatedShop_data()
{
    addAccounts();
}

// The journal of the shop's year against sums made row by row without it: the opening balance,
// the receipts and expenses of the period, the running balance and the order.
void TestTreasuryJournals::generatedShop()
{
    QFETCH(Account, account);
    OpenShop shop;
    const bool isCash = account == Account::Cash;
    // Days are compared as ISO strings, whose text order is the calendar order; the day/month/year
    // form lacks that property.
    const QString first = isoDay(shopYearPeriod.from);
    const QString last = isoDay(shopYearPeriod.to);
    // The document modes this account takes: ESPECE for cash, and anything other than ESPECE and A
    // TERME for the bank.
    const auto counted = [isCash](const QString &mode) {
        return isCash ? mode == QLatin1String("ESPECE")
                      : mode != QLatin1String("ESPECE") && mode != QLatin1String("A TERME");
    };
    // The expected opening starts from the account's stored initial balance and then gains every
    // counted row dated before the period.
    qint64 opening = toInteger(isCash ? sharedValues().initialCashBalance : sharedValues().initialBankBalance);
    qint64 receipts = 0;
    qint64 expenses = 0;
    int count = 0;
    // Adds a row's figures to the opening balance or to the period, by its date.
    const auto add = [&](const QString &date, qint64 receipt, qint64 expense) {
        const QString day = isoDay(date);
        if (day < first) {
            opening += receipt - expense;
        } else if (day <= last) {
            receipts += receipt;
            expenses += expense;
            ++count;
        }
    };
    // Invoices are read with status 1 only, and both document queries keep the codeprod filter
    // they state. Receipts come from invoices and expenses from receptions.
    for (const QStringList &r :
        readRows(Db::facv, "select datedoc, ttc, modep from facv where codeprod=9999 and statut=1")) {
        if (counted(r[2]))
            add(r[0], r[1].toLongLong(), 0);
    }
    for (const QStringList &r : readRows(Db::br, "select datedoc, ttc, modep from fbr where codeprod=9999")) {
        if (counted(r[2]))
            add(r[0], 0, r[1].toLongLong());
    }
    // Operations count on their own account's table whatever their reason, with receipt and
    // expense as stored.
    for (const QStringList &r : readRows(isCash ? Db::caisse : Db::bank,
             isCash ? "select datedoc, rec, dep from fcaisse" : "select datedoc, rec, dep from fbank"))
        add(r[0], r[1].toLongLong(), r[2].toLongLong());
    // Payments split on ESPECE alone: any other mode, A TERME included, counts for the bank.
    for (const QStringList &r : readRows(Db::verclient, "select datedoc, mnt, modep from fverclient")) {
        if (isCash == (r[2] == QLatin1String("ESPECE")))
            add(r[0], r[1].toLongLong(), 0);
    }
    for (const QStringList &r : readRows(Db::verFour, "select datedoc, mnt, modep from fVerFour")) {
        if (isCash == (r[2] == QLatin1String("ESPECE")))
            add(r[0], 0, r[1].toLongLong());
    }
    // Requires more than 20 period rows, so the comparison covers a real spread of data.
    QVERIFY(count > 20);

    const TreasuryJournal journal = journalOf(account, shopYearPeriod);
    QCOMPARE(journal.opening, opening);
    QCOMPARE(journal.movements.size(), count);
    qint64 balance = journal.opening;
    qint64 journalReceipts = 0;
    qint64 journalExpenses = 0;
    // Each movement's balance must equal the opening plus all receipts less expenses up to it. Its
    // calendar key must match its date, and it must follow the previous movement by ISO day, then
    // by label on the same day.
    for (qsizetype i = 0; i < journal.movements.size(); ++i) {
        const TreasuryMovement &m = journal.movements[i];
        balance += m.receipt - m.expense;
        QCOMPARE(m.balance, balance);
        QCOMPARE(m.calendarKey, dateToCalendarKey(m.date));
        journalReceipts += m.receipt;
        journalExpenses += m.expense;
        if (i > 0) {
            const TreasuryMovement &previous = journal.movements[i - 1];
            const QString previousDay = isoDay(previous.date);
            const QString day = isoDay(m.date);
            QVERIFY(previousDay < day || (previousDay == day && previous.label <= m.label));
        }
    }
    QCOMPARE(journalReceipts, receipts);
    QCOMPARE(journalExpenses, expenses);
    // The closing must match the independent sum, and the whole read must show no dialog.
    QCOMPARE(journal.closing, opening + receipts - expenses);
    QVERIFY(shop.dialogs.shown.isEmpty());
}

QTEST_MAIN(TestTreasuryJournals)
#include "tst_treasuryjournals.moc"
