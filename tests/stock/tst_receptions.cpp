/*
 * Drives the reception page as a user would, by typing into its fields and clicking its buttons.
 * It checks both what the page shows and the rows left in fbr, ffour, fprod and the transport
 * tables. Each test seeds the tables it needs, then opens a fresh Tab, whose open fills the number
 * list as the window does, and acts through the helpers below. Dialogs are logged by the test
 * database instead of shown, each entry as its title and text, and most tests end by comparing
 * that log. Amounts are stored in hundredths and shown with two decimals and a blank between
 * thousands.
 */
#include "common/columnfit.h"
#include "common/conversions.h"
#include "common/returnkeys.h"
#include "documents/numberlists.h"
#include "pagefixture.h"
#include "records.h"
#include "stock/receptionpage.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

// The reception tab, its number list filled as the window fills it.
struct Tab : PageFixture<ReceptionPage> {
    // Tests insert their rows before calling this, so the number list built here already holds
    // them.
    void open()
    {
        PageFixture::open([](ReceptionPage &page) { fillReceptionNumbers(page.numberBox); });
    }
};

// The page's form of the rules message: the log holds it after the Erreur title and a bar.
const QString badNumber = QStringLiteral(
    "Erreur|N° de document incorrect ! Utilisez le bouton (NOUVEAU) pour générer automatiquement un nouveau N° !");

// "Nouvelle réception" and a supplier, as a user starts a reception.
void startReception(ReceptionPage &page, const QString &supplier)
{
    // Clicking Nouvelle réception first gives the page a fresh number, so the line checks that
    // follow don't stop at the number.
    click(page.newReceptionButton);
    typeInto(page.supplierEdit, supplier);
}

// Fields are typed in the order a user fills them; the unit box defaults to U, which the stored
// lines then carry.
void typeLine(ReceptionPage &page, const QString &family, const QString &reference, const QString &designation,
    const QString &quantity, const QString &unitPrice, const QString &unit = QStringLiteral("U"))
{
    typeInto(page.familyEdit, family);
    typeInto(page.referenceEdit, reference);
    typeInto(page.designationEdit, designation);
    typeInto(page.unitBox, unit);
    typeInto(page.quantityEdit, quantity);
    typeInto(page.unitPriceEdit, unitPrice);
}

void addLine(ReceptionPage &page, const QString &family, const QString &reference, const QString &designation,
    const QString &quantity, const QString &unitPrice)
{
    typeLine(page, family, reference, designation, quantity, unitPrice);
    // The line is only checked and stored when Valider is clicked.
    click(page.validateButton);
}

// Two product lines and the settlement line of reception 3 for supplier 1, dated 02/01/2024.
void insertStoredReception()
{
    // Two product lines give ht 30000 + 2550 = 32550. The settlement line under 9999 adds costs
    // 1000 and takes off discount 550, for ttc 33000. Its mode, truck, driver and registration are
    // what the page must show back when number 3 is chosen.
    exec(Db::br,
        "insert into fbr (Numdoc,DateDoc,DateNum,CodeFour,CodeProd,Um,Qte,Pu,Mnt,frais,remise,ttc,modep) values "
        "(3,'02/01/2024',73913,1,5,'KG',200,15000,30000,0,0,0,''),"
        "(3,'02/01/2024',73913,1,6,'U',100,2550,2550,0,0,0,'')");
    exec(Db::br,
        "insert into fbr (Numdoc,DateDoc,DateNum,CodeFour,CodeProd,Um,Qte,Pu,Mnt,ht,frais,remise,ttc,modep,camion,"
        "chauf,mat) values (3,'02/01/2024',73913,1,9999,'',0,0,0,32550,1000,550,33000,'Chèque n° 77','VOLVO',"
        "'ALI','123-45')");
}

QList<QStringList> receptionRows(const QString &number)
{
    return readRows(Db::br,
        "select CodeProd,Um,Qte,Pu,Mnt,ht,frais,remise,ttc,modep from fbr where numdoc=? order by CodeProd", {number});
}

} // namespace

class TestReceptions : public QObject {
    Q_OBJECT

private slots:
    void layoutShowsEveryControl();
    void lineChecksInOrder_data();
    void lineChecksInOrder();
    void lineAmount_data();
    void lineAmount();
    void firstLineCreatesSupplierProductAndReception();
    void existingSupplierAndProductAreReused();
    void sameProductTwiceKeepsOneLine();
    void quotesAreStoredAsTyped();
    void saveChecksInOrder_data();
    void saveChecksInOrder();
    void savingRecomputesTotals();
    void completedModeKeepsItsText();
    void saveSpreadsDateAndSupplier();
    void returnOnCostsComputesTotals();
    void supplierBalance();
    void deletingTheOnlyLineDropsTheReception();
    void deletingOneLineKeepsTheOthers();
    void deletingTheChosenLineOfASharedDesignation();
    void cancelAsksFirst_data();
    void cancelAsksFirst();
    void choosingANumberShowsTheReception();
    void typingANumberLoadsNothing();
    void typedNumberIsNeverCompleted();
    void receptionOfAMissingSupplier();
    void newReceptionNumber_data();
    void newReceptionNumber();
    void transportValuesAreRecordedAndOffered();
};

void TestReceptions::layoutShowsEveryControl()
{
    Tab tab;
    tab.open();
    ReceptionPage &page = tab.p();
    QCOMPARE(page.titleLabel->text(), QStringLiteral("BON DE RECEPTION"));
    QVERIFY(page.titleLabel->font().bold());
    const QStringList buttons{page.printButton->text(), page.cancelReceptionButton->text(),
        page.deleteLineButton->text(), page.newReceptionButton->text(), page.validateButton->text(),
        page.saveButton->text()};
    QCOMPARE(buttons,
        (QStringList{"Imprimer", "Annuler la réception", "Supprimer la ligne sélectionnée", "Nouvelle réception",
            "Valider", "ENREGISTRER LE BON DE RECEPTION"}));
    QCOMPARE(page.linesList->headerItem()->text(1), QStringLiteral(" Désignation du produit"));
    // Minimum widths of the six columns of the lines list, in column order.
    QCOMPARE(minimumColumnWidths(page.linesList), (QList<int>{40, 300, 90, 80, 100, 100}));
    QCOMPARE(page.linesList->viewport()->palette().color(QPalette::Base), QColor(217, 252, 242));
    QCOMPARE(page.selectionList->viewport()->palette().color(QPalette::Base), QColor(208, 242, 245));
    QVERIFY(page.totalHtEdit->isReadOnly());
    QVERIFY(page.totalTtcEdit->isReadOnly());
    QVERIFY(!page.costsEdit->isReadOnly());
    QVERIFY(!page.discountEdit->isReadOnly());
    // The caption lookup ties each caption to its value label, so a moved or renamed caption fails
    // here.
    QCOMPARE(valueByCaption(&page, QStringLiteral("Stock disponible")), page.stockLabel);
    QCOMPARE(valueByCaption(&page, QStringLiteral(" P. M. P.")), page.purchasePriceLabel);
    QCOMPARE(page.truckEdit->accessibleName(), QStringLiteral("Camion"));
    QCOMPARE(page.balanceEdit->accessibleName(), QStringLiteral("Nouveau solde"));
    QCOMPARE(page.balanceEdit->alignment(), Qt::AlignCenter);
    QVERIFY(!page.balanceEdit->isReadOnly());
    QCOMPARE(page.transferOption->text(), QStringLiteral("VIREMENT BANCAIRE"));
    QVERIFY(page.cashOption->isChecked());
    QCOMPARE(page.paymentModeEdit->text(), QStringLiteral("ESPECE"));
    // Every input field carries a caption or an accessible name.
    QCOMPARE(unlabelledFields(&page), QStringList());
    // Upper-case entry.
    typeInto(page.supplierEdit, QStringLiteral("dupont"));
    QCOMPARE(page.supplierEdit->text(), QStringLiteral("DUPONT"));
    // The unit box also turns typed text into upper case, so kg is kept as KG.
    typeInto(page.unitBox, QStringLiteral("kg"));
    QCOMPARE(page.unitBox->currentText(), QStringLiteral("KG"));
}

void TestReceptions::lineChecksInOrder_data()
{
    // Each row leaves the fields after the failing one empty, so the one logged message shows the
    // check order: number, date, supplier, designation, quantity, unit price.
    QTest::addColumn<QString>("number");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("supplier");
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("unitPrice");
    QTest::addColumn<QString>("message");

    const QDate today = QDate::currentDate();
    // An empty number is refused before the empty supplier and line are looked at.
    QTest::newRow("no number") << "" << today << ""
                               << ""
                               << ""
                               << "" << badNumber;
    QTest::newRow("number 0") << "0" << today << "S"
                              << "P"
                              << "2"
                              << "150" << badNumber;
    QTest::newRow("number in letters") << "A1" << today << "S"
                                       << "P"
                                       << "2"
                                       << "150" << badNumber;
    // 31/12/2013 is refused; every other date in these tests is later.
    QTest::newRow("date before 2014") << "1" << QDate(2013, 12, 31) << ""
                                      << ""
                                      << ""
                                      << ""
                                      << "Erreur|Date incorrecte !";
    QTest::newRow("no supplier") << "1" << today << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "Erreur|Nom de fournisseur incorrect !";
    QTest::newRow("no designation") << "1" << today << "S"
                                    << ""
                                    << ""
                                    << ""
                                    << "Erreur|Désignation du produit incorrecte !";
    // Quantities under 1, with a point or a comma, are refused like negative, lettered or empty
    // ones.
    QTest::newRow("quantity 0.5") << "1" << today << "S"
                                  << "P"
                                  << "0.5"
                                  << "150"
                                  << "Erreur|Quantité incorrecte !";
    QTest::newRow("quantity 0,99") << "1" << today << "S"
                                   << "P"
                                   << "0,99"
                                   << "150"
                                   << "Erreur|Quantité incorrecte !";
    QTest::newRow("quantity negative") << "1" << today << "S"
                                       << "P"
                                       << "-3"
                                       << "150"
                                       << "Erreur|Quantité incorrecte !";
    QTest::newRow("quantity in letters") << "1" << today << "S"
                                         << "P"
                                         << "2kg"
                                         << "150"
                                         << "Erreur|Quantité incorrecte !";
    QTest::newRow("quantity empty") << "1" << today << "S"
                                    << "P"
                                    << ""
                                    << "150"
                                    << "Erreur|Quantité incorrecte !";
    // A price under 1 is refused even though it is a readable number.
    QTest::newRow("price below 1") << "1" << today << "S"
                                   << "P"
                                   << "2"
                                   << "0.50"
                                   << "Erreur|Prix unitaire incorrect !";
    QTest::newRow("price in letters") << "1" << today << "S"
                                      << "P"
                                      << "2"
                                      << "abc"
                                      << "Erreur|Prix unitaire incorrect !";
    QTest::newRow("price two marks") << "1" << today << "S"
                                     << "P"
                                     << "2"
                                     << "1.5.0"
                                     << "Erreur|Prix unitaire incorrect !";
    // Quantity and price each pass alone, but their product exceeds what a line amount may hold,
    // and the price message is given.
    QTest::newRow("amount beyond what a line may hold") << "1" << today << "S"
                                                        << "P"
                                                        << "999999999"
                                                        << "999999999"
                                                        << "Erreur|Prix unitaire incorrect !";
    // Each bound refuses its own field: an oversized quantity gives the quantity message and an
    // oversized price the price message.
    QTest::newRow("quantity beyond the bound") << "1" << today << "S"
                                               << "P"
                                               << "1000000000"
                                               << "2"
                                               << "Erreur|Quantité incorrecte !";
    QTest::newRow("price beyond the bound") << "1" << today << "S"
                                            << "P"
                                            << "2"
                                            << "99999999999"
                                            << "Erreur|Prix unitaire incorrect !";
}

void TestReceptions::lineChecksInOrder()
{
    QFETCH(QString, number);
    QFETCH(QDate, date);
    QFETCH(QString, supplier);
    QFETCH(QString, designation);
    QFETCH(QString, quantity);
    QFETCH(QString, unitPrice);
    QFETCH(QString, message);

    Tab tab;
    tab.open();
    ReceptionPage &page = tab.p();
    // The number is typed rather than given by Nouvelle réception, so the number check sees the
    // row's text.
    typeInto(page.numberBox, number);
    page.dateEdit->setDate(date);
    typeInto(page.supplierEdit, supplier);
    addLine(page, QStringLiteral("F"), QStringLiteral("R"), designation, quantity, unitPrice);

    // Exactly one message: the first failing check stops the rest.
    QCOMPARE(tab.db.dialogs.messages(), QStringList{message});
    // A refused line writes to none of the three tables and adds no row to the list.
    QCOMPARE(readRows(Db::br, "select * from fbr"), QList<QStringList>());
    QCOMPARE(readRows(Db::four, "select * from ffour"), QList<QStringList>());
    QCOMPARE(readRows(Db::prod, "select * from fprod"), QList<QStringList>());
    QCOMPARE(page.linesList->topLevelItemCount(), 0);
    // The typed line stays for the user to correct.
    QCOMPARE(page.quantityEdit->text(), quantity);
}

void TestReceptions::lineAmount_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("unitPrice");
    QTest::addColumn<QStringList>("stored"); // Qte, Pu, Mnt
    QTest::addColumn<QStringList>("shown"); // quantity, unit price, amount

    // Typed values become hundredths: 2 gives 200 and 150 gives 15000, and the amount is 200 ×
    // 15000 / 100 = 30000.
    QTest::newRow("2 x 150") << "2"
                             << "150" << QStringList{"200", "15000", "30000"}
                             << QStringList{"2.00", "150.00", "300.00"};
    // 150 × 333 / 100 = 499.5, kept as 499: the amount is cut, not rounded.
    QTest::newRow("last digits cut") << "1.5"
                                     << "3.33" << QStringList{"150", "333", "499"}
                                     << QStringList{"1.50", "3.33", "4.99"};
    // Blanks are dropped and a comma reads as a point: 1 500,5 gives 150050 and 2,1 gives 210.
    // Then 150050 × 210 / 100 = 315105, shown as 3 151.05.
    QTest::newRow("comma and spaces") << "1 500,5"
                                      << " 2,1" << QStringList{"150050", "210", "315105"}
                                      << QStringList{"1 500.50", "2.10", "3 151.05"};
    // 3.999 keeps two decimals as 399, and 399 × 1000 / 100 = 3990.
    QTest::newRow("third decimal dropped")
        << "3.999"
        << "10" << QStringList{"399", "1000", "3990"} << QStringList{"3.99", "10.00", "39.90"};
}

void TestReceptions::lineAmount()
{
    QFETCH(QString, quantity);
    QFETCH(QString, unitPrice);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shown);

    Tab tab;
    tab.open();
    ReceptionPage &page = tab.p();
    startReception(page, QStringLiteral("DUPONT"));
    addLine(page, QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("VIS"), quantity, unitPrice);

    QCOMPARE(tab.db.dialogs.messages(), QStringList());
    QCOMPARE(readRows(Db::br, "select Qte,Pu,Mnt from fbr where codeprod<>9999"), QList<QStringList>{stored});
    // Columns 3 to 5 of the row hold the quantity, unit price and amount.
    QCOMPARE(rowTexts(page.linesList, 0).mid(3), shown);
    // Number columns are right-aligned, the code column centred.
    QCOMPARE(page.linesList->topLevelItem(0)->textAlignment(3), int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(page.linesList->topLevelItem(0)->textAlignment(0), int(Qt::AlignCenter));
    // With one line, the total ht equals its amount.
    QCOMPARE(page.totalHtEdit->text(), shown[2]);
}

void TestReceptions::firstLineCreatesSupplierProductAndReception()
{
    Tab tab;
    // Seeded codes 7 and 4 make the next product code 8 and the next supplier code 5.
    insertProduct({.code = 7,
        .family = QStringLiteral("OUTILS"),
        .reference = QStringLiteral("R1"),
        .designation = QStringLiteral("MARTEAU"),
        .unit = QStringLiteral("KG"),
        .supplierCode = 1});
    insertSupplier({.code = 4, .name = QStringLiteral("AUTRE")});
    tab.open();
    ReceptionPage &page = tab.p();
    page.dateEdit->setDate(QDate(2024, 3, 10));
    startReception(page, QStringLiteral("DUPONT"));
    // The first reception in an empty fbr gets number 1.
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("1"));
    addLine(page, QStringLiteral("VISSERIE"), QStringLiteral("V-6"), QStringLiteral("VIS 6MM"), QStringLiteral("2"),
        QStringLiteral("150"));

    QCOMPARE(tab.db.dialogs.messages(), QStringList());
    // The supplier gets the next code and x in its details, the product the next code and this
    // line's price as purchase price.
    QCOMPARE(readRows(Db::four, "select * from ffour where four='DUPONT'"),
        (QList<QStringList>{{"5", "DUPONT", "x", "x", "x", "x", "x", "x", "0"}}));
    // The new product takes the typed unit U, and its last column names the new supplier 5.
    QCOMPARE(readRows(Db::prod, "select * from fprod where codeprod=8"),
        (QList<QStringList>{{"8", "VISSERIE", "V-6", "VIS 6MM", "U", "0", "15000", "0", "0", "5"}}));
    // DateNum is whatever dateToDateNum gives for the date, so the test derives it the same way.
    const QString dayKey = QString::number(dateToDateNum(QStringLiteral("10/03/2024")));
    // The product row leaves ht empty and ttc 0. The settlement row under 9999 carries ht, a ttc
    // equal to it (no costs or discount), and the default mode ESPECE.
    QCOMPARE(readRows(Db::br, "select * from fbr order by codeprod"),
        (QList<QStringList>{
            {"1", "10/03/2024", dayKey, "5", "8", "U", "200", "15000", "30000", "", "0", "0", "0", "", "", "", ""},
            {"1", "10/03/2024", dayKey, "5", "9999", "", "0", "0", "0", "30000", "0", "0", "30000", "ESPECE", "", "",
                ""}}));
    QCOMPARE(rowTexts(page.linesList, 0), (QStringList{"8", "VIS 6MM", "U", "2.00", "150.00", "300.00"}));
    QCOMPARE(page.totalHtEdit->text(), QStringLiteral("300.00"));
    QCOMPARE(page.costsEdit->text(), QStringLiteral("0.00"));
    QCOMPARE(page.totalTtcEdit->text(), QStringLiteral("300.00"));
    // The new number enters the list once the first line is stored.
    QCOMPARE(itemsOf(page.numberBox), QStringList{"1"});
    // No initial balance and no payments, so the balance is this reception's 300.00.
    QCOMPARE(page.balanceEdit->text(), QStringLiteral("300.00"));
    // Ready for the next line: the unit stays, the input is in "Désignation:".
    QCOMPARE(page.designationEdit->text(), QString());
    QCOMPARE(page.quantityEdit->text(), QString());
    QCOMPARE(page.unitBox->currentText(), QStringLiteral("U"));
    QVERIFY(page.designationEdit->hasFocus());
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("1"));
}

void TestReceptions::existingSupplierAndProductAreReused()
{
    Tab tab;
    insertSupplier({.code = 4, .name = QStringLiteral("DUPONT")});
    // Product 7 matches the typed family, reference and designation, so it is reused.
    insertProduct({.code = 7,
        .family = QStringLiteral("F"),
        .reference = QStringLiteral("R"),
        .designation = QStringLiteral("VIS"),
        .unit = QStringLiteral("KG"),
        .purchasePrice = 900,
        .wholesalePrice = 0,
        .supplierCode = 1});
    // Same designation, other family: another product.
    insertProduct({.code = 8,
        .family = QStringLiteral("G"),
        .reference = QStringLiteral("R"),
        .designation = QStringLiteral("VIS"),
        .unit = QStringLiteral("KG"),
        .supplierCode = 1});
    tab.open();
    ReceptionPage &page = tab.p();
    startReception(page, QStringLiteral("DUPONT"));
    addLine(page, QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("VIS"), QStringLiteral("1"),
        QStringLiteral("12"));

    // No supplier or product row is added.
    QCOMPARE(readRows(Db::four, "select count(*) from ffour"), QList<QStringList>{{"1"}});
    QCOMPARE(readRows(Db::prod, "select count(*) from fprod"), QList<QStringList>{{"2"}});
    // An existing product keeps its purchase price.
    QCOMPARE(readRows(Db::prod, "select Pa from fprod where codeprod=7"), QList<QStringList>{{"900"}});
    // Both rows name the stored supplier 4, and the product line names product 7.
    QCOMPARE(readRows(Db::br, "select CodeFour,CodeProd from fbr order by codeprod"),
        (QList<QStringList>{{"4", "7"}, {"4", "9999"}}));
}

void TestReceptions::sameProductTwiceKeepsOneLine()
{
    Tab tab;
    tab.open();
    ReceptionPage &page = tab.p();
    startReception(page, QStringLiteral("DUPONT"));
    addLine(page, QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("VIS"), QStringLiteral("2"),
        QStringLiteral("150"));
    addLine(page, QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("CLOU"), QStringLiteral("1"),
        QStringLiteral("10"));
    // Same family, reference and designation as the first line, with a new unit, quantity and
    // price.
    typeLine(page, QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("VIS"), QStringLiteral("3"),
        QStringLiteral("100"), QStringLiteral("BOITE"));
    click(page.validateButton);

    QCOMPARE(tab.db.dialogs.messages(), QStringList());
    QCOMPARE(receptionRows(QStringLiteral("1")),
        (QList<QStringList>{{"1", "BOITE", "300", "10000", "30000", "", "0", "0", "0", ""},
            {"2", "U", "100", "1000", "1000", "", "0", "0", "0", ""},
            {"9999", "", "0", "0", "0", "31000", "0", "0", "31000", "ESPECE"}}));
    QCOMPARE(page.linesList->topLevelItemCount(), 2);
    // The updated line stays in row 0 instead of moving to the end.
    QCOMPARE(rowTexts(page.linesList, 0), (QStringList{"1", "VIS", "BOITE", "3.00", "100.00", "300.00"}));
    QCOMPARE(page.totalHtEdit->text(), QStringLiteral("310.00"));
}

void TestReceptions::quotesAreStoredAsTyped()
{
    Tab tab;
    tab.open();
    ReceptionPage &page = tab.p();
    // Single and double quotes appear in the supplier, family, reference and designation.
    startReception(page, QStringLiteral("L'ANCRE \"SUD\""));
    addLine(page, QStringLiteral("F\"1"), QStringLiteral("R'2"), QStringLiteral("VIS 6\" D'ACIER"), QStringLiteral("1"),
        QStringLiteral("5"));

    QCOMPARE(tab.db.dialogs.messages(), QStringList());
    QCOMPARE(readRows(Db::four, "select four from ffour"), QList<QStringList>{{"L'ANCRE \"SUD\""}});
    QCOMPARE(
        readRows(Db::prod, "select fam,ref,prod from fprod"), (QList<QStringList>{{"F\"1", "R'2", "VIS 6\" D'ACIER"}}));
    // Balance 5.00: one line of 1 × 5.
    QCOMPARE(page.balanceEdit->text(), QStringLiteral("5.00"));
}

void TestReceptions::saveChecksInOrder_data()
{
    // Save runs its own checks in this order: number, date, supplier, payment mode, then ht, which
    // is refused while no line was added.
    QTest::addColumn<QString>("number");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("supplier");
    QTest::addColumn<QString>("paymentMode");
    QTest::addColumn<QString>("message");

    const QDate today = QDate::currentDate();
    QTest::newRow("no number") << "" << today << ""
                               << "" << badNumber;
    // A negative number is refused like an empty one.
    QTest::newRow("negative number") << "-2" << today << "S"
                                     << "ESPECE" << badNumber;
    // 01/01/2000 is refused.
    QTest::newRow("bad date") << "1" << QDate(2000, 1, 1) << ""
                              << ""
                              << "Erreur|Date incorrecte !";
    QTest::newRow("no supplier") << "1" << today << ""
                                 << ""
                                 << "Erreur|Sélectionnez (ou saisissez) un fournisseur !";
    QTest::newRow("no payment mode") << "1" << today << "S"
                                     << ""
                                     << "Erreur|Indiquez le mode de payement !";
    QTest::newRow("supplier but no line") << "1" << today << "S"
                                          << "ESPECE"
                                          << "Erreur|Montant ht incorrect !";
}

void TestReceptions::saveChecksInOrder()
{
    QFETCH(QString, number);
    QFETCH(QDate, date);
    QFETCH(QString, supplier);
    QFETCH(QString, paymentMode);
    QFETCH(QString, message);

    Tab tab;
    tab.open();
    ReceptionPage &page = tab.p();
    typeInto(page.numberBox, number);
    page.dateEdit->setDate(date);
    typeInto(page.supplierEdit, supplier);
    typeInto(page.paymentModeEdit, paymentMode);
    // Costs are typed in every row, so the ht refusal comes from the missing line, not from empty
    // totals.
    typeInto(page.costsEdit, QStringLiteral("10"));
    click(page.saveButton);

    QCOMPARE(tab.db.dialogs.messages(), QStringList{message});
    // A refused save writes nothing, creates no supplier and adds no number to the list.
    QCOMPARE(readRows(Db::br, "select * from fbr"), QList<QStringList>());
    QCOMPARE(readRows(Db::four, "select * from ffour"), QList<QStringList>());
    QCOMPARE(page.numberBox->count(), 0);
}

void TestReceptions::savingRecomputesTotals()
{
    Tab tab;
    tab.open();
    ReceptionPage &page = tab.p();
    startReception(page, QStringLiteral("DUPONT"));
    addLine(page, QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("VIS"), QStringLiteral("2"),
        QStringLiteral("150"));
    // Costs and discount typed without Return, then saved: the settlement line agrees with them.
    typeInto(page.costsEdit, QStringLiteral("12,5"));
    typeInto(page.discountEdit, QStringLiteral("2.5"));
    // The on-account option sets the mode text to A TERME.
    click(page.onAccountOption);
    QCOMPARE(page.paymentModeEdit->text(), QStringLiteral("A TERME"));
    click(page.saveButton);

    QCOMPARE(tab.db.dialogs.messages(), QStringList());
    // Save reads costs 12,5 as 1250 and discount 2.5 as 250 from the fields, so ttc is 30000 +
    // 1250 - 250 = 31000.
    QCOMPARE(readRows(Db::br, "select ht,frais,remise,ttc,modep from fbr where codeprod=9999"),
        (QList<QStringList>{{"30000", "1250", "250", "31000", "A TERME"}}));
    QCOMPARE(page.totalTtcEdit->text(), QStringLiteral("310.00"));
    // Saving rewrites the typed costs in their shown form 12.50.
    QCOMPARE(page.costsEdit->text(), QStringLiteral("12.50"));
    // A line added later keeps the costs and discount.
    addLine(page, QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("CLOU"), QStringLiteral("1"),
        QStringLiteral("100"));
    // CLOU adds 1 × 100 = 10000 to ht, giving 40000 and ttc 40000 + 1250 - 250 = 41000.
    QCOMPARE(readRows(Db::br, "select ht,frais,remise,ttc from fbr where codeprod=9999"),
        (QList<QStringList>{{"40000", "1250", "250", "41000"}}));
    // Saving twice writes one settlement line.
    click(page.saveButton);
    // The settlement line is updated in place.
    QCOMPARE(readRows(Db::br, "select count(*) from fbr where codeprod=9999"), QList<QStringList>{{"1"}});
}

void TestReceptions::completedModeKeepsItsText()
{
    Tab tab;
    tab.open();
    ReceptionPage &page = tab.p();
    startReception(page, QStringLiteral("DUPONT"));
    addLine(page, QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("VIS"), QStringLiteral("2"),
        QStringLiteral("150"));
    // The cheque option fills the mode with its own text, which the user then completes.
    click(page.chequeOption);
    // end(false) puts the cursor at the end without selecting, so the typed text is appended
    // rather than replacing the option's text.
    page.paymentModeEdit->end(false);
    QTest::keyClicks(page.paymentModeEdit, QStringLiteral(" 123ab"));
    click(page.saveButton);
    // The appended text is upper-cased; the option's own text is kept as it was.
    QCOMPARE(readRows(Db::br, "select modep from fbr where codeprod=9999"), QList<QStringList>{{"Chèque n° 123AB"}});
}

void TestReceptions::saveSpreadsDateAndSupplier()
{
    Tab tab;
    insertSupplier({.code = 1, .name = QStringLiteral("DUPONT")});
    insertSupplier({.code = 2, .name = QStringLiteral("MARTIN")});
    tab.open();
    ReceptionPage &page = tab.p();
    page.dateEdit->setDate(QDate(2024, 3, 10));
    startReception(page, QStringLiteral("DUPONT"));
    addLine(page, QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("VIS"), QStringLiteral("2"),
        QStringLiteral("150"));
    addLine(page, QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("CLOU"), QStringLiteral("1"),
        QStringLiteral("10"));

    // Date and supplier change after both lines are stored.
    page.dateEdit->setDate(QDate(2024, 4, 2));
    typeInto(page.supplierEdit, QStringLiteral("MARTIN"));
    typeInto(page.truckEdit, QStringLiteral("RENAULT"));
    click(page.saveButton);

    QCOMPARE(tab.db.dialogs.messages(), QStringList());
    const QString dayKey = QString::number(dateToDateNum(QStringLiteral("02/04/2024")));
    // distinct yields one row: every line, product and settlement alike, now carries the new date,
    // its DateNum and supplier code 2.
    QCOMPARE(readRows(Db::br, "select distinct DateDoc,DateNum,CodeFour from fbr"),
        (QList<QStringList>{{"02/04/2024", dayKey, "2"}}));
    // The truck is kept on the settlement line.
    QCOMPARE(readRows(Db::br, "select camion from fbr where codeprod=9999"), QList<QStringList>{{"RENAULT"}});
    // The number is listed once.
    QCOMPARE(itemsOf(page.numberBox), QStringList{"1"});
}

void TestReceptions::returnOnCostsComputesTotals()
{
    Tab tab;
    tab.open();
    ReceptionPage &page = tab.p();
    startReception(page, QStringLiteral("DUPONT"));
    addLine(page, QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("VIS"), QStringLiteral("2"),
        QStringLiteral("150"));
    typeInto(page.costsEdit, QStringLiteral("1 000"));
    // Return reads 1 000 as 1000.00 and shows ttc 300 + 1000 = 1300.
    QTest::keyClick(page.costsEdit, Qt::Key_Return);
    QCOMPARE(page.totalTtcEdit->text(), QStringLiteral("1 300.00"));
    QCOMPARE(page.costsEdit->text(), QStringLiteral("1 000.00"));
    typeInto(page.discountEdit, QStringLiteral("100"));
    // Discount 100 brings ttc to 1200, while ht stays at the line total.
    QTest::keyClick(page.discountEdit, Qt::Key_Return);
    QCOMPARE(page.totalTtcEdit->text(), QStringLiteral("1 200.00"));
    QCOMPARE(page.totalHtEdit->text(), QStringLiteral("300.00"));
    // Return there computes only: the settlement line keeps the last saved totals.
    QCOMPARE(readRows(Db::br, "select ttc from fbr where codeprod=9999"), QList<QStringList>{{"30000"}});
    QCOMPARE(tab.db.dialogs.messages(), QStringList());
}

void TestReceptions::supplierBalance()
{
    Tab tab;
    insertSupplier({.code = 1, .name = QStringLiteral("DUPONT"), .initialBalance = 10000});
    // MARTIN's reception and payment carry supplier code 2 and must stay out of DUPONT's balance.
    insertSupplier({.code = 2, .name = QStringLiteral("MARTIN"), .initialBalance = 99900});
    // An earlier reception of DUPONT paid in cash counts too, and so do its payments.
    exec(Db::br,
        "insert into fbr (Numdoc,CodeFour,CodeProd,ttc,modep) values (1,1,9999,5000,'ESPECE'),"
        "(2,2,9999,7000,'A TERME')");
    // Payments 1 and 2 belong to DUPONT, payment 3 to MARTIN.
    exec(Db::verFour, "insert into fVerFour (Numdoc,Codefour,mnt) values (1,1,2000),(2,1,500),(3,2,100)");
    tab.open();
    ReceptionPage &page = tab.p();
    startReception(page, QStringLiteral("DUPONT"));
    // The highest stored number is 2, so the new reception is 3.
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("3"));
    addLine(page, QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("VIS"), QStringLiteral("2"),
        QStringLiteral("150"));

    // 100.00 + 50.00 + 300.00 - 20.00 - 5.00
    QCOMPARE(page.balanceEdit->text(), QStringLiteral("425.00"));
    QCOMPARE(tab.db.dialogs.messages(), QStringList());
}

void TestReceptions::deletingTheOnlyLineDropsTheReception()
{
    Tab tab;
    // Reception 1 exists beforehand, so the new one is 2, and deleting 2 must leave 1 alone.
    exec(Db::br, "insert into fbr (Numdoc,CodeFour,CodeProd,ttc) values (1,1,9999,0)");
    tab.open();
    ReceptionPage &page = tab.p();
    startReception(page, QStringLiteral("DUPONT"));
    addLine(page, QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("VIS"), QStringLiteral("2"),
        QStringLiteral("150"));
    QCOMPARE(itemsOf(page.numberBox), (QStringList{"1", "2"}));

    // Choosing a row fills the line fields and the stock label from that line.
    clickRow(page.linesList, 0);
    QCOMPARE(page.designationEdit->text(), QStringLiteral("VIS"));
    QCOMPARE(page.stockLabel->text(), QStringLiteral("2.00"));
    click(page.deleteLineButton);

    QCOMPARE(tab.db.dialogs.messages(), QStringList());
    QCOMPARE(receptionRows(QStringLiteral("2")), QList<QStringList>());
    QCOMPARE(readRows(Db::br, "select count(*) from fbr where numdoc=1"), QList<QStringList>{{"1"}});
    // The dropped number leaves the list, and the page is emptied as for no reception.
    QCOMPARE(itemsOf(page.numberBox), QStringList{"1"});
    QCOMPARE(page.numberBox->currentText(), QString());
    QCOMPARE(page.supplierEdit->text(), QString());
    QCOMPARE(page.linesList->topLevelItemCount(), 0);
    QCOMPARE(page.totalHtEdit->text(), QString());
    QCOMPARE(page.stockLabel->text(), QString());
    // The product created by the line stays.
    QCOMPARE(readRows(Db::prod, "select prod from fprod"), QList<QStringList>{{"VIS"}});
}

void TestReceptions::deletingOneLineKeepsTheOthers()
{
    Tab tab;
    tab.open();
    ReceptionPage &page = tab.p();
    startReception(page, QStringLiteral("DUPONT"));
    addLine(page, QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("VIS"), QStringLiteral("2"),
        QStringLiteral("150"));
    addLine(page, QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("CLOU"), QStringLiteral("1"),
        QStringLiteral("10"));
    // Costs typed without Return are still read when the delete rewrites the settlement line.
    typeInto(page.costsEdit, QStringLiteral("5"));

    // No row is chosen; the line is found through the typed designation.
    typeInto(page.designationEdit, QStringLiteral("VIS"));
    click(page.deleteLineButton);

    QCOMPARE(tab.db.dialogs.messages(), QStringList());
    // Only CLOU remains: ht 1000, costs 500, ttc 1000 + 500 = 1500.
    QCOMPARE(receptionRows(QStringLiteral("1")),
        (QList<QStringList>{{"2", "U", "100", "1000", "1000", "", "0", "0", "0", ""},
            {"9999", "", "0", "0", "0", "1000", "500", "0", "1500", "ESPECE"}}));
    QCOMPARE(page.linesList->topLevelItemCount(), 1);
    QCOMPARE(rowTexts(page.linesList, 0).first(), QStringLiteral("2"));
    QCOMPARE(page.totalTtcEdit->text(), QStringLiteral("15.00"));
    QCOMPARE(page.designationEdit->text(), QString());
    // The reception still has a line, so its number stays listed.
    QCOMPARE(itemsOf(page.numberBox), QStringList{"1"});
}

void TestReceptions::deletingTheChosenLineOfASharedDesignation()
{
    Tab tab;
    // Two products with one designation in two families: the line chosen in the list goes.
    insertProduct(ProductRecord{.code = 1,
        .family = QStringLiteral("A"),
        .reference = QStringLiteral("R"),
        .designation = QStringLiteral("VIS")});
    insertProduct(ProductRecord{.code = 2,
        .family = QStringLiteral("B"),
        .reference = QStringLiteral("R"),
        .designation = QStringLiteral("VIS")});
    tab.open();
    ReceptionPage &page = tab.p();
    startReception(page, QStringLiteral("DUPONT"));
    addLine(page, QStringLiteral("A"), QStringLiteral("R"), QStringLiteral("VIS"), QStringLiteral("1"),
        QStringLiteral("10"));
    addLine(page, QStringLiteral("B"), QStringLiteral("R"), QStringLiteral("VIS"), QStringLiteral("2"),
        QStringLiteral("20"));
    // Both seeded products were reused, so the list shows codes 1 and 2.
    QCOMPARE(columnTexts(page.linesList, 0), (QStringList{"1", "2"}));

    // Row 1 is product 2; its designation alone would not tell it from product 1.
    clickRow(page.linesList, 1);
    click(page.deleteLineButton);

    QCOMPARE(tab.db.dialogs.messages(), QStringList());
    QCOMPARE(columnTexts(page.linesList, 0), QStringList{"1"});
    // Product 1's line and the settlement line stay.
    QCOMPARE(readRows(Db::br, "select codeprod from fbr order by codeprod"), (QList<QStringList>{{"1"}, {"9999"}}));
}

void TestReceptions::cancelAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void TestReceptions::cancelAsksFirst()
{
    QFETCH(bool, yes);
    Tab tab;
    insertSupplier({.code = 1, .name = QStringLiteral("DUPONT")});
    insertStoredReception();
    tab.open();
    ReceptionPage &page = tab.p();
    typeInto(page.numberBox, QStringLiteral("3"));
    // The log is set to answer the coming yes/no question with this row's value.
    tab.db.dialogs.answerYesNo(yes);
    click(page.cancelReceptionButton);

    // Exactly one question, a yes/no with this title and text, whatever the answer.
    QCOMPARE(tab.db.dialogs.shown.size(), 1);
    QCOMPARE(tab.db.dialogs.shown[0].kind, QStringLiteral("yesno"));
    QCOMPARE(tab.db.dialogs.shown[0].title, QStringLiteral("Confirmation"));
    QCOMPARE(tab.db.dialogs.shown[0].text, QStringLiteral("Etes-vous sûr de vouloir annuler cette réception ?"));
    // Yes deletes all three rows of reception 3 and clears the number; no leaves both as they
    // were.
    QCOMPARE(receptionRows(QStringLiteral("3")).size(), yes ? 0 : 3);
    QCOMPARE(page.numberBox->currentText(), yes ? QString() : QStringLiteral("3"));
    // The number stays listed.
    QCOMPARE(itemsOf(page.numberBox), QStringList{"3"});

    // Nothing to cancel: no question.
    tab.db.dialogs.clear();
    // Number 8 has no rows, so cancel does nothing and asks nothing.
    typeInto(page.numberBox, QStringLiteral("8"));
    click(page.cancelReceptionButton);
    QCOMPARE(tab.db.dialogs.shown.size(), 0);
}

void TestReceptions::choosingANumberShowsTheReception()
{
    Tab tab;
    insertSupplier({.code = 1, .name = QStringLiteral("DUPONT"), .initialBalance = 1000});
    insertProduct({.code = 5,
        .family = QStringLiteral("F"),
        .reference = QStringLiteral("R"),
        .designation = QStringLiteral("VIS"),
        .unit = QStringLiteral("KG"),
        .supplierCode = 1});
    insertProduct({.code = 6,
        .family = QStringLiteral("F"),
        .reference = QStringLiteral("R"),
        .designation = QStringLiteral("CLOU"),
        .unit = QStringLiteral("KG"),
        .supplierCode = 1});
    // Reception 1 has only a settlement line with ttc 0, so it adds nothing to DUPONT's balance.
    exec(Db::br, "insert into fbr (Numdoc,CodeFour,CodeProd,ttc) values (1,1,9999,0)");
    insertStoredReception();
    tab.open();
    ReceptionPage &page = tab.p();
    // 2 is listed though no row carries that number.
    QCOMPARE(itemsOf(page.numberBox), (QStringList{"1", "2", "3"}));
    // A quantity typed before choosing, which loading must clear.
    typeInto(page.quantityEdit, QStringLiteral("9"));

    QCOMPARE(page.numberBox->currentText(), QString());
    // Index 2 of the list is number 3.
    chooseFromList(page.numberBox, 2);

    QCOMPARE(tab.db.dialogs.messages(), QStringList());
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("3"));
    QCOMPARE(page.dateEdit->date(), QDate(2024, 1, 2));
    QCOMPARE(page.supplierEdit->text(), QStringLiteral("DUPONT"));
    QCOMPARE(page.linesList->topLevelItemCount(), 2);
    QCOMPARE(rowTexts(page.linesList, 0), (QStringList{"5", "VIS", "KG", "2.00", "150.00", "300.00"}));
    QCOMPARE(rowTexts(page.linesList, 1), (QStringList{"6", "CLOU", "U", "1.00", "25.50", "25.50"}));
    QCOMPARE(page.linesList->topLevelItem(1)->textAlignment(5), int(Qt::AlignRight | Qt::AlignVCenter));
    const QStringList totals{
        page.totalHtEdit->text(), page.costsEdit->text(), page.discountEdit->text(), page.totalTtcEdit->text()};
    // The settlement line's 32550, 1000, 550 and 33000 in shown form.
    QCOMPARE(totals, (QStringList{"325.50", "10.00", "5.50", "330.00"}));
    QCOMPARE(page.paymentModeEdit->text(), QStringLiteral("Chèque n° 77"));
    // A mode holding the cheque text also checks the cheque option.
    QVERIFY(page.chequeOption->isChecked());
    QCOMPARE(page.truckEdit->text(), QStringLiteral("VOLVO"));
    QCOMPARE(page.driverEdit->text(), QStringLiteral("ALI"));
    QCOMPARE(page.registrationEdit->text(), QStringLiteral("123-45"));
    QCOMPARE(page.quantityEdit->text(), QString());
    // 10.00 + 330.00 + 0.00 (reception 1)
    QCOMPARE(page.balanceEdit->text(), QStringLiteral("340.00"));

    // Choosing a number with no rows shows an empty reception.
    chooseFromList(page.numberBox, 1);
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("2"));
    QCOMPARE(page.linesList->topLevelItemCount(), 0);
    QCOMPARE(page.supplierEdit->text(), QString());
    // With no supplier on the empty reception, the log holds the message the balance rules give
    // for no name.
    QCOMPARE(tab.db.dialogs.messages(), QStringList{"Erreur|Sélectionnez un fournisseur! "});
}

void TestReceptions::typingANumberLoadsNothing()
{
    Tab tab;
    insertSupplier({.code = 1, .name = QStringLiteral("DUPONT")});
    insertStoredReception();
    tab.open();
    ReceptionPage &page = tab.p();
    typeInto(page.numberBox, QStringLiteral("3"));
    // Return on a typed number loads nothing; only a choice from the list does, so the lines and
    // the supplier stay empty.
    QTest::keyClick(page.numberBox, Qt::Key_Return);
    QCOMPARE(page.linesList->topLevelItemCount(), 0);
    QCOMPARE(page.supplierEdit->text(), QString());
    QCOMPARE(itemsOf(page.numberBox), QStringList{"3"});
}

void TestReceptions::typedNumberIsNeverCompleted()
{
    Tab tab;
    exec(Db::br, "insert into fbr (Numdoc,CodeProd) values (30,9999)");
    tab.open();
    ReceptionPage &page = tab.p();
    // The list holds 30 only; typing 3 stays 3.
    typeInto(page.numberBox, QStringLiteral("3"));
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("3"));
    // Moving the focus away doesn't complete 3 into the listed 30 either.
    page.supplierEdit->setFocus();
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("3"));
}

void TestReceptions::receptionOfAMissingSupplier()
{
    Tab tab;
    // No supplier or product is seeded, so reception 3 names a supplier 1 and products 5 and 6
    // that are absent.
    insertStoredReception();
    tab.open();
    ReceptionPage &page = tab.p();
    chooseFromList(page.numberBox, 0);
    // The absent supplier is shown as x; the lines still load, with empty designations.
    QCOMPARE(page.supplierEdit->text(), QStringLiteral("x"));
    QCOMPARE(page.linesList->topLevelItemCount(), 2);
    QCOMPARE(rowTexts(page.linesList, 0).at(1), QString());
    QCOMPARE(tab.db.dialogs.messages(), QStringList{"Erreur inattendue|Fournisseur introuvable dans la table ! "});
}

void TestReceptions::newReceptionNumber_data()
{
    QTest::addColumn<QString>("highest");
    QTest::addColumn<QString>("expected");
    // An empty fbr starts at 1; otherwise the next number is the highest plus one.
    QTest::newRow("empty fbr") << ""
                               << "1";
    QTest::newRow("after 9") << "9"
                             << "10";
    // A number stored beyond what may be typed never makes the next one wrap round to below zero.
    QTest::newRow("after a twenty-digit number") << "99999999999999999999"
                                                 << "1000000000";
    // After 999999999 the next number is 1000000000, the same one the twenty-digit row gets.
    QTest::newRow("after the largest that may be typed") << "999999999"
                                                         << "1000000000";
}

void TestReceptions::newReceptionNumber()
{
    QFETCH(QString, highest);
    QFETCH(QString, expected);
    Tab tab;
    // A number and the settlement code are enough for the highest number to be read.
    if (!highest.isEmpty())
        exec(Db::br, "insert into fbr (Numdoc,CodeProd) values (?,9999)", {highest});
    tab.open();
    ReceptionPage &page = tab.p();
    // Fields are filled and the transfer option chosen, so the reset made by Nouvelle réception
    // can be seen.
    typeInto(page.supplierEdit, QStringLiteral("DUPONT"));
    typeInto(page.designationEdit, QStringLiteral("VIS"));
    typeInto(page.truckEdit, QStringLiteral("VOLVO"));
    click(page.transferOption);
    QCOMPARE(page.paymentModeEdit->text(), QStringLiteral("Virement n°"));

    click(page.newReceptionButton);
    QCOMPARE(page.numberBox->currentText(), expected);
    // The new number is also recorded in the fixture's values.
    QCOMPARE(tab.values.documentNumber, expected);
    QCOMPARE(page.supplierEdit->text(), QString());
    QCOMPARE(page.designationEdit->text(), QString());
    QCOMPARE(page.truckEdit->text(), QString());
    QCOMPARE(page.paymentModeEdit->text(), QStringLiteral("ESPECE"));
    QVERIFY(page.cashOption->isChecked());
    QVERIFY(page.supplierEdit->hasFocus());
    // Nothing is written: pressing again gives the same number.
    click(page.newReceptionButton);
    QCOMPARE(page.numberBox->currentText(), expected);
    // The row count is still what was seeded: one row or none.
    QCOMPARE(readRows(Db::br, "select count(*) from fbr"), QList<QStringList>{{highest.isEmpty() ? "0" : "1"}});
}

void TestReceptions::transportValuesAreRecordedAndOffered()
{
    Tab tab;
    // VOLVO is already recorded, so saving it again must not add a second row.
    exec(Db::prod, "insert into fcamion (camion) values ('VOLVO')");
    tab.open();
    ReceptionPage &page = tab.p();
    startReception(page, QStringLiteral("DUPONT"));
    typeInto(page.truckEdit, QStringLiteral("VOLVO"));
    typeInto(page.driverEdit, QStringLiteral("Ali \"le grand\""));
    addLine(page, QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("VIS"), QStringLiteral("2"),
        QStringLiteral("150"));
    click(page.saveButton);

    QCOMPARE(readRows(Db::prod, "select camion from fcamion"), QList<QStringList>{{"VOLVO"}});
    QCOMPARE(readRows(Db::prod, "select chauf from fchauf"), QList<QStringList>{{"Ali \"le grand\""}});
    // An empty registration is not recorded.
    QCOMPARE(readRows(Db::prod, "select mat from fmat"), QList<QStringList>());

    // A new reception's fields offer what was recorded, whatever the case typed.
    click(page.newReceptionButton);
    page.driverEdit->setFocus();
    // Lower-case al finds the driver recorded as Ali, so the offered values match without regard
    // to case.
    QTest::keyClicks(page.driverEdit, QStringLiteral("al"));
    QCompleter *completer = page.driverEdit->completer();
    QVERIFY(completer);
    QCOMPARE(completer->completionCount(), 1);
    QCOMPARE(completer->currentCompletion(), QStringLiteral("Ali \"le grand\""));
    // The popup is closed before the focus moves to the truck field.
    completer->popup()->hide();
    page.truckEdit->setFocus();
    QTest::keyClicks(page.truckEdit, QStringLiteral("x"));
    // x matches no recorded truck.
    QCOMPARE(page.truckEdit->completer()->completionCount(), 0);
}

// QTEST_MAIN builds a QApplication, which the page's widgets need.
QTEST_MAIN(TestReceptions)
#include "tst_receptions.moc"
