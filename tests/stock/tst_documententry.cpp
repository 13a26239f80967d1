/*
 * Qt Test suite for DocumentEntry, the component behind the reception, delivery, invoice and
 * regularisation pages. Typing in the partner, family, reference or designation fields fills a
 * selection list from the test database. Choosing a row copies the product or partner into the
 * widgets and into CurrentValues. Return moves focus along a fixed chain, and the last Return adds
 * a line. Each test opens a TestDatabase first, seeds rows, and builds either a real page through
 * buildPage or the bare EntryForm. It then drives the widgets with QTest key and mouse events and
 * reads results back from the widgets, the shared CurrentValues and the form's counting hooks.
 */
#include "common/conversions.h"
#include "common/returnkeys.h"
#include "common/widgets.h"
#include "documents/documententry.h"
#include "driving.h"
#include "invoicing/invoicepage.h"
#include "records.h"
#include "stock/deliverypage.h"
#include "stock/receptionpage.h"
#include "stock/regularisationpage.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// A bare document form: the entry component on its own widgets, with hooks that count.
class EntryForm : public QWidget {
public:
    // Builds one of two layouts. Regularisation gets exit quantity and observations; every other
    // document gets partner, unit, price, amount and payment widgets. Fields not needed by the
    // chosen layout are never assigned here. DocumentEntry is constructed only after every widget
    // and hook in fields is set, and its Return handling is then bound through keys.
    explicit EntryForm(bool regularisation)
    {
        // Places line edits in one column, 30 pixels apart by row, so row 5 (quantity) sits at y =
        // 160.
        const auto field = [this](int row) {
            auto *edit = new QLineEdit(this);
            edit->setGeometry(10, 10 + row * 30, 200, 24);
            return edit;
        };
        fields.numberBox = new QComboBox(this);
        fields.numberBox->setEditable(true);
        // NoInsert keeps typed numbers out of the item list. Clearing the edit text makes the box
        // start empty instead of showing the first item.
        fields.numberBox->setInsertPolicy(QComboBox::NoInsert);
        fields.numberBox->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        fields.numberBox->setEditText(QString());
        fields.numberBox->setGeometry(220, 10, 100, 24);
        // Records the combo text at the moment the entry asks to show a document, so tests can
        // tell a list choice from a typed number.
        fields.showDocument = [this] { shownNumbers << fields.numberBox->currentText(); };
        fields.dateEdit = new QDateEdit(this);
        fields.dateEdit->setGeometry(220, 40, 100, 24);
        // Only document layouts have a partner, and here it is always a client.
        if (!regularisation) {
            fields.partnerEdit = field(0);
            fields.partner = PartnerKind::Client;
        }
        fields.familyEdit = field(1);
        fields.referenceEdit = field(2);
        fields.designationEdit = field(3);
        fields.quantityEdit = field(5);
        // Regularisation leaves row 4 empty and uses rows 6 and 7 for exit quantity and
        // observations. Documents use them for unit price and amount.
        if (regularisation) {
            fields.exitQuantityEdit = field(6);
            fields.observationsEdit = field(7);
        } else {
            fields.unitEdit = field(4);
            fields.unitPriceEdit = field(6);
            fields.amountEdit = field(7);
            fields.paymentModeEdit = field(8);
            // One radio button per payment mode text, stacked 24 pixels apart. Option i is later
            // expected to write text i into the payment mode field.
            for (int i = 0; i < paymentModeTexts.size(); ++i) {
                auto *option = new QRadioButton(QStringLiteral("option"), this);
                option->setGeometry(220, 100 + i * 24, 100, 20);
                fields.paymentOptions << option;
            }
            // Counts how often the entry runs its after-payment step, so a test can check it runs
            // exactly once per click.
            fields.afterPaymentOption = [this] { ++optionRuns; };
        }
        fields.selectionList = new QTreeWidget(this);
        fields.selectionList->setColumnCount(2);
        fields.selectionList->setGeometry(330, 10, 250, 150);
        // Snapshots quantity and unit price from CurrentValues when the entry adds a line, showing
        // what those values held at the final Return.
        fields.addLine = [this] { addedLines << QStringList{values.quantity, values.unitPrice}; };
        entry = new DocumentEntry(fields, values, this);
        entry->registerReturnKeys(keys);
        resize(600, 320);
    }

    // Shared with the entry, which writes chosen and typed values here.
    CurrentValues values;
    DocumentFields fields;
    ReturnKeys keys;
    DocumentEntry *entry;
    // One element per addLine call, each holding quantity then unit price.
    QList<QStringList> addedLines;
    QStringList shownNumbers;
    int optionRuns = 0;
};

// Clients and suppliers whose names start alike in any case.
void insertPartners()
{
    // Codes 1 to 4 serve both as supplier and client. "ADU" contains "du" but does not start with
    // it, so a lookup of "du" is expected to list only the other three, whatever their case.
    for (const auto &[code, name] : {std::pair{1, "Dupont"}, {2, "DUBOIS"}, {3, "durand sa"}, {4, "ADU"}}) {
        insertSupplier({.code = code, .name = QString::fromLatin1(name)});
        insertClient({.code = code, .name = QString::fromLatin1(name)});
    }
}

// A product sold wholesale at 9.75 unless told otherwise.
void addProduct(qint64 code, const QString &family, const QString &reference, const QString &designation,
    const QString &unit = QStringLiteral("u"), qint64 wholesalePrice = 975)
{
    // Prices are whole hundredths, so the default 975 is shown as 9.75.
    insertProduct(ProductRecord{.code = code,
        .family = family,
        .reference = reference,
        .designation = designation,
        .unit = unit,
        .wholesalePrice = wholesalePrice});
}

// Pages are found by kind in the data tables.
enum class Page { Reception, Delivery, Invoice, Regularisation };

// Widgets of a real page under common names. Pointers the page lacks are nullptr. Unit is a plain
// QWidget because reception exposes a unit box where other pages expose a line edit.
struct PageFields {
    QWidget *page;
    QLineEdit *partner;
    QLineEdit *family;
    QLineEdit *reference;
    QLineEdit *designation;
    QWidget *unit;
    QLineEdit *quantity;
    QLineEdit *unitPrice;
    QTreeWidget *selection;
};

// Creates the page without a parent, so the caller owns it. Regularisation has no partner, unit or
// unit price, and its quantity is the entry quantity field.
PageFields buildPage(Page kind, CurrentValues &values)
{
    switch (kind) {
    case Page::Reception: {
        auto *page = new ReceptionPage(values);
        return {page, page->supplierEdit, page->familyEdit, page->referenceEdit, page->designationEdit, page->unitBox,
            page->quantityEdit, page->unitPriceEdit, page->selectionList};
    }
    case Page::Delivery: {
        auto *page = new DeliveryPage(values);
        return {page, page->clientEdit, page->familyEdit, page->referenceEdit, page->designationEdit, page->unitEdit,
            page->quantityEdit, page->unitPriceEdit, page->selectionList};
    }
    case Page::Invoice: {
        auto *page = new InvoicePage(InvoiceKind::Sales, values);
        return {page, page->clientEdit, page->familyEdit, page->referenceEdit, page->designationEdit, page->unitEdit,
            page->quantityEdit, page->unitPriceEdit, page->selectionList};
    }
    case Page::Regularisation: {
        auto *page = new RegularisationPage(values);
        return {page, nullptr, page->familyEdit, page->referenceEdit, page->designationEdit, nullptr,
            page->entryQuantityEdit, nullptr, page->selectionList};
    }
    }
    // Reached only by a value outside the four kinds; every pointer is then null.
    return {};
}

} // namespace

// Lets Page travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(Page)

class TestDocumentEntry : public QObject {
    Q_OBJECT

private slots:
    void partnersOfferedAsTyped_data();
    void partnersOfferedAsTyped();
    void familiesAndReferencesOfferedOnce_data();
    void familiesAndReferencesOfferedOnce();
    void emptyFieldOffersNothing();
    void focusRefillsTheList();
    void choosingAProduct_data();
    void choosingAProduct();
    void choosingFamilyThenReference();
    void choosingAPartner_data();
    void choosingAPartner();
    void choosingAClientShowsDetailsOnInvoices();
    void returnWalksTheChain_data();
    void returnWalksTheChain();
    void returnInDesignationLooksTheProductUp();
    void unknownDesignationLeavesFields();
    void choosingALine_data();
    void choosingALine();
    void paymentOptionsWriteTheirTexts_data();
    void paymentOptionsWriteTheirTexts();
    void numberChosenFromListShowsDocument();
    void typedNumberLoadsNothing();
    void dateChangeIsCopied();
    void returnInSelectionListChooses();
};

// Expected rows are upper-cased and ordered by name: DUBOIS, DUPONT, DURAND SA. Receptions and
// deliveries show the code first. Invoices put the name in the first column and leave the second
// empty. The mode is the lookupMode the entry is expected to set.
void TestDocumentEntry::partnersOfferedAsTyped_data()
{
    QTest::addColumn<Page>("page");
    QTest::addColumn<QList<QStringList>>("offered");
    QTest::addColumn<QString>("mode");
    const QList<QStringList> withCodes{{"2", "DUBOIS"}, {"1", "DUPONT"}, {"3", "DURAND SA"}};
    QTest::newRow("suppliers on receptions") << Page::Reception << withCodes << "FOUR";
    QTest::newRow("clients on deliveries") << Page::Delivery << withCodes << "CLIENT";
    QTest::newRow("clients on invoices, one column")
        << Page::Invoice << QList<QStringList>{{"DUBOIS", ""}, {"DUPONT", ""}, {"DURAND SA", ""}} << "CLIENT";
}

// Typing "du" into the partner field must list the three matching partners, set lookupMode and
// show no dialog.
void TestDocumentEntry::partnersOfferedAsTyped()
{
    QFETCH(Page, page);
    QFETCH(QList<QStringList>, offered);
    QFETCH(QString, mode);
    TestDatabase db;
    insertPartners();
    CurrentValues values;
    const PageFields fields = buildPage(page, values);
    // Deletes the parentless page when the test ends, including when a QCOMPARE returns early.
    std::unique_ptr<QWidget> owner(fields.page);

    QTest::keyClicks(fields.partner, QStringLiteral("du"));

    QCOMPARE(allRows(fields.selection), offered);
    QCOMPARE(values.lookupMode, mode);
    QVERIFY(db.dialogs.shown.isEmpty());
}

// Each expected value sits in the second column, sorted, with an empty first column.
void TestDocumentEntry::familiesAndReferencesOfferedOnce_data()
{
    QTest::addColumn<bool>("family");
    QTest::addColumn<QList<QStringList>>("offered");
    QTest::addColumn<QString>("mode");
    QTest::newRow("families") << true << QList<QStringList>{{"", "OPTIQUE"}, {"", "OUTILS"}} << "FAM";
    QTest::newRow("references") << false << QList<QStringList>{{"", "OR-1"}, {"", "OR-2"}} << "REF";
}

// "o" matches families OUTILS and OPTIQUE but not PEINTURE. OUTILS is stored three times and OR-1
// and OR-2 twice each, yet each must be listed once.
void TestDocumentEntry::familiesAndReferencesOfferedOnce()
{
    QFETCH(bool, family);
    QFETCH(QList<QStringList>, offered);
    QFETCH(QString, mode);
    TestDatabase db;
    addProduct(1, QStringLiteral("OUTILS"), QStringLiteral("OR-2"), QStringLiteral("MARTEAU"));
    addProduct(2, QStringLiteral("OUTILS"), QStringLiteral("OR-1"), QStringLiteral("PINCE"));
    addProduct(3, QStringLiteral("OPTIQUE"), QStringLiteral("OR-1"), QStringLiteral("LOUPE"));
    addProduct(4, QStringLiteral("PEINTURE"), QStringLiteral("PX"), QStringLiteral("ROULEAU"));
    addProduct(5, QStringLiteral("OUTILS"), QStringLiteral("OR-2"), QStringLiteral("TENAILLE"));
    CurrentValues values;
    DeliveryPage page(values);

    QTest::keyClicks(family ? page.familyEdit : page.referenceEdit, QStringLiteral("o"));

    QCOMPARE(allRows(page.selectionList), offered);
    QCOMPARE(values.lookupMode, mode);
}

// lookupMode starts at a different value so the test can see typing "m" replace it. Deleting the
// only character empties the field, yet the one row and the mode stay.
void TestDocumentEntry::emptyFieldOffersNothing()
{
    TestDatabase db;
    addProduct(1, QStringLiteral("OUTILS"), QStringLiteral("R"), QStringLiteral("MARTEAU"));
    CurrentValues values;
    values.lookupMode = QStringLiteral("CLIENT");
    DeliveryPage page(values);
    QTest::keyClicks(page.designationEdit, QStringLiteral("m"));
    QCOMPARE(page.selectionList->topLevelItemCount(), 1);

    QTest::keyClick(page.designationEdit, Qt::Key_Backspace);

    // Emptying the field leaves the list as it was.
    QCOMPARE(page.selectionList->topLevelItemCount(), 1);
    QCOMPARE(values.lookupMode, QStringLiteral("PROD"));
}

// Both fields hold "MAR" before the page is shown. Focus alone must refill the list from the
// focused field: the client MARTIN for the client field, the product MARTEAU for the designation
// field.
void TestDocumentEntry::focusRefillsTheList()
{
    TestDatabase db;
    addProduct(1, QStringLiteral("OUTILS"), QStringLiteral("R"), QStringLiteral("MARTEAU"));
    exec(Db::client, "insert into fclient (Codeclient,client) values (1,'MARTIN')");
    CurrentValues values;
    DeliveryPage page(values);
    page.clientEdit->setText(QStringLiteral("MAR"));
    page.designationEdit->setText(QStringLiteral("MAR"));
    // Shown and active so that setFocus really moves focus and the entry sees focus changes.
    showActive(&page);

    page.clientEdit->setFocus();
    QCOMPARE(allRows(page.selectionList), (QList<QStringList>{{"1", "MARTIN"}}));
    page.designationEdit->setFocus();
    QCOMPARE(allRows(page.selectionList), (QList<QStringList>{{"1", "MARTEAU"}}));
    QCOMPARE(values.lookupMode, QStringLiteral("PROD"));
}

// wholesalePrice is converted with toInteger before storing. shownPrice is how the page writes it:
// 975 gives 9.75, 50 gives .50 with no leading zero, and 123456 gives 1234.56. Invoices are
// expected to leave productCode empty. Regularisation has no price field, so its empty shownPrice
// is never compared.
void TestDocumentEntry::choosingAProduct_data()
{
    QTest::addColumn<Page>("page");
    QTest::addColumn<QString>("wholesalePrice");
    QTest::addColumn<QString>("shownPrice");
    QTest::addColumn<QString>("productCode");
    QTest::addColumn<QString>("stored");
    const QString mixedCase = QStringLiteral("Vis a bois");
    QTest::newRow("reception, by code") << Page::Reception << "975"
                                        << "9.75"
                                        << "12" << mixedCase;
    QTest::newRow("delivery, by code") << Page::Delivery << "975"
                                       << "9.75"
                                       << "12" << mixedCase;
    QTest::newRow("small price keeps its digits") << Page::Delivery << "50"
                                                  << ".50"
                                                  << "12" << mixedCase;
    // The invoice tabs look the product up by the designation as shown, in capitals.
    QTest::newRow("invoice, by designation") << Page::Invoice << "123456"
                                             << "1234.56"
                                             << ""
                                             << "VIS A BOIS";
    QTest::newRow("regularisation, no price") << Page::Regularisation << "975"
                                              << ""
                                              << "12" << mixedCase;
}

// Only product 12 starts with "vis", so exactly one row appears. Clicking it must fill every field
// in capitals, clear the list, focus quantity and copy the designation, code and family into
// CurrentValues.
void TestDocumentEntry::choosingAProduct()
{
    QFETCH(Page, page);
    QFETCH(QString, wholesalePrice);
    QFETCH(QString, shownPrice);
    QFETCH(QString, productCode);
    QFETCH(QString, stored);
    TestDatabase db;
    // MARTEAU is a distractor that must not match "vis".
    addProduct(
        11, QStringLiteral("OUTILS"), QStringLiteral("A1"), QStringLiteral("MARTEAU"), QStringLiteral("pce"), 100);
    addProduct(
        12, QStringLiteral("QUINC"), QStringLiteral("vx-8"), stored, QStringLiteral("bte"), toInteger(wholesalePrice));
    CurrentValues values;
    const PageFields fields = buildPage(page, values);
    std::unique_ptr<QWidget> owner(fields.page);
    showActive(fields.page);

    QTest::keyClicks(fields.designation, QStringLiteral("vis"));
    QCOMPARE(fields.selection->topLevelItemCount(), 1);
    clickRow(fields.selection, 0);

    QCOMPARE(fields.designation->text(), QStringLiteral("VIS A BOIS"));
    QCOMPARE(fields.family->text(), QStringLiteral("QUINC"));
    QCOMPARE(fields.reference->text(), QStringLiteral("VX-8"));
    // Skipped on regularisation, where buildPage returns null for unit and unit price.
    if (fields.unit)
        QCOMPARE(unitText(fields.unit), QStringLiteral("BTE"));
    if (fields.unitPrice)
        QCOMPARE(fields.unitPrice->text(), shownPrice);
    QCOMPARE(fields.selection->topLevelItemCount(), 0);
    QVERIFY(fields.quantity->hasFocus());
    QCOMPARE(values.designation, QStringLiteral("VIS A BOIS"));
    QCOMPARE(values.productCode, productCode);
    QCOMPARE(values.family, QStringLiteral("QUINC"));
}

// productCode starts as 99 to show that choosing a family clears it. Each choice then empties the
// list and moves focus one step: family to reference, then reference to designation.
void TestDocumentEntry::choosingFamilyThenReference()
{
    TestDatabase db;
    addProduct(1, QStringLiteral("OUTILS"), QStringLiteral("R-1"), QStringLiteral("MARTEAU"));
    CurrentValues values;
    values.productCode = QStringLiteral("99");
    DeliveryPage page(values);
    showActive(&page);

    QTest::keyClicks(page.familyEdit, QStringLiteral("ou"));
    clickRow(page.selectionList, 0);
    QCOMPARE(page.familyEdit->text(), QStringLiteral("OUTILS"));
    QCOMPARE(values.family, QStringLiteral("OUTILS"));
    QVERIFY(values.productCode.isEmpty());
    QCOMPARE(page.selectionList->topLevelItemCount(), 0);
    QVERIFY(page.referenceEdit->hasFocus());

    QTest::keyClicks(page.referenceEdit, QStringLiteral("r"));
    clickRow(page.selectionList, 0);
    QCOMPARE(page.referenceEdit->text(), QStringLiteral("R-1"));
    QCOMPARE(values.reference, QStringLiteral("R-1"));
    QVERIFY(page.designationEdit->hasFocus());
}

void TestDocumentEntry::choosingAPartner_data()
{
    QTest::addColumn<Page>("page");
    QTest::newRow("supplier") << Page::Reception;
    QTest::newRow("client") << Page::Delivery;
}

// "dup" matches only DUPONT (code 1). Choosing it fills name and code and jumps focus past family
// and reference to designation.
void TestDocumentEntry::choosingAPartner()
{
    QFETCH(Page, page);
    TestDatabase db;
    insertPartners();
    CurrentValues values;
    const PageFields fields = buildPage(page, values);
    std::unique_ptr<QWidget> owner(fields.page);
    showActive(fields.page);

    QTest::keyClicks(fields.partner, QStringLiteral("dup"));
    clickRow(fields.selection, 0);

    QCOMPARE(fields.partner->text(), QStringLiteral("DUPONT"));
    QCOMPARE(values.partnerName, QStringLiteral("DUPONT"));
    QCOMPARE(values.partnerCode, QStringLiteral("1"));
    QCOMPARE(fields.selection->topLevelItemCount(), 0);
    QVERIFY(fields.designation->hasFocus());
}

// On a proforma invoice, choosing a client also fills the address and registration fields.
// Telephone and the Si column reach only CurrentValues, the latter as partnerInitialBalance.
void TestDocumentEntry::choosingAClientShowsDetailsOnInvoices()
{
    TestDatabase db;
    exec(Db::client,
        "insert into fclient (Codeclient,client,Ad,Tel,Rc,Mf,Art,Nis,Si) values "
        "(7,'SARL NOUR','12 rue X','021','RC9','MF9','ART9','NIS9','5000')");
    CurrentValues values;
    InvoicePage page(InvoiceKind::Proforma, values);
    showActive(&page);

    QTest::keyClicks(page.clientEdit, QStringLiteral("sarl"));
    clickRow(page.selectionList, 0);

    QCOMPARE(page.clientEdit->text(), QStringLiteral("SARL NOUR"));
    const QStringList shown{page.addressEdit->text(), page.rcEdit->text(), page.mfEdit->text(),
        page.articleEdit->text(), page.nisEdit->text()};
    QCOMPARE(shown, (QStringList{"12 rue X", "RC9", "MF9", "ART9", "NIS9"}));
    QCOMPARE(values.partnerCode, QStringLiteral("7"));
    QCOMPARE(values.partnerTelephone, QStringLiteral("021"));
    QCOMPARE(values.partnerInitialBalance, QStringLiteral("5000"));
    QVERIFY(page.designationEdit->hasFocus());
}

// Runs the chain on both EntryForm layouts.
void TestDocumentEntry::returnWalksTheChain_data()
{
    QTest::addColumn<bool>("regularisation");
    QTest::newRow("document tabs") << false;
    QTest::newRow("regularisation tab") << true;
}

// Return in the partner field jumps straight to designation. The chain walk then starts from
// family. keyClicks sends text to a widget without moving focus, so reference, quantity and price
// get text while family keeps focus.
void TestDocumentEntry::returnWalksTheChain()
{
    QFETCH(bool, regularisation);
    TestDatabase db;
    EntryForm form(regularisation);
    showActive(&form);
    const DocumentFields &f = form.fields;
    // Document tabs pass through unit to unit price. Regularisation passes through quantity and
    // exit quantity to observations.
    const QList<QWidget *> chain = regularisation ? QList<QWidget *>{f.familyEdit, f.referenceEdit, f.designationEdit,
                                       f.quantityEdit, f.exitQuantityEdit, f.observationsEdit}
                                                  : QList<QWidget *>{f.familyEdit, f.referenceEdit, f.designationEdit,
                                                      f.unitEdit, f.quantityEdit, f.unitPriceEdit};
    if (!regularisation) {
        f.partnerEdit->setFocus();
        QTest::keyClick(f.partnerEdit, Qt::Key_Return);
        QVERIFY(f.designationEdit->hasFocus());
    }
    f.familyEdit->setFocus();
    QTest::keyClicks(f.referenceEdit, QStringLiteral("R-9"));
    QTest::keyClicks(f.quantityEdit, QStringLiteral("2"));
    if (!regularisation)
        QTest::keyClicks(f.unitPriceEdit, QStringLiteral("1.5"));
    // Stops one short of the end: six widgets take five Returns here, each moving focus on without
    // adding a line.
    for (int i = 0; i + 1 < chain.size(); ++i) {
        // The message is the step index, to show which hop failed.
        QVERIFY2(chain[i]->hasFocus(), qPrintable(QString::number(i)));
        QTest::keyClick(chain[i], Qt::Key_Return);
        QVERIFY2(chain[i + 1]->hasFocus(), qPrintable(QString::number(i)));
        QVERIFY(form.addedLines.isEmpty());
    }
    // Walking past the reference field has copied its typed text into CurrentValues.
    QCOMPARE(form.values.reference, QStringLiteral("R-9"));

    // Only this last Return adds a line. It carries quantity "2" and unit price "1.5", or an empty
    // price on regularisation, which has no price field.
    QTest::keyClick(chain.last(), Qt::Key_Return);

    QCOMPARE(form.addedLines.size(), 1);
    QCOMPARE(form.addedLines[0][0], QStringLiteral("2"));
    QCOMPARE(form.addedLines[0][1], regularisation ? QString() : QStringLiteral("1.5"));
}

// Return with an exact designation fills family, reference and unit as stored, in lower case here,
// unlike a list choice. Focus then moves to unit.
void TestDocumentEntry::returnInDesignationLooksTheProductUp()
{
    TestDatabase db;
    addProduct(4, QStringLiteral("QUINC"), QStringLiteral("vx-8"), QStringLiteral("VIS"), QStringLiteral("bte"));
    EntryForm form(false);
    showActive(&form);
    form.fields.designationEdit->setText(QStringLiteral("VIS"));
    form.fields.designationEdit->setFocus();

    QTest::keyClick(form.fields.designationEdit, Qt::Key_Return);

    QCOMPARE(form.fields.familyEdit->text(), QStringLiteral("QUINC"));
    QCOMPARE(form.fields.referenceEdit->text(), QStringLiteral("vx-8"));
    QCOMPARE(unitText(form.fields.unitEdit), QStringLiteral("bte"));
    QCOMPARE(form.values.designation, QStringLiteral("VIS"));
    QVERIFY(form.fields.unitEdit->hasFocus());
}

// A designation with no matching product keeps the typed family, moves on to quantity and shows no
// dialog.
void TestDocumentEntry::unknownDesignationLeavesFields()
{
    TestDatabase db;
    EntryForm form(true);
    showActive(&form);
    form.fields.familyEdit->setText(QStringLiteral("F"));
    form.fields.designationEdit->setText(QStringLiteral("NOUVEAU"));
    form.fields.designationEdit->setFocus();

    QTest::keyClick(form.fields.designationEdit, Qt::Key_Return);

    QCOMPARE(form.fields.familyEdit->text(), QStringLiteral("F"));
    QVERIFY(form.fields.quantityEdit->hasFocus());
    QVERIFY(db.dialogs.shown.isEmpty());
}

// The delivery row reads code, designation, unit, quantity, price and amount. The regularisation
// row reads code, designation, entry, exit and observation. Family and reference in the expected
// texts come from product 7 in the database, not from the row.
void TestDocumentEntry::choosingALine_data()
{
    QTest::addColumn<Page>("page");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("delivery") << Page::Delivery << QStringList{"7", "VIS", "BTE", "2.00", "1 500.00", "3 000.00"}
                              << QStringList{"QUINC", "R7", "VIS", "BTE", "2.00", "1 500.00", "3 000.00"};
    QTest::newRow("regularisation entry 10")
        << Page::Regularisation << QStringList{"7", "VIS", "10.00", "0.00", "CASSE"}
        << QStringList{"QUINC", "R7", "VIS", "10.00", "0.00", "CASSE"};
}

// Each page lives only inside its branch, so its texts are copied out before it is destroyed. In
// both branches the row's first column is expected to become productCode.
void TestDocumentEntry::choosingALine()
{
    QFETCH(Page, page);
    QFETCH(QStringList, row);
    QFETCH(QStringList, shown);
    TestDatabase db;
    addProduct(7, QStringLiteral("QUINC"), QStringLiteral("R7"), QStringLiteral("VIS"));
    CurrentValues values;
    QStringList texts;
    if (page == Page::Delivery) {
        DeliveryPage delivery(values);
        showActive(&delivery);
        addListRow(delivery.linesList, row);
        clickRow(delivery.linesList, 0);
        texts = {delivery.familyEdit->text(), delivery.referenceEdit->text(), delivery.designationEdit->text(),
            delivery.unitEdit->text(), delivery.quantityEdit->text(), delivery.unitPriceEdit->text(),
            delivery.amountEdit->text()};
        QCOMPARE(values.amount, QStringLiteral("3 000.00"));
    } else {
        RegularisationPage regularisation(values);
        showActive(&regularisation);
        addListRow(regularisation.linesList, row);
        clickRow(regularisation.linesList, 0);
        texts = {regularisation.familyEdit->text(), regularisation.referenceEdit->text(),
            regularisation.designationEdit->text(), regularisation.entryQuantityEdit->text(),
            regularisation.exitQuantityEdit->text(), regularisation.observationsEdit->text()};
    }
    QCOMPARE(texts, shown);
    QCOMPARE(values.productCode, QStringLiteral("7"));
}

// Option index and the text it must write. Cheque and transfer texts end with "n°", ready for a
// number.
void TestDocumentEntry::paymentOptionsWriteTheirTexts_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("text");
    QTest::newRow("ESPECE") << 0 << "ESPECE";
    QTest::newRow("CHEQUE") << 1 << "Chèque n°";
    QTest::newRow("VIREMENT") << 2 << "Virement n°";
    QTest::newRow("A TERME") << 3 << "A TERME";
}

// The old text must be replaced, both in the field and in CurrentValues, and the hook must run
// exactly once.
void TestDocumentEntry::paymentOptionsWriteTheirTexts()
{
    QFETCH(int, option);
    QFETCH(QString, text);
    TestDatabase db;
    EntryForm form(false);
    form.fields.paymentModeEdit->setText(QStringLiteral("old"));
    showActive(&form);

    QTest::mouseClick(form.fields.paymentOptions[option], Qt::LeftButton);

    QCOMPARE(form.fields.paymentModeEdit->text(), text);
    QCOMPARE(form.values.paymentMode, text);
    QCOMPARE(form.optionRuns, 1);
}

// The popup is a separate window, so the test waits for it to be exposed before clicking. Row 1
// holds "2", which must be shown once.
void TestDocumentEntry::numberChosenFromListShowsDocument()
{
    TestDatabase db;
    EntryForm form(false);
    showActive(&form);
    QComboBox *box = form.fields.numberBox;

    box->showPopup();
    QAbstractItemView *view = box->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    // Clicks the centre of row 1 inside the popup's viewport.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 0)).center());

    QCOMPARE(form.shownNumbers, QStringList{"2"});
}

// Typing "2" and pressing Return sets the combo text but must not ask for the document to be
// shown.
void TestDocumentEntry::typedNumberLoadsNothing()
{
    TestDatabase db;
    EntryForm form(false);
    showActive(&form);
    QComboBox *box = form.fields.numberBox;
    box->setFocus();

    QTest::keyClicks(box, QStringLiteral("2"));
    QTest::keyClick(box, Qt::Key_Return);

    QCOMPARE(box->currentText(), QStringLiteral("2"));
    // Neither Return nor leaving the box loads the typed number.
    form.fields.familyEdit->setFocus();
    QVERIFY(form.fields.familyEdit->hasFocus());
    QVERIFY(form.shownNumbers.isEmpty());
}

// No window is needed; setting the date alone must update dateText as day/month/year with
// two-digit day and month, so day 5 of month 3 becomes 05/03 followed by the year.
void TestDocumentEntry::dateChangeIsCopied()
{
    TestDatabase db;
    EntryForm form(false);
    form.fields.dateEdit->setDate(QDate(2024, 3, 5));
    QCOMPARE(form.values.dateText, QStringLiteral("05/03/2024"));
}

// "ma" lists MARTEAU and MASSE, and row 1 is MASSE. Return in the list chooses the current row,
// just as a click would: code 2, with focus moving to quantity.
void TestDocumentEntry::returnInSelectionListChooses()
{
    TestDatabase db;
    addProduct(1, QStringLiteral("OUTILS"), QStringLiteral("R"), QStringLiteral("MARTEAU"));
    addProduct(2, QStringLiteral("OUTILS"), QStringLiteral("R"), QStringLiteral("MASSE"));
    EntryForm form(false);
    showActive(&form);
    QTest::keyClicks(form.fields.designationEdit, QStringLiteral("ma"));
    QTreeWidget *list = form.fields.selectionList;
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(1));

    QTest::keyClick(list, Qt::Key_Return);

    QCOMPARE(form.fields.designationEdit->text(), QStringLiteral("MASSE"));
    QCOMPARE(form.values.productCode, QStringLiteral("2"));
    QVERIFY(form.fields.quantityEdit->hasFocus());
}

// QTEST_MAIN creates the application object the widgets need. The moc include compiles the
// Q_OBJECT class declared in this file.
QTEST_MAIN(TestDocumentEntry)
#include "tst_documententry.moc"
