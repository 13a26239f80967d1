/*
 * Qt Test cases for TablesWindow, each run against a fresh TestDatabase whose product, client and
 * supplier tables feed the window's three record pages. A window is opened with openOn, with the
 * openWindow helper, or through the free function openTablesWindow, which the last test drives
 * from zero-delay timers. The tests check which tab is current, the window state, the
 * ModuleWindow::left signal, how the lists are ordered and formatted, and the captions, colours
 * and minimum column widths. The helpers click a tab as a person would, read column titles with
 * their widths, and find the window among the top-level widgets.
 */
#include "common/columnfit.h"
#include "common/modulewindow.h"
#include "common/tabrows.h"
#include "masterdata/partnerpage.h"
#include "masterdata/productpage.h"
#include "masterdata/tableswindow.h"
#include "tablestest.h"
#include "testsupport.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

void chooseTab(TablesWindow &window, int index)
{
    // Clicks the tab's widget with the mouse instead of setting the index, so the same handling as
    // a real click runs, including the Close tab that emits left.
    QTest::mouseClick(window.tabRows->tab(index), Qt::LeftButton);
}

QStringList columnTitles(const QTreeView *list)
{
    // Each entry reads "title/minimum width", for example "Code/40", so one comparison checks both
    // the caption and the width.
    QStringList titles;
    // minimumColumnWidths is called again for every column, and value() gives 0 for a column it
    // has no entry for.
    for (int column = 0; column < list->model()->columnCount(); ++column)
        titles << list->model()->headerData(column, Qt::Horizontal).toString() + QLatin1Char('/')
                + QString::number(minimumColumnWidths(list).value(column));
    return titles;
}

TablesWindow *shownTablesWindow()
{
    // Used when openTablesWindow builds the window itself and the test holds no pointer to it;
    // returns the first TablesWindow found, or nullptr.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<TablesWindow *>(widget))
            return window;
    }
    return nullptr;
}

} // namespace

class TestTablesWindow : public QObject {
    Q_OBJECT
private slots:
    void firstOpeningShowsRequestedTab_data();
    void firstOpeningShowsRequestedTab();
    void reopeningShowsProductsAndKeepsContent();
    void closeTabAndCloseBoxLeave();
    void listsFilledInOrder();
    void captionsAndColumns();
    void openTablesWindowBuildsOnceAndMinimises();
};

void TestTablesWindow::firstOpeningShowsRequestedTab_data()
{
    // The screen is stored as an int so it compares directly with tabs->currentIndex(), since each
    // TablesWindow tab enum equals its tab index.
    QTest::addColumn<int>("screen");
    QTest::newRow("products") << int(TablesWindow::Products);
    QTest::newRow("clients") << int(TablesWindow::Clients);
    QTest::newRow("suppliers") << int(TablesWindow::Suppliers);
}

void TestTablesWindow::firstOpeningShowsRequestedTab()
{
    QFETCH(int, screen);
    TestDatabase db;
    TablesWindow window;
    window.openOn(screen);
    QCOMPARE(window.tabs->currentIndex(), screen);
    QVERIFY(window.isVisible());
    QVERIFY(window.windowState() & Qt::WindowMaximized);
}

// A second openOn ignores the tab asked for and shows Products. It also restores a minimised
// window, keeps text already typed, reloads the product list and does not emit left again.
void TestTablesWindow::reopeningShowsProductsAndKeepsContent()
{
    TestDatabase db;
    exec(Db::prod, "insert into fprod (Codeprod,Prod) values (1,'A')");
    TablesWindow window;
    QSignalSpy left(&window, &ModuleWindow::left);
    openWindow(window, TablesWindow::Products);
    chooseTab(window, TablesWindow::Clients);
    QTest::keyClicks(window.clientPage->nameEdit, QStringLiteral("dupont"));
    // Choosing the Close tab emits left exactly once and leaves the window open, so it can be
    // minimised and opened again.
    chooseTab(window, TablesWindow::Close);
    QCOMPARE(left.size(), 1);
    window.showMinimized();

    // Stored meanwhile, by a reception for instance: listed when the window is shown again.
    exec(Db::prod, "insert into fprod (Codeprod,Prod) values (2,'B')");
    // Suppliers is requested, but the check below expects Products, because only the first opening
    // honours the requested tab.
    window.openOn(TablesWindow::Suppliers);

    QCOMPARE(window.tabs->currentIndex(), int(TablesWindow::Products));
    QVERIFY(!(window.windowState() & Qt::WindowMinimized));
    // The name typed as "dupont" reads back upper-cased.
    QCOMPARE(window.clientPage->nameEdit->text(), QStringLiteral("DUPONT"));
    // Two rows, so the product inserted while the window was minimised is now listed.
    QCOMPARE(rowCount(window.productPage->productsList), 2);
    QCOMPARE(left.size(), 1);
}

void TestTablesWindow::closeTabAndCloseBoxLeave()
{
    TestDatabase db;
    TablesWindow window;
    QSignalSpy left(&window, &ModuleWindow::left);
    openWindow(window, TablesWindow::Suppliers);

    chooseTab(window, TablesWindow::Clients);
    // Moving between record tabs never emits left.
    QCOMPARE(left.size(), 0);
    chooseTab(window, TablesWindow::Close);
    QCOMPARE(left.size(), 1);

    window.openOn(TablesWindow::Clients);
    // close() is refused (returns false), yet it still emits left, and the window stays visible.
    QVERIFY(!window.close());
    QCOMPARE(left.size(), 2);
    QVERIFY(window.isVisible());
}

void TestTablesWindow::listsFilledInOrder()
{
    TestDatabase db;
    exec(Db::prod, "insert into fprod values (3,'VIS','V8','VIS 8','U',120000,45,80,70,0)");
    exec(Db::prod, "insert into fprod values (1,'CLOU','C1','CLOU 1','KG',0,0,0,0,0)");
    exec(Db::prod, "insert into fprod values (2,'VIS','V6','VIS 6','U',0,0,0,0,0)");
    exec(Db::client, "insert into fclient values (2,'ZOE','','','','','','',123456789)");
    exec(Db::client, "insert into fclient values (5,'ADAM','','','','','','',0)");
    exec(Db::four, "insert into ffour values (9,'SOTUVER','TUNIS','71','RC','MF','ART','NIS',-5000)");
    TablesWindow window;
    window.openOn(TablesWindow::Products);

    QTreeView *products = window.productPage->productsList;
    QCOMPARE(rowCount(products), 3);
    QCOMPARE(rowTexts(products, 0)[0], QStringLiteral("1"));
    QCOMPARE(rowTexts(products, 1)[0], QStringLiteral("2"));
    // Amounts are stored in hundredths and shown with a space between thousands: 120000 shows as
    // "1 200.00" and 45 as "0.45".
    QCOMPARE(rowTexts(products, 2), (QStringList{"3", "VIS", "V8", "VIS 8", "U", "1 200.00", "0.45", "0.80", "0.70"}));
    // The code and unit columns are centred, and the last amount column is right-aligned.
    QCOMPARE(products->model()->index(2, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(products->model()->index(2, 4).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(
        products->model()->index(2, 8).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));

    QTreeView *clients = window.clientPage->recordsList;
    // ADAM (code 5) comes before ZOE (code 2), so clients are listed by name rather than by code;
    // 123456789 shows as "1 234 567.89".
    QCOMPARE(rowTexts(clients, 0)[1], QStringLiteral("ADAM"));
    QCOMPARE(rowTexts(clients, 1)[8], QStringLiteral("1 234 567.89"));
    QCOMPARE(clients->model()->index(1, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    // A negative balance keeps its sign: -5000 shows as "-50.00".
    QCOMPARE(rowTexts(window.supplierPage->recordsList, 0),
        (QStringList{"9", "SOTUVER", "TUNIS", "71", "RC", "MF", "ART", "NIS", "-50.00"}));
}

void TestTablesWindow::captionsAndColumns()
{
    TestDatabase db;
    TablesWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Logiciel de gestion commerciale - Tables"));
    QStringList tabs;
    for (int i = 0; i < window.tabs->count(); ++i)
        tabs << window.tabs->tabText(i);
    // Each record tab title starts with a space; Close is the fourth tab.
    QCOMPARE(tabs, (QStringList{" Table des produits", " Table des clients", " Table des fournisseurs", " FERMER"}));
    QCOMPARE(window.palette().color(QPalette::Window), QColor(250, 213, 152));

    QCOMPARE(columnTitles(window.productPage->productsList),
        (QStringList{"Code/40", "Famille/130", "Référence/90", "Désignation du produit/260", "U. M./50",
            "Qté initiale/70", "Prix d'achat/70", "P.Vente D./70", "P.Vente G./70"}));
    QCOMPARE(columnTitles(window.clientPage->recordsList),
        (QStringList{"Code/40", "Nom ou Raison sociale/150", "Adresse/100", "N° téléphone/100", "N° R. C./80",
            "Mat. fiscal/80", "N° article/80", "N. I. S./80", "Solde initial/80"}));
    QCOMPARE(columnTitles(window.supplierPage->searchList),
        (QStringList{"N°/40", QString(30, QLatin1Char(' ')) + "Désignation/380"}));
    QCOMPARE(window.supplierPage->recordsList->viewport()->palette().color(QPalette::Base), QColor(216, 205, 232));
    QCOMPARE(window.clientPage->searchList->viewport()->palette().color(QPalette::Base), QColor(253, 249, 203));

    // Every field is found by the label a person reads next to it.
    QStringList productCaptions;
    // Only labels with a buddy are kept, each paired with the buddy's objectName, in findChildren
    // order.
    for (const QLabel *label : window.productPage->findChildren<QLabel *>()) {
        if (label->buddy())
            productCaptions << label->text() + QLatin1Char('>') + label->buddy()->objectName();
    }
    QCOMPARE(productCaptions,
        (QStringList{"Code interne:>codeLabel", "Famille de produits:>familyEdit", "Référence:>referenceEdit",
            "Désignation du produit:>designationEdit", "Unité de mesure:>unitEdit", "Quantité initiale:>quantityEdit",
            "Prix d'achat:>purchasePriceEdit", "Prix de vente détail:>retailPriceEdit",
            "Prix de vente en gros:>wholesalePriceEdit"}));
    QCOMPARE(unlabelledFields(&window), QStringList());
    QCOMPARE(window.supplierPage->newButton->text(), QStringLiteral("Nouveau four"));
    // findChild returns the first QLabel under the supplier page, which the test expects to be the
    // page heading.
    QCOMPARE(window.supplierPage->findChild<QLabel *>()->text(), QStringLiteral("TABLE DES FOURNISSEURS"));
}

void TestTablesWindow::openTablesWindowBuildsOnceAndMinimises()
{
    TestDatabase db;
    // QPointer goes null when the window is deleted, which the last check relies on.
    QPointer<TablesWindow> first;
    // The zero-delay timer can only fire while openTablesWindow is still processing events, so the
    // lambda reaches the window during that call; choosing Close there lets the call return with
    // the window minimised.
    QTimer::singleShot(0, this, [&first] {
        first = shownTablesWindow();
        QVERIFY(first);
        QCOMPARE(first->tabs->currentIndex(), int(TablesWindow::Clients));
        first->tabs->setCurrentIndex(TablesWindow::Close);
    });
    openTablesWindow(TablesWindow::Clients);
    QVERIFY(first);
    QVERIFY(first->windowState() & Qt::WindowMinimized);

    int shownTab = -1;
    QTimer::singleShot(0, this, [&first, &shownTab] {
        shownTab = first->tabs->currentIndex();
        QVERIFY(!first->close());
    });
    // The second call reuses the same window and shows Products even though Suppliers is asked
    // for; the refused close() inside the lambda also lets the call return.
    openTablesWindow(TablesWindow::Suppliers);
    QCOMPARE(shownTab, int(TablesWindow::Products));
    QCOMPARE(shownTablesWindow(), first.data());

    // Deletes the window that openTablesWindow kept between calls, which nulls the QPointer.
    destroyKeptWindows();
    QVERIFY(!first);
}

QTEST_MAIN(TestTablesWindow)
#include "tst_tableswindow.moc"
