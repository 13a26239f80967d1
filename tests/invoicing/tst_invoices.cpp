/*
 * Checks the invoice and proforma rules without widgets, calling addInvoiceLine, saveInvoice,
 * deleteInvoiceLine, the cancel and restore calls, loadInvoice, currentInvoiceTotals and the
 * number helpers directly, then reading the raw rows of facv (sales), facp (proforma) and fclient.
 * A stored document is its product lines plus one settlement row with product code 9999 that
 * carries the totals, rate and payment mode; sales rows also carry a status, 1 when valid and 0
 * once cancelled. Quantities and money are whole hundredths, so 150 is 1.50 boxes and 66667 is
 * 666.67. Each case starts from a fresh TestDatabase, and most data-driven cases run once per
 * kind.
 */
#include "common/conversions.h"
#include "documents/numberlists.h"
#include "driving.h"
#include "invoicing/invoices.h"
#include "records.h"
#include "testsupport.h"

#include <QComboBox>
#include <QTest>

// The invoice and proforma rules without widgets: checks in order, what is written and what is
// not, for both kinds of document.

Q_DECLARE_METATYPE(InvoiceKind)
Q_DECLARE_METATYPE(InvoiceHeader)
Q_DECLARE_METATYPE(InvoiceLineEntry)

namespace {

// The refusal for a missing or unreadable number, shared by the line checks and the saving checks.
const QString badNumber = QStringLiteral(
    "N° de document incorrect ! Utilisez le bouton (NOUVEAU) pour générer automatiquement un nouveau N° !");
const QString date = QStringLiteral("10/03/2024");
// The day key stored with the date is day + 31 × month + 365 × year: 10 + 93 + 738 760 = 738 863
// for 10/03/2024.
const QString dayKey = QString::number(10 + 31 * 3 + 365 * 2024);

// Two screws with prices, and a hammer with none, its names full of quotes.
void insertProducts()
{
    // Product 5 has a stock and both prices (12.00 and 9.75); product 6 has none, so an invoiced
    // price can fill them; product 7 is a second priced product.
    insertProduct({.code = 5,
        .family = QStringLiteral("VISSERIE"),
        .reference = QStringLiteral("V-6"),
        .designation = QStringLiteral("VIS 6MM"),
        .unit = QStringLiteral("BOITE"),
        .initialQuantity = 1000,
        .retailPrice = 1200,
        .wholesalePrice = 975});
    insertProduct({.code = 6,
        .family = QStringLiteral("OUTILS"),
        .reference = QStringLiteral("M'12"),
        .designation = QStringLiteral("MARTEAU \"PRO\" D'ACIER"),
        .unit = QStringLiteral("U")});
    insertProduct({.code = 7,
        .family = QStringLiteral("VISSERIE"),
        .reference = QStringLiteral("V-8"),
        .designation = QStringLiteral("VIS 8MM"),
        .unit = QStringLiteral("BOITE"),
        .retailPrice = 50,
        .wholesalePrice = 40});
}

// DUPONT by default; the detail fields differ from those of any client inserted below, so a stored
// row shows which side won.
InvoiceHeader headerOf(qint64 number, const QString &client = QStringLiteral("DUPONT"))
{
    InvoiceHeader h;
    h.number = number;
    h.date = date;
    h.clientName = client;
    h.address = QStringLiteral("12 RUE D'ALGER");
    h.rc = QStringLiteral("RC1");
    h.mf = QStringLiteral("MF1");
    h.article = QStringLiteral("ART1");
    h.nis = QStringLiteral("NIS1");
    // As when the client was chosen, its details then edited.
    h.detailsShownFor = client;
    h.paymentMode = QStringLiteral("ESPECE");
    // The rate stays text, as typed, and is parsed by the code under test.
    h.typedRate = QStringLiteral("19");
    h.paidInCash = true;
    return h;
}

// Entries are family, reference, designation and unit, then quantity and unit price in hundredths;
// changing only the reference to one not stored is refused as an unknown product.
InvoiceLineEntry screws(qint64 quantity, qint64 unitPrice)
{
    return {QStringLiteral("VISSERIE"), QStringLiteral("V-6"), QStringLiteral("VIS 6MM"), QStringLiteral("BOITE"),
        quantity, unitPrice};
}

// The hammer's reference and designation hold quotes and an apostrophe, so writing them checks
// they are stored as typed.
InvoiceLineEntry hammer(qint64 quantity, qint64 unitPrice)
{
    return {QStringLiteral("OUTILS"), QStringLiteral("M'12"), QStringLiteral("MARTEAU \"PRO\" D'ACIER"),
        QStringLiteral("U"), quantity, unitPrice};
}

InvoiceLineEntry smallScrews(qint64 quantity, qint64 unitPrice)
{
    return {QStringLiteral("VISSERIE"), QStringLiteral("V-8"), QStringLiteral("VIS 8MM"), QStringLiteral("BOITE"),
        quantity, unitPrice};
}

// Every row of the document's table: product, unit, quantity, price, amount, the totals, the mode
// and, for sales invoices, the status; in the order written.
QList<QStringList> documentRows(InvoiceKind kind)
{
    return kind == InvoiceKind::Sales
        ? readRows(Db::facv,
            "select Numdoc,CodeProd,Um,Qte,Pu,Mnt,ht,taux,tva,timbre,ttc,modep,statut from facv order by rowid")
        : readRows(
            Db::facp, "select Numdoc,CodeProd,Um,Qte,Pu,Mnt,ht,taux,tva,timbre,ttc,modep,'' from facp order by rowid");
}

// The connection holding the kind's table, for queries written per kind.
Db::Connection connectionOf(InvoiceKind kind)
{
    return kind == InvoiceKind::Sales ? Db::facv : Db::facp;
}

QString lastMessage(const TestDatabase &db)
{
    // value() returns an empty string when nothing was shown, since index -1 is out of range.
    return db.dialogs.messages().value(db.dialogs.messages().size() - 1);
}

void addKinds()
{
    // The first column of every data table that runs per kind.
    QTest::addColumn<InvoiceKind>("kind");
}

} // namespace

class TestInvoices : public QObject {
    Q_OBJECT

private slots:
    void lineChecksInOrder_data();
    void lineChecksInOrder();
    void firstLineWritesClientLineAndSettlement_data();
    void firstLineWritesClientLineAndSettlement();
    void sameProductReplacesItsLine_data();
    void sameProductReplacesItsLine();
    void knownClientUpdatesOnlyItsDetails();
    void detailsNeverFilledFromTheClientLeaveItsOwn_data();
    void detailsNeverFilledFromTheClientLeaveItsOwn();
    void negativeRateIsRefused();
    void productWithoutPricesTakesTheInvoicedPrice_data();
    void productWithoutPricesTakesTheInvoicedPrice();
    void totals_data();
    void totals();
    void taxBeyond32BitsIsStoredWhole();
    void unreadableSumIsTold();
    void saveChecksInOrder_data();
    void saveChecksInOrder();
    void savingAnEmptyInvoiceStoresZeroTotals();
    void savingSpreadsDateAndClient_data();
    void savingSpreadsDateAndClient();
    void deletingALineKeepsTheOthers_data();
    void deletingALineKeepsTheOthers();
    void deletingTheLastLineDropsTheDocument_data();
    void deletingTheLastLineDropsTheDocument();
    void cancelAndRestoreTouchEveryRow();
    void cancelledInvoiceIsNotEdited_data();
    void cancelledInvoiceIsNotEdited();
    void deleteProformaDropsEveryRow();
    void loadingShowsTheStoredDocument_data();
    void loadingShowsTheStoredDocument();
    void loadingAGapReadsAsCancelled();
    void clientOfALoadedInvoiceGone();
    void numberLists();
    void nextNumbers();
    void aRefusedSettlementUndoesTheLine_data();
    void aRefusedSettlementUndoesTheLine();
    void lockedFileWritesNothing();
};

void TestInvoices::lineChecksInOrder_data()
{
    addKinds();
    QTest::addColumn<InvoiceHeader>("header");
    QTest::addColumn<InvoiceLineEntry>("entry");
    QTest::addColumn<QString>("message");

    // Each row breaks one thing in an otherwise valid header and entry, so its message names the
    // check that ran; header faults come with screws(0, 0), an entry that is itself refusable, so
    // they show that those header checks run before the entry's.
    for (const InvoiceKind kind : {InvoiceKind::Sales, InvoiceKind::Proforma}) {
        const char *name = kind == InvoiceKind::Sales ? "sales" : "proforma";
        // Row names read like "sales: no number"; the lambda returns the new row so further
        // columns stream onto it.
        const auto row
            = [name, kind](const char *what) -> QTestData & { return QTest::addRow("%s: %s", name, what) << kind; };
        InvoiceHeader h = headerOf(1);
        // No number at all, as when the typed one cannot be read.
        h.number = std::nullopt;
        row("no number") << h << screws(0, 0) << badNumber;
        h = headerOf(1);
        // Day 32 fails the date check though the format is right.
        h.date = QStringLiteral("32/01/2024");
        row("day 32") << h << screws(0, 0) << QStringLiteral("Date incorrecte !");
        row("no client") << headerOf(1, QString()) << screws(0, 0) << QStringLiteral("Nom de client incorrect !");
        InvoiceLineEntry e = screws(100, 100);
        e.designation.clear();
        row("no designation") << headerOf(1) << e << QStringLiteral("Désignation du produit incorrecte !");
        // 50 is 0.50 box, refused, while 150 (1.50) is accepted elsewhere.
        row("quantity 0.5") << headerOf(1) << screws(50, 100) << QStringLiteral("Quantité incorrecte !");
        row("negative quantity") << headerOf(1) << screws(-200, 100) << QStringLiteral("Quantité incorrecte !");
        e = screws(100, 100);
        e.quantity = std::nullopt;
        row("quantity in letters") << headerOf(1) << e << QStringLiteral("Quantité incorrecte !");
        // 99 is 0.99, refused, while 100 (1.00) passes.
        row("price 0.99") << headerOf(1) << screws(100, 99) << QStringLiteral("Prix unitaire incorrect !");
        // Quantity and price both at maxTypedAmount make an amount past the bound, reported with
        // the price message.
        row("amount beyond the bound") << headerOf(1) << screws(maxTypedAmount, maxTypedAmount)
                                       << QStringLiteral("Prix unitaire incorrect !");
        h = headerOf(1);
        h.paymentMode.clear();
        // The entry is valid, so only the missing mode can refuse this row.
        row("no payment mode") << h << screws(100, 100) << QStringLiteral("Indiquez le mode de payement !");
        e = screws(100, 100);
        e.reference = QStringLiteral("V-7");
        // Only the reference changes; V-7 is not stored, so the product lookup refuses it.
        row("unknown product") << headerOf(1) << e << QStringLiteral("Ce produit n'existe pas dans la table !");
        h = headerOf(1);
        // The rate itself fits in 64 bits, but 1.00 taxed at it does not: 100 × 99 999 999 999 999
        // 999 is about 10^19, past 9.2 × 10^18.
        h.typedRate = QStringLiteral("99999999999999999");
        row("tax beyond 64 bits") << h << screws(100, 100) << QStringLiteral("Montant ttc incorrect !");
    }
}

void TestInvoices::lineChecksInOrder()
{
    QFETCH(InvoiceKind, kind);
    QFETCH(InvoiceHeader, header);
    QFETCH(InvoiceLineEntry, entry);
    QFETCH(QString, message);

    TestDatabase db;
    insertProducts();
    const AddedInvoiceLine added = addInvoiceLine(kind, header, entry);
    QVERIFY(added.outcome.isRefused());
    QCOMPARE(added.outcome.title(), QStringLiteral("Erreur"));
    QCOMPARE(added.outcome.message(), message);
    // Nothing written by the step that failed, not even the client of an unknown product.
    QCOMPARE(documentRows(kind), QList<QStringList>());
    QCOMPARE(readRows(Db::client, "select * from fclient"), QList<QStringList>());
    // Refusals come back in the outcome; no dialog is shown for them.
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestInvoices::firstLineWritesClientLineAndSettlement_data()
{
    addKinds();
    QTest::addColumn<QString>("status");
    // Status "1" marks a valid sales row; proforma rows read '' through documentRows.
    QTest::newRow("sales") << InvoiceKind::Sales << "1";
    QTest::newRow("proforma") << InvoiceKind::Proforma << "";
}

void TestInvoices::firstLineWritesClientLineAndSettlement()
{
    QFETCH(InvoiceKind, kind);
    QFETCH(QString, status);

    TestDatabase db;
    insertProducts();
    // Client 4 already exists, so the new client takes code 5.
    insertClient({.code = 4, .name = QStringLiteral("AUTRE")});
    // A name with quotes and an apostrophe is stored as typed.
    const QString client = QStringLiteral("L'ATELIER \"CHEZ ALI\"");
    // 1.5 boxes at 666.67: 1 000.00 (1 000.005 truncated).
    const AddedInvoiceLine added = addInvoiceLine(kind, headerOf(3, client), screws(150, 66667));
    QVERIFY(added.outcome.isDone());
    QCOMPARE(added.line.productCode, 5);
    QCOMPARE(added.line.amount, 100000);
    QVERIFY(!added.replaced);
    // 19 % of 1 000.00 is 190.00; the stamp of 11.90 is 1 % of 1 190.00; 1 000.00 + 190.00 + 11.90
    // = 1 201.90.
    QCOMPARE(added.totals.ht, 100000);
    QCOMPARE(added.totals.tva, 19000);
    QCOMPARE(added.totals.timbre, 1190);
    QCOMPARE(added.totals.ttc, 120190);

    // A new client under the next code, no telephone, a zero balance.
    QCOMPARE(readRows(Db::client, "select * from fclient where codeclient=5"),
        (QList<QStringList>{{"5", client, "12 RUE D'ALGER", "", "RC1", "MF1", "ART1", "NIS1", "0"}}));
    // The product line leaves the totals columns empty; the settlement row after it has quantity,
    // price and amount 0 with the totals, rate and mode.
    QCOMPARE(documentRows(kind),
        (QList<QStringList>{{"3", "5", "BOITE", "150", "66667", "100000", "", "", "", "", "", "", status},
            {"3", "9999", "", "0", "0", "0", "100000", "19", "19000", "1190", "120190", "ESPECE", status}}));
    // Every row carries the date, its day key and the client.
    QCOMPARE(readRows(connectionOf(kind),
                 kind == InvoiceKind::Sales ? "select distinct DateDoc,DateNum,Codeclient from facv"
                                            : "select distinct DateDoc,DateNum,Codeclient from facp"),
        (QList<QStringList>{{date, dayKey, "5"}}));
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestInvoices::sameProductReplacesItsLine_data()
{
    addKinds();
    QTest::newRow("sales") << InvoiceKind::Sales;
    QTest::newRow("proforma") << InvoiceKind::Proforma;
}

void TestInvoices::sameProductReplacesItsLine()
{
    QFETCH(InvoiceKind, kind);
    TestDatabase db;
    insertProducts();
    // Product 5, then 7, then 5 again with a new quantity.
    QVERIFY(addInvoiceLine(kind, headerOf(1), screws(200, 1000)).outcome.isDone());
    QVERIFY(addInvoiceLine(kind, headerOf(1), smallScrews(100, 500)).outcome.isDone());
    const AddedInvoiceLine again = addInvoiceLine(kind, headerOf(1), screws(300, 1000));
    QVERIFY(again.outcome.isDone());
    // replaced reports that product 5's line was rewritten rather than added.
    QVERIFY(again.replaced);
    // The new quantity replaces the old one; the line keeps its place.
    QCOMPARE(readRows(connectionOf(kind),
                 kind == InvoiceKind::Sales ? "select CodeProd,Qte,Mnt from facv where codeprod<>9999 order by rowid"
                                            : "select CodeProd,Qte,Mnt from facp where codeprod<>9999 order by rowid"),
        (QList<QStringList>{{"5", "300", "3000"}, {"7", "100", "500"}}));
    // 3.00 × 10.00 + 1.00 × 5.00 = 35.00; the old 2.00 boxes no longer count.
    QCOMPARE(again.totals.ht, 3500);
}

void TestInvoices::knownClientUpdatesOnlyItsDetails()
{
    TestDatabase db;
    insertProducts();
    // DUPONT is stored under code 8 with a telephone and a balance of 50.00.
    insertClient({.code = 8,
        .name = QStringLiteral("DUPONT"),
        .address = QStringLiteral("OLD"),
        .telephone = QStringLiteral("021 00 00"),
        .rc = QStringLiteral("R"),
        .initialBalance = 5000});
    // Matched by name, so no second client is created.
    QVERIFY(addInvoiceLine(InvoiceKind::Sales, headerOf(1), screws(100, 100)).outcome.isDone());
    // Address and the four registration fields take the header's values; telephone and balance
    // stay.
    QCOMPARE(readRows(Db::client, "select * from fclient"),
        (QList<QStringList>{{"8", "DUPONT", "12 RUE D'ALGER", "021 00 00", "RC1", "MF1", "ART1", "NIS1", "5000"}}));
    // The invoice rows carry the existing code 8.
    QCOMPARE(readRows(Db::facv, "select distinct Codeclient from facv"), (QList<QStringList>{{"8"}}));
}

void TestInvoices::detailsNeverFilledFromTheClientLeaveItsOwn_data()
{
    QTest::addColumn<QString>("shownFor");
    QTest::newRow("typed by hand") << QString();
    QTest::newRow("another client's") << QStringLiteral("MARTIN");
}

// A known client's name typed without its details being filled: saving keeps what is stored.
void TestInvoices::detailsNeverFilledFromTheClientLeaveItsOwn()
{
    QFETCH(QString, shownFor);
    // Each kind gets its own database in this loop, so the second starts clean.
    for (const InvoiceKind kind : {InvoiceKind::Sales, InvoiceKind::Proforma}) {
        TestDatabase db;
        insertProducts();
        const PartnerRecord dupont{.code = 8,
            .name = QStringLiteral("DUPONT"),
            .address = QStringLiteral("OLD"),
            .telephone = QStringLiteral("021 00 00"),
            .rc = QStringLiteral("R"),
            .mf = QStringLiteral("M"),
            .article = QStringLiteral("A"),
            .nis = QStringLiteral("N"),
            .initialBalance = 5000};
        insertClient(dupont);
        // The header keeps the name but empties every detail.
        InvoiceHeader header = headerOf(1);
        header.address.clear();
        header.rc.clear();
        header.mf.clear();
        header.article.clear();
        header.nis.clear();
        // detailsShownFor is empty or another client's name, never DUPONT.
        header.detailsShownFor = shownFor;
        QVERIFY(addInvoiceLine(kind, header, screws(100, 100)).outcome.isDone());
        // Both adding a line and saving pass through the client update.
        QVERIFY(saveInvoice(kind, header).outcome.isDone());
        // The stored details survive, not the header's empty ones.
        QCOMPARE(readRows(Db::client, "select * from fclient"),
            (QList<QStringList>{{"8", "DUPONT", "OLD", "021 00 00", "R", "M", "A", "N", "5000"}}));
    }
}

void TestInvoices::negativeRateIsRefused()
{
    for (const InvoiceKind kind : {InvoiceKind::Sales, InvoiceKind::Proforma}) {
        TestDatabase db;
        insertProducts();
        // One box at 1 000.00, stored with rate 19.
        QVERIFY(addInvoiceLine(kind, headerOf(1), screws(100, 100000)).outcome.isDone());
        const QList<QStringList> stored = documentRows(kind);
        InvoiceHeader header = headerOf(1);
        header.typedRate = QStringLiteral("-5");

        // The number goes in as text, as typed in the form.
        const ShownTotals shown = currentInvoiceTotals(kind, QStringLiteral("1"), header.typedRate, true);
        QVERIFY(shown.outcome.isRefused());
        QCOMPARE(shown.outcome.title(), QStringLiteral("Erreur"));
        QCOMPARE(shown.outcome.message(), QStringLiteral("Taux TVA incorrect !"));
        // A refused rate gives no totals at all.
        QVERIFY(!shown.totals);
        // Saving and adding a line refuse on the same rate, and the rows written before stay
        // unchanged.
        QCOMPARE(saveInvoice(kind, header).outcome.message(), QStringLiteral("Taux TVA incorrect !"));
        QCOMPARE(addInvoiceLine(kind, header, smallScrews(100, 100)).outcome.message(),
            QStringLiteral("Taux TVA incorrect !"));
        QCOMPARE(documentRows(kind), stored);
    }
}

void TestInvoices::productWithoutPricesTakesTheInvoicedPrice_data()
{
    addKinds();
    QTest::newRow("sales") << InvoiceKind::Sales;
    QTest::newRow("proforma") << InvoiceKind::Proforma;
}

void TestInvoices::productWithoutPricesTakesTheInvoicedPrice()
{
    QFETCH(InvoiceKind, kind);
    TestDatabase db;
    insertProducts();
    // Product 6 has no prices, so invoicing it at 45.50 sets both to 4550; product 5, invoiced at
    // 30.00, keeps 12.00 and 9.75.
    QVERIFY(addInvoiceLine(kind, headerOf(1), hammer(100, 4550)).outcome.isDone());
    QVERIFY(addInvoiceLine(kind, headerOf(1), screws(100, 3000)).outcome.isDone());
    // Prices already set stay as they are.
    QCOMPARE(readRows(Db::prod, "select codeprod,Pvd,Pvg from fprod where codeprod in (5,6) order by codeprod"),
        (QList<QStringList>{{"5", "1200", "975"}, {"6", "4550", "4550"}}));
    // Lines keep their entry order: the hammer first.
    QCOMPARE(readRows(connectionOf(kind),
                 kind == InvoiceKind::Sales ? "select CodeProd from facv where codeprod<>9999 order by rowid"
                                            : "select CodeProd from facp where codeprod<>9999 order by rowid"),
        (QList<QStringList>{{"6"}, {"5"}}));
}

void TestInvoices::totals_data()
{
    addKinds();
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("cash");
    QTest::addColumn<QString>("number");
    QTest::addColumn<qint64>("tva");
    QTest::addColumn<qint64>("timbre");
    QTest::addColumn<qint64>("ttc");

    // Invoice 1 has lines of 1 000.00, invoice 2 of 300 000.00, invoice 3 of 0.99, invoice 4 of
    // 1 000.00 but cancelled (as a sales invoice).
    for (const InvoiceKind kind : {InvoiceKind::Sales, InvoiceKind::Proforma}) {
        const char *name = kind == InvoiceKind::Sales ? "sales" : "proforma";
        const auto row
            = [name, kind](const char *what) -> QTestData & { return QTest::addRow("%s: %s", name, what) << kind; };
        // 19 % of 1 000.00 is 190.00; the stamp is 1 % of 1 190.00, 11.90; the total 1 201.90.
        row("1 000.00 in cash") << "19" << true << "1" << 19000LL << 1190LL << 120190LL;
        // Paid by cheque there is no stamp: 1 190.00.
        row("1 000.00 by cheque") << "19" << false << "1" << 19000LL << 0LL << 119000LL;
        // 19 % of 300 000.00 is 57 000.00; 1 % of 357 000.00 would be 3 570.00, but the stamp
        // stops at 2 500.00: 359 500.00.
        row("300 000.00, stamp capped") << "19" << true << "2" << 5700000LL << 250000LL << 35950000LL;
        // 0.99 × 19 % is 0.1881, kept as 0.18; 1 % of 1.17 is 0.0117, kept as 0.01; 0.99 + 0.18 +
        // 0.01 = 1.18.
        row("0.99 truncates the tax") << "19" << true << "3" << 18LL << 1LL << 118LL;
        // The fraction of the rate is dropped whether written with a point or a comma.
        row("19.6 taxes at 19") << "19.6" << false << "1" << 19000LL << 0LL << 119000LL;
        row("19,6 taxes at 19") << "19,6" << false << "1" << 19000LL << 0LL << 119000LL;
        // An unreadable rate gives no tax rather than a refusal, unlike a negative one.
        row("a rate in letters taxes nothing") << "abc" << false << "1" << 0LL << 0LL << 100000LL;
        // An empty number finds no rows and sums to zero.
        row("no number sums nothing") << "19" << true << "" << 0LL << 0LL << 0LL;
    }
    // Only sales rows have a status, so only the cancelled sales invoice sums 0.
    QTest::newRow("sales: a cancelled invoice sums 0")
        << InvoiceKind::Sales << "19" << true << "4" << 0LL << 0LL << 0LL;
    QTest::newRow("proforma: no status to filter on")
        << InvoiceKind::Proforma << "19" << true << "4" << 19000LL << 1190LL << 120190LL;
}

void TestInvoices::totals()
{
    QFETCH(InvoiceKind, kind);
    QFETCH(QString, rate);
    QFETCH(bool, cash);
    QFETCH(QString, number);
    QFETCH(qint64, tva);
    QFETCH(qint64, timbre);
    QFETCH(qint64, ttc);

    TestDatabase db;
    insertProducts();
    // Invoice 1: 1.00 × 600.00 + 2.00 × 200.00 = 1 000.00.
    QVERIFY(addInvoiceLine(kind, headerOf(1), screws(100, 60000)).outcome.isDone());
    QVERIFY(addInvoiceLine(kind, headerOf(1), smallScrews(200, 20000)).outcome.isDone());
    // Invoice 2: 1.00 × 300 000.00.
    QVERIFY(addInvoiceLine(kind, headerOf(2), screws(100, 30000000)).outcome.isDone());
    QVERIFY(addInvoiceLine(kind, headerOf(3), screws(100, 99)).outcome.isRefused());
    // 0.99 cannot be typed as a price: a quantity of 1.10 at 0.90 gives it.
    QVERIFY(addInvoiceLine(kind, headerOf(3), screws(110, 100)).outcome.isDone());
    // Only invoice 3's product line is set to 0.99; its settlement row keeps the totals of 1.10,
    // yet the expected tax of 0.18 is 19 % of 0.99, so the shown totals are summed from the line
    // amounts.
    exec(connectionOf(kind),
        kind == InvoiceKind::Sales ? "update facv set mnt=99 where numdoc=3 and codeprod=5"
                                   : "update facp set mnt=99 where numdoc=3 and codeprod=5");
    QVERIFY(addInvoiceLine(kind, headerOf(4), screws(100, 100000)).outcome.isDone());
    // Proforma 4 stays as it is.
    if (kind == InvoiceKind::Sales)
        QVERIFY(cancelInvoice(4).isDone());

    // The number and rate go in as text, the cash choice as a bool.
    const ShownTotals shown = currentInvoiceTotals(kind, number, rate, cash);
    QVERIFY(shown.outcome.isDone());
    QVERIFY(shown.totals);
    QCOMPARE(shown.totals->tva, tva);
    QCOMPARE(shown.totals->timbre, timbre);
    QCOMPARE(shown.totals->ttc, ttc);
}

void TestInvoices::taxBeyond32BitsIsStoredWhole()
{
    TestDatabase db;
    insertProducts();
    // 200 000 000.00 before tax: 38 000 000.00 of tax would wrap in 32 bits.
    const AddedInvoiceLine added = addInvoiceLine(InvoiceKind::Sales, headerOf(1), screws(100, 20000000000));
    QVERIFY(added.outcome.isDone());
    // 200 000 000.00 is 20 000 000 000 hundredths; the tax of 3 800 000 000 is past 2 147 483 647;
    // the stamp is capped at 250 000; the total is their sum, 23 800 250 000.
    QCOMPARE(readRows(Db::facv, "select ht,tva,timbre,ttc from facv where codeprod=9999"),
        (QList<QStringList>{{"20000000000", "3800000000", "250000", "23800250000"}}));
    // Loading reads the same tax back whole.
    QCOMPARE(loadInvoice(InvoiceKind::Sales, 1)->totals.tva, 3800000000LL);
}

void TestInvoices::unreadableSumIsTold()
{
    TestDatabase db;
    // With facv gone the sum query cannot run.
    exec(Db::facv, "drop table facv");
    const ShownTotals shown
        = currentInvoiceTotals(InvoiceKind::Sales, QStringLiteral("12"), QStringLiteral("19"), true);
    QVERIFY(shown.outcome.isRefused());
    QCOMPARE(shown.outcome.title(), QStringLiteral("Erreur"));
    // The message ends with the number asked for.
    QCOMPARE(
        shown.outcome.message(), QStringLiteral("Impossible de calculer le total HT( n° de facture introuvable) ! 12"));
    // The engine's own box came first.
    QCOMPARE(db.dialogs.shown.size(), 1);
    QCOMPARE(db.dialogs.shown[0].title, QStringLiteral("Erreur"));
}

void TestInvoices::saveChecksInOrder_data()
{
    QTest::addColumn<InvoiceHeader>("header");
    QTest::addColumn<QString>("message");

    // Each row breaks the field it is named after and also the one checked next, so getting the
    // first message shows the order: number, date, client, payment mode, rate.
    InvoiceHeader h = headerOf(1);
    h.number = std::nullopt;
    h.date.clear();
    QTest::newRow("no number") << h << badNumber;
    h = headerOf(1, QString());
    // 1/3/2024 lacks its leading zeros and is refused as a date.
    h.date = QStringLiteral("1/3/2024");
    QTest::newRow("date without its zeros") << h << QStringLiteral("Date incorrecte !");
    h = headerOf(1, QString());
    h.paymentMode.clear();
    // Saving asks for a client in its own words, unlike the line check's "Nom de client incorrect
    // !".
    QTest::newRow("no client") << h << QStringLiteral("Sélectionnez (ou saisissez) un client !");
    h = headerOf(1);
    h.paymentMode.clear();
    h.typedRate = QStringLiteral("-1");
    QTest::newRow("no payment mode") << h << QStringLiteral("Indiquez le mode de payement !");
    h = headerOf(1);
    h.typedRate = QStringLiteral("-19");
    QTest::newRow("a rate below 0") << h << QStringLiteral("Taux TVA incorrect !");
}

void TestInvoices::saveChecksInOrder()
{
    QFETCH(InvoiceHeader, header);
    QFETCH(QString, message);
    // Each kind in a fresh database; nothing is written, not even a client.
    for (const InvoiceKind kind : {InvoiceKind::Sales, InvoiceKind::Proforma}) {
        TestDatabase db;
        const SavedInvoice saved = saveInvoice(kind, header);
        QVERIFY(saved.outcome.isRefused());
        QCOMPARE(saved.outcome.message(), message);
        QCOMPARE(documentRows(kind), QList<QStringList>());
        QCOMPARE(readRows(Db::client, "select * from fclient"), QList<QStringList>());
    }
}

void TestInvoices::savingAnEmptyInvoiceStoresZeroTotals()
{
    TestDatabase db;
    // Saving with no lines still writes the settlement row.
    const SavedInvoice saved = saveInvoice(InvoiceKind::Sales, headerOf(1));
    QVERIFY(saved.outcome.isDone());
    // Every total is 0, with no stamp even in cash, and status 1.
    QCOMPARE(documentRows(InvoiceKind::Sales),
        (QList<QStringList>{{"1", "9999", "", "0", "0", "0", "0", "19", "0", "0", "0", "ESPECE", "1"}}));
    // DUPONT becomes client 1, the first code in an empty table.
    QCOMPARE(readRows(Db::client, "select codeclient, client from fclient"), (QList<QStringList>{{"1", "DUPONT"}}));
}

void TestInvoices::savingSpreadsDateAndClient_data()
{
    addKinds();
    QTest::newRow("sales") << InvoiceKind::Sales;
    QTest::newRow("proforma") << InvoiceKind::Proforma;
}

void TestInvoices::savingSpreadsDateAndClient()
{
    QFETCH(InvoiceKind, kind);
    TestDatabase db;
    insertProducts();
    // Two lines of 1 000.00 each: 2 000.00 before tax.
    QVERIFY(addInvoiceLine(kind, headerOf(1), screws(100, 100000)).outcome.isDone());
    QVERIFY(addInvoiceLine(kind, headerOf(1), smallScrews(100, 100000)).outcome.isDone());

    // Another client, another date, paid by cheque at 7 %: the settlement line takes the new
    // totals, every row the new date and client; the status is not touched.
    InvoiceHeader h = headerOf(1, QStringLiteral("MARTIN"));
    h.date = QStringLiteral("01/04/2024");
    h.paymentMode = QStringLiteral("Chèque n° 123");
    h.paidInCash = false;
    h.typedRate = QStringLiteral("7");
    const SavedInvoice saved = saveInvoice(kind, h);
    QVERIFY(saved.outcome.isDone());
    // 7 % of 2 000.00 is 140.00 and a cheque carries no stamp: 2 140.00.
    QCOMPARE(saved.totals.ttc, 214000);
    const QString status = kind == InvoiceKind::Sales ? QStringLiteral("1") : QString();
    // The settlement row, written after the first line and updated in place since, is the second
    // row.
    QCOMPARE(documentRows(kind).at(1),
        (QStringList{"1", "9999", "", "0", "0", "0", "200000", "7", "14000", "0", "214000", "Chèque n° 123", status}));
    // MARTIN is new and takes code 2 after DUPONT; the day key is 1 + 124 + 738 760 = 738 885.
    QCOMPARE(readRows(connectionOf(kind),
                 kind == InvoiceKind::Sales ? "select distinct DateDoc,DateNum,Codeclient from facv"
                                            : "select distinct DateDoc,DateNum,Codeclient from facp"),
        (QList<QStringList>{{"01/04/2024", QString::number(1 + 31 * 4 + 365 * 2024), "2"}}));
}

void TestInvoices::deletingALineKeepsTheOthers_data()
{
    addKinds();
    QTest::newRow("sales") << InvoiceKind::Sales;
    QTest::newRow("proforma") << InvoiceKind::Proforma;
}

void TestInvoices::deletingALineKeepsTheOthers()
{
    QFETCH(InvoiceKind, kind);
    TestDatabase db;
    insertProducts();
    // Lines of 1 000.00 and 500.00.
    QVERIFY(addInvoiceLine(kind, headerOf(1), screws(100, 100000)).outcome.isDone());
    QVERIFY(addInvoiceLine(kind, headerOf(1), smallScrews(100, 50000)).outcome.isDone());

    // A refused saving deletes nothing.
    InvoiceHeader noMode = headerOf(1);
    noMode.paymentMode.clear();
    // deleteInvoiceLine saves the header first, so a header without a mode refuses before any row
    // goes.
    const DeletedInvoiceLine refused = deleteInvoiceLine(kind, noMode, 5);
    QCOMPARE(refused.outcome.message(), QStringLiteral("Indiquez le mode de payement !"));
    // Two lines and the settlement row.
    QCOMPARE(documentRows(kind).size(), 3);

    const DeletedInvoiceLine deleted = deleteInvoiceLine(kind, headerOf(1), 5);
    QVERIFY(deleted.outcome.isDone());
    // Another line remains, so the document is kept.
    QVERIFY(!deleted.invoiceGone);
    // 500.00 before tax: 95.00 of tax, a stamp of 1 % of 595.00 = 5.95, 600.95 in all.
    QCOMPARE(deleted.totals.ht, 50000);
    const QString status = kind == InvoiceKind::Sales ? QStringLiteral("1") : QString();
    // With product 5's row gone, the settlement row, written before product 7's, comes first.
    QCOMPARE(documentRows(kind),
        (QList<QStringList>{{"1", "9999", "", "0", "0", "0", "50000", "19", "9500", "595", "60095", "ESPECE", status},
            {"1", "7", "BOITE", "100", "50000", "50000", "", "", "", "", "", "", status}}));
}

void TestInvoices::deletingTheLastLineDropsTheDocument_data()
{
    addKinds();
    QTest::newRow("sales") << InvoiceKind::Sales;
    QTest::newRow("proforma") << InvoiceKind::Proforma;
}

void TestInvoices::deletingTheLastLineDropsTheDocument()
{
    QFETCH(InvoiceKind, kind);
    TestDatabase db;
    insertProducts();
    QVERIFY(addInvoiceLine(kind, headerOf(1), screws(100, 100000)).outcome.isDone());
    // Invoice 2 must survive the deletion.
    QVERIFY(addInvoiceLine(kind, headerOf(2), screws(100, 100000)).outcome.isDone());
    // Even with an empty header: nothing is saved, the document goes.
    InvoiceHeader h = headerOf(1, QString());
    h.paymentMode.clear();
    const DeletedInvoiceLine deleted = deleteInvoiceLine(kind, h, 5);
    QVERIFY(deleted.outcome.isDone());
    // invoiceGone reports that the settlement row went too.
    QVERIFY(deleted.invoiceGone);
    QCOMPARE(readRows(connectionOf(kind),
                 kind == InvoiceKind::Sales ? "select distinct numdoc from facv" : "select distinct numdoc from facp"),
        (QList<QStringList>{{"2"}}));
}

void TestInvoices::cancelAndRestoreTouchEveryRow()
{
    TestDatabase db;
    insertProducts();
    // Invoice 12 ends with two lines and a settlement row; invoice 13 with one line and its
    // settlement.
    QVERIFY(addInvoiceLine(InvoiceKind::Sales, headerOf(12), screws(100, 100000)).outcome.isDone());
    QVERIFY(addInvoiceLine(InvoiceKind::Sales, headerOf(12), smallScrews(100, 100000)).outcome.isDone());
    QVERIFY(addInvoiceLine(InvoiceKind::Sales, headerOf(13), screws(100, 100000)).outcome.isDone());

    // The optional holds the answer: false while the status is 1.
    QCOMPARE(isInvoiceCancelled(12), std::optional<bool>(false));
    // Cancelling sets every row of invoice 12, settlement included, to 0 and leaves 13 at 1.
    QVERIFY(cancelInvoice(12).isDone());
    QCOMPARE(readRows(Db::facv, "select numdoc, statut from facv order by rowid"),
        (QList<QStringList>{{"12", "0"}, {"12", "0"}, {"12", "0"}, {"13", "1"}, {"13", "1"}}));
    QCOMPARE(isInvoiceCancelled(12), std::optional<bool>(true));
    // The current totals of a cancelled invoice are 0.
    QCOMPARE(currentInvoiceTotals(InvoiceKind::Sales, QStringLiteral("12"), QStringLiteral("19"), true).totals->ttc, 0);
    // The stored totals stay as they were saved.
    QCOMPARE(loadInvoice(InvoiceKind::Sales, 12)->totals.ttc, 240380);

    // Restoring puts every row back to 1.
    QVERIFY(restoreInvoice(12).isDone());
    QCOMPARE(readRows(Db::facv, "select distinct statut from facv"), (QList<QStringList>{{"1"}}));
    QCOMPARE(isInvoiceCancelled(12), std::optional<bool>(false));
}

void TestInvoices::cancelledInvoiceIsNotEdited_data()
{
    // operation picks the call: 0 adds a line, 1 saves, 2 deletes product 5's line.
    QTest::addColumn<int>("operation");
    QTest::newRow("adding a line") << 0;
    QTest::newRow("saving") << 1;
    QTest::newRow("deleting a line") << 2;
}

void TestInvoices::cancelledInvoiceIsNotEdited()
{
    QFETCH(int, operation);
    TestDatabase db;
    insertProducts();
    QVERIFY(addInvoiceLine(InvoiceKind::Sales, headerOf(1), screws(100, 100000)).outcome.isDone());
    QVERIFY(addInvoiceLine(InvoiceKind::Sales, headerOf(1), smallScrews(100, 100000)).outcome.isDone());
    QVERIFY(cancelInvoice(1).isDone());
    const QList<QStringList> before = documentRows(InvoiceKind::Sales);

    // "Valider" stays enabled on the locked tab: a line chosen before the cancellation would have
    // gone into the cancelled invoice as a valid line.
    const Outcome outcome = operation == 0 ? addInvoiceLine(InvoiceKind::Sales, headerOf(1), hammer(100, 100)).outcome
        : operation == 1                   ? saveInvoice(InvoiceKind::Sales, headerOf(1)).outcome
                                           : deleteInvoiceLine(InvoiceKind::Sales, headerOf(1), 5).outcome;
    // Each is refused with the same message, and no row changes.
    QVERIFY(outcome.isRefused());
    QCOMPARE(outcome.message(), QStringLiteral("Cette facture est annulée : récupérez-la d'abord !"));
    QCOMPARE(documentRows(InvoiceKind::Sales), before);
}

void TestInvoices::deleteProformaDropsEveryRow()
{
    TestDatabase db;
    insertProducts();
    QVERIFY(addInvoiceLine(InvoiceKind::Proforma, headerOf(1), screws(100, 100000)).outcome.isDone());
    QVERIFY(addInvoiceLine(InvoiceKind::Proforma, headerOf(2), screws(100, 100000)).outcome.isDone());
    // invoiceExists looks only at the kind's own table: sales has nothing under 1.
    QCOMPARE(invoiceExists(InvoiceKind::Proforma, 1), std::optional<bool>(true));
    QCOMPARE(invoiceExists(InvoiceKind::Sales, 1), std::optional<bool>(false));
    // Every row of proforma 1 goes; proforma 2 stays.
    QVERIFY(deleteProforma(1).isDone());
    QCOMPARE(invoiceExists(InvoiceKind::Proforma, 1), std::optional<bool>(false));
    QCOMPARE(readRows(Db::facp, "select distinct numdoc from facp"), (QList<QStringList>{{"2"}}));
}

void TestInvoices::loadingShowsTheStoredDocument_data()
{
    addKinds();
    QTest::newRow("sales") << InvoiceKind::Sales;
    QTest::newRow("proforma") << InvoiceKind::Proforma;
}

void TestInvoices::loadingShowsTheStoredDocument()
{
    QFETCH(InvoiceKind, kind);
    TestDatabase db;
    insertProducts();
    InvoiceHeader h = headerOf(9, QStringLiteral("L'ATELIER"));
    // Rate 7, paid by transfer, so no stamp.
    h.typedRate = QStringLiteral("7");
    h.paymentMode = QStringLiteral("Virement n° 55");
    h.paidInCash = false;
    // 3.00 × 10.00 + 1.50 × 20.00 + 1.00 × 5.00 = 65.00; tax 4.55; total 69.55.
    QVERIFY(addInvoiceLine(kind, h, smallScrews(300, 1000)).outcome.isDone());
    QVERIFY(addInvoiceLine(kind, h, hammer(150, 2000)).outcome.isDone());
    QVERIFY(addInvoiceLine(kind, h, screws(100, 500)).outcome.isDone());

    const Lookup<Invoice> invoice = loadInvoice(kind, 9);
    QVERIFY(invoice.isFound());
    // settled means the settlement row was found.
    QVERIFY(invoice->settled);
    QVERIFY(!invoice->cancelled);
    QCOMPARE(invoice->date, date);
    QCOMPARE(invoice->clientName, QStringLiteral("L'ATELIER"));
    QCOMPARE(invoice->address, QStringLiteral("12 RUE D'ALGER"));
    QCOMPARE(invoice->nis, QStringLiteral("NIS1"));
    // The rate reads back as the stored text.
    QCOMPARE(invoice->rate, QStringLiteral("7"));
    QCOMPARE(invoice->paymentMode, QStringLiteral("Virement n° 55"));
    QCOMPARE(invoice->totals.ht, 6500);
    QCOMPARE(invoice->totals.tva, 455);
    QCOMPARE(invoice->totals.ttc, 6955);
    // In the order they were entered, with their designations and references.
    QCOMPARE(invoice->lines.size(), 3);
    QCOMPARE(invoice->lines[0].productCode, 7);
    QCOMPARE(invoice->lines[1].designation, QStringLiteral("MARTEAU \"PRO\" D'ACIER"));
    QCOMPARE(invoice->lines[1].reference, QStringLiteral("M'12"));
    QCOMPARE(invoice->lines[1].quantity, 150);
    QCOMPARE(invoice->lines[1].amount, 3000);
    QCOMPARE(invoice->lines[2].designation, QStringLiteral("VIS 6MM"));

    // A cancelled sales invoice reads as cancelled; a product gone leaves its designation empty.
    if (kind == InvoiceKind::Sales)
        QVERIFY(cancelInvoice(9).isDone());
    // Product 6, the hammer, leaves the product table while its line stays.
    exec(Db::prod, "delete from fprod where codeprod=6");
    const Lookup<Invoice> again = loadInvoice(kind, 9);
    // Proformas have no status, so they never read as cancelled.
    QCOMPARE(again->cancelled, kind == InvoiceKind::Sales);
    QCOMPARE(again->lines[1].designation, QString());
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestInvoices::loadingAGapReadsAsCancelled()
{
    TestDatabase db;
    // Nothing is stored under 5, yet the lookup is found: no settlement, no lines, read as
    // cancelled.
    const Lookup<Invoice> sales = loadInvoice(InvoiceKind::Sales, 5);
    QVERIFY(sales.isFound());
    QVERIFY(!sales->settled);
    QVERIFY(sales->cancelled);
    QVERIFY(sales->lines.isEmpty());
    // The same number as a proforma does not read as cancelled.
    QVERIFY(!loadInvoice(InvoiceKind::Proforma, 5)->cancelled);
}

void TestInvoices::clientOfALoadedInvoiceGone()
{
    TestDatabase db;
    insertProducts();
    QVERIFY(addInvoiceLine(InvoiceKind::Sales, headerOf(1), screws(100, 100)).outcome.isDone());
    exec(Db::client, "delete from fclient");
    const Lookup<Invoice> invoice = loadInvoice(InvoiceKind::Sales, 1);
    // A missing client reads as "inconnu" with empty details.
    QCOMPARE(invoice->clientName, QStringLiteral("inconnu"));
    QCOMPARE(invoice->address, QString());
}

void TestInvoices::numberLists()
{
    TestDatabase db;
    insertProducts();
    // Sales invoices 3, 4, 6 and 7, each with two lines and a settlement row.
    for (const qint64 number : {3, 4, 6, 7}) {
        QVERIFY(addInvoiceLine(InvoiceKind::Sales, headerOf(number), screws(100, 100)).outcome.isDone());
        QVERIFY(addInvoiceLine(InvoiceKind::Sales, headerOf(number), smallScrews(100, 100)).outcome.isDone());
    }
    // Proformas stored out of order.
    for (const qint64 number : {5, 1, 2})
        QVERIFY(addInvoiceLine(InvoiceKind::Proforma, headerOf(number), screws(100, 100)).outcome.isDone());

    // Invoices: every number from the lowest to the highest, the gap included.
    QComboBox invoices;
    fillInvoiceNumbers(&invoices);
    // 5 is no sales invoice, yet the list runs from 3 to 7 without a gap.
    QCOMPARE(itemsOf(&invoices), (QStringList{"3", "4", "5", "6", "7"}));
    // No item is chosen after filling.
    QCOMPARE(invoices.currentIndex(), -1);
    // Filled once: a second call keeps the list.
    invoices.addItem(QStringLiteral("99"));
    fillInvoiceNumbers(&invoices);
    // The list already had items, so the second call left all six in place.
    QCOMPARE(invoices.count(), 6);

    // Proformas: the stored numbers only, each once, in order.
    QComboBox proformas;
    fillProformaNumbers(&proformas);
    // Sorted, each number once, though each proforma has two rows.
    QCOMPARE(itemsOf(&proformas), (QStringList{"1", "2", "5"}));
}

void TestInvoices::nextNumbers()
{
    TestDatabase db;
    // Empty tables start at 1.
    QCOMPARE(nextInvoiceNumber(InvoiceKind::Sales), std::optional<qint64>(1));
    QCOMPARE(nextInvoiceNumber(InvoiceKind::Proforma), std::optional<qint64>(1));
    insertProducts();
    QVERIFY(addInvoiceLine(InvoiceKind::Sales, headerOf(9), screws(100, 100)).outcome.isDone());
    for (const qint64 number : {1, 2, 5})
        QVERIFY(addInvoiceLine(InvoiceKind::Proforma, headerOf(number), screws(100, 100)).outcome.isDone());
    // The next number is the highest plus one: 9 gives 10 and 5 gives 6; gaps are not reused.
    QCOMPARE(nextInvoiceNumber(InvoiceKind::Sales), std::optional<qint64>(10));
    QCOMPARE(nextInvoiceNumber(InvoiceKind::Proforma), std::optional<qint64>(6));
    // A cancelled invoice keeps its number.
    QVERIFY(cancelInvoice(9).isDone());
    // A cancelled invoice keeps its rows, so the highest is still 9.
    QCOMPARE(nextInvoiceNumber(InvoiceKind::Sales), std::optional<qint64>(10));
}

void TestInvoices::aRefusedSettlementUndoesTheLine_data()
{
    addKinds();
    QTest::newRow("sales") << InvoiceKind::Sales;
    QTest::newRow("proforma") << InvoiceKind::Proforma;
}

void TestInvoices::aRefusedSettlementUndoesTheLine()
{
    QFETCH(InvoiceKind, kind);
    TestDatabase db;
    insertProducts();
    QVERIFY(addInvoiceLine(kind, headerOf(1), screws(100, 100000)).outcome.isDone());
    QVERIFY(addInvoiceLine(kind, headerOf(1), smallScrews(100, 500)).outcome.isDone());
    // The rows as they stand before the trigger exists.
    const QList<QStringList> before = documentRows(kind);
    // The engine refuses every change of the settlement line from now on.
    exec(connectionOf(kind),
        kind == InvoiceKind::Sales
            ? "create trigger refuse before update on facv when old.codeprod=9999 begin select raise(abort,'non'); end"
            : "create trigger refuse before update on facp when old.codeprod=9999 begin select raise(abort,'non'); "
              "end");

    // The hammer's row is written, then updating the settlement row aborts, and the call fails.
    const AddedInvoiceLine added = addInvoiceLine(kind, headerOf(1), hammer(100, 500));
    QVERIFY(added.outcome.isFailed());
    // Deleting product 5 leaves product 7, so the settlement row must be updated, and this fails
    // too.
    const DeletedInvoiceLine deleted = deleteInvoiceLine(kind, headerOf(1), 5);
    QVERIFY(deleted.outcome.isFailed());
    // The line written before the refusal went with it: the invoice is as it was.
    QCOMPARE(documentRows(kind), before);
    // Each failure shows one dialog, titled "Erreur".
    QCOMPARE(db.dialogs.shown.size(), 2);
    QCOMPARE(db.dialogs.shown[0].title, QStringLiteral("Erreur"));
}

void TestInvoices::lockedFileWritesNothing()
{
    TestDatabase db;
    insertProducts();
    // A write lock on facv's file in the data folder, held until release.
    LockHolder lock(db.dataFolder(), Db::facv, LockKind::Write);
    QVERIFY(lock.isLocked());
    const AddedInvoiceLine added = addInvoiceLine(InvoiceKind::Sales, headerOf(1), screws(100, 100));
    QVERIFY(added.outcome.isFailed());
    QVERIFY(!db.dialogs.shown.isEmpty());
    // The last message's title, before the "|", is "Erreur".
    QCOMPARE(lastMessage(db).section(QLatin1Char('|'), 0, 0), QStringLiteral("Erreur"));
    lock.release();
    // After the lock is released the table is still empty: nothing went in while it was held.
    QCOMPARE(documentRows(InvoiceKind::Sales), QList<QStringList>());
}

QTEST_MAIN(TestInvoices)
#include "tst_invoices.moc"
