/*
 * Tests the gross margin calculation and the list rows built for the margin, account statement and
 * balance-state lists. Tests that read data open a TestDatabase first and then seed it, through
 * shop() or their own inserts. They call grossMargin with calendar keys made by key() and check
 * the outcome, the product codes in order (via codes), the totals and any dialog recorded in
 * db.dialogs. The row tests pass hand-built statement and balance structures through the row
 * builders, then compare the texts each column displays (via shown) and the row colours.
 */
#include "common/conversions.h"
#include "records.h"
#include "testsupport.h"
#include "treasury/margin.h"
#include "treasury/reportrows.h"

#include <QTest>

#include <limits>

// The gross margin without its page, and the rows the margin, statement and balance-state lists
// show (printed and exported as shown).

namespace {

// These are the two days the seeded sales fall on; the period from the 10th to the 20th counts 11
// days, both ends included.
const QString kMarch10 = QStringLiteral("10/03/2024");
const QString kMarch20 = QStringLiteral("20/03/2024");

// Turns a dd/MM/yyyy text into the calendar key that grossMargin takes as its bounds.
qint32 key(const QString &date)
{
    return dateToCalendarKey(date);
}

// Products of two families, sold on valid and cancelled invoices around the period.
void shop()
{
    // Amounts and quantities are in hundredths: purchasePrice 80000 is 800.00 and quantity 250 is
    // 2.50. Product 5 has no purchase price and appears only on a settlement invoice.
    insertProduct({.code = 1,
        .family = QStringLiteral("VISSERIE"),
        .designation = QStringLiteral("VIS 6MM"),
        .purchasePrice = 80000});
    insertProduct({.code = 2,
        .family = QStringLiteral("OUTILS"),
        .designation = QStringLiteral("MARTEAU"),
        .purchasePrice = 1000});
    insertProduct({.code = 3,
        .family = QStringLiteral("VISSERIE"),
        .designation = QStringLiteral("ECROU"),
        .purchasePrice = 333});
    insertProduct(
        {.code = 4, .family = QStringLiteral("OUTILS"), .designation = QStringLiteral("PINCE"), .purchasePrice = 500});
    insertProduct({.code = 5, .family = QStringLiteral("OUTILS"), .designation = QStringLiteral("SCIE")});
    // VIS 6MM: 2.50 at 1 200.00 in the period.
    insertInvoiceLine({.number = 1, .date = kMarch10, .productCode = 1, .quantity = 250, .unitPrice = 120000});
    // MARTEAU: 3 sold, then 1 returned; a cancelled sale and one after the period leave no trace.
    insertInvoiceLine({.number = 2, .date = kMarch10, .productCode = 2, .quantity = 300, .unitPrice = 1500});
    // MARTEAU nets 2.00 in the period: sales of 3 × 15.00 minus 1 × 15.00 give 3000, against a
    // cost of 2 × 10.00 = 2000.
    insertInvoiceLine({.number = 3, .date = kMarch20, .productCode = 2, .quantity = -100, .unitPrice = 1500});
    // The status "0" is the only field that differs from invoice 2's MARTEAU line, so it alone
    // keeps these 9.00 out of every expected total.
    insertInvoiceLine({.number = 4,
        .date = kMarch10,
        .productCode = 2,
        .quantity = 900,
        .unitPrice = 1500,
        .status = QStringLiteral("0")});
    // The 21st is one day past kMarch20, so no period used below reaches this line.
    insertInvoiceLine(
        {.number = 5, .date = QStringLiteral("21/03/2024"), .productCode = 2, .quantity = 900, .unitPrice = 1500});
    // ECROU: 1.50 at 3.33; the purchase value 4.995 is cut to 4.99.
    insertInvoiceLine({.number = 2, .date = kMarch10, .productCode = 3, .quantity = 150, .unitPrice = 333});
    // PINCE: sold and returned at another price, quantities adding up to 0.
    insertInvoiceLine({.number = 2, .date = kMarch10, .productCode = 4, .quantity = 200, .unitPrice = 900});
    // Over the 10th to the 20th the net quantity is 0 and product 4 is missing from every row list
    // and total, even though sales of 18.00 − 16.00 remain. On the 10th alone it counts.
    insertInvoiceLine({.number = 3, .date = kMarch20, .productCode = 4, .quantity = -200, .unitPrice = 800});
    // Settlement lines carry no quantity.
    insertInvoice({.number = 6, .date = kMarch10, .productCode = 5, .quantity = 0, .ttc = 99999});
}

// The rows come out in the order grossMargin returns them, so comparing these lists also checks
// the sort order.
QStringList codes(const GrossMargin &margin)
{
    QStringList result;
    for (const MarginRow &row : margin.rows)
        result << QString::number(row.code);
    return result;
}

// What a list shows of its rows.
QList<QStringList> shown(const std::vector<ListRow> &rows, const QList<ModelColumn> &columns)
{
    // Each cell is rendered through its column's kind, so amounts appear as "1 000.00". A row with
    // fewer cells than columns is padded with empty strings.
    QList<QStringList> texts;
    for (const ListRow &row : rows) {
        QStringList line;
        for (int c = 0; c < columns.size(); ++c)
            line << (c < row.cells.size() ? row.cells[c].displayText(columns[c].kind) : QString());
        texts << line;
    }
    return texts;
}

} // namespace

// Registers these types with Qt's metatype system so that QTest::addColumn and QFETCH can carry
// them.
Q_DECLARE_METATYPE(PartnerKind)
Q_DECLARE_METATYPE(std::optional<qint64>)

class TestMargin : public QObject {
    Q_OBJECT

private slots:
    void periodChecks_data();
    void periodChecks();
    void purchaseValue_data();
    void purchaseValue();
    void marginOfThePeriod_data();
    void marginOfThePeriod();
    void exampleRowsAsShown();
    void marginAcrossTheYearEnd();
    void marginTellsHowFarIntoThePeriodItHasRead();
    void beyondWhatCanBeHeldIsRefused();
    void failedReadGivesNoMargin();

    void statementRequest_data();
    void statementRequest();
    void statementRowsAsShown();
    void balanceStateRowsAsShown();
};

// An empty message means the period is accepted; any other value is the exact text
// checkMarginPeriod must return.
void TestMargin::periodChecks_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("message");
    QTest::newRow("one day") << kMarch10 << kMarch10 << "";
    QTest::newRow("start before 2014") << "10/03/2013" << kMarch10 << "Date début incorrecte ! ";
    QTest::newRow("end before 2014") << kMarch10 << "10/03/2013"
                                     << "Date fin incorrecte ! ";
    // With both dates wrong only the start message comes back, so the start is checked first.
    QTest::newRow("both wrong") << "10/03/2013"
                                << "10/03/2013"
                                << "Date début incorrecte ! ";
    QTest::newRow("reversed") << kMarch20 << kMarch10 << "Dates incorrectes ! ";
    // By the calendar, not by day keys (that of 31/12 is above that of 01/01).
    QTest::newRow("new year's eve to new year's day") << "31/12/2022"
                                                      << "01/01/2023"
                                                      << "";
    QTest::newRow("reversed across the year end") << "02/01/2023"
                                                  << "30/12/2022"
                                                  << "Dates incorrectes ! ";
}

void TestMargin::periodChecks()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, message);
    // value_or maps an accepted period (no message) to an empty string, matching the empty
    // expected message.
    QCOMPARE(checkMarginPeriod(first, last).value_or(QString()), message);
}

// The purchase value is price × quantity / 100, cut towards zero. For example 80000 × 250 = 20 000
// 000, divided by 100 gives 200000; 333 × 150 = 49950 gives 499 (and −499 for −150); 1 × 99 gives
// 0.
void TestMargin::purchaseValue_data()
{
    QTest::addColumn<qint64>("price");
    QTest::addColumn<qint64>("quantity");
    QTest::addColumn<std::optional<qint64>>("value");
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    QTest::newRow("2.50 at 800.00") << 80000LL << 250LL << std::optional<qint64>(200000);
    QTest::newRow("cut") << 333LL << 150LL << std::optional<qint64>(499);
    QTest::newRow("cut towards zero") << 333LL << -150LL << std::optional<qint64>(-499);
    QTest::newRow("below a cent") << 1LL << 99LL << std::optional<qint64>(0);
    // The product itself is beyond 64 bits, the value is not.
    QTest::newRow("large but held") << largest / 10 << 1000LL << std::optional<qint64>(largest / 10 * 10);
    // (max/10) × 100000 / 100 would be about 100 times max/10, which exceeds qint64, so no value
    // is returned.
    QTest::newRow("beyond 64 bits") << largest / 10 << 100000LL << std::optional<qint64>();
}

void TestMargin::purchaseValue()
{
    QFETCH(qint64, price);
    QFETCH(qint64, quantity);
    QFETCH(std::optional<qint64>, value);
    // The global scope qualifier reaches the free function purchaseValue rather than this slot of
    // the same name.
    QCOMPARE(::purchaseValue(price, quantity), value);
}

// Expected totals follow the seed: MARTEAU 3000 − 2000, ECROU 4.995 and its cost both cut to 499,
// VIS 6MM 2.50 × 1200.00 = 300000 against 2.50 × 800.00 = 200000.
void TestMargin::marginOfThePeriod_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QStringList>("products");
    QTest::addColumn<qint64>("total");

    // Families in order, then designations: OUTILS before VISSERIE, ECROU before VIS 6MM.
    QTest::newRow("every family") << "" << kMarch10 << kMarch20 << QStringList{"2", "3", "1"}
                                  << qint64((3000 - 2000) + (499 - 499) + (300000 - 200000));
    QTest::newRow("one family") << "VISSERIE" << kMarch10 << kMarch20 << QStringList{"3", "1"} << 100000LL;
    // The family filter matches only its exact capitals; the lowercase name finds no product and a
    // total of 0.
    QTest::newRow("family by other capitals") << "visserie" << kMarch10 << kMarch20 << QStringList{} << 0LL;
    // On the first day the pliers were sold and not yet returned.
    QTest::newRow("the first day alone") << "OUTILS" << kMarch10 << kMarch10 << QStringList{"2", "4"}
                                         << qint64((4500 - 3000) + (1800 - 1000));
    QTest::newRow("a day without sales") << ""
                                         << "11/03/2024"
                                         << "11/03/2024" << QStringList{} << 0LL;
}

void TestMargin::marginOfThePeriod()
{
    QFETCH(QString, family);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QStringList, products);
    QFETCH(qint64, total);

    TestDatabase db;
    shop();
    // An empty family takes every family; both bounds are included, as the one-day rows show.
    const GrossMargin margin = grossMargin(family, key(first), key(last));
    QVERIFY(margin.outcome.isDone());
    QCOMPARE(codes(margin), products);
    QCOMPARE(margin.totalMargin, total);
    // A successful read records no dialog.
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestMargin::exampleRowsAsShown()
{
    TestDatabase db;
    shop();
    const GrossMargin margin = grossMargin(QStringLiteral("VISSERIE"), key(kMarch10), key(kMarch20));
    // The columns are code, designation, quantity, purchase value, sales value and margin. The
    // closing row carries only "TOTAL... " and the total margin. The sales value of ECROU is cut
    // to 4.99 as well, so its margin is 0.00.
    QCOMPARE(shown(marginRows(margin), marginColumns()),
        (QList<QStringList>{{"3", "ECROU", "1.50", "4.99", "4.99", "0.00"},
            {"1", "VIS 6MM", "2.50", "2 000.00", "3 000.00", "1 000.00"}, {"", "", "", "", "TOTAL... ", "1 000.00"}}));
    // The total row is grey overall, with blue behind its last two cells only; cell 3 has no
    // colour of its own (an invalid QColor).
    const std::vector<ListRow> rows = marginRows(margin);
    QVERIFY(rows.back().total);
    QCOMPARE(rows.back().background, QColor(205, 205, 205));
    QCOMPARE(rows.back().cellBackgrounds.value(4), QColor(178, 203, 241));
    QCOMPARE(rows.back().cellBackgrounds.value(5), QColor(178, 203, 241));
    QVERIFY(!rows.back().cellBackgrounds.value(3).isValid());
}

// The day keys of 25/12/2022 to 31/12/2022 are those of 01/01/2023 to 07/01/2023.
void TestMargin::marginAcrossTheYearEnd()
{
    // The three sales are 1.00, 4.00 and 2.00 of one product, so the quantity sold tells which
    // lines each period took in.
    TestDatabase db;
    insertProduct({.code = 1, .designation = QStringLiteral("VIS 6MM"), .purchasePrice = 500});
    insertInvoiceLine({.number = 1, .date = "28/12/2022", .productCode = 1, .quantity = 100, .unitPrice = 1000});
    insertInvoiceLine({.number = 2, .date = "31/12/2022", .productCode = 1, .quantity = 400, .unitPrice = 1000});
    insertInvoiceLine({.number = 3, .date = "03/01/2023", .productCode = 1, .quantity = 200, .unitPrice = 1000});
    // Returns 0 when the period has no rows, otherwise the quantity of the single product's row.
    const auto quantitySold = [](const char *first, const char *last) {
        const GrossMargin margin
            = grossMargin(QString(), key(QString::fromLatin1(first)), key(QString::fromLatin1(last)));
        return margin.rows.isEmpty() ? qint64(0) : margin.rows.first().quantity;
    };
    QCOMPARE(quantitySold("01/01/2023", "31/01/2023"), 200);
    QCOMPARE(quantitySold("01/12/2022", "31/12/2022"), 500);
    // From 29/12 to 05/01 only the lines of the 31st and the 3rd count: 400 + 200 = 600. The line
    // of the 28th stays out.
    QCOMPARE(quantitySold("29/12/2022", "05/01/2023"), 600);
    QVERIFY(db.dialogs.shown.isEmpty());
}

// The bar of a long margin moves with the days of the period read, never back.
void TestMargin::marginTellsHowFarIntoThePeriodItHasRead()
{
    TestDatabase db;
    shop();
    QList<std::pair<qint64, qint64>> told;
    // The callback receives (done, total) in days of the period while lines are read.
    const GrossMargin margin = grossMargin(QString(), key(kMarch10), key(kMarch20), [&told](qint64 done, qint64 total) {
        told.append({done, total});
    });
    // Passing a progress callback must not change the margin it returns.
    QCOMPARE(margin.totalMargin, grossMargin(QString(), key(kMarch10), key(kMarch20)).totalMargin);
    // The lines of the 10th, then those of the 20th: a period of 11 days.
    QVERIFY(!told.isEmpty());
    QCOMPARE(told.first(), (std::pair<qint64, qint64>{0, 11}));
    QCOMPARE(told.last(), (std::pair<qint64, qint64>{10, 11}));
    // The done count never goes back between two reports.
    for (qsizetype i = 1; i < told.size(); ++i)
        QVERIFY(told[i].first >= told[i - 1].first);
}

void TestMargin::beyondWhatCanBeHeldIsRefused()
{
    TestDatabase db;
    // With both the purchase price and the quantity at maxTypedAmount, the purchase value cannot
    // be held, so the whole margin is refused rather than given partially.
    insertProduct({.code = 1, .designation = QStringLiteral("OR"), .purchasePrice = maxTypedAmount});
    insertInvoiceLine({.productCode = 1, .quantity = maxTypedAmount, .unitPrice = 100});
    // Bounds from 0 to the largest qint32 take in any stored date key.
    const GrossMargin margin = grossMargin(QString(), 0, std::numeric_limits<qint32>::max());
    QVERIFY(margin.outcome.isRefused());
    QCOMPARE(margin.outcome.message(), QStringLiteral("Montants trop élevés pour être calculés ! "));
    QVERIFY(margin.rows.isEmpty());
}

void TestMargin::failedReadGivesNoMargin()
{
    TestDatabase db;
    shop();
    // Without the product table the read fails: the outcome is failed and exactly one dialog is
    // recorded.
    exec(Db::prod, "drop table fprod");
    QVERIFY(grossMargin(QString(), 0, std::numeric_limits<qint32>::max()).outcome.isFailed());
    QCOMPARE(db.dialogs.shown.size(), 1);
}

// These messages are compared exactly and differ from the margin's own, with no trailing space and
// "debut" unaccented. The partner kind chooses the name message.
void TestMargin::statementRequest_data()
{
    QTest::addColumn<PartnerKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("message");

    QTest::newRow("client") << PartnerKind::Client << "ALPHA" << kMarch10 << kMarch20 << "";
    // An empty name with a bad start date gives the name message, so the name is checked before
    // the dates.
    QTest::newRow("no client before a bad date")
        << PartnerKind::Client << ""
        << "01/01/2000" << kMarch20 << "Le nom du client-fournisseur est incorrect !";
    QTest::newRow("no supplier") << PartnerKind::Supplier << "" << kMarch10 << kMarch20
                                 << "Le nom du Four-fournisseur est incorrect !";
    QTest::newRow("bad start") << PartnerKind::Supplier << "X"
                               << "01/01/2000" << kMarch20 << "Date debut incorrecte !";
    // Day 00 is no date, so the end is refused.
    QTest::newRow("bad end") << PartnerKind::Client << "X" << kMarch10 << "00/01/2024"
                             << "Date fin incorrecte !";
    QTest::newRow("reversed") << PartnerKind::Client << "X" << kMarch20 << kMarch10 << "Dates incorrectes !";
    QTest::newRow("new year's eve to new year's day") << PartnerKind::Client << "X"
                                                      << "31/12/2022"
                                                      << "01/01/2023"
                                                      << "";
    QTest::newRow("reversed across the year end") << PartnerKind::Supplier << "X"
                                                  << "02/01/2023"
                                                  << "30/12/2022"
                                                  << "Dates incorrectes !";
}

void TestMargin::statementRequest()
{
    QFETCH(PartnerKind, kind);
    QFETCH(QString, name);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, message);
    QCOMPARE(checkStatementRequest(kind, name, first, last).value_or(QString()), message);
}

void TestMargin::statementRowsAsShown()
{
    // Each line holds date, date key, label, debit, credit and running balance, in hundredths:
    // 107000 + 20000 − 0 = 127000, then − 4000 = 123000.
    AccountStatement statement;
    statement.oldBalance = 107000;
    statement.lines = {{kMarch10, key(kMarch10), QStringLiteral("FACTURE N° 10"), 20000, 0, 127000},
        {kMarch10, key(kMarch10), QStringLiteral("RECU DE VERSEMENT N° 5 (CH 12)"), 0, 4000, 123000}};
    statement.totalDebit = 20000;
    statement.totalCredit = 4000;
    statement.newBalance = 123000;

    // The old- and new-balance labels are shown after 40 spaces.
    const QString indent(40, QLatin1Char(' '));
    const std::vector<ListRow> rows = statementRows(statement);
    QCOMPARE(shown(rows, statementColumns()),
        (QList<QStringList>{{"", indent + "ANCIEN SOLDE ...", "", "", "1 070.00"},
            {kMarch10, "FACTURE N° 10", "200.00", "0.00", "1 270.00"},
            {kMarch10, "RECU DE VERSEMENT N° 5 (CH 12)", "0.00", "40.00", "1 230.00"},
            {"", indent + "NOUVEAU SOLDE ...", "200.00", "40.00", "1 230.00"}}));
    // All five cells of the old- and new-balance rows get their own colours; the third and fifth
    // cells use the second colour.
    const QList<QColor> balanceColours{QColor(164, 164, 164), QColor(247, 193, 130), QColor(164, 164, 164),
        QColor(164, 164, 164), QColor(247, 193, 130)};
    QCOMPARE(rows.front().cellBackgrounds, balanceColours);
    QCOMPARE(rows.back().cellBackgrounds, balanceColours);
    // The old balance is something to print; the new one closes the list.
    QVERIFY(!rows.front().total);
    QVERIFY(rows.back().total);
    // An ordinary statement line has no per-cell colours.
    QVERIFY(rows[1].cellBackgrounds.isEmpty());
}

void TestMargin::balanceStateRowsAsShown()
{
    GlobalBalanceState state;
    // Fields are code, name, initial balance, documents, payments and balance: 100000 + 50000 −
    // 20000 = 130000. The list shows the name but not the code.
    state.rows = {{1, QStringLiteral("ALPHA"), 100000, 50000, 20000, 130000}};
    state.initial = 100000;
    state.documents = 50000;
    state.payments = 20000;
    state.balance = 130000;
    const std::vector<ListRow> rows = balanceStateRows(state);
    QCOMPARE(shown(rows, balanceStateColumns(PartnerKind::Client)),
        (QList<QStringList>{{"ALPHA", "1 000.00", "500.00", "200.00", "1 300.00"},
            {"      T O T A U X ...", "1 000.00", "500.00", "200.00", "1 300.00"}}));
    QVERIFY(rows.back().total);
    // The totals row is marked as a total and gets its own background.
    QCOMPARE(rows.back().background, QColor(225, 251, 238));

    // The column titles depend on the partner kind; the supplier titles keep their leading spaces.
    QStringList titles;
    for (const ModelColumn &column : balanceStateColumns(PartnerKind::Supplier))
        titles << column.title;
    QCOMPARE(titles, (QStringList{" FOURNISSEUR", "SOLDE INITIAL", " DETTES", "VERSEMENTS", " S O L D E"}));
}

QTEST_MAIN(TestMargin)
#include "tst_margin.moc"
