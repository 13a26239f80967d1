/*
 * Drives the stock journal at cost, the journal at sale price and the stock card through their
 * buttons, boxes and date fields, against a small shop stored in a fresh test database, then
 * compares the rows shown, the dialog messages, the printed PDF text and the exported workbook
 * cells with hand-computed figures. ReportTabs builds the three pages alone on one shared
 * CurrentValues object, while two tests build the whole StockWindow instead. PaintedTexts records
 * a label's text at every paint, and enterDate types a date into a date field one section at a
 * time. Each test builds its own data, and init clears the last export before every test.
 */
#include "../output/readback.h"
#include "common/conversions.h"
#include "common/listmodel.h"
#include "driving.h"
#include "output/reportactions.h"
#include "records.h"
#include "stock/stockcardpage.h"
#include "stock/stockjournalpages.h"
#include "stock/stockwindow.h"
#include "stocklines.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include <memory>

// Tabs 5 to 7 driven as a user does: "(#F8) Afficher", "Afficher le stock nul", "Famille:", the
// stock card's designation and period, then the printed page and the exported workbook read back.

using namespace readback;

namespace {

// Every movement of the shop is dated here, so a card period from 01/03/2024 to 31/03/2024 covers
// them all, while the February reception of a later test falls before it and goes into the old
// stock.
const QString march = QStringLiteral("10/03/2024");
// messages() entries read as title, a bar, then text; every print with no rows is expected to give
// this one, trailing space included.
const QString nothingToPrint = QStringLiteral("Print-Doc|Il n'y a rien à imprimer ! ");

// Three products: VIS 6MM follows the example of the stock rules (11.00 in stock), MARTEAU has
// 2.00 without a movement, CLOU was sold beyond its stock (-1.00).
void insertShop()
{
    // Supplier 1 and client 1 are the names the stock card shows in brackets after its reception
    // and invoice rows; an invoice to a client code with no record shows "( inconnu )" instead.
    insertSupplier({.code = 1, .name = QStringLiteral("QUINCAILLERIE DU PORT")});
    insertClient({.code = 1, .name = QStringLiteral("BATIMENT PLUS")});
    // Quantities and prices are stored in hundredths: 1000 shows as 10.00 and 250 as 2.50, so VIS
    // 6MM is worth 11.00 × 2.50 = 27.50 at cost and 11.00 × 4.00 = 44.00 at sale price.
    insertProduct(ProductRecord{.code = 1,
        .family = QStringLiteral("VISSERIE"),
        .reference = QStringLiteral("V-6"),
        .designation = QStringLiteral("VIS 6MM"),
        .initialQuantity = 1000,
        .purchasePrice = 250,
        .retailPrice = 400});
    // MARTEAU has no movement, so the journals carry its 2.00 unchanged (30.00 at cost, 50.00 at
    // sale price), while the stock card list, which holds only moved products, leaves it out.
    insertProduct(ProductRecord{.code = 2,
        .family = QStringLiteral("OUTILS"),
        .designation = QStringLiteral("MARTEAU"),
        .initialQuantity = 200,
        .purchasePrice = 1500,
        .retailPrice = 2500});
    // With no initial quantity, the one invoice of 100 leaves CLOU at -1.00, and a journal lists
    // it only when its zero stock box is ticked.
    insertProduct(ProductRecord{.code = 3,
        .family = QStringLiteral("VISSERIE"),
        .designation = QStringLiteral("CLOU"),
        .purchasePrice = 100,
        .retailPrice = 200});
    // As the expected rows read, VIS 6MM ends at 10.00 + 5.00 received - 3.00 invoiced - 1.00
    // regularised out = 11.00; the delivery of 4.00 shows in no expected journal or card row, so
    // no figure here counts it.
    storeReceptionLine(1, march, 1, 1, 500);
    storeInvoiceLine(1, march, 1, 1, 300);
    storeInvoiceLine(2, march, 1, 3, 100);
    // The fourth and fifth arguments are the quantity in and the quantity out, as the card rows
    // show: 0 and 100 give 1.00 out here, 700 and 0 give 7.00 in for code 4 later.
    storeRegularisationLine(1, march, 1, 0, 100);
    storeDeliveryLine(1, march, 1, 1, 400);
}

// The three report tabs on one set of current values, as the window has them.
struct ReportTabs {
    // Declared first, the database is built before the pages and destroyed after them.
    TestDatabase db;
    // Every page is given this one object, and a choice made on one page is visible here: choosing
    // a card designation writes its productCode, and the family tab 5 was shown for reaches tab
    // 6's print.
    CurrentValues values;
    std::unique_ptr<StockJournalAtCostPage> atCost;
    std::unique_ptr<StockJournalAtSalePricePage> atSalePrice;
    std::unique_ptr<StockCardPage> card;

    ReportTabs()
    {
        insertShop();
        // Set before any page is built; printed and exported journals show it after "ARRETE AU :
        // ".
        values.dateText = todayText();
        atCost = std::make_unique<StockJournalAtCostPage>(values);
        atSalePrice = std::make_unique<StockJournalAtSalePricePage>(values);
        card = std::make_unique<StockCardPage>(values);
        for (QWidget *page : {static_cast<QWidget *>(atCost.get()), static_cast<QWidget *>(atSalePrice.get()),
                 static_cast<QWidget *>(card.get())}) {
            constexpr int width = 1300;
            constexpr int height = 760;
            page->resize(width, height);
        }
    }
};

// The texts a label showed each time it was painted.
class PaintedTexts : public QObject {
public:
    explicit PaintedTexts(QLabel *label)
        : m_label(label)
    {
        label->installEventFilter(this);
    }
    // One entry per paint, in order and with repeats, so a text the label holds only while figures
    // are read can still be found after the label is emptied.
    QStringList texts;

protected:
    // Returning false lets every paint go on to the label, so watching changes nothing on screen.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_label && event->type() == QEvent::Paint)
            texts << m_label->text();
        return false;
    }

private:
    QLabel *m_label;
};

// A date typed into a date field, section by section.
void enterDate(QDateEdit *field, const QString &date)
{
    // Focus first, so the key clicks reach the field; typing starts in the day section with the
    // slashes dropped, "01/03/2024" going in as 01032024 and each filled section moving on to the
    // next, as the date checks of the card tests confirm.
    field->setFocus();
    field->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(field, QString(date).remove(QLatin1Char('/')));
}

// Reads column 1 of every row but the last; the list needs at least one row, which every journal
// shown in these tests has in its total row.
QStringList designationsShown(const QTreeView *list)
{
    QStringList texts = columnTexts(list, 1);
    texts.removeLast(); // the total row
    return texts;
}

} // namespace

// Each test function builds its own database and pages, so the only state left between them is the
// last export, which init clears.
class TestStockReportPages : public QObject {
    Q_OBJECT

private slots:
    void init();

    void journalAtCostShowsProductsInStock();
    void zeroStockShownWhenTicked();
    void journalAtSalePrice();
    void familyFilterSharedByTabs5And6();
    void nothingShownNothingPrinted();
    void printedJournals_data();
    void printedJournals();
    void exportedWorkbookHoldsTheShownJournal();
    void openingTheLastWorkbook();

    void stockCardOfAChosenProduct();
    void stockCardOfOneOfTwoProductsOfADesignation();
    void stockCardRefusals_data();
    void stockCardRefusals();
    void printedStockCard();
    void windowListsMovedProducts();
};

// Qt Test calls this before every test function, so each starts with no last export and
// openingTheLastWorkbook first gets the "Aucun fichier" message.
void TestStockReportPages::init()
{
    forgetLastExport();
}

// Zero stock unticked: rows come ordered by designation, CLOU's -1.00 is left out, and the total
// is 30.00 + 27.50 = 57.50.
void TestStockReportPages::journalAtCostShowsProductsInStock()
{
    ReportTabs tabs;
    StockJournalAtCostPage &page = *tabs.atCost;
    showActive(&page);
    // Created before the click, so every change of the bar during the run is recorded.
    QSignalSpy progress(page.progressBar, &QProgressBar::valueChanged);
    // The label ends empty, so only a paint taken while the figures were read can hold the final
    // "N/N" count.
    const PaintedTexts counted(page.progressLabel);

    click(page.showButton);

    QCOMPARE(allRows(page.journalList),
        (QList<QStringList>{
            {"2", "MARTEAU", "2.00", "0.00", "0.00", "0.00", "0.00", "2.00", "15.00", "30.00"},
            {"1", "VIS 6MM", "10.00", "5.00", "0.00", "1.00", "3.00", "11.00", "2.50", "27.50"},
            {"", "", "", "", "", "", "", "", "T O T A L", "57.50"},
        }));
    // Every row of the figures read, told as k/N, the count emptied at the end.
    const QString all = QString::number(page.progressBar->maximum());
    // A maximum above three means the bar counts more steps than the three products.
    QVERIFY(page.progressBar->maximum() > 3);
    QCOMPARE(page.progressBar->value(), page.progressBar->maximum());
    QVERIFY(!progress.isEmpty());
    QVERIFY(counted.texts.contains(all + u'/' + all));
    QCOMPARE(page.progressLabel->text(), QString());
    QVERIFY(tabs.db.dialogs.shown.isEmpty());

    // Shown again, the list is replaced, not added to.
    click(page.showButton);
    // Three rows again, the two products and the total, after the second click.
    QCOMPARE(rowCount(page.journalList), 3);
}

// Ticking adds CLOU, first by designation, and takes its -1.00 off the total, 57.50 - 1.00 =
// 56.50; row 3 is then the total row, behind the three products.
void TestStockReportPages::zeroStockShownWhenTicked()
{
    ReportTabs tabs;
    StockJournalAtCostPage &page = *tabs.atCost;
    showActive(&page);
    click(page.showZeroStockCheck);
    QVERIFY(page.showZeroStockCheck->isChecked());
    click(page.showButton);

    QCOMPARE(designationsShown(page.journalList), (QStringList{"CLOU", "MARTEAU", "VIS 6MM"}));
    QCOMPARE(rowTexts(page.journalList, 0),
        (QStringList{"3", "CLOU", "0.00", "0.00", "0.00", "0.00", "1.00", "-1.00", "1.00", "-1.00"}));
    QCOMPARE(rowTexts(page.journalList, 3).last(), QStringLiteral("56.50"));

    click(page.showZeroStockCheck);
    click(page.showButton);
    QCOMPARE(designationsShown(page.journalList), (QStringList{"MARTEAU", "VIS 6MM"}));
}

// A row here is code, designation, final stock, sale price and value: 2.00 × 25.00 = 50.00 plus
// 11.00 × 4.00 = 44.00 gives 94.00, and with CLOU 94.00 - 2.00 = 92.00.
void TestStockReportPages::journalAtSalePrice()
{
    ReportTabs tabs;
    StockJournalAtSalePricePage &page = *tabs.atSalePrice;
    showActive(&page);
    click(page.showButton);
    QCOMPARE(allRows(page.journalList),
        (QList<QStringList>{
            {"2", "MARTEAU", "2.00", "25.00", "50.00"},
            {"1", "VIS 6MM", "11.00", "4.00", "44.00"},
            {"", "", "", "T O T A L", "94.00"},
        }));

    click(page.showZeroStockCheck);
    click(page.showButton);
    QCOMPARE(rowTexts(page.journalList, 0), (QStringList{"3", "CLOU", "-1.00", "2.00", "-2.00"}));
    QCOMPARE(rowTexts(page.journalList, 3).last(), QStringLiteral("92.00"));
    // The tick of one tab is not the other's.
    QVERIFY(!tabs.atCost->showZeroStockCheck->isChecked());
}

void TestStockReportPages::familyFilterSharedByTabs5And6()
{
    TestDatabase db;
    insertShop();
    StockWindow window;
    StockJournalAtCostPage &atCost = *window.journalAtCostPage;
    StockJournalAtSalePricePage &atSalePrice = *window.journalAtSalePricePage;
    showActive(&window);
    // The family box lists each product family once, OUTILS before VISSERIE although VISSERIE was
    // stored first.
    QCOMPARE(itemsOf(atCost.familyBox), (QStringList{"OUTILS", "VISSERIE"}));

    window.tabs->setCurrentIndex(StockWindow::JournalAtSalePrice);
    click(atSalePrice.showButton);
    // Before tab 5 has run with a family, tab 6 lists every product in stock.
    QCOMPARE(designationsShown(atSalePrice.journalList), (QStringList{"MARTEAU", "VIS 6MM"}));

    window.tabs->setCurrentIndex(StockWindow::JournalAtCost);
    // Index 1 is VISSERIE in the list checked above.
    chooseFromList(atCost.familyBox, 1);
    click(atCost.showButton);
    QCOMPARE(designationsShown(atCost.journalList), QStringList{"VIS 6MM"});

    // Tab 6 follows the family tab 5's journal was shown for, and tells it...
    window.tabs->setCurrentIndex(StockWindow::JournalAtSalePrice);
    // The label stays empty until tab 6 itself runs again.
    QCOMPARE(atSalePrice.shownFamilyLabel->text(), QString());
    click(atSalePrice.showButton);
    QCOMPARE(designationsShown(atSalePrice.journalList), QStringList{"VIS 6MM"});
    QCOMPARE(atSalePrice.shownFamilyLabel->text(), QStringLiteral("Famille : VISSERIE"));

    // ...not what the box holds until that journal runs again.
    window.tabs->setCurrentIndex(StockWindow::JournalAtCost);
    // Typed without showing tab 5, so the family tab 6 follows stays VISSERIE.
    typeInto(atCost.familyBox, QStringLiteral("OUTILS"));
    window.tabs->setCurrentIndex(StockWindow::JournalAtSalePrice);
    click(atSalePrice.showButton);
    QCOMPARE(designationsShown(atSalePrice.journalList), QStringList{"VIS 6MM"});

    window.tabs->setCurrentIndex(StockWindow::JournalAtCost);
    click(atCost.showButton);
    QCOMPARE(designationsShown(atCost.journalList), QStringList{"MARTEAU"});
    // An emptied box, once shown on tab 5, lifts the filter for tab 6 too and empties its family
    // label.
    typeInto(atCost.familyBox, QString());
    click(atCost.showButton);
    window.tabs->setCurrentIndex(StockWindow::JournalAtSalePrice);
    click(atSalePrice.showButton);
    QCOMPARE(designationsShown(atSalePrice.journalList), (QStringList{"MARTEAU", "VIS 6MM"}));
    QCOMPARE(atSalePrice.shownFamilyLabel->text(), QString());
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestStockReportPages::nothingShownNothingPrinted()
{
    ReportTabs tabs;
    showActive(tabs.atCost.get());
    click(tabs.atCost->printButton);
    click(tabs.atCost->exportButton);
    click(tabs.atSalePrice->printButton);
    click(tabs.card->printButton);
    // Each press, made before anything was shown, gives one message in the order pressed: the
    // export's is titled Info and speaks of exporting, the three prints share nothingToPrint.
    QCOMPARE(tabs.db.dialogs.messages(),
        (QStringList{
            nothingToPrint, QStringLiteral("Info|Il n'y a rien à exporter ! "), nothingToPrint, nothingToPrint}));

    // A journal of no product is only its total row: nothing to print either.
    tabs.db.dialogs.clear();
    // No product has this family, so the journal holds its total row alone.
    typeInto(tabs.atCost->familyBox, QStringLiteral("PEINTURE"));
    click(tabs.atCost->showButton);
    QCOMPARE(rowCount(tabs.atCost->journalList), 1);
    click(tabs.atCost->printButton);
    QCOMPARE(tabs.db.dialogs.messages(), QStringList{nothingToPrint});
}

void TestStockReportPages::printedJournals_data()
{
    QTest::addColumn<bool>("atCost");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QStringList>("notPrinted");
    QTest::newRow("at purchase price") << true
                                       << QStringList{"JOURNAL DE STOCK (PMP)", "Famille : VISSERIE", "Stock final",
                                              "P. M. P.", "VIS 6MM", "27.50", "TOTAL", "Page 1/1"}
                                       << QStringList{"MARTEAU", "CLOU"};
    QTest::newRow("at sale price") << false
                                   << QStringList{"JOURNAL DE STOCK (Prix de vente)", "Famille : VISSERIE",
                                          "Prix de vente", "VIS 6MM", "44.00", "TOTAL", "Page 1/1"}
                                   << QStringList{"MARTEAU", "CLOU"};
}

void TestStockReportPages::printedJournals()
{
    QFETCH(bool, atCost);
    QFETCH(QStringList, printed);
    QFETCH(QStringList, notPrinted);
    ReportTabs tabs;
    showActive(tabs.atCost.get());
    typeInto(tabs.atCost->familyBox, QStringLiteral("VISSERIE"));
    click(tabs.atCost->showButton);
    // The standalone pages share only the values object, yet the sale price page must print
    // VISSERIE too, so the family tab 5 was shown for reaches it through that object.
    StockJournalPage &page = atCost ? static_cast<StockJournalPage &>(*tabs.atCost) : *tabs.atSalePrice;
    showActive(&page);
    click(page.showButton);
    // What the box holds after the journal was shown is not what it was shown for.
    tabs.atCost->familyBox->setEditText(QStringLiteral("OUTILS"));

    const QString pdf = QDir(tabs.db.folder()).filePath(QStringLiteral("journal.pdf"));
    // The printer dialog is answered with a PDF path, so the print lands in a file that pdfText
    // reads back.
    tabs.db.dialogs.answerPrinter(pdf);
    click(page.printButton);

    // A single dialog, the printer, means the print gave no message.
    QCOMPARE(tabs.db.dialogs.shown.size(), 1);
    QCOMPARE(tabs.db.dialogs.shown[0].kind, QStringLiteral("printer"));
    QCOMPARE(tabs.db.dialogs.shown[0].title, QStringLiteral("Print-Doc"));
    // pdftotext reads the spaced "T O T A L" as one word.
    const QString text = pdfText(pdf);
    // The date line is checked with today's text, the same value the pages were given.
    for (const QString &expected : printed + QStringList{QStringLiteral("ARRETE AU : ") + todayText()})
        QVERIFY2(text.contains(expected), qPrintable(expected));
    // OUTILS, set in the box after the showing, must reach neither the family line nor the rows.
    for (const QString &absent : notPrinted + QStringList{QStringLiteral("OUTILS")})
        QVERIFY2(!text.contains(absent), qPrintable(absent));
}

// With the tick, CLOU goes into the workbook as well; headers sit on row 5 and the rows shown
// follow from row 6, the total after them.
void TestStockReportPages::exportedWorkbookHoldsTheShownJournal()
{
    ReportTabs tabs;
    StockJournalAtCostPage &page = *tabs.atCost;
    showActive(&page);
    typeInto(page.familyBox, QStringLiteral("VISSERIE"));
    click(page.showZeroStockCheck);
    click(page.showButton);
    const QString path = QDir(tabs.db.folder()).filePath(QStringLiteral("stock.xlsx"));
    // The save dialog is answered with this path; the name it proposed, checked below, is the
    // journal title, a space and today as dd-MM-yyyy.
    tabs.db.dialogs.answerSaveFile(path);

    click(page.exportButton);

    QCOMPARE(tabs.db.dialogs.shown.size(), 1);
    QCOMPARE(tabs.db.dialogs.shown[0].kind, QStringLiteral("save"));
    QCOMPARE(QFileInfo(tabs.db.dialogs.shown[0].text).fileName(),
        QStringLiteral("JOURNAL DE STOCK (PMP) ") + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))
            + QStringLiteral(".xlsx"));
    // The path chosen becomes the last export, the file openExcelButton opens later.
    QCOMPARE(lastExportPath(), path);

    const QMap<QString, SheetCell> cells = workbookCells(path);
    const auto text = [&](const char *reference) { return cells.value(QLatin1String(reference)).value; };
    const auto isNumber
        = [&](const char *reference) { return cells.value(QLatin1String(reference)).type != QLatin1String("s"); };
    QCOMPARE(text("A1"), QStringLiteral("JOURNAL DE STOCK (PMP)"));
    QCOMPARE(text("A2"), QStringLiteral("ARRETE AU : ") + todayText());
    QCOMPARE(text("A3"), QStringLiteral("Famille : VISSERIE"));
    QCOMPARE(text("A5"), QStringLiteral("Code"));
    QCOMPARE(text("B5"), QStringLiteral("Désignation du produit"));
    QCOMPARE(text("H5"), QStringLiteral("Stock final"));
    QCOMPARE(text("J5"), QStringLiteral("Valeur"));
    // The rows shown, in order, the figures as numbers in units.
    QCOMPARE(text("B6"), QStringLiteral("CLOU"));
    QCOMPARE(text("H6"), QStringLiteral("-1"));
    QCOMPARE(text("J6"), QStringLiteral("-1"));
    QCOMPARE(text("B7"), QStringLiteral("VIS 6MM"));
    // Figures are written in units, not hundredths: the stored 250 is 2.5, and 11 × 2.5 = 27.5.
    for (const auto &[reference, value] : {std::pair{"A7", "1"}, {"C7", "10"}, {"D7", "5"}, {"F7", "1"}, {"G7", "3"},
             {"H7", "11"}, {"I7", "2.5"}, {"J7", "27.5"}}) {
        QCOMPARE(text(reference), QLatin1String(value));
        QVERIFY2(isNumber(reference), reference);
    }
    QCOMPARE(text("I8"), QStringLiteral("T O T A L"));
    // 27.5 for VIS 6MM plus -1 for CLOU.
    QCOMPARE(text("J8"), QStringLiteral("26.5"));
    QVERIFY(isNumber("J8"));
    // Nothing is written below the total row.
    QVERIFY(!cells.contains(QStringLiteral("B9")));
    // Amounts show with two decimals and grouped thousands.
    const QList<CellStyle> styles = workbookStyles(path);
    // The style index of the cell is looked up in the workbook's list of styles; the total's cell
    // is also bold.
    QVERIFY(styles.value(cells.value(QStringLiteral("J7")).style).numberFormat.contains(QStringLiteral("#,##0.00")));
    QVERIFY(styles.value(cells.value(QStringLiteral("J8")).style).bold);
}

void TestStockReportPages::openingTheLastWorkbook()
{
    ReportTabs tabs;
    StockJournalAtCostPage &page = *tabs.atCost;
    showActive(&page);
    // With no export yet, the button only gives a message; after one export it opens the file just
    // saved as a local file URL.
    click(page.openExcelButton);
    QCOMPARE(
        tabs.db.dialogs.messages(), QStringList{QStringLiteral("Info|Aucun fichier excel n'a encore été exporté ! ")});

    click(page.showButton);
    const QString path = QDir(tabs.db.folder()).filePath(QStringLiteral("stock.xlsx"));
    tabs.db.dialogs.answerSaveFile(path);
    click(page.exportButton);
    click(page.openExcelButton);
    QCOMPARE(tabs.db.dialogs.openedUrls, QList<QUrl>{QUrl::fromLocalFile(path)});
}

void TestStockReportPages::stockCardOfAChosenProduct()
{
    ReportTabs tabs;
    StockCardPage &page = *tabs.card;
    // The February reception adds 2.00 before the period, so the old stock is 10.00 + 2.00 =
    // 12.00; the March invoice of 0.50 goes to client 7, who has no record.
    storeReceptionLine(2, QStringLiteral("20/02/2024"), 1, 1, 200);
    storeInvoiceLine(3, QStringLiteral("31/03/2024"), 7, 1, 50);
    // Called again because these lines were stored after the page was built; the list then holds
    // the moved products CLOU and VIS 6MM.
    page.fillStockCardDesignations();
    showActive(&page);
    QCOMPARE(itemsOf(page.designationBox), (QStringList{"CLOU", "VIS 6MM"}));

    // Choosing a designation fills the reference box and writes the product code into the shared
    // values.
    chooseFromList(page.designationBox, 1);
    QCOMPARE(page.referenceBox->currentText(), QStringLiteral("V-6"));
    QCOMPARE(tabs.values.productCode, QStringLiteral("1"));
    enterDate(page.fromDateEdit, QStringLiteral("01/03/2024"));
    enterDate(page.toDateEdit, QStringLiteral("31/03/2024"));
    QCOMPARE(page.fromDateEdit->date(), QDate(2024, 3, 1));
    QCOMPARE(page.toDateEdit->date(), QDate(2024, 3, 31));
    click(page.showButton);

    // The running stock goes 12.00 + 5.00 = 17.00, - 3.00 = 14.00, - 1.00 = 13.00, - 0.50 = 12.50,
    // and the totals add the ins to 5.00 and the outs to 4.50.
    QCOMPARE(allRows(page.cardList),
        (QList<QStringList>{
            {"", "", "", " ANCIEN STOCK ...", "", "", "12.00"},
            {"10/03/2024", "BR", "1", "Réception  ( QUINCAILLERIE DU PORT )", "5.00", "0.00", "17.00"},
            {"10/03/2024", "FAC", "1", "Vente (Facture)  ( BATIMENT PLUS )", "0.00", "3.00", "14.00"},
            {"10/03/2024", "BRS", "1", "Régul. stock BRS", "0.00", "1.00", "13.00"},
            {"31/03/2024", "FAC", "3", "Vente (Facture)  ( inconnu )", "0.00", "0.50", "12.50"},
            {"", "", "", "TOTAUX...", "5.00", "4.50", "12.50"},
        }));
    // Only the first movement row's background is checked against this colour.
    QCOMPARE(page.cardList->model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(220, 236, 249));
    QVERIFY(tabs.db.dialogs.shown.isEmpty());
}

// A second VIS 6MM, created by a regularisation: the list tells the two apart and each shows its
// own card.
void TestStockReportPages::stockCardOfOneOfTwoProductsOfADesignation()
{
    ReportTabs tabs;
    StockCardPage &page = *tabs.card;
    // Code 4 has no initial quantity, so its old stock is 0.00 and its one regularisation of 700
    // in brings it to 7.00.
    insertProduct(
        ProductRecord{.code = 4, .reference = QStringLiteral("V-6B"), .designation = QStringLiteral("VIS 6MM")});
    storeRegularisationLine(2, march, 4, 700, 0);
    page.fillStockCardDesignations();
    showActive(&page);
    // Designations held by two products get their code added; CLOU, held once, stays plain.
    QCOMPARE(itemsOf(page.designationBox), (QStringList{"CLOU", "VIS 6MM (code 1)", "VIS 6MM (code 4)"}));

    chooseFromList(page.designationBox, 2);
    QCOMPARE(page.referenceBox->currentText(), QStringLiteral("V-6B"));
    QCOMPARE(tabs.values.productCode, QStringLiteral("4"));
    enterDate(page.fromDateEdit, QStringLiteral("01/03/2024"));
    enterDate(page.toDateEdit, QStringLiteral("31/03/2024"));
    click(page.showButton);
    QCOMPARE(allRows(page.cardList),
        (QList<QStringList>{
            {"", "", "", " ANCIEN STOCK ...", "", "", "0.00"},
            {"10/03/2024", "BRS", "2", "Régul. stock BRS", "7.00", "0.00", "7.00"},
            {"", "", "", "TOTAUX...", "7.00", "0.00", "7.00"},
        }));

    // Back to code 1, which here has no February reception: 10.00 + 5.00 - 3.00 - 1.00 = 11.00,
    // the outs totalling 4.00.
    chooseFromList(page.designationBox, 1);
    click(page.showButton);
    QCOMPARE(allRows(page.cardList).last(), (QStringList{"", "", "", "TOTAUX...", "5.00", "4.00", "11.00"}));
    QVERIFY(tabs.db.dialogs.shown.isEmpty());
}

void TestStockReportPages::stockCardRefusals_data()
{
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    // Each row pairs an input the card refuses with the one message expected: an end date before
    // the start, or a designation no product has.
    QTest::newRow("end before start") << "VIS 6MM"
                                      << "31/03/2024"
                                      << "01/03/2024"
                                      << "Erreur|Dates incorrectes !";
    QTest::newRow("unknown designation") << "VIS 8MM"
                                         << "01/03/2024"
                                         << "31/03/2024"
                                         << "Erreur|Ce produit n'existe pas dans la table !";
}

void TestStockReportPages::stockCardRefusals()
{
    QFETCH(QString, designation);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    ReportTabs tabs;
    StockCardPage &page = *tabs.card;
    showActive(&page);
    // A valid card is shown first, so the refusal can be seen to empty it.
    typeInto(page.designationBox, QStringLiteral("VIS 6MM"));
    click(page.showButton);
    QVERIFY(rowCount(page.cardList) > 0);

    typeInto(page.designationBox, designation);
    enterDate(page.fromDateEdit, from);
    enterDate(page.toDateEdit, to);
    click(page.showButton);
    QCOMPARE(tabs.db.dialogs.messages(), QStringList{message});
    // The card shown before is gone, and nothing is left to print.
    QCOMPARE(rowCount(page.cardList), 0);
    // After the refusal, printing finds no rows and gives nothingToPrint as its latest message.
    click(page.printButton);
    QCOMPARE(tabs.db.dialogs.messages().last(), nothingToPrint);
}

void TestStockReportPages::printedStockCard()
{
    ReportTabs tabs;
    StockCardPage &page = *tabs.card;
    showActive(&page);
    typeInto(page.designationBox, QStringLiteral("VIS 6MM"));
    enterDate(page.fromDateEdit, QStringLiteral("01/03/2024"));
    enterDate(page.toDateEdit, QStringLiteral("31/03/2024"));
    click(page.showButton);
    const QString pdf = QDir(tabs.db.folder()).filePath(QStringLiteral("fiche.pdf"));
    tabs.db.dialogs.answerPrinter(pdf);

    click(page.printButton);

    const QString text = pdfText(pdf);
    for (const char *expected : {"FICHE DE STOCK", "Produit : VIS 6MM (Réf. V-6)",
             "Période du : 01/03/2024 au : 31/03/2024", "ANCIEN STOCK", "Mouvement du stock",
             "Réception ( QUINCAILLERIE DU PORT )", "Régul. stock BRS", "TOTAUX...", "15.00", "11.00", "Page 1/1"}) {
        // The card list writes two spaces before the supplier's bracket; simplified() collapses
        // runs of whitespace, so the single-spaced expected texts still match. 15.00 is the
        // running stock after the reception, 10.00 + 5.00, and 11.00 the final stock.
        QVERIFY2(text.simplified().contains(QString::fromUtf8(expected)), expected);
    }
}

void TestStockReportPages::windowListsMovedProducts()
{
    TestDatabase db;
    insertShop();
    StockWindow window;
    // The window is built but never shown, and its card list is already filled.
    QComboBox *designations = window.stockCardPage->designationBox;
    // MARTEAU never moved.
    QCOMPARE(itemsOf(designations), (QStringList{"CLOU", "VIS 6MM"}));
    // No designation is chosen at first.
    QCOMPARE(designations->currentText(), QString());
    // The period proposed is the year so far.
    QCOMPARE(window.stockCardPage->fromDateEdit->date(), QDate(QDate::currentDate().year(), 1, 1));
    QCOMPARE(window.stockCardPage->toDateEdit->date(), QDate::currentDate());
    QVERIFY(db.dialogs.shown.isEmpty());
}

QTEST_MAIN(TestStockReportPages)
#include "tst_stockreportpages.moc"
