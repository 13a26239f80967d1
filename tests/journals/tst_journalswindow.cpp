/*
 * GUI tests for the journals window: its eight tabs, each page's title, fields, list columns,
 * geometry and colours, and what each page shows, prints and exports. Tests drive the widgets
 * through the shared helpers (setPeriod, click, chooseFromList, typeInto) against a TestDatabase.
 * That database records dialogs as title|text pairs instead of showing them. trade() seeds a small
 * March 2024 example. init resets the shared initial balances and the last export path, and
 * cleanup fails a test that leaves a journals window open.
 */
#include "common/columnfit.h"
#include "common/conversions.h"
#include "common/forms.h"
#include "common/screenfonts.h"
#include "common/sharedvalues.h"
#include "common/tabrows.h"
#include "driving.h"
#include "journals/documentjournalpage.h"
#include "journals/fiscalstatepage.h"
#include "journals/journalswindow.h"
#include "journals/treasuryjournalpage.h"
#include "output/reportactions.h"
#include "records.h"
#include "testsupport.h"

#include "../output/readback.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

// The recorded form of a dialog: title, "|", then the message, as db.dialogs.messages() returns
// it.
const QString printDocMessage = QStringLiteral("Print-Doc|Il n'y a rien à imprimer ! ");

// The seven journal pages in tab order, so a data row's tab index also picks its page. The eighth
// tab, FERMER, has no page.
QList<JournalPage *> pagesOf(const JournalsWindow &window)
{
    return {window.receptionPage, window.deliveryPage, window.invoicePage, window.cashPage, window.bankPage,
        window.etat104Page, window.precomptesPage};
}

// Types the dates as text, so even refused values such as 12/05/2013 reach the page, which then
// reports them unchanged through period().
void setPeriod(JournalPage *page, const QString &from, const QString &to)
{
    typeDate(page->fromDateEdit, from);
    typeDate(page->toDateEdit, to);
}

// Each column as "title/minimum width", for example "Date/80", so one comparison checks both the
// titles and minimumColumnWidths.
QStringList columnTitles(const QTreeView *list)
{
    QStringList titles;
    const QAbstractItemModel *model = list->model();
    for (int column = 0; column < model->columnCount(); ++column)
        titles << model->headerData(column, Qt::Horizontal).toString() + u'/'
                + QString::number(minimumColumnWidths(list).value(column));
    return titles;
}

// The colour an item reports for BackgroundRole. An item with none gives an invalid QColor, which
// the tests check with isValid.
QColor cellBackground(const QTreeView *list, int row, int column)
{
    return list->model()->index(row, column).data(Qt::BackgroundRole).value<QColor>();
}

// On the document and fiscal pages the last row holds the totals.
int lastRow(const QTreeView *list)
{
    return rowCount(list) - 1;
}

// Two clients, two families and invoices, deliveries and a reception in March 2024.
void trade()
{
    insertProduct({.code = 1, .family = QStringLiteral("PEINTURE"), .designation = QStringLiteral("LAQUE BLANCHE")});
    insertProduct({.code = 2, .family = QStringLiteral("OUTILLAGE"), .designation = QStringLiteral("MARTEAU")});
    insertClient({.code = 1, .name = QStringLiteral("AMINE"), .rc = QStringLiteral("RC 1"), .nis = "NIS 1"});
    insertClient({.code = 2, .name = QStringLiteral("ZOHRA")});
    insertSupplier({.code = 1, .name = QStringLiteral("SUD MATERIAUX")});
    // Quantities and prices are in hundredths like the amounts: quantity 200 shows as "2.00" and
    // unitPrice 50000 as "500.00". Invoice 1's lines add up to its settlement's HT of 150000.
    insertInvoiceLine({.number = 1,
        .date = "05/03/2024",
        .partnerCode = 1,
        .productCode = 1,
        .quantity = 200,
        .unitPrice = 50000,
        .amount = 100000});
    insertInvoiceLine({.number = 1,
        .date = "05/03/2024",
        .partnerCode = 1,
        .productCode = 2,
        .quantity = 100,
        .unitPrice = 50000,
        .amount = 50000});
    insertInvoiceSettlement({.number = 1,
        .date = "05/03/2024",
        .partnerCode = 1,
        .ht = 150000,
        .tva = 28500,
        .stamp = 1785,
        .ttc = 180285,
        .mode = "ESPECE"});
    insertInvoiceLine({.number = 2,
        .date = "06/03/2024",
        .partnerCode = 2,
        .productCode = 2,
        .quantity = 100,
        .unitPrice = 7000,
        .amount = 7000});
    // Invoice 2 has no TVA, so ZOHRA's Etat 104 line shows "0.00" in the tax column.
    insertInvoiceSettlement({.number = 2, .date = "06/03/2024", .partnerCode = 2, .ht = 7000, .ttc = 8330});
    // A delivery with no settlement, the only movement on the deliveries page.
    insertDeliveryLine({.number = 1, .date = "07/03/2024", .partnerCode = 2, .productCode = 1, .amount = 4000});
    insertReceptionLine({.number = 1, .date = "04/03/2024", .partnerCode = 1, .productCode = 1, .amount = 90000});
    // Costs of 500 become the "5.00" in the précomptes statement.
    insertReceptionSettlement(
        {.number = 1, .date = "04/03/2024", .partnerCode = 1, .ht = 90000, .costs = 500, .ttc = 90500});
}

} // namespace

class TestJournalsWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eightTabsInOrder();
    void pageTitles_data();
    void pageTitles();
    void listColumns_data();
    void listColumns();
    void everyFieldHasACaption();
    void openingState();
    void opensOnTheAskedTab_data();
    void opensOnTheAskedTab();
    void openJournalsWindowRunsUntilLeft_data();
    void openJournalsWindowRunsUntilLeft();

    void badPeriodOnEveryPage_data();
    void badPeriodOnEveryPage();
    void invoiceJournalWithFilters();
    void emptyPeriodShowsTheTotalAlone();
    void receptionFamilyStaysChosen();
    void cashJournalOfTheExample();
    void periodWithoutMovement();
    void changeInitialBalance_data();
    void changeInitialBalance();
    void etat104();

    void nothingToPrint_data();
    void nothingToPrint();
    void printedJournal();
    void exportedJournal();
};

void TestJournalsWindow::init()
{
    // exportedJournal checks lastExportPath, so each test starts without a remembered export.
    forgetLastExport();
    // Several tests set these shared balances; resetting them to "0" keeps one test's opening
    // balance from reaching another.
    sharedValues().initialCashBalance = QStringLiteral("0");
    sharedValues().initialBankBalance = QStringLiteral("0");
}

void TestJournalsWindow::cleanup()
{
    // Each test must have destroyed its window by the time it ends. A window left open would also
    // be found by the timer in openJournalsWindowRunsUntilLeft.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (dynamic_cast<JournalsWindow *>(widget))
            QFAIL("a journals window was left behind");
    }
}

void TestJournalsWindow::eightTabsInOrder()
{
    TestDatabase db;
    JournalsWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Logiciel de gestion commerciale - Journaux"));
    QCOMPARE(window.palette().color(QPalette::Window), QColor(250, 204, 49));
    QStringList texts;
    for (int i = 0; i < window.tabs->count(); ++i)
        texts << window.tabs->tabText(i);
    QCOMPARE(texts,
        (QStringList{" JOURNAL DES RECEPTIONS", " JOURNAL DES LIVRAISONS", " JOURNAL DES FACTURES",
            " JOURNAL DE CAISSE", " JOURNAL DE BANQUE", " ETAT 104", " ETAT DES PRECOMPTES", " FERMER"}));
    // page(i) must hand back the same page objects, in tab order, as the window's named members.
    const QList<JournalPage *> pages = pagesOf(window);
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(window.page(i), pages[i]);
}

void TestJournalsWindow::pageTitles_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("top");
    QTest::newRow("receptions") << 0 << "JOURNAL DES RECEPTIONS" << 30;
    QTest::newRow("deliveries") << 1 << "JOURNAL DES LIVRAISONS" << 30;
    QTest::newRow("invoices") << 2 << "JOURNAL DES FACTURES" << 30;
    QTest::newRow("cash") << 3 << "JOURNAL DE CAISSE" << 40;
    QTest::newRow("bank") << 4 << "JOURNAL DE BANQUE" << 40;
    QTest::newRow("etat 104") << 5 << "ETAT 104" << 40;
    QTest::newRow("précomptes") << 6 << "ETAT DES PRECOMPTES" << 40;
}

// The data puts the title 30 pixels from the top on the three document pages and 40 on the others.
void TestJournalsWindow::pageTitles()
{
    QFETCH(int, tab);
    QFETCH(QString, title);
    QFETCH(int, top);
    TestDatabase db;
    JournalsWindow window;
    const JournalPage *page = pagesOf(window)[tab];
    QCOMPARE(page->titleLabel->text(), title);
    QCOMPARE(page->titleLabel->geometry(), QRect(20, top, 560, 30));
    QCOMPARE(page->titleLabel->font(), screenFont(ScreenFont::Title));
    QCOMPARE(captionOf(page->fromDateEdit)->text(), QStringLiteral("PERIODE DU :"));
    QCOMPARE(captionOf(page->toDateEdit)->text(), QStringLiteral("AU :"));
    QCOMPARE(page->fromDateEdit->geometry().x(), 650);
    QCOMPARE(page->toDateEdit->geometry().x(), 790);
    QCOMPARE(page->printButton->text(), QStringLiteral("Imprimer"));
    QCOMPARE(page->exportButton->text(), QStringLiteral("Exporter vers fichier excel"));
    QCOMPARE(page->showButton->text(), QStringLiteral("Afficher"));
    // The print and export buttons side by side at the left under the list, "Afficher" at the right.
    const int below = page->journalList->geometry().bottom();
    QVERIFY(page->printButton->y() > below);
    QCOMPARE(page->exportButton->y(), page->printButton->y());
    QVERIFY(page->exportButton->x() > page->printButton->geometry().right());
    QCOMPARE(page->showButton->geometry(), QRect(810, page->printButton->y(), 100, 30));
    // The tab enum is used as a bound here: only the first five pages, up to Bank, have a progress
    // bar. Its maximum of 300 matches the steps PeriodProgress tells.
    QCOMPARE(page->progressBar != nullptr, tab <= JournalsWindow::Bank);
    if (page->progressBar) {
        QCOMPARE(page->progressBar->maximum(), 300);
        QVERIFY(page->progressBar->x() > page->exportButton->geometry().right());
        QVERIFY(page->progressBar->geometry().right() < page->showButton->x());
    }
}

void TestJournalsWindow::listColumns_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QRect>("geometry");
    // The titles shared by the three document lists. Each data row overrides the number column
    // (index 1) and the partner column (index 6).
    const QStringList document{
        "Date/80", "/0", " DESIGNATION DU PRODUIT/200", " Qté/60", " P. U./100", " MONTANT/100", "/250"};
    QStringList receptions = document;
    receptions[1] = " N° BR/50";
    receptions[6] = "FOURNISSEUR/250";
    QStringList deliveries = document;
    deliveries[1] = "N° BL/60";
    deliveries[6] = "        C L I E N T/250";
    QStringList invoices = deliveries;
    invoices[1] = "N° FAC./60";
    const QStringList treasury{"Date/80", " L I B E L L E/300", " Recette/100", " Dépense/100", " SOLDE/100"};
    const QStringList fiscal{"Nom ou Raison sociale/150", "          Adresse/140", " N° R. commerce/100",
        " Matricule fiscal/100", " N° Article/100", " N. I. S. /100", "Montant HT/100", "Montant TVA/100"};
    // Document lists start at y 140, leaving room for their filter boxes above; the other lists
    // start at 110.
    const QRect documentList(10, 140, 900, 320);
    const QRect otherList(10, 110, 900, 320);
    QTest::newRow("receptions") << 0 << receptions << QColor(217, 252, 242) << documentList;
    QTest::newRow("deliveries") << 1 << deliveries << QColor(250, 253, 209) << documentList;
    QTest::newRow("invoices") << 2 << invoices << QColor(211, 244, 201) << documentList;
    QTest::newRow("cash") << 3 << treasury << QColor(224, 244, 149) << otherList;
    QTest::newRow("bank") << 4 << treasury << QColor(252, 231, 148) << otherList;
    QTest::newRow("etat 104") << 5 << fiscal << QColor(237, 226, 236) << otherList;
    QTest::newRow("précomptes") << 6 << fiscal << QColor(236, 225, 239) << otherList;
}

void TestJournalsWindow::listColumns()
{
    QFETCH(int, tab);
    QFETCH(QStringList, columns);
    QFETCH(QColor, background);
    QFETCH(QRect, geometry);
    TestDatabase db;
    JournalsWindow window;
    const JournalPage *page = pagesOf(window)[tab];
    QCOMPARE(columnTitles(page->journalList), columns);
    QCOMPARE(page->journalList->viewport()->palette().color(QPalette::Base), background);
    QCOMPARE(page->journalList->geometry(), geometry);
    // The list is registered to grow down and right with the window.
    QCOMPARE(growthOf(page->journalList), std::optional<Growth>(Growth::DownAndRight));
}

void TestJournalsWindow::everyFieldHasACaption()
{
    TestDatabase db;
    JournalsWindow window;
    // No field may be left without a caption; the single checks below then pin the exact caption
    // texts.
    QCOMPARE(unlabelledFields(&window), QStringList());
    QCOMPARE(captionOf(window.receptionPage->partnerBox)->text(), QStringLiteral("Fournisseur :"));
    QCOMPARE(captionOf(window.invoicePage->partnerBox)->text(), QStringLiteral("CLIENT :"));
    QCOMPARE(captionOf(window.deliveryPage->familyBox)->text(), QStringLiteral("Famille de produits:"));
    QCOMPARE(captionOf(window.cashPage->initialBalanceEdit)->text(), QStringLiteral("Solde initial:"));
    QCOMPARE(captionOf(window.bankPage->receiptsEdit)->text(), QStringLiteral("Total recettes:"));
    QCOMPARE(captionOf(window.bankPage->expensesEdit)->text(), QStringLiteral("Total dépenses:"));
    QCOMPARE(captionOf(window.cashPage->finalBalanceEdit)->text(), QStringLiteral("Solde final:"));
}

void TestJournalsWindow::openingState()
{
    TestDatabase db;
    trade();
    // A second PEINTURE product checks that each family is listed once, sorted: OUTILLAGE, then
    // PEINTURE.
    insertProduct({.code = 3, .family = QStringLiteral("PEINTURE"), .designation = QStringLiteral("VERNIS")});
    JournalsWindow window;
    const QDate today = QDate::currentDate();
    // Every page opens on today's date for both bounds, with an empty list and the bar at 0, until
    // Afficher is clicked.
    for (JournalPage *page : pagesOf(window)) {
        QCOMPARE(page->fromDateEdit->date(), today);
        QCOMPARE(page->toDateEdit->date(), today);
        QCOMPARE(page->fromDateEdit->displayFormat(), QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(rowCount(page->journalList), 0);
        if (page->progressBar)
            QCOMPARE(page->progressBar->value(), 0);
    }
    for (DocumentJournalPage *page : {window.receptionPage, window.deliveryPage, window.invoicePage}) {
        QCOMPARE(itemsOf(page->familyBox), (QStringList{"OUTILLAGE", "PEINTURE"}));
        QCOMPARE(page->familyBox->currentText(), QString());
        QCOMPARE(page->partnerBox->currentText(), QString());
        QVERIFY(page->partnerBox->isEditable());
    }
    // Only the receptions page forbids typing a family; the other two pages accept one typed by
    // hand.
    QVERIFY(!window.receptionPage->familyBox->isEditable());
    QVERIFY(window.deliveryPage->familyBox->isEditable());
    QVERIFY(window.invoicePage->familyBox->isEditable());
    QCOMPARE(itemsOf(window.receptionPage->partnerBox), QStringList{"SUD MATERIAUX"});
    QCOMPARE(itemsOf(window.deliveryPage->partnerBox), (QStringList{"AMINE", "ZOHRA"}));
    QCOMPARE(itemsOf(window.invoicePage->partnerBox), (QStringList{"AMINE", "ZOHRA"}));
    // The treasury totals stay empty until a journal is shown. Only the initial balance can be
    // typed in.
    for (TreasuryJournalPage *page : {window.cashPage, window.bankPage}) {
        for (QLineEdit *field :
            {page->initialBalanceEdit, page->receiptsEdit, page->expensesEdit, page->finalBalanceEdit})
            QCOMPARE(field->text(), QString());
        QVERIFY(!page->initialBalanceEdit->isReadOnly());
        QVERIFY(page->receiptsEdit->isReadOnly());
        QCOMPARE(page->finalBalanceEdit->alignment(), Qt::AlignCenter);
    }
    QCOMPARE(window.cashPage->initialBalanceEdit->palette().color(QPalette::Base), QColor(203, 244, 250));
    QCOMPARE(window.bankPage->finalBalanceEdit->palette().color(QPalette::Base), QColor(247, 221, 189));
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestJournalsWindow::opensOnTheAskedTab_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("tab");
    for (int screen = 0; screen <= 6; ++screen)
        QTest::addRow("screen %d", screen) << screen << screen;
    // Screens outside 0..6 are held to the nearest page: 9 opens précomptes and -1 opens
    // receptions.
    QTest::newRow("beyond the last page") << 9 << 6;
    QTest::newRow("below the first") << -1 << 0;
}

void TestJournalsWindow::opensOnTheAskedTab()
{
    QFETCH(int, screen);
    QFETCH(int, tab);
    TestDatabase db;
    JournalsWindow window;
    window.openOn(screen);
    QCOMPARE(window.tabs->currentIndex(), tab);
    QVERIFY(window.isVisible());
    QVERIFY(window.windowState() & Qt::WindowMaximized);
}

void TestJournalsWindow::openJournalsWindowRunsUntilLeft_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("tab FERMER") << false;
    QTest::newRow("close box") << true;
}

// The window runs its own loop until left, then is gone: the next opening starts afresh.
void TestJournalsWindow::openJournalsWindowRunsUntilLeft()
{
    QFETCH(bool, closeBox);
    TestDatabase db;
    int shownTab = -1;
    // With a delay of 0 the lambda runs once the window's own loop is turning. It records the
    // visible window's tab, then leaves through the close box or the FERMER tab, as the data row
    // asks.
    QTimer::singleShot(0, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *window = dynamic_cast<JournalsWindow *>(widget);
            if (!window || !window->isVisible())
                continue;
            shownTab = window->tabs->currentIndex();
            if (closeBox) {
                window->close();
            } else {
                QTest::mouseClick(window->tabRows->tab(JournalsWindow::Close), Qt::LeftButton);
            }
        }
    });
    // openJournalsWindow returns only once the window has been left. By then the lambda has run
    // and the module window is no longer running.
    openJournalsWindow(JournalsWindow::Etat104);
    QCOMPARE(shownTab, int(JournalsWindow::Etat104));
    QVERIFY(!isModuleWindowRunning());
}

void TestJournalsWindow::badPeriodOnEveryPage_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    const char *const names[] = {"receptions", "deliveries", "invoices", "cash", "bank", "etat 104", "précomptes"};
    // Seven pages times three bad periods give 21 rows.
    for (int tab = 0; tab <= 6; ++tab) {
        QTest::addRow("%s, reversed", names[tab]) << tab << "31/03/2024"
                                                  << "01/03/2024"
                                                  << "Dates incorrectes ! ";
        QTest::addRow("%s, first date", names[tab]) << tab << "12/05/2013"
                                                    << "01/03/2024"
                                                    << "Date début incorrecte ! ";
        QTest::addRow("%s, last date", names[tab]) << tab << "01/03/2024"
                                                   << "12/05/2013"
                                                   << "Date fin incorrecte ! ";
    }
}

// The period is refused with the page's message; what the list showed before is gone and
// nothing else changes.
void TestJournalsWindow::badPeriodOnEveryPage()
{
    QFETCH(int, tab);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    TestDatabase db;
    trade();
    JournalsWindow window;
    window.openOn(tab);
    JournalPage *page = pagesOf(window)[tab];
    // A good period is shown first, so the refusal can be seen to empty a list that held rows.
    setPeriod(page, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
    click(page->showButton);
    QVERIFY(rowCount(page->journalList) > 0);
    QVERIFY(db.dialogs.shown.isEmpty());

    setPeriod(page, from, to);
    QCOMPARE(page->period().from, from);
    QCOMPARE(page->period().to, to);
    click(page->showButton);
    // Exactly one dialog is shown: the "Erreur" title with the page's message.
    QCOMPARE(db.dialogs.messages(), QStringList{QStringLiteral("Erreur|") + message});
    // A refused period is an error the user puts right: the box shows the warning.
    QCOMPARE(db.dialogs.shown.last().messageKind, MessageKind::Warning);
    QCOMPARE(rowCount(page->journalList), 0);
    if (page->progressBar)
        QCOMPARE(page->progressBar->value(), 0);
    // Nothing to print from a refused period.
    db.dialogs.clear();
    click(page->printButton);
    QCOMPARE(db.dialogs.messages(), QStringList{printDocMessage});
}

void TestJournalsWindow::invoiceJournalWithFilters()
{
    TestDatabase db;
    trade();
    JournalsWindow window;
    window.openOn(JournalsWindow::Invoices);
    DocumentJournalPage *page = window.invoicePage;
    setPeriod(page, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
    click(page->showButton);
    // Rows follow the invoice lines. TOTAL HT is 100000 + 50000 + 7000 = 157000, shown as "1
    // 570.00".
    QCOMPARE(allRows(page->journalList),
        (QList<QStringList>{
            {"05/03/2024", "1", "LAQUE BLANCHE", "2.00", "500.00", "1 000.00", "AMINE"},
            {"05/03/2024", "1", "MARTEAU", "1.00", "500.00", "500.00", "AMINE"},
            {"06/03/2024", "2", "MARTEAU", "1.00", "70.00", "70.00", "ZOHRA"},
            {"", "", "", "", "TOTAL HT    ", "1 570.00", ""},
        }));
    const int total = lastRow(page->journalList);
    // In the total row, the label and amount cells (columns 4 and 5) are blue and the other cells
    // are grey.
    QCOMPARE(cellBackground(page->journalList, total, 0), QColor(205, 205, 205));
    QCOMPARE(cellBackground(page->journalList, total, 3), QColor(205, 205, 205));
    QCOMPARE(cellBackground(page->journalList, total, 4), QColor(178, 203, 241));
    QCOMPARE(cellBackground(page->journalList, total, 5), QColor(178, 203, 241));
    QCOMPARE(cellBackground(page->journalList, total, 6), QColor(205, 205, 205));
    // A complete run leaves the bar at its maximum of 300.
    QCOMPARE(page->progressBar->value(), 300);
    const QAbstractItemModel *model = page->journalList->model();
    QCOMPARE(model->index(0, 5).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(model->index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

    // The first sorted entries are AMINE and OUTILLAGE, leaving only the MARTEAU line of invoice
    // 1. After a choice, the box's cursor is back at the start of the text.
    chooseFromList(page->partnerBox, 0);
    QCOMPARE(page->partnerBox->currentText(), QStringLiteral("AMINE"));
    QCOMPARE(page->partnerBox->lineEdit()->cursorPosition(), 0);
    chooseFromList(page->familyBox, 0);
    QCOMPARE(page->familyBox->currentText(), QStringLiteral("OUTILLAGE"));
    click(page->showButton);
    QCOMPARE(allRows(page->journalList),
        (QList<QStringList>{
            {"05/03/2024", "1", "MARTEAU", "1.00", "500.00", "500.00", "AMINE"},
            {"", "", "", "", "TOTAL HT    ", "500.00", ""},
        }));
    // A family typed by hand filters as well; emptied, it filters no more.
    typeInto(page->familyBox, QStringLiteral("PEINTURE"));
    click(page->showButton);
    QCOMPARE(columnTexts(page->journalList, 2), (QStringList{"LAQUE BLANCHE", ""}));
    typeInto(page->familyBox, QString());
    typeInto(page->partnerBox, QString());
    click(page->showButton);
    // With both filters empty, all three lines return, plus the total.
    QCOMPARE(rowCount(page->journalList), 4);
    // Return in a filter adds nothing to its list.
    typeAndReturn(page->partnerBox, QStringLiteral("NOUVEAU"));
    QCOMPARE(itemsOf(page->partnerBox), (QStringList{"AMINE", "ZOHRA"}));
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestJournalsWindow::emptyPeriodShowsTheTotalAlone()
{
    TestDatabase db;
    trade();
    JournalsWindow window;
    window.openOn(JournalsWindow::Deliveries);
    setPeriod(window.deliveryPage, QStringLiteral("01/04/2024"), QStringLiteral("30/04/2024"));
    click(window.deliveryPage->showButton);
    // Even with no document in April the list keeps its total row at "0.00", and the bar still
    // reaches 300.
    QCOMPARE(
        allRows(window.deliveryPage->journalList), (QList<QStringList>{{"", "", "", "", "TOTAL HT    ", "0.00", ""}}));
    QCOMPARE(window.deliveryPage->progressBar->value(), 300);
}

// On the receptions page a chosen family stays the filter until the window closes.
void TestJournalsWindow::receptionFamilyStaysChosen()
{
    TestDatabase db;
    trade();
    // A second line on reception 1, for MARTEAU (OUTILLAGE), for 1000. The unfiltered total
    // becomes 90000 + 1000 = 91000 ("910.00").
    insertReceptionLine({.number = 1, .date = "04/03/2024", .partnerCode = 1, .productCode = 2, .amount = 1000});
    JournalsWindow window;
    window.openOn(JournalsWindow::Receptions);
    DocumentJournalPage *page = window.receptionPage;
    setPeriod(page, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
    click(page->showButton);
    QCOMPARE(columnTexts(page->journalList, 5), (QStringList{"900.00", "10.00", "910.00"}));
    // Entry 1 of the sorted families is PEINTURE, which keeps only the LAQUE BLANCHE line of
    // 900.00.
    chooseFromList(page->familyBox, 1);
    click(page->showButton);
    QCOMPARE(columnTexts(page->journalList, 5), (QStringList{"900.00", "900.00"}));
    QCOMPARE(columnTexts(page->journalList, 6), (QStringList{"SUD MATERIAUX", ""}));
    QVERIFY(!page->familyBox->isEditable());
    QCOMPARE(page->familyBox->currentIndex(), 1);
}

void TestJournalsWindow::cashJournalOfTheExample()
{
    TestDatabase db;
    // The opening balance 100000 plus the February cash invoice's TTC of 23800 gives 123800 ("1
    // 238.00"). The March expense of 5000 then leaves 118800 ("1 188.00").
    sharedValues().initialCashBalance = QStringLiteral("100000");
    insertInvoiceLine({.number = 1, .date = "20/02/2024", .amount = 20000});
    insertInvoiceSettlement({.number = 1, .date = "20/02/2024", .ht = 20000, .ttc = 23800, .mode = "ESPECE"});
    insertCashOperation({.number = 1, .date = "05/03/2024", .expense = 5000, .reason = QStringLiteral("CARBURANT")});
    JournalsWindow window;
    window.openOn(JournalsWindow::Cash);
    TreasuryJournalPage *page = window.cashPage;
    setPeriod(page, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
    click(page->showButton);
    QCOMPARE(allRows(page->journalList),
        (QList<QStringList>{
            {"", "ANCIEN SOLDE...", "", "", "1 238.00"},
            {"05/03/2024", "CARBURANT  N° de caisse : 1", "0.00", "50.00", "1 188.00"},
        }));
    // The last row's balance is highlighted. The expense cell beside it and the opening row's
    // balance above it are not.
    QCOMPARE(cellBackground(page->journalList, 1, 4), QColor(178, 203, 241));
    QVERIFY(!cellBackground(page->journalList, 1, 3).isValid());
    QVERIFY(!cellBackground(page->journalList, 0, 4).isValid());
    QCOMPARE(page->progressBar->value(), 300);
    // The overall position, every movement whatever the period.
    QCOMPARE(page->initialBalanceEdit->text(), QStringLiteral("1 000.00"));
    QCOMPARE(page->receiptsEdit->text(), QStringLiteral("238.00"));
    QCOMPARE(page->expensesEdit->text(), QStringLiteral("50.00"));
    QCOMPARE(page->finalBalanceEdit->text(), QStringLiteral("1 188.00"));
    // The bank journal of the same period has its opening balance alone.
    setPeriod(window.bankPage, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
    click(window.bankPage->showButton);
    QCOMPARE(allRows(window.bankPage->journalList), (QList<QStringList>{{"", "ANCIEN SOLDE...", "", "", "0.00"}}));
    QCOMPARE(window.bankPage->finalBalanceEdit->text(), QStringLiteral("0.00"));
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestJournalsWindow::periodWithoutMovement()
{
    TestDatabase db;
    // 150000 plus the receipt of 5000 on 05/03 gives 155000 ("1 550.00"). The period starts on
    // 06/03, after that receipt, so the list holds only the opening balance, and that balance
    // already includes it.
    sharedValues().initialBankBalance = QStringLiteral("150000");
    insertBankOperation({.number = 1, .date = "05/03/2024", .receipt = 5000, .reason = QStringLiteral("VERSEMENT")});
    JournalsWindow window;
    window.openOn(JournalsWindow::Bank);
    TreasuryJournalPage *page = window.bankPage;
    setPeriod(page, QStringLiteral("06/03/2024"), QStringLiteral("06/03/2024"));
    click(page->showButton);
    QCOMPARE(allRows(page->journalList), (QList<QStringList>{{"", "ANCIEN SOLDE...", "", "", "1 550.00"}}));
    // Here the opening row is also the last row, so its balance is the one highlighted.
    QCOMPARE(cellBackground(page->journalList, 0, 4), QColor(178, 203, 241));
    // A single day, and still the overall position.
    QCOMPARE(page->receiptsEdit->text(), QStringLiteral("50.00"));
    QCOMPARE(page->finalBalanceEdit->text(), QStringLiteral("1 550.00"));
}

void TestJournalsWindow::changeInitialBalance_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<QString>("shown");
    // Typed amounts are stored in hundredths: "2 500.50" becomes 250050 and "1200" becomes 120000.
    // Text with no amount, such as "abc", stores 0.
    QTest::newRow("cash") << int(JournalsWindow::Cash) << "2 500.50" << qint64(250050) << "2 500.50";
    QTest::newRow("bank") << int(JournalsWindow::Bank) << "1200" << qint64(120000) << "1 200.00";
    QTest::newRow("no amount stores zero") << int(JournalsWindow::Cash) << "abc" << qint64(0) << "0.00";
}

void TestJournalsWindow::changeInitialBalance()
{
    QFETCH(int, tab);
    QFETCH(QString, typed);
    QFETCH(qint64, stored);
    QFETCH(QString, shown);
    TestDatabase db;
    // The FParam row exists beforehand, so the change updates Sic for cash or Sib for bank. The
    // row count stays 1, and the other balance keeps its value.
    exec(Db::param,
        "insert into FParam (MpUser,TauxTva,ModepBr,ModepFac,Sic,Sib) values ('1','19','A TERME','A TERME',"
        "'1000','2000')");
    insertCashOperation({.number = 1, .date = "05/03/2024", .receipt = 3000});
    insertBankOperation({.number = 1, .date = "05/03/2024", .expense = 700});
    JournalsWindow window;
    window.openOn(tab);
    auto *page = static_cast<TreasuryJournalPage *>(pagesOf(window)[tab]);
    typeInto(page->initialBalanceEdit, typed);
    click(page->changeInitialBalanceButton);
    const bool cash = tab == JournalsWindow::Cash;
    const QList<QStringList> row = readRows(Db::param, "select Sic, Sib from FParam");
    QCOMPARE(row.size(), 1);
    QCOMPARE(row[0][cash ? 0 : 1].toLongLong(), stored);
    QCOMPARE(row[0][cash ? 1 : 0], cash ? QStringLiteral("2000") : QStringLiteral("1000"));
    // The shared value is updated along with the database.
    QCOMPARE(cash ? sharedValues().initialCashBalance : sharedValues().initialBankBalance, QString::number(stored));
    QCOMPARE(page->initialBalanceEdit->text(), shown);
    // The final balance follows at once: the stored balance plus the cash receipt of 3000, or
    // minus the bank expense of 700.
    const qint64 movement = cash ? 3000 : -700;
    QCOMPARE(page->finalBalanceEdit->text(), formatAmount(stored + movement));
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestJournalsWindow::etat104()
{
    TestDatabase db;
    trade();
    JournalsWindow window;
    window.openOn(JournalsWindow::Etat104);
    FiscalStatePage *page = window.etat104Page;
    setPeriod(page, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
    click(page->showButton);
    // AMINE gets invoice 1's 150000 and 28500. ZOHRA is listed for its HT of 7000 even though it
    // has no TVA. The totals are 157000 and 28500.
    QCOMPARE(allRows(page->journalList),
        (QList<QStringList>{
            {"AMINE", "", "RC 1", "", "", "NIS 1", "1 500.00", "285.00"},
            {"ZOHRA", "", "", "", "", "", "70.00", "0.00"},
            {"", "", "", "", "", "   TOTAUX...", "1 570.00", "285.00"},
        }));
    const int total = lastRow(page->journalList);
    // In the total row, the first five cells are brown and the last three (label, HT, TVA) are
    // light blue.
    for (int column = 0; column < 5; ++column)
        QCOMPARE(cellBackground(page->journalList, total, column), QColor(167, 99, 20));
    for (int column = 5; column < 8; ++column)
        QCOMPARE(cellBackground(page->journalList, total, column), QColor(148, 226, 244));

    FiscalStatePage *precomptes = window.precomptesPage;
    setPeriod(precomptes, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
    click(precomptes->showButton);
    // SUD MATERIAUX's reception gives HT 90000 and costs of 500 as the précomptes tax.
    QCOMPARE(allRows(precomptes->journalList),
        (QList<QStringList>{
            {"SUD MATERIAUX", "", "", "", "", "", "900.00", "5.00"},
            {"", "", "", "", "", "   TOTAUX...", "900.00", "5.00"},
        }));
}

void TestJournalsWindow::nothingToPrint_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("shown");
    // Before Afficher, every page has nothing to print or export. The two extra rows show an empty
    // database after Afficher, when a list holding only its total row still counts as nothing.
    for (int tab = 0; tab <= 6; ++tab)
        QTest::addRow("page %d before Afficher", tab) << tab << false;
    QTest::newRow("empty invoice journal") << int(JournalsWindow::Invoices) << true;
    QTest::newRow("empty etat 104") << int(JournalsWindow::Etat104) << true;
}

void TestJournalsWindow::nothingToPrint()
{
    QFETCH(int, tab);
    QFETCH(bool, shown);
    TestDatabase db;
    JournalsWindow window;
    window.openOn(tab);
    JournalPage *page = pagesOf(window)[tab];
    if (shown)
        click(page->showButton);
    click(page->printButton);
    QCOMPARE(db.dialogs.messages(), QStringList{printDocMessage});
    db.dialogs.clear();
    click(page->exportButton);
    // Exporting an empty journal gives an "Info" message instead of "Print-Doc".
    QCOMPARE(db.dialogs.messages(), QStringList{"Info|Il n'y a rien à exporter ! "});
}

// A printed journal read back: its heading with the period and filters of the journal shown,
// even once the fields say otherwise, its column titles, lines and total.
void TestJournalsWindow::printedJournal()
{
    TestDatabase db;
    trade();
    JournalsWindow window;
    window.openOn(JournalsWindow::Invoices);
    DocumentJournalPage *page = window.invoicePage;
    setPeriod(page, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
    chooseFromList(page->partnerBox, 0);
    click(page->showButton);
    // The fields are changed after Afficher; the print must still use March and AMINE as shown.
    setPeriod(page, QStringLiteral("01/01/2024"), QStringLiteral("31/01/2024"));
    typeInto(page->partnerBox, QStringLiteral("ZOHRA"));

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("journal.pdf"));
    // The printer dialog is answered with a PDF path, so the output can be read back as text. The
    // only dialog recorded is titled "Print-Doc".
    db.dialogs.answerPrinter(pdf);
    click(page->printButton);
    QVERIFY(db.dialogs.allAnswersUsed());
    QCOMPARE(db.dialogs.shown.size(), 1);
    QCOMPARE(db.dialogs.shown.first().title, QStringLiteral("Print-Doc"));
    const QString text = readback::pdfText(pdf).simplified();
    // "1 500.00" is AMINE's total alone (100000 + 50000), since the ZOHRA line was never shown.
    for (const char *expected : {"JOURNAL DES FACTURES", "PERIODE DU : 01/03/2024 AU : 31/03/2024", "CLIENT : AMINE",
             "N° FAC.", "DESIGNATION DU PRODUIT", "MONTANT CLIENT", "LAQUE BLANCHE", "1 000.00", "TOTAL HT", "1 500.00",
             "Page 1/1"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("ZOHRA")));
    QVERIFY(!text.contains(QStringLiteral("31/01/2024")));
}

// An exported cash journal read back: heading, column titles, labels as texts and amounts as
// numbers.
void TestJournalsWindow::exportedJournal()
{
    TestDatabase db;
    sharedValues().initialCashBalance = QStringLiteral("100000");
    insertCashOperation({.number = 1, .date = "05/03/2024", .expense = 5000, .reason = QStringLiteral("CARBURANT")});
    insertCashOperation({.number = 2, .date = "06/03/2024", .receipt = 12345, .reason = QStringLiteral("APPORT")});
    JournalsWindow window;
    window.openOn(JournalsWindow::Cash);
    TreasuryJournalPage *page = window.cashPage;
    setPeriod(page, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
    click(page->showButton);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("caisse.xlsx"));
    // The save dialog is answered with a chosen path. The proposed name, found at the end of the
    // dialog's text, is the journal title followed by today's date as dd-MM-yyyy.
    db.dialogs.answerSaveFile(path);
    click(page->exportButton);
    QCOMPARE(db.dialogs.shown.size(), 1);
    QCOMPARE(db.dialogs.shown.first().title, QStringLiteral("Exporter vers fichier excel"));
    QVERIFY(db.dialogs.shown.first().text.endsWith(
        QStringLiteral("JOURNAL DE CAISSE %1.xlsx").arg(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")))));
    QCOMPARE(lastExportPath(), path);

    const QMap<QString, readback::SheetCell> cells = readback::workbookCells(path);
    // Returns the value only for shared-string cells ("s"), so a label exported as a number fails
    // the comparison.
    const auto text = [&cells](const char *reference) {
        const readback::SheetCell cell = cells.value(QLatin1String(reference));
        return cell.type == QLatin1String("s") ? cell.value : QString();
    };
    // Prefixes "text " when a cell holds a string, so an amount exported as text cannot match a
    // plain number.
    const auto number = [&cells](const char *reference) {
        const readback::SheetCell cell = cells.value(QLatin1String(reference));
        return cell.type == QLatin1String("s") ? QStringLiteral("text ") + cell.value : cell.value;
    };
    QCOMPARE(text("A1"), QStringLiteral("JOURNAL DE CAISSE"));
    QCOMPARE(text("A2"), QStringLiteral("PERIODE DU : 01/03/2024 AU : 31/03/2024"));
    QCOMPARE(text("B4"), QStringLiteral("L I B E L L E"));
    QCOMPARE(text("E4"), QStringLiteral("SOLDE"));
    QCOMPARE(text("B5"), QStringLiteral("ANCIEN SOLDE..."));
    // Amounts are exported in whole units, not hundredths: the opening balance of 100000 appears
    // as 1000.
    QCOMPARE(number("E5"), QStringLiteral("1000"));
    QCOMPARE(text("A6"), QStringLiteral("05/03/2024"));
    QCOMPARE(text("B6"), QStringLiteral("CARBURANT  N° de caisse : 1"));
    // The expense of 5000 gives 50, and the balance falls to 1000 - 50 = 950.
    QCOMPARE((QStringList{number("C6"), number("D6"), number("E6")}), (QStringList{"0", "50", "950"}));
    QCOMPARE(text("B7"), QStringLiteral("APPORT  N° de caisse : 2"));
    // The receipt of 12345 gives 123.45, and the balance becomes 950 + 123.45 = 1073.45.
    QCOMPARE((QStringList{number("C7"), number("D7"), number("E7")}), (QStringList{"123.45", "0", "1073.45"}));
    // No row 8 exists: the sheet ends with the last movement and has no total row.
    QVERIFY(!cells.contains(QStringLiteral("A8")));
}

QTEST_MAIN(TestJournalsWindow)
#include "tst_journalswindow.moc"
