/*
 * Tests manual stock regularisation (BRS) in two layers: first the free rule functions (checking,
 * adding, deleting, cancelling and loading lines) against a fresh TestDatabase, then
 * RegularisationPage driven through typed text, clicks and list choices. Each test seeds product 5
 * and sometimes BRS 3, acts, then reads back the fbrS and fprod rows, the product stock and the
 * dialogs recorded by the test database. Quantities are stored as whole hundredths, so a typed 5
 * is stored as 500 and shown as 5.00. The tab tests also share window values with delivery and
 * reception pages to check where a created product's unit comes from.
 */
#include "common/conversions.h"
#include "documents/numberlists.h"
#include "pagefixture.h"
#include "records.h"
#include "stock/deliverypage.h"
#include "stock/productstock.h"
#include "stock/receptionpage.h"
#include "stock/regularisationpage.h"
#include "stock/regularisations.h"
#include "testsupport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

// Registering these structs as metatypes lets them be data columns for QTest::addColumn and
// QFETCH.
Q_DECLARE_METATYPE(RegularisationHeader)
Q_DECLARE_METATYPE(RegularisationLineEntry)

// The regularisation rules on their own (typed values in, rows and outcomes out), then the BRS
// tab driven as a user drives it.

namespace {

// Expected texts are compared character for character with outcome messages and recorded dialogs,
// so any change to the wording in the rules breaks these tests.
const QString badNumber = QStringLiteral(
    "N° de document incorrect ! Utilisez le bouton (NOUVEAU) pour générer automatiquement un nouveau N° !");
const QString noQuantity = QStringLiteral("Vous devez indiquer une quantité (entrée ou sortie)!");
const QString bothQuantities
    = QStringLiteral("Vous ne pouvez pas indiquer à la fois une quantité entrée et une quantité sortie)!");

// Product 5, VIS of OUTILS / V-6, 10.00 in stock.
void insertVis()
{
    // Quantities are in hundredths: 1000 is the 10.00 every stock assertion starts from, e.g. an
    // entry of 500 leaves 1500.
    insertProduct({.code = 5,
        .family = QStringLiteral("OUTILS"),
        .reference = QStringLiteral("V-6"),
        .designation = QStringLiteral("VIS"),
        .unit = QStringLiteral("BOITE"),
        .initialQuantity = 1000,
        .purchasePrice = 820});
}

// The default number 1 and a valid date let a line reach the quantity checks; header(2) gives a
// second document when a test needs one.
RegularisationHeader header(qint64 number = 1)
{
    return {number, QStringLiteral("10/03/2024")};
}

// Quantities are in hundredths, and std::nullopt is the value the rows use for a typed quantity
// beyond the bound. The unit CARTON differs from the stored product's BOITE, so a created
// product's Um shows which unit the rules used.
RegularisationLineEntry line(
    TypedQuantity entry, TypedQuantity exit, const QString &designation = QStringLiteral("VIS"))
{
    RegularisationLineEntry e;
    e.family = QStringLiteral("OUTILS");
    e.reference = QStringLiteral("V-6");
    e.designation = designation;
    e.unit = QStringLiteral("CARTON");
    e.entry = entry;
    e.exit = exit;
    e.reason = QStringLiteral("INVENTAIRE");
    return e;
}

// Ordering by number and product keeps the comparisons independent of insertion order.
QList<QStringList> regularisationRows()
{
    return readRows(Db::brs, "select * from fbrS order by numdoc, codeprod");
}

// BRS 3, two lines dated 02/01/2024, VIS entered first.
void insertStoredRegularisation()
{
    // Product 6 is never inserted by insertVis, so loading this document meets a line whose
    // product is missing. Qe 1000 and Qs 250 are shown as 10.00 and 2.50.
    exec(Db::brs,
        "insert into fbrS (Numdoc,DateDoc,DateNum,CodeProd,Qe,Qs,Obs) values "
        "(3,'02/01/2024',73913,5,1000,0,'INVENTAIRE'),(3,'02/01/2024',73913,6,0,250,'CASSE')");
}

// The BRS tab, its number list filled as the window fills it.
struct Tab : PageFixture<RegularisationPage> {
    void open()
    {
        // The number list is filled from fbrS before each test acts, so numbers stored beforehand
        // (3, 7) are already listed.
        PageFixture::open([](RegularisationPage &page) { fillRegularisationNumbers(page.numberBox); });
    }
};

// The fields are filled one after another in form order; an empty string is still typed into its
// field.
void typeLine(RegularisationPage &page, const QString &family, const QString &reference, const QString &designation,
    const QString &entry, const QString &exit, const QString &reason)
{
    typeInto(page.familyEdit, family);
    typeInto(page.referenceEdit, reference);
    typeInto(page.designationEdit, designation);
    typeInto(page.entryQuantityEdit, entry);
    typeInto(page.exitQuantityEdit, exit);
    typeInto(page.observationsEdit, reason);
}

} // namespace

// Tests run in declaration order, the rules first, then the tab.
class TestRegularisations : public QObject {
    Q_OBJECT

private slots:
    // The rules, without widgets.
    void lineChecksInOrder_data();
    void lineChecksInOrder();
    void entryOfANewProductCreatesIt();
    void exitOfAnUnknownProductIsRefused();
    void entryRaisesTheStock_data();
    void entryRaisesTheStock();
    void sameProductReplacesItsLine();
    void deletingLines();
    void cancellingDeletesEveryLine();
    void loadingARegularisation();

    // The tab.
    void layoutShowsEveryControl();
    void typedQuantitiesAsTheRulesRead_data();
    void typedQuantitiesAsTheRulesRead();
    void firstLineListsTheNumberAtOnce_data();
    void firstLineListsTheNumberAtOnce();
    void returnInObservationsAddsTheLine();
    void createdProductTakesTheUnitLastTypedOrChosen_data();
    void createdProductTakesTheUnitLastTypedOrChosen();
    void choosingANumberShowsTheRegularisation();
    void choosingALineShowsItsQuantities();
    void deletingTheOnlyLineClearsTheTab();
    void cancelAsksFirst_data();
    void cancelAsksFirst();
};

// Each refusing row leaves exactly one fault ahead of the later ones, so the expected message
// proves which check runs first; the empty line without a number must report only the number.
void TestRegularisations::lineChecksInOrder_data()
{
    QTest::addColumn<RegularisationHeader>("header");
    QTest::addColumn<RegularisationLineEntry>("entry");
    QTest::addColumn<QString>("message"); // empty: accepted

    const auto row = [](const char *name, const RegularisationHeader &h, const RegularisationLineEntry &e,
                         const QString &message) { QTest::newRow(name) << h << e << message; };
    row("entry", header(), line(500, 0), QString());
    row("exit", header(), line(0, 100), QString());
    RegularisationLineEntry empty = line(0, 0);
    empty.reason.clear();
    empty.designation.clear();
    // No number and no date: the number message wins over the bad date and every later fault of
    // the empty line.
    row("no number before everything", {std::nullopt, QString()}, empty, badNumber);
    // Day 00 makes the date invalid while the number is valid.
    row("bad date before the reason", {1, QStringLiteral("00/03/2024")}, empty, QStringLiteral("Date incorrecte !"));
    row("no reason before the designation and the quantities", header(), empty,
        QStringLiteral("Indiquez le motif du mouvement en observations!"));
    RegularisationLineEntry noDesignation = line(0, 0, QString());
    row("no designation before the quantities", header(), noDesignation,
        QStringLiteral("Désignation du produit incorrecte !"));
    row("no quantity", header(), line(0, 0), noQuantity);
    // 50 is 0.50, below one unit, so on its own it counts as no quantity at all.
    row("entry 0.5 alone is no quantity", header(), line(50, 0), noQuantity);
    // A negative entry alone is reported as missing, not as an incorrect quantity.
    row("negative entry alone is no quantity", header(), line(-300, 0), noQuantity);
    row("entry 2 and exit 1", header(), line(200, 100), bothQuantities);
    // A quantity beyond the bound still counts as given, so together with an exit it triggers the
    // both-quantities refusal.
    row("entry beyond the bound and exit 1", header(), line(std::nullopt, 100), bothQuantities);
    // Paired with the 0.5-alone row: a fraction is ignored as a second quantity, and the line is
    // accepted as an exit of 3.00.
    row("a fraction beside the exit is kept", header(), line(50, 300), QString());
    // Beside a real entry, a negative exit is caught by the value check instead of the presence
    // checks.
    row("a negative quantity beside the entry", header(), line(500, -100), QStringLiteral("Quantité incorrecte !"));
    row("an exit beyond the bound", header(), line(0, std::nullopt), QStringLiteral("Quantité incorrecte !"));
}

void TestRegularisations::lineChecksInOrder()
{
    QFETCH(RegularisationHeader, header);
    QFETCH(RegularisationLineEntry, entry);
    QFETCH(QString, message);
    // A nullopt from the check means accepted and maps to the empty expected message.
    QCOMPARE(checkRegularisationLine(header, entry).value_or(QString()), message);

    // A refused line writes nothing.
    TestDatabase db;
    // With the product present, a refused entry line must leave fprod at its single row, proving
    // that no product is created before all checks pass.
    insertVis();
    const AddedRegularisationLine added = addRegularisationLine(header, entry);
    // addRegularisationLine must refuse exactly when checkRegularisationLine returns a message;
    // accepted rows stop here.
    QCOMPARE(added.outcome.isRefused(), !message.isEmpty());
    if (message.isEmpty())
        return;
    QCOMPARE(added.outcome.title(), QStringLiteral("Erreur"));
    QCOMPARE(added.outcome.message(), message);
    QCOMPARE(regularisationRows(), QList<QStringList>());
    QCOMPARE(readRows(Db::prod, "select count(*) from fprod"), QList<QStringList>{{"1"}});
}

void TestRegularisations::entryOfANewProductCreatesIt()
{
    TestDatabase db;
    insertVis();
    // Same family and reference but a new designation is not product 5, so the entry creates
    // product 6, the code after the highest stored one.
    const AddedRegularisationLine added = addRegularisationLine(header(), line(500, 0, QStringLiteral("VIS INOX")));

    QVERIFY(added.outcome.isDone());
    QVERIFY(added.firstLine);
    QVERIFY(added.productCreated);
    QCOMPARE(added.line.productCode, 6);
    // Initial quantity, prices and supplier code 0 (no supplier brought it); the unit given for it.
    QCOMPARE(readRows(Db::prod,
                 "select Codeprod,fam,ref,Prod,Um,Qi,Pa,Pvd,Pvg,codefour,typeof(codefour) from fprod where codeprod=6"),
        (QList<QStringList>{{"6", "OUTILS", "V-6", "VIS INOX", "CARTON", "0", "0", "0", "0", "0", "integer"}}));
    // The day key is computed by the same conversion the rules use, so its value is never
    // hard-coded.
    const QString dayKey = QString::number(dateToDateNum(QStringLiteral("10/03/2024")));
    QCOMPARE(regularisationRows(), (QList<QStringList>{{"1", "10/03/2024", dayKey, "6", "500", "0", "INVENTAIRE"}}));
    // A created product starts at 0, so its stock is exactly the entry: 0 + 500 = 500.
    QCOMPARE(productStock(QStringLiteral("6")), 500);

    // Its exit afterwards finds it.
    const AddedRegularisationLine exit = addRegularisationLine(header(2), line(0, 200, QStringLiteral("VIS INOX")));
    QVERIFY(exit.outcome.isDone());
    QVERIFY(!exit.productCreated);
    QCOMPARE(readRows(Db::prod, "select count(*) from fprod"), QList<QStringList>{{"2"}});
    QCOMPARE(productStock(QStringLiteral("6")), 300);
}

void TestRegularisations::exitOfAnUnknownProductIsRefused()
{
    TestDatabase db;
    insertVis();
    // Same designation in another family: not this product.
    RegularisationLineEntry exit = line(0, 100);
    exit.family = QStringLiteral("PEINTURE");
    const AddedRegularisationLine added = addRegularisationLine(header(), exit);
    QVERIFY(added.outcome.isRefused());
    QCOMPARE(added.outcome.title(), QStringLiteral("Erreur"));
    QCOMPARE(added.outcome.message(), QStringLiteral("Produit inexistant dans la table !"));
    QCOMPARE(readRows(Db::prod, "select count(*) from fprod"), QList<QStringList>{{"1"}});
    QCOMPARE(regularisationRows(), QList<QStringList>());

    // A fraction in the entry does not make an exit an entry.
    exit.entry = 50;
    QCOMPARE(
        addRegularisationLine(header(), exit).outcome.message(), QStringLiteral("Produit inexistant dans la table !"));
    QCOMPARE(readRows(Db::prod, "select count(*) from fprod"), QList<QStringList>{{"1"}});
}

void TestRegularisations::entryRaisesTheStock_data()
{
    QTest::addColumn<qint64>("entry");
    QTest::addColumn<qint64>("exit");
    QTest::addColumn<qint64>("stock");
    // Stock is 1000 + entry - exit: 1500, 750, then 1000 - 1200 = -200 (no floor at zero), and
    // 1000 + 300 - 50 = 1250.
    QTest::newRow("entry 5") << qint64(500) << qint64(0) << qint64(1500);
    QTest::newRow("exit 2.5") << qint64(0) << qint64(250) << qint64(750);
    QTest::newRow("exit beyond the stock") << qint64(0) << qint64(1200) << qint64(-200);
    QTest::newRow("entry 3 and a fraction out") << qint64(300) << qint64(50) << qint64(1250);
}

void TestRegularisations::entryRaisesTheStock()
{
    QFETCH(qint64, entry);
    QFETCH(qint64, exit);
    QFETCH(qint64, stock);
    TestDatabase db;
    insertVis();
    QVERIFY(addRegularisationLine(header(), line(entry, exit)).outcome.isDone());
    QCOMPARE(readRows(Db::brs, "select Qe, Qs from fbrS"),
        (QList<QStringList>{{QString::number(entry), QString::number(exit)}}));
    QCOMPARE(productStock(QStringLiteral("5")), stock);
}

// Adding the same product to the same document again replaces its row, date and reason; stock 900
// = 1000 - 100 shows the earlier entry of 500 was undone first.
void TestRegularisations::sameProductReplacesItsLine()
{
    TestDatabase db;
    insertVis();
    QVERIFY(addRegularisationLine(header(), line(500, 0)).outcome.isDone());
    RegularisationLineEntry again = line(0, 100);
    again.reason = QStringLiteral("ERREUR DE SAISIE");
    const AddedRegularisationLine replaced = addRegularisationLine({1, QStringLiteral("11/03/2024")}, again);
    QVERIFY(replaced.outcome.isDone());
    QVERIFY(!replaced.firstLine);
    const QString dayKey = QString::number(dateToDateNum(QStringLiteral("11/03/2024")));
    QCOMPARE(
        regularisationRows(), (QList<QStringList>{{"1", "11/03/2024", dayKey, "5", "0", "100", "ERREUR DE SAISIE"}}));
    QCOMPARE(productStock(QStringLiteral("5")), 900);
}

// regularisationGone turns true only when the deleted line was the document's last one.
void TestRegularisations::deletingLines()
{
    TestDatabase db;
    insertStoredRegularisation();
    const DeletedRegularisationLine first = deleteRegularisationLine(3, 6);
    QVERIFY(first.outcome.isDone());
    QVERIFY(!first.regularisationGone);
    QCOMPARE(readRows(Db::brs, "select CodeProd from fbrS"), QList<QStringList>{{"5"}});
    const DeletedRegularisationLine last = deleteRegularisationLine(3, 5);
    QVERIFY(last.outcome.isDone());
    QVERIFY(last.regularisationGone);
    QCOMPARE(regularisationRows(), QList<QStringList>());
}

// The line of document 4 shows cancelling removes only the lines of number 3; value_or is chosen
// so a failed lookup fails each check.
void TestRegularisations::cancellingDeletesEveryLine()
{
    TestDatabase db;
    insertStoredRegularisation();
    exec(Db::brs, "insert into fbrS (Numdoc,CodeProd,Qe) values (4,5,100)");
    QCOMPARE(regularisationExists(3).value_or(false), true);
    QVERIFY(cancelRegularisation(3).isDone());
    QCOMPARE(regularisationExists(3).value_or(true), false);
    QCOMPARE(readRows(Db::brs, "select Numdoc from fbrS"), QList<QStringList>{{"4"}});
}

// Lines come back in product order; product 6 is absent from fprod, so its line keeps quantities
// but no designation.
void TestRegularisations::loadingARegularisation()
{
    TestDatabase db;
    insertVis();
    insertStoredRegularisation();
    const Lookup<Regularisation> regularisation = loadRegularisation(3);
    QVERIFY(regularisation.isFound());
    QCOMPARE(regularisation->date, QStringLiteral("02/01/2024"));
    QCOMPARE(regularisation->lines.size(), 2);
    QCOMPARE(regularisation->lines[0].designation, QStringLiteral("VIS"));
    QCOMPARE(regularisation->lines[0].entry, 1000);
    QCOMPARE(regularisation->lines[0].reason, QStringLiteral("INVENTAIRE"));
    // Product 6 is gone: no designation.
    QCOMPARE(regularisation->lines[1].designation, QString());
    QCOMPARE(regularisation->lines[1].exit, 250);
    // An unknown number still yields a value to dereference, with no lines.
    QVERIFY(loadRegularisation(9)->lines.isEmpty());
}

// Checks titles, button captions, the list colour and header, that every field has a label, and
// that observations are uppercased as typed.
void TestRegularisations::layoutShowsEveryControl()
{
    Tab tab;
    tab.open();
    RegularisationPage &page = tab.p();
    QCOMPARE(page.titleLabel->text(), QStringLiteral("REGULARISATION MANUELLE DU STOCK"));
    const QStringList buttons{page.cancelRegularisationButton->text(), page.deleteButton->text(),
        page.newRegularisationButton->text(), page.validateButton->text()};
    QCOMPARE(buttons, (QStringList{"Annuler le BRS", "Supprimer", "Nouveau BRS", "Valider"}));
    QCOMPARE(page.linesList->viewport()->palette().color(QPalette::Base), QColor(216, 203, 235));
    QCOMPARE(page.linesList->headerItem()->text(2), QStringLiteral("Qté entrée"));
    QCOMPARE(unlabelledFields(&page), QStringList());
    typeInto(page.observationsEdit, QStringLiteral("casse"));
    QCOMPARE(page.observationsEdit->text(), QStringLiteral("CASSE"));
}

// Typed text goes through the same rules: "5" gives 500, " 1,5" gives 150 (leading spaces, comma
// decimal), letters give no quantity, and letters in the entry beside an exit of 3 are ignored.
void TestRegularisations::typedQuantitiesAsTheRulesRead_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("exit");
    QTest::addColumn<QString>("message"); // "": the line is written
    QTest::addColumn<QStringList>("stored"); // Qe, Qs
    QTest::newRow("entry 5, exit empty") << "5"
                                         << "" << QString() << QStringList{"500", "0"};
    QTest::newRow("exit 1,5 with spaces") << ""
                                          << " 1,5" << QString() << QStringList{"0", "150"};
    QTest::newRow("no quantity in letters") << "abc"
                                            << "x" << noQuantity << QStringList();
    QTest::newRow("entry 0.5, exit empty") << "0.5"
                                           << "" << noQuantity << QStringList();
    QTest::newRow("entry 2, exit 1") << "2"
                                     << "1" << bothQuantities << QStringList();
    QTest::newRow("exit and letters for the entry") << "abc"
                                                    << "3" << QString() << QStringList{"0", "300"};
    QTest::newRow("exit beyond the bound") << ""
                                           << "1000000000" << QStringLiteral("Quantité incorrecte !") << QStringList();
}

// The Tab owns the test database, so it is constructed before products are inserted.
void TestRegularisations::typedQuantitiesAsTheRulesRead()
{
    QFETCH(QString, entry);
    QFETCH(QString, exit);
    QFETCH(QString, message);
    QFETCH(QStringList, stored);
    Tab tab;
    insertVis();
    tab.open();
    RegularisationPage &page = tab.p();
    // Nouveau BRS gives the tab a number before the line is typed.
    click(page.newRegularisationButton);
    typeLine(page, QStringLiteral("OUTILS"), QStringLiteral("V-6"), QStringLiteral("VIS"), entry, exit,
        QStringLiteral("INVENTAIRE"));
    click(page.validateButton);

    // Recorded dialogs read "title|message"; accepted lines show none.
    QCOMPARE(tab.db.dialogs.messages(),
        message.isEmpty() ? QStringList() : QStringList{QStringLiteral("Erreur|") + message});
    const QList<QStringList> rows = readRows(Db::brs, "select Qe, Qs from fbrS");
    QCOMPARE(rows, stored.isEmpty() ? QList<QStringList>() : QList<QStringList>{stored});
    if (stored.isEmpty()) {
        // The typed line stays for the user to correct.
        QCOMPARE(page.entryQuantityEdit->text(), entry);
        return;
    }
    // Row columns are code, designation, entry, exit and reason, with quantities formatted from
    // the stored hundredths.
    QCOMPARE(rowTexts(page.linesList, 0),
        (QStringList{"5", "VIS", formatAmount(stored[0]), formatAmount(stored[1]), "INVENTAIRE"}));
    QCOMPARE(page.linesList->topLevelItem(0)->textAlignment(2), int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(page.linesList->topLevelItem(0)->textAlignment(4), int(Qt::AlignCenter));
    // After a written line every field is empty and focus returns to the designation for the next
    // line.
    for (QLineEdit *field : {page.familyEdit, page.referenceEdit, page.designationEdit, page.entryQuantityEdit,
             page.exitQuantityEdit, page.observationsEdit})
        QCOMPARE(field->text(), QString());
    QVERIFY(page.designationEdit->hasFocus());
}

// With 3 and 7 stored, Nouveau BRS proposes 8, a typed number is inserted in sorted place, and an
// existing number is not listed twice.
void TestRegularisations::firstLineListsTheNumberAtOnce_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("new number") << "8" << QStringList{"3", "7", "8"};
    QTest::newRow("typed number between") << "5" << QStringList{"3", "5", "7"};
    QTest::newRow("typed number first") << "1" << QStringList{"1", "3", "7"};
    QTest::newRow("existing number") << "7" << QStringList{"3", "7"};
}

// Not listed until the next start, the regularisation just entered could not be chosen again.
void TestRegularisations::firstLineListsTheNumberAtOnce()
{
    QFETCH(QString, number);
    QFETCH(QStringList, listed);
    Tab tab;
    insertVis();
    exec(Db::brs, "insert into fbrS (Numdoc,CodeProd,Qe) values (3,5,100),(7,5,100)");
    tab.open();
    RegularisationPage &page = tab.p();
    // Only the "8" row uses the button, asserting it proposes the number after the highest stored
    // one.
    if (number == QLatin1String("8")) {
        click(page.newRegularisationButton);
        QCOMPARE(page.numberBox->currentText(), number);
    } else {
        typeInto(page.numberBox, number);
    }
    typeLine(page, QStringLiteral("OUTILS"), QStringLiteral("V-6"), QStringLiteral("VIS"), QStringLiteral("1"),
        QString(), QStringLiteral("INVENTAIRE"));
    click(page.validateButton);
    QCOMPARE(tab.db.dialogs.messages(), QStringList());
    QCOMPARE(itemsOf(page.numberBox), listed);
    QCOMPARE(page.numberBox->currentText(), number);

    // It can be chosen again at once.
    page.clearRegularisationTab();
    chooseFromList(page.numberBox, int(listed.indexOf(number)));
    QCOMPARE(page.numberBox->currentText(), number);
    QCOMPARE(columnTexts(page.linesList, 1), QStringList{"VIS"});
}

// Return in the designation fills the family from the product and moves to the entry; Return on
// the empty entry moves to the exit; Return in observations validates, leaving 1000 - 400 = 600.
void TestRegularisations::returnInObservationsAddsTheLine()
{
    Tab tab;
    insertVis();
    tab.open();
    RegularisationPage &page = tab.p();
    click(page.newRegularisationButton);
    QVERIFY(page.designationEdit->hasFocus());
    typeAndReturn(page.designationEdit, QStringLiteral("VIS"));
    QCOMPARE(page.familyEdit->text(), QStringLiteral("OUTILS"));
    QVERIFY(page.entryQuantityEdit->hasFocus());
    pressReturn(page.entryQuantityEdit);
    typeAndReturn(page.exitQuantityEdit, QStringLiteral("4"));
    typeAndReturn(page.observationsEdit, QStringLiteral("casse"));

    QCOMPARE(tab.db.dialogs.messages(), QStringList());
    QCOMPARE(readRows(Db::brs, "select Numdoc,CodeProd,Qe,Qs,Obs from fbrS"),
        (QList<QStringList>{{"1", "5", "0", "400", "CASSE"}}));
    QCOMPARE(productStock(QStringLiteral("5")), 600);
}

// The unit of a created product comes from the window's shared values: the last unit typed or
// shown by a chosen product on the delivery tab, or typed or picked on the reception tab, else
// empty.
void TestRegularisations::createdProductTakesTheUnitLastTypedOrChosen_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("unit");
    QTest::newRow("typed on the delivery tab") << "typed"
                                               << "CARTON";
    QTest::newRow("shown by a product chosen on the delivery tab") << "chosen"
                                                                   << "BOITE";
    QTest::newRow("typed, then a product chosen") << "typed then chosen"
                                                  << "BOITE";
    QTest::newRow("typed on the reception tab") << "reception typed"
                                                << "SAC";
    QTest::newRow("picked from the reception's unit list") << "reception picked"
                                                           << "PALETTE";
    QTest::newRow("none yet") << "none" << QString();
}

void TestRegularisations::createdProductTakesTheUnitLastTypedOrChosen()
{
    QFETCH(QString, how);
    QFETCH(QString, unit);
    Tab tab;
    insertVis();
    tab.open();
    // The delivery tab of the same window: the two share the window's current values.
    DeliveryPage delivery(tab.values);
    showActive(&delivery);
    ReceptionPage reception(tab.values);
    if (how.startsWith(QLatin1String("reception"))) {
        showActive(&reception);
        reception.unitBox->addItem(QStringLiteral("PALETTE"));
        if (how.endsWith(QLatin1String("typed")))
            typeInto(reception.unitBox, QStringLiteral("sac"));
        else
            chooseFromList(reception.unitBox, 0);
    }
    if (how.startsWith(QLatin1String("typed"))) {
        // Typed in lower case, the unit is kept as CARTON.
        typeInto(delivery.unitEdit, QStringLiteral("carton"));
        // Set by the program, not by the user: not a unit the user gave.
        delivery.unitEdit->setText(QStringLiteral("SAC"));
    }
    if (how.endsWith(QLatin1String("chosen"))) {
        // Typing VI lists VIS first; choosing it shows its unit BOITE, which then replaces any
        // unit typed earlier.
        typeInto(delivery.designationEdit, QStringLiteral("VI"));
        clickRow(delivery.selectionList, 0);
        QCOMPARE(delivery.unitEdit->text(), QStringLiteral("BOITE"));
    }
    RegularisationPage &page = tab.p();
    showActive(&page);
    click(page.newRegularisationButton);
    // V-8 / VIS 8MM is not stored, so validating this entry creates a product whose Um is checked.
    typeLine(page, QStringLiteral("OUTILS"), QStringLiteral("V-8"), QStringLiteral("VIS 8MM"), QStringLiteral("2"),
        QString(), QStringLiteral("TROUVE EN RAYON"));
    click(page.validateButton);

    QCOMPARE(tab.db.dialogs.messages(), QStringList());
    QCOMPARE(readRows(Db::prod, "select Um from fprod where prod='VIS 8MM'"), QList<QStringList>{{unit}});
}

// The X typed beforehand must be cleared by choosing a number; CLOU is inserted so both stored
// lines show a designation, and the chosen number becomes the window's document number.
void TestRegularisations::choosingANumberShowsTheRegularisation()
{
    Tab tab;
    insertVis();
    insertProduct({.code = 6, .designation = QStringLiteral("CLOU")});
    insertStoredRegularisation();
    tab.open();
    RegularisationPage &page = tab.p();
    typeInto(page.designationEdit, QStringLiteral("X"));
    chooseFromList(page.numberBox, 0);

    QCOMPARE(page.numberBox->currentText(), QStringLiteral("3"));
    QCOMPARE(page.dateEdit->date(), QDate(2024, 1, 2));
    QCOMPARE(page.designationEdit->text(), QString());
    QCOMPARE(allRows(page.linesList),
        (QList<QStringList>{{"5", "VIS", "10.00", "0.00", "INVENTAIRE"}, {"6", "CLOU", "0.00", "2.50", "CASSE"}}));
    QCOMPARE(tab.values.documentNumber, QStringLiteral("3"));
    QCOMPARE(tab.db.dialogs.messages(), QStringList());
}

// Clicking a line fills the fields with formatted quantities; typing 12 and validating replaces
// that line with 1200, and the list keeps two rows.
void TestRegularisations::choosingALineShowsItsQuantities()
{
    Tab tab;
    insertVis();
    insertStoredRegularisation();
    tab.open();
    RegularisationPage &page = tab.p();
    chooseFromList(page.numberBox, 0);
    clickRow(page.linesList, 0);
    QCOMPARE(page.familyEdit->text(), QStringLiteral("OUTILS"));
    QCOMPARE(page.designationEdit->text(), QStringLiteral("VIS"));
    QCOMPARE(page.entryQuantityEdit->text(), QStringLiteral("10.00"));
    QCOMPARE(page.exitQuantityEdit->text(), QStringLiteral("0.00"));
    QCOMPARE(page.observationsEdit->text(), QStringLiteral("INVENTAIRE"));
    // Changed and validated again, the line is replaced.
    typeInto(page.entryQuantityEdit, QStringLiteral("12"));
    click(page.validateButton);
    QCOMPARE(tab.db.dialogs.messages(), QStringList());
    QCOMPARE(readRows(Db::brs, "select Qe from fbrS where codeprod=5"), QList<QStringList>{{"1200"}});
    QCOMPARE(page.linesList->topLevelItemCount(), 2);
    QCOMPARE(rowTexts(page.linesList, 0)[2], QStringLiteral("12.00"));
}

// With BRS 2 stored, Nouveau BRS gives 3; deleting the only line of 3 drops 3 from the list,
// empties the tab and leaves BRS 2 untouched.
void TestRegularisations::deletingTheOnlyLineClearsTheTab()
{
    Tab tab;
    insertVis();
    exec(Db::brs, "insert into fbrS (Numdoc,CodeProd,Qe) values (2,5,100)");
    tab.open();
    RegularisationPage &page = tab.p();
    click(page.newRegularisationButton);
    typeLine(page, QStringLiteral("OUTILS"), QStringLiteral("V-6"), QStringLiteral("VIS"), QStringLiteral("1"),
        QString(), QStringLiteral("INVENTAIRE"));
    click(page.validateButton);
    QCOMPARE(itemsOf(page.numberBox), (QStringList{"2", "3"}));

    typeInto(page.designationEdit, QStringLiteral("VIS"));
    click(page.deleteButton);

    QCOMPARE(tab.db.dialogs.messages(), QStringList());
    QCOMPARE(readRows(Db::brs, "select Numdoc from fbrS"), QList<QStringList>{{"2"}});
    QCOMPARE(itemsOf(page.numberBox), QStringList{"2"});
    QCOMPARE(page.numberBox->currentText(), QString());
    QCOMPARE(page.linesList->topLevelItemCount(), 0);
    QCOMPARE(page.designationEdit->text(), QString());
}

void TestRegularisations::cancelAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

// The answer is set before the click; the question is asked once either way, and yes removes both
// lines and empties the tab.
void TestRegularisations::cancelAsksFirst()
{
    QFETCH(bool, yes);
    Tab tab;
    insertVis();
    insertStoredRegularisation();
    tab.open();
    RegularisationPage &page = tab.p();
    chooseFromList(page.numberBox, 0);
    tab.db.dialogs.answerYesNo(yes);
    click(page.cancelRegularisationButton);

    QCOMPARE(tab.db.dialogs.shown.size(), 1);
    QCOMPARE(tab.db.dialogs.shown[0].kind, QStringLiteral("yesno"));
    QCOMPARE(tab.db.dialogs.shown[0].title, QStringLiteral("Confirmation"));
    QCOMPARE(tab.db.dialogs.shown[0].text, QStringLiteral("Etes-vous sûr de vouloir annuler ce brs?"));
    QCOMPARE(regularisationRows().size(), yes ? 0 : 2);
    QCOMPARE(page.linesList->topLevelItemCount(), yes ? 0 : 2);
    QCOMPARE(page.numberBox->currentText(), yes ? QString() : QStringLiteral("3"));
    // The number stays listed.
    QCOMPARE(itemsOf(page.numberBox), QStringList{"3"});

    // Number 8 has no stored lines, so cancelling it asks nothing.
    tab.db.dialogs.clear();
    typeInto(page.numberBox, QStringLiteral("8"));
    click(page.cancelRegularisationButton);
    QCOMPARE(tab.db.dialogs.shown.size(), 0);
}

// QTEST_MAIN supplies main() and runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestRegularisations)
#include "tst_regularisations.moc"
