/*
 * Checks the stock figures computed from the product file and the movement files. Receptions,
 * invoices, deliveries and regularisations are inserted straight into their tables through small
 * helpers. Then productStock, productStockBefore, stockQuantities, allProductStocks, stockHistory
 * and stockValue are compared with hand-worked totals. Quantities and prices are whole hundredths,
 * so 1000 stands for 10.00. Most tests open a fresh TestDatabase first and end by checking that no
 * dialog was shown, since a failed read is reported through one.
 */
#include "common/conversions.h"
#include "generatedshop.h"
#include "records.h"
#include "stock/productstock.h"
#include "testsupport.h"

#include <QDate>
#include <QTest>

namespace {

// Product 7 starts with 10.00 in stock; every movement below is for it unless said otherwise.
void addProduct(const QString &initialQuantity = QStringLiteral("1000"))
{
    // The initial quantity arrives as text so that a data row can pass an empty string;
    // QString::toLongLong gives 0 for it, as for any text it cannot parse.
    insertProduct(ProductRecord{.code = 7,
        .family = QStringLiteral("F"),
        .reference = QStringLiteral("R"),
        .designation = QStringLiteral("VIS"),
        .unit = QStringLiteral("U"),
        .initialQuantity = initialQuantity.toLongLong(),
        .purchasePrice = 250,
        .supplierCode = 1});
}

// Adds one line to reception 1 from supplier 1, at unit price 100 and amount 0. DateNum is derived
// from the same dd/MM/yyyy date, so date-bound readings see the line. Code 9999 marks a settlement
// line rather than a product.
void reception(const QString &date, qint64 quantity, const QString &product = QStringLiteral("7"))
{
    exec(Db::br,
        "insert into fbr (Numdoc,DateDoc,DateNum,CodeFour,CodeProd,Um,Qte,Pu,Mnt) values (1,?,?,1,?,'U',?,100,0)",
        {date, QString::number(dateToDateNum(date)), product, QString::number(quantity)});
}

// The status is the statut column: the tests pass "1" for a valid invoice, which takes goods out
// of stock, and "0" for a cancelled one, which takes nothing.
void invoice(const QString &date, qint64 quantity, const QString &status, const QString &product = QStringLiteral("7"))
{
    exec(Db::facv,
        "insert into facv (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt,statut) values "
        "(1,?,?,1,?,'U',?,100,0,?)",
        {date, QString::number(dateToDateNum(date)), product, QString::number(quantity), status});
}

// Delivery lines always concern product 7; the expected figures show that they never change stock.
void delivery(const QString &date, qint64 quantity)
{
    exec(Db::bl,
        "insert into fbl (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt) values (1,?,?,1,7,'U',?,100,0)",
        {date, QString::number(dateToDateNum(date)), QString::number(quantity)});
}

// One regularisation row carries both an entry (Qe) and an exit (Qs); its effect on stock is entry
// minus exit, so 25 in and 100 out gives -75.
void regularisation(const QString &date, qint64 entry, qint64 exit)
{
    exec(Db::brs, "insert into fbrS (Numdoc,DateDoc,DateNum,CodeProd,Qe,Qs,Obs) values (1,?,?,7,?,?,'')",
        {date, QString::number(dateToDateNum(date)), QString::number(entry), QString::number(exit)});
}

// Every movement in the quantity tests falls on this single day; only the date-bound tests use
// other dates.
const QString day = QStringLiteral("10/03/2024");

} // namespace

class TestProductStock : public QObject {
    Q_OBJECT

private slots:
    void stockOfAProduct_data();
    void stockOfAProduct();
    void cancellingAnInvoiceGivesItsGoodsBack();
    void stockBeforeADate();
    void unknownProductHasNoStock();
    void allProductsInDesignationOrder();
    void codesNoProductCarries();
    void codeStoredTwiceCountsOnEachRow();
    void allProductsAgreeOnAGeneratedShop();
    void failedReadGivesNoStocks();
    void historyOfAPeriod();
    void stockValueTruncates_data();
    void stockValueTruncates();
};

// Each row gives the initial quantity as text, then the quantity of each movement kind, and last
// the expected final stock. A zero means no line is written. For example, "every kind of movement"
// is 1000 + 500 - 300 - 100 = 1100, with the 400 delivered ignored.
void TestProductStock::stockOfAProduct_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("validInvoiced");
    QTest::addColumn<qint64>("cancelledInvoiced");
    QTest::addColumn<qint64>("delivered");
    QTest::addColumn<qint64>("entered");
    QTest::addColumn<qint64>("exited");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("initial quantity only") << "1000" << 0LL << 0LL << 0LL << 0LL << 0LL << 0LL << 1000LL;
    QTest::newRow("empty initial quantity counts as 0") << "" << 500LL << 0LL << 0LL << 0LL << 0LL << 0LL << 500LL;
    QTest::newRow("every kind of movement") << "1000" << 500LL << 300LL << 0LL << 400LL << 0LL << 100LL << 1100LL;
    QTest::newRow("deliveries do not move stock") << "1000" << 0LL << 0LL << 0LL << 400LL << 0LL << 0LL << 1000LL;
    QTest::newRow("regularisation entry adds") << "0" << 0LL << 0LL << 0LL << 0LL << 250LL << 0LL << 250LL;
    QTest::newRow("cancelled invoice is void") << "1000" << 0LL << 300LL << 700LL << 0LL << 0LL << 0LL << 700LL;
    // A valid invoice may exceed what is in stock: 0 + 100 - 350 gives -250, with no clamping to
    // zero.
    QTest::newRow("stock may become negative") << "0" << 100LL << 350LL << 0LL << 0LL << 0LL << 0LL << -250LL;
}

void TestProductStock::stockOfAProduct()
{
    QFETCH(QString, initial);
    QFETCH(qint64, received);
    QFETCH(qint64, validInvoiced);
    QFETCH(qint64, cancelledInvoiced);
    QFETCH(qint64, delivered);
    QFETCH(qint64, entered);
    QFETCH(qint64, exited);
    QFETCH(qint64, expected);

    TestDatabase db;
    addProduct(initial);
    if (received)
        reception(day, received);
    if (validInvoiced)
        invoice(day, validInvoiced, QStringLiteral("1"));
    if (cancelledInvoiced)
        invoice(day, cancelledInvoiced, QStringLiteral("0"));
    if (delivered)
        delivery(day, delivered);
    if (entered || exited)
        regularisation(day, entered, exited);
    // Lines of another product and settlement lines never count.
    reception(day, 9000, QStringLiteral("8"));
    // A settlement line of quantity 0 under code 9999 shares reception 1 with product 7's line and
    // must add nothing.
    reception(day, 0, QStringLiteral("9999"));
    invoice(day, 9000, QStringLiteral("1"), QStringLiteral("8"));

    // The single reading and its breakdown must agree: received and invoiced count only valid
    // lines of product 7, so the cancelled and delivered quantities never show in q.
    QCOMPARE(productStock(QStringLiteral("7")), expected);
    const StockQuantities q = stockQuantities(QStringLiteral("7"));
    QCOMPARE(q.received, received);
    QCOMPARE(q.invoiced, validInvoiced);
    QCOMPARE(q.entries, entered);
    QCOMPARE(q.exits, exited);

    // The grouped reading of every product gives the same figures.
    const std::optional<std::vector<ProductStock>> all = allProductStocks();
    QVERIFY(all);
    // Codes 8 and 9999 have no product row, so their lines add no entry to the list.
    QCOMPARE(all->size(), size_t(1));
    QCOMPARE(all->front().product.code, 7);
    QCOMPARE(all->front().quantities, q);
    QCOMPARE(all->front().quantities.finalStock(), expected);
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestProductStock::cancellingAnInvoiceGivesItsGoodsBack()
{
    TestDatabase db;
    addProduct();
    invoice(day, 300, QStringLiteral("1"));
    QCOMPARE(productStock(QStringLiteral("7")), 700);

    // Cancelling is only a change of statut on the stored row; the next reading gives the 300
    // back, and setting statut to 1 again takes them out again.
    exec(Db::facv, "update facv set statut='0' where numdoc=1");
    QCOMPARE(productStock(QStringLiteral("7")), 1000);

    exec(Db::facv, "update facv set statut='1' where numdoc=1");
    QCOMPARE(productStock(QStringLiteral("7")), 700);
}

void TestProductStock::stockBeforeADate()
{
    TestDatabase db;
    addProduct();
    reception(QStringLiteral("01/03/2024"), 500);
    invoice(QStringLiteral("05/03/2024"), 200, QStringLiteral("1"));
    invoice(QStringLiteral("05/03/2024"), 150, QStringLiteral("0"));
    regularisation(QStringLiteral("09/03/2024"), 0, 100);
    reception(QStringLiteral("10/03/2024"), 900);

    const qint32 tenth = dateToCalendarKey(QStringLiteral("10/03/2024"));
    // productStockBefore counts only rows of strictly earlier days. Before the 1st there is only
    // the initial 1000. Before the 6th it is 1000 + 500 - 200 = 1300, leaving out the cancelled
    // 150. Before the 10th, the 100 exit brings it to 1200.
    QCOMPARE(productStockBefore(QStringLiteral("7"), dateToCalendarKey(QStringLiteral("01/03/2024"))), 1000);
    QCOMPARE(productStockBefore(QStringLiteral("7"), dateToCalendarKey(QStringLiteral("06/03/2024"))), 1300);
    // Rows of the day itself are not before it.
    QCOMPARE(productStockBefore(QStringLiteral("7"), tenth), 1200);
    // The key just after the 10th also takes that day's 900, matching productStock with no bound.
    QCOMPARE(productStockBefore(QStringLiteral("7"), tenth + 1), 2100);
    QCOMPARE(productStock(QStringLiteral("7")), 2100);
}

void TestProductStock::unknownProductHasNoStock()
{
    TestDatabase db;
    // A code with no product row and no movements reads as 0 rather than as an error, in both
    // readings.
    QCOMPARE(productStock(QStringLiteral("42")), 0);
    QCOMPARE(productStockBefore(QStringLiteral("42"), 1), 0);
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestProductStock::allProductsInDesignationOrder()
{
    TestDatabase db;
    // The expected order 2, 3, 5, 1 puts ÉCROU, with its accented first letter, after VIS.
    exec(Db::prod, "insert into fprod (Codeprod,fam,Prod,Qi,Pa,Pvd) values (3,'B','VIS',100,10,20)");
    exec(Db::prod, "insert into fprod (Codeprod,fam,Prod,Qi,Pa,Pvd) values (1,'A','ÉCROU',200,30,40)");
    exec(Db::prod, "insert into fprod (Codeprod,fam,Prod,Qi) values (2,'A','CLOU',0)");
    // One designation twice: as stored.
    exec(Db::prod, "insert into fprod (Codeprod,fam,Prod,Qi) values (5,'A','VIS',0)");
    reception(day, 700, QStringLiteral("5"));

    const std::optional<std::vector<ProductStock>> all = allProductStocks();
    QVERIFY(all);
    QList<qint64> codes;
    for (const ProductStock &stock : *all)
        codes << stock.product.code;
    QCOMPARE(codes, (QList<qint64>{2, 3, 5, 1}));
    // Index 3 is code 1; its prices come through as the stored hundredths, 30 and 40.
    QCOMPARE((*all)[3].product.designation, QStringLiteral("ÉCROU"));
    QCOMPARE((*all)[3].product.purchasePrice, 30);
    QCOMPARE((*all)[3].product.retailPrice, 40);
    // Index 1 is code 3, with only its 100 initial; index 2 is code 5, with initial 0 plus the 700
    // received.
    QCOMPARE((*all)[1].quantities.finalStock(), 100);
    QCOMPARE((*all)[2].quantities.finalStock(), 700);
}

void TestProductStock::codeStoredTwiceCountsOnEachRow()
{
    TestDatabase db;
    // Two rows of one code (an old copy of the file): each shows that code's stock, as product by
    // product, and the row after them keeps its own.
    exec(Db::prod, "insert into fprod (Codeprod,Prod,Qi) values (7,'VIS',100)");
    exec(Db::prod, "insert into fprod (Codeprod,Prod,Qi) values (7,'VIS LONGUE',50)");
    exec(Db::prod, "insert into fprod (Codeprod,Prod,Qi) values (8,'ZINC',0)");
    // Code 7 moves by 300 - 20 + 5 - 1 = 284, which each of its rows adds to its own initial: 100
    // + 284 = 384 and 50 + 284 = 334. Code 8 gets 0 + 40.
    reception(day, 300);
    invoice(day, 20, QStringLiteral("1"));
    regularisation(day, 5, 1);
    reception(day, 40, QStringLiteral("8"));

    const std::optional<std::vector<ProductStock>> all = allProductStocks();
    QVERIFY(all);
    QCOMPARE(all->size(), size_t(3));
    QList<qint64> stocks;
    for (const ProductStock &stock : *all)
        stocks << stock.quantities.finalStock();
    QCOMPARE(stocks, (QList<qint64>{384, 334, 40}));
    // The single-product reading uses the first stored row's initial of 100, giving 384.
    QCOMPARE(productStock(QStringLiteral("7")), 384);
}

void TestProductStock::codesNoProductCarries()
{
    TestDatabase db;
    addProduct();
    // Product 0 shows that an empty, non-numeric, fractional or NULL code is not read as code 0.
    exec(Db::prod, "insert into fprod (Codeprod,Prod,Qi) values (0,'ZERO',0)");
    reception(day, 500);
    // Lines whose product code is empty, a word or a fraction belong to no product.
    for (const char *code : {"", "VIS", "7.5"})
        reception(day, 900, QString::fromLatin1(code));
    // A reception line with a NULL product code and no date.
    exec(Db::br, "insert into fbr (Numdoc,CodeProd,Qte) values (2,NULL,900)");

    const std::optional<std::vector<ProductStock>> all = allProductStocks();
    QVERIFY(all);
    // Only the two product rows appear, and each grouped reading matches its single reading, so
    // none of the stray 4 x 900 lands on either code.
    QCOMPARE(all->size(), size_t(2));
    for (const ProductStock &stock : *all)
        QCOMPARE(stock.quantities, stockQuantities(QString::number(stock.product.code)));
    // 1000 initial + 500 received.
    QCOMPARE(productStock(QStringLiteral("7")), 1500);
    QCOMPARE(productStock(QStringLiteral("0")), 0);
}

void TestProductStock::allProductsAgreeOnAGeneratedShop()
{
    // GeneratedShop fills the files with a whole shop's data; the checks compare readings with
    // each other rather than with worked figures.
    GeneratedShop shop;
    const std::optional<std::vector<ProductStock>> all = allProductStocks();
    QVERIFY(all);
    QCOMPARE(qint64(all->size()), queryInteger(Db::prod, "select count(*) from fprod"));
    int moved = 0;
    for (const ProductStock &stock : *all) {
        const QString code = QString::number(stock.product.code);
        QCOMPARE(stock.quantities, stockQuantities(code));
        QCOMPARE(stock.quantities.finalStock(), productStock(code));
        // A product counts as moved when it has any received, invoiced or entered quantity; more
        // than half of the products must have moved.
        if (stock.quantities.received || stock.quantities.invoiced || stock.quantities.entries)
            ++moved;
    }
    // The shop really moves goods, and has cancelled invoices that must not count.
    QVERIFY(moved > int(all->size()) / 2);

    // A period's history starts from the stock before it and ends at the stock after it.
    const int year = QDate::currentDate().year();
    const qint32 from = dateToCalendarKey(QStringLiteral("01/06/%1").arg(year));
    const qint32 to = dateToCalendarKey(QStringLiteral("30/09/%1").arg(year));
    int lines = 0;
    for (const ProductStock &stock : *all) {
        const QString code = QString::number(stock.product.code);
        const std::optional<StockHistory> history = stockHistory(stock.product, from, to);
        QVERIFY(history);
        QCOMPARE(history->before, stockQuantitiesBefore(code, from));
        // Replaying each line's in minus out from the stock before the period must reach the stock
        // before the day after its end, so the history may neither skip a counted line nor add one
        // from outside.
        qint64 end = history->before.finalStock();
        for (const StockLine &line : history->lines) {
            QVERIFY(line.calendarKey >= from && line.calendarKey <= to);
            end += line.in - line.out;
        }
        QCOMPARE(end, productStockBefore(code, to + 1));
        lines += int(history->lines.size());
    }
    QVERIFY(lines > 0);
    // Cancelled invoices on real products exist, so the equalities above were tested against lines
    // that must not count.
    QVERIFY(queryInteger(Db::facv, "select count(*) from facv where statut='0' and codeprod<>9999") > 0);
    QVERIFY(shop.dialogs.shown.isEmpty());
}

void TestProductStock::historyOfAPeriod()
{
    TestDatabase db;
    addProduct();
    reception(QStringLiteral("01/03/2024"), 500);
    invoice(QStringLiteral("05/03/2024"), 200, QStringLiteral("1"));
    invoice(QStringLiteral("05/03/2024"), 150, QStringLiteral("0"));
    regularisation(QStringLiteral("09/03/2024"), 25, 100);
    reception(QStringLiteral("10/03/2024"), 900);
    reception(QStringLiteral("11/03/2024"), 70);
    // A line without a date is in no period.
    exec(Db::br, "insert into fbr (Numdoc,CodeProd,Qte) values (9,7,5000)");

    Product product;
    product.code = 7;
    product.initialQuantity = 1000;
    // The period is 5 to 10 March inclusive: the 1 March reception falls before it, the 11 March
    // one after it, and the cancelled 150 nowhere.
    const std::optional<StockHistory> history = stockHistory(
        product, dateToCalendarKey(QStringLiteral("05/03/2024")), dateToCalendarKey(QStringLiteral("10/03/2024")));
    QVERIFY(history);
    // The before figures hold the initial quantity and what moved earlier, here only the 500
    // received; no invoice, entry or exit came before the 5th.
    QCOMPARE(history->before, (StockQuantities{.initial = 1000, .received = 500}));
    QList<QPair<StockLine::Kind, qint64>> lines;
    for (const StockLine &line : history->lines)
        lines.append({line.kind, line.in - line.out});
    // Each file's lines in turn, receptions first, whatever their days.
    QCOMPARE(lines,
        (QList<QPair<StockLine::Kind, qint64>>{{StockLine::Kind::Reception, 900}, {StockLine::Kind::Invoice, -200},
            {StockLine::Kind::Regularisation, -75}}));
    // The second line is the valid invoice; its partnerCode is the client code and its number the
    // document number, both 1 as written by invoice.
    QCOMPARE(history->lines[1].date, QStringLiteral("05/03/2024"));
    QCOMPARE(history->lines[1].partnerCode, 1);
    QCOMPARE(history->lines[1].number, 1);
}

void TestProductStock::failedReadGivesNoStocks()
{
    TestDatabase db;
    addProduct();
    // Dropping the regularisation table makes reading it fail.
    exec(Db::brs, "drop table fbrS");

    // One failing table makes the whole grouped reading give no value rather than a partial list,
    // and the failure is shown once, in an Erreur box.
    QVERIFY(!allProductStocks());
    QCOMPARE(db.dialogs.shown.size(), 1);
    QCOMPARE(db.dialogs.shown[0].title, QStringLiteral("Erreur"));
}

void TestProductStock::stockValueTruncates_data()
{
    // stockValue multiplies a stock in hundredths by a price in hundredths and divides by 100,
    // cutting toward zero. So 150 x 333 = 49950 gives 499, -150 x 333 gives -499, and 1100 x 250 =
    // 275000 gives 2750.
    QTest::addColumn<qint64>("stock");
    QTest::addColumn<qint64>("price");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<qint64>("value");
    QTest::newRow("whole") << 1100LL << 250LL << true << 2750LL;
    QTest::newRow("cut") << 150LL << 333LL << true << 499LL;
    QTest::newRow("negative towards zero") << -150LL << 333LL << true << -499LL;
    // The product is about 1e23, beyond the qint64 range, so no value is returned rather than a
    // wrapped one.
    QTest::newRow("beyond 64 bits") << 99'999'999'999LL << 999'999'999'999LL << false << 0LL;
    QTest::newRow("negative beyond 64 bits") << -99'999'999'999LL << 999'999'999'999LL << false << 0LL;
}

void TestProductStock::stockValueTruncates()
{
    QFETCH(qint64, stock);
    QFETCH(qint64, price);
    QFETCH(bool, fits);
    QFETCH(qint64, value);
    const std::optional<qint64> computed = stockValue(stock, price);
    QCOMPARE(computed.has_value(), fits);
    // The value is read only when one was returned.
    if (fits)
        QCOMPARE(*computed, value);
}

QTEST_MAIN(TestProductStock)
#include "tst_productstock.moc"
