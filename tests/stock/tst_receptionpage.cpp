/*
 * Builds one fixture of suppliers, two products and stored movements for product 5, then opens the
 * reception page through PageFixture and drives its widgets with QTest keys and clicks. Typing in
 * the supplier or designation field fills selectionList. Choosing a row by click or by Return
 * fills the fields and moves the focus on. Return in each entry field passes the focus along, and
 * in the unit price field it stores the line. Results are read back from the widgets, the
 * fixture's values, the dialogs shown and the fbr table, with hundredths shown to two decimals.
 */
#include "common/returnkeys.h"
#include "pagefixture.h"
#include "records.h"
#include "stock/receptionpage.h"
#include "testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

// The reception tab driven from the keyboard and the mouse as a user does: the type-ahead lists,
// the Return chain and the stock figures of the chosen product.

namespace {

// Suppliers whose names start alike in any case, and two products with stock movements.
struct Tab : PageFixture<ReceptionPage> {
    Tab()
    {
        // Three names start with "du" in different cases and MARTIN does not, so the type-ahead
        // must match regardless of case and leave MARTIN out.
        for (const auto &[code, name] : {std::pair{1, "DUPONT"}, {2, "Dumas"}, {3, "dubois"}, {4, "MARTIN"}})
            insertSupplier({.code = code, .name = QString::fromUtf8(name)});
        // Product 5: 10.00 in stock at start, 5.00 received, 3.00 invoiced, 4.00 on a cancelled invoice.
        insertProduct({.code = 5,
            .family = QStringLiteral("VISSERIE"),
            .reference = QStringLiteral("V-6"),
            .designation = QStringLiteral("VIS 6MM"),
            .unit = QStringLiteral("BOITE"),
            .initialQuantity = 1000,
            .purchasePrice = 820,
            .retailPrice = 1200,
            .wholesalePrice = 975,
            .supplierCode = 1});
        // Product 6 has no initial quantity and a wholesale price of 50, which shows as .50 with
        // no leading zero.
        insertProduct({.code = 6,
            .family = QStringLiteral("VISSERIE"),
            .reference = QStringLiteral("V-8"),
            .designation = QStringLiteral("VIS 8MM"),
            .unit = QStringLiteral("BOITE"),
            .purchasePrice = 1000,
            .wholesalePrice = 50,
            .supplierCode = 1});
        // Reception 1 already exists, holding product 5's 500 and its settlement line under 9999,
        // so a new reception is numbered 2.
        exec(Db::br, "insert into fbr (Numdoc,CodeFour,CodeProd,Qte) values (1,1,5,500),(1,1,9999,0)");
        // Invoice 1 is valid (statut 1) and invoice 2 is cancelled (statut 0), so only 300 leaves
        // product 5's stock.
        exec(Db::facv, "insert into facv (Numdoc,CodeProd,Qte,statut) values (1,5,300,1),(2,5,400,0)");
    }
};

// Code and text of each proposal, as "code|text".
QStringList rows(const QTreeWidget *list)
{
    QStringList texts;
    for (const QStringList &row : allRows(list))
        texts << row.value(0) + QLatin1Char('|') + row.value(1);
    return texts;
}

} // namespace

class TestReceptionPage : public QObject {
    Q_OBJECT

private slots:
    void typeAheadOffersSuppliers();
    void choosingAProductFillsTheLine();
    void returnWalksTheChainAndAddsTheLine();
    void choosingALineShowsItsFigures();
    void keyboardChoiceInTheSelectionList();
};

void TestReceptionPage::typeAheadOffersSuppliers()
{
    Tab tab;
    tab.open();
    ReceptionPage &page = *tab.page;
    page.supplierEdit->setFocus();
    QTest::keyClicks(page.supplierEdit, QStringLiteral("du"));

    // In the order of the stored names.
    QCOMPARE(rows(page.selectionList), (QStringList{"1|DUPONT", "2|DUMAS", "3|DUBOIS"}));
    // Names show upper-cased, though Dumas and dubois are stored in mixed case, and the fixture's
    // lookupMode is FOUR while suppliers are listed.
    QCOMPARE(tab.values.lookupMode, QStringLiteral("FOUR"));

    // Choosing the second row puts its name in the field and its code in partnerCode, and sends
    // the focus on to the designation.
    clickRow(page.selectionList, 1);
    QCOMPARE(page.supplierEdit->text(), QStringLiteral("DUMAS"));
    QCOMPARE(tab.values.partnerCode, QStringLiteral("2"));
    QVERIFY(page.designationEdit->hasFocus());
    // Choosing a supplier shows no product figures.
    QCOMPARE(page.stockLabel->text(), QString());
}

void TestReceptionPage::choosingAProductFillsTheLine()
{
    Tab tab;
    tab.open();
    ReceptionPage &page = *tab.page;
    page.designationEdit->setFocus();
    QTest::keyClicks(page.designationEdit, QStringLiteral("vis"));
    QCOMPARE(rows(page.selectionList), (QStringList{"5|VIS 6MM", "6|VIS 8MM"}));

    clickRow(page.selectionList, 0);
    QCOMPARE(page.designationEdit->text(), QStringLiteral("VIS 6MM"));
    QCOMPARE(page.familyEdit->text(), QStringLiteral("VISSERIE"));
    QCOMPARE(page.referenceEdit->text(), QStringLiteral("V-6"));
    QCOMPARE(page.unitBox->currentText(), QStringLiteral("BOITE"));
    // The unit price offered is the wholesale price of 975, while the label shows the purchase
    // price of 820.
    QCOMPARE(page.unitPriceEdit->text(), QStringLiteral("9.75"));
    QVERIFY(page.quantityEdit->hasFocus());
    // 10.00 + 5.00 - 3.00: the cancelled invoice takes nothing.
    QCOMPARE(page.stockLabel->text(), QStringLiteral("12.00"));
    QCOMPARE(page.purchasePriceLabel->text(), QStringLiteral("8.20"));
}

void TestReceptionPage::returnWalksTheChainAndAddsTheLine()
{
    Tab tab;
    tab.open();
    ReceptionPage &page = *tab.page;
    QTest::mouseClick(page.newReceptionButton, Qt::LeftButton);
    // With reception 1 stored, the new number is 2 and the focus goes to the supplier.
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("2"));
    QVERIFY(page.supplierEdit->hasFocus());

    typeAndReturn(page.supplierEdit, QStringLiteral("DUPONT"));
    QVERIFY(page.designationEdit->hasFocus());
    typeAndReturn(page.designationEdit, QStringLiteral("VIS 8MM"));
    QCOMPARE(page.familyEdit->text(), QStringLiteral("VISSERIE"));
    QCOMPARE(page.referenceEdit->text(), QStringLiteral("V-8"));
    QCOMPARE(page.unitBox->currentText(), QStringLiteral("BOITE"));
    QCOMPARE(page.stockLabel->text(), QStringLiteral("0.00"));
    QCOMPARE(page.purchasePriceLabel->text(), QStringLiteral("10.00"));
    QVERIFY(page.unitBox->hasFocus());
    QTest::keyClick(page.unitBox, Qt::Key_Return);
    QVERIFY(page.quantityEdit->hasFocus());
    typeAndReturn(page.quantityEdit, QStringLiteral("4"));
    QVERIFY(page.unitPriceEdit->hasFocus());
    // The comma is taken as the decimal point: 10,5 is stored as 1050 and 4 as 400, so the amount
    // is 400 x 1050 / 100 = 4200, which the settlement row 9999 carries as its ttc.
    typeAndReturn(page.unitPriceEdit, QStringLiteral("10,5"));

    QCOMPARE(tab.db.dialogs.messages(), QStringList());
    QCOMPARE(readRows(Db::br, "select CodeFour,CodeProd,Um,Qte,Pu,Mnt,ttc from fbr where numdoc=2 order by codeprod"),
        (QList<QStringList>{
            {"1", "6", "BOITE", "400", "1050", "4200", "0"}, {"1", "9999", "", "0", "0", "0", "4200"}}));
    QCOMPARE(page.linesList->topLevelItemCount(), 1);
    QVERIFY(page.designationEdit->hasFocus());
    // The figures are emptied once the line is added.
    QCOMPARE(page.stockLabel->text(), QString());
    QCOMPARE(page.purchasePriceLabel->text(), QString());

    // The family and reference lead to the designation too.
    typeAndReturn(page.familyEdit, QStringLiteral("VISSERIE"));
    QVERIFY(page.referenceEdit->hasFocus());
    typeAndReturn(page.referenceEdit, QStringLiteral("V-6"));
    QVERIFY(page.designationEdit->hasFocus());
}

void TestReceptionPage::choosingALineShowsItsFigures()
{
    Tab tab;
    tab.open();
    ReceptionPage &page = *tab.page;
    QTest::mouseClick(page.newReceptionButton, Qt::LeftButton);
    typeAndReturn(page.supplierEdit, QStringLiteral("DUPONT"));
    typeAndReturn(page.designationEdit, QStringLiteral("VIS 6MM"));
    // Return on the unit box with nothing typed keeps the product's unit and moves on.
    typeAndReturn(page.unitBox, QString());
    typeAndReturn(page.quantityEdit, QStringLiteral("2"));
    typeAndReturn(page.unitPriceEdit, QStringLiteral("8"));
    QCOMPARE(page.linesList->topLevelItemCount(), 1);

    clickRow(page.linesList, 0);
    QCOMPARE(page.designationEdit->text(), QStringLiteral("VIS 6MM"));
    // The stored 200 shows back as 2.00.
    QCOMPARE(page.quantityEdit->text(), QStringLiteral("2.00"));
    // 12.00 before, 2.00 received now.
    QCOMPARE(page.stockLabel->text(), QStringLiteral("14.00"));
    // The purchase price label keeps the product's 8.20, not the 8 just typed for this line.
    QCOMPARE(page.purchasePriceLabel->text(), QStringLiteral("8.20"));
    // A screen reader reads the figures themselves, as they change.
    QCOMPARE(accessibleName(page.stockLabel), QStringLiteral("14.00"));
    QCOMPARE(accessibleName(page.purchasePriceLabel), QStringLiteral("8.20"));

    // Without a product the figures go blank.
    QTest::mouseClick(page.newReceptionButton, Qt::LeftButton);
    QCOMPARE(page.stockLabel->text(), QString());
}

void TestReceptionPage::keyboardChoiceInTheSelectionList()
{
    Tab tab;
    tab.open();
    ReceptionPage &page = *tab.page;
    page.designationEdit->setFocus();
    QTest::keyClicks(page.designationEdit, QStringLiteral("VIS"));
    page.selectionList->setFocus();
    page.selectionList->setCurrentItem(page.selectionList->topLevelItem(1));
    // Return on the current item chooses it as a click does.
    QTest::keyClick(page.selectionList, Qt::Key_Return);

    QCOMPARE(page.designationEdit->text(), QStringLiteral("VIS 8MM"));
    // Product 6's wholesale price of 50 is offered as .50; it has no stock, so the figure is 0.00.
    QCOMPARE(page.unitPriceEdit->text(), QStringLiteral(".50"));
    QCOMPARE(page.stockLabel->text(), QStringLiteral("0.00"));
    QVERIFY(page.quantityEdit->hasFocus());
}

QTEST_MAIN(TestReceptionPage)
#include "tst_receptionpage.moc"
