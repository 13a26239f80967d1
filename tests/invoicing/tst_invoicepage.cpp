/*
 * Drives the sales invoice and proforma tabs through their widgets as a user would: typing into
 * fields, picking proposals, pressing Return, clicking buttons and choosing numbers from the list.
 * It then reads the stored rows back with SQL to check what was written. Tab builds a fresh
 * fixture with one client and two products, and storeDocument writes a two-line document so a test
 * can open on stored data. Helpers read the displayed totals and check which controls a cancelled
 * invoice disables. ScriptedDialogs supplies scripted answers and records every message and dialog
 * the page shows.
 */
#include "common/forms.h"
#include "common/returnkeys.h"
#include "documents/numberlists.h"
#include "invoicing/invoicepage.h"
#include "pagefixture.h"
#include "records.h"
#include "testsupport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

// The invoice and proforma tabs driven as a user does: the type-ahead, the Return chain, the
// buttons and the number list, with the rows stored checked afterwards.

namespace {

// Each subclass fixes the InvoiceKind, so the Tab template can be instantiated once per kind with
// a constructor that takes only the values.
class SalesPage : public InvoicePage {
public:
    explicit SalesPage(CurrentValues &values)
        : InvoicePage(InvoiceKind::Sales, values)
    { }
};

class ProformaPage : public InvoicePage {
public:
    explicit ProformaPage(CurrentValues &values)
        : InvoicePage(InvoiceKind::Proforma, values)
    { }
};

// A client and two screws; the tab with its number list filled as the window fills it.
template <typename Page> struct Tab : PageFixture<Page> {
    // The wholesale price of product 5, 975 hundredths, is the 9.75 the page is expected to offer,
    // not the retail 12.00.
    Tab()
    {
        insertClient({.code = 1,
            .name = QStringLiteral("DUPONT"),
            .address = QStringLiteral("12 RUE D'ALGER"),
            .rc = QStringLiteral("RC 77"),
            .mf = QStringLiteral("MF 12"),
            .article = QStringLiteral("ART 3"),
            .nis = QStringLiteral("NIS 9")});
        insertProduct(ProductRecord{.code = 5,
            .family = QStringLiteral("VISSERIE"),
            .reference = QStringLiteral("V-6"),
            .designation = QStringLiteral("VIS 6MM"),
            .unit = QStringLiteral("BOITE"),
            .retailPrice = 1200,
            .wholesalePrice = 975});
        insertProduct(ProductRecord{.code = 7,
            .family = QStringLiteral("VISSERIE"),
            .reference = QStringLiteral("V-8"),
            .designation = QStringLiteral("VIS 8MM"),
            .unit = QStringLiteral("BOITE"),
            .retailPrice = 50,
            .wholesalePrice = 40});
    }
    void open()
    {
        // One lambda serves both kinds by asking page.kind() which number list to fill, so the
        // page opens with its numbers as it would inside the window.
        PageFixture<Page>::open([](Page &page) {
            if (page.kind() == InvoiceKind::Sales)
                fillInvoiceNumbers(page.numberBox);
            else
                fillProformaNumbers(page.numberBox);
        });
    }
};
using SalesTab = Tab<SalesPage>;
using ProformaTab = Tab<ProformaPage>;

// A stored document of the two screws for DUPONT, 1 000.00 before tax.
void storeDocument(InvoiceKind kind, qint64 number, const QString &rate = QStringLiteral("19"),
    const QString &mode = QStringLiteral("ESPECE"))
{
    // The document is quantity 1.00 of VIS 6MM at 600.00 and 2.00 of VIS 8MM at 200.00, 1 000.00
    // before tax. Quantity and price are passed in hundredths, 100 and 60000 for the first line.
    InvoiceHeader h;
    h.number = number;
    h.date = QStringLiteral("05/02/2024");
    h.clientName = QStringLiteral("DUPONT");
    h.address = QStringLiteral("12 RUE D'ALGER");
    h.rc = QStringLiteral("RC 77");
    h.mf = QStringLiteral("MF 12");
    h.article = QStringLiteral("ART 3");
    h.nis = QStringLiteral("NIS 9");
    h.paymentMode = mode;
    h.typedRate = rate;
    // Only the ESPECE mode marks the header as paid in cash. In these tests only cash documents
    // show a stamp, 11.90 at 19%, while cheque, transfer and on-account documents show 0.00.
    h.paidInCash = mode == QLatin1String("ESPECE");
    const InvoiceLineEntry screws{QStringLiteral("VISSERIE"), QStringLiteral("V-6"), QStringLiteral("VIS 6MM"),
        QStringLiteral("BOITE"), 100, 60000};
    const InvoiceLineEntry small{QStringLiteral("VISSERIE"), QStringLiteral("V-8"), QStringLiteral("VIS 8MM"),
        QStringLiteral("BOITE"), 200, 20000};
    // QVERIFY in a void helper returns only from the helper when it fails; the caller goes on,
    // though the test is already marked failed.
    QVERIFY(addInvoiceLine(kind, h, screws).outcome.isDone());
    QVERIFY(addInvoiceLine(kind, h, small).outcome.isDone());
}

QStringList totalsOf(const InvoicePage &page)
{
    // Totals are read as displayed text, with a space between thousands and two trailing spaces,
    // e.g. "1 201.90  ".
    return {page.totalHtLabel->text(), page.vatLabel->text(), page.stampLabel->text(), page.totalTtcLabel->text()};
}

QString vatCaptionOf(const InvoicePage &page)
{
    return captionOf(page.vatLabel)->text();
}

// The controls a cancelled invoice locks, as the user finds them.
QList<QWidget *> lockable(const InvoicePage &page)
{
    // These are the controls that a cancelled invoice is expected to disable, the totals labels
    // among them.
    return {page.clientEdit, page.familyEdit, page.referenceEdit, page.designationEdit, page.linesList,
        page.selectionList, page.unitEdit, page.quantityEdit, page.unitPriceEdit, page.amountEdit,
        page.cancelInvoiceButton, page.deleteButton, page.paymentModeEdit, page.cashOption, page.chequeOption,
        page.transferOption, page.onAccountOption, page.totalHtLabel, page.vatLabel, page.stampLabel,
        page.totalTtcLabel, page.saveInvoiceButton};
}

// Locked means every lockable control is disabled while the number list, date, rate, address,
// Valider, new-invoice and print controls stay enabled; both parts must hold.
bool isLocked(const InvoicePage &page)
{
    for (QWidget *widget : lockable(page)) {
        if (widget->isEnabled())
            return false;
    }
    // What stays usable on a locked tab.
    for (QWidget *widget : QList<QWidget *>{page.numberBox, page.dateEdit, page.vatRateEdit, page.addressEdit,
             page.validateButton, page.newInvoiceButton, page.printButton}) {
        if (!widget->isEnabled())
            return false;
    }
    return true;
}

// Unlocked checks only that every lockable control is enabled and makes no claim about the others.
bool isUnlocked(const InvoicePage &page)
{
    for (QWidget *widget : lockable(page)) {
        if (!widget->isEnabled())
            return false;
    }
    return true;
}

// Picks the number from the box's list, as a user does.
void choose(InvoicePage &page, const QString &number)
{
    // A choice from the list is what loads a document; choosingAnInvoiceShowsIt shows that typing
    // the number and pressing Return loads nothing.
    chooseFromList(page.numberBox, page.numberBox->findText(number));
}

// The banner text that the cancelledLabel is expected to show on a cancelled sales invoice.
const QString cancelled = QStringLiteral("CETTE FACTURE EST ANNULEE");

// "Imprimer" with nothing shown, then with a stored document chosen, printed to a PDF file.
// A known client typed instead of chosen shows its details as choosing does, and saving leaves
// them stored; a new name typed after it does not take them over.
template <typename TabType> void enterClientsByName(bool returnKey)
{
    TabType tab;
    tab.open();
    InvoicePage &page = tab.p();
    // A snapshot of the fclient table before any entry, used to prove that saving with a known
    // client typed in full leaves the table unchanged.
    const QList<QStringList> dupont = readRows(Db::client, "select * from fclient");
    const auto details = [&page] {
        return QStringList{page.addressEdit->text(), page.rcEdit->text(), page.mfEdit->text(), page.articleEdit->text(),
            page.nisEdit->text()};
    };
    // The name is either confirmed with Return or left by moving the focus to the designation
    // field; both ways are expected to look up the client.
    const auto enterClient = [&](const QString &name) {
        typeInto(page.clientEdit, name);
        if (returnKey)
            pressReturn(page.clientEdit);
        else
            page.designationEdit->setFocus();
    };
    const auto addScrews = [&page] {
        typeAndReturn(page.designationEdit, QStringLiteral("VIS 6MM"));
        typeAndReturn(page.quantityEdit, QStringLiteral("1"));
        typeAndReturn(page.unitPriceEdit, QStringLiteral("600"));
    };

    // First pass: the known name DUPONT, typed in full, brings its details, moves the focus to the
    // designation field and survives a save.
    click(page.newInvoiceButton);
    enterClient(QStringLiteral("DUPONT"));
    QCOMPARE(details(), (QStringList{"12 RUE D'ALGER", "RC 77", "MF 12", "ART 3", "NIS 9"}));
    QVERIFY(page.designationEdit->hasFocus());
    addScrews();
    click(page.saveInvoiceButton);
    QCOMPARE(readRows(Db::client, "select * from fclient"), dupont);

    click(page.newInvoiceButton);
    enterClient(QStringLiteral("DUPONT"));
    // Second pass: DUPONT, then a new name over it. The five detail fields are expected to empty
    // rather than keep DUPONT's.
    enterClient(QStringLiteral("NOUVEAU"));
    QCOMPARE(details(), QStringList(5));
    addScrews();
    // Adding the line, with no save, is expected to write the new client as code 2 with empty
    // details, next to the unchanged DUPONT row.
    QCOMPARE(readRows(Db::client, "select * from fclient"),
        (dupont + QList<QStringList>{{"2", "NOUVEAU", "", "", "", "", "", "", "0"}}));
    QCOMPARE(tab.db.dialogs.messages(), QStringList());
}

template <typename TabType> void printThroughTheTab(InvoiceKind kind)
{
    TabType tab;
    storeDocument(kind, 1);
    tab.open();
    InvoicePage &page = tab.p();
    ScriptedDialogs &dialogs = tab.db.dialogs;

    // Nothing shown: nothing to print, and no printer asked for.
    click(page.printButton);
    // messages() joins each message's title and text with "|", so this is one message titled
    // Print-Doc, and no printer dialog is shown.
    QCOMPARE(dialogs.messages(), QStringList{"Print-Doc|Il n'y a rien à imprimer ! "});

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("facture.pdf"));
    choose(page, QStringLiteral("1"));
    // The scripted answer prints to the PDF path, so a non-empty file shows that the chosen
    // document was rendered.
    dialogs.answerPrinter(pdf);
    click(page.printButton);
    QCOMPARE(dialogs.shown.last().kind, QStringLiteral("printer"));
    QCOMPARE(dialogs.shown.last().title, QStringLiteral("Print-Doc"));
    QVERIFY(QFileInfo(pdf).size() > 0);
    // Still one message: printing the document added none, and allAnswersUsed shows the scripted
    // printer answer was consumed.
    QCOMPARE(dialogs.messages().size(), 1);
    QVERIFY(dialogs.allAnswersUsed());
}

} // namespace

class TestInvoicePage : public QObject {
    Q_OBJECT

private slots:
    void layoutShowsTheWordsUnderTheTotals();
    void lifeOfAnInvoice();
    void unknownProductWritesNothing();
    void clientTypedInFullKeepsItsDetails_data();
    void clientTypedInFullKeepsItsDetails();
    void typedFiguresFollowTheConversions_data();
    void typedFiguresFollowTheConversions();
    void choosingAnInvoiceShowsIt();
    void productStoredTwiceShowsOnOneRow();
    void optionsAndRateRecomputeTheTotals();
    void newInvoiceKeepsTheRate();
    void gapInTheListIsCancelledAndLocked();
    void cancelAndRestore();
    void cancelledInvoiceTakesNoLine();
    void proformaListNewAndDelete();
    void proformaIsNeverLocked();
    void printing_data();
    void printing();
};

void TestInvoicePage::layoutShowsTheWordsUnderTheTotals()
{
    SalesTab tab;
    tab.open();
    SalesPage &page = tab.p();
    // An empty list means every field on the page has a caption.
    QCOMPARE(unlabelledFields(&page), QStringList());
    QVERIFY(page.cashOption->isChecked());
    QCOMPARE(page.paymentModeEdit->text(), QStringLiteral("ESPECE"));
    QCOMPARE(page.numberBox->currentText(), QString());
    // A fresh tab shows the default 19% rate. Its caption ends in a space, while the caption of a
    // loaded document ("TVA (7%) :") does not; both are compared exactly.
    QCOMPARE(vatCaptionOf(page), QStringLiteral("TVA (19%) : "));
    // The words stand under the totals, above the save button, as wide as the totals.
    const QRect words = page.wordsLabel->geometry();
    QVERIFY(words.top() >= page.totalTtcLabel->geometry().bottom());
    QVERIFY(words.bottom() < page.saveInvoiceButton->geometry().top());
    QCOMPARE(words.left(), captionOf(page.totalTtcLabel)->geometry().left());
    QCOMPARE(words.right(), page.totalTtcLabel->geometry().right());
    QVERIFY(page.wordsLabel->wordWrap());
    QCOMPARE(valueByCaption(&page, QStringLiteral("Total TTC:")), page.totalTtcLabel);
}

void TestInvoicePage::lifeOfAnInvoice()
{
    SalesTab tab;
    tab.open();
    SalesPage &page = tab.p();
    click(page.newInvoiceButton);
    // With no stored invoice the new number is 1, and the focus goes to the client field.
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("1"));
    QVERIFY(page.clientEdit->hasFocus());

    // The client chosen from the proposals brings its details.
    typeInto(page.clientEdit, QStringLiteral("dup"));
    QCOMPARE(columnTexts(page.selectionList, 0), QStringList{"DUPONT"});
    clickRow(page.selectionList, 0);
    QCOMPARE(page.clientEdit->text(), QStringLiteral("DUPONT"));
    QCOMPARE(page.addressEdit->text(), QStringLiteral("12 RUE D'ALGER"));
    QCOMPARE(page.nisEdit->text(), QStringLiteral("NIS 9"));
    QVERIFY(page.designationEdit->hasFocus());

    // A product chosen from the proposals, its wholesale price offered.
    typeInto(page.designationEdit, QStringLiteral("vis"));
    QCOMPARE(columnTexts(page.selectionList, 0), (QStringList{"VIS 6MM", "VIS 8MM"}));
    clickRow(page.selectionList, 0);
    QCOMPARE(page.familyEdit->text(), QStringLiteral("VISSERIE"));
    QCOMPARE(page.referenceEdit->text(), QStringLiteral("V-6"));
    QCOMPARE(page.unitEdit->text(), QStringLiteral("BOITE"));
    QCOMPARE(page.unitPriceEdit->text(), QStringLiteral("9.75"));
    QVERIFY(page.quantityEdit->hasFocus());
    typeAndReturn(page.quantityEdit, QStringLiteral("1"));
    // Return in the price field stores the line; only then does the number list gain "1", with no
    // message.
    typeAndReturn(page.unitPriceEdit, QStringLiteral("600"));

    QCOMPARE(tab.db.dialogs.messages(), QStringList());
    QCOMPARE(allRows(page.linesList), (QList<QStringList>{{"5", "VIS 6MM", "BOITE", "1.00", "600.00", "600.00"}}));
    QCOMPARE(itemsOf(page.numberBox), QStringList{"1"});
    QCOMPARE(page.designationEdit->text(), QString());
    // After the line is entered the designation is cleared for the next product, while the unit
    // keeps the last value.
    QCOMPARE(page.unitEdit->text(), QStringLiteral("BOITE"));
    QVERIFY(page.designationEdit->hasFocus());

    // A second product typed in full: Return finds it.
    typeAndReturn(page.designationEdit, QStringLiteral("VIS 8MM"));
    QCOMPARE(page.referenceEdit->text(), QStringLiteral("V-8"));
    QVERIFY(page.unitEdit->hasFocus());
    // A product typed in full and confirmed with Return puts the focus on the unit; Return there
    // moves on to the quantity.
    pressReturn(page.unitEdit);
    typeAndReturn(page.quantityEdit, QStringLiteral("2"));
    typeAndReturn(page.unitPriceEdit, QStringLiteral("200"));
    // HT is 600 + 400 = 1 000.00, VAT at 19% is 190.00, the cash stamp is 11.90 and TTC is 1
    // 201.90. The words are amountInWords of 120190 hundredths, and the label's accessible name
    // repeats them.
    QCOMPARE(totalsOf(page), (QStringList{"1 000.00  ", "190.00  ", "11.90  ", "1 201.90  "}));
    QCOMPARE(page.wordsLabel->text(), QStringLiteral(" Mille Deux Cent Un Dinars 90 Cts"));
    QCOMPARE(accessibleName(page.wordsLabel), page.wordsLabel->text());

    // Choosing a line and entering it again replaces it.
    clickRow(page.linesList, 1);
    QCOMPARE(page.quantityEdit->text(), QStringLiteral("2.00"));
    QCOMPARE(page.amountEdit->text(), QStringLiteral("400.00"));
    typeInto(page.quantityEdit, QStringLiteral("3"));
    // Entering product 7 again through Valider replaces its row instead of adding one: 3.00 ×
    // 200.00 = 600.00.
    click(page.validateButton);
    QCOMPARE(allRows(page.linesList),
        (QList<QStringList>{{"5", "VIS 6MM", "BOITE", "1.00", "600.00", "600.00"},
            {"7", "VIS 8MM", "BOITE", "3.00", "200.00", "600.00"}}));

    // Paid by cheque: no stamp; saved with its number.
    click(page.chequeOption);
    QCOMPARE(page.paymentModeEdit->text(), QStringLiteral("Chèque n°"));
    // The cheque option drops the stamp: HT 1 200.00, VAT 228.00, stamp 0.00, TTC 1 428.00.
    QCOMPARE(totalsOf(page), (QStringList{"1 200.00  ", "228.00  ", "0.00  ", "1 428.00  "}));
    typeText(page.paymentModeEdit, QStringLiteral(" 4411"));
    click(page.saveInvoiceButton);
    // The row with codeprod 9999 is where the test reads the stored totals, in hundredths,
    // together with the mode with the typed cheque number and statut 1.
    QCOMPARE(readRows(Db::facv, "select ht,tva,timbre,ttc,modep,statut from facv where codeprod=9999"),
        (QList<QStringList>{{"120000", "22800", "0", "142800", "Chèque n° 4411", "1"}}));

    // Deleting a line, then the last one: the invoice goes with it.
    clickRow(page.linesList, 0);
    click(page.deleteButton);
    QCOMPARE(columnTexts(page.linesList, 0), QStringList{"7"});
    // With only product 7 left: 600.00 + 114.00 VAT, and still no stamp under the cheque mode,
    // gives 714.00.
    QCOMPARE(page.totalTtcLabel->text(), QStringLiteral("714.00  "));
    clickRow(page.linesList, 0);
    click(page.deleteButton);
    // Deleting the last line removes the whole invoice: the page empties, the number leaves the
    // list and facv has no rows.
    QCOMPARE(rowCount(page.linesList), 0);
    QCOMPARE(page.numberBox->currentText(), QString());
    QCOMPARE(page.clientEdit->text(), QString());
    QCOMPARE(itemsOf(page.numberBox), QStringList());
    QCOMPARE(readRows(Db::facv, "select * from facv"), QList<QStringList>());
    QCOMPARE(tab.db.dialogs.messages(), QStringList());
}

void TestInvoicePage::unknownProductWritesNothing()
{
    SalesTab tab;
    tab.open();
    SalesPage &page = tab.p();
    click(page.newInvoiceButton);
    // Neither the client nor the product exists. Valider is expected to show one error, write no
    // client and no line, and leave the typed text.
    typeInto(page.clientEdit, QStringLiteral("NOUVEAU CLIENT"));
    typeInto(page.designationEdit, QStringLiteral("CLOU"));
    typeInto(page.quantityEdit, QStringLiteral("1"));
    typeInto(page.unitPriceEdit, QStringLiteral("5"));
    click(page.validateButton);
    QCOMPARE(tab.db.dialogs.messages(), QStringList{"Erreur|Ce produit n'existe pas dans la table !"});
    QCOMPARE(readRows(Db::client, "select client from fclient"), QList<QStringList>{{"DUPONT"}});
    QCOMPARE(readRows(Db::facv, "select * from facv"), QList<QStringList>());
    // What was typed stays for the user to correct.
    QCOMPARE(page.designationEdit->text(), QStringLiteral("CLOU"));
}

void TestInvoicePage::clientTypedInFullKeepsItsDetails_data()
{
    QTest::addColumn<bool>("proforma");
    QTest::addColumn<bool>("returnKey"); // Return in "Client:", or the field left for the next one
    QTest::newRow("invoice, Return") << false << true;
    QTest::newRow("invoice, field left") << false << false;
    QTest::newRow("proforma, Return") << true << true;
    QTest::newRow("proforma, field left") << true << false;
}

void TestInvoicePage::clientTypedInFullKeepsItsDetails()
{
    QFETCH(bool, proforma);
    QFETCH(bool, returnKey);
    if (proforma)
        enterClientsByName<ProformaTab>(returnKey);
    else
        enterClientsByName<SalesTab>(returnKey);
}

void TestInvoicePage::typedFiguresFollowTheConversions_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("unitPrice");
    QTest::addColumn<QString>("stored"); // quantity, price and amount in hundredths, or the message
    // 1,5 × 12,50: quantity 150, price 1250, amount 1875 hundredths (1.5 × 12.50 = 18.75). With
    // spaces, 1 000 × 2 500.50 = 2 500 500.00, stored as 250050000.
    QTest::newRow("decimal comma") << "1,5"
                                   << "12,50"
                                   << "150 1250 1875";
    QTest::newRow("spaces in the figures") << " 1 000 "
                                           << "2 500.5"
                                           << "100000 250050 250050000";
    // The rows expect a quantity or price under 1 to be refused, like text, two decimal marks or
    // an empty price, with one message and no stored line.
    QTest::newRow("quantity 0.5") << "0.5"
                                  << "10"
                                  << "Erreur|Quantité incorrecte !";
    QTest::newRow("quantity in letters") << "deux"
                                         << "10"
                                         << "Erreur|Quantité incorrecte !";
    QTest::newRow("two decimal marks") << "1.5,0"
                                       << "10"
                                       << "Erreur|Quantité incorrecte !";
    QTest::newRow("price 0,99") << "1"
                                << "0,99"
                                << "Erreur|Prix unitaire incorrect !";
    QTest::newRow("price with letters") << "1"
                                        << "10 DA"
                                        << "Erreur|Prix unitaire incorrect !";
    QTest::newRow("empty price") << "1"
                                 << ""
                                 << "Erreur|Prix unitaire incorrect !";
}

void TestInvoicePage::typedFiguresFollowTheConversions()
{
    QFETCH(QString, quantity);
    QFETCH(QString, unitPrice);
    QFETCH(QString, stored);
    SalesTab tab;
    tab.open();
    SalesPage &page = tab.p();
    click(page.newInvoiceButton);
    typeInto(page.clientEdit, QStringLiteral("DUPONT"));
    typeAndReturn(page.designationEdit, QStringLiteral("VIS 6MM"));
    typeInto(page.quantityEdit, quantity);
    typeInto(page.unitPriceEdit, unitPrice);
    pressReturn(page.unitPriceEdit);
    const QList<QStringList> rows = readRows(Db::facv, "select qte, pu, mnt from facv where codeprod=5");
    // A "|" in the expected value marks an error message rather than stored figures.
    if (stored.contains(QLatin1Char('|'))) {
        QCOMPARE(tab.db.dialogs.messages(), QStringList{stored});
        QCOMPARE(rows, QList<QStringList>());
    } else {
        QCOMPARE(tab.db.dialogs.messages(), QStringList());
        QCOMPARE(rows, QList<QStringList>{stored.split(QLatin1Char(' '))});
    }
}

void TestInvoicePage::choosingAnInvoiceShowsIt()
{
    SalesTab tab;
    storeDocument(InvoiceKind::Sales, 1);
    storeDocument(InvoiceKind::Sales, 2, QStringLiteral("7"), QStringLiteral("Virement n° 8"));
    tab.open();
    SalesPage &page = tab.p();
    QCOMPARE(itemsOf(page.numberBox), (QStringList{"1", "2"}));
    // Typing a number loads nothing.
    typeAndReturn(page.numberBox, QStringLiteral("2"));
    QCOMPARE(rowCount(page.linesList), 0);

    choose(page, QStringLiteral("2"));
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("2"));
    QCOMPARE(page.dateEdit->date(), QDate(2024, 2, 5));
    QCOMPARE(page.clientEdit->text(), QStringLiteral("DUPONT"));
    QCOMPARE(page.rcEdit->text(), QStringLiteral("RC 77"));
    QCOMPARE(page.mfEdit->text(), QStringLiteral("MF 12"));
    QCOMPARE(page.articleEdit->text(), QStringLiteral("ART 3"));
    QCOMPARE(allRows(page.linesList),
        (QList<QStringList>{{"5", "VIS 6MM", "BOITE", "1.00", "600.00", "600.00"},
            {"7", "VIS 8MM", "BOITE", "2.00", "200.00", "400.00"}}));
    // Document 2 was stored at 7% by transfer: VAT 70.00, no stamp, TTC 1 070.00.
    QCOMPARE(page.vatRateEdit->text(), QStringLiteral("7"));
    QCOMPARE(vatCaptionOf(page), QStringLiteral("TVA (7%) :"));
    QCOMPARE(totalsOf(page), (QStringList{"1 000.00  ", "70.00  ", "0.00  ", "1 070.00  "}));
    QCOMPARE(page.wordsLabel->text(), QStringLiteral(" Mille Soixante Dix Dinars 00 Cts"));
    QCOMPARE(page.paymentModeEdit->text(), QStringLiteral("Virement n° 8"));
    QVERIFY(page.transferOption->isChecked());
    QCOMPARE(page.cancelledLabel->text(), QString());
    QVERIFY(isUnlocked(page));
    QVERIFY(!page.restoreInvoiceButton->isEnabled());
    // The client shown with its invoice is not offered as if typed; typing still offers.
    QCOMPARE(rowCount(page.selectionList), 0);
    // No proposals appear for the client a loaded document shows; clearing and typing "DUP" is
    // expected to offer DUPONT again.
    page.clientEdit->clear();
    QTest::keyClicks(page.clientEdit, QStringLiteral("DUP"));
    QCOMPARE(columnTexts(page.selectionList, 0), QStringList{"DUPONT"});
}

void TestInvoicePage::productStoredTwiceShowsOnOneRow()
{
    SalesTab tab;
    storeDocument(InvoiceKind::Sales, 1);
    // Another program stored a second line of product 5, after product 7's.
    QVERIFY(runUpdate(Db::facv,
        "insert into facv (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt,statut) "
        "values (1,'05/02/2024',0,1,5,'CARTON',300,10000,30000,'1')"));
    // The extra row written straight into facv gives number 1 two lines of product 5, the second
    // in CARTON: 3.00 at 100.00.
    tab.open();
    // The merged row keeps product 5's first place but shows the figures of its last stored line.
    choose(tab.p(), QStringLiteral("1"));
    // The product keeps its first place and shows its last line's figures, as line by line.
    QCOMPARE(allRows(tab.p().linesList),
        (QList<QStringList>{{"5", "VIS 6MM", "CARTON", "3.00", "100.00", "300.00"},
            {"7", "VIS 8MM", "BOITE", "2.00", "200.00", "400.00"}}));
}

void TestInvoicePage::optionsAndRateRecomputeTheTotals()
{
    SalesTab tab;
    storeDocument(InvoiceKind::Sales, 1);
    tab.open();
    SalesPage &page = tab.p();
    choose(page, QStringLiteral("1"));
    QCOMPARE(totalsOf(page), (QStringList{"1 000.00  ", "190.00  ", "11.90  ", "1 201.90  "}));

    // The tax is computed at the whole percent, and so is it shown and stored.
    typeAndReturn(page.vatRateEdit, QStringLiteral("19.6"));
    // 19.6 typed is applied as 19%: 1 000.00 × 19% = 190.00, not 196.00.
    QCOMPARE(vatCaptionOf(page), QStringLiteral("TVA (19%) :"));
    QCOMPARE(page.vatLabel->text(), QStringLiteral("190.00  "));
    click(page.onAccountOption);
    QCOMPARE(page.paymentModeEdit->text(), QStringLiteral("A TERME"));
    QCOMPARE(totalsOf(page), (QStringList{"1 000.00  ", "190.00  ", "0.00  ", "1 190.00  "}));
    QCOMPARE(page.wordsLabel->text(), QStringLiteral(" Mille  Cent Quatre Vingt Dix Dinars 00 Cts"));
    // Shown, not stored, until saved.
    QCOMPARE(readRows(Db::facv, "select ttc,modep from facv where codeprod=9999"),
        (QList<QStringList>{{"120190", "ESPECE"}}));
    // Until the save the stored row still holds 120190 and ESPECE; the save writes taux 19, 119000
    // (no stamp on account) and "A TERME".
    click(page.saveInvoiceButton);
    QCOMPARE(readRows(Db::facv, "select taux,ttc,modep from facv where codeprod=9999"),
        (QList<QStringList>{{"19", "119000", "A TERME"}}));

    // Lines of 300 000.00 in cash: the stamp stops at 2 500.00.
    typeInto(page.familyEdit, QStringLiteral("VISSERIE"));
    // The product is entered by its family, reference and designation, with no proposal chosen.
    typeInto(page.referenceEdit, QStringLiteral("V-6"));
    typeInto(page.designationEdit, QStringLiteral("VIS 6MM"));
    typeInto(page.quantityEdit, QStringLiteral("1"));
    // Product 5 is entered again, so its line is replaced: 299 600.00 + 400.00 = 300 000.00 HT.
    typeInto(page.unitPriceEdit, QStringLiteral("299 600"));
    click(page.validateButton);
    // Back to cash with the rate retyped: VAT 57 000.00, and a stamp of 2 500.00, lower than the 3
    // 570.00 that 1% of 357 000.00 would give; TTC 359 500.00.
    click(page.cashOption);
    typeAndReturn(page.vatRateEdit, QStringLiteral("19"));
    QCOMPARE(totalsOf(page), (QStringList{"300 000.00  ", "57 000.00  ", "2 500.00  ", "359 500.00  "}));
    QCOMPARE(tab.db.dialogs.messages(), QStringList());
}

void TestInvoicePage::newInvoiceKeepsTheRate()
{
    SalesTab tab;
    storeDocument(InvoiceKind::Sales, 4, QStringLiteral("7"));
    tab.open();
    SalesPage &page = tab.p();
    choose(page, QStringLiteral("4"));
    click(page.newInvoiceButton);
    // The next number is the highest stored, 4, plus 1. The 7% rate carries over while every other
    // field and total clears.
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("5"));
    QCOMPARE(page.vatRateEdit->text(), QStringLiteral("7"));
    QCOMPARE(rowCount(page.linesList), 0);
    QCOMPARE(page.clientEdit->text(), QString());
    QCOMPARE(page.addressEdit->text(), QString());
    QCOMPARE(totalsOf(page), (QStringList{"", "", "", ""}));
    QCOMPARE(page.wordsLabel->text(), QString());
    QVERIFY(page.cashOption->isChecked());
    QCOMPARE(page.paymentModeEdit->text(), QStringLiteral("ESPECE"));
    // Nothing written until a line or the invoice is saved; pressed twice, the same number.
    click(page.newInvoiceButton);
    // Pressed again, still 5, and the list still holds only 4: nothing is written for an empty
    // invoice.
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("5"));
    QCOMPARE(itemsOf(page.numberBox), QStringList{"4"});
}

void TestInvoicePage::gapInTheListIsCancelledAndLocked()
{
    SalesTab tab;
    for (const qint64 number : {3, 4, 6, 7})
        storeDocument(InvoiceKind::Sales, number);
    tab.open();
    SalesPage &page = tab.p();
    // The list fills the gap between 4 and 6 with 5, although no row holds number 5.
    QCOMPARE(itemsOf(page.numberBox), (QStringList{"3", "4", "5", "6", "7"}));

    // The missing number shows no lines, the cancelled banner and a locked tab, with the restore
    // button enabled.
    choose(page, QStringLiteral("5"));
    QCOMPARE(rowCount(page.linesList), 0);
    QCOMPARE(page.clientEdit->text(), QString());
    QCOMPARE(page.cancelledLabel->text(), cancelled);
    QVERIFY(isLocked(page));
    QVERIFY(page.restoreInvoiceButton->isEnabled());

    // Another invoice unlocks the tab; "Nouvelle facture" does too.
    choose(page, QStringLiteral("6"));
    QCOMPARE(page.cancelledLabel->text(), QString());
    QVERIFY(isUnlocked(page));
    QVERIFY(!page.restoreInvoiceButton->isEnabled());
    choose(page, QStringLiteral("5"));
    click(page.newInvoiceButton);
    QVERIFY(isUnlocked(page));
    QCOMPARE(page.cancelledLabel->text(), QString());
    // New invoice unlocks the tab and takes 8, the highest stored number, 7, plus 1.
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("8"));
}

void TestInvoicePage::cancelAndRestore()
{
    SalesTab tab;
    storeDocument(InvoiceKind::Sales, 1);
    storeDocument(InvoiceKind::Sales, 2);
    tab.open();
    SalesPage &page = tab.p();
    choose(page, QStringLiteral("2"));

    // Each answerYesNo queues one scripted answer for the next confirmation; answering No here
    // changes no row.
    tab.db.dialogs.answerYesNo(false);
    click(page.cancelInvoiceButton);
    QCOMPARE(tab.db.dialogs.shown.last().text, QStringLiteral("Etes-vous sûr de vouloir annuler cette facture?"));
    QCOMPARE(tab.db.dialogs.shown.last().title, QStringLiteral("Confirmation"));
    QCOMPARE(readRows(Db::facv, "select distinct statut from facv"), QList<QStringList>{{"1"}});
    QVERIFY(isUnlocked(page));

    tab.db.dialogs.answerYesNo(true);
    click(page.cancelInvoiceButton);
    // Yes sets statut to 0 on all three rows that facv holds for number 2, and none of document
    // 1's.
    QCOMPARE(readRows(Db::facv, "select numdoc, statut from facv where statut='0'"),
        (QList<QStringList>{{"2", "0"}, {"2", "0"}, {"2", "0"}}));
    QCOMPARE(page.cancelledLabel->text(), cancelled);
    QVERIFY(isLocked(page));
    QVERIFY(page.restoreInvoiceButton->isEnabled());
    // The totals it showed stay shown.
    QCOMPARE(page.totalTtcLabel->text(), QStringLiteral("1 201.90  "));

    // Refusing the restore confirmation leaves the tab locked.
    tab.db.dialogs.answerYesNo(false);
    click(page.restoreInvoiceButton);
    QCOMPARE(
        tab.db.dialogs.shown.last().text, QStringLiteral("Etes-vous sûr de vouloir récupérer cette facture annulée?"));
    QVERIFY(isLocked(page));

    tab.db.dialogs.answerYesNo(true);
    click(page.restoreInvoiceButton);
    QCOMPARE(readRows(Db::facv, "select distinct statut from facv"), QList<QStringList>{{"1"}});
    QCOMPARE(page.cancelledLabel->text(), QString());
    QVERIFY(isUnlocked(page));
    QVERIFY(!page.restoreInvoiceButton->isEnabled());
    QVERIFY(tab.db.dialogs.allAnswersUsed());

    // Without a stored row there is nothing to cancel and nothing is asked.
    click(page.newInvoiceButton);
    // A new invoice has no stored row, so Cancel asks nothing. The four dialogs are the two cancel
    // and the two restore confirmations.
    click(page.cancelInvoiceButton);
    QCOMPARE(tab.db.dialogs.shown.size(), 4);
}

void TestInvoicePage::cancelledInvoiceTakesNoLine()
{
    SalesTab tab;
    storeDocument(InvoiceKind::Sales, 1);
    tab.open();
    SalesPage &page = tab.p();
    choose(page, QStringLiteral("1"));
    // A line chosen, then the invoice cancelled: the entry still holds the line and "Valider"
    // stays enabled.
    clickRow(page.linesList, 0);
    // The invoice is cancelled while a line is still loaded in the entry fields.
    tab.db.dialogs.answerYesNo(true);
    click(page.cancelInvoiceButton);
    QVERIFY(page.validateButton->isEnabled());
    QCOMPARE(page.designationEdit->text(), QStringLiteral("VIS 6MM"));
    const QList<QStringList> before = readRows(Db::facv, "select * from facv order by rowid");

    // Valider on a cancelled invoice is refused with a message, and the facv rows stay exactly as
    // they were.
    click(page.validateButton);
    QCOMPARE(
        tab.db.dialogs.messages().last(), QStringLiteral("Erreur|Cette facture est annulée : récupérez-la d'abord !"));
    QCOMPARE(readRows(Db::facv, "select * from facv order by rowid"), before);
}

void TestInvoicePage::proformaListNewAndDelete()
{
    ProformaTab tab;
    for (const qint64 number : {1, 2, 5})
        storeDocument(InvoiceKind::Proforma, number);
    tab.open();
    ProformaPage &page = tab.p();
    QCOMPARE(itemsOf(page.numberBox), (QStringList{"1", "2", "5"}));
    // A proforma page has no cancelled label and no restore button, so both pointers are null.
    QVERIFY(!page.cancelledLabel);
    QVERIFY(!page.restoreInvoiceButton);

    click(page.newInvoiceButton);
    // The next proforma number is the highest stored, 5, plus 1; the gaps at 3 and 4 are not
    // filled.
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("6"));
    QVERIFY(page.clientEdit->hasFocus());

    choose(page, QStringLiteral("2"));
    QCOMPARE(rowCount(page.linesList), 2);
    QCOMPARE(page.wordsLabel->text(), QStringLiteral(" Mille Deux Cent Un Dinars 90 Cts"));
    tab.db.dialogs.answerYesNo(false);
    click(page.cancelInvoiceButton);
    QCOMPARE(tab.db.dialogs.shown.last().text,
        QStringLiteral("Etes-vous sûr de vouloir supprimer définitivement cette facture?"));
    QCOMPARE(readRows(Db::facp, "select distinct numdoc from facp order by numdoc"),
        (QList<QStringList>{{"1"}, {"2"}, {"5"}}));

    // On a proforma the cancel button deletes: after Yes, number 2's rows are gone from facp and
    // from the list, and the page empties.
    tab.db.dialogs.answerYesNo(true);
    click(page.cancelInvoiceButton);
    QCOMPARE(
        readRows(Db::facp, "select distinct numdoc from facp order by numdoc"), (QList<QStringList>{{"1"}, {"5"}}));
    QCOMPARE(itemsOf(page.numberBox), (QStringList{"1", "5"}));
    QCOMPARE(rowCount(page.linesList), 0);
    QCOMPARE(page.numberBox->currentText(), QString());
    QVERIFY(tab.db.dialogs.allAnswersUsed());
}

void TestInvoicePage::proformaIsNeverLocked()
{
    ProformaTab tab;
    storeDocument(InvoiceKind::Proforma, 1);
    tab.open();
    ProformaPage &page = tab.p();
    // A proforma has no status: every number shows unlocked, and its lines come and go.
    choose(page, QStringLiteral("1"));
    // The chosen proforma is unlocked, so its first line can be changed in place.
    QVERIFY(isUnlocked(page));
    clickRow(page.linesList, 0);
    typeInto(page.quantityEdit, QStringLiteral("4"));
    click(page.validateButton);
    // Column 3 holds the quantities: the first line becomes 4.00 and the second stays 2.00.
    QCOMPARE(columnTexts(page.linesList, 3), (QStringList{"4.00", "2.00"}));
    QCOMPARE(page.totalHtLabel->text(), QStringLiteral("2 800.00  "));
    // 4 × 600.00 + 400.00 = 2 800.00 HT, written straight away as 280000 hundredths in the row
    // with codeprod 9999.
    QCOMPARE(readRows(Db::facp, "select ht from facp where codeprod=9999"), QList<QStringList>{{"280000"}});
}

void TestInvoicePage::printing_data()
{
    QTest::addColumn<bool>("proforma");
    QTest::newRow("sales invoice") << false;
    QTest::newRow("proforma") << true;
}

void TestInvoicePage::printing()
{
    QFETCH(bool, proforma);
    // The same printing steps run for each kind through the template helper.
    if (proforma)
        printThroughTheTab<ProformaTab>(InvoiceKind::Proforma);
    else
        printThroughTheTab<SalesTab>(InvoiceKind::Sales);
}

QTEST_MAIN(TestInvoicePage)
#include "tst_invoicepage.moc"
