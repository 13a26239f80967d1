/*
 * Exercises the reception rules directly on typed values, with no page. parseDocumentNumber and
 * parseAmount turn typed text into the values the rules take. checkReceptionLine and
 * checkReceptionHeader answer with an optional refusal message, and computeReceptionTotals derives
 * the totals. The write paths (addReceptionLine, deleteReceptionLine, loadReception and
 * supplierBalance) run against a TestDatabase created at the start of each test, and the tables
 * are read back to check them. Each test builds its own header and lines through the helpers
 * below, so no state passes from one test to the next.
 */
#include "common/conversions.h"
#include "records.h"
#include "stock/receptions.h"
#include "testsupport.h"

#include <QTest>

// The reception rules on their own, without a widget: what the page reads is given as typed
// values, and what the rules answer and store is checked.

namespace {

// Carries no title, unlike the dialog log of the page tests: checkReceptionLine answers with the
// message text alone.
const QString badNumber = QStringLiteral(
    "N° de document incorrect ! Utilisez le bouton (NOUVEAU) pour générer automatiquement un nouveau N° !");

// A header that passes every header check (number 1, a valid date, supplier DUPONT, cash payment);
// tests change one field to reach one given refusal.
ReceptionHeader header(qint64 number = 1, const QString &supplier = QStringLiteral("DUPONT"))
{
    ReceptionHeader h;
    h.number = number;
    h.date = QStringLiteral("05/03/2024");
    h.supplierName = supplier;
    h.paymentMode = QStringLiteral("ESPECE");
    return h;
}

// Family F, reference R and unit U are fixed, so two calls with one designation describe the same
// product, which the replacing test relies on.
ReceptionLineEntry line(const QString &designation, qint64 quantity, qint64 unitPrice)
{
    return {QStringLiteral("F"), QStringLiteral("R"), designation, QStringLiteral("U"), quantity, unitPrice};
}

// Empty when the outcome is not a refusal, so comparing against the expected message also fails
// when the call went through.
QString refusal(const Outcome &outcome)
{
    return outcome.isRefused() ? outcome.message() : QString();
}

} // namespace

// QTest runs each private slot, and a slot ending in _data supplies the rows that its namesake
// reads with QFETCH.
class TestReceptionRules : public QObject {
    Q_OBJECT

private slots:
    void lineChecks_data();
    void lineChecks();
    void headerChecks_data();
    void headerChecks();
    void totals_data();
    void totals();
    void addingWritesLineAndSettlementTogether();
    void newProductPassesOverTheSettlementCode();
    void refusedLineWritesNothing();
    void deletingTheLastLineDeletesTheReception();
    void deletingIsRefusedWhenSavingWouldBe();
    void loadingReadsEveryLineAndDesignation();
    void supplierBalance_data();
    void supplierBalance();
    void typedDocumentNumbers_data();
    void typedDocumentNumbers();
};

// Each row leaves the fields after the expected failure empty or valid, so the message shows which
// check runs first. The bad date row, for example, wins over an empty supplier, designation and
// amounts.
void TestReceptionRules::lineChecks_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("supplier");
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("unitPrice");
    QTest::addColumn<QString>("message");
    QTest::newRow("fine") << "1"
                          << "05/03/2024"
                          << "S"
                          << "P"
                          << "2"
                          << "150" << QString();
    QTest::newRow("number with a blank") << "1 5"
                                         << "05/03/2024"
                                         << "S"
                                         << "P"
                                         << "2"
                                         << "150" << badNumber;
    QTest::newRow("number with a comma") << "1,5"
                                         << "05/03/2024"
                                         << "S"
                                         << "P"
                                         << "2"
                                         << "150" << badNumber;
    QTest::newRow("number with a point") << "1.5"
                                         << "05/03/2024"
                                         << "S"
                                         << "P"
                                         << "2"
                                         << "150" << badNumber;
    QTest::newRow("bad date first of the rest") << "1"
                                                << "32/13/2024"
                                                << ""
                                                << ""
                                                << ""
                                                << ""
                                                << "Date incorrecte !";
    QTest::newRow("no supplier") << "1"
                                 << "05/03/2024"
                                 << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "Nom de fournisseur incorrect !";
    QTest::newRow("no designation") << "1"
                                    << "05/03/2024"
                                    << "S"
                                    << ""
                                    << ""
                                    << ""
                                    << "Désignation du produit incorrecte !";
    QTest::newRow("half a unit") << "1"
                                 << "05/03/2024"
                                 << "S"
                                 << "P"
                                 << "0.5"
                                 << "150"
                                 << "Quantité incorrecte !";
    QTest::newRow("quantity beyond the bound") << "1"
                                               << "05/03/2024"
                                               << "S"
                                               << "P"
                                               << "1000000000"
                                               << "150"
                                               << "Quantité incorrecte !";
    QTest::newRow("price in letters") << "1"
                                      << "05/03/2024"
                                      << "S"
                                      << "P"
                                      << "2"
                                      << "abc"
                                      << "Prix unitaire incorrect !";
    // Quantity and price each pass alone, but 999999999 times 999999999 exceeds what a line amount
    // may hold, and the refusal comes as the price message.
    QTest::newRow("amount beyond the bound") << "1"
                                             << "05/03/2024"
                                             << "S"
                                             << "P"
                                             << "999999999"
                                             << "999999999"
                                             << "Prix unitaire incorrect !";
}

void TestReceptionRules::lineChecks()
{
    QFETCH(QString, number);
    QFETCH(QString, date);
    QFETCH(QString, supplier);
    QFETCH(QString, designation);
    QFETCH(QString, quantity);
    QFETCH(QString, unitPrice);
    QFETCH(QString, message);
    ReceptionHeader h = header();
    // Numbers with a blank, comma or point don't parse to a usable number (see
    // typedDocumentNumbers), and the line check then answers badNumber.
    h.number = parseDocumentNumber(number);
    h.date = date;
    h.supplierName = supplier;
    ReceptionLineEntry entry = line(designation, 0, 0);
    entry.quantity = parseAmount(quantity);
    entry.unitPrice = parseAmount(unitPrice);
    // value_or turns a passing line into an empty string, which is what the fine row expects.
    QCOMPARE(checkReceptionLine(h, entry).value_or(QString()), message);
}

void TestReceptionRules::headerChecks_data()
{
    QTest::addColumn<QString>("supplier");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("message");
    QTest::newRow("fine") << "S"
                          << "ESPECE" << QString();
    QTest::newRow("no supplier") << ""
                                 << "ESPECE"
                                 << "Sélectionnez (ou saisissez) un fournisseur !";
    QTest::newRow("no mode") << "S"
                             << ""
                             << "Indiquez le mode de payement !";
}

void TestReceptionRules::headerChecks()
{
    QFETCH(QString, supplier);
    QFETCH(QString, mode);
    QFETCH(QString, message);
    ReceptionHeader h = header(1, supplier);
    h.paymentMode = mode;
    // Both refusals come from the header alone; no line takes part in this check.
    QCOMPARE(checkReceptionHeader(h).value_or(QString()), message);
}

void TestReceptionRules::totals_data()
{
    QTest::addColumn<qint64>("ht");
    QTest::addColumn<qint64>("costs");
    QTest::addColumn<qint64>("discount");
    QTest::addColumn<qint64>("ttc");
    QTest::addColumn<bool>("held");
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    // ttc is ht plus costs minus discount: 30000 + 1250 - 250 = 31000. Likewise 1000 - 1500 gives
    // -500, so a negative total is kept, not refused.
    QTest::newRow("costs and discount") << qint64(30000) << qint64(1250) << qint64(250) << qint64(31000) << true;
    QTest::newRow("discount above the total") << qint64(1000) << qint64(0) << qint64(1500) << qint64(-500) << true;
    // largest + 1 overflows, and -largest - 2 falls below the smallest qint64 (-largest - 1). In
    // both cases the function answers with no totals, and the ttc column goes unread.
    QTest::newRow("beyond 64 bits") << largest << qint64(1) << qint64(0) << qint64(0) << false;
    QTest::newRow("below 64 bits") << -largest << qint64(0) << qint64(2) << qint64(0) << false;
}

void TestReceptionRules::totals()
{
    QFETCH(qint64, ht);
    QFETCH(qint64, costs);
    QFETCH(qint64, discount);
    QFETCH(qint64, ttc);
    QFETCH(bool, held);
    const std::optional<ReceptionTotals> totals = computeReceptionTotals(ht, costs, discount);
    QCOMPARE(totals.has_value(), held);
    if (held)
        QCOMPARE(totals->ttc, ttc);
}

void TestReceptionRules::addingWritesLineAndSettlementTogether()
{
    TestDatabase db;
    ReceptionHeader h = header(4);
    h.costs = 1000;
    h.discount = 500;
    // Amounts are in hundredths: 200 (2.00) times 15000 (150.00) over 100 gives the line amount
    // 30000.
    const AddedReceptionLine first = addReceptionLine(h, line(QStringLiteral("VIS"), 200, 15000));
    QVERIFY(first.outcome.isDone());
    QCOMPARE(first.line.amount, 30000);
    QVERIFY(!first.replaced);
    // Same designation, family and reference, so the stored line is replaced, not added: ht
    // becomes 300 × 15000 / 100 = 45000 and ttc 45000 + 1000 - 500 = 45500.
    const AddedReceptionLine again = addReceptionLine(h, line(QStringLiteral("VIS"), 300, 15000));
    QVERIFY(again.replaced);
    QCOMPARE(again.totals.ht, 45000);
    QCOMPARE(again.totals.ttc, 45500);
    // Product lines keep ht empty and ttc 0; only the settlement line under code 9999 holds the
    // reception totals, and the one call wrote both.
    QCOMPARE(readRows(Db::br, "select codeprod, qte, mnt, ht, ttc from fbr where numdoc=4 order by codeprod"),
        (QList<QStringList>{{"1", "300", "45000", "", "0"}, {"9999", "0", "0", "45000", "45500"}}));
    // The rules report through the outcome and show no dialog.
    QCOMPARE(db.dialogs.messages(), QStringList());
}

void TestReceptionRules::newProductPassesOverTheSettlementCode()
{
    TestDatabase db;
    insertProduct(ProductRecord{.code = 9998, .designation = QStringLiteral("AUTRE")});
    const AddedReceptionLine added = addReceptionLine(header(), line(QStringLiteral("VIS"), 100, 100));
    QVERIFY(added.outcome.isDone());
    // With 9998 taken, the next code would be 9999, the settlement code, so the new product gets
    // 10000.
    QCOMPARE(added.line.productCode, 10000);
    // The product's line and the settlement line stay two lines.
    QCOMPARE(readRows(Db::br, "select codeprod from fbr order by codeprod"), (QList<QStringList>{{"9999"}, {"10000"}}));
}

void TestReceptionRules::refusedLineWritesNothing()
{
    TestDatabase db;
    // NOUVEAU is not yet in ffour and NEUF not yet in fprod, so any write before the header check
    // would leave a row behind.
    ReceptionHeader h = header(1, QStringLiteral("NOUVEAU"));
    h.paymentMode.clear();
    const AddedReceptionLine added = addReceptionLine(h, line(QStringLiteral("NEUF"), 100, 100));
    QCOMPARE(refusal(added.outcome), QStringLiteral("Indiquez le mode de payement !"));
    // Neither the supplier, nor the product, nor the line: nothing half-entered.
    QCOMPARE(readRows(Db::four, "select * from ffour").size(), 0);
    QCOMPARE(readRows(Db::prod, "select * from fprod").size(), 0);
    QCOMPARE(readRows(Db::br, "select * from fbr").size(), 0);
}

void TestReceptionRules::deletingTheLastLineDeletesTheReception()
{
    TestDatabase db;
    const ReceptionHeader h = header(2);
    const AddedReceptionLine first = addReceptionLine(h, line(QStringLiteral("VIS"), 100, 100));
    addReceptionLine(h, line(QStringLiteral("CLOU"), 100, 200));
    // The two products get consecutive codes; the second delete relies on that with productCode +
    // 1.
    const DeletedReceptionLine one = deleteReceptionLine(h, first.line.productCode);
    QVERIFY(one.outcome.isDone());
    QVERIFY(!one.receptionGone);
    // Only CLOU's 100 × 200 / 100 = 200 remains, and the settlement line is rewritten to match.
    QCOMPARE(one.totals.ht, 200);
    QCOMPARE(readRows(Db::br, "select ht from fbr where codeprod=9999"), QList<QStringList>{{"200"}});
    const DeletedReceptionLine last = deleteReceptionLine(h, first.line.productCode + 1);
    // Deleting the last product line also removes the settlement line, leaving no row for number
    // 2.
    QVERIFY(last.receptionGone);
    QCOMPARE(readRows(Db::br, "select * from fbr").size(), 0);
}

void TestReceptionRules::deletingIsRefusedWhenSavingWouldBe()
{
    TestDatabase db;
    ReceptionHeader h = header(2);
    const AddedReceptionLine first = addReceptionLine(h, line(QStringLiteral("VIS"), 100, 100));
    addReceptionLine(h, line(QStringLiteral("CLOU"), 100, 200));
    // The header turns invalid only after the lines are stored, so the delete meets the same
    // refusal a save would.
    h.paymentMode.clear();
    const DeletedReceptionLine refused = deleteReceptionLine(h, first.line.productCode);
    QCOMPARE(refusal(refused.outcome), QStringLiteral("Indiquez le mode de payement !"));
    // The line stays with the settlement line that counts it.
    QCOMPARE(readRows(Db::br, "select count(*) from fbr where codeprod<>9999"), QList<QStringList>{{"2"}});
    QCOMPARE(readRows(Db::br, "select ht from fbr where codeprod=9999"), QList<QStringList>{{"300"}});
}

void TestReceptionRules::loadingReadsEveryLineAndDesignation()
{
    TestDatabase db;
    ReceptionHeader h = header(7, QStringLiteral("L'ANCRE"));
    h.truck = QStringLiteral("VOLVO");
    // Each line has quantity 1.00 and price 100 + i, so line i's amount is 100 + i, and its price
    // tells which designation it must carry.
    for (int i = 0; i < 30; ++i)
        addReceptionLine(h, line(QStringLiteral("PRODUIT %1").arg(i), 100, 100 + i));
    const Lookup<Reception> reception = loadReception(7);
    QVERIFY(reception.isFound());
    QCOMPARE(reception->supplierName, QStringLiteral("L'ANCRE"));
    QCOMPARE(reception->truck, QStringLiteral("VOLVO"));
    QCOMPARE(reception->lines.size(), 30);
    for (const ReceptionLine &l : reception->lines)
        QCOMPARE(l.designation, QStringLiteral("PRODUIT %1").arg(l.unitPrice - 100));
    // The sum of 100 + i for i from 0 to 29: 30 × 100 plus 0 + … + 29 = 435.
    QCOMPARE(reception->totals.ht, 30 * 100 + 29 * 30 / 2);
    // A number never used is an empty reception, not a failure.
    const Lookup<Reception> none = loadReception(8);
    QVERIFY(none.isFound());
    QVERIFY(none->lines.isEmpty());
}

void TestReceptionRules::supplierBalance_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<qint64>("balance");
    // Initial balance plus the reception's ttc minus the supplier's payment: 10000 + 33000 - 2500
    // = 40500.
    QTest::newRow("known") << "DUPONT" << QString() << QString() << qint64(10000 + 33000 - 2500);
    // A refusal carries a title and a message with balance 0; a success leaves both texts empty.
    QTest::newRow("no name") << ""
                             << "Erreur"
                             << "Sélectionnez un fournisseur! " << qint64(0);
    QTest::newRow("unknown") << "X"
                             << "Erreur inattendue"
                             << "Fournisseur introuvable dans la table ! " << qint64(0);
}

void TestReceptionRules::supplierBalance()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(qint64, balance);
    TestDatabase db;
    insertSupplier({.code = 1, .name = QStringLiteral("DUPONT"), .initialBalance = 10000});
    exec(Db::br, "insert into fbr (Numdoc,CodeFour,CodeProd,ttc) values (1,1,9999,33000)");
    exec(Db::verFour, "insert into fVerFour (Numdoc,CodeFour,mnt) values (1,1,2500)");
    // The leading :: calls the free supplierBalance, not this test slot of the same name.
    const SupplierBalance shown = ::supplierBalance(name);
    QCOMPARE(shown.outcome.title(), title);
    QCOMPARE(shown.outcome.message(), message);
    QCOMPARE(shown.balance, balance);
}

void TestReceptionRules::typedDocumentNumbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("number");
    QTest::newRow("digits") << "12" << qint64(12);
    QTest::newRow("blanks around") << "  12 " << qint64(12);
    // value_or(0) makes a refusal and a parsed zero look alike, so this row only shows that 0
    // never turns into another number.
    QTest::newRow("zero") << "0" << qint64(0);
    QTest::newRow("negative") << "-2" << qint64(0);
    QTest::newRow("blank inside") << "1 5" << qint64(0);
    QTest::newRow("decimal") << "1.5" << qint64(0);
    // 999999999 is the largest accepted. 1000000000 is refused, and twenty digits are refused
    // rather than wrapping into a smaller number.
    QTest::newRow("largest") << "999999999" << qint64(999999999);
    QTest::newRow("beyond") << "1000000000" << qint64(0);
    QTest::newRow("twenty digits") << "12345678901234567890" << qint64(0);
}

void TestReceptionRules::typedDocumentNumbers()
{
    QFETCH(QString, typed);
    QFETCH(qint64, number);
    QCOMPARE(parseDocumentNumber(typed).value_or(0), number);
}

// Runs the slots under a QCoreApplication; no widget is built here.
QTEST_GUILESS_MAIN(TestReceptionRules)
#include "tst_receptionrules.moc"
