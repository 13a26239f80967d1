/*
 * Drives the treasury window through its widgets. It covers the tab layout and fonts, the tab the
 * window opens on and how leaving works, and the lists and figures loaded at opening. It then
 * exercises the cash, bank and payment pages from the keyboard and mouse. Rows go into a
 * TestDatabase before Window::open() builds the window. Results are checked in the page widgets,
 * in tables read back with readRows, and in the dialogs the test database records. Entering or
 * deleting on one page is expected to update others at once, such as the statement name lists and
 * the cash and bank figures.
 */
#include "../output/readback.h"
#include "common/conversions.h"
#include "common/forms.h"
#include "common/returnkeys.h"
#include "common/screenfonts.h"
#include "common/sharedvalues.h"
#include "driving.h"
#include "records.h"
#include "testsupport.h"
#include "treasury/operationpage.h"
#include "treasury/paymentpage.h"
#include "treasury/reportpages.h"
#include "treasury/treasurywindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>

// The treasury window as a user meets it: its tabs, what it shows when it opens, and the cash,
// bank and payment pages driven from the keyboard and the mouse, the rows checked afterwards.

namespace {

// Ordered by number, so comparisons do not depend on storage order.
const char *const kCashRows = "select * from fcaisse order by numdoc";
const char *const kBankRows = "select * from fbank order by numdoc";

// Reads every row of the account's table, cash or bank, each row as strings.
QList<QStringList> operationRows(TreasuryAccount account)
{
    return account == TreasuryAccount::Cash ? readRows(Db::caisse, kCashRows) : readRows(Db::bank, kBankRows);
}

// The order is initial balance, receipts, expenses and balance, as the operation page shows them.
QStringList figures(const OperationPage &page)
{
    return {page.initialBalanceEdit->text(), page.receiptsEdit->text(), page.expensesEdit->text(),
        page.balanceEdit->text()};
}

// A shop with something on every page: operations, payments, partners and families.
void someTrade()
{
    // Three cash receipts of 100.00 make 300.00. Numbers 1, 2 and 10 are expected in numeric
    // order, not text order (1, 10, 2).
    for (qint64 n : {1, 2, 10})
        insertCashOperation({.number = n, .receipt = 10000});
    // A bank expense of 25.00.
    insertBankOperation({.number = 5, .expense = 2500});
    // ALPHA starts at 1 000.00, is invoiced 500.00 and pays 200.00 by cheque, so its balance is 1
    // 000.00 + 500.00 - 200.00 = 1 300.00.
    insertClient({.code = 1,
        .name = QStringLiteral("ALPHA"),
        .address = QStringLiteral("ORAN"),
        .telephone = QStringLiteral("041 00 00"),
        .initialBalance = 100000});
    insertClient({.code = 2, .name = QStringLiteral("Beta \"B\"")});
    insertSupplier({.code = 1, .name = QStringLiteral("ZETA")});
    // Paid by cheque, this payment is expected among the bank receipts as 200.00, not among the
    // cash ones.
    insertClientPayment({.number = 3, .partnerCode = 1, .amount = 20000, .mode = QStringLiteral("CHEQUE N° 7")});
    // No mode is given, and the opening figures expect this payment among the cash expenses as
    // 50.00.
    insertSupplierPayment({.number = 4, .partnerCode = 1, .amount = 5000});
    insertInvoice({.number = 1, .partnerCode = 1, .ttc = 50000});
    // VISSERIE appears twice here, yet the margin family list is expected to hold each family
    // once, sorted.
    insertProduct({.code = 1, .family = QStringLiteral("VISSERIE")});
    insertProduct({.code = 2, .family = QStringLiteral("OUTILS")});
    insertProduct({.code = 3, .family = QStringLiteral("VISSERIE")});
}

// db is declared first, so it exists for inserts before open() and outlives the window.
struct Window {
    TestDatabase db;
    std::unique_ptr<TreasuryWindow> window;

    // Rows the test needs go in before open(), as they would be stored before the window opens.
    void open(int screen = 0)
    {
        window = std::make_unique<TreasuryWindow>();
        window->openOn(screen);
        showActive(window.get());
    }
    TreasuryWindow &w() { return *window; }
    // Returns the cash or bank page by account, so both data rows share one test body.
    OperationPage &operations(TreasuryAccount account)
    {
        return account == TreasuryAccount::Cash ? *window->cashPage : *window->bankPage;
    }
    // The same choice for payment pages, by partner kind.
    PaymentPage &payments(PartnerKind kind)
    {
        return kind == PartnerKind::Client ? *window->clientPaymentPage : *window->supplierPaymentPage;
    }
    // Shows the tab of a page, as the user would before working on it.
    void goTo(TreasuryWindow::Tab tab) { window->tabs->setCurrentIndex(tab); }
};

// Looks among top-level widgets for a TreasuryWindow and returns the first found, or null if none
// is open. It lets a timer callback reach the window that openTreasuryWindow builds itself.
TreasuryWindow *openTreasury()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = dynamic_cast<TreasuryWindow *>(widget))
            return window;
    }
    return nullptr;
}

} // namespace

// Lets QTest carry these enums in data columns and QFETCH.
Q_DECLARE_METATYPE(TreasuryAccount)
Q_DECLARE_METATYPE(PartnerKind)

class TestTreasuryWindow : public QObject {
    Q_OBJECT

private slots:
    void init();

    void tenTabsInOrder();
    void titlesInTheTitleFont();
    void opensOnTheScreenAsked_data();
    void opensOnTheScreenAsked();
    void closeTabLeaves();
    void openTreasuryWindowRunsUntilLeftThenGoes();
    void listsAndFiguresAtOpening();
    void everyFieldHasACaption();
    void pagesFitASmallScreenAndListsGrow();

    void operationEnteredFromTheKeyboard_data();
    void operationEnteredFromTheKeyboard();
    void refusedOperationKeepsThePage();
    void choosingAnOperationShowsIt();
    void deletingAnOperation();
    void refreshingTheFigures_data();
    void refreshingTheFigures();

    void paymentEnteredFromTheKeyboard_data();
    void paymentEnteredFromTheKeyboard();
    void paymentModeCardIsRefused();
    void choosingAPaymentAndAName();
    void deletingAPayment();
    void refreshingAPartnerBalance();
    void printingAReceipt();
};

// Runs before every test function and data row, so no test sees shared values left by another.
void TestTreasuryWindow::init()
{
    sharedValues() = SharedValues{};
}

void TestTreasuryWindow::tenTabsInOrder()
{
    TestDatabase db;
    TreasuryWindow window;
    QStringList texts;
    for (int i = 0; i < window.tabs->count(); ++i)
        texts << window.tabs->tabText(i);
    // The texts are compared as shown, surrounding spaces included; the tenth tab is the one that
    // closes.
    QCOMPARE(texts,
        (QStringList{" OPERATIONS DE CAISSE ", " OPERATIONS BANCAIRES ", " VERSEMENT CLIENTS ",
            " VERSEMENT FOURNISSEURS ", " FICHE CLIENT", " FICHE FOURNISSEUR", " ETAT GLOBAL DES SOLDES CLIENTS",
            " ETAT GLOBAL DES SOLDES FOURNISSEURS", " MARGE BENEFICIAIRE", " FERMER"}));
    // Each of the first nine tabs holds a QScrollArea whose inner widget is the page, in tab
    // order.
    const QList<QWidget *> pages{window.cashPage, window.bankPage, window.clientPaymentPage, window.supplierPaymentPage,
        window.clientStatementPage, window.supplierStatementPage, window.clientBalancePage, window.supplierBalancePage,
        window.marginPage};
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(qobject_cast<QScrollArea *>(window.tabs->widget(i))->widget(), pages[i]);
    QCOMPARE(window.cashPage->account(), TreasuryAccount::Cash);
    QCOMPARE(window.bankPage->account(), TreasuryAccount::Bank);
    QCOMPARE(window.supplierPaymentPage->kind(), PartnerKind::Supplier);
    QCOMPARE(window.clientStatementPage->kind(), PartnerKind::Client);
    QCOMPARE(window.supplierBalancePage->kind(), PartnerKind::Supplier);
    QCOMPARE(window.windowTitle(), QStringLiteral("Logiciel de gestion commerciale - Trésorerie"));
    QCOMPARE(window.palette().color(QPalette::Window), QColor(121, 230, 143));
    QVERIFY(tabsFillTheWindow(window));
}

void TestTreasuryWindow::titlesInTheTitleFont()
{
    TestDatabase db;
    TreasuryWindow window;
    const QList<QPair<QLabel *, QString>> titles{{window.cashPage->titleLabel, "OPERATIONS DE CAISSE"},
        {window.bankPage->titleLabel, "OPERATIONS BANCAIRES"},
        {window.clientPaymentPage->titleLabel, "VERSEMENT CLIENTS"},
        {window.supplierPaymentPage->titleLabel, "VERSEMENT FOURNISSEURS"},
        {window.clientStatementPage->titleLabel, "FICHE CLIENT"},
        {window.supplierStatementPage->titleLabel, "FICHE FOURNISSEUR"},
        {window.clientBalancePage->titleLabel, "ETAT GLOBAL DES SOLDES CLIENTS"},
        {window.supplierBalancePage->titleLabel, "ETAT GLOBAL DES SOLDES FOURNISSEURS"},
        {window.marginPage->titleLabel, "MARGE BENEFICIAIRE"}};
    // Each page title must match both its text and the shared title font.
    for (const auto &[label, text] : titles) {
        QCOMPARE(label->text(), text);
        QCOMPARE(label->font(), screenFont(ScreenFont::Title));
    }
}

void TestTreasuryWindow::opensOnTheScreenAsked_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("tab");
    // Screens 0 to 8 each open on the tab of the same index.
    for (int screen = 0; screen <= 8; ++screen)
        QTest::addRow("screen %d", screen) << screen << screen;
    // Asking for the Close tab opens on the margin tab, index 8, and the test checks that left is
    // not emitted.
    QTest::newRow("never on the closing tab") << 9 << 8;
}

void TestTreasuryWindow::opensOnTheScreenAsked()
{
    QFETCH(int, screen);
    QFETCH(int, tab);
    TestDatabase db;
    TreasuryWindow window;
    // Attached before openOn, so a left signal emitted while opening would be counted.
    QSignalSpy left(&window, &ModuleWindow::left);
    window.openOn(screen);
    QCOMPARE(window.tabs->currentIndex(), tab);
    QVERIFY(window.isMaximized());
    QCOMPARE(left.count(), 0);
}

void TestTreasuryWindow::closeTabLeaves()
{
    TestDatabase db;
    TreasuryWindow window;
    window.openOn(TreasuryWindow::Margin);
    // Attached after openOn, so only the tab change is counted; choosing Close must emit left
    // exactly once.
    QSignalSpy left(&window, &ModuleWindow::left);
    window.tabs->setCurrentIndex(TreasuryWindow::Close);
    QCOMPARE(left.count(), 1);
}

void TestTreasuryWindow::openTreasuryWindowRunsUntilLeftThenGoes()
{
    TestDatabase db;
    int shownTab = -1;
    // Queued to run once openTreasuryWindow starts waiting, since that call only returns after the
    // window is left. The callback records the tab shown, then leaves through Close.
    QTimer::singleShot(0, [&shownTab] {
        TreasuryWindow *window = openTreasury();
        QVERIFY(window);
        QVERIFY(isModuleWindowRunning());
        shownTab = window->tabs->currentIndex();
        window->tabs->setCurrentIndex(TreasuryWindow::Close);
    });
    openTreasuryWindow(TreasuryWindow::SupplierPayments);
    QCOMPARE(shownTab, int(TreasuryWindow::SupplierPayments));
    QVERIFY(!isModuleWindowRunning());
    // Built at each opening: nothing is kept once it is left.
    QVERIFY(!openTreasury());
}

void TestTreasuryWindow::listsAndFiguresAtOpening()
{
    Window t;
    someTrade();
    // Stored in hundredths; the cash page shows it as its initial 1 500.00.
    sharedValues().initialCashBalance = QStringLiteral("150000");
    t.open();
    TreasuryWindow &w = t.w();

    // Numbers are in numeric order, and the box stays empty until one is chosen.
    QCOMPARE(itemsOf(w.cashPage->numberBox), (QStringList{"1", "2", "10"}));
    QCOMPARE(itemsOf(w.bankPage->numberBox), QStringList{"5"});
    QCOMPARE(itemsOf(w.clientPaymentPage->numberBox), QStringList{"3"});
    QCOMPARE(itemsOf(w.supplierPaymentPage->numberBox), QStringList{"4"});
    for (QComboBox *box : {w.cashPage->numberBox, w.clientPaymentPage->numberBox})
        QCOMPARE(box->currentText(), QString());
    // The name lists of the payment and statement pages hold the names as stored.
    for (QComboBox *names : {w.clientPaymentPage->nameBox, w.clientStatementPage->nameBox})
        QCOMPARE(itemsOf(names), (QStringList{"ALPHA", "Beta \"B\""}));
    for (QComboBox *names : {w.supplierPaymentPage->nameBox, w.supplierStatementPage->nameBox})
        QCOMPARE(itemsOf(names), QStringList{"ZETA"});
    // No name is put in a field by filling the lists.
    for (QComboBox *names : {w.clientPaymentPage->nameBox, w.clientStatementPage->nameBox,
             w.supplierPaymentPage->nameBox, w.supplierStatementPage->nameBox}) {
        QCOMPARE(names->currentIndex(), -1);
        QCOMPARE(names->currentText(), QString());
    }
    // The mode list starts unselected, while modeEdit on both payment pages starts at ESPECE.
    QCOMPARE(itemsOf(w.clientPaymentPage->modeList), (QStringList{"ESPECE", "CHEQUE N°", "VIREMENT N°"}));
    QCOMPARE(w.clientPaymentPage->modeList->currentText(), QString());
    for (PaymentPage *page : {w.clientPaymentPage, w.supplierPaymentPage})
        QCOMPARE(page->modeEdit->text(), QStringLiteral("ESPECE"));
    // Each family appears once, sorted, and all families start checked.
    QCOMPARE(itemsOf(w.marginPage->familyList), (QStringList{"OUTILS", "VISSERIE"}));
    QVERIFY(w.marginPage->allFamiliesCheck->isChecked());

    // Cash: 1 500.00 initial, 300.00 of receipts, a supplier paid 50.00. Bank: a client's cheque
    // of 200.00 and an expense of 25.00.
    QCOMPARE(figures(*w.cashPage), (QStringList{"1 500.00", "300.00", "50.00", "1 750.00"}));
    QCOMPARE(figures(*w.bankPage), (QStringList{"0.00", "200.00", "25.00", "175.00"}));
    // These date fields start on today's date.
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    for (QDateEdit *date : {w.cashPage->dateEdit, w.clientPaymentPage->dateEdit, w.clientStatementPage->firstDateEdit,
             w.marginPage->lastDateEdit})
        QCOMPARE(date->text(), today);
    QVERIFY(t.db.dialogs.shown.isEmpty());
}

void TestTreasuryWindow::everyFieldHasACaption()
{
    TestDatabase db;
    TreasuryWindow window;
    // An empty list is expected: no field may lack a caption.
    QCOMPARE(unlabelledFields(&window), QStringList());
    QCOMPARE(captionOf(window.cashPage->initialBalanceEdit)->text(), QStringLiteral("SOLDE INITIAL: "));
    QCOMPARE(captionOf(window.supplierPaymentPage->nameBox)->text(), QStringLiteral("Fournisseur:"));
    QCOMPARE(captionOf(window.marginPage->familyEdit)->text(), QStringLiteral("Famille de produits :"));
    // A figure shown is read by its value and found by its caption.
    window.clientPaymentPage->balanceLabel->setText(QStringLiteral("1 300.00"));
    QCOMPARE(valueByCaption(window.clientPaymentPage, QStringLiteral("NOUVEAU SOLDE:")),
        window.clientPaymentPage->balanceLabel);
    QCOMPARE(accessibleName(window.clientPaymentPage->balanceLabel), QStringLiteral("1 300.00"));
}

void TestTreasuryWindow::pagesFitASmallScreenAndListsGrow()
{
    TestDatabase db;
    TreasuryWindow window;
    // What a 1366 x 768 laptop gives a page, the tab bar taken off.
    const QSize laptop(1366 - 50 - 6, 768 - 100 - 30);
    // The room is 1310 x 638. The loop bound stops before Close, so each of the nine page tabs
    // must fit its page's minimum size.
    for (int tab = 0; tab < TreasuryWindow::Close; ++tab) {
        auto *area = qobject_cast<QScrollArea *>(window.tabs->widget(tab));
        QVERIFY(area->widget()->minimumWidth() <= laptop.width());
        QVERIFY2(area->widget()->minimumHeight() <= laptop.height(), qPrintable(window.tabs->tabText(tab)));
    }
    // The report lists take the room a larger screen gives.
    for (ReportPage *page :
        QList<ReportPage *>{window.clientStatementPage, window.supplierBalancePage, window.marginPage})
        QCOMPARE(growthOf(page->listView), std::optional<Growth>(Growth::DownAndRight));
}

void TestTreasuryWindow::operationEnteredFromTheKeyboard_data()
{
    QTest::addColumn<TreasuryAccount>("account");
    QTest::newRow("cash") << TreasuryAccount::Cash;
    QTest::newRow("bank") << TreasuryAccount::Bank;
}

void TestTreasuryWindow::operationEnteredFromTheKeyboard()
{
    QFETCH(TreasuryAccount, account);
    Window t;
    // 0 and 1 are the cash and bank tabs.
    t.open(account == TreasuryAccount::Cash ? 0 : 1);
    OperationPage &page = t.operations(account);
    page.dateEdit->setDate(QDate(2024, 3, 10));

    // NOUVEAU proposes the next free number, 1 on an empty table.
    click(page.newButton);
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("1"));
    // Return leads from the expense to the receipt, from there to the reason, which saves.
    typeAndReturn(page.expenseEdit, QString());
    QVERIFY(page.receiptEdit->hasFocus());
    // A comma decimal is accepted: 0,50 is stored as 50 hundredths.
    typeAndReturn(page.receiptEdit, QStringLiteral("0,50"));
    QVERIFY(page.reasonEdit->hasFocus());
    typeAndReturn(page.reasonEdit, QStringLiteral("vente comptoir"));

    QCOMPARE(t.db.dialogs.messages(), QStringList());
    // The row holds number, date, a third stored value, receipt, expense and reason in capitals.
    // The empty expense is stored as 0.
    QCOMPARE(operationRows(account), (QList<QStringList>{{"1", "10/03/2024", "738863", "50", "0", "VENTE COMPTOIR"}}));
    // The number is listed and the figures shown again at once.
    QCOMPARE(itemsOf(page.numberBox), QStringList{"1"});
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("1"));
    QCOMPARE(figures(page), (QStringList{"0.00", "0.50", "0.00", "0.50"}));
    // The receipt stays as typed rather than reformatted.
    QCOMPARE(page.receiptEdit->text(), QStringLiteral("0,50"));

    // "Valider" saves the same way; the next number follows.
    click(page.newButton);
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("2"));
    QCOMPARE(page.receiptEdit->text(), QString());
    // Thousands separated by a space are accepted: 1 000 means 1 000.00.
    typeInto(page.expenseEdit, QStringLiteral("1 000"));
    typeInto(page.reasonEdit, QStringLiteral("LOYER"));
    click(page.validateButton);
    QCOMPARE(operationRows(account).size(), 2);
    QCOMPARE(itemsOf(page.numberBox), (QStringList{"1", "2"}));
    // 0.50 - 1 000.00 = - 999.50, shown with a space after the sign.
    QCOMPARE(page.balanceEdit->text(), QStringLiteral("- 999.50"));
    QVERIFY(t.db.dialogs.shown.isEmpty());
}

void TestTreasuryWindow::refusedOperationKeepsThePage()
{
    Window t;
    t.open();
    OperationPage &page = *t.w().cashPage;
    click(page.newButton);
    // A receipt of -5 is refused although the expense is valid. Nothing is stored, the typed text
    // stays and no number is listed.
    typeInto(page.receiptEdit, QStringLiteral("-5"));
    typeInto(page.expenseEdit, QStringLiteral("3"));
    typeAndReturn(page.reasonEdit, QStringLiteral("X"));
    QCOMPARE(t.db.dialogs.messages(), QStringList{"Erreur|Le montant de la recette est incorrect !"});
    QVERIFY(operationRows(TreasuryAccount::Cash).isEmpty());
    QCOMPARE(page.receiptEdit->text(), QStringLiteral("-5"));
    QCOMPARE(itemsOf(page.numberBox), QStringList());

    t.db.dialogs.clear();
    // With the receipt now valid, a number field holding letters is the next refusal.
    typeInto(page.receiptEdit, QStringLiteral("5"));
    typeInto(page.numberBox, QStringLiteral("abc"));
    click(page.validateButton);
    QCOMPARE(t.db.dialogs.messages(),
        QStringList{"Erreur|N° de l'opération incorrect ! (Cliquez sur le bouton NOUVEAU pour générer automatiquement "
                    "un nouveau n°)"});
}

void TestTreasuryWindow::choosingAnOperationShowsIt()
{
    Window t;
    // 123450 hundredths is expected as 1 234.50, and the unset receipt as 0.00.
    insertBankOperation({.number = 4, .date = QStringLiteral("05/02/2024"), .expense = 123450, .reason = "ACHAT"});
    insertBankOperation({.number = 6, .receipt = 50});
    t.open(TreasuryWindow::BankOperations);
    OperationPage &page = *t.w().bankPage;
    chooseFromList(page.numberBox, 0);
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("4"));
    QCOMPARE(page.dateEdit->text(), QStringLiteral("05/02/2024"));
    QCOMPARE(page.receiptEdit->text(), QStringLiteral("0.00"));
    QCOMPARE(page.expenseEdit->text(), QStringLiteral("1 234.50"));
    QCOMPARE(page.reasonEdit->text(), QStringLiteral("ACHAT"));

    // Saved again as shown, the operation is unchanged and its number listed once.
    click(page.validateButton);
    QCOMPARE(readRows(Db::bank, "select * from fbank where numdoc=4"),
        (QList<QStringList>{{"4", "05/02/2024", "738827", "0", "123450", "ACHAT"}}));
    QCOMPARE(itemsOf(page.numberBox), (QStringList{"4", "6"}));
    // A number between the listed ones takes its place in the list.
    typeInto(page.numberBox, QStringLiteral("5"));
    click(page.validateButton);
    QCOMPARE(itemsOf(page.numberBox), (QStringList{"4", "5", "6"}));
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("5"));
}

void TestTreasuryWindow::deletingAnOperation()
{
    Window t;
    // Receipts of 10.00, 20.00 and 30.00.
    for (qint64 n : {1, 2, 3})
        insertCashOperation({.number = n, .receipt = 1000 * n});
    t.open();
    OperationPage &page = *t.w().cashPage;
    // Index 1 is operation 2.
    chooseFromList(page.numberBox, 1);
    click(page.deleteButton);
    QCOMPARE(readRows(Db::caisse, "select numdoc from fcaisse order by numdoc"), (QList<QStringList>{{"1"}, {"3"}}));
    QCOMPARE(itemsOf(page.numberBox), (QStringList{"1", "3"}));
    QCOMPARE(page.numberBox->currentText(), QString());
    QCOMPARE(page.receiptEdit->text(), QString());
    // The receipts are recomputed at once: 10.00 + 30.00 = 40.00.
    QCOMPARE(page.receiptsEdit->text(), QStringLiteral("40.00"));

    // Deleting again with no number chosen is refused and removes nothing.
    click(page.deleteButton);
    QCOMPARE(t.db.dialogs.messages(),
        QStringList{"Erreur|N° de l'opération incorrect ! (Sélectionnez le n° de l'opération à supprimer)"});
    QCOMPARE(readRows(Db::caisse, "select numdoc from fcaisse").size(), 2);
}

void TestTreasuryWindow::refreshingTheFigures_data()
{
    QTest::addColumn<TreasuryAccount>("account");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("stored"); // Sic, Sib
    QTest::addColumn<QString>("shown");

    // Typing 1 500 stores 150000 in Sic and leaves Sib at 0.
    QTest::newRow("cash") << TreasuryAccount::Cash << "1 500" << QStringList{"150000", "0"} << "1 500.00";
    // For the bank, -25 is stored as -2500 in Sib, and Sic keeps its -5000.
    QTest::newRow("bank, negative") << TreasuryAccount::Bank << "-25" << QStringList{"-5000", "-2500"} << "-25.00";
    // Text that is not a number stores and shows zero.
    QTest::newRow("letters store zero") << TreasuryAccount::Cash << "abc" << QStringList{"0", "0"} << "0.00";
}

void TestTreasuryWindow::refreshingTheFigures()
{
    QFETCH(TreasuryAccount, account);
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    QFETCH(QString, shown);

    Window t;
    // A negative stored balance is replaced too.
    exec(Db::param,
        "insert into FParam (MpUser,TauxTva,ModepBr,ModepFac,Sic,Sib) values ('1234','19','ESPECE','ESPECE',-5000,0)");
    // One cash receipt of 100.00. The expected cash balance is the stored initial plus 10000, e.g.
    // 150000 + 10000 = 160000; the bank balance is the stored initial alone.
    insertCashOperation({.receipt = 10000});
    t.open();
    OperationPage &page = t.operations(account);
    typeInto(page.initialBalanceEdit, typed);
    click(page.refreshButton);
    QCOMPARE(readRows(Db::param, "select Sic, Sib from FParam"), QList<QStringList>{stored});
    QCOMPARE(page.initialBalanceEdit->text(), shown);
    const qint64 receipts = account == TreasuryAccount::Cash ? 10000 : 0;
    QCOMPARE(
        page.balanceEdit->text(), formatAmount(toInteger(stored[account == TreasuryAccount::Cash ? 0 : 1]) + receipts));
    QVERIFY(t.db.dialogs.shown.isEmpty());
}

void TestTreasuryWindow::paymentEnteredFromTheKeyboard_data()
{
    QTest::addColumn<PartnerKind>("kind");
    QTest::addColumn<QString>("balance");
    // A new partner with an initial balance of 100.00 pays 200.00.
    QTest::newRow("client") << PartnerKind::Client << "- 100.00";
    QTest::newRow("supplier") << PartnerKind::Supplier << "300.00";
}

void TestTreasuryWindow::paymentEnteredFromTheKeyboard()
{
    QFETCH(PartnerKind, kind);
    QFETCH(QString, balance);

    Window t;
    const bool clients = kind == PartnerKind::Client;
    t.open(clients ? TreasuryWindow::ClientPayments : TreasuryWindow::SupplierPayments);
    PaymentPage &page = t.payments(kind);
    page.dateEdit->setDate(QDate(2024, 3, 10));

    click(page.newButton);
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("1"));
    QVERIFY(page.dateEdit->hasFocus());
    // Return walks the focus from date to name, amount, mode and observations, passing over
    // address and initial balance; Return on observations saves.
    pressReturn(page.dateEdit);
    QVERIFY(page.nameBox->hasFocus());
    typeAndReturn(page.nameBox, QStringLiteral("sarl \"el nour\""));
    QVERIFY(page.amountEdit->hasFocus());
    // Typed directly, since the Return chain skips these two fields.
    typeInto(page.addressEdit, QStringLiteral("oran"));
    typeInto(page.initialBalanceEdit, QStringLiteral("100"));
    typeAndReturn(page.amountEdit, QStringLiteral("200"));
    QVERIFY(page.modeEdit->hasFocus());
    // Choosing a mode copies it into modeEdit, clears the list's selection and keeps the focus in
    // modeEdit, so the cheque number can be appended.
    chooseFromList(page.modeList, 1);
    QCOMPARE(page.modeEdit->text(), QStringLiteral("CHEQUE N°"));
    QCOMPARE(page.modeList->currentText(), QString());
    QVERIFY(page.modeEdit->hasFocus());
    typeText(page.modeEdit, QStringLiteral(" 4521"));
    pressReturn(page.modeEdit);
    QVERIFY(page.observationsEdit->hasFocus());
    typeAndReturn(page.observationsEdit, QStringLiteral("BNA"));

    QCOMPARE(t.db.dialogs.messages(), QStringList());
    const QString name = QStringLiteral("SARL \"EL NOUR\"");
    const QList<QStringList> partner
        = clients ? readRows(Db::client, "select * from fclient") : readRows(Db::four, "select * from ffour");
    // The payment creates the partner with the next code, 1. Name and address are in capitals and
    // the initial 100 is stored as 10000.
    QCOMPARE(partner, (QList<QStringList>{{"1", name, "ORAN", "", "", "", "", "", "10000"}}));
    const QList<QStringList> payments = clients ? readRows(Db::verclient, "select * from fverclient")
                                                : readRows(Db::verFour, "select * from fVerFour");
    // Payment row: number, date, a third stored value, partner code, 20000 for 200.00, the mode
    // with the appended number, and the observations.
    QCOMPARE(payments, (QList<QStringList>{{"1", "10/03/2024", "738863", "1", "20000", "CHEQUE N° 4521", "BNA"}}));

    // The new partner is listed on both pages at once, the number too, and the balance shown.
    const QComboBox *statementNames
        = clients ? t.w().clientStatementPage->nameBox : t.w().supplierStatementPage->nameBox;
    QCOMPARE(itemsOf(page.nameBox), QStringList{name});
    QCOMPARE(itemsOf(statementNames), QStringList{name});
    QCOMPARE(itemsOf(page.numberBox), QStringList{"1"});
    QCOMPARE(page.balanceLabel->text(), balance);
    // The bank position shows the cheque at once.
    const QStringList bank = figures(*t.w().bankPage);
    // A client's cheque counts among bank receipts (index 1), a supplier's among bank expenses
    // (index 2).
    QCOMPARE(clients ? bank[1] : bank[2], QStringLiteral("200.00"));
}

void TestTreasuryWindow::paymentModeCardIsRefused()
{
    Window t;
    t.open(TreasuryWindow::ClientPayments);
    PaymentPage &page = *t.w().clientPaymentPage;
    click(page.newButton);
    typeInto(page.nameBox, QStringLiteral("ALPHA"));
    typeInto(page.amountEdit, QStringLiteral("10"));
    typeInto(page.modeEdit, QStringLiteral("carte"));
    click(page.validateButton);
    QCOMPARE(t.db.dialogs.messages(), QStringList{"Erreur|Mode de payement incorrect !"});
    // A refused payment creates no client either.
    QVERIFY(readRows(Db::client, "select * from fclient").isEmpty());
    QVERIFY(readRows(Db::verclient, "select * from fverclient").isEmpty());
}

void TestTreasuryWindow::choosingAPaymentAndAName()
{
    Window t;
    someTrade();
    t.open(TreasuryWindow::ClientPayments);
    PaymentPage &page = *t.w().clientPaymentPage;
    // Index 0 is payment 3. Choosing it fills the partner fields from ALPHA and the amount and
    // mode from the payment.
    chooseFromList(page.numberBox, 0);
    QCOMPARE(page.numberBox->currentText(), QStringLiteral("3"));
    QCOMPARE(page.nameBox->currentText(), QStringLiteral("ALPHA"));
    QCOMPARE(page.addressEdit->text(), QStringLiteral("ORAN"));
    QCOMPARE(page.telephoneEdit->text(), QStringLiteral("041 00 00"));
    QCOMPARE(page.amountEdit->text(), QStringLiteral("200.00"));
    QCOMPARE(page.modeEdit->text(), QStringLiteral("CHEQUE N° 7"));
    QCOMPARE(page.initialBalanceEdit->text(), QStringLiteral("1 000.00"));

    // A balance set by hand, to check whether choosing another name clears it.
    page.balanceLabel->setText(QStringLiteral("1 300.00"));
    chooseFromList(page.nameBox, 1);
    QCOMPARE(page.nameBox->currentText(), QStringLiteral("Beta \"B\""));
    QCOMPARE(page.addressEdit->text(), QString());
    QCOMPARE(page.initialBalanceEdit->text(), QStringLiteral("0.00"));
    // ALPHA's balance is not shown beside another name.
    QCOMPARE(page.balanceLabel->text(), QString());
    QVERIFY(t.db.dialogs.shown.isEmpty());
}

void TestTreasuryWindow::deletingAPayment()
{
    Window t;
    someTrade();
    t.open(TreasuryWindow::SupplierPayments);
    PaymentPage &page = *t.w().supplierPaymentPage;
    // Payment 4, the 50.00 paid with no mode, is counted among cash expenses before deletion.
    chooseFromList(page.numberBox, 0);
    QCOMPARE(figures(*t.w().cashPage)[2], QStringLiteral("50.00"));
    click(page.deleteButton);
    QVERIFY(readRows(Db::verFour, "select * from fVerFour").isEmpty());
    QCOMPARE(itemsOf(page.numberBox), QStringList());
    QCOMPARE(page.nameBox->currentText(), QString());
    QCOMPARE(page.amountEdit->text(), QString());
    // Cash expenses drop to 0.00 as soon as the payment is deleted, with no refresh.
    QCOMPARE(figures(*t.w().cashPage)[2], QStringLiteral("0.00"));
}

void TestTreasuryWindow::refreshingAPartnerBalance()
{
    Window t;
    someTrade();
    t.open(TreasuryWindow::ClientPayments);
    PaymentPage &page = *t.w().clientPaymentPage;
    typeInto(page.nameBox, QStringLiteral("ALPHA"));
    typeInto(page.initialBalanceEdit, QStringLiteral("1 000"));
    // Refresh uses the typed initial balance: 1 000.00 + 500.00 - 200.00 = 1 300.00.
    click(page.refreshButton);
    QCOMPARE(page.balanceLabel->text(), QStringLiteral("1 300.00"));

    // With 0 the balance is 0.00 + 500.00 - 200.00 = 300.00, and the new initial balance is stored
    // in si.
    typeInto(page.initialBalanceEdit, QStringLiteral("0"));
    click(page.refreshButton);
    QCOMPARE(page.balanceLabel->text(), QStringLiteral("300.00"));
    QCOMPARE(readRows(Db::client, "select si from fclient where codeclient=1"), QList<QStringList>{{"0"}});

    // A name that is not stored is refused at refresh rather than created.
    typeInto(page.nameBox, QStringLiteral("INCONNU"));
    click(page.refreshButton);
    QCOMPARE(t.db.dialogs.messages(),
        QStringList{"Erreur|Ce client n'existe pas dans la table ! (Une fois le versement saisi et validé, le client "
                    "sera créé automatiquement)"});
}

void TestTreasuryWindow::printingAReceipt()
{
    Window t;
    someTrade();
    t.open(TreasuryWindow::ClientPayments);
    PaymentPage &page = *t.w().clientPaymentPage;
    // No payment is chosen yet, so there is nothing to print.
    click(page.printButton);
    QCOMPARE(t.db.dialogs.messages(), QStringList{"Print-Doc|Il n'y a rien à imprimer ! "});

    t.db.dialogs.clear();
    chooseFromList(page.numberBox, 0);
    // The folder, and the PDF inside it, are removed when the test ends.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("recu.pdf"));
    t.db.dialogs.answerPrinter(pdf);
    click(page.printButton);
    const QString printed = readback::pdfText(pdf);
    for (const QString &expected : {QStringLiteral("RECU DE VERSEMENT N° 3"), QStringLiteral("ALPHA"),
             QStringLiteral("200.00"), QStringLiteral("CHEQUE N° 7")})
        QVERIFY2(printed.contains(expected), qPrintable(expected));
}

// Supplies main(), which creates the application and runs every slot above.
QTEST_MAIN(TestTreasuryWindow)
#include "tst_treasurywindow.moc"
