/*
 * Follows the stock of products 5 and 6 through one sales invoice, numbered 1: lines entered, a
 * line entered again, a proforma with the same number, cancelling, restoring and deleting a line.
 * Each step goes through the invoicing calls, and stock is then read back with productStock.
 */
#include "invoicing/invoices.h"
#include "records.h"
#include "stock/productstock.h"
#include "testsupport.h"

#include <QTest>

// Sales invoices take goods out of stock while they are valid; proformas never do.

namespace {

// Every call in the test uses number 1, so each line, the proforma, the cancel and the restore all
// act on invoice 1.
InvoiceHeader headerOf(qint64 number)
{
    InvoiceHeader h;
    h.number = number;
    h.date = QStringLiteral("05/02/2024");
    h.clientName = QStringLiteral("DUPONT");
    h.paymentMode = QStringLiteral("ESPECE");
    h.typedRate = QStringLiteral("19");
    return h;
}

// The entry matches product 5 by family, reference and designation. Only the quantity changes from
// call to call.
InvoiceLineEntry screws(qint64 quantity)
{
    return {QStringLiteral("VISSERIE"), QStringLiteral("V-6"), QStringLiteral("VIS 6MM"), QStringLiteral("BOITE"),
        quantity, 1000};
}

InvoiceLineEntry nails(qint64 quantity)
{
    return {QStringLiteral("VISSERIE"), QStringLiteral("C-2"), QStringLiteral("CLOU 2CM"), QStringLiteral("BOITE"),
        quantity, 1000};
}

// Returns product 5's stock as text so that it can be compared with the string literals below.
QString stockOfScrews()
{
    return QString::number(productStock(QStringLiteral("5")));
}

} // namespace

class TestInvoiceStock : public QObject {
    Q_OBJECT

private slots:
    void validInvoicesTakeOutOfStock();
};

void TestInvoiceStock::validInvoicesTakeOutOfStock()
{
    TestDatabase db;
    insertProduct({.code = 5,
        .family = QStringLiteral("VISSERIE"),
        .reference = QStringLiteral("V-6"),
        .designation = QStringLiteral("VIS 6MM"),
        .initialQuantity = 1000});
    insertProduct({.code = 6,
        .family = QStringLiteral("VISSERIE"),
        .reference = QStringLiteral("C-2"),
        .designation = QStringLiteral("CLOU 2CM"),
        .initialQuantity = 500});
    QCOMPARE(stockOfScrews(), QStringLiteral("1000"));

    QVERIFY(addInvoiceLine(InvoiceKind::Sales, headerOf(1), screws(300)).outcome.isDone());
    QVERIFY(addInvoiceLine(InvoiceKind::Sales, headerOf(1), nails(100)).outcome.isDone());
    // The screws go from 1000 to 700 after 300 are sold. The 100 nails come out of product 6, not
    // product 5.
    QCOMPARE(stockOfScrews(), QStringLiteral("700"));
    // A line entered again replaces its quantity.
    QVERIFY(addInvoiceLine(InvoiceKind::Sales, headerOf(1), screws(450)).outcome.isDone());
    // The quantity 450 takes the place of 300 rather than adding to it, so the stock is 1000 − 450
    // = 550, not 250.
    QCOMPARE(stockOfScrews(), QStringLiteral("550"));
    // A proforma moves nothing.
    QVERIFY(addInvoiceLine(InvoiceKind::Proforma, headerOf(1), screws(900)).outcome.isDone());
    QCOMPARE(stockOfScrews(), QStringLiteral("550"));

    // Cancelled, the goods are back; restored, out again.
    QVERIFY(cancelInvoice(1).isDone());
    // Cancelling gives back every line of the sales invoice: 450 screws make 1000 again, and 100
    // nails make 500 again.
    QCOMPARE(stockOfScrews(), QStringLiteral("1000"));
    QCOMPARE(productStock(QStringLiteral("6")), 500);
    QVERIFY(restoreInvoice(1).isDone());
    QCOMPARE(stockOfScrews(), QStringLiteral("550"));

    // The line deleted, the goods are back too.
    QVERIFY(deleteInvoiceLine(InvoiceKind::Sales, headerOf(1), 5).outcome.isDone());
    QCOMPARE(stockOfScrews(), QStringLiteral("1000"));
    // Deleting product 5's line gives back only its 450. The nails stay out, so 500 − 100 = 400.
    QCOMPARE(productStock(QStringLiteral("6")), 400);
}

QTEST_MAIN(TestInvoiceStock)
#include "tst_invoicestock.moc"
