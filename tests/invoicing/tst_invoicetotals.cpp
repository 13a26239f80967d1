/*
 * Checks the invoice money rules: tax and stamp computed from a pre-tax amount in hundredths, the
 * VAT rate read from typed text, and the caption, total fields and French words printed from them.
 * It also checks the pre-tax total summed from a document's stored lines. The pure functions run
 * from data tables. The stored-total tests build sales (facv) and proforma (facp) lines in a
 * TestDatabase, then call storedInvoiceHt with the document number as text. An empty optional
 * marks an overflow or a failed query, while an unknown or cancelled document gives 0.
 */
#include "invoicing/invoicetotals.h"
#include "testsupport.h"

#include <QTest>

#include <limits>

namespace {

// Upper bound of qint64, used both to trip the overflow checks and as the widest total that must
// still fit.
constexpr qint64 largest = std::numeric_limits<qint64>::max();

// The unit price and the line amount are both the given text, so the text passed is exactly what a
// sum of Mnt picks up. Status '0' marks the line cancelled, as storedHt's document 13 shows.
void salesLine(int number, int product, const QString &amount, const QString &status)
{
    exec(Db::facv,
        "insert into facv (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt,statut) values "
        "(?,'10/03/2024',738838,1,?,'U','100',?,?,?)",
        {qint64(number), qint64(product), amount, amount, status});
}

// Proforma lines have no statut column, so nothing can cancel them.
void proformaLine(int number, int product, const QString &amount)
{
    exec(Db::facp,
        "insert into facp (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt) values "
        "(?,'10/03/2024',738838,1,?,'U','100',?,?)",
        {qint64(number), qint64(product), amount, amount});
}

// The settlement line carries the totals and a line amount of 0.
void settlementLine(InvoiceKind kind, int number, const QString &status = QStringLiteral("1"))
{
    // Product code 9999 and Mnt '0' keep the settlement line from adding to a line sum. storedHt
    // expects 100000 rather than the 999999 stored as ht and ttc here, which shows the total comes
    // from the lines.
    if (kind == InvoiceKind::Sales)
        exec(Db::facv,
            "insert into facv (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt,ht,taux,tva,timbre,ttc,modep,"
            "statut) values (?,'10/03/2024',738838,1,9999,'','0','0','0','999999','19','0','0','999999','ESPECE',?)",
            {qint64(number), status});
    else
        exec(Db::facp,
            "insert into facp (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt,ht,taux,tva,timbre,ttc,modep) "
            "values (?,'10/03/2024',738838,1,9999,'','0','0','0','999999','19','0','0','999999','ESPECE')",
            {qint64(number)});
}

} // namespace

// Lets QTest data columns hold InvoiceKind values.
Q_DECLARE_METATYPE(InvoiceKind)

class TestInvoiceTotals : public QObject {
    Q_OBJECT

private slots:
    void totals_data();
    void totals();
    void overflowGivesNoTotals_data();
    void overflowGivesNoTotals();
    void typedRate_data();
    void typedRate();
    void vatCaptionShowsTheRateUsed_data();
    void vatCaptionShowsTheRateUsed();
    void totalFieldsAndWords();
    void storedHt_data();
    void storedHt();
    void cancellingAnInvoiceEmptiesItsHt();
    void failedSumGivesNoHt_data();
    void failedSumGivesNoHt();
};

// Amounts are in hundredths and rates in percent. Tax is ht*rate/100, truncated toward zero. Cash
// adds a stamp of (ht+tva)/100, truncated and capped at 250000. For 1 000.00 at 19% in cash: tva =
// 100000*19/100 = 19000, stamp = 119000/100 = 1190, ttc = 120190. For 300 000.00: the stamp would
// be 35700000/100 = 357000, so it is capped to 250000.
void TestInvoiceTotals::totals_data()
{
    QTest::addColumn<qint64>("ht");
    QTest::addColumn<qint64>("rate");
    QTest::addColumn<bool>("cash");
    QTest::addColumn<qint64>("tva");
    QTest::addColumn<qint64>("timbre");
    QTest::addColumn<qint64>("ttc");

    QTest::newRow("1 000.00 in cash") << 100000LL << 19LL << true << 19000LL << 1190LL << 120190LL;
    QTest::newRow("1 000.00 by cheque") << 100000LL << 19LL << false << 19000LL << 0LL << 119000LL;
    QTest::newRow("300 000.00 stamp capped") << 30000000LL << 19LL << true << 5700000LL << 250000LL << 35950000LL;
    QTest::newRow("stamp exactly at the cap") << 25000000LL << 0LL << true << 0LL << 250000LL << 25250000LL;
    QTest::newRow("stamp one hundredth below the cap") << 24999999LL << 0LL << true << 0LL << 249999LL << 25249998LL;
    // 99*19 = 1881 and 1881/100 = 18; the stamp is 117/100 = 1, so ttc = 99+18+1 = 118.
    QTest::newRow("0.99 truncates the tax") << 99LL << 19LL << true << 18LL << 1LL << 118LL;
    // 50*19/100 = 9 and 59/100 = 0: less than a hundredth of stamp charges nothing.
    QTest::newRow("stamp below a hundredth") << 50LL << 19LL << true << 9LL << 0LL << 59LL;
    QTest::newRow("nothing to sum") << 0LL << 19LL << true << 0LL << 0LL << 0LL;
    QTest::newRow("rate 0") << 100000LL << 0LL << true << 0LL << 1000LL << 101000LL;
    // Truncation goes toward zero below zero too: -1881/100 = -18 and -117/100 = -1.
    QTest::newRow("negative total truncates toward zero") << -99LL << 19LL << true << -18LL << -1LL << -118LL;
    // A 32-bit tax would wrap here.
    QTest::newRow("tax beyond 32 bits") << 20000000000LL << 19LL << true << 3800000000LL << 250000LL << 23800250000LL;
    // With rate 0 and no stamp, nothing is added, so the largest qint64 itself must not be
    // rejected.
    QTest::newRow("largest HT without tax or stamp") << largest << 0LL << false << 0LL << 0LL << largest;
}

// Every row must give totals, and ht must come back unchanged in them.
void TestInvoiceTotals::totals()
{
    QFETCH(qint64, ht);
    QFETCH(qint64, rate);
    QFETCH(bool, cash);
    QFETCH(qint64, tva);
    QFETCH(qint64, timbre);
    QFETCH(qint64, ttc);

    const std::optional<InvoiceTotals> totals = computeInvoiceTotals(ht, rate, cash);
    QVERIFY(totals);
    QCOMPARE(totals->ht, ht);
    QCOMPARE(totals->tva, tva);
    QCOMPARE(totals->timbre, timbre);
    QCOMPARE(totals->ttc, ttc);
}

// Each row pushes a different step past qint64. The first two overflow the product ht*rate, once
// through a huge typed rate. Then come the sum ht+tva, the cash stamp added to the largest value,
// and the lowest value times -1.
void TestInvoiceTotals::overflowGivesNoTotals_data()
{
    QTest::addColumn<qint64>("ht");
    QTest::addColumn<qint64>("rate");
    QTest::addColumn<bool>("cash");

    QTest::newRow("HT times rate") << largest / 19 + 1 << 19LL << false;
    QTest::newRow("huge typed rate") << 100LL << largest << false;
    QTest::newRow("HT plus tax") << largest - 10 << 1LL << false;
    QTest::newRow("stamp on top") << largest << 0LL << true;
    QTest::newRow("lowest HT") << std::numeric_limits<qint64>::min() << -1LL << false;
}

// An overflow must give no totals at all rather than wrapped numbers.
void TestInvoiceTotals::overflowGivesNoTotals()
{
    QFETCH(qint64, ht);
    QFETCH(qint64, rate);
    QFETCH(bool, cash);
    QVERIFY(!computeInvoiceTotals(ht, rate, cash));
}

// The leading whole number is kept. Spaces before it are skipped and a minus sign is kept. Reading
// stops at the first other character, so '19.6' and '19,6' give 19, '1 9' gives 1, and text
// without digits gives 0.
void TestInvoiceTotals::typedRate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("rate");

    QTest::newRow("whole") << "19" << 19LL;
    QTest::newRow("decimal point") << "19.6" << 19LL;
    QTest::newRow("decimal comma") << "19,6" << 19LL;
    QTest::newRow("leading spaces") << "  7" << 7LL;
    QTest::newRow("percent sign") << "7%" << 7LL;
    QTest::newRow("space inside") << "1 9" << 1LL;
    QTest::newRow("letters") << "abc" << 0LL;
    QTest::newRow("empty") << "" << 0LL;
    QTest::newRow("negative") << "-5" << -5LL;
}

void TestInvoiceTotals::typedRate()
{
    QFETCH(QString, typed);
    QFETCH(qint64, rate);
    QCOMPARE(typedVatRate(typed), rate);
}

// The caption is built from the parsed rate, so any text that parses to 0 shows 0%.
void TestInvoiceTotals::vatCaptionShowsTheRateUsed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("caption");

    QTest::newRow("19") << "19"
                        << "TVA (19%) :";
    // The rate the tax is computed at, not the text typed.
    QTest::newRow("19.6") << "19.6"
                          << "TVA (19%) :";
    QTest::newRow("letters") << "abc"
                             << "TVA (0%) :";
    QTest::newRow("empty") << ""
                           << "TVA (0%) :";
}

void TestInvoiceTotals::vatCaptionShowsTheRateUsed()
{
    QFETCH(QString, typed);
    QFETCH(QString, caption);
    QCOMPARE(vatCaption(typedVatRate(typed)), caption);
}

// ttc 120190 prints as '1 201.90', with a space between thousands and two trailing spaces; 0
// prints as '0.00'. The words spell the whole dinars, then the hundredths as two digits followed
// by 'Cts'.
void TestInvoiceTotals::totalFieldsAndWords()
{
    const std::optional<InvoiceTotals> cash = computeInvoiceTotals(100000, 19, true);
    QVERIFY(cash);
    QCOMPARE(totalFieldText(cash->ttc), QStringLiteral("1 201.90  "));
    QCOMPARE(totalFieldText(cash->timbre), QStringLiteral("11.90  "));
    QCOMPARE(totalFieldText(0), QStringLiteral("0.00  "));
    QCOMPARE(totalInWords(*cash), QStringLiteral(" Mille Deux Cent Un Dinars 90 Cts"));

    const std::optional<InvoiceTotals> cheque = computeInvoiceTotals(100000, 19, false);
    QVERIFY(cheque);
    // 119000 is 1 190.00. The expected text pins the exact spacing, including the double space
    // after 'Mille'.
    QCOMPARE(totalInWords(*cheque), QStringLiteral(" Mille  Cent Quatre Vingt Dix Dinars 00 Cts"));

    // Nothing to pay keeps no words.
    QCOMPARE(totalInWords(InvoiceTotals{}), QString());
    // -100 at 19% in cash gives tva -19, stamp -119/100 = -1 and ttc -120, which also gives no
    // words.
    QCOMPARE(totalInWords(*computeInvoiceTotals(-100, 19, true)), QString());
}

// The number is text as typed: a trailing space still finds document 12, while '12a', an unknown
// number and an empty one give 0 rather than no result.
void TestInvoiceTotals::storedHt_data()
{
    QTest::addColumn<InvoiceKind>("kind");
    QTest::addColumn<QString>("number");
    QTest::addColumn<qint64>("ht");

    QTest::newRow("sales invoice") << InvoiceKind::Sales << "12" << 100000LL;
    QTest::newRow("proforma") << InvoiceKind::Proforma << "12" << 100000LL;
    QTest::newRow("number with a trailing space") << InvoiceKind::Sales << "12 " << 100000LL;
    QTest::newRow("number followed by letters") << InvoiceKind::Sales << "12a" << 0LL;
    QTest::newRow("unknown sales number") << InvoiceKind::Sales << "40" << 0LL;
    QTest::newRow("empty proforma number") << InvoiceKind::Proforma << "" << 0LL;
    QTest::newRow("cancelled sales invoice") << InvoiceKind::Sales << "13" << 0LL;
    QTest::newRow("a proforma has no status") << InvoiceKind::Proforma << "13" << 70000LL;
}

void TestInvoiceTotals::storedHt()
{
    QFETCH(InvoiceKind, kind);
    QFETCH(QString, number);
    QFETCH(qint64, ht);

    // Every case builds the same documents 12 and 13 in both tables, so only kind and number
    // change what is summed.
    TestDatabase db;
    // Document 12: two lines of 600.00 and 400.00, a settlement line; an amount below 1.00 may
    // have been stored as an empty text and counts as nothing.
    salesLine(12, 1, QStringLiteral("60000"), QStringLiteral("1"));
    salesLine(12, 2, QStringLiteral("40000"), QStringLiteral("1"));
    salesLine(12, 3, QString(), QStringLiteral("1"));
    settlementLine(InvoiceKind::Sales, 12);
    proformaLine(12, 1, QStringLiteral("60000"));
    proformaLine(12, 2, QStringLiteral("40000"));
    proformaLine(12, 3, QString());
    settlementLine(InvoiceKind::Proforma, 12);
    // Document 13: cancelled as a sales invoice.
    salesLine(13, 1, QStringLiteral("70000"), QStringLiteral("0"));
    // The settlement of the cancelled document carries status '0' as well. The proforma copy of
    // document 13 keeps its 700.00, since proforma lines have no status.
    settlementLine(InvoiceKind::Sales, 13, QStringLiteral("0"));
    proformaLine(13, 1, QStringLiteral("70000"));

    // Document 12 sums to 60000+40000+0 = 100000: the empty amount and the settlement's '0' add
    // nothing.
    const std::optional<qint64> stored = storedInvoiceHt(kind, number);
    QVERIFY(stored);
    QCOMPARE(*stored, ht);
    // No dialog is shown for any case, not even for an unknown or malformed number.
    QVERIFY(db.dialogs.shown.isEmpty());
}

// The total follows the status as it stands at each call: cancelling gives 0, and setting the
// status back to '1' restores 100000.
void TestInvoiceTotals::cancellingAnInvoiceEmptiesItsHt()
{
    TestDatabase db;
    salesLine(5, 1, QStringLiteral("100000"), QStringLiteral("1"));
    settlementLine(InvoiceKind::Sales, 5);
    QCOMPARE(storedInvoiceHt(InvoiceKind::Sales, QStringLiteral("5")), std::optional<qint64>(100000));

    exec(Db::facv, "update facv set statut='0' where numdoc=5");
    QCOMPARE(storedInvoiceHt(InvoiceKind::Sales, QStringLiteral("5")), std::optional<qint64>(0));

    exec(Db::facv, "update facv set statut='1' where numdoc=5");
    QCOMPARE(storedInvoiceHt(InvoiceKind::Sales, QStringLiteral("5")), std::optional<qint64>(100000));
}

void TestInvoiceTotals::failedSumGivesNoHt_data()
{
    QTest::addColumn<InvoiceKind>("kind");
    QTest::addColumn<bool>("dropTable");

    QTest::newRow("sales table missing") << InvoiceKind::Sales << true;
    QTest::newRow("proforma table missing") << InvoiceKind::Proforma << true;
    QTest::newRow("sales sum overflows") << InvoiceKind::Sales << false;
    QTest::newRow("proforma sum overflows") << InvoiceKind::Proforma << false;
}

// A dropped table makes the query fail, and two lines of the qint64 maximum make the sum go beyond
// qint64. Both must give an empty result rather than 0.
void TestInvoiceTotals::failedSumGivesNoHt()
{
    QFETCH(InvoiceKind, kind);
    QFETCH(bool, dropTable);

    TestDatabase db;
    const Db::Connection connection = kind == InvoiceKind::Sales ? Db::facv : Db::facp;
    if (dropTable) {
        exec(connection, kind == InvoiceKind::Sales ? "drop table facv" : "drop table facp");
    } else {
        const QString huge = QString::number(largest);
        if (kind == InvoiceKind::Sales) {
            salesLine(1, 1, huge, QStringLiteral("1"));
            salesLine(1, 2, huge, QStringLiteral("1"));
        } else {
            proformaLine(1, 1, huge);
            proformaLine(1, 2, huge);
        }
    }
    QVERIFY(!storedInvoiceHt(kind, QStringLiteral("1")));
}

// A class declared with Q_OBJECT in a .cpp file needs its generated .moc included after it.
QTEST_MAIN(TestInvoiceTotals)
#include "tst_invoicetotals.moc"
