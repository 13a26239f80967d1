#include "common/modulewindow.h"
#include "common/tabrows.h"
#include "testsupport.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// The ten captions of the treasury window, the longest row of tabs the program has.
const QStringList captions{QStringLiteral(" OPERATIONS DE CAISSE "), QStringLiteral(" OPERATIONS BANCAIRES "),
    QStringLiteral(" VERSEMENT CLIENTS "), QStringLiteral(" VERSEMENT FOURNISSEURS "), QStringLiteral(" FICHE CLIENT"),
    QStringLiteral(" FICHE FOURNISSEUR"), QStringLiteral(" ETAT GLOBAL DES SOLDES CLIENTS"),
    QStringLiteral(" ETAT GLOBAL DES SOLDES FOURNISSEURS"), QStringLiteral(" MARGE BENEFICIAIRE"),
    QStringLiteral(" FERMER")};

struct Tabs {
    Tabs()
    {
        for (const QString &caption : captions) {
            tabs.addTab(new QWidget, caption);
            rows.addTab(caption);
        }
    }
    // The rows at that width, as a window shows them.
    void show(int width)
    {
        rows.resize(width, rows.heightForWidth(width));
        rows.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rows));
    }

    QTabWidget tabs;
    TabRows rows{&tabs};
};

// Every caption whole inside the rows, no two tabs over each other.
QStringList badTabs(const TabRows &rows)
{
    QStringList bad;
    for (int i = 0; i < captions.size(); ++i) {
        const PageTab *tab = rows.tab(i);
        if (!rows.rect().contains(tab->geometry()) || tab->width() < tab->sizeHint().width())
            bad << tab->text();
        for (int j = 0; j < i; ++j) {
            if (tab->geometry().intersects(rows.tab(j)->geometry()))
                bad << tab->text() + QStringLiteral(" over ") + rows.tab(j)->text();
        }
    }
    return bad;
}

} // namespace

class TestTabRows : public QObject {
    Q_OBJECT
private slots:
    void everyCaptionWhole_data();
    void everyCaptionWhole();
    void rowOfThePageShownComesNextToIt();
    void clickShowsThePage();
    void moduleWindowShowsItsTabsInRows();
};

void TestTabRows::everyCaptionWhole_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("oneRow");
    QTest::newRow("1280 px screen") << 1260 << false;
    QTest::newRow("1366 px laptop") << 1346 << false;
    QTest::newRow("very wide") << 4000 << true;
}

void TestTabRows::everyCaptionWhole()
{
    QFETCH(int, width);
    QFETCH(bool, oneRow);
    Tabs t;
    // The tab control's own bar, which would scroll, is never shown.
    QVERIFY(t.tabs.tabBar()->isHidden());
    t.show(width);
    QCOMPARE(badTabs(t.rows), QStringList());
    QCOMPARE(t.rows.rowCount() == 1, oneRow);
    // Rows of several tabs fill the width, so the tabs read as one control.
    if (!oneRow) {
        for (int i = 0; i < captions.size(); ++i) {
            const PageTab *tab = t.rows.tab(i);
            const bool endsARow = i == captions.size() - 1 || t.rows.tab(i + 1)->y() != tab->y();
            if (endsARow)
                QCOMPARE(tab->geometry().right(), width - 1);
        }
    }
}

void TestTabRows::rowOfThePageShownComesNextToIt()
{
    Tabs t;
    t.show(1000);
    QVERIFY(t.rows.rowCount() > 1);
    for (int index : {0, int(captions.size()) - 2}) {
        t.tabs.setCurrentIndex(index);
        const PageTab *shown = t.rows.tab(index);
        QVERIFY(shown->isChecked());
        QCOMPARE(shown->geometry().bottom(), t.rows.height() - 1);
        QCOMPARE(badTabs(t.rows), QStringList());
        for (int i = 0; i < captions.size(); ++i)
            QCOMPARE(t.rows.tab(i)->isChecked(), i == index);
    }
}

void TestTabRows::clickShowsThePage()
{
    Tabs t;
    t.show(1000);
    QSignalSpy changed(&t.tabs, &QTabWidget::currentChanged);
    QTest::mouseClick(t.rows.tab(7), Qt::LeftButton);
    QCOMPARE(t.tabs.currentIndex(), 7);
    QCOMPARE(changed.size(), 1);
    // A click on the tab shown leaves it shown.
    QTest::mouseClick(t.rows.tab(7), Qt::LeftButton);
    QCOMPARE(t.tabs.currentIndex(), 7);
    QVERIFY(t.rows.tab(7)->isChecked());
}

void TestTabRows::moduleWindowShowsItsTabsInRows()
{
    TestDatabase db;
    ModuleWindow window(QStringLiteral("Fenêtre"), Qt::green);
    for (int i = 0; i < captions.size() - 1; ++i)
        window.addPage(new QWidget, captions[i]);
    window.addCloseTab();
    QCOMPARE(window.tabs->count(), int(captions.size()));
    // Laid out for the screen before it is first shown.
    QCOMPARE(window.size(), window.screen()->availableGeometry().size());
    QVERIFY(tabsFillTheWindow(window));
    QCOMPARE(badTabs(*window.tabRows), QStringList());
    // Ctrl+Tab goes to the next page even where no field has the focus.
    QTest::keyClick(&window, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(window.tabs->currentIndex(), 1);
    QSignalSpy left(&window, &ModuleWindow::left);
    QTest::mouseClick(window.tabRows->tab(int(captions.size()) - 1), Qt::LeftButton);
    QCOMPARE(left.size(), 1);
}

QTEST_MAIN(TestTabRows)
#include "tst_tabrows.moc"
