/*
 * Tests for the fiscal statements that fiscalState builds for a period: Etat 104 from client
 * invoices, and the précomptes statement from supplier receptions. Each test opens a TestDatabase
 * and inserts partners. The invoice and reception helpers write each document twice, as a line and
 * as a settlement with the same number, date and partner. The test then calls fiscalState and
 * checks the per-partner lines, the totals and the outcome. Amounts are kept in hundredths, so
 * 150000 is shown as "1 500.00". Most tests use the March 2024 period, and generatedShop compares
 * against sums rebuilt from a generated shop database.
 */
#include "common/conversions.h"
#include "journalfixtures.h"
#include "journals/fiscalstates.h"
#include "records.h"
#include "testsupport.h"

#include <QMap>
#include <QTest>

namespace {

using Statement = FiscalStatement;

// The whole of March 2024, from the first to the last day. Most tests use it, so dates such as
// 05/03/2024 fall inside and 01/04/2024 falls outside.
const JournalPeriod march{QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024")};

// Builds the statement and reports the outcome's message as a test failure when the result is not
// done. Callers can then compare the lines directly, and an empty or refused result never passes
// silently.
FiscalState stateOf(Statement statement, const JournalPeriod &period)
{
    JournalResult<FiscalState> result = fiscalState(statement, period);
    if (!result.isDone())
        QTest::qFail(qPrintable(QStringLiteral("no statement: ") + result.outcome().message()), __FILE__, __LINE__);
    return result.journal();
}

// Flattens each line into its eight columns joined by " | ", so one QCOMPARE checks the texts and
// the formatted amounts together. Empty partner fields leave bare separators, as in "MATERIAUX |
// |  |  |  |  | 300.00 | 0.00".
QStringList lineTexts(const FiscalState &state)
{
    QStringList texts;
    for (const FiscalStateLine &l : state.lines)
        texts << QStringList{l.name, l.address, l.tradeRegister, l.taxNumber, l.article, l.nis, formatAmount(l.amount),
            formatAmount(l.taxes)}
                     .join(QStringLiteral(" | "));
    return texts;
}

// Writes one invoice as an HT line plus a settlement holding ht, tva and ttc = ht + tva. Both
// records share the number, date, client and status. Status "1" is the default. The
// cancelled-client test passes "0", and those invoices are left out of Etat 104.
void invoice(qint64 number, qint64 client, const QString &date, qint64 ht, qint64 tva, const QString &status = "1")
{
    insertInvoiceLine({.number = number, .date = date, .partnerCode = client, .amount = ht, .status = status});
    insertInvoiceSettlement({.number = number,
        .date = date,
        .partnerCode = client,
        .ht = ht,
        .tva = tva,
        .ttc = ht + tva,
        .status = status});
}

// Writes one reception as an HT line plus a settlement whose second figure goes into costs, with
// ttc = ht + costs. The précomptes statement reports these costs in its taxes column.
void reception(qint64 number, qint64 supplier, const QString &date, qint64 ht, qint64 costs)
{
    insertReceptionLine({.number = number, .date = date, .partnerCode = supplier, .amount = ht});
    insertReceptionSettlement(
        {.number = number, .date = date, .partnerCode = supplier, .ht = ht, .costs = costs, .ttc = ht + costs});
}

// A partner with every text field filled, so each column of a statement line can be checked. It is
// inserted as client or supplier code 1, and the invoice and reception calls refer to it by that
// code.
const PartnerRecord fullPartner{.code = 1,
    .name = QStringLiteral("BÂTIMENT D'ALGER"),
    .address = QStringLiteral("12 RUE DES PINS"),
    .telephone = QStringLiteral("021 00 00"),
    .rc = QStringLiteral("RC 16/00-1234"),
    .mf = QStringLiteral("MF 0987"),
    .article = QStringLiteral("ART 55"),
    .nis = QStringLiteral("NIS 321")};

} // namespace

// Lets FiscalStatement travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(FiscalStatement)

class TestFiscalStates : public QObject {
    Q_OBJECT

private slots:
    void refusedPeriods_data();
    void refusedPeriods();
    void etat104OfTheExample();
    void cancelledOnlyClientIsLeftOut();
    void supplierWithCostsOnly();
    void precomptesSumCosts();
    void onlyFiguresAboveZero_data();
    void onlyFiguresAboveZero();
    void emptyPeriod_data();
    void emptyPeriod();
    void partnersByName();
    void periodsAcrossTheYearEnd_data();
    void periodsAcrossTheYearEnd();
    void failedReadGivesNoStatement();
    void overflowingTotalIsRefused();
    void generatedShop_data();
    void generatedShop();
};

// Each statement gets three refused periods. The first date has month 13. The last date is in
// 2013, a year checkPeriod refuses. The third period is reversed. Each message is compared
// exactly, trailing space included.
void TestFiscalStates::refusedPeriods_data()
{
    QTest::addColumn<Statement>("statement");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    for (const auto &[name, statement] :
        {std::pair{"etat 104", Statement::Etat104}, std::pair{"précomptes", Statement::Precomptes}}) {
        QTest::addRow("%s, first date", name) << statement << "15/13/2024"
                                              << "31/03/2024"
                                              << "Date début incorrecte ! ";
        QTest::addRow("%s, last date", name) << statement << "01/03/2024"
                                             << "12/05/2013"
                                             << "Date fin incorrecte ! ";
        QTest::addRow("%s, reversed", name) << statement << "01/04/2024"
                                            << "31/03/2024"
                                            << "Dates incorrectes ! ";
    }
}

void TestFiscalStates::refusedPeriods()
{
    QFETCH(Statement, statement);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    // A document inside March is present, so the refusal comes from the period alone and not from
    // an empty table.
    TestDatabase db;
    insertClient(fullPartner);
    invoice(1, 1, QStringLiteral("10/03/2024"), 100000, 19000);
    const JournalResult<FiscalState> result = fiscalState(statement, {from, to});
    QVERIFY(result.outcome().isRefused());
    QCOMPARE(result.outcome().title(), QStringLiteral("Erreur"));
    QCOMPARE(result.outcome().message(), message);
    // A refused result carries no lines at all.
    QVERIFY(result.journal().lines.isEmpty());
}

void TestFiscalStates::etat104OfTheExample()
{
    TestDatabase db;
    insertClient(fullPartner);
    invoice(1, 1, QStringLiteral("05/03/2024"), 100000, 19000);
    invoice(2, 1, QStringLiteral("25/03/2024"), 50000, 9500);
    // Outside the period, and a proforma, count for nothing.
    invoice(3, 1, QStringLiteral("01/04/2024"), 70000, 13300);
    // The facp row gets its DateNum key from dateToDateNum for 10/03/2024, a date inside March. It
    // is therefore left out because of where it is stored, not because of its date.
    exec(Db::facp,
        "insert into facp (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,ht,tva) values (1,'10/03/2024',?,1,9999,80000,"
        "15200)",
        {qint64(dateToDateNum(QStringLiteral("10/03/2024")))});
    // Only invoices 1 and 2 count: 100000 + 50000 = 150000 HT ("1 500.00") and 19000 + 9500 =
    // 28500 TVA ("285.00").
    const FiscalState state = stateOf(Statement::Etat104, march);
    QCOMPARE(lineTexts(state),
        QStringList{
            "BÂTIMENT D'ALGER | 12 RUE DES PINS | RC 16/00-1234 | MF 0987 | ART 55 | NIS 321 | 1 500.00 | 285.00"});
    QCOMPARE(state.amount, 150000);
    QCOMPARE(state.taxes, 28500);
}

// Client 2 has only a status "0" invoice and gets no line. Client 1's status "0" invoice adds
// nothing, so the totals stay at invoice 1's 100000 and 19000.
void TestFiscalStates::cancelledOnlyClientIsLeftOut()
{
    TestDatabase db;
    insertClient(fullPartner);
    insertClient({.code = 2, .name = QStringLiteral("CLIENT ANNULE")});
    invoice(1, 1, QStringLiteral("05/03/2024"), 100000, 19000);
    invoice(2, 2, QStringLiteral("06/03/2024"), 40000, 7600, QStringLiteral("0"));
    invoice(3, 1, QStringLiteral("07/03/2024"), 20000, 3800, QStringLiteral("0"));
    const FiscalState state = stateOf(Statement::Etat104, march);
    QCOMPARE(state.lines.size(), 1);
    QCOMPARE(state.lines.first().name, fullPartner.name);
    QCOMPARE(state.amount, 100000);
    QCOMPARE(state.taxes, 19000);
}

// TRANSPORTS has costs of 15000 but HT 0, so it is not listed, and its costs do not reach the
// total taxes either, which stay 0. MATERIAUX has HT 30000 and no costs.
void TestFiscalStates::supplierWithCostsOnly()
{
    TestDatabase db;
    insertSupplier({.code = 1, .name = QStringLiteral("TRANSPORTS")});
    insertSupplier({.code = 2, .name = QStringLiteral("MATERIAUX")});
    reception(1, 1, QStringLiteral("05/03/2024"), 0, 15000);
    reception(2, 2, QStringLiteral("06/03/2024"), 30000, 0);
    const FiscalState state = stateOf(Statement::Precomptes, march);
    QCOMPARE(lineTexts(state), QStringList{"MATERIAUX |  |  |  |  |  | 300.00 | 0.00"});
    QCOMPARE(state.taxes, 0);
}

// Costs add up per supplier: 3500 + 1500 = 5000 ("50.00"), next to HT 120000 + 80000 = 200000 ("2
// 000.00").
void TestFiscalStates::precomptesSumCosts()
{
    TestDatabase db;
    insertSupplier(fullPartner);
    reception(1, 1, QStringLiteral("05/03/2024"), 120000, 3500);
    reception(2, 1, QStringLiteral("20/03/2024"), 80000, 1500);
    const FiscalState state = stateOf(Statement::Precomptes, march);
    QCOMPARE(lineTexts(state),
        QStringList{
            "BÂTIMENT D'ALGER | 12 RUE DES PINS | RC 16/00-1234 | MF 0987 | ART 55 | NIS 321 | 2 000.00 | 50.00"});
    QCOMPARE(state.amount, 200000);
    QCOMPARE(state.taxes, 5000);
}

// One row per statement. emptyPeriod and generatedShop reuse these rows.
void TestFiscalStates::onlyFiguresAboveZero_data()
{
    QTest::addColumn<Statement>("statement");
    QTest::newRow("etat 104") << Statement::Etat104;
    QTest::newRow("précomptes") << Statement::Precomptes;
}

// A document with a figure below zero adds nothing of that figure; a partner whose amounts before
// tax are all below zero is not listed.
void TestFiscalStates::onlyFiguresAboveZero()
{
    QFETCH(Statement, statement);
    TestDatabase db;
    // Etat 104 works on clients and invoices. Précomptes works on suppliers and receptions, with
    // the second figure as costs.
    const bool clients = statement == Statement::Etat104;
    for (qint64 code : {1, 2}) {
        const PartnerRecord partner{.code = code, .name = QStringLiteral("PARTENAIRE %1").arg(code)};
        clients ? insertClient(partner) : insertSupplier(partner);
    }
    const auto document = [clients](qint64 number, qint64 partner, qint64 ht, qint64 second) {
        if (clients)
            invoice(number, partner, QStringLiteral("10/03/2024"), ht, second);
        else
            reception(number, partner, QStringLiteral("10/03/2024"), ht, second);
    };
    // Partner 1: document 1 counts in full, and both figures of document 2 are below zero and are
    // dropped, leaving 100000 and 5000. Partner 2's HT of -50000 is dropped, so its HT sum is 0
    // and it gets no line. Its taxes of 4000 then stay out of the total, which remains 5000.
    document(1, 1, 100000, 5000);
    document(2, 1, -30000, -2000);
    document(3, 2, -50000, 4000);
    const FiscalState state = stateOf(statement, march);
    QCOMPARE(state.lines.size(), 1);
    QCOMPARE(state.lines.first().amount, 100000);
    QCOMPARE(state.lines.first().taxes, 5000);
    QCOMPARE(state.amount, 100000);
    QCOMPARE(state.taxes, 5000);
}

void TestFiscalStates::emptyPeriod_data()
{
    onlyFiguresAboveZero_data();
}

// Every document is dated in February, so March gives a result that is still done, with no lines
// and zero totals.
void TestFiscalStates::emptyPeriod()
{
    QFETCH(Statement, statement);
    TestDatabase db;
    insertClient(fullPartner);
    insertSupplier(fullPartner);
    // Client 1 and supplier 1 each have a February document, so both statements meet data outside
    // the period.
    invoice(1, 1, QStringLiteral("05/02/2024"), 100000, 19000);
    reception(1, 1, QStringLiteral("05/02/2024"), 100000, 1000);
    const FiscalState state = stateOf(statement, march);
    QVERIFY(state.lines.isEmpty());
    QCOMPARE(state.amount, 0);
    QCOMPARE(state.taxes, 0);
}

void TestFiscalStates::partnersByName()
{
    TestDatabase db;
    const QStringList names{"ZOUBIR", "AMINE", "BÉCHIR", "Bachir", "BACHIR"};
    for (qsizetype i = 0; i < names.size(); ++i) {
        insertClient({.code = i + 1, .name = names[i]});
        // Each client has a distinct amount above zero, 1000 to 5000, so all five are listed and
        // only their order is checked.
        invoice(i + 1, i + 1, QStringLiteral("10/03/2024"), 1000 * (i + 1), 0);
    }
    QStringList order;
    for (const FiscalStateLine &line : stateOf(Statement::Etat104, march).lines)
        order << line.name;
    // As the engine sorts texts: character codes, so capitals first and accents after them.
    QCOMPARE(order, (QStringList{"AMINE", "BACHIR", "Bachir", "BÉCHIR", "ZOUBIR"}));
}

// Every date in periodsAcrossTheYearEnd gets an invoice with HT equal to the amount and a
// reception with costs equal to it. Rows: early January gives 40000 (02/01 alone). The last days
// of December give 10000 + 20000 = 30000. 31/12 to 05/01 gives 20000 + 40000 = 60000.
void TestFiscalStates::periodsAcrossTheYearEnd_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<qint64>("amount");
    // The day keys of 25/12/2022 to 31/12/2022 are those of 01/01/2023 to 07/01/2023.
    QTest::newRow("early January") << "01/01/2023"
                                   << "07/01/2023" << qint64(40000);
    QTest::newRow("last days of December") << "25/12/2022"
                                           << "31/12/2022" << qint64(30000);
    QTest::newRow("across the year end") << "31/12/2022"
                                         << "05/01/2023" << qint64(60000);
}

void TestFiscalStates::periodsAcrossTheYearEnd()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(qint64, amount);
    TestDatabase db;
    insertClient(fullPartner);
    insertSupplier(fullPartner);
    const QList<std::pair<QString, qint64>> documents{{QStringLiteral("26/12/2022"), 10000},
        {QStringLiteral("31/12/2022"), 20000}, {QStringLiteral("02/01/2023"), 40000}};
    qint64 number = 0;
    for (const auto &[date, ht] : documents) {
        // The reception's HT is ht / 100 (100, 200 or 400), above zero, so the supplier is listed
        // and its costs reach the précomptes total.
        invoice(++number, 1, date, ht, ht / 10);
        reception(number, 1, date, ht / 100, ht);
    }
    QCOMPARE(stateOf(Statement::Etat104, {from, to}).amount, amount);
    // The costs of each reception equal the HT of the invoice on the same date, so Etat 104's
    // amount and the précomptes' taxes must match the same figure.
    QCOMPARE(stateOf(Statement::Precomptes, {from, to}).taxes, amount);
    // A period that crosses the year end must go through without any dialog.
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestFiscalStates::failedReadGivesNoStatement()
{
    TestDatabase db;
    insertClient(fullPartner);
    invoice(1, 1, QStringLiteral("05/03/2024"), 100000, 19000);
    // Without the facv table the read fails. The outcome is marked failed, not refused, and one
    // "Erreur" dialog is shown.
    exec(Db::facv, "DROP TABLE facv");
    const JournalResult<FiscalState> result = fiscalState(Statement::Etat104, march);
    QVERIFY(result.outcome().isFailed());
    QCOMPARE(db.dialogs.shown.size(), 1);
    QCOMPARE(db.dialogs.shown.first().title, QStringLiteral("Erreur"));
}

// Each invoice is 2^62 and fits alone, but the two together make 2^63, one past the largest
// qint64. The total is refused with its own message and no lines.
void TestFiscalStates::overflowingTotalIsRefused()
{
    TestDatabase db;
    constexpr qint64 huge = qint64(1) << 62;
    insertClient({.code = 1, .name = QStringLiteral("A")});
    insertClient({.code = 2, .name = QStringLiteral("B")});
    invoice(1, 1, QStringLiteral("10/03/2024"), huge, 0);
    invoice(2, 2, QStringLiteral("10/03/2024"), huge, 0);
    const JournalResult<FiscalState> result = fiscalState(Statement::Etat104, march);
    QVERIFY(result.outcome().isRefused());
    QCOMPARE(result.outcome().message(), QStringLiteral("Total trop grand ! "));
    QVERIFY(result.journal().lines.isEmpty());
}

void TestFiscalStates::generatedShop_data()
{
    onlyFiguresAboveZero_data();
}

// Each partner's line and the totals against the settlement lines summed here one by one.
void TestFiscalStates::generatedShop()
{
    QFETCH(Statement, statement);
    OpenShop shop;
    const bool clients = statement == Statement::Etat104;
    const QString first = isoDay(shopYearPeriod.from);
    const QString last = isoDay(shopYearPeriod.to);
    const QList<QStringList> settlements = clients
        ? readRows(Db::facv, "select codeclient, ht, tva, datedoc from facv where codeprod=9999 and statut=1")
        : readRows(Db::br, "select codefour, ht, frais, datedoc from fbr where codeprod=9999");
    QMap<qint64, std::pair<qint64, qint64>> expected;
    for (const QStringList &s : settlements) {
        // The settlement date and both period bounds go through the same isoDay conversion, so the
        // range test is a comparison of those strings.
        const QString day = isoDay(s[3]);
        if (day < first || day > last)
            continue;
        auto &sums = expected[s[0].toLongLong()];
        sums.first += std::max<qint64>(0, s[1].toLongLong());
        sums.second += std::max<qint64>(0, s[2].toLongLong());
    }
    QStringList lines;
    qint64 amount = 0;
    qint64 taxes = 0;
    const QList<QStringList> partners = clients ? readRows(Db::client, "select codeclient, client from fclient")
                                                : readRows(Db::four, "select codefour, four from ffour");
    for (const QStringList &p : partners) {
        // A partner with no settlement in the period gets the default pair {0, 0} and is skipped
        // by the test below.
        const auto sums = expected.value(p[0].toLongLong());
        if (sums.first <= 0)
            continue;
        lines << QStringLiteral("%1 %2 %3").arg(p[1]).arg(sums.first).arg(sums.second);
        amount += sums.first;
        taxes += sums.second;
    }
    // Guards the comparison: the generated data must list at least six partners, or the test would
    // prove little.
    QVERIFY(lines.size() > 5);

    const FiscalState state = stateOf(statement, shopYearPeriod);
    QStringList shown;
    for (const FiscalStateLine &line : state.lines)
        shown << QStringLiteral("%1 %2 %3").arg(line.name).arg(line.amount).arg(line.taxes);
    // Both sides are sorted because only the content is compared here; the order by name is
    // checked in partnersByName.
    lines.sort();
    shown.sort();
    QCOMPARE(shown, lines);
    QCOMPARE(state.amount, amount);
    QCOMPARE(state.taxes, taxes);
    QVERIFY(shop.dialogs.shown.isEmpty());
}

QTEST_MAIN(TestFiscalStates)
#include "tst_fiscalstates.moc"
