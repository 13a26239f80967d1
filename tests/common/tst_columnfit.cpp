/*
 * Tests how list columns share their width: shareColumnRoom against tables of numbers, and real
 * lists built with createReportView in a shown window. FittedList builds the list at a given width
 * and waits for it to be shown. settle lets the pending resize and layout events run. After each
 * change a test compares the column widths with minimumColumnWidths, with the text widths and with
 * the viewport width.
 */
#include "common/columnfit.h"
#include "common/listmodel.h"
#include "testsupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <QTreeView>

#include <numeric>

namespace {

// Minimum widths 80, 200, 100 and 100; columns 1 and 3 are of the Words kind that takes spare
// room.
const QList<ModelColumn> columns{
    {QStringLiteral("Date"), 80, ColumnAlignment::Centre, ColumnKind::Text},
    {QStringLiteral(" L I B E L L E"), 200, ColumnAlignment::Centre, ColumnKind::Words},
    {QStringLiteral(" Recette"), 100, ColumnAlignment::Right, ColumnKind::Amount},
    {QStringLiteral("Adresse"), 100, ColumnAlignment::Left, ColumnKind::Words},
};

int widthsSum(const QTreeView *list)
{
    int sum = 0;
    for (int column = 0; column < list->header()->count(); ++column)
        sum += list->columnWidth(column);
    return sum;
}

int textWidth(const QTreeView *list, int column)
{
    // Going through the QAbstractItemView pointer reaches the public sizeHintForColumn, which
    // QTreeView declares protected.
    const QAbstractItemView *view = list;
    return std::max(list->header()->sectionSizeHint(column), view->sizeHintForColumn(column));
}

// A list of the columns above in a window of that width, shown, with its widths fitted.
struct FittedList {
    explicit FittedList(int width)
    {
        model = new ListModel(columns);
        list = createReportView(&window, model, Qt::white);
        window.resize(width, 300);
        list->setGeometry(0, 0, width, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        settle();
    }
    static void settle() { QApplication::processEvents(); }

    QWidget window;
    ListModel *model;
    QTreeView *list;
};

} // namespace

class TestColumnFit : public QObject {
    Q_OBJECT
private slots:
    void roomIsShared_data();
    void roomIsShared();
    void wordsTakeTheRoomAndTitlesSpanTheList();
    void cutTextGetsTheRoomFirst();
    void userWidthsAreKept();
    void doubleClickOnAnEdgeFitsTheColumn();
};

// Worked cases follow from the expected values. 780 − 580 = 200 spare is split 300:100 between the
// words columns, giving 450 and 150. A text of 150 over its minimum of 100 takes 150 first, and
// the remaining 70 goes to column 1 (370). With 400 for minimums of 300, the 100 spare is split by
// what each column lacks (300:100), giving 175 and 125.
void TestColumnFit::roomIsShared_data()
{
    QTest::addColumn<QList<int>>("minimums");
    QTest::addColumn<QList<int>>("texts");
    QTest::addColumn<QList<int>>("words");
    QTest::addColumn<int>("room");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("no room: the minimums")
        << QList<int>{80, 300, 100} << QList<int>{60, 500, 90} << QList<int>{1} << 400 << QList<int>{80, 300, 100};
    QTest::newRow("room to the words, by their widths") << QList<int>{80, 300, 100, 100} << QList<int>{60, 200, 90, 50}
                                                        << QList<int>{1, 3} << 780 << QList<int>{80, 450, 100, 150};
    QTest::newRow("a cut text first, the rest to the words")
        << QList<int>{80, 300, 100} << QList<int>{60, 200, 150} << QList<int>{1} << 600 << QList<int>{80, 370, 150};
    QTest::newRow("too little room: shared by what each lacks")
        << QList<int>{100, 100, 100} << QList<int>{400, 200, 50} << QList<int>{1} << 400 << QList<int>{175, 125, 100};
    // Column 1's text of 150 is honoured, and the other 170 pixels stay unused because no column
    // takes spare room.
    QTest::newRow("no words column: the rest stays empty")
        << QList<int>{80, 100} << QList<int>{60, 150} << QList<int>{} << 400 << QList<int>{80, 150};
}

void TestColumnFit::roomIsShared()
{
    QFETCH(QList<int>, minimums);
    QFETCH(QList<int>, texts);
    QFETCH(QList<int>, words);
    QFETCH(int, room);
    QFETCH(QList<int>, expected);
    QCOMPARE(shareColumnRoom(minimums, texts, words, room), expected);
}

void TestColumnFit::wordsTakeTheRoomAndTitlesSpanTheList()
{
    FittedList fitted(900);
    fitted.model->setRows(
        {{{QStringLiteral("01/12/2025"), QStringLiteral("VENTE"), qint64(100), QStringLiteral("RUE")}}});
    fitted.settle();
    QCOMPARE(minimumColumnWidths(fitted.list), (QList<int>{80, 200, 100, 100}));
    // The columns fill the viewport exactly, with no gap and no overflow.
    QCOMPARE(widthsSum(fitted.list), fitted.list->viewport()->width());
    // The words columns share the room by their widths; the others keep theirs.
    QCOMPARE(fitted.list->columnWidth(0), 80);
    QCOMPARE(fitted.list->columnWidth(2), 100);
    QVERIFY(fitted.list->columnWidth(1) > 200);
    QVERIFY(fitted.list->columnWidth(3) > 100);
    QVERIFY(fitted.list->columnWidth(1) > fitted.list->columnWidth(3));

    // A narrower list gives back the room, never below the minimums.
    fitted.list->resize(300, 300);
    fitted.settle();
    QCOMPARE(fitted.list->columnWidth(1), 200);
    QCOMPARE(fitted.list->columnWidth(3), 100);
}

void TestColumnFit::cutTextGetsTheRoomFirst()
{
    FittedList fitted(800);
    // A date wider than its column: it is shown whole while the list has room.
    const QString longDate = QStringLiteral("Lundi 1er décembre 2025, à l'ouverture du magasin");
    fitted.model->setRows({{{longDate, QStringLiteral("VENTE"), qint64(100), QStringLiteral("RUE")}}});
    fitted.settle();
    QVERIFY(textWidth(fitted.list, 0) > 80);
    // The cut text gets its full width before any spare room goes to the words columns.
    QCOMPARE(fitted.list->columnWidth(0), textWidth(fitted.list, 0));
    QCOMPARE(widthsSum(fitted.list), fitted.list->viewport()->width());
}

void TestColumnFit::userWidthsAreKept()
{
    FittedList fitted(900);
    // A width set by the user on column 1 must survive the list growing to 1200.
    fitted.list->header()->resizeSection(1, 250);
    fitted.list->resize(1200, 300);
    fitted.settle();
    QCOMPARE(fitted.list->columnWidth(1), 250);
    // The room goes to the other words column.
    QCOMPARE(widthsSum(fitted.list), fitted.list->viewport()->width());
}

void TestColumnFit::doubleClickOnAnEdgeFitsTheColumn()
{
    FittedList fitted(400);
    const QString longName = QStringLiteral("QUINCAILLERIE \"EL AMEL\" (CHEQUE N° 8812) - BORDJ BOU ARRERIDJ");
    fitted.model->setRows({{{QStringLiteral("01/12/2025"), QStringLiteral("VENTE"), qint64(100), longName}}});
    fitted.settle();
    QHeaderView *header = fitted.list->header();
    // The last pixel of section 3, where a double-click on the header fits the column to its
    // contents.
    const int edge = header->sectionViewportPosition(3) + header->sectionSize(3) - 1;
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, QPoint(edge, header->height() / 2));
    fitted.settle();
    QCOMPARE(fitted.list->columnWidth(3), textWidth(fitted.list, 3));
    // The width the user asked for stays when the list is resized.
    const int fitted3 = fitted.list->columnWidth(3);
    // A narrower list must not shrink a width the user asked for.
    fitted.list->resize(380, 300);
    fitted.settle();
    QCOMPARE(fitted.list->columnWidth(3), fitted3);
}

QTEST_MAIN(TestColumnFit)
#include "tst_columnfit.moc"
