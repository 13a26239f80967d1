/*
 * Qt Test cases that drive the product page of the tables window against a fresh TestDatabase
 * built at the start of each test, before the window opens, so the page loads whatever rows were
 * seeded. Each test types into the form's line edits or clicks its buttons and list rows, then
 * checks three things: the fprod rows read back through products(), the texts shown in the product
 * list, and the dialogs recorded by db.dialogs as "title|text". Amounts are typed as decimals but
 * stored in hundredths, so a typed 1500 is stored as 150000. The list shows them with two decimals
 * and a blank between thousands, so 150000 appears as "1 500.00". Designations, families and
 * references are stored in capitals.
 */
#include "common/widgets.h"
#include "masterdata/productpage.h"
#include "masterdata/tableswindow.h"
#include "records.h"
#include "tablestest.h"
#include "testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A product of that family, with reference R + code and unit U, stored before the window opens.
void addProduct(const QString &code, const QString &family, const QString &designation,
    const QString &purchase = QStringLiteral("0"))
{
    // The code and the purchase price are parsed with toLongLong, so a text that is not a whole
    // number gives 0. The purchase value is stored exactly as given, in the stored unit, with no
    // conversion to hundredths.
    insertProduct(ProductRecord{.code = code.toLongLong(),
        .family = family,
        .reference = QStringLiteral("R") + code,
        .designation = designation,
        .unit = QStringLiteral("U"),
        .purchasePrice = purchase.toLongLong()});
}

// Reads every fprod column as text, ordered by code. The column order is code, family, reference,
// designation, unit, quantity, purchase, retail, wholesale, which is why mid(5) gives the four
// amounts and index 3 gives the designation.
QList<QStringList> products()
{
    return readRows(Db::prod, "SELECT Codeprod,fam,ref,Prod,Um,Qi,Pa,Pvd,Pvg FROM fprod order by Codeprod");
}

} // namespace

// Each private slot is one test. A slot ending in _data supplies the rows that the slot of the
// same name reads with QFETCH.
class TestProducts : public QObject {
    Q_OBJECT
private slots:
    void savingWithoutCodeTakesNextCode_data();
    void savingWithoutCodeTakesNextCode();
    void saveChecks_data();
    void saveChecks();
    void designationMustBeUnique();
    void quotesAndAccentsStoredAsTyped();
    void refusedStatementLeavesListAndForm();
    void returnWalksTheFormAndSaves();
    void clickedLineLoadsForm();
    void newProductCode();
    void newRecordNeverOverwritesOneMadeMeanwhile();
    void familiesProposedOnce();
    void proposalsFillTheForm();
    void deletionGuarded_data();
    void deletionGuarded();
    void deletionAnswers_data();
    void deletionAnswers();
    void deletionOfUnknownCode();
};

void TestProducts::savingWithoutCodeTakesNextCode_data()
{
    QTest::addColumn<QStringList>("existingCodes");
    QTest::addColumn<QString>("expectedCode");
    // With no product stored, the first code handed out is 1.
    QTest::newRow("empty table") << QStringList() << "1";
    // The next code follows the highest code, not the last one listed: from 3, 12 and 7 the result
    // is 12 + 1 = 13.
    QTest::newRow("after the highest code") << QStringList{"3", "12", "7"} << "13";
    // 9999 marks the settlement line of every document: no product may take it.
    QTest::newRow("passing over the settlement code") << QStringList{"9998"} << "10000";
}

void TestProducts::savingWithoutCodeTakesNextCode()
{
    QFETCH(QStringList, existingCodes);
    QFETCH(QString, expectedCode);
    TestDatabase db;
    for (const QString &code : existingCodes)
        addProduct(code, QStringLiteral("FAM"), QStringLiteral("PRODUIT ") + code);
    TablesWindow window;
    openWindow(window, TablesWindow::Products);
    ProductPage *page = window.productPage;

    // Only family, designation and amounts are typed, so reference and unit are saved empty and no
    // code is entered.
    typeInto(page->familyEdit, QStringLiteral("visserie"));
    typeInto(page->designationEdit, QStringLiteral("vis 6 mm"));
    typeInto(page->quantityEdit, QStringLiteral("1500"));
    typeInto(page->purchasePriceEdit, QStringLiteral("0.45"));
    // A comma is read as the decimal separator: "0,8" becomes 80 hundredths, the same as "0.8".
    typeInto(page->retailPriceEdit, QStringLiteral("0,8"));
    typeInto(page->wholesalePriceEdit, QStringLiteral("0.7"));
    click(page->validateButton);

    // A successful save raises no dialog at all.
    QCOMPARE(db.dialogs.messages(), QStringList());
    // Lowercase input is stored in capitals, and the amounts are converted to hundredths: 1500
    // gives 150000 and 0.45 gives 45.
    const QStringList stored{expectedCode, "VISSERIE", "", "VIS 6 MM", "", "150000", "45", "80", "70"};
    QVERIFY(products().contains(stored));
    // The same row as the list shows it: hundredths formatted with two decimals and a blank as the
    // thousands separator.
    const QStringList shown{expectedCode, "VISSERIE", "", "VIS 6 MM", "", "1 500.00", "0.45", "0.80", "0.70"};
    QCOMPARE(rowTexts(page->productsList, rowCount(page->productsList) - 1), shown);
    // The saved product is added to the list, so there is exactly one row more than there were
    // seeded codes.
    QCOMPARE(rowCount(page->productsList), existingCodes.size() + 1);
    // After a save the form is emptied, code label included, ready for the next product.
    QCOMPARE(page->codeLabel->text(), QString());
    QCOMPARE(page->designationEdit->text(), QString());
}

void TestProducts::saveChecks_data()
{
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("purchase");
    QTest::addColumn<QString>("retail");
    QTest::addColumn<QString>("wholesale");
    QTest::addColumn<QString>("message");
    // Quantity, purchase, retail and wholesale as stored in hundredths, checked only when the save
    // succeeds.
    QTest::addColumn<QStringList>("storedAmounts");

    // An empty message marks a row whose save must succeed.
    const QString noMessage;
    QTest::newRow("no designation") << ""
                                    << "1"
                                    << "2"
                                    << "3"
                                    << "4"
                                    << "Erreur|La désignation du produit est incorrecte !" << QStringList();
    // A nonzero quantity without a purchase price is refused.
    QTest::newRow("quantity without purchase price") << "A"
                                                     << "5"
                                                     << ""
                                                     << "3"
                                                     << "4"
                                                     << "Erreur|Le prix d'achat est obligatoire !" << QStringList();
    // With no quantity, or a zero quantity as in the next row, the purchase price may be left
    // empty and is stored as 0.
    QTest::newRow("no quantity, no purchase price") << "A"
                                                    << ""
                                                    << ""
                                                    << "3"
                                                    << "4" << noMessage << QStringList{"0", "0", "300", "400"};
    QTest::newRow("quantity 0 without purchase price") << "A"
                                                       << "0"
                                                       << ""
                                                       << "3"
                                                       << "4" << noMessage << QStringList{"0", "0", "300", "400"};
    // A single unreadable sale price is stored as 0 while the other is kept: "12" becomes 1200.
    QTest::newRow("retail unreadable, wholesale fine") << "A"
                                                       << "0"
                                                       << "1"
                                                       << "abc"
                                                       << "12" << noMessage << QStringList{"0", "100", "0", "1200"};
    QTest::newRow("wholesale unreadable, retail fine") << "A"
                                                       << "2"
                                                       << "1"
                                                       << "12,5"
                                                       << "x" << noMessage << QStringList{"200", "100", "1250", "0"};
    // Only when both sale prices are unreadable is the save refused.
    QTest::newRow("both sale prices unreadable") << "A"
                                                 << "0"
                                                 << "1"
                                                 << "abc"
                                                 << "1.2.3"
                                                 << "Erreur|Prix de vente incorrect !" << QStringList();
    // Two empty sale prices are accepted and stored as 0, unlike two unreadable ones.
    QTest::newRow("no sale prices") << "A"
                                    << "0"
                                    << "1"
                                    << ""
                                    << "" << noMessage << QStringList{"0", "100", "0", "0"};
    // Blanks between digits are dropped: "1 250" gives 125000 and "1 000.5" gives 100050.
    QTest::newRow("thousands with blanks")
        << "A"
        << "1 250"
        << "1 000.5"
        << "2 000"
        << "1 800" << noMessage << QStringList{"125000", "100050", "200000", "180000"};
    // Beyond 999 999 999.99 no sum of stock or value could be held.
    QTest::newRow("quantity beyond the bound") << "A"
                                               << "1000000000"
                                               << "1"
                                               << "2"
                                               << "3"
                                               << "Erreur|Quantité incorrecte !" << QStringList();
    // A twenty-digit purchase price is refused with its own message.
    QTest::newRow("purchase price beyond the bound") << "A"
                                                     << "1"
                                                     << "99999999999999999999"
                                                     << "2"
                                                     << "3"
                                                     << "Erreur|Prix d'achat incorrect !" << QStringList();
    // A sale price above the bound is refused outright rather than stored as 0 the way an
    // unreadable one is, even though the retail price is fine.
    QTest::newRow("sale price beyond the bound") << "A"
                                                 << "1"
                                                 << "1"
                                                 << "2"
                                                 << "1000000000"
                                                 << "Erreur|Prix de vente incorrect !" << QStringList();
    // The largest accepted quantity, 999999999.99, is stored as 99999999999 hundredths.
    QTest::newRow("largest quantity") << "A"
                                      << "999999999.99"
                                      << "1"
                                      << "2"
                                      << "3" << noMessage << QStringList{"99999999999", "100", "200", "300"};
}

void TestProducts::saveChecks()
{
    QFETCH(QString, designation);
    QFETCH(QString, quantity);
    QFETCH(QString, purchase);
    QFETCH(QString, retail);
    QFETCH(QString, wholesale);
    QFETCH(QString, message);
    QFETCH(QStringList, storedAmounts);
    TestDatabase db;
    TablesWindow window;
    openWindow(window, TablesWindow::Products);
    ProductPage *page = window.productPage;

    typeInto(page->designationEdit, designation);
    typeInto(page->quantityEdit, quantity);
    typeInto(page->purchasePriceEdit, purchase);
    typeInto(page->retailPriceEdit, retail);
    typeInto(page->wholesalePriceEdit, wholesale);
    click(page->validateButton);

    // A refused save must store nothing, leave the list empty and keep the typed designation in
    // the form so it can be corrected.
    if (!message.isEmpty()) {
        QCOMPARE(db.dialogs.messages(), QStringList{message});
        QCOMPARE(products(), QList<QStringList>());
        QCOMPARE(rowCount(page->productsList), 0);
        QCOMPARE(page->designationEdit->text(), designation);
        return;
    }
    QCOMPARE(db.dialogs.messages(), QStringList());
    QCOMPARE(products().size(), 1);
    // Skips code, family, reference, designation and unit to compare only the four amounts.
    QCOMPARE(products().first().mid(5), storedAmounts);
    QCOMPARE(rowCount(page->productsList), 1);
}

void TestProducts::designationMustBeUnique()
{
    TestDatabase db;
    addProduct(QStringLiteral("1"), QStringLiteral("VIS"), QStringLiteral("VIS 6 MM"));
    addProduct(QStringLiteral("2"), QStringLiteral("VIS"), QStringLiteral("VIS 8 MM"));
    TablesWindow window;
    openWindow(window, TablesWindow::Products);
    ProductPage *page = window.productPage;

    // A new product under the designation of product 1.
    typeInto(page->designationEdit, QStringLiteral("VIS 6 MM"));
    // The new product is refused, so the two seeded rows stay the only ones.
    click(page->validateButton);
    QCOMPARE(db.dialogs.messages(),
        QStringList{"Erreur|Ce nom de produit existe sous un code différent. La désignation du produit doit "
                    "être unique non répétitive !"});
    QCOMPARE(products().size(), 2);

    // Product 2 renamed after product 1: refused as well.
    db.dialogs.clear();
    // rowOfCode is used because the list is not ordered by code.
    clickRow(page->productsList, rowOfCode(page->productsList, QStringLiteral("2")));
    typeInto(page->designationEdit, QStringLiteral("VIS 6 MM"));
    click(page->validateButton);
    QCOMPARE(db.dialogs.messages().size(), 1);
    // products() is ordered by code, so row 1 is product 2, and its designation is unchanged.
    QCOMPARE(products()[1][3], QStringLiteral("VIS 8 MM"));

    // Product 1 saved again under its own designation.
    db.dialogs.clear();
    // Reloading product 1 and saving it under its own designation is allowed: the uniqueness check
    // ignores the product's own code.
    clickRow(page->productsList, rowOfCode(page->productsList, QStringLiteral("1")));
    typeInto(page->wholesalePriceEdit, QStringLiteral("3.5"));
    click(page->validateButton);
    QCOMPARE(db.dialogs.messages(), QStringList());
    // The save updates product 1 in place: 3.5 becomes 350 and the other fields keep their loaded
    // values.
    QCOMPARE(products()[0], (QStringList{"1", "VIS", "R1", "VIS 6 MM", "U", "0", "0", "0", "350"}));
    // An update adds no row to the list.
    QCOMPARE(rowCount(page->productsList), 2);
    QCOMPARE(rowTexts(page->productsList, 0),
        (QStringList{"1", "VIS", "R1", "VIS 6 MM", "U", "0.00", "0.00", "0.00", "3.50"}));
}

// Double quotes, apostrophes, a semicolon and statement-like words are stored as plain text.
// Accented letters and ² keep their form, apart from capitals: é becomes É.
void TestProducts::quotesAndAccentsStoredAsTyped()
{
    TestDatabase db;
    TablesWindow window;
    openWindow(window, TablesWindow::Products);
    ProductPage *page = window.productPage;

    typeInto(page->familyEdit, QStringLiteral("électricité"));
    typeInto(page->referenceEdit, QStringLiteral("R\"2'"));
    typeInto(page->designationEdit, QStringLiteral("câble 2\" l'éclair; drop table fprod"));
    typeInto(page->unitEdit, QStringLiteral("m²"));
    click(page->validateButton);

    QCOMPARE(db.dialogs.messages(), QStringList());
    // The table is still readable afterwards and holds exactly this one row, under code 1.
    QCOMPARE(products(),
        (QList<QStringList>{
            {"1", "ÉLECTRICITÉ", "R\"2'", "CÂBLE 2\" L'ÉCLAIR; DROP TABLE FPROD", "M²", "0", "0", "0", "0"}}));
}

void TestProducts::refusedStatementLeavesListAndForm()
{
    TestDatabase db;
    // The trigger aborts every insert into fprod, so the save statement itself fails.
    exec(Db::prod, "CREATE TRIGGER refuse BEFORE INSERT ON fprod BEGIN SELECT RAISE(ABORT, 'disque plein'); END");
    TablesWindow window;
    openWindow(window, TablesWindow::Products);
    ProductPage *page = window.productPage;

    typeInto(page->designationEdit, QStringLiteral("VIS"));
    click(page->validateButton);

    // The failure is reported in exactly one dialog, titled Erreur.
    QCOMPARE(db.dialogs.shown.size(), 1);
    QCOMPARE(db.dialogs.shown[0].title, QStringLiteral("Erreur"));
    // Nothing is added to the list, and the typed designation stays in the form.
    QCOMPARE(rowCount(page->productsList), 0);
    QCOMPARE(page->designationEdit->text(), QStringLiteral("VIS"));
}

void TestProducts::returnWalksTheFormAndSaves()
{
    TestDatabase db;
    TablesWindow window;
    openWindow(window, TablesWindow::Products);
    ProductPage *page = window.productPage;

    // The eight fields in the order Return walks them: Return in each field moves focus to the
    // next, and Return in the wholesale price saves.
    const QList<QLineEdit *> chain{page->familyEdit, page->referenceEdit, page->designationEdit, page->unitEdit,
        page->quantityEdit, page->purchasePriceEdit, page->retailPriceEdit, page->wholesalePriceEdit};
    const QStringList typed{"fam", "ref", "des", "kg", "2", "3", "4", "5"};
    page->familyEdit->setFocus();
    for (int i = 0; i < chain.size(); ++i) {
        // QVERIFY2 prints the objectName of a field that lacks focus, naming where the walk broke.
        QVERIFY2(chain[i]->hasFocus(), qPrintable(chain[i]->objectName()));
        QTest::keyClicks(chain[i], typed[i]);
        pressReturn(chain[i]);
    }
    // The table was empty, so the product gets code 1, and the typed amounts 2 to 5 are stored as
    // 200 to 500.
    QCOMPARE(products(), (QList<QStringList>{{"1", "FAM", "REF", "DES", "KG", "200", "300", "400", "500"}}));

    // Return in a control outside the chain does nothing.
    pressReturn(page->productsList);
    // The earlier save is not repeated and no dialog appears.
    QCOMPARE(products().size(), 1);
    QCOMPARE(db.dialogs.shown.size(), 0);
}

void TestProducts::clickedLineLoadsForm()
{
    TestDatabase db;
    // Amounts inserted straight in hundredths show in the form as 150000 → "1 500.00", 1250 →
    // "12.50", 99 → "0.99" and 100000 → "1 000.00".
    exec(Db::prod,
        "insert into fprod (Codeprod,fam,ref,Prod,Um,Qi,Pa,Pvd,Pvg) values (4,'B','R4','BETA','L',"
        "150000,1250,99,100000)");
    addProduct(QStringLiteral("9"), QStringLiteral("A"), QStringLiteral("ALPHA"));
    TablesWindow window;
    openWindow(window, TablesWindow::Products);
    ProductPage *page = window.productPage;

    // Ordered by family then designation.
    QCOMPARE(rowTexts(page->productsList, 0)[0], QStringLiteral("9"));
    // Row 1 is therefore product 4.
    clickRow(page->productsList, 1);

    QCOMPARE(page->codeLabel->text(), QStringLiteral("4"));
    const QStringList form{page->familyEdit->text(), page->referenceEdit->text(), page->designationEdit->text(),
        page->unitEdit->text(), page->quantityEdit->text(), page->purchasePriceEdit->text(),
        page->retailPriceEdit->text(), page->wholesalePriceEdit->text()};
    QCOMPARE(form, (QStringList{"B", "R4", "BETA", "L", "1 500.00", "12.50", "0.99", "1 000.00"}));
    // After a row is loaded, focus lands on the quantity field.
    QVERIFY(page->quantityEdit->hasFocus());

    // Saved back unchanged, the display texts give the same hundredths.
    click(page->validateButton);
    // Row 0 of products() is code 4 because products() is ordered by code.
    QCOMPARE(products()[0], (QStringList{"4", "B", "R4", "BETA", "L", "150000", "1250", "99", "100000"}));
    // Saving a loaded product updates it rather than adding a row.
    QCOMPARE(rowCount(page->productsList), 2);
}

void TestProducts::newProductCode()
{
    TestDatabase db;
    addProduct(QStringLiteral("41"), QStringLiteral("A"), QStringLiteral("ALPHA"));
    TablesWindow window;
    openWindow(window, TablesWindow::Products);
    ProductPage *page = window.productPage;
    typeInto(page->familyEdit, QStringLiteral("A"));
    // Typing into the family field fills the search list, here with the one family A.
    QCOMPARE(page->searchList->topLevelItemCount(), 1);

    click(page->newProductButton);

    // New proposes the highest stored code plus one: 41 + 1 = 42.
    QCOMPARE(page->codeLabel->text(), QStringLiteral("42"));
    QCOMPARE(page->familyEdit->text(), QString());
    QCOMPARE(page->searchList->topLevelItemCount(), 0);
    QVERIFY(page->familyEdit->hasFocus());
    // Clicking New clears the form and the proposals but stores nothing; a product is written only
    // on validation.
    QCOMPARE(products().size(), 1);
}

void TestProducts::newRecordNeverOverwritesOneMadeMeanwhile()
{
    TestDatabase db;
    addProduct(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("CIMENT"));
    TablesWindow window;
    openWindow(window, TablesWindow::Products);
    ProductPage *page = window.productPage;
    click(page->newProductButton);
    // The form shows code 2 at this point, one past the stored code 1.
    QCOMPARE(page->codeLabel->text(), QStringLiteral("2"));
    typeInto(page->designationEdit, QStringLiteral("peinture"));

    // A reception creates product 2 while the form waits.
    addProduct(QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("VIS"));
    // The code shown when New was clicked is not reused blindly: at save time code 2 is taken, so
    // the product goes under 3.
    click(page->validateButton);

    QCOMPARE(db.dialogs.messages(), QStringList());
    QCOMPARE(readRows(Db::prod, "SELECT Codeprod, Prod FROM fprod order by Codeprod"),
        (QList<QStringList>{{"1", "CIMENT"}, {"2", "VIS"}, {"3", "PEINTURE"}}));
    // The family and reference were never typed, so they are empty in the list row.
    QCOMPARE(rowTexts(page->productsList, rowCount(page->productsList) - 1).mid(0, 4),
        (QStringList{"3", "", "", "PEINTURE"}));
}

void TestProducts::familiesProposedOnce()
{
    TestDatabase db;
    addProduct(QStringLiteral("1"), QStringLiteral("COLLE"), QStringLiteral("P1"));
    addProduct(QStringLiteral("2"), QStringLiteral("CABLE"), QStringLiteral("P2"));
    addProduct(QStringLiteral("3"), QStringLiteral("CADRE"), QStringLiteral("P3"));
    addProduct(QStringLiteral("4"), QStringLiteral("CABLE"), QStringLiteral("P4"));
    TablesWindow window;
    openWindow(window, TablesWindow::Products);
    ProductPage *page = window.productPage;

    QTest::keyClicks(page->familyEdit, QStringLiteral("ca"));
    // Proposals start with the typed text, here ca: COLLE is left out, and CABLE appears once even
    // though two products share it.
    QCOMPARE(proposals(page->searchList), (QStringList{"CABLE", "CADRE"}));
    // Column 0 of a proposal row stays empty.
    QCOMPARE(page->searchList->topLevelItem(0)->text(0), QString());

    // Typing b narrows the prefix to cab, which leaves only CABLE.
    QTest::keyClick(page->familyEdit, Qt::Key_B);
    QCOMPARE(proposals(page->searchList), QStringList{"CABLE"});

    // Picking a proposal copies it into the field, clears the list and moves focus to the next
    // field in the chain.
    clickRow(page->searchList, 0);
    QCOMPARE(page->familyEdit->text(), QStringLiteral("CABLE"));
    QCOMPARE(page->searchList->topLevelItemCount(), 0);
    QVERIFY(page->referenceEdit->hasFocus());

    // References are proposed once each as well.
    QTest::keyClicks(page->referenceEdit, QStringLiteral("r"));
    // Each product's reference R plus code is proposed once, in this order.
    QCOMPARE(proposals(page->searchList), (QStringList{"R1", "R2", "R3", "R4"}));
    // Row 2 of that list is R3.
    clickRow(page->searchList, 2);
    QCOMPARE(page->referenceEdit->text(), QStringLiteral("R3"));
    QVERIFY(page->designationEdit->hasFocus());
}

void TestProducts::proposalsFillTheForm()
{
    TestDatabase db;
    exec(Db::prod,
        "insert into fprod (Codeprod,fam,ref,Prod,Um,Qi,Pa,Pvd,Pvg) values (7,'PEINTURE','P-20',"
        "'Peinture blanche','L',500,1000,2000,1800)");
    addProduct(QStringLiteral("8"), QStringLiteral("PEINTURE"), QStringLiteral("PINCEAU"));
    TablesWindow window;
    openWindow(window, TablesWindow::Products);
    ProductPage *page = window.productPage;
    // New sets the code to 9, one past the highest stored code 8, before any designation is typed.
    click(page->newProductButton);

    QTest::keyClicks(page->designationEdit, QStringLiteral("pe"));
    // The typed pe matches the stored "Peinture blanche" and shows it in capitals; PINCEAU does
    // not start with pe.
    QCOMPARE(proposals(page->searchList), QStringList{"PEINTURE BLANCHE"});
    QTest::keyClick(page->designationEdit, Qt::Key_Backspace);
    // In the order the engine sorts the stored designations, shown in capitals.
    QCOMPARE(proposals(page->searchList), (QStringList{"PINCEAU", "PEINTURE BLANCHE"}));
    // An emptied field leaves the proposals alone.
    QTest::keyClick(page->designationEdit, Qt::Key_Backspace);
    QCOMPARE(page->searchList->topLevelItemCount(), 2);

    // Picking a designation copies that product's family, reference and unit into the form, but
    // not its quantity. The code proposed by New is kept, so the pick serves as a template and
    // does not load product 8.
    clickRow(page->searchList, 0);
    QCOMPARE(page->designationEdit->text(), QStringLiteral("PINCEAU"));
    QCOMPARE(page->familyEdit->text(), QStringLiteral("PEINTURE"));
    QCOMPARE(page->referenceEdit->text(), QStringLiteral("R8"));
    QCOMPARE(page->unitEdit->text(), QStringLiteral("U"));
    QCOMPARE(page->codeLabel->text(), QStringLiteral("9"));
    QCOMPARE(page->quantityEdit->text(), QString());
    QCOMPARE(page->searchList->topLevelItemCount(), 0);
    // Focus moves to the unit field, the field after the designation.
    QVERIFY(page->unitEdit->hasFocus());
}

void TestProducts::deletionGuarded_data()
{
    // The connection is kept as an int so the column has a plain type; the test casts it back to
    // Db::Connection.
    QTest::addColumn<int>("connection");
    QTest::addColumn<QString>("insert");
    QTest::addColumn<QString>("message");

    // Each row inserts a document line for product 5 on a different connection. The expected
    // message names the kind of document and its number.
    QTest::newRow("reception") << int(Db::br) << "insert into fbr (Numdoc,CodeProd) values (42,5)"
                               << "Produit utilisé|Ce produit est utilisé au niveau des réceptions. Impossible de le "
                                  "supprimer de la table. Voir bon de réception N°: 42";
    QTest::newRow("delivery") << int(Db::bl) << "insert into fbl (Numdoc,CodeProd) values (17,5)"
                              << "Produit utilisé|Ce produit est utilisé au niveau des livraisons. Impossible de le "
                                 "supprimer de la table. Voir bon de livraison N°: 17";
    QTest::newRow("invoice") << int(Db::facv) << "insert into facv (Numdoc,CodeProd,statut) values (8,5,0)"
                             << "Produit utilisé|Ce produit est utilisé au niveau des factures. Impossible de le "
                                "supprimer de la table. Voir facture N°: 8";
    QTest::newRow("regularisation") << int(Db::brs) << "insert into fbrs (Numdoc,CodeProd) values (3,5)"
                                    << "Produit utilisé|Ce produit est utilisé au niveau des BRS. Impossible de le "
                                       "supprimer de la table. Voir BRS N°: 3";
}

void TestProducts::deletionGuarded()
{
    QFETCH(int, connection);
    QFETCH(QString, insert);
    QFETCH(QString, message);
    TestDatabase db;
    addProduct(QStringLiteral("5"), QStringLiteral("A"), QStringLiteral("ALPHA"));
    // insert is converted to UTF-8 because exec takes a C string here.
    exec(Db::Connection(connection), insert.toUtf8().constData());
    // Another product's documents do not count.
    exec(Db::bl, "insert into fbl (Numdoc,CodeProd) values (99,6)");
    TablesWindow window;
    openWindow(window, TablesWindow::Products);
    ProductPage *page = window.productPage;

    clickRow(page->productsList, 0);
    click(page->deleteButton);

    // The usage message is the only dialog shown, so the usage check happens before any
    // confirmation is asked.
    QCOMPARE(db.dialogs.messages(), QStringList{message});
    // The product stays in both the table and the list.
    QCOMPARE(products().size(), 1);
    QCOMPARE(rowCount(page->productsList), 1);
}

void TestProducts::deletionAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    // Only Yes deletes the product; No and Cancel both keep it.
    QTest::newRow("yes") << int(Dialogs::Answer::Yes) << true;
    QTest::newRow("no") << int(Dialogs::Answer::No) << false;
    QTest::newRow("cancel") << int(Dialogs::Answer::Cancel) << false;
}

void TestProducts::deletionAnswers()
{
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    TestDatabase db;
    addProduct(QStringLiteral("5"), QStringLiteral("A"), QStringLiteral("ALPHA"));
    addProduct(QStringLiteral("6"), QStringLiteral("B"), QStringLiteral("BETA"));
    // Proforma invoices do not keep a product.
    exec(Db::facp, "insert into facp (Numdoc,CodeProd) values (12,5)");
    TablesWindow window;
    openWindow(window, TablesWindow::Products);
    ProductPage *page = window.productPage;

    clickRow(page->productsList, 0);
    // The recorder is given its answer before the click, because the confirmation is answered
    // while the delete handler runs.
    db.dialogs.answerYesNoCancel(Dialogs::Answer(answer));
    click(page->deleteButton);

    // Exactly one dialog is shown, the confirmation question, whatever the answer.
    QCOMPARE(db.dialogs.shown.size(), 1);
    QCOMPARE(db.dialogs.shown[0].title, QStringLiteral("Suppression d'un produit"));
    QCOMPARE(db.dialogs.shown[0].text, QStringLiteral("Etes-vous sûr de vouloir supprimer ce produit?"));
    QCOMPARE(products().size(), deleted ? 1 : 2);
    QCOMPARE(rowCount(page->productsList), deleted ? 1 : 2);
    // With product 5 gone, product 6 moves up to row 0.
    QCOMPARE(rowTexts(page->productsList, 0)[0], deleted ? QStringLiteral("6") : QStringLiteral("5"));
    // After a deletion the form is cleared; after No or Cancel, product 5 stays loaded.
    QCOMPARE(page->codeLabel->text(), deleted ? QString() : QStringLiteral("5"));
}

void TestProducts::deletionOfUnknownCode()
{
    TestDatabase db;
    addProduct(QStringLiteral("5"), QStringLiteral("A"), QStringLiteral("ALPHA"));
    TablesWindow window;
    openWindow(window, TablesWindow::Products);
    ProductPage *page = window.productPage;

    // With no row selected, the code is empty and the deletion is refused with this message,
    // trailing blank included.
    click(page->deleteButton);
    QCOMPARE(db.dialogs.messages(), QStringList{"Erreur|Code produit incorrect ! "});

    // Deleted elsewhere after the list was filled.
    db.dialogs.clear();
    // The rows are removed behind the window's back, so the list still shows product 5.
    exec(Db::prod, "delete from fprod");
    clickRow(page->productsList, 0);
    // Deleting the loaded code now finds no row. Only the not-found error is shown, with no
    // confirmation before it.
    click(page->deleteButton);
    QCOMPARE(
        db.dialogs.messages(), QStringList{"Erreur inattendue|Code produit introuvable dans la table des produits!"});
}

// QTEST_MAIN supplies main(), which runs each private slot of TestProducts and feeds the _data
// rows to their tests.
QTEST_MAIN(TestProducts)
#include "tst_products.moc"
