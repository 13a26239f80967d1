/*
 * Drives the statement, balance-state and margin pages through their widgets and checks three
 * things: what each page shows, what it prints to a PDF and what it exports to a workbook, reading
 * both files back. Every test builds a Window, fills its TestDatabase through the partner,
 * document and payment helpers, then calls open() to pick the starting tab. Printer and save-file
 * dialogs are answered before the click, with a path inside the Window's temporary folder, and
 * allAnswersUsed() confirms the page asked for each one. The data-driven tests run the same steps
 * for clients and suppliers; only the expected figures and captions differ.
 */
#include "../output/readback.h"
#include "common/sharedvalues.h"
#include "driving.h"
#include "records.h"
#include "testsupport.h"
#include "treasury/reportpages.h"
#include "treasury/treasurywindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

// The statement, balance-state and margin pages as a user meets them: asked for, shown, printed
// and exported, the printed page and the workbook read back.

using namespace readback;

namespace {

// The expected opening and closing rows of a statement carry these forty spaces before their
// label, while the printed-text checks search for the label alone.
const QString kIndent(40, QLatin1Char(' '));
// Stored in capitals with embedded quotes; statementShownPrintedAndExported asks for it in lower
// case and still expects its rows.
const QString kName = QStringLiteral("SARL \"EL NOUR\"");

// Routes one record to the client or supplier table by kind, so account() can serve both rows of a
// data-driven test.
void partner(PartnerKind kind, const PartnerRecord &record)
{
    if (kind == PartnerKind::Client)
        insertClient(record);
    else
        insertSupplier(record);
}

// The same routing for documents: a client gets an invoice, a supplier a reception.
void document(PartnerKind kind, const DocumentRecord &record)
{
    if (kind == PartnerKind::Client)
        insertInvoice(record);
    else
        insertReception(record);
}

// The same routing for payments.
void payment(PartnerKind kind, const PaymentRecord &record)
{
    if (kind == PartnerKind::Client)
        insertClientPayment(record);
    else
        insertSupplierPayment(record);
}

// The account of Part's example: 1 000.00 initial, before the period a document of 100.00 and a
// payment of 30.00; in it two documents of one day, a payment the same day and one later.
void account(PartnerKind kind)
{
    // Amounts are in hundredths, so 100000 is shown as 1 000.00. Partner 8 only exists to give the
    // balance state a second row, through document 14.
    partner(kind, {.code = 4, .name = kName, .initialBalance = 100000});
    partner(kind, {.code = 8, .name = QStringLiteral("AUTRE")});
    // Both of these fall before 01/03. For a client the opening balance becomes 1 000.00 + 100.00
    // - 30.00 = 1 070.00; for a supplier it becomes 1 000.00 - 100.00 + 30.00 = 930.00.
    document(kind, {.number = 1, .date = QStringLiteral("28/02/2024"), .partnerCode = 4, .ttc = 10000});
    payment(kind, {.number = 1, .date = QStringLiteral("29/02/2024"), .partnerCode = 4, .amount = 3000});
    payment(kind,
        {.number = 5,
            .date = QStringLiteral("05/03/2024"),
            .partnerCode = 4,
            .amount = 4000,
            .mode = QStringLiteral("CHEQUE N° 12"),
            .remark = QStringLiteral("CH 12")});
    document(kind, {.number = 9, .date = QStringLiteral("05/03/2024"), .partnerCode = 4, .ttc = 10000});
    document(kind, {.number = 10, .date = QStringLiteral("05/03/2024"), .partnerCode = 4, .ttc = 20000});
    // Document 12 is dated inside the period, belongs to partner 4 and has mode ESPECE, yet it
    // appears in no expected statement row. Partner 4's documents in the balance state also total
    // only 100.00 + 100.00 + 200.00 = 400.00, without it.
    document(kind,
        {.number = 12,
            .date = QStringLiteral("06/03/2024"),
            .partnerCode = 4,
            .ttc = 70000,
            .mode = QStringLiteral("ESPECE")});
    document(kind, {.number = 14, .date = QStringLiteral("06/03/2024"), .partnerCode = 8, .ttc = 70000});
    payment(kind, {.number = 2, .date = QStringLiteral("12/03/2024"), .partnerCode = 4, .amount = 1000});
}

// Owns one test's database, window and output folder. db is declared first, so it exists before
// any row is inserted and is destroyed after the window; the PDF and workbook paths lie in folder
// and go with it.
struct Window {
    TestDatabase db;
    std::unique_ptr<TreasuryWindow> window;
    QTemporaryDir folder;

    // Builds the window only when called, so rows inserted after the Window is declared are
    // already stored when the pages fill their lists. screen is the index of the tab to start on.
    void open(int screen)
    {
        window = std::make_unique<TreasuryWindow>();
        window->openOn(screen);
        showActive(window.get());
    }
    TreasuryWindow &w() { return *window; }
    QString pdf() { return folder.filePath(QStringLiteral("etat.pdf")); }
    QString workbook() { return folder.filePath(QStringLiteral("etat.xlsx")); }
};

// Picks the client or supplier page, matching the kind the records were inserted with.
StatementPage &statementPage(TreasuryWindow &w, PartnerKind kind)
{
    return kind == PartnerKind::Client ? *w.clientStatementPage : *w.supplierStatementPage;
}

BalanceStatePage &balancePage(TreasuryWindow &w, PartnerKind kind)
{
    return kind == PartnerKind::Client ? *w.clientBalancePage : *w.supplierBalancePage;
}

// Fills the request without pressing Show, so the caller decides how the page is asked.
void askFor(StatementPage &page, const QString &name, QDate first, QDate last)
{
    typeInto(page.nameBox, name);
    page.firstDateEdit->setDate(first);
    page.lastDateEdit->setDate(last);
}

} // namespace

// Lets QTest carry PartnerKind in data columns and QFETCH.
Q_DECLARE_METATYPE(PartnerKind)

class TestTreasuryReports : public QObject {
    Q_OBJECT

private slots:
    void init();
    void statementShownPrintedAndExported_data();
    void statementShownPrintedAndExported();
    void statementRefusals_data();
    void statementRefusals();
    void functionKeysShowAndPrint();
    void balanceState_data();
    void balanceState();
    void marginShownPrintedAndExported();
    void marginFamilyOptions();
    void marginRefusesReversedDates();
};

// QtTest calls init() before each test function and each data row, so values one test leaves in
// sharedValues() cannot reach the next.
void TestTreasuryReports::init()
{
    sharedValues() = SharedValues{};
}

void TestTreasuryReports::statementShownPrintedAndExported_data()
{
    QTest::addColumn<PartnerKind>("kind");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("caption");

    // For a client, each invoice adds and each payment subtracts: 1 070.00 + 200.00 + 100.00 -
    // 40.00 - 10.00 = 1 320.00. The closing row totals 300.00 of documents and 50.00 of payments.
    // Within 05/03 the expected order is document 10, document 9, then payment 5; payment 2 has no
    // remark, hence its empty brackets.
    QTest::newRow("client") << PartnerKind::Client
                            << QList<QStringList>{{"", kIndent + "ANCIEN SOLDE ...", "", "", "1 070.00"},
                                   {"05/03/2024", "FACTURE N° 10", "200.00", "0.00", "1 270.00"},
                                   {"05/03/2024", "FACTURE N° 9", "100.00", "0.00", "1 370.00"},
                                   {"05/03/2024", "RECU DE VERSEMENT N° 5 (CH 12)", "0.00", "40.00", "1 330.00"},
                                   {"12/03/2024", "RECU DE VERSEMENT N° 2 ()", "0.00", "10.00", "1 320.00"},
                                   {"", kIndent + "NOUVEAU SOLDE ...", "300.00", "50.00", "1 320.00"}}
                            << "Client: ";
    // For a supplier the columns swap and so do the signs: 930.00 - 200.00 - 100.00 + 40.00 +
    // 10.00 = 680.00.
    QTest::newRow("supplier") << PartnerKind::Supplier
                              << QList<QStringList>{{"", kIndent + "ANCIEN SOLDE ...", "", "", "930.00"},
                                     {"05/03/2024", "RECEPTION N° 10", "0.00", "200.00", "730.00"},
                                     {"05/03/2024", "RECEPTION N° 9", "0.00", "100.00", "630.00"},
                                     {"05/03/2024", "RECU DE VERSEMENT N° 5 (CH 12)", "40.00", "0.00", "670.00"},
                                     {"12/03/2024", "RECU DE VERSEMENT N° 2 ()", "10.00", "0.00", "680.00"},
                                     {"", kIndent + "NOUVEAU SOLDE ...", "50.00", "300.00", "680.00"}}
                              << "Fournisseur: ";
}

void TestTreasuryReports::statementShownPrintedAndExported()
{
    QFETCH(PartnerKind, kind);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, caption);

    Window t;
    account(kind);
    const bool clients = kind == PartnerKind::Client;
    t.open(clients ? TreasuryWindow::ClientStatement : TreasuryWindow::SupplierStatement);
    StatementPage &page = statementPage(t.w(), kind);
    // A lower-case request for a name stored in capitals, still expected to list partner 4's
    // movements.
    askFor(page, QStringLiteral("sarl \"el nour\""), QDate(2024, 3, 1), QDate(2024, 3, 20));
    click(page.showButton);

    QCOMPARE(t.db.dialogs.messages(), QStringList());
    QCOMPARE(allRows(page.listView), rows);
    // The field holds the stored initial balance, 1 000.00, not the 1 070.00 of the opening row;
    // balanceEdit repeats the closing row's last figure.
    QCOMPARE(page.initialBalanceEdit->text(), QStringLiteral("1 000.00"));
    QCOMPARE(page.balanceEdit->text(), rows.last().last());
    QCOMPARE(page.progressBar->value(), 300);

    // The answer is queued before the click because the printer dialog is asked for during it.
    t.db.dialogs.answerPrinter(t.pdf());
    click(page.printButton);
    const QString printed = pdfText(t.pdf());
    const QString title = clients ? QStringLiteral("FICHE CLIENT") : QStringLiteral("FICHE FOURNISSEUR");
    // rows[1][1] is the first movement's label, FACTURE N° 10 for clients or RECEPTION N° 10 for
    // suppliers.
    for (const QString &expected : {title, caption + kName, QStringLiteral("Période du: 01/03/2024 au: 20/03/2024"),
             QStringLiteral("ANCIEN SOLDE ..."), rows[1][1], QStringLiteral("NOUVEAU SOLDE ..."), rows.last().last()})
        QVERIFY2(printed.contains(expected), qPrintable(expected));

    t.db.dialogs.answerSaveFile(t.workbook());
    click(page.exportButton);
    // The workbook has the title in row 1, the partner in row 2, headers in row 5 and the six
    // listed rows in rows 6 to 11. So B7 is the first movement and E11 the closing balance, stored
    // bare: 1320 for 1 320.00.
    const QMap<QString, SheetCell> cells = workbookCells(t.workbook());
    QCOMPARE(cells.value(QStringLiteral("A1")).value, title);
    QCOMPARE(cells.value(QStringLiteral("A2")).value, caption + kName);
    QCOMPARE(cells.value(QStringLiteral("B5")).value, QStringLiteral("Libellé de l'opération"));
    QCOMPARE(cells.value(QStringLiteral("B7")).value, rows[1][1]);
    QCOMPARE(cells.value(QStringLiteral("E11")).value, clients ? QStringLiteral("1320") : QStringLiteral("680"));
    // Fails if the print or export never opened the dialog the test answered.
    QVERIFY(t.db.dialogs.allAnswersUsed());
}

void TestTreasuryReports::statementRefusals_data()
{
    QTest::addColumn<PartnerKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QString>("message");

    const QDate march1(2024, 3, 1);
    const QDate march20(2024, 3, 20);
    // An empty name is refused with a message that differs by kind.
    QTest::newRow("no client") << PartnerKind::Client << "" << march1 << march20
                               << "Le nom du client-fournisseur est incorrect !";
    QTest::newRow("no supplier") << PartnerKind::Supplier << "" << march1 << march20
                                 << "Le nom du Four-fournisseur est incorrect !";
    // A start in 2013 is refused; only the date message is expected, though X is no stored name.
    QTest::newRow("start before 2014") << PartnerKind::Client << "X" << QDate(2013, 3, 1) << march20
                                       << "Date debut incorrecte !";
    QTest::newRow("reversed") << PartnerKind::Supplier << "X" << march20 << march1 << "Dates incorrectes !";
}

void TestTreasuryReports::statementRefusals()
{
    QFETCH(PartnerKind, kind);
    QFETCH(QString, name);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QString, message);

    Window t;
    account(kind);
    t.open(kind == PartnerKind::Client ? TreasuryWindow::ClientStatement : TreasuryWindow::SupplierStatement);
    StatementPage &page = statementPage(t.w(), kind);
    // What an earlier statement showed goes.
    askFor(page, kName, QDate(2024, 3, 1), QDate(2024, 3, 20));
    click(page.showButton);
    // The second request replaces the fields, and its refusal must clear the list and both balance
    // fields left by the first.
    askFor(page, name, first, last);
    click(page.showButton);
    // The expected message is a dialog title and its text joined by a bar.
    QCOMPARE(t.db.dialogs.messages(), QStringList{QStringLiteral("Erreur|") + message});
    QCOMPARE(rowCount(page.listView), 0);
    QCOMPARE(page.balanceEdit->text(), QString());
    QCOMPARE(page.initialBalanceEdit->text(), QString());

    // Printing after a refusal finds nothing, so the earlier statement is not kept for printing
    // either.
    t.db.dialogs.clear();
    click(page.printButton);
    QCOMPARE(t.db.dialogs.messages(), QStringList{"Print-Doc|Il n'y a rien à imprimer ! "});
}

void TestTreasuryReports::functionKeysShowAndPrint()
{
    Window t;
    account(PartnerKind::Client);
    t.open(TreasuryWindow::ClientStatement);
    StatementPage &page = *t.w().clientStatementPage;
    askFor(page, kName, QDate(2024, 3, 1), QDate(2024, 3, 20));
    // A button's key presses it as a click would, the button seen going down first.
    QTest::keyClick(page.nameBox, Qt::Key_F8);
    // Polled because the show only runs after the press is seen. The six rows are the opening row,
    // four movements and the closing row.
    QTRY_COMPARE(rowCount(page.listView), 6);
    t.db.dialogs.answerPrinter(t.pdf());
    QTest::keyClick(page.nameBox, Qt::Key_F2);
    // Waits until the printer dialog has been asked for before reading the PDF.
    QTRY_VERIFY(t.db.dialogs.allAnswersUsed());
    QVERIFY(pdfText(t.pdf()).contains(QStringLiteral("FACTURE N° 10")));

    // On another tab the keys act for that tab only.
    t.w().tabs->setCurrentIndex(TreasuryWindow::ClientBalances);
    QTest::keyClick(t.w().clientBalancePage->listView, Qt::Key_F8);
    // Three rows are expected: AUTRE, the SARL and the totals. The statement list keeps its six,
    // so F8 on this tab left the hidden statement alone.
    QTRY_COMPARE(rowCount(t.w().clientBalancePage->listView), 3);
    QCOMPARE(rowCount(page.listView), 6);
}

void TestTreasuryReports::balanceState_data()
{
    QTest::addColumn<PartnerKind>("kind");
    QTest::addColumn<bool>("showZero");
    QTest::addColumn<QList<QStringList>>("rows");

    // SARL: as in the statement, to this day; AUTRE: 700.00 on credit; NUL owes nothing.
    QTest::newRow("clients") << PartnerKind::Client << false
                             << QList<QStringList>{{"AUTRE", "0.00", "700.00", "0.00", "700.00"},
                                    {kName, "1 000.00", "400.00", "80.00", "1 320.00"},
                                    {"      T O T A U X ...", "1 000.00", "1 100.00", "80.00", "2 020.00"}};
    // For suppliers the balance runs the other way: the SARL has 1 000.00 - 400.00 + 80.00 =
    // 680.00 and AUTRE - 700.00, so the total is -700.00 + 0.00 + 680.00 = -20.00. NUL is listed
    // between them once zeros are shown.
    QTest::newRow("suppliers with zero balances")
        << PartnerKind::Supplier << true
        << QList<QStringList>{{"AUTRE", "0.00", "700.00", "0.00", "- 700.00"}, {"NUL", "0.00", "0.00", "0.00", "0.00"},
               {kName, "1 000.00", "400.00", "80.00", "680.00"},
               {"      T O T A U X ...", "1 000.00", "1 100.00", "80.00", "-20.00"}};
}

void TestTreasuryReports::balanceState()
{
    QFETCH(PartnerKind, kind);
    QFETCH(bool, showZero);
    QFETCH(QList<QStringList>, rows);

    Window t;
    account(kind);
    // A partner with no movements, the one whose balance is zero.
    partner(kind, {.code = 9, .name = QStringLiteral("NUL")});
    const bool clients = kind == PartnerKind::Client;
    t.open(clients ? TreasuryWindow::ClientBalances : TreasuryWindow::SupplierBalances);
    BalanceStatePage &page = balancePage(t.w(), kind);
    // Before any Show there is nothing to print; the refusal is cleared so that later message
    // checks start empty.
    click(page.printButton);
    QCOMPARE(t.db.dialogs.messages(), QStringList{"Print-Doc|Il n'y a rien à imprimer ! "});
    t.db.dialogs.clear();

    // Set before Show, so it decides which rows are listed. The printed page names the option only
    // when it is checked.
    page.showZeroCheck->setChecked(showZero);
    click(page.showButton);
    QCOMPARE(allRows(page.listView), rows);
    QCOMPARE(page.progressBar->value(), 400);

    t.db.dialogs.answerPrinter(t.pdf());
    click(page.printButton);
    const QString printed = pdfText(t.pdf());
    const QString title = clients ? QStringLiteral("ETAT GLOBAL DES SOLDES CLIENTS")
                                  : QStringLiteral("ETAT GLOBAL DES SOLDES FOURNISSEURS");
    // Letters printed apart read back together.
    const QString compact = QString(printed).remove(QLatin1Char(' '));
    // expected is taken by value so that remove() strips its spaces without touching the list;
    // both sides are then compared with spaces gone.
    for (QString expected : {title, clients ? QStringLiteral("C L I E N T") : QStringLiteral("FOURNISSEUR"),
             QStringLiteral("T O T A U X"), rows.last().last()})
        QVERIFY2(compact.contains(expected.remove(QLatin1Char(' '))), qPrintable(expected));
    QCOMPARE(printed.contains(QStringLiteral("Afficher les soldes nuls")), showZero);
    QVERIFY(t.db.dialogs.allAnswersUsed());
}

void TestTreasuryReports::marginShownPrintedAndExported()
{
    Window t;
    // Purchase prices in hundredths: 800.00 and 10.00.
    insertProduct({.code = 1,
        .family = QStringLiteral("VISSERIE"),
        .designation = QStringLiteral("VIS 6MM"),
        .purchasePrice = 80000});
    insertProduct({.code = 2,
        .family = QStringLiteral("OUTILS"),
        .designation = QStringLiteral("MARTEAU"),
        .purchasePrice = 1000});
    // Quantity 250 is shown as 2.50, so the cost is 2.50 x 800.00 = 2 000.00, the sale 2.50 x 1
    // 200.00 = 3 000.00 and the margin 1 000.00.
    insertInvoiceLine({.date = QStringLiteral("10/03/2024"), .productCode = 1, .quantity = 250, .unitPrice = 120000});
    // This line has status 0: it is not expected among the rows and adds nothing to the 1 000.00
    // total.
    insertInvoiceLine({.number = 2,
        .date = QStringLiteral("10/03/2024"),
        .productCode = 2,
        .quantity = 100,
        .unitPrice = 1500,
        .status = QStringLiteral("0")});
    t.open(TreasuryWindow::Margin);
    MarginPage &page = *t.w().marginPage;
    page.firstDateEdit->setDate(QDate(2024, 3, 1));
    page.lastDateEdit->setDate(QDate(2024, 3, 31));
    click(page.showButton);

    QCOMPARE(allRows(page.listView),
        (QList<QStringList>{
            {"1", "VIS 6MM", "2.50", "2 000.00", "3 000.00", "1 000.00"}, {"", "", "", "", "TOTAL... ", "1 000.00"}}));
    QCOMPARE(page.progressBar->value(), 300);

    t.db.dialogs.answerPrinter(t.pdf());
    click(page.printButton);
    const QString printed = pdfText(t.pdf());
    for (const QString &expected :
        {QStringLiteral("MARGE BENEFICIAIRE"), QStringLiteral("Période du 01/03/2024 au 31/03/2024"),
            QStringLiteral("Toutes les familles"), QStringLiteral("VIS 6MM"), QStringLiteral("TOTAL...")})
        QVERIFY2(printed.contains(expected), qPrintable(expected));

    t.db.dialogs.answerSaveFile(t.workbook());
    click(page.exportButton);
    // Headers are in row 5, the product in row 6 and the total in row 7; figures are stored bare,
    // 2000 for 2 000.00.
    const QMap<QString, SheetCell> cells = workbookCells(t.workbook());
    QCOMPARE(cells.value(QStringLiteral("A1")).value, QStringLiteral("MARGE BENEFICIAIRE"));
    QCOMPARE(cells.value(QStringLiteral("F5")).value, QStringLiteral("MARGE"));
    QCOMPARE(cells.value(QStringLiteral("A6")).value, QStringLiteral("1"));
    QCOMPARE(cells.value(QStringLiteral("D6")).value, QStringLiteral("2000"));
    QCOMPARE(cells.value(QStringLiteral("F7")).value, QStringLiteral("1000"));
    QVERIFY(t.db.dialogs.allAnswersUsed());
}

void TestTreasuryReports::marginFamilyOptions()
{
    Window t;
    insertProduct({.code = 1, .family = QStringLiteral("VISSERIE"), .designation = QStringLiteral("VIS")});
    insertProduct({.code = 2, .family = QStringLiteral("OUTILS"), .designation = QStringLiteral("MARTEAU")});
    // Both lines are dated today, so that the dates the page opens with take them in.
    for (qint64 code : {1, 2})
        insertInvoiceLine({.date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")), .productCode = code});
    t.open(TreasuryWindow::Margin);
    MarginPage &page = *t.w().marginPage;

    // Choosing a family copies it into familyEdit, clears the list's selection and unchecks all
    // families. Show then lists VIS and the empty-named total row only.
    chooseFromList(page.familyList, 1);
    QCOMPARE(page.familyEdit->text(), QStringLiteral("VISSERIE"));
    QCOMPARE(page.familyList->currentIndex(), -1);
    QVERIFY(!page.allFamiliesCheck->isChecked());
    click(page.showButton);
    QCOMPARE(columnTexts(page.listView, 1), (QStringList{"VIS", ""}));

    // Checking all families empties the field, and MARTEAU then comes before VIS.
    click(page.allFamiliesCheck);
    QCOMPARE(page.familyEdit->text(), QString());
    click(page.showButton);
    QCOMPARE(columnTexts(page.listView, 1), (QStringList{"MARTEAU", "VIS", ""}));

    // A family typed by hand is one family, as stored: other capitals match nothing.
    typeInto(page.familyEdit, QStringLiteral("outils"));
    QVERIFY(!page.allFamiliesCheck->isChecked());
    click(page.showButton);
    QCOMPARE(columnTexts(page.listView, 1), QStringList{""});
    // None of these steps raised a dialog, the empty result included.
    QVERIFY(t.db.dialogs.shown.isEmpty());
}

void TestTreasuryReports::marginRefusesReversedDates()
{
    Window t;
    t.open(TreasuryWindow::Margin);
    MarginPage &page = *t.w().marginPage;
    page.firstDateEdit->setDate(QDate(2024, 3, 2));
    page.lastDateEdit->setDate(QDate(2024, 3, 1));
    click(page.showButton);
    QCOMPARE(t.db.dialogs.messages(), QStringList{"Erreur|Dates incorrectes ! "});
    // The refusal leaves the list empty.
    QCOMPARE(rowCount(page.listView), 0);
}

// Supplies main(), which creates the application the widgets need and runs every slot above.
QTEST_MAIN(TestTreasuryReports)
#include "tst_treasuryreports.moc"
