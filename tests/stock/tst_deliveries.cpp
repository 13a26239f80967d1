/*
 * Tests delivery notes in two layers. First the rule functions on their own: typed header and line
 * values go in, and the test checks the outcome returned and the rows left in the fbl, fclient and
 * fprod tables. Then the DeliveryPage tab, driven by typing, clicks and Return as a user would.
 * Quantities and prices are held in hundredths, and a line's amount is quantity × price / 100 with
 * the fraction dropped, so 2.00 at 150.00 stores 200, 15000 and 30000. Each test opens its own
 * TestDatabase, through Tab for the widget tests, whose dialogs list records what would have been
 * shown.
 */
#include "common/conversions.h"
#include "documents/numberlists.h"
#include "pagefixture.h"
#include "records.h"
#include "stock/deliveries.h"
#include "stock/deliverypage.h"
#include "stock/transportlookups.h"
#include "testsupport.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

// Registered so the two structures can be columns of data-driven tests.
Q_DECLARE_METATYPE(DeliveryHeader)
Q_DECLARE_METATYPE(DeliveryLineEntry)

// The delivery rules on their own (typed values in, rows and outcomes out), then the delivery
// tab driven as a user drives it.

namespace {

// The exact texts the rules give; tests compare whole messages, so a change of wording must be
// made here as well.
const QString badNumber = QStringLiteral(
    "N° de document incorrect ! Utilisez le bouton (NOUVEAU) pour générer automatiquement un nouveau N° !");
const QString unknownProduct = QStringLiteral("Ce produit n'existe pas dans la table !");

// Product 5, VIS of OUTILS / V-6, with no sale prices yet; product 6 with both.
void insertProducts()
{
    // Stored with unit BOITE, while the lines below type unit U; the stored line keeps the typed
    // unit.
    insertProduct({.code = 5,
        .family = QStringLiteral("OUTILS"),
        .reference = QStringLiteral("V-6"),
        .designation = QStringLiteral("VIS"),
        .unit = QStringLiteral("BOITE"),
        .wholesalePrice = 0});
    insertProduct({.code = 6,
        .family = QStringLiteral("OUTILS"),
        .reference = QStringLiteral("C-2"),
        .designation = QStringLiteral("CLOU"),
        .unit = QStringLiteral("KG"),
        .retailPrice = 900,
        .wholesalePrice = 800});
}

// An accepted header: every check passes with these values, so a test changes only the field it is
// about.
DeliveryHeader header(qint64 number = 1, const QString &client = QStringLiteral("DUPONT"))
{
    return {number, QStringLiteral("10/03/2024"), client, QStringLiteral("VOLVO"), QStringLiteral("ALI"),
        QStringLiteral("123-45")};
}

// Quantity 200 at price 12000 is 2.00 at 120.00, an amount of 24000; family, reference and
// designation match product 5.
DeliveryLineEntry vis(qint64 quantity = 200, qint64 unitPrice = 12000)
{
    return {QStringLiteral("OUTILS"), QStringLiteral("V-6"), QStringLiteral("VIS"), QStringLiteral("U"), quantity,
        unitPrice};
}

// 1.00 at 10.00, an amount of 1000; matches product 6.
DeliveryLineEntry clou(qint64 quantity = 100, qint64 unitPrice = 1000)
{
    return {QStringLiteral("OUTILS"), QStringLiteral("C-2"), QStringLiteral("CLOU"), QStringLiteral("KG"), quantity,
        unitPrice};
}

QList<QStringList> deliveryRows()
{
    // Ordered by number, then product, so comparisons do not depend on the order rows were
    // written.
    return readRows(Db::bl, "select * from fbl order by numdoc, codeprod");
}

// Delivery 3 of client 1, two lines dated 02/01/2024; the line entered first carries the transport
// the delivery shows.
void insertStoredDelivery(qint64 clientCode = 1)
{
    // Amounts agree with quantity × price / 100: 200 × 1000 / 100 = 2000 and 150 × 12000 / 100 =
    // 18000, a total of 20000. The client code is bound once per row. Product 6 goes in first
    // although its code is higher, which lets entry order be told apart from code order.
    exec(Db::bl,
        "insert into fbl (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt,camion,chauf,mat) values "
        "(3,'02/01/2024',73913,?,6,'KG',200,1000,2000,'VOLVO','ALI','123-45'),"
        "(3,'02/01/2024',73913,?,5,'U',150,12000,18000,'RENAULT','OMAR','9')",
        {clientCode, clientCode});
}

// The delivery tab, its number list filled as the window fills it.
struct Tab : PageFixture<DeliveryPage> {
    void open()
    {
        // fillDeliveryNumbers lists the numbers already stored, so deliveries inserted before
        // open() show in the number box.
        PageFixture::open([](DeliveryPage &page) { fillDeliveryNumbers(page.numberBox); });
    }
};

// The unit is always typed as U, whatever the product's own unit.
void typeLine(DeliveryPage &page, const QString &family, const QString &reference, const QString &designation,
    const QString &quantity, const QString &unitPrice)
{
    typeInto(page.familyEdit, family);
    typeInto(page.referenceEdit, reference);
    typeInto(page.designationEdit, designation);
    typeInto(page.unitEdit, QStringLiteral("U"));
    typeInto(page.quantityEdit, quantity);
    typeInto(page.unitPriceEdit, unitPrice);
}

void addLine(DeliveryPage &page, const QString &family, const QString &reference, const QString &designation,
    const QString &quantity, const QString &unitPrice)
{
    typeLine(page, family, reference, designation, quantity, unitPrice);
    click(page.validateButton);
}

} // namespace

class TestDeliveries : public QObject {
    Q_OBJECT

private slots:
    // The rules, without widgets.
    void lineChecksInOrder_data();
    void lineChecksInOrder();
    void refusedLineWritesNothing_data();
    void refusedLineWritesNothing();
    void firstLineCreatesClientAndWritesTheLine();
    void emptySalePricesTakeTheLinePrice_data();
    void emptySalePricesTakeTheLinePrice();
    void sameProductReplacesItsLine();
    void otherLinesKeepTheirClient();
    void deletingLines();
    void cancellingDeletesEveryLine();
    void loadingADelivery();
    void deliveryOfAMissingClient();

    // The tab.
    void layoutShowsEveryControl();
    void addingLinesThroughTheTab();
    void typedNumberIsListedInItsPlace_data();
    void typedNumberIsListedInItsPlace();
    void returnOnThePriceAddsTheLine();
    void refusalIsShownAndTheLineStays();
    void choosingANumberShowsTheDelivery();
    void typingANumberLoadsNothing();
    void deletingTheChosenLine();
    void cancelAsksFirst_data();
    void cancelAsksFirst();
    void transportValuesAreOfferedBack();
};

void TestDeliveries::lineChecksInOrder_data()
{
    QTest::addColumn<DeliveryHeader>("header");
    QTest::addColumn<DeliveryLineEntry>("entry");
    QTest::addColumn<QString>("message"); // empty: accepted

    // Starts from the accepted header() and vis() and applies one change, so each row differs from
    // the accepted case only where its name says.
    const auto with = [](auto change) {
        DeliveryHeader h = header();
        DeliveryLineEntry e = vis();
        change(h, e);
        return std::pair{h, e};
    };
    const auto row = [](const char *name, const std::pair<DeliveryHeader, DeliveryLineEntry> &values,
                         const QString &message) { QTest::newRow(name) << values.first << values.second << message; };
    row("accepted", with([](auto &, auto &) {}), QString());
    // Each of these rows breaks several fields at once, and the message names the check that runs
    // first. This pins the order: number, then date, client, designation, quantity and price.
    row("no number before everything else", with([](DeliveryHeader &h, DeliveryLineEntry &e) {
        h.number.reset();
        h.date.clear();
        h.clientName.clear();
        e.designation.clear();
    }),
        badNumber);
    row("bad date before the client", with([](DeliveryHeader &h, DeliveryLineEntry &) {
        h.date = QStringLiteral("32/01/2024");
        h.clientName.clear();
    }),
        QStringLiteral("Date incorrecte !"));
    // A well-formed date before the accepted years gets the same message as an impossible one.
    row("date before the accepted years",
        with([](DeliveryHeader &h, DeliveryLineEntry &) { h.date = QStringLiteral("01/01/2013"); }),
        QStringLiteral("Date incorrecte !"));
    row("no client before the designation", with([](DeliveryHeader &h, DeliveryLineEntry &e) {
        h.clientName.clear();
        e.designation.clear();
    }),
        QStringLiteral("Nom de client incorrect !"));
    row("no designation before the quantity", with([](DeliveryHeader &, DeliveryLineEntry &e) {
        e.designation.clear();
        e.quantity.reset();
    }),
        QStringLiteral("Désignation du produit incorrecte !"));
    row("no quantity", with([](DeliveryHeader &, DeliveryLineEntry &e) { e.quantity.reset(); }),
        QStringLiteral("Quantité incorrecte !"));
    // Quantities are in hundredths: 99 is 0.99 and refused, while 100 is exactly 1.00 and
    // accepted.
    row("quantity below one unit", with([](DeliveryHeader &, DeliveryLineEntry &e) { e.quantity = 99; }),
        QStringLiteral("Quantité incorrecte !"));
    row("negative quantity", with([](DeliveryHeader &, DeliveryLineEntry &e) { e.quantity = -200; }),
        QStringLiteral("Quantité incorrecte !"));
    row("quantity of one unit", with([](DeliveryHeader &, DeliveryLineEntry &e) { e.quantity = 100; }), QString());
    row("no price", with([](DeliveryHeader &, DeliveryLineEntry &e) { e.unitPrice.reset(); }),
        QStringLiteral("Prix unitaire incorrect !"));
    // 50 is 0.50, below one unit.
    row("price below one unit", with([](DeliveryHeader &, DeliveryLineEntry &e) { e.unitPrice = 50; }),
        QStringLiteral("Prix unitaire incorrect !"));
    // Quantity and price are each at the typed limit, and their product exceeds what an amount may
    // hold. This is reported as a price error, not a quantity error.
    row("amount beyond what a line may hold", with([](DeliveryHeader &, DeliveryLineEntry &e) {
        e.quantity = maxTypedAmount;
        e.unitPrice = maxTypedAmount;
    }),
        QStringLiteral("Prix unitaire incorrect !"));
}

void TestDeliveries::lineChecksInOrder()
{
    QFETCH(DeliveryHeader, header);
    QFETCH(DeliveryLineEntry, entry);
    QFETCH(QString, message);
    // value_or turns "no refusal" into an empty string, which matches the accepted rows' empty
    // message.
    QCOMPARE(checkDeliveryLine(header, entry).value_or(QString()), message);
}

void TestDeliveries::refusedLineWritesNothing_data()
{
    QTest::addColumn<DeliveryLineEntry>("entry");
    QTest::addColumn<QString>("message");
    DeliveryLineEntry otherFamily = vis();
    otherFamily.family = QStringLiteral("PEINTURE");
    // The product is found by family, reference and designation together, so changing the family
    // alone, or leaving only the designation, finds nothing.
    QTest::newRow("no such family, reference and designation") << otherFamily << unknownProduct;
    DeliveryLineEntry designationOnly = vis();
    designationOnly.family.clear();
    designationOnly.reference.clear();
    QTest::newRow("the designation alone is not enough") << designationOnly << unknownProduct;
    DeliveryLineEntry noQuantity = vis();
    noQuantity.quantity.reset();
    QTest::newRow("a check") << noQuantity << QStringLiteral("Quantité incorrecte !");
}

void TestDeliveries::refusedLineWritesNothing()
{
    QFETCH(DeliveryLineEntry, entry);
    QFETCH(QString, message);
    TestDatabase db;
    insertProducts();
    // Called without widgets: the refusal comes back in the outcome, and the empty dialogs list
    // shows the rule function shows nothing itself.
    const AddedDeliveryLine added = addDeliveryLine(header(), entry);

    QVERIFY(added.outcome.isRefused());
    QCOMPARE(added.outcome.title(), QStringLiteral("Erreur"));
    QCOMPARE(added.outcome.message(), message);
    // Refused before anything is written: no client is left behind, no price is set.
    QCOMPARE(readRows(Db::client, "select * from fclient"), QList<QStringList>());
    QCOMPARE(deliveryRows(), QList<QStringList>());
    // An accepted line would fill product 5's unset sale prices; here they stay 0.
    QCOMPARE(readRows(Db::prod, "select pvd, pvg from fprod where codeprod=5"), (QList<QStringList>{{"0", "0"}}));
    QCOMPARE(recordedTransportValues(Transport::Truck), QStringList());
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestDeliveries::firstLineCreatesClientAndWritesTheLine()
{
    TestDatabase db;
    insertProducts();
    // DUPONT is not stored, so the first line creates it; client 4 already exists and the new
    // client gets code 5.
    insertClient({.code = 4, .name = QStringLiteral("MARTIN")});
    const AddedDeliveryLine first = addDeliveryLine(header(), vis(250, 1333));

    QVERIFY(first.outcome.isDone());
    QVERIFY(first.firstLine);
    QCOMPARE(first.line.productCode, 5);
    QCOMPARE(first.line.amount, 3332); // 2.50 × 13.33 = 33.325, the last digits cut
    // Columns other than code and name are filled with "x" and a final "0".
    QCOMPARE(readRows(Db::client, "select * from fclient where client='DUPONT'"),
        (QList<QStringList>{{"5", "DUPONT", "x", "x", "x", "x", "x", "x", "0"}}));
    const QString dayKey = QString::number(dateToDateNum(QStringLiteral("10/03/2024")));
    // Columns are number, date, day key, client code, product code, unit, quantity, price, amount,
    // truck, driver and registration, all read as text.
    QCOMPARE(deliveryRows(),
        (QList<QStringList>{
            {"1", "10/03/2024", dayKey, "5", "5", "U", "250", "1333", "3332", "VOLVO", "ALI", "123-45"}}));
    // The transport values of an accepted line are recorded, so the tab can offer them again
    // later.
    QCOMPARE(recordedTransportValues(Transport::Driver), QStringList{"ALI"});

    // The second line finds the delivery and the client.
    const AddedDeliveryLine second = addDeliveryLine(header(), clou());
    QVERIFY(second.outcome.isDone());
    QVERIFY(!second.firstLine);
    QCOMPARE(readRows(Db::client, "select count(*) from fclient"), QList<QStringList>{{"2"}});
    // The total sums the stored amounts: 3332 + 1000 = 4332.
    QCOMPARE(deliveryTotal(1).value_or(-1), qint64(3332 + 1000));
    // A delivery does not move stock and changes no other price.
    QCOMPARE(readRows(Db::prod, "select pvd, pvg from fprod where codeprod=6"), (QList<QStringList>{{"900", "800"}}));
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestDeliveries::emptySalePricesTakeTheLinePrice_data()
{
    QTest::addColumn<QString>("retail"); // as stored
    QTest::addColumn<QString>("wholesale");
    QTest::addColumn<QStringList>("after");
    // Stored prices of 0, below 0 or empty text count as unset and take the line's unit price of
    // 12000 (120.00); a positive price is kept. Each of the two prices is decided on its own.
    QTest::newRow("both 0 take the price of 120") << "0"
                                                  << "0" << QStringList{"12000", "12000"};
    QTest::newRow("retail set") << "500"
                                << "0" << QStringList{"500", "12000"};
    QTest::newRow("wholesale set") << "0"
                                   << "700" << QStringList{"12000", "700"};
    QTest::newRow("both set") << "500"
                              << "700" << QStringList{"500", "700"};
    QTest::newRow("negative counts as none") << "-5"
                                             << "700" << QStringList{"12000", "700"};
    QTest::newRow("empty texts count as 0") << ""
                                            << "" << QStringList{"12000", "12000"};
}

void TestDeliveries::emptySalePricesTakeTheLinePrice()
{
    QFETCH(QString, retail);
    QFETCH(QString, wholesale);
    QFETCH(QStringList, after);
    TestDatabase db;
    insertProducts();
    exec(Db::prod, "update fprod set pvd=?, pvg=? where codeprod=5", {retail, wholesale});
    // A line of 1.00 at 120.00 on product 5; only the sale prices it leaves behind are checked.
    QVERIFY(addDeliveryLine(header(), vis(100, 12000)).outcome.isDone());
    QCOMPARE(readRows(Db::prod, "select pvd, pvg from fprod where codeprod=5"), QList<QStringList>{after});
}

void TestDeliveries::sameProductReplacesItsLine()
{
    TestDatabase db;
    insertProducts();
    QVERIFY(addDeliveryLine(header(), vis()).outcome.isDone());
    QVERIFY(addDeliveryLine(header(), clou()).outcome.isDone());
    DeliveryHeader later = header();
    later.date = QStringLiteral("11/03/2024");
    later.truck = QStringLiteral("MAN");
    DeliveryLineEntry again = vis(300, 10000);
    again.unit = QStringLiteral("CARTON");
    // The same number and product 5 again, with a later date, another unit and another truck. The
    // product's row is rewritten in place with the new date, unit, quantity, price, amount (300 ×
    // 10000 / 100 = 30000) and truck. Product 6's row keeps the old date and truck, so these are
    // held per line.
    const AddedDeliveryLine replaced = addDeliveryLine(later, again);

    QVERIFY(replaced.outcome.isDone());
    QVERIFY(!replaced.firstLine);
    QCOMPARE(readRows(Db::bl, "select CodeProd,DateDoc,Um,Qte,Pu,Mnt,camion from fbl order by codeprod"),
        (QList<QStringList>{{"5", "11/03/2024", "CARTON", "300", "10000", "30000", "MAN"},
            {"6", "10/03/2024", "KG", "100", "1000", "1000", "VOLVO"}}));
    // The first line set the sale prices; the second price leaves them.
    QCOMPARE(
        readRows(Db::prod, "select pvd, pvg from fprod where codeprod=5"), (QList<QStringList>{{"12000", "12000"}}));
}

void TestDeliveries::otherLinesKeepTheirClient()
{
    TestDatabase db;
    insertProducts();
    insertProduct({.code = 7,
        .family = QStringLiteral("F"),
        .reference = QStringLiteral("R"),
        .designation = QStringLiteral("ECROU")});
    insertClient({.code = 1, .name = QStringLiteral("DUPONT")});
    insertClient({.code = 2, .name = QStringLiteral("MARTIN")});
    QVERIFY(addDeliveryLine(header(), vis()).outcome.isDone());
    QVERIFY(addDeliveryLine(header(), clou()).outcome.isDone());
    // A line added to the same number for client MARTIN takes client 2, while the lines already
    // stored keep client 1; the client is written on each line separately.
    QVERIFY(addDeliveryLine(header(1, QStringLiteral("MARTIN")),
        {QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("ECROU"), QString(), 100, 100})
                .outcome.isDone());
    QCOMPARE(readRows(Db::bl, "select CodeProd,Codeclient from fbl order by codeprod"),
        (QList<QStringList>{{"5", "1"}, {"6", "1"}, {"7", "2"}}));
}

void TestDeliveries::deletingLines()
{
    TestDatabase db;
    insertProducts();
    insertStoredDelivery();
    // Lines are deleted by delivery number and product code; the total then covers only the line
    // left, 18000.
    QVERIFY(deleteDeliveryLine(3, 6).isDone());
    QCOMPARE(readRows(Db::bl, "select CodeProd from fbl"), QList<QStringList>{{"5"}});
    QCOMPARE(deliveryTotal(3).value_or(-1), qint64(18000));
    // The last line goes like any other: the delivery simply has no rows left.
    QVERIFY(deleteDeliveryLine(3, 5).isDone());
    // value_or(true) makes a failed lookup fail the comparison, so the false must come from
    // deliveryExists itself.
    QCOMPARE(deliveryExists(3).value_or(true), false);
    QCOMPARE(deliveryTotal(3).value_or(-1), qint64(0));
    // No such line: nothing happens.
    QVERIFY(deleteDeliveryLine(3, 0).isDone());
}

void TestDeliveries::cancellingDeletesEveryLine()
{
    TestDatabase db;
    insertProducts();
    insertStoredDelivery();
    // A second delivery, number 4, shows that cancelling removes only the lines of number 3.
    exec(Db::bl, "insert into fbl (Numdoc,CodeProd,Mnt) values (4,5,100)");
    QCOMPARE(deliveryExists(3).value_or(false), true);
    QVERIFY(cancelDelivery(3).isDone());
    QCOMPARE(deliveryExists(3).value_or(true), false);
    QCOMPARE(readRows(Db::bl, "select Numdoc from fbl"), QList<QStringList>{{"4"}});
}

void TestDeliveries::loadingADelivery()
{
    TestDatabase db;
    insertProducts();
    insertClient({.code = 1, .name = QStringLiteral("DUPONT")});
    insertStoredDelivery();
    // The client's name is found from the code stored on the lines; fclient holds DUPONT as client
    // 1.
    const Lookup<Delivery> delivery = loadDelivery(3);

    QVERIFY(delivery.isFound());
    // The header comes from the first line as stored.
    QCOMPARE(delivery->date, QStringLiteral("02/01/2024"));
    QCOMPARE(delivery->clientName, QStringLiteral("DUPONT"));
    QCOMPARE(delivery->truck, QStringLiteral("VOLVO"));
    QCOMPARE(delivery->driver, QStringLiteral("ALI"));
    QCOMPARE(delivery->registration, QStringLiteral("123-45"));
    QCOMPARE(delivery->lines.size(), 2);
    // In the order they were entered.
    QCOMPARE(delivery->lines[0].productCode, 6);
    QCOMPARE(delivery->lines[0].designation, QStringLiteral("CLOU"));
    QCOMPARE(delivery->lines[1].designation, QStringLiteral("VIS"));
    QCOMPARE(delivery->lines[1].quantity, 150);
    QCOMPARE(delivery->lines[1].amount, 18000);
    QCOMPARE(delivery->total, 20000);

    // An unused number still gives a found delivery with no lines and a total of 0, not a failed
    // lookup.
    const Lookup<Delivery> none = loadDelivery(9);
    QVERIFY(none.isFound());
    QVERIFY(none->lines.isEmpty());
    QCOMPARE(none->total, 0);
}

void TestDeliveries::deliveryOfAMissingClient()
{
    TestDatabase db;
    // Client 8 is not in fclient, and this test inserts no products, so nothing names the added
    // line's product 77.
    insertStoredDelivery(8);
    exec(Db::bl, "insert into fbl (Numdoc,Codeclient,CodeProd) values (3,8,77)");
    const Lookup<Delivery> delivery = loadDelivery(3);
    // A client code with no stored client shows as "inconnu" instead of failing the load.
    QCOMPARE(delivery->clientName, QStringLiteral("inconnu"));
    // A product deleted since shows no designation.
    QCOMPARE(delivery->lines.size(), 3);
    QCOMPARE(delivery->lines[2].designation, QString());
}

void TestDeliveries::layoutShowsEveryControl()
{
    Tab tab;
    tab.open();
    DeliveryPage &page = tab.p();
    QCOMPARE(page.titleLabel->text(), QStringLiteral("BON DE LIVRAISON"));
    const QStringList buttons{page.printButton->text(), page.cancelDeliveryButton->text(),
        page.deleteLineButton->text(), page.newDeliveryButton->text(), page.validateButton->text()};
    QCOMPARE(buttons,
        (QStringList{
            "Imprimer", "Annuler la livraison", "Supprimer la ligne sélectionnée", "Nouvelle livraison", "Valider"}));
    QCOMPARE(page.linesList->viewport()->palette().color(QPalette::Base), QColor(237, 243, 170));
    QCOMPARE(valueByCaption(&page, QStringLiteral("TOTAL HT :")), page.totalLabel);
    QCOMPARE(page.truckEdit->accessibleName(), QStringLiteral("Camion"));
    QCOMPARE(page.registrationEdit->accessibleName(), QStringLiteral("Matricule"));
    QCOMPARE(unlabelledFields(&page), QStringList());
    // Client names and units are turned to upper case as they are typed.
    typeInto(page.clientEdit, QStringLiteral("dupont"));
    QCOMPARE(page.clientEdit->text(), QStringLiteral("DUPONT"));
    typeInto(page.unitEdit, QStringLiteral("kg"));
    QCOMPARE(page.unitEdit->text(), QStringLiteral("KG"));
}

void TestDeliveries::addingLinesThroughTheTab()
{
    Tab tab;
    insertProducts();
    // A bare stored line numbered 1 makes Nouvelle livraison propose 2.
    exec(Db::bl, "insert into fbl (Numdoc,CodeProd) values (1,6)");
    tab.open();
    DeliveryPage &page = tab.p();
    page.dateEdit->setDate(QDate(2024, 3, 10));
    click(page.newDeliveryButton);
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("2"));
    // The new number puts the input in the client field.
    QVERIFY(page.clientEdit->hasFocus());
    typeInto(page.clientEdit, QStringLiteral("DUPONT"));
    typeInto(page.truckEdit, QStringLiteral("VOLVO"));
    addLine(page, QStringLiteral("OUTILS"), QStringLiteral("V-6"), QStringLiteral("VIS"), QStringLiteral("2"),
        QStringLiteral("150"));

    QCOMPARE(tab.db.dialogs.messages(), QStringList());
    // With no client stored, DUPONT is created as client 1; the typed "2" and "150" are stored as
    // 200 and 15000, for an amount of 30000.
    QCOMPARE(readRows(Db::bl, "select Numdoc,Codeclient,CodeProd,Um,Qte,Pu,Mnt,camion from fbl where numdoc=2"),
        (QList<QStringList>{{"2", "1", "5", "U", "200", "15000", "30000", "VOLVO"}}));
    // The list shows the product code first, then values in units with two decimals.
    QCOMPARE(rowTexts(page.linesList, 0), (QStringList{"5", "VIS", "U", "2.00", "150.00", "300.00"}));
    QCOMPARE(page.linesList->topLevelItem(0)->textAlignment(0), int(Qt::AlignCenter));
    QCOMPARE(page.linesList->topLevelItem(0)->textAlignment(5), int(Qt::AlignRight | Qt::AlignVCenter));
    // The formatted sum followed by one blank.
    QCOMPARE(page.totalLabel->text(), QStringLiteral("300.00 "));
    // Listed with its first line.
    QCOMPARE(itemsOf(page.numberBox), (QStringList{"1", "2"}));
    // Ready for the next line: the unit and the transport stay, the input is in "Désignation:".
    QCOMPARE(page.designationEdit->text(), QString());
    QCOMPARE(page.familyEdit->text(), QString());
    QCOMPARE(page.unitPriceEdit->text(), QString());
    QCOMPARE(page.unitEdit->text(), QStringLiteral("U"));
    QCOMPARE(page.truckEdit->text(), QStringLiteral("VOLVO"));
    QVERIFY(page.designationEdit->hasFocus());

    // The typed "1 000" and "1,5" read as 1000.00 and 1.50: 100000 × 150 / 100 = 150000, so the
    // total is 300.00 + 1500.00.
    addLine(page, QStringLiteral("OUTILS"), QStringLiteral("C-2"), QStringLiteral("CLOU"), QStringLiteral("1 000"),
        QStringLiteral("1,5"));
    QCOMPARE(page.linesList->topLevelItemCount(), 2);
    QCOMPARE(page.totalLabel->text(), QStringLiteral("1 800.00 "));
    // The number is listed once, not once per line.
    QCOMPARE(itemsOf(page.numberBox), (QStringList{"1", "2"}));
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("2"));

    // The same product again replaces its row.
    addLine(page, QStringLiteral("OUTILS"), QStringLiteral("V-6"), QStringLiteral("VIS"), QStringLiteral("1"),
        QStringLiteral("100"));
    // Product 5's row now reads 1.00 at 100.00, and the total drops to 100.00 + 1500.00 = 1600.00.
    QCOMPARE(page.linesList->topLevelItemCount(), 2);
    QCOMPARE(rowTexts(page.linesList, 0), (QStringList{"5", "VIS", "U", "1.00", "100.00", "100.00"}));
    QCOMPARE(page.totalLabel->text(), QStringLiteral("1 600.00 "));
}

void TestDeliveries::typedNumberIsListedInItsPlace_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("listed");
    // The stored numbers are 4 and 6. A typed number is listed once its first line is saved, in
    // numeric order among them.
    QTest::newRow("inside the range") << "5" << QStringList{"4", "5", "6"};
    QTest::newRow("below the range") << "2" << QStringList{"2", "4", "5", "6"};
    QTest::newRow("beyond the range") << "9" << QStringList{"4", "5", "6", "9"};
}

void TestDeliveries::typedNumberIsListedInItsPlace()
{
    QFETCH(QString, number);
    QFETCH(QStringList, listed);
    Tab tab;
    insertProducts();
    exec(Db::bl, "insert into fbl (Numdoc,CodeProd) values (4,6),(6,6)");
    tab.open();
    DeliveryPage &page = tab.p();
    // Typed into the box's text, not chosen from its items.
    typeInto(page.numberBox, number);
    typeInto(page.clientEdit, QStringLiteral("DUPONT"));
    addLine(page, QStringLiteral("OUTILS"), QStringLiteral("V-6"), QStringLiteral("VIS"), QStringLiteral("2"),
        QStringLiteral("150"));
    QCOMPARE(tab.db.dialogs.messages(), QStringList());
    QCOMPARE(itemsOf(page.numberBox), listed);
    QCOMPARE(page.numberBox->currentText(), number);
}

void TestDeliveries::returnOnThePriceAddsTheLine()
{
    Tab tab;
    insertProducts();
    tab.open();
    DeliveryPage &page = tab.p();
    click(page.newDeliveryButton);
    // Return moves the input on: from the client to the designation, then through unit, quantity
    // and price. Return on the price saves the line as Valider does.
    typeAndReturn(page.clientEdit, QStringLiteral("DUPONT"));
    QVERIFY(page.designationEdit->hasFocus());
    // Return in "Désignation:" finds the product and shows its family, reference and unit.
    typeAndReturn(page.designationEdit, QStringLiteral("CLOU"));
    QCOMPARE(page.familyEdit->text(), QStringLiteral("OUTILS"));
    QCOMPARE(page.referenceEdit->text(), QStringLiteral("C-2"));
    // The unit comes from the product (KG), not the U that typeLine would type.
    QCOMPARE(page.unitEdit->text(), QStringLiteral("KG"));
    QVERIFY(page.unitEdit->hasFocus());
    pressReturn(page.unitEdit);
    typeAndReturn(page.quantityEdit, QStringLiteral("3"));
    typeAndReturn(page.unitPriceEdit, QStringLiteral("9"));

    QCOMPARE(tab.db.dialogs.messages(), QStringList());
    // 3 at 9 is 300 at 900 in hundredths, an amount of 300 × 900 / 100 = 2700.
    QCOMPARE(readRows(Db::bl, "select CodeProd,Um,Qte,Pu,Mnt from fbl"),
        (QList<QStringList>{{"6", "KG", "300", "900", "2700"}}));
    QCOMPARE(page.totalLabel->text(), QStringLiteral("27.00 "));
}

void TestDeliveries::refusalIsShownAndTheLineStays()
{
    Tab tab;
    insertProducts();
    tab.open();
    DeliveryPage &page = tab.p();
    click(page.newDeliveryButton);
    // The client would be new, but the unknown product refuses the line before any client is
    // created.
    typeInto(page.clientEdit, QStringLiteral("NOUVEAU"));
    addLine(page, QStringLiteral("OUTILS"), QStringLiteral("X-1"), QStringLiteral("VIS"), QStringLiteral("2"),
        QStringLiteral("150"));

    QCOMPARE(tab.db.dialogs.messages(), QStringList{QStringLiteral("Erreur|") + unknownProduct});
    QCOMPARE(readRows(Db::client, "select * from fclient"), QList<QStringList>());
    QCOMPARE(page.linesList->topLevelItemCount(), 0);
    // No line was stored, so the number is not listed.
    QCOMPARE(itemsOf(page.numberBox), QStringList());
    // The typed line stays for the user to correct.
    QCOMPARE(page.referenceEdit->text(), QStringLiteral("X-1"));
    QCOMPARE(page.quantityEdit->text(), QStringLiteral("2"));

    // Cleared so the next message is checked on its own.
    tab.db.dialogs.clear();
    // Text that is not a number is refused with the number message.
    typeInto(page.numberBox, QStringLiteral("abc"));
    click(page.validateButton);
    QCOMPARE(tab.db.dialogs.messages(), QStringList{QStringLiteral("Erreur|") + badNumber});
}

void TestDeliveries::choosingANumberShowsTheDelivery()
{
    Tab tab;
    insertProducts();
    insertClient({.code = 1, .name = QStringLiteral("DUPONT")});
    insertStoredDelivery();
    tab.open();
    DeliveryPage &page = tab.p();
    QCOMPARE(itemsOf(page.numberBox), QStringList{"3"});
    // Something half typed goes.
    typeInto(page.designationEdit, QStringLiteral("VIS"));
    // Choosing from the list loads the delivery: the header from its first line, the lines in
    // entry order, and the number into the shared values' documentNumber.
    chooseFromList(page.numberBox, 0);

    QCOMPARE(page.numberBox->currentText(), QStringLiteral("3"));
    QCOMPARE(page.dateEdit->date(), QDate(2024, 1, 2));
    QCOMPARE(page.clientEdit->text(), QStringLiteral("DUPONT"));
    QCOMPARE(page.truckEdit->text(), QStringLiteral("VOLVO"));
    QCOMPARE(page.driverEdit->text(), QStringLiteral("ALI"));
    QCOMPARE(page.registrationEdit->text(), QStringLiteral("123-45"));
    QCOMPARE(page.designationEdit->text(), QString());
    QCOMPARE(allRows(page.linesList),
        (QList<QStringList>{
            {"6", "CLOU", "KG", "2.00", "10.00", "20.00"}, {"5", "VIS", "U", "1.50", "120.00", "180.00"}}));
    QCOMPARE(page.totalLabel->text(), QStringLiteral("200.00 "));
    QCOMPARE(tab.values.documentNumber, QStringLiteral("3"));
    QCOMPARE(tab.db.dialogs.messages(), QStringList());
}

void TestDeliveries::typingANumberLoadsNothing()
{
    Tab tab;
    insertProducts();
    insertStoredDelivery();
    tab.open();
    DeliveryPage &page = tab.p();
    // Typing the number and leaving the box by Return or Tab loads nothing; only choosing from the
    // list does.
    typeAndReturn(page.numberBox, QStringLiteral("3"));
    QTest::keyClick(page.numberBox, Qt::Key_Tab);
    QCOMPARE(page.linesList->topLevelItemCount(), 0);
    QCOMPARE(page.clientEdit->text(), QString());
}

void TestDeliveries::deletingTheChosenLine()
{
    Tab tab;
    insertProducts();
    insertClient({.code = 1, .name = QStringLiteral("DUPONT")});
    insertStoredDelivery();
    tab.open();
    DeliveryPage &page = tab.p();
    chooseFromList(page.numberBox, 0);
    // Clicking a row fills the line fields with that line, amount included.
    clickRow(page.linesList, 0);
    QCOMPARE(page.designationEdit->text(), QStringLiteral("CLOU"));
    QCOMPARE(page.amountEdit->text(), QStringLiteral("20.00"));
    click(page.deleteLineButton);

    QCOMPARE(tab.db.dialogs.messages(), QStringList());
    QCOMPARE(readRows(Db::bl, "select CodeProd from fbl"), QList<QStringList>{{"5"}});
    QCOMPARE(columnTexts(page.linesList, 0), QStringList{"5"});
    QCOMPARE(page.totalLabel->text(), QStringLiteral("180.00 "));
    for (QLineEdit *field : {page.familyEdit, page.referenceEdit, page.designationEdit, page.unitEdit,
             page.quantityEdit, page.unitPriceEdit, page.amountEdit})
        QCOMPARE(field->text(), QString());

    // The last line by its designation: the delivery has no rows left, its number stays listed.
    typeInto(page.designationEdit, QStringLiteral("VIS"));
    click(page.deleteLineButton);
    QCOMPARE(readRows(Db::bl, "select count(*) from fbl"), QList<QStringList>{{"0"}});
    QCOMPARE(page.linesList->topLevelItemCount(), 0);
    QCOMPARE(page.totalLabel->text(), QStringLiteral("0.00 "));
    QCOMPARE(itemsOf(page.numberBox), QStringList{"3"});
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("3"));
}

void TestDeliveries::cancelAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void TestDeliveries::cancelAsksFirst()
{
    QFETCH(bool, yes);
    Tab tab;
    insertProducts();
    insertClient({.code = 1, .name = QStringLiteral("DUPONT")});
    insertStoredDelivery();
    tab.open();
    DeliveryPage &page = tab.p();
    chooseFromList(page.numberBox, 0);
    // The recorded dialogs will answer the coming yes/no question with this row's answer.
    tab.db.dialogs.answerYesNo(yes);
    click(page.cancelDeliveryButton);

    QCOMPARE(tab.db.dialogs.shown.size(), 1);
    QCOMPARE(tab.db.dialogs.shown[0].kind, QStringLiteral("yesno"));
    QCOMPARE(tab.db.dialogs.shown[0].title, QStringLiteral("Confirmation"));
    QCOMPARE(tab.db.dialogs.shown[0].text, QStringLiteral("Etes-vous sûr de vouloir annuler cette livraison ?"));
    // Yes deletes both stored lines; no leaves them.
    QCOMPARE(readRows(Db::bl, "select count(*) from fbl"), QList<QStringList>{{yes ? "0" : "2"}});
    // Either way the tab still shows the lines, and the number stays listed.
    QCOMPARE(page.linesList->topLevelItemCount(), 2);
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("3"));
    QCOMPARE(itemsOf(page.numberBox), QStringList{"3"});
    // The client stays.
    QCOMPARE(readRows(Db::client, "select count(*) from fclient"), QList<QStringList>{{"1"}});

    // Nothing (left) to cancel: no question.
    tab.db.dialogs.clear();
    typeInto(page.numberBox, QStringLiteral("8"));
    click(page.cancelDeliveryButton);
    QCOMPARE(tab.db.dialogs.shown.size(), 0);
}

void TestDeliveries::transportValuesAreOfferedBack()
{
    Tab tab;
    insertProducts();
    tab.open();
    DeliveryPage &page = tab.p();
    click(page.newDeliveryButton);
    typeInto(page.clientEdit, QStringLiteral("DUPONT"));
    typeInto(page.truckEdit, QStringLiteral("VOLVO"));
    typeInto(page.driverEdit, QStringLiteral("ALI"));
    typeInto(page.registrationEdit, QStringLiteral("123-45"));
    addLine(page, QStringLiteral("OUTILS"), QStringLiteral("V-6"), QStringLiteral("VIS"), QStringLiteral("2"),
        QStringLiteral("150"));
    QCOMPARE(tab.db.dialogs.messages(), QStringList());

    click(page.newDeliveryButton);
    // A new delivery clears the transport fields, leaving the completers as the only source of the
    // earlier values.
    QCOMPARE(page.truckEdit->text(), QString());
    for (QLineEdit *field : {page.truckEdit, page.driverEdit, page.registrationEdit}) {
        field->setFocus();
        // Each field gets the first character of its earlier value: v, a or 1.
        QTest::keyClicks(field,
            field == page.truckEdit        ? QStringLiteral("v")
                : field == page.driverEdit ? QStringLiteral("a")
                                           : QStringLiteral("1"));
        const QAbstractItemModel *proposals = field->completer()->completionModel();
        // One proposal per field: the value recorded with the first delivery.
        QCOMPARE(proposals->rowCount(), 1);
    }
    QCOMPARE(page.truckEdit->completer()->currentCompletion(), QStringLiteral("VOLVO"));
    QCOMPARE(page.registrationEdit->completer()->currentCompletion(), QStringLiteral("123-45"));
}

QTEST_MAIN(TestDeliveries)
#include "tst_deliveries.moc"
