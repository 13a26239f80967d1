/*
 * Checks the stock window against a fresh test database for each test: its tabs and their order,
 * page titles and fonts, list columns and colours, the document-number and family lists it fills
 * from the tables, and the next numbers it offers. Each test builds a StockWindow, drives its
 * pages through QTest clicks and key presses, and reads the results back through page members,
 * values() and the tables. It also checks how the window ends and comes back: choosing the close
 * tab or closing emits ModuleWindow::left, and openOn or openStockWindow reuse the kept window
 * with its typed content intact. cleanup destroys kept windows after every test, so
 * keptStockWindow sees only the current test's window.
 */
#include "common/columnfit.h"
#include "common/conversions.h"
#include "common/screenfonts.h"
#include "documents/numberlists.h"
#include "driving.h"
#include "invoicing/invoicepage.h"
#include "stock/deliverypage.h"
#include "stock/receptionpage.h"
#include "stock/regularisationpage.h"
#include "stock/stockcardpage.h"
#include "stock/stockjournalpages.h"
#include "stock/stockwindow.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Only Numdoc varies. CodeProd is fixed at '9999', so the row counts as a stored reception number
// for the number lists.
void insertReception(int number)
{
    exec(Db::br, "insert into fbr (Numdoc,CodeProd) values (?,'9999')", {QString::number(number)});
}

// Returns the first top-level StockWindow, or nullptr when there is none. It depends on cleanup
// having destroyed the windows earlier tests kept, so it cannot return a stale window.
StockWindow *keptStockWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = dynamic_cast<StockWindow *>(widget))
            return window;
    }
    return nullptr;
}

// Reads the Base role of the viewport's palette. That is the colour painted behind the rows, so it
// is compared rather than the view's own palette.
QColor viewBackground(const QTreeView *list)
{
    return list->viewport()->palette().color(QPalette::Base);
}

} // namespace

// Each private slot is a Qt Test function. A slot ending in _data supplies the rows for the test
// of the same name, which reads them with QFETCH.
class TestStockWindow : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void nineTabsInOrder();
    void titlesInTheTitleFont();
    void listColumns_data();
    void listColumns();
    void everyFieldHasACaption();
    void builtState();
    void numberLists_data();
    void numberLists();
    void listsAreFilledOnlyWhenEmpty();
    void nextNumbers_data();
    void nextNumbers();
    void newDocumentClearsTheTab_data();
    void newDocumentClearsTheTab();
    void dateFieldsSetTheCurrentDate_data();
    void dateFieldsSetTheCurrentDate();
    void closeTabLeaves();
    void reopeningKeepsContent();
    void reopeningKeepsAHalfEnteredReception();
    void openStockWindowRunsUntilLeft();
    void stockCardDesignationChosen();
};

// Qt Test calls this after every test function. It removes windows that outlive a test, such as
// the one openStockWindow keeps minimized.
void TestStockWindow::cleanup()
{
    destroyKeptWindows();
}

void TestStockWindow::nineTabsInOrder()
{
    TestDatabase db;
    StockWindow window;
    QStringList texts;
    for (int i = 0; i < window.tabs->count(); ++i)
        texts << window.tabs->tabText(i);
    // Tab texts are compared exactly, including their leading and trailing spaces. The tab index
    // of each text is also the StockWindow enum value that the other tests pass to page, openOn
    // and setCurrentIndex.
    QCOMPARE(texts,
        (QStringList{" RECEPTION ", " LIVRAISON ", " FACTURE VENTE ", " FACTURE PROFORMA ",
            " REGULARISATION MANUELLE DU STOCK ", " JOURNAL DE STOCK (PMP)", " JOURNAL DE STOCK (Prix de vente)",
            " FICHE DE STOCK ", " FERMER"}));
    QCOMPARE(window.page(StockWindow::Receptions), window.receptionPage);
    QCOMPARE(window.page(StockWindow::StockCard), window.stockCardPage);
    QCOMPARE(window.windowTitle(), QStringLiteral("Logiciel de gestion commerciale"));
    QCOMPARE(window.palette().color(QPalette::Window), QColor(196, 187, 233));
    // The tab widget must cover the window, as judged by the support helper.
    QVERIFY(tabsFillTheWindow(window));
}

void TestStockWindow::titlesInTheTitleFont()
{
    TestDatabase db;
    StockWindow window;
    // Pairs each page's title label with its expected text. Every page except the close tab is
    // covered, and all titles share the title screen font.
    const QList<QPair<QLabel *, QString>> titles{{window.receptionPage->titleLabel, "BON DE RECEPTION"},
        {window.deliveryPage->titleLabel, "BON DE LIVRAISON"}, {window.invoicePage->titleLabel, "FACTURE VENTE"},
        {window.proformaPage->titleLabel, "FACTURE PROFORMA"},
        {window.regularisationPage->titleLabel, "REGULARISATION MANUELLE DU STOCK"},
        {window.journalAtCostPage->titleLabel, "JOURNAL DE STOCK (PMP)"},
        {window.journalAtSalePricePage->titleLabel, "JOURNAL DE STOCK (Prix de vente)"},
        {window.stockCardPage->titleLabel, "FICHE DE STOCK"}};
    for (const auto &[label, text] : titles) {
        QCOMPARE(label->text(), text);
        QCOMPARE(label->font(), screenFont(ScreenFont::Title));
    }
}

// Each row gives a tab index, the objectName of a tree view on that page, and the expected header
// titles, minimum column widths and background. The indexes follow the tab order checked in
// nineTabsInOrder: 1 deliveries, 2 invoices, up to 7 stock card.
void TestStockWindow::listColumns_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QColor>("background");
    const QStringList documentLines{
        "Code", " Désignation du produit", " U.M.", " Quantité", " Prix unitaire", " Montant"};
    const QList<int> documentWidths{40, 300, 90, 80, 100, 100};
    const QStringList invoiceLines{"Code", " Désignation", "U.M. ", "Qté  ", "P. U.  ", "Montant "};
    const QList<int> invoiceWidths{80, 280, 70, 90, 90, 90};
    // The same background is expected for every selection list, whichever page holds it.
    const QColor selection(208, 242, 245);
    QTest::newRow("delivery lines") << 1 << "linesList" << documentLines << documentWidths << QColor(237, 243, 170);
    QTest::newRow("delivery selection") << 1 << "selectionList" << QStringList{"Code", "      Désignation"}
                                        << QList<int>{40, 300} << selection;
    QTest::newRow("invoice lines") << 2 << "linesList" << invoiceLines << invoiceWidths << QColor(206, 241, 241);
    // The invoice selection list has a second column with an empty title and a width of only 2.
    QTest::newRow("invoice selection") << 2 << "selectionList" << QStringList{"Sélection...", ""} << QList<int>{190, 2}
                                       << selection;
    QTest::newRow("proforma lines") << 3 << "linesList" << invoiceLines << invoiceWidths << QColor(253, 252, 205);
    QTest::newRow("regularisation lines")
        << 4 << "linesList" << QStringList{"Code", "Désignation", "Qté entrée", "Qté sortie", "Observations"}
        << QList<int>{80, 350, 90, 90, 300} << QColor(216, 203, 235);
    QTest::newRow("regularisation selection")
        << 4 << "selectionList" << QStringList{"Code", "      Désignation"} << QList<int>{40, 300} << selection;
    QTest::newRow("journal at cost") << 5 << "journalList"
                                     << QStringList{"Code", " Désignation du produit", " Qté initiale", " Réception",
                                            " BRS entrée", " BRS sortie", " Livraison", " Stock final", " P. M. P.",
                                            " Valeur"}
                                     << QList<int>{60, 200, 70, 70, 70, 70, 70, 70, 70, 100} << QColor(250, 220, 167);
    QTest::newRow("journal at sale price")
        << 6 << "journalList"
        << QStringList{"Référence", " Désignation du produit", " Qté en stock", " Prix de vente", " Valeur"}
        << QList<int>{140, 300, 80, 80, 100} << QColor(248, 229, 154);
    QTest::newRow("stock card") << 7 << "cardList"
                                << QStringList{"Date", " Doc.", " N° doc.", " Mouvement du stock", " Qté entrée",
                                       " Qté sortie", " Stock"}
                                << QList<int>{100, 60, 60, 300, 80, 80, 80} << QColor(213, 225, 250);
}

void TestStockWindow::listColumns()
{
    QFETCH(int, tab);
    QFETCH(QString, list);
    QFETCH(QStringList, titles);
    QFETCH(QList<int>, widths);
    QFETCH(QColor, background);
    TestDatabase db;
    StockWindow window;
    // Document lists and report lists alike: a tree view over its model.
    const auto *tree = window.page(tab)->findChild<QTreeView *>(list);
    QVERIFY(tree);
    QStringList shownTitles;
    QList<int> shownWidths;
    // The loop runs over the model's own column count, so an extra or missing column makes both
    // comparisons fail. QList::value gives 0 for a column beyond the widths list instead of
    // failing there.
    for (int i = 0; i < tree->model()->columnCount(); ++i) {
        shownTitles << tree->model()->headerData(i, Qt::Horizontal).toString();
        shownWidths << minimumColumnWidths(tree).value(i);
    }
    QCOMPARE(shownTitles, titles);
    QCOMPARE(shownWidths, widths);
    QCOMPARE(viewBackground(tree), background);
}

void TestStockWindow::everyFieldHasACaption()
{
    TestDatabase db;
    StockWindow window;
    // The loop covers the enum range from Deliveries to StockCard. Receptions, at index 0, and
    // Close, after StockCard, are left out.
    for (int tab = StockWindow::Deliveries; tab <= StockWindow::StockCard; ++tab)
        QCOMPARE(unlabelledFields(window.page(tab)), QStringList());
}

void TestStockWindow::builtState()
{
    TestDatabase db;
    // Three product rows are inserted so the journal's progress bar can be checked. Its maximum is
    // expected to equal the number of fprod rows.
    for (int code = 1; code <= 3; ++code)
        exec(Db::prod, "insert into fprod (Codeprod,fam) values (?,'F')", {QString::number(code)});
    StockWindow window;
    QCOMPARE(window.values().dateText, todayText());
    QCOMPARE(window.journalAtCostPage->stopDateLabel->text(), todayText());
    QCOMPARE(window.journalAtSalePricePage->stopDateLabel->text(), todayText());
    QCOMPARE(window.journalAtCostPage->progressBar->maximum(), 3);
    QCOMPARE(window.invoicePage->cancelledLabel->text(), QString());
    QCOMPARE(window.invoicePage->cancelledLabel->palette().color(QPalette::WindowText), QColor(239, 26, 16));
    QVERIFY(!window.invoicePage->restoreInvoiceButton->isEnabled());
    // The proforma page has neither a restore button nor a cancelled label. Both members are null
    // there, unlike on the invoice page.
    QVERIFY(!window.proformaPage->restoreInvoiceButton);
    QVERIFY(!window.proformaPage->cancelledLabel);
    QCOMPARE(window.invoicePage->vatRateEdit->text(), QStringLiteral("19"));
    QCOMPARE(window.proformaPage->vatRateEdit->text(), QStringLiteral("19"));
    QCOMPARE(window.invoicePage->unitEdit->palette().color(QPalette::Base), QColor(252, 230, 136));
    QCOMPARE(window.invoicePage->linesList->font(), screenFont(ScreenFont::Arial9));
}

// Each row gives the stored reception numbers and the items the reception number box must show.
// The range from the lowest stored number to the highest is listed with its gaps filled, e.g. 12
// and 14 give 12, 13, 14. A 0 is dropped, so the list starts at 1. With a stray 2000000000, only
// the distinct stored numbers 1, 3 and 2000000000 are listed.
void TestStockWindow::numberLists_data()
{
    QTest::addColumn<QList<int>>("receptions");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("no reception") << QList<int>{} << QStringList{};
    QTest::newRow("5 cancelled is still listed")
        << QList<int>{1, 2, 3, 4, 6, 7, 8, 9, 10} << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    QTest::newRow("starts at the lowest") << QList<int>{12, 14} << QStringList{"12", "13", "14"};
    QTest::newRow("never below 1") << QList<int>{0, 2} << QStringList{"1", "2"};
    QTest::newRow("a number typed by mistake lists the stored numbers only")
        << QList<int>{1, 3, 3, 2000000000} << QStringList{"1", "3", "2000000000"};
    // A large shop's year is a range, not a mistake.
    QStringList year;
    // The expected list is built in full: 150000 strings for the range 1..150000.
    for (int n = 1; n <= 150000; ++n)
        year << QString::number(n);
    QTest::newRow("a large shop's numbers") << QList<int>{1, 150000} << year;
}

void TestStockWindow::numberLists()
{
    QFETCH(QList<int>, receptions);
    QFETCH(QStringList, listed);
    TestDatabase db;
    for (int number : receptions)
        insertReception(number);
    // Deliveries 4 and 6 must list as 4, 5, 6, with the gap filled. Regularisations 3, 3, 7, 3
    // must list only 3 and 7, without the numbers between and without duplicates.
    for (int number : {4, 6})
        exec(Db::bl, "insert into fbl (Numdoc,CodeProd) values (?,'1')", {QString::number(number)});
    for (int number : {3, 3, 7, 3})
        exec(Db::brs, "insert into fbrS (Numdoc,CodeProd) values (?,'1')", {QString::number(number)});
    // The families are inserted twice and unsorted. The filter must list each family once, in
    // sorted order.
    for (const char *family : {"PEINTURE", "OUTILS", "PEINTURE", "OUTILS"})
        exec(Db::prod, "insert into fprod (Codeprod,fam) values ('1',?)", {QString::fromLatin1(family)});

    StockWindow window;

    QCOMPARE(itemsOf(window.receptionPage->numberBox), listed);
    QCOMPARE(itemsOf(window.deliveryPage->numberBox), (QStringList{"4", "5", "6"}));
    QCOMPARE(itemsOf(window.regularisationPage->numberBox), (QStringList{"3", "7"}));
    QCOMPARE(itemsOf(window.journalAtCostPage->familyBox), (QStringList{"OUTILS", "PEINTURE"}));
    // Nothing is chosen yet: no family filter, no document shown.
    for (const QComboBox *box :
        {window.deliveryPage->numberBox, window.regularisationPage->numberBox, window.journalAtCostPage->familyBox})
        QCOMPARE(box->currentText(), QString());
    // Filling the lists must not raise any error dialog.
    QVERIFY(db.dialogs.shown.isEmpty());
}

// The box already holds "9" while the table holds reception 2. Each filler must leave the
// non-empty box as it is, so the result is still only "9".
void TestStockWindow::listsAreFilledOnlyWhenEmpty()
{
    TestDatabase db;
    insertReception(2);
    QComboBox box;
    box.addItem(QStringLiteral("9"));
    fillReceptionNumbers(&box);
    fillRegularisationNumbers(&box);
    fillFamilyFilter(&box);
    QCOMPARE(itemsOf(&box), QStringList{"9"});
}

// The next number is the highest stored Numdoc plus one, e.g. 3, 10 and 7 give 11, and an empty
// table gives 1. Duplicate numbers are allowed.
void TestStockWindow::nextNumbers_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QString>("next");
    QTest::newRow("empty fbr") << "fbr" << QList<int>{} << "1";
    QTest::newRow("fbr") << "fbr" << QList<int>{3, 10, 7} << "11";
    QTest::newRow("empty fbl") << "fbl" << QList<int>{} << "1";
    QTest::newRow("fbl") << "fbl" << QList<int>{5} << "6";
    QTest::newRow("fbrS") << "fbrS" << QList<int>{2, 2} << "3";
}

void TestStockWindow::nextNumbers()
{
    QFETCH(QString, table);
    QFETCH(QList<int>, stored);
    QFETCH(QString, next);
    TestDatabase db;
    for (int number : stored) {
        const QString n = QString::number(number);
        if (table == QLatin1String("fbr"))
            exec(Db::br, "insert into fbr (Numdoc) values (?)", {n});
        else if (table == QLatin1String("fbl"))
            exec(Db::bl, "insert into fbl (Numdoc) values (?)", {n});
        else
            exec(Db::brs, "insert into fbrS (Numdoc) values (?)", {n});
    }
    // Calls the next-number function that matches the table. An empty optional becomes an empty
    // string, which makes the comparison fail.
    const auto nextNumber = [&table] {
        const std::optional<qint64> number = table == QLatin1String("fbr") ? nextReceptionNumber()
            : table == QLatin1String("fbl")                                ? nextDeliveryNumber()
                                                                           : nextRegularisationNumber();
        return number ? QString::number(*number) : QString();
    };
    QCOMPARE(nextNumber(), next);
    // Nothing is written: asking twice gives the same number.
    QCOMPARE(nextNumber(), next);
}

void TestStockWindow::newDocumentClearsTheTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("Nouvelle livraison") << int(StockWindow::Deliveries);
    QTest::newRow("Nouveau BRS") << int(StockWindow::Regularisations);
}

// Delivery 8 and regularisation 3 are stored, so the new document must get 9 or 4.
void TestStockWindow::newDocumentClearsTheTab()
{
    QFETCH(int, tab);
    TestDatabase db;
    exec(Db::bl, "insert into fbl (Numdoc) values ('8')");
    exec(Db::brs, "insert into fbrS (Numdoc) values ('3')");
    StockWindow window;
    window.openOn(tab);
    showActive(&window);
    QWidget *page = window.page(tab);
    // The text fields of the tab, without those inside the number box and the date field.
    QList<QLineEdit *> fields;
    // Line edits inside a combo box or a spin box are skipped, and QDateEdit is a spin box. This
    // leaves the number and date editors out of the fields that must be emptied.
    for (QLineEdit *field : page->findChildren<QLineEdit *>()) {
        if (!qobject_cast<QComboBox *>(field->parentWidget())
            && !qobject_cast<QAbstractSpinBox *>(field->parentWidget()))
            fields << field;
    }
    for (QLineEdit *field : fields)
        field->setText(QStringLiteral("X"));
    auto *lines = page->findChild<QTreeWidget *>(QStringLiteral("linesList"));
    // Adds a line so the test can check that the new-document button clears the lines list.
    new QTreeWidgetItem(lines, QStringList{"1", "VIS"});
    auto *numberBox = page->findChild<QComboBox *>(QStringLiteral("numberBox"));
    const QString newCaption
        = tab == StockWindow::Deliveries ? QStringLiteral("Nouvelle livraison") : QStringLiteral("Nouveau BRS");
    QPushButton *newButton = nullptr;
    // Finds the button by its caption. If several match, the last one found is used.
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        if (button->text() == newCaption)
            newButton = button;
    }
    QVERIFY(newButton);

    QTest::mouseClick(newButton, Qt::LeftButton);

    const QString next = tab == StockWindow::Deliveries ? QStringLiteral("9") : QStringLiteral("4");
    QCOMPARE(numberBox->currentText(), next);
    QCOMPARE(window.values().documentNumber, next);
    QCOMPARE(lines->topLevelItemCount(), 0);
    for (QLineEdit *field : fields)
        QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
    // After the click, focus must be on the first field to fill: the client on deliveries, the
    // designation on regularisations.
    if (tab == StockWindow::Deliveries)
        QVERIFY(window.deliveryPage->clientEdit->hasFocus());
    else
        QVERIFY(window.regularisationPage->designationEdit->hasFocus());
    // Nothing is written until a line is saved.
    QCOMPARE(readRows(Db::bl, "select Numdoc from fbl"), (QList<QStringList>{{"8"}}));
}

// Proforma date changes are not copied into values().dateText, which stays at today. The other
// pages copy their date.
void TestStockWindow::dateFieldsSetTheCurrentDate_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("copied");
    QTest::newRow("receptions") << int(StockWindow::Receptions) << true;
    QTest::newRow("deliveries") << int(StockWindow::Deliveries) << true;
    QTest::newRow("invoices") << int(StockWindow::Invoices) << true;
    QTest::newRow("proformas") << int(StockWindow::Proformas) << false;
    QTest::newRow("regularisations") << int(StockWindow::Regularisations) << true;
}

void TestStockWindow::dateFieldsSetTheCurrentDate()
{
    QFETCH(int, tab);
    QFETCH(bool, copied);
    TestDatabase db;
    StockWindow window;
    auto *date = window.page(tab)->findChild<QDateEdit *>(QStringLiteral("dateEdit"));
    QVERIFY(date);

    date->setDate(QDate(2023, 1, 9));

    // Copied dates use the day/month/year text form, e.g. 9 January 2023 gives "09/01/2023".
    QCOMPARE(window.values().dateText, copied ? QStringLiteral("09/01/2023") : todayText());
}

// Selecting an ordinary tab emits nothing. Selecting the close tab emits left once, and close()
// emits it again instead of hiding the window, which stays visible.
void TestStockWindow::closeTabLeaves()
{
    TestDatabase db;
    StockWindow window;
    window.openOn(StockWindow::Deliveries);
    QSignalSpy left(&window, &ModuleWindow::left);

    window.tabs->setCurrentIndex(StockWindow::Regularisations);
    QCOMPARE(left.count(), 0);
    window.tabs->setCurrentIndex(StockWindow::Close);
    QCOMPARE(left.count(), 1);

    window.close();
    QCOMPARE(left.count(), 2);
    QVERIFY(window.isVisible());
}

void TestStockWindow::reopeningKeepsContent()
{
    TestDatabase db;
    StockWindow window;
    window.openOn(StockWindow::Deliveries);
    // openOn shows the window maximized, on the requested tab.
    QVERIFY(window.isMaximized());
    QCOMPARE(window.tabs->currentIndex(), int(StockWindow::Deliveries));
    // The text is typed in lower case but read back in upper case, so the client field stores its
    // input uppercased.
    QTest::keyClicks(window.deliveryPage->clientEdit, QStringLiteral("client du jour"));
    window.tabs->setCurrentIndex(StockWindow::Close);
    window.showMinimized();

    // openOn brings the minimized window back and keeps what was typed, whichever tab it is
    // reopened on.
    window.openOn(StockWindow::Regularisations);
    QVERIFY(!window.isMinimized());
    QCOMPARE(window.tabs->currentIndex(), int(StockWindow::Regularisations));
    window.openOn(StockWindow::Deliveries);
    QCOMPARE(window.tabs->currentIndex(), int(StockWindow::Deliveries));
    QCOMPARE(window.deliveryPage->clientEdit->text(), QStringLiteral("CLIENT DU JOUR"));
}

// Enters a reception up to one line and some costs, leaves through the close tab, reopens, then
// saves. This checks that nothing entered before leaving was lost.
void TestStockWindow::reopeningKeepsAHalfEnteredReception()
{
    TestDatabase db;
    StockWindow window;
    window.openOn(StockWindow::Receptions);
    ReceptionPage *page = window.receptionPage;
    QTest::mouseClick(page->newReceptionButton, Qt::LeftButton);
    QTest::keyClicks(page->supplierEdit, QStringLiteral("dupont"));
    QTest::keyClicks(page->familyEdit, QStringLiteral("vis"));
    QTest::keyClicks(page->referenceEdit, QStringLiteral("v8"));
    QTest::keyClicks(page->designationEdit, QStringLiteral("vis 8"));
    QTest::keyClicks(page->quantityEdit, QStringLiteral("2"));
    QTest::keyClicks(page->unitPriceEdit, QStringLiteral("150"));
    // Return in the unit price field adds the line. Its amount column (index 5) shows 2 × 150 =
    // "300.00".
    QTest::keyClick(page->unitPriceEdit, Qt::Key_Return);
    QCOMPARE(page->linesList->topLevelItemCount(), 1);
    // Selecting all first makes the typed "10" replace the field's current text rather than add to
    // it.
    page->costsEdit->selectAll();
    QTest::keyClicks(page->costsEdit, QStringLiteral("10"));
    window.tabs->setCurrentIndex(StockWindow::Close);
    window.showMinimized();

    window.openOn(StockWindow::Receptions);
    QCOMPARE(window.tabs->currentIndex(), int(StockWindow::Receptions));
    // An empty table makes this the first reception, number 1.
    QCOMPARE(page->numberBox->currentText(), QStringLiteral("1"));
    QCOMPARE(page->supplierEdit->text(), QStringLiteral("DUPONT"));
    QCOMPARE(page->linesList->topLevelItem(0)->text(5), QStringLiteral("300.00"));
    QCOMPARE(page->costsEdit->text(), QStringLiteral("10"));
    // The reception is finished after the return: saved with the costs typed before leaving.
    QTest::mouseClick(page->saveButton, Qt::LeftButton);
    QCOMPARE(db.dialogs.messages(), QStringList());
    // The stored figures are a hundred times the shown amounts: ht 300.00 is stored as 30000,
    // costs of 10 as 1000, and ttc of 310 as 31000.
    QCOMPARE(readRows(Db::br, "select ht,frais,ttc from fbr where codeprod=9999"),
        (QList<QStringList>{{"30000", "1000", "31000"}}));
}

void TestStockWindow::openStockWindowRunsUntilLeft()
{
    TestDatabase db;
    // openStockWindow does not return until the window emits left. This timer fires inside that
    // call: it checks the tab, types text, then selects the close tab to make the call return.
    QTimer::singleShot(0, this, [] {
        StockWindow *window = keptStockWindow();
        QVERIFY(window);
        QCOMPARE(window->tabs->currentIndex(), int(StockWindow::Deliveries));
        window->deliveryPage->clientEdit->setText(QStringLiteral("GARDE"));
        window->tabs->setCurrentIndex(StockWindow::Close);
    });
    openStockWindow(StockWindow::Deliveries);
    StockWindow *window = keptStockWindow();
    QVERIFY(window);
    // After leaving, the window is kept and minimized, not destroyed.
    QVERIFY(window->isMinimized());

    // The second call must reuse the same window, restore it and show the proforma tab. close()
    // then ends the call, just as the close tab did.
    QTimer::singleShot(0, this, [window] {
        QCOMPARE(window->tabs->currentIndex(), int(StockWindow::Proformas));
        QVERIFY(!window->isMinimized());
        window->close();
    });
    openStockWindow(StockWindow::Proformas);

    // Only one stock window exists, and it still holds the client typed during the first call.
    QCOMPARE(keptStockWindow(), window);
    QCOMPARE(window->deliveryPage->clientEdit->text(), QStringLiteral("GARDE"));
    QVERIFY(window->isMinimized());
}

// The designations are added by hand. Choosing the second one (index 1, PINCE) must look up its
// product, showing reference REF-6 and setting productCode to "6".
void TestStockWindow::stockCardDesignationChosen()
{
    TestDatabase db;
    exec(Db::prod, "insert into fprod (Codeprod,fam,ref,Prod) values ('5','F','REF-5','MARTEAU')");
    exec(Db::prod, "insert into fprod (Codeprod,fam,ref,Prod) values ('6','F','REF-6','PINCE')");
    StockWindow window;
    window.openOn(StockWindow::StockCard);
    showActive(&window);
    QComboBox *designations = window.stockCardPage->designationBox;
    designations->addItems({QStringLiteral("MARTEAU"), QStringLiteral("PINCE")});

    chooseFromList(designations, 1);

    QCOMPARE(window.stockCardPage->referenceBox->currentText(), QStringLiteral("REF-6"));
    QCOMPARE(window.values().productCode, QStringLiteral("6"));
}

QTEST_MAIN(TestStockWindow)
#include "tst_stockwindow.moc"
