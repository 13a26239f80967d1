/*
 * Checks the treasury's partner balances and account statements against small hand-built accounts.
 * Each test opens a fresh TestDatabase. The helpers below then insert partner rows, documents and
 * payments straight into the client or supplier tables. The test calls partnerBalance,
 * partnerBalances, globalBalanceState or accountStatement and compares the result with figures
 * worked out by hand. Amounts are in hundredths, so 100000 is 1 000.00. Most tests run once for
 * clients and once for suppliers, where the signs of documents and payments are swapped.
 */
#include "common/conversions.h"
#include "testsupport.h"
#include "treasury/balances.h"

#include <QTest>

#include <limits>
#include <numeric>

namespace {

// Inserts a client or supplier row with blank address and registration columns; the initial
// balance goes into si, in hundredths.
void partner(PartnerKind kind, qint64 code, const QString &name, qint64 initial)
{
    if (kind == PartnerKind::Client)
        exec(Db::client,
            "insert into fclient (Codeclient,client,ad,tel,rc,mf,art,nis,si) values (?,?,'','','','','','',?)",
            {code, name, initial});
    else
        exec(Db::four, "insert into ffour (Codefour,four,ad,tel,rc,mf,art,nis,si) values (?,?,'','','','','','',?)",
            {code, name, initial});
}

// Day key written into each row's DateNum column, derived from the dd/MM/yyyy text by
// dateToDateNum.
qint64 dayKey(const QString &date)
{
    return dateToDateNum(date);
}

// A client invoice or supplier reception: a product line and the settlement line with the total.
void document(PartnerKind kind, int number, const QString &date, qint64 code, qint64 ttc,
    const QString &mode = QStringLiteral("A TERME"), const QString &status = QStringLiteral("1"))
{
    // Client invoices carry a statut on both of their lines; the tests pass "0" for the cancelled
    // invoice that balances and statements must leave out.
    if (kind == PartnerKind::Client) {
        // Product line under code 7, with a fixed quantity, price and amount; it has no total and
        // no mode.
        exec(Db::facv,
            "insert into facv (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt,statut) values "
            "(?,?,?,?,7,'U','100','100','100',?)",
            {qint64(number), date, dayKey(date), code, status});
        // Settlement line under product code 9999: ht and ttc both hold the total, tax and stamp
        // are zero, and modep is the mode that decides whether the invoice counts on the account.
        exec(Db::facv,
            "insert into facv (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt,ht,taux,tva,timbre,ttc,"
            "modep,statut) values (?,?,?,?,9999,'','0','0','0',?,'0','0','0',?,?,?)",
            {qint64(number), date, dayKey(date), code, ttc, ttc, mode, status});
    } else {
        // Supplier receptions have no statut column, so no reception can be cancelled; they follow
        // the same two-line layout.
        exec(Db::br,
            "insert into fbr (Numdoc,DateDoc,DateNum,CodeFour,CodeProd,Um,Qte,Pu,Mnt) values "
            "(?,?,?,?,7,'U','100','100','100')",
            {qint64(number), date, dayKey(date), code});
        // Settlement line of the reception, with costs and discount at zero and ht equal to ttc.
        exec(Db::br,
            "insert into fbr (Numdoc,DateDoc,DateNum,CodeFour,CodeProd,Um,Qte,Pu,Mnt,ht,frais,remise,ttc,modep) "
            "values (?,?,?,?,9999,'','0','0','0',?,'0','0',?,?)",
            {qint64(number), date, dayKey(date), code, ttc, ttc, mode});
    }
}

// Inserts a client or supplier payment; the remark goes into obs, which the statement shows in
// parentheses after the receipt number.
void payment(PartnerKind kind, int number, const QString &date, qint64 code, qint64 amount,
    const QString &mode = QStringLiteral("ESPECE"), const QString &remark = QString())
{
    if (kind == PartnerKind::Client)
        exec(Db::verclient,
            "insert into fverclient (Numdoc,DateDoc,DateNum,CodeClient,mnt,Modep,obs) values (?,?,?,?,?,?,?)",
            {qint64(number), date, dayKey(date), code, amount, mode, remark});
    else
        exec(Db::verFour, "insert into fVerFour (Numdoc,DateDoc,DateNum,Codefour,mnt,Modep,obs) values (?,?,?,?,?,?,?)",
            {qint64(number), date, dayKey(date), code, amount, mode, remark});
}

// Date of every row in the example account and in the tests that need no period.
const QString day = QStringLiteral("10/03/2024");

// The example account: initial 1 000.00, a document on credit of 500.00, a payment of 200.00,
// and what must not count: a cash document, a cancelled invoice, another partner's figures.
void exampleAccount(PartnerKind kind)
{
    // ALPHA, code 1, starts at 1 000.00; BETA, code 2, starts at zero.
    partner(kind, 1, QStringLiteral("ALPHA"), 100000);
    partner(kind, 2, QStringLiteral("BETA"), 0);
    // This is ALPHA's only document on credit, so the expected documents total is 50000 for either
    // kind.
    document(kind, 1, day, 1, 50000);
    document(kind, 2, day, 1, 80000, QStringLiteral("ESPECE"));
    // A mode that is neither cash nor on credit also stays off the account, as ALPHA's documents
    // total of 50000 shows.
    document(kind, 3, day, 1, 90000, QStringLiteral("Chèque n° 4"));
    // Only clients get the cancelled invoice, since receptions have no status.
    if (kind == PartnerKind::Client)
        document(kind, 4, day, 1, 60000, QStringLiteral("A TERME"), QStringLiteral("0"));
    // BETA's 70.00 on credit.
    document(kind, 5, day, 2, 7000);
    // ALPHA's payment of 200.00 carries a cheque mode and still counts in full: payments are taken
    // whatever their mode.
    payment(kind, 1, day, 1, 20000, QStringLiteral("CHEQUE N° 4521"));
    // BETA pays 30.00, which leaves a client BETA 40.00 in debt.
    payment(kind, 2, day, 2, 3000);
}

// Collects the labels of the statement's lines in their order, so one comparison checks both the
// texts and the sorting.
QStringList labels(const AccountStatement &statement)
{
    QStringList result;
    for (const StatementLine &line : statement.lines)
        result.append(line.label);
    return result;
}

} // namespace

// Registers PartnerKind with Qt's metatype system, so it can be a column of the _data tables and
// be read back by QFETCH.
Q_DECLARE_METATYPE(PartnerKind)

class TestBalances : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs each private slot as a test; a slot ending in _data fills the rows, and the slot
    // of the same name without that suffix runs once per row.
    void balanceOfOnePartner_data();
    void balanceOfOnePartner();
    void unknownCodeHasOnlyItsDocuments();
    void allPartnersAgreeWithOnePartner_data();
    void allPartnersAgreeWithOnePartner();
    void globalStateLeavesOutZeroBalances_data();
    void globalStateLeavesOutZeroBalances();
    void statement_data();
    void statement();
    void statementAfterEveryDocument();
    void statementAcrossTheYearEnd_data();
    void statementAcrossTheYearEnd();
    void balanceStateTellsHowFarItHasRead_data();
    void balanceStateTellsHowFarItHasRead();
    void failedReadGivesNoFigures_data();
    void failedReadGivesNoFigures();
};

// Client: 1 000.00 + 500.00 − 200.00 = 1 300.00; supplier: 1 000.00 − 500.00 + 200.00 = 700.00.
void TestBalances::balanceOfOnePartner_data()
{
    QTest::addColumn<PartnerKind>("kind");
    QTest::addColumn<qint64>("balance");
    QTest::newRow("client owes 1 300.00") << PartnerKind::Client << 130000LL;
    QTest::newRow("supplier 700.00") << PartnerKind::Supplier << 70000LL;
}

void TestBalances::balanceOfOnePartner()
{
    QFETCH(PartnerKind, kind);
    QFETCH(qint64, balance);

    // The checks at the end require that no dialog was recorded while the figures were read.
    TestDatabase db;
    exampleAccount(kind);
    const std::optional<PartnerBalance> account = partnerBalance(kind, 1);
    QVERIFY(account);
    QCOMPARE(account->name, QStringLiteral("ALPHA"));
    QCOMPARE(account->initial, 100000);
    QCOMPARE(account->documents, 50000);
    QCOMPARE(account->payments, 20000);
    QCOMPARE(account->balance, balance);
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestBalances::unknownCodeHasOnlyItsDocuments()
{
    TestDatabase db;
    document(PartnerKind::Supplier, 1, day, 9, 20000);
    payment(PartnerKind::Supplier, 1, day, 9, 8000);
    // Code 9 has documents and payments but no supplier row, and it still gets a balance: empty
    // name, zero initial, and 0 − 200.00 + 80.00 = −120.00.
    const std::optional<PartnerBalance> account = partnerBalance(PartnerKind::Supplier, 9);
    QVERIFY(account);
    QCOMPARE(account->name, QString());
    QCOMPARE(account->initial, 0);
    // Owed to the supplier: negative.
    QCOMPARE(account->balance, -12000);
}

void TestBalances::allPartnersAgreeWithOnePartner_data()
{
    QTest::addColumn<PartnerKind>("kind");
    QTest::newRow("clients") << PartnerKind::Client;
    QTest::newRow("suppliers") << PartnerKind::Supplier;
}

// The grouped read must give, for every partner, exactly what the single read gives for that code,
// field by field.
void TestBalances::allPartnersAgreeWithOnePartner()
{
    QFETCH(PartnerKind, kind);

    TestDatabase db;
    exampleAccount(kind);
    // Partner 3 starts at −40.00, with 123.45 on credit and 0.45 paid: a client balance of 83.00.
    // Its name holds quotes, an ampersand and an apostrophe.
    partner(kind, 3, QStringLiteral("SARL \"EL NOUR\" & L'ETOILE"), -4000);
    // A partner with no rows and a zero balance is still listed by partnerBalances.
    partner(kind, 5, QStringLiteral("AAA SANS MOUVEMENT"), 0);
    document(kind, 6, day, 3, 12345);
    payment(kind, 3, day, 3, 45);

    const std::optional<QList<PartnerBalance>> all = partnerBalances(kind);
    QVERIFY(all);
    QStringList names;
    for (const PartnerBalance &grouped : *all) {
        names.append(grouped.name);
        const std::optional<PartnerBalance> single = partnerBalance(kind, grouped.code);
        QVERIFY(single);
        QCOMPARE(grouped.name, single->name);
        QCOMPARE(grouped.initial, single->initial);
        QCOMPARE(grouped.documents, single->documents);
        QCOMPARE(grouped.payments, single->payments);
        QCOMPARE(grouped.balance, single->balance);
    }
    // Rows come sorted by name, not by code: codes 5, 1, 2, 3.
    QCOMPARE(names, (QStringList{"AAA SANS MOUVEMENT", "ALPHA", "BETA", "SARL \"EL NOUR\" & L'ETOILE"}));
    QVERIFY(db.dialogs.shown.isEmpty());
}

// BETA ends at zero (70.00 on credit, 30.00 + 40.00 paid) and DELTA has no rows, so both drop out
// unless showZero is set. The balance total is 1 300.00 − 10.00 = 1 290.00 either way, while
// documents and payments each gain BETA's 70.00 when it is shown.
void TestBalances::globalStateLeavesOutZeroBalances_data()
{
    QTest::addColumn<bool>("showZero");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<qint64>>("totals"); // initial, documents, payments, balance

    QTest::newRow("without zero balances")
        << false << QStringList{"ALPHA", "GAMMA"} << QList<qint64>{100000 - 1000, 50000, 20000, 130000 - 1000};
    QTest::newRow("with zero balances") << true << QStringList{"ALPHA", "BETA", "DELTA", "GAMMA"}
                                        << QList<qint64>{100000 - 1000, 50000 + 7000, 20000 + 7000, 129000};
}

// The totals of the state are summed over the rows it shows, not over every partner.
void TestBalances::globalStateLeavesOutZeroBalances()
{
    QFETCH(bool, showZero);
    QFETCH(QStringList, names);
    QFETCH(QList<qint64>, totals);

    TestDatabase db;
    exampleAccount(PartnerKind::Client);
    payment(PartnerKind::Client, 3, day, 2, 4000); // BETA: 7 000 on credit, 7 000 paid
    partner(PartnerKind::Client, 4, QStringLiteral("DELTA"), 0);
    // GAMMA has no movements but starts at −10.00, so it is listed in both cases.
    partner(PartnerKind::Client, 6, QStringLiteral("GAMMA"), -1000);

    const std::optional<GlobalBalanceState> state = globalBalanceState(PartnerKind::Client, showZero);
    QVERIFY(state);
    QStringList shown;
    for (const PartnerBalance &row : state->rows)
        shown.append(row.name);
    QCOMPARE(shown, names);
    QCOMPARE((QList<qint64>{state->initial, state->documents, state->payments, state->balance}), totals);
}

// Period 01/03 to 20/03. Before it, the client stands at 1 000.00 + 100.00 − 30.00 = 1 070.00 and
// the supplier at 1 000.00 − 100.00 + 30.00 = 930.00. The expected order is by date, then by label
// text, which puts N° 10 before N° 9 and documents before receipts on 05/03. Each line's balance
// adds its debit and takes its credit: 1 070.00 + 200.00 = 1 270.00.
void TestBalances::statement_data()
{
    QTest::addColumn<PartnerKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expectedLabels");
    QTest::addColumn<QList<qint64>>("debits");
    QTest::addColumn<QList<qint64>>("credits");
    QTest::addColumn<QList<qint64>>("balances");
    QTest::addColumn<qint64>("oldBalance");

    // Before the period: initial 1 000.00, a document of 100.00 and a payment of 30.00.
    QTest::newRow("client") << PartnerKind::Client << "SARL \"EL NOUR\""
                            << QStringList{"FACTURE N° 10", "FACTURE N° 9", "RECU DE VERSEMENT N° 5 (CH 12)",
                                   "RECU DE VERSEMENT N° 2 ()", "FACTURE N° 11"}
                            << QList<qint64>{20000, 10000, 0, 0, 5000} << QList<qint64>{0, 0, 4000, 1000, 0}
                            << QList<qint64>{127000, 137000, 133000, 132000, 137000} << 107000LL;
    QTest::newRow("supplier") << PartnerKind::Supplier << "SARL \"EL NOUR\""
                              << QStringList{"RECEPTION N° 10", "RECEPTION N° 9", "RECU DE VERSEMENT N° 5 (CH 12)",
                                     "RECU DE VERSEMENT N° 2 ()", "RECEPTION N° 11"}
                              << QList<qint64>{0, 0, 4000, 1000, 0} << QList<qint64>{20000, 10000, 0, 0, 5000}
                              << QList<qint64>{73000, 63000, 67000, 68000, 63000} << 93000LL;
}

void TestBalances::statement()
{
    QFETCH(PartnerKind, kind);
    QFETCH(QString, name);
    QFETCH(QStringList, expectedLabels);
    QFETCH(QList<qint64>, debits);
    QFETCH(QList<qint64>, credits);
    QFETCH(QList<qint64>, balances);
    QFETCH(qint64, oldBalance);

    TestDatabase db;
    // Partner 4 carries the statement; partner 8 owns the document that must stay off it.
    partner(kind, 4, name, 100000);
    partner(kind, 8, QStringLiteral("AUTRE"), 0);
    // Before the period.
    document(kind, 1, QStringLiteral("28/02/2024"), 4, 10000);
    payment(kind, 1, QStringLiteral("29/02/2024"), 4, 3000);
    // In the period, written out of order.
    payment(kind, 5, QStringLiteral("05/03/2024"), 4, 4000, QStringLiteral("CHEQUE N° 12"), QStringLiteral("CH 12"));
    document(kind, 9, QStringLiteral("05/03/2024"), 4, 10000);
    document(kind, 11, QStringLiteral("20/03/2024"), 4, 5000);
    document(kind, 10, QStringLiteral("05/03/2024"), 4, 20000);
    payment(kind, 2, QStringLiteral("12/03/2024"), 4, 1000);
    // Never on the statement: cash, cancelled, another partner's, after the period.
    document(kind, 12, QStringLiteral("06/03/2024"), 4, 70000, QStringLiteral("ESPECE"));
    if (kind == PartnerKind::Client)
        document(kind, 13, QStringLiteral("06/03/2024"), 4, 70000, QStringLiteral("A TERME"), QStringLiteral("0"));
    document(kind, 14, QStringLiteral("06/03/2024"), 8, 70000);
    document(kind, 15, QStringLiteral("21/03/2024"), 4, 70000);
    payment(kind, 6, QStringLiteral("21/03/2024"), 4, 70000);

    // The statement is chosen by partner name and bounded by calendar keys with both ends
    // included: the document of 20/03 is on it, the rows of 21/03 are not.
    const std::optional<AccountStatement> statement = accountStatement(
        kind, name, dateToCalendarKey(QStringLiteral("01/03/2024")), dateToCalendarKey(QStringLiteral("20/03/2024")));
    QVERIFY(statement);
    QCOMPARE(statement->initial, 100000);
    QCOMPARE(statement->oldBalance, oldBalance);
    QCOMPARE(labels(*statement), expectedLabels);
    QList<qint64> debit, credit, balance;
    for (const StatementLine &line : statement->lines) {
        debit.append(line.debit);
        credit.append(line.credit);
        balance.append(line.balance);
    }
    QCOMPARE(debit, debits);
    QCOMPARE(credit, credits);
    QCOMPARE(balance, balances);
    // Each line keeps both its text date and its calendar key.
    QCOMPARE(statement->lines.first().date, QStringLiteral("05/03/2024"));
    QCOMPARE(statement->lines.first().calendarKey, dateToCalendarKey(QStringLiteral("05/03/2024")));
    // The totals are plain sums of the debit and credit columns, and the new balance is the
    // running balance of the last line.
    QCOMPARE(statement->totalDebit, std::accumulate(debits.begin(), debits.end(), 0LL));
    QCOMPARE(statement->totalCredit, std::accumulate(credits.begin(), credits.end(), 0LL));
    QCOMPARE(statement->newBalance, balances.last());
    // The statement ends where the balance of the account stands without the later figures.
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestBalances::statementAfterEveryDocument()
{
    TestDatabase db;
    exampleAccount(PartnerKind::Client);
    // A period after every row, so all movements fall into the old balance.
    const qint32 later = dateToCalendarKey(QStringLiteral("01/04/2024"));
    const std::optional<AccountStatement> statement
        = accountStatement(PartnerKind::Client, QStringLiteral("ALPHA"), later, later + 10);
    QVERIFY(statement);
    QVERIFY(statement->lines.isEmpty());
    QCOMPARE(statement->oldBalance, 130000);
    QCOMPARE(statement->newBalance, 130000);
    QCOMPARE(statement->newBalance, partnerBalance(PartnerKind::Client, 1)->balance);

    // A name that is no client reads as code 0 with nothing.
    const std::optional<AccountStatement> unknown
        = accountStatement(PartnerKind::Client, QStringLiteral("alpha"), 0, later);
    // The lookup is case-sensitive: lowercase alpha finds no client, yet the read still returns a
    // statement rather than nullopt.
    QVERIFY(unknown);
    QCOMPARE(unknown->initial, 0);
    QVERIFY(unknown->lines.isEmpty());
    QCOMPARE(unknown->newBalance, 0);
}

void TestBalances::statementAcrossTheYearEnd_data()
{
    QTest::addColumn<PartnerKind>("kind");
    QTest::newRow("client") << PartnerKind::Client;
    QTest::newRow("supplier") << PartnerKind::Supplier;
}

// The day keys of 25/12/2022 to 31/12/2022 are those of 01/01/2023 to 07/01/2023: the old balance
// and the lines go by the calendar all the same.
void TestBalances::statementAcrossTheYearEnd()
{
    QFETCH(PartnerKind, kind);
    TestDatabase db;
    partner(kind, 1, QStringLiteral("ALPHA"), 100000);
    document(kind, 1, QStringLiteral("28/12/2022"), 1, 10000);
    payment(kind, 1, QStringLiteral("30/12/2022"), 1, 5000);
    document(kind, 2, QStringLiteral("31/12/2022"), 1, 20000);
    document(kind, 3, QStringLiteral("03/01/2023"), 1, 40000);
    // A document adds to a client's balance and takes from a supplier's; a payment the reverse.
    const qint64 sign = kind == PartnerKind::Client ? 1 : -1;
    // value() throws std::bad_optional_access when the read fails, so a failed read stops the test
    // instead of giving an empty statement.
    const auto statementOf = [kind](const char *first, const char *last) {
        return accountStatement(kind, QStringLiteral("ALPHA"), dateToCalendarKey(QString::fromLatin1(first)),
            dateToCalendarKey(QString::fromLatin1(last)))
            .value();
    };
    const auto datesOf = [](const AccountStatement &statement) {
        QStringList dates;
        for (const StatementLine &line : statement.lines)
            dates << line.date;
        return dates;
    };

    // Every 2022 row comes before January: 100.00 − 50.00 + 200.00 = 250.00, signed by kind. Only
    // the row of 03/01 becomes a line.
    const AccountStatement january = statementOf("01/01/2023", "31/01/2023");
    QCOMPARE(january.oldBalance, 100000 + sign * (10000 - 5000 + 20000));
    QCOMPARE(datesOf(january), QStringList{"03/01/2023"});
    QCOMPARE(january.newBalance, 100000 + sign * (10000 - 5000 + 20000 + 40000));

    // Only the document of 28/12 comes before this period. The lines run across the year in
    // calendar order, and the new balance equals January's because no row lies after 05/01.
    const AccountStatement yearEnd = statementOf("29/12/2022", "05/01/2023");
    QCOMPARE(yearEnd.oldBalance, 100000 + sign * 10000);
    QCOMPARE(datesOf(yearEnd), (QStringList{"30/12/2022", "31/12/2022", "03/01/2023"}));
    QCOMPARE(yearEnd.newBalance, january.newBalance);
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestBalances::balanceStateTellsHowFarItHasRead_data()
{
    QTest::addColumn<PartnerKind>("kind");
    QTest::newRow("client") << PartnerKind::Client;
    QTest::newRow("supplier") << PartnerKind::Supplier;
}

// The bar of a long balance state moves as the documents and payments are read, never back, and
// ends full; the figures are those read without it.
void TestBalances::balanceStateTellsHowFarItHasRead()
{
    QFETCH(PartnerKind, kind);
    TestDatabase db;
    partner(kind, 1, QStringLiteral("ALPHA"), 0);
    partner(kind, 2, QStringLiteral("BETA"), 0);
    // Forty documents of 10.00 and forty payments of 1.00: odd numbers go to BETA and even ones to
    // ALPHA. Each partner ends at ±180.00 and the total at ±360.00, positive for clients and
    // negative for suppliers, hence qAbs.
    for (int number = 1; number <= 40; ++number) {
        document(kind, number, day, 1 + number % 2, 1000);
        payment(kind, number, day, 1 + number % 2, 100);
    }
    QList<std::pair<qint64, qint64>> told;
    // The callback receives the count read so far and the total to read.
    const std::optional<GlobalBalanceState> state = globalBalanceState(kind, false, [&told](qint64 done, qint64 total) {
        told.append({done, total});
    });
    QVERIFY(state);
    QCOMPARE(state->balance, globalBalanceState(kind, false)->balance);
    QCOMPARE(qAbs(state->balance), 40 * (1000 - 100));
    // More than forty calls means the progress is reported during the reading, not only at its
    // start and end.
    QVERIFY(told.size() > 40);
    QCOMPARE(told.first().first, 0);
    QCOMPARE(told.last().first, told.last().second);
    // The total never changes from the first call, and the count never goes down.
    for (qsizetype i = 1; i < told.size(); ++i) {
        QCOMPARE(told[i].second, told.first().second);
        QVERIFY(told[i].first >= told[i - 1].first);
    }
}

// Each row drops one table that its kind reads from: payments, partners, invoices or receptions.
void TestBalances::failedReadGivesNoFigures_data()
{
    QTest::addColumn<PartnerKind>("kind");
    QTest::addColumn<int>("connection");
    QTest::addColumn<QString>("table");

    QTest::newRow("client payments") << PartnerKind::Client << int(Db::verclient) << "fverclient";
    QTest::newRow("clients") << PartnerKind::Client << int(Db::client) << "fclient";
    QTest::newRow("invoices") << PartnerKind::Client << int(Db::facv) << "facv";
    QTest::newRow("receptions") << PartnerKind::Supplier << int(Db::br) << "fbr";
    QTest::newRow("supplier payments") << PartnerKind::Supplier << int(Db::verFour) << "fVerFour";
}

void TestBalances::failedReadGivesNoFigures()
{
    QFETCH(PartnerKind, kind);
    QFETCH(int, connection);
    QFETCH(QString, table);

    TestDatabase db;
    exampleAccount(kind);
    // With the table gone every read of it fails, and each entry point must then return nullopt
    // rather than partial figures.
    const QByteArray drop = "drop table " + table.toLatin1();
    exec(Db::Connection(connection), drop.constData());
    QVERIFY(!partnerBalance(kind, 1));
    QVERIFY(!partnerBalances(kind));
    QVERIFY(!globalBalanceState(kind, true));
    // The widest period, from key 0 to the largest qint32, so the statement has to read every row.
    QVERIFY(!accountStatement(kind, QStringLiteral("ALPHA"), 0, std::numeric_limits<qint32>::max()));
}

// Generates the main function that runs every slot of TestBalances.
QTEST_MAIN(TestBalances)
#include "tst_balances.moc"
