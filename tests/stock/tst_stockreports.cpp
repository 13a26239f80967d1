/*
 * Checks the stock journal and the stock card as they come out of the report builders, by loading
 * products and document lines into a fresh TestDatabase for each test and reading the rows back
 * through a ListModel as display text and background colours. The journal tests cover both
 * valuations, the zero-stock and family filters, progress reporting, per-product prices, total
 * rows and the refusal of values that overflow 64 bits. The card tests cover a period's old stock
 * and movements, refusals, colours, the list of designations and periods across a year end.
 * Quantities and prices are written in hundredths, so 1000 shows as 10.00.
 */
#include "common/conversions.h"
#include "records.h"
#include "stock/stockreports.h"
#include "stocklines.h"
#include "testsupport.h"

#include <QTest>

// The stock journals and the stock card as built for their lists, without a widget: figures,
// filters, order, total rows and colours.

namespace {

// Date shared by every line of the example and of the designation tests; as start and end of one
// card it makes a one-day period.
const QString day = QStringLiteral("10/03/2024");
// The refusal message that both a single overflowing value and an overflowing total must produce.
const QString tooLarge = QStringLiteral("Montant trop grand pour être calculé !");
// Expected background of highlighted cells, compared exactly to the model's BackgroundRole.
const QColor totalBackground(251, 250, 183);
const QColor totalFigures(145, 238, 223);

// The example of the stock rules: product 7 starts with 10.00, receives 5.00, sells 3.00, has
// 1.00 taken out by a regularisation and 4.00 delivered, which moves nothing. Bought at 2.50,
// sold at 4.00.
void insertExample(bool invoiceCancelled)
{
    // Initial quantity 10.00, purchase price 2.50, retail price 4.00, in the family that the
    // journal's filter tests do not use.
    insertProduct(ProductRecord{.code = 7,
        .family = QStringLiteral("VISSERIE"),
        .reference = QStringLiteral("V-6"),
        .designation = QStringLiteral("VIS 6MM"),
        .initialQuantity = 1000,
        .purchasePrice = 250,
        .retailPrice = 400});
    // Reception of 5.00, counted as received.
    storeReceptionLine(1, day, 1, 7, 500);
    // The last argument is the invoice's validity, so a cancelled invoice is stored with false and
    // its 3.00 must not leave the stock.
    storeInvoiceLine(1, day, 1, 7, 300, !invoiceCancelled);
    // Regularisation with 0 in and 1.00 out.
    storeRegularisationLine(1, day, 7, 0, 100);
    // Delivery of 4.00; the expected final stock of 11.00 (10 + 5 - 3 - 1) shows it is left out.
    storeDeliveryLine(1, day, 1, 7, 400);
}

// What the list shows of the rows: each row's cells as displayed.
QList<QStringList> shown(const QList<ModelColumn> &columns, const std::vector<ListRow> &rows)
{
    // A model over the same columns the report declares, so the text is exactly what the list
    // displays, formatting included.
    ListModel model(columns);
    model.setRows(rows);
    QList<QStringList> texts;
    // Walks row by row and column by column, so each inner list lines up with the columns passed
    // in.
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.data(model.index(row, column)).toString();
        texts << cells;
    }
    return texts;
}

// Builds the journal with the default request and returns its displayed rows.
QList<QStringList> journal(StockValuation valuation, const StockJournalRequest &request = {})
{
    const StockReport report = buildStockJournal(valuation, request);
    // A refusal records a test failure carrying the refusal's message, so a broken fixture reports
    // why instead of failing on an empty row list.
    if (!report.outcome.isDone())
        QTest::qFail(qPrintable(QStringLiteral("refused: ") + report.outcome.message()), __FILE__, __LINE__);
    return shown(stockJournalColumns(valuation), report.rows);
}

// Reads column 1 of each row; value() gives an empty string for a row shorter than two cells, so a
// bad row shows up as a mismatch rather than a crash.
QStringList designations(const QList<QStringList> &rows)
{
    QStringList texts;
    for (const QStringList &row : rows)
        texts << row.value(1);
    return texts;
}

// Reads one cell's BackgroundRole; a cell with no colour yields an invalid QColor, which the tests
// check with isValid().
QColor background(const QList<ModelColumn> &columns, const std::vector<ListRow> &rows, int row, int column)
{
    ListModel model(columns);
    model.setRows(rows);
    return model.data(model.index(row, column), Qt::BackgroundRole).value<QColor>();
}

// Requests a card by designation and dates alone, with no product code, so the lookup goes by the
// designation text.
StockCard card(const QString &designation, const QString &from, const QString &to)
{
    return buildStockCard({designation, from, to, std::nullopt});
}

QList<QStringList> cardRows(const StockCard &built)
{
    return shown(stockCardColumns(), built.rows);
}

} // namespace

// Each slot creates its own TestDatabase, so no slot depends on what another one stored.
class TestStockReports : public QObject {
    Q_OBJECT

private slots:
    void journalOfTheExample_data();
    void journalOfTheExample();
    void stockNotAboveZeroHidden_data();
    void stockNotAboveZeroHidden();
    void familyFilter_data();
    void familyFilter();
    void progressFollowsTheRowsAsTheyAreRead();
    void retailPriceIsEachProductsOwn();
    void totalRowsAndColours();
    void valueBeyond64BitsIsRefused();

    void stockCardOfAPeriod();
    void stockCardWithoutMovement();
    void stockCardRefusals_data();
    void stockCardRefusals();
    void stockCardColours();
    void stockCardDesignations();
    void productsOfOneDesignation();
    void stockCardAcrossTheYearEnd();
};

// Each row gives the valuation as an int, because the data table stores ints, together with the
// expected data row and the grand total.
void TestStockReports::journalOfTheExample_data()
{
    QTest::addColumn<int>("valuation");
    QTest::addColumn<bool>("invoiceCancelled");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("total");
    const int atCost = int(StockValuation::AtCost);
    const int atSalePrice = int(StockValuation::AtSalePrice);
    // Final 11.00 at 2.50 gives 27.50; with one product, the total equals that row's value.
    QTest::newRow("at cost") << atCost << false
                             << QStringList{"7", "VIS 6MM", "10.00", "5.00", "0.00", "1.00", "3.00", "11.00", "2.50",
                                    "27.50"}
                             << "27.50";
    // Without the 3.00 sold, the final stock is 14.00, and 14.00 at 2.50 gives 35.00.
    QTest::newRow("at cost, invoice cancelled: its 3.00 are back")
        << atCost << true
        << QStringList{"7", "VIS 6MM", "10.00", "5.00", "0.00", "1.00", "0.00", "14.00", "2.50", "35.00"} << "35.00";
    // At sale price, only five columns: code, designation, final stock, price and value, with
    // 11.00 at 4.00 giving 44.00.
    QTest::newRow("at sale price") << atSalePrice << false << QStringList{"7", "VIS 6MM", "11.00", "4.00", "44.00"}
                                   << "44.00";
    QTest::newRow("at sale price, invoice cancelled")
        << atSalePrice << true << QStringList{"7", "VIS 6MM", "14.00", "4.00", "56.00"} << "56.00";
}

// The same example yields one product row plus the total row, with the label in the next-to-last
// cell and the amount in the last.
void TestStockReports::journalOfTheExample()
{
    QFETCH(int, valuation);
    QFETCH(bool, invoiceCancelled);
    QFETCH(QStringList, row);
    QFETCH(QString, total);
    TestDatabase db;
    insertExample(invoiceCancelled);

    const QList<QStringList> rows = journal(StockValuation(valuation));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0], row);
    QCOMPARE(rows[1].last(), total);
    QCOMPARE(rows[1].value(rows[1].size() - 2), QStringLiteral("T O T A L"));
    // No dialog may be raised while building the journal.
    QVERIFY(db.dialogs.shown.isEmpty());
}

// Expected lists are sorted by designation, not by code: BOULON (code 2) comes before ECROU (3)
// and RONDELLE (1).
void TestStockReports::stockNotAboveZeroHidden_data()
{
    QTest::addColumn<int>("valuation");
    QTest::addColumn<bool>("showZeroStock");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("total");
    const int atCost = int(StockValuation::AtCost);
    const int atSalePrice = int(StockValuation::AtSalePrice);
    // Only BOULON has stock above zero; 2.00 at 10.00 gives 20.00.
    QTest::newRow("at cost, in stock only") << atCost << false << QStringList{"BOULON"} << "20.00";
    // RONDELLE at -0.50 and purchase price 5.00 subtracts 2.50, giving 20.00 - 2.50 = 17.50; ECROU
    // at 0.00 adds nothing, so stocks below zero lower the total.
    QTest::newRow("at cost, with the stock nul")
        << atCost << true << QStringList{"BOULON", "ECROU", "RONDELLE"} << "17.50";
    // At sale price: 2.00 × 20.00 = 40.00, and with the other stocks shown, -0.50 × 10.00 = -5.00
    // brings it to 35.00.
    QTest::newRow("at sale price, in stock only") << atSalePrice << false << QStringList{"BOULON"} << "40.00";
    QTest::newRow("at sale price, with the stock nul")
        << atSalePrice << true << QStringList{"BOULON", "ECROU", "RONDELLE"} << "35.00";
}

void TestStockReports::stockNotAboveZeroHidden()
{
    QFETCH(int, valuation);
    QFETCH(bool, showZeroStock);
    QFETCH(QStringList, listed);
    QFETCH(QString, total);
    TestDatabase db;
    // 2.00 in stock, none, and 0.50 sold beyond the stock; bought at 10.00 (5.00), sold at 20.00 (10.00).
    insertProduct(
        ProductRecord{.code = 1, .designation = QStringLiteral("RONDELLE"), .purchasePrice = 500, .retailPrice = 1000});
    insertProduct(ProductRecord{.code = 2,
        .designation = QStringLiteral("BOULON"),
        .initialQuantity = 200,
        .purchasePrice = 1000,
        .retailPrice = 2000});
    insertProduct(ProductRecord{.code = 3, .designation = QStringLiteral("ECROU"), .initialQuantity = 100});
    // RONDELLE starts at zero, so selling 0.50 leaves it at -0.50.
    storeInvoiceLine(1, day, 1, 1, 50);
    // ECROU's 1.00 is sold entirely, so it lands exactly on zero, which the hidden case treats as
    // not above zero.
    storeInvoiceLine(1, day, 1, 3, 100);

    // The request's first field is the family (empty for all) and the second is whether stock at
    // zero or below is listed.
    const QList<QStringList> rows = journal(StockValuation(valuation), {QString(), showZeroStock});
    // The last row is the total row, so it is dropped before reading the designations.
    QCOMPARE(designations(rows.mid(0, rows.size() - 1)), listed);
    QCOMPARE(rows.last().last(), total);
}

void TestStockReports::familyFilter_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("listed");
    // An empty family lists every family, again in designation order.
    QTest::newRow("every family") << QString() << QStringList{"CLOU", "MARTEAU", "VIS"};
    QTest::newRow("one family") << "VISSERIE" << QStringList{"CLOU", "VIS"};
    // The filter compares the stored family exactly, so lower case matches nothing.
    QTest::newRow("as stored, case and all") << "visserie" << QStringList{};
    QTest::newRow("a family nobody has") << "PEINTURE" << QStringList{};
}

void TestStockReports::familyFilter()
{
    QFETCH(QString, family);
    QFETCH(QStringList, listed);
    TestDatabase db;
    insertProduct(ProductRecord{
        .code = 1, .family = QStringLiteral("VISSERIE"), .designation = QStringLiteral("VIS"), .initialQuantity = 100});
    insertProduct(ProductRecord{.code = 2,
        .family = QStringLiteral("OUTILS"),
        .designation = QStringLiteral("MARTEAU"),
        .initialQuantity = 100});
    insertProduct(ProductRecord{.code = 3,
        .family = QStringLiteral("VISSERIE"),
        .designation = QStringLiteral("CLOU"),
        .initialQuantity = 100});

    // The filter must give the same products under both valuations.
    for (const StockValuation valuation : {StockValuation::AtCost, StockValuation::AtSalePrice}) {
        const QList<QStringList> rows = journal(valuation, {family, false});
        QCOMPARE(designations(rows.mid(0, rows.size() - 1)), listed);
    }
}

// Progress is reported as (done, total) pairs while the stock records are read.
void TestStockReports::progressFollowsTheRowsAsTheyAreRead()
{
    TestDatabase db;
    // Odd codes go to family A and even codes to B, so filtering on A keeps products 1 and 3.
    for (int code = 1; code <= 4; ++code) {
        insertProduct(ProductRecord{.code = code,
            .family = QString::fromLatin1(code % 2 ? "A" : "B"),
            .designation = QStringLiteral("P%1").arg(code)});
    }
    // Enough reception lines for the read to tell its progress on the way, not only at its end.
    constexpr qint64 lines = 5000;
    exec(Db::br,
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < ?) "
        "insert into fbr (Numdoc, CodeProd, Qte) select i, 1 + i % 4, 100 from n",
        {lines});
    // One valid invoice line of 3.00 for product 1.
    exec(Db::facv, "insert into facv (Numdoc, CodeProd, Qte, statut) values (1, 1, 300, '1')");

    QList<QPair<qint64, qint64>> told;
    const std::optional<std::vector<ProductStock>> records
        = buildStockRecords(QStringLiteral("A"), [&](qint64 done, qint64 total) {
              told.append({done, total});
          });
    QVERIFY(records);
    // Only the two family A products come back, yet the expected total below still counts every
    // line read.
    QCOMPARE(records->size(), size_t(2));
    // Product 1 gets 5000 / 4 = 1250 lines of 100, so it has received 125000.
    QCOMPARE(records->front().quantities.received, lines / 4 * 100);
    QCOMPARE(records->front().quantities.invoiced, 300);

    // The products, then every line of the three files: told from the products read to the end,
    // never going back, and on the way through the receptions.
    const qint64 total = 4 + lines + 1;
    QVERIFY(told.size() > 2);
    // The first report comes once all four products are read, before any line.
    QCOMPARE(told.first(), (QPair<qint64, qint64>{4, total}));
    QCOMPARE(told.last(), (QPair<qint64, qint64>{total, total}));
    bool onTheWay = false;
    for (int i = 1; i < told.size(); ++i) {
        QCOMPARE(told[i].second, total);
        QVERIFY(told[i].first >= told[i - 1].first);
        // At least one report must fall strictly inside the receptions, between 4 and 4 + 5000.
        onTheWay = onTheWay || (told[i].first > 4 && told[i].first < 4 + lines);
    }
    QVERIFY(onTheWay);
}

void TestStockReports::retailPriceIsEachProductsOwn()
{
    TestDatabase db;
    // Two products share a designation: each is valued at its own price.
    insertProduct(
        ProductRecord{.code = 1, .designation = QStringLiteral("VIS"), .initialQuantity = 100, .retailPrice = 1000});
    insertProduct(
        ProductRecord{.code = 2, .designation = QStringLiteral("VIS"), .initialQuantity = 300, .retailPrice = 250});

    const QList<QStringList> rows = journal(StockValuation::AtSalePrice);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0], (QStringList{"1", "VIS", "1.00", "10.00", "10.00"}));
    QCOMPARE(rows[1], (QStringList{"2", "VIS", "3.00", "2.50", "7.50"}));
    // At sale price, the total row puts its label in column 3 and 10.00 + 7.50 = 17.50 in column
    // 4.
    QCOMPARE(rows[2], (QStringList{"", "", "", "T O T A L", "17.50"}));
}

void TestStockReports::totalRowsAndColours()
{
    TestDatabase db;
    insertExample(false);

    const QList<ModelColumn> atCostColumns = stockJournalColumns(StockValuation::AtCost);
    const StockReport atCost = buildStockJournal(StockValuation::AtCost, {});
    QCOMPARE(
        shown(atCostColumns, atCost.rows).last(), (QStringList{"", "", "", "", "", "", "", "", "T O T A L", "27.50"}));
    // The total flag on the row, not its text, is what the colours below depend on.
    QVERIFY(atCost.rows.back().total);
    // Amounts stay numbers, so an export writes them as such.
    QVERIFY(atCost.rows.front().cells[9].isNumber());
    QVERIFY(atCost.rows.back().cells[9].isNumber());
    // " Stock final" stands out on every row; the total row's last two cells more.
    QCOMPARE(background(atCostColumns, atCost.rows, 0, 7), totalBackground);
    QVERIFY(!background(atCostColumns, atCost.rows, 0, 6).isValid());
    QCOMPARE(background(atCostColumns, atCost.rows, 1, 0), totalBackground);
    QCOMPARE(background(atCostColumns, atCost.rows, 1, 7), totalBackground);
    // On the total row, the label and amount cells (8 and 9) take the second colour and the other
    // cells the first.
    QCOMPARE(background(atCostColumns, atCost.rows, 1, 8), totalFigures);
    QCOMPARE(background(atCostColumns, atCost.rows, 1, 9), totalFigures);

    const QList<ModelColumn> atSaleColumns = stockJournalColumns(StockValuation::AtSalePrice);
    const StockReport atSale = buildStockJournal(StockValuation::AtSalePrice, {});
    QCOMPARE(shown(atSaleColumns, atSale.rows).last(), (QStringList{"", "", "", "T O T A L", "44.00"}));
    // At sale price, column 2 is coloured on the total row but not on the data row, unlike column
    // 7 at cost.
    QCOMPARE(background(atSaleColumns, atSale.rows, 1, 2), totalBackground);
    QCOMPARE(background(atSaleColumns, atSale.rows, 1, 3), totalFigures);
    QCOMPARE(background(atSaleColumns, atSale.rows, 1, 4), totalFigures);
    QVERIFY(!background(atSaleColumns, atSale.rows, 0, 2).isValid());
}

void TestStockReports::valueBeyond64BitsIsRefused()
{
    TestDatabase db;
    // 99 999 999 999 × 999 999 999 999 cannot be held in 64 bits, so the single product's value is
    // refused.
    insertProduct(ProductRecord{.code = 1,
        .designation = QStringLiteral("LINGOT"),
        .initialQuantity = 99'999'999'999,
        .purchasePrice = 999'999'999'999});
    const StockReport report = buildStockJournal(StockValuation::AtCost, {});
    QVERIFY(report.outcome.isRefused());
    QCOMPARE(report.outcome.message(), tooLarge);
    QCOMPARE(report.outcome.title(), QStringLiteral("Erreur"));
    // A refusal carries no partial rows.
    QVERIFY(report.rows.empty());

    // Each value fits (90 000 000 000 000 000.00), their total does not.
    exec(Db::prod, "delete from fprod");
    // 3e9 × 3e9 = 9e18 still fits in a qint64 (max about 9.22e18), and stockValue brings it down
    // to 9e16; 102 such values sum to 9.18e18 and fit, while 103 reach 9.27e18 and overflow.
    constexpr int count = 103;
    for (int code = 1; code <= count; ++code) {
        insertProduct(ProductRecord{.code = code,
            .designation = QStringLiteral("LINGOT %1").arg(code),
            .initialQuantity = 3'000'000'000,
            .purchasePrice = 3'000'000'000});
    }
    // Confirms that the single value is computed without overflow, so the refusal below comes from
    // the sum.
    QCOMPARE(stockValue(3'000'000'000, 3'000'000'000), 90'000'000'000'000'000);
    QCOMPARE(buildStockJournal(StockValuation::AtCost, {}).outcome.message(), tooLarge);
}

void TestStockReports::stockCardOfAPeriod()
{
    TestDatabase db;
    // Supplier 1 and client 4 are known; supplier 9 and client 8, used below, are not.
    insertSupplier({.code = 1, .name = QStringLiteral("FOURNISSEUR D'ALGER")});
    insertClient({.code = 4, .name = QStringLiteral("CLIENT \"ÉTOILE\"")});
    insertProduct(ProductRecord{.code = 7,
        .reference = QStringLiteral("V-6"),
        .designation = QStringLiteral("VIS 6MM"),
        .initialQuantity = 1000});
    // Before the period: the old stock is 10.00 + 2.00 - 0.50 = 11.50.
    storeReceptionLine(1, QStringLiteral("01/02/2024"), 1, 7, 200);
    storeInvoiceLine(1, QStringLiteral("28/02/2024"), 4, 7, 50);
    // In the period, stored out of date order; on the 15th the invoice and the regularisation are
    // stored before the reception.
    storeRegularisationLine(3, QStringLiteral("20/03/2024"), 7, 25, 0);
    storeInvoiceLine(5, QStringLiteral("15/03/2024"), 4, 7, 300);
    storeRegularisationLine(2, QStringLiteral("15/03/2024"), 7, 0, 100);
    storeReceptionLine(6, QStringLiteral("15/03/2024"), 1, 7, 500);
    // Stored last but dated first in the period, so it must come first on the card.
    storeReceptionLine(2, QStringLiteral("01/03/2024"), 9, 7, 150);
    storeInvoiceLine(7, QStringLiteral("31/03/2024"), 8, 7, 75);
    // No movement: a cancelled invoice, a delivery, another product, after the period.
    storeInvoiceLine(6, QStringLiteral("16/03/2024"), 4, 7, 9900, false);
    storeDeliveryLine(1, QStringLiteral("16/03/2024"), 4, 7, 9900);
    storeReceptionLine(3, QStringLiteral("16/03/2024"), 1, 8, 9900);
    storeReceptionLine(4, QStringLiteral("01/04/2024"), 1, 7, 9900);

    const StockCard built = card(QStringLiteral("VIS 6MM"), QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
    QVERIFY(built.outcome.isDone());
    QCOMPARE(built.product.code, 7);
    QCOMPARE(built.product.reference, QStringLiteral("V-6"));
    // Running stock: 11.50 +1.50 = 13.00, +5.00 = 18.00, -3.00 = 15.00, -1.00 = 14.00, +0.25 =
    // 14.25, -0.75 = 13.50. Totals: in 1.50+5.00+0.25 = 6.75, out 3.00+1.00+0.75 = 4.75. On 15/03,
    // the rows come in the order BR, FAC, BRS, not in stored order. An unknown supplier shows as x
    // and an unknown client as inconnu.
    const QList<QStringList> expected{
        {"", "", "", " ANCIEN STOCK ...", "", "", "11.50"},
        {"01/03/2024", "BR", "2", "Réception  ( x )", "1.50", "0.00", "13.00"},
        {"15/03/2024", "BR", "6", "Réception  ( FOURNISSEUR D'ALGER )", "5.00", "0.00", "18.00"},
        {"15/03/2024", "FAC", "5", "Vente (Facture)  ( CLIENT \"ÉTOILE\" )", "0.00", "3.00", "15.00"},
        {"15/03/2024", "BRS", "2", "Régul. stock BRS", "0.00", "1.00", "14.00"},
        {"20/03/2024", "BRS", "3", "Régul. stock BRS", "0.25", "0.00", "14.25"},
        {"31/03/2024", "FAC", "7", "Vente (Facture)  ( inconnu )", "0.00", "0.75", "13.50"},
        {"", "", "", "TOTAUX...", "6.75", "4.75", "13.50"},
    };
    QCOMPARE(cardRows(built), expected);
    // The card ends where the stock stood at the end of the period.
    QCOMPARE(productStockBefore(QStringLiteral("7"), dateToCalendarKey(QStringLiteral("01/04/2024"))), 1350);
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestStockReports::stockCardWithoutMovement()
{
    // The 2.00 reception precedes the period; the 4.00 delivery falls inside it but moves no
    // stock.
    TestDatabase db;
    insertProduct(ProductRecord{.code = 7, .designation = QStringLiteral("VIS 6MM"), .initialQuantity = 1000});
    storeReceptionLine(1, QStringLiteral("01/02/2024"), 1, 7, 200);
    storeDeliveryLine(1, QStringLiteral("05/03/2024"), 1, 7, 400);

    const StockCard built = card(QStringLiteral("VIS 6MM"), QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
    QVERIFY(built.outcome.isDone());
    // Old stock 10.00 + 2.00 = 12.00; with no movement the card is just the old stock row and a
    // totals row of zeros.
    QCOMPARE(cardRows(built),
        (QList<QStringList>{
            {"", "", "", " ANCIEN STOCK ...", "", "", "12.00"}, {"", "", "", "TOTAUX...", "0.00", "0.00", "12.00"}}));

    // One day, the day of the only movement before: it is in the period, not in the old stock.
    const StockCard oneDay
        = card(QStringLiteral("VIS 6MM"), QStringLiteral("01/02/2024"), QStringLiteral("01/02/2024"));
    // With the period being 01/02 alone, the reception of that day is left out of the old stock,
    // which stays at 10.00.
    QCOMPARE(cardRows(oneDay).first().last(), QStringLiteral("10.00"));
    QCOMPARE(cardRows(oneDay).last(), (QStringList{"", "", "", "TOTAUX...", "2.00", "0.00", "12.00"}));
}

void TestStockReports::stockCardRefusals_data()
{
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    // The dates are checked before the product, the start before the end.
    QTest::newRow("start date") << "INCONNU"
                                << "00/03/2024"
                                << "x"
                                << "Date début incorrecte !";
    // Day 32 is refused for the end date, with a valid start.
    QTest::newRow("end date") << "INCONNU"
                              << "01/03/2024"
                              << "32/03/2024"
                              << "Date fin incorrecte !";
    QTest::newRow("end before start") << "INCONNU"
                                      << "31/03/2024"
                                      << "01/03/2024"
                                      << "Dates incorrectes !";
    // Valid dates with a designation that no product bears.
    QTest::newRow("unknown product") << "INCONNU"
                                     << "01/03/2024"
                                     << "31/03/2024"
                                     << "Ce produit n'existe pas dans la table !";
    QTest::newRow("designation as typed, no change of case") << "vis 6mm"
                                                             << "01/03/2024"
                                                             << "31/03/2024"
                                                             << "Ce produit n'existe pas dans la table !";
}

void TestStockReports::stockCardRefusals()
{
    QFETCH(QString, designation);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    TestDatabase db;
    insertProduct(ProductRecord{.code = 7, .designation = QStringLiteral("VIS 6MM"), .initialQuantity = 1000});

    // Every case goes through the designation lookup without a product code.
    const StockCard built = card(designation, from, to);
    QVERIFY(built.outcome.isRefused());
    QCOMPARE(built.outcome.title(), QStringLiteral("Erreur"));
    QCOMPARE(built.outcome.message(), message);
    // A refused card carries no rows.
    QVERIFY(built.rows.empty());
}

void TestStockReports::stockCardColours()
{
    TestDatabase db;
    insertProduct(ProductRecord{.code = 7, .designation = QStringLiteral("VIS 6MM"), .initialQuantity = 1000});
    // Two movements give four rows: old stock, two receptions and totals.
    storeReceptionLine(1, QStringLiteral("02/03/2024"), 1, 7, 200);
    storeReceptionLine(2, QStringLiteral("03/03/2024"), 1, 7, 200);

    const StockCard built = card(QStringLiteral("VIS 6MM"), QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
    const QList<ModelColumn> columns = stockCardColumns();
    // Alternating from the first row, the old stock's.
    for (const auto &[row, colour] :
        {std::pair{0, QColor(254, 248, 185)}, {1, QColor(220, 236, 249)}, {2, QColor(254, 248, 185)}}) {
        for (int column = 0; column < columns.size(); ++column)
            QCOMPARE(background(columns, built.rows, row, column), colour);
    }
    for (int column = 0; column < columns.size(); ++column) {
        // On the totals row, the first three columns take one colour and the rest another.
        const QColor expected = column < 3 ? QColor(97, 97, 97) : QColor(130, 188, 239);
        QCOMPARE(background(columns, built.rows, 3, column), expected);
    }
    QVERIFY(built.rows.back().total);
}

void TestStockReports::stockCardDesignations()
{
    TestDatabase db;
    // Codes follow this list: RECU 1, LIVRE 2, FACTURE ANNULEE 3, REGULARISE 4, IMMOBILE 5, AUSSI
    // RECU 6.
    const QStringList names{"RECU", "LIVRE", "FACTURE ANNULEE", "REGULARISE", "IMMOBILE", "AUSSI RECU"};
    for (int code = 1; code <= names.size(); ++code)
        insertProduct(ProductRecord{.code = code, .designation = names[code - 1]});
    storeReceptionLine(1, day, 1, 1, 100);
    storeDeliveryLine(1, day, 1, 2, 100);
    storeInvoiceLine(1, day, 1, 3, 100, false);
    // Regularisation with 1.00 in and 0 out.
    storeRegularisationLine(1, day, 4, 100, 0);
    storeReceptionLine(1, day, 1, 6, 100);
    // A settlement line is no product's movement.
    storeReceptionLine(1, day, 1, 9999, 0);

    // The leading :: calls the free function rather than this slot of the same name.
    const std::optional<std::vector<StockCardEntry>> listed = ::stockCardDesignations();
    QVERIFY(listed);
    // Every product with a line of any kind is listed, even a delivery or a cancelled invoice, and
    // only IMMOBILE is missing; entries are sorted by designation and paired with their codes.
    QCOMPARE(*listed,
        (std::vector<StockCardEntry>{
            {"AUSSI RECU", 6}, {"FACTURE ANNULEE", 3}, {"LIVRE", 2}, {"RECU", 1}, {"REGULARISE", 4}}));
}

// A reception and a regularisation may each create a product under a designation already used:
// the list tells them apart, and each entry's card is its own product's.
void TestStockReports::productsOfOneDesignation()
{
    TestDatabase db;
    // Three CIMENT products in different families; only codes 1 and 2 get a reception.
    insertProduct(ProductRecord{.code = 1, .family = "A", .designation = QStringLiteral("CIMENT")});
    insertProduct(ProductRecord{.code = 2, .family = "B", .designation = QStringLiteral("CIMENT")});
    insertProduct(ProductRecord{.code = 3, .family = "C", .designation = QStringLiteral("CIMENT")});
    insertProduct(ProductRecord{.code = 4, .designation = QStringLiteral("CHAUX")});
    storeReceptionLine(1, day, 1, 1, 100);
    storeReceptionLine(1, day, 1, 2, 700);
    storeReceptionLine(1, day, 1, 4, 100);

    const std::optional<std::vector<StockCardEntry>> listed = ::stockCardDesignations();
    QVERIFY(listed);
    // The third CIMENT has no movement: the two listed are told apart all the same.
    QCOMPARE(*listed, (std::vector<StockCardEntry>{{"CHAUX", 4}, {"CIMENT (code 1)", 1}, {"CIMENT (code 2)", 2}}));
    // The fourth field is the product code, which picks the product when the designation is
    // repeated.
    StockCardRequest request{QStringLiteral("CIMENT (code 2)"), day, day, qint64(2)};
    const StockCard second = buildStockCard(request);
    QVERIFY(second.outcome.isDone());
    QCOMPARE(second.product.code, 2);
    // Product 2 has only its 7.00 reception, on the card's single day, so the last row ends at
    // 7.00.
    QCOMPARE(cardRows(second).last().last(), QStringLiteral("7.00"));
    // Same text with code 1 yields that product's 1.00, which shows that the code decides.
    request.productCode = 1;
    QCOMPARE(cardRows(buildStockCard(request)).last().last(), QStringLiteral("1.00"));
    // Typed by hand, a designation names the first product that bears it.
    QCOMPARE(card(QStringLiteral("CIMENT"), day, day).product.code, 1);
}

// The day keys of 25/12/2022 to 31/12/2022 are those of 01/01/2023 to 07/01/2023: the old stock
// and the movements go by the calendar all the same.
void TestStockReports::stockCardAcrossTheYearEnd()
{
    // No initial quantity, so the old stock is built from movements alone.
    TestDatabase db;
    insertProduct(ProductRecord{.code = 7, .designation = QStringLiteral("VIS 6MM")});
    storeReceptionLine(1, QStringLiteral("26/12/2022"), 1, 7, 100);
    storeReceptionLine(2, QStringLiteral("31/12/2022"), 1, 7, 200);
    storeReceptionLine(3, QStringLiteral("02/01/2023"), 1, 7, 400);
    storeInvoiceLine(1, QStringLiteral("30/12/2022"), 1, 7, 50);

    // Keeps the date from dated rows and the stock from the old stock and totals rows, whose date
    // cell is empty.
    const auto datesAndStock = [](const char *from, const char *to) {
        QStringList shown;
        for (const QStringList &row :
            cardRows(card(QStringLiteral("VIS 6MM"), QString::fromLatin1(from), QString::fromLatin1(to))))
            shown << (row.first().isEmpty() ? row.last() : row.first());
        return shown;
    };
    // Old stock, each movement's date, and the stock at the end.
    QCOMPARE(datesAndStock("01/01/2023", "31/01/2023"), (QStringList{"2.50", "02/01/2023", "6.50"}));
    // Only the 26/12 reception comes before 28/12, so the old stock is 1.00; the three movements
    // follow in calendar order and end at 1.00 - 0.50 + 2.00 + 4.00 = 6.50.
    QCOMPARE(datesAndStock("28/12/2022", "05/01/2023"),
        (QStringList{"1.00", "30/12/2022", "31/12/2022", "02/01/2023", "6.50"}));
    // An end in 2022 before a start in 2023 is refused as dates in the wrong order.
    QCOMPARE(
        card(QStringLiteral("VIS 6MM"), QStringLiteral("01/01/2023"), QStringLiteral("31/12/2022")).outcome.message(),
        QStringLiteral("Dates incorrectes !"));
}

// Generates main() for this test class; the moc include follows because the class is declared in
// this .cpp file.
QTEST_MAIN(TestStockReports)
#include "tst_stockreports.moc"
