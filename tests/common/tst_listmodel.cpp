/*
 * Exercises ListModel, the table model behind report lists, together with createReportView, which
 * puts it in a QTreeView. Helpers build three journal columns and numbered detail rows, and read
 * back a cell's text or another data role. The checks cover how cells render by column kind and
 * how alignment and colours are chosen among column, alternation, row, total and cell. They also
 * cover which model signals bulk changes send, and how the view selects and scrolls with many
 * rows. QAbstractItemModelTester is attached where rows change, so each signal is checked against
 * the model's state.
 */
#include "common/listmodel.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

namespace {

// Passed to each report view; reportView expects it as the viewport's Base palette colour.
const QColor kListBackground(250, 220, 167);

QList<ModelColumn> journalColumns()
{
    // The widths 60, 200 and 100 reappear as view column widths in reportView. Only the third
    // column is ColumnKind::Amount, so only its numbers display as hundredths.
    return {{QStringLiteral("Code"), 60, ColumnAlignment::Centre, ColumnKind::Text},
        {QStringLiteral(" Désignation"), 200, ColumnAlignment::Left, ColumnKind::Text},
        {QStringLiteral(" Valeur"), 100, ColumnAlignment::Right, ColumnKind::Amount}};
}

ListRow line(int code, const QString &designation, qint64 value)
{
    // The code goes in as qint64, so the first cell is a number, shown whole in its text column.
    return {{qint64(code), designation, value}};
}

std::vector<ListRow> lines(int count)
{
    std::vector<ListRow> rows;
    rows.reserve(size_t(count));
    for (int i = 1; i <= count; ++i)
        rows.push_back(line(i, QStringLiteral("Article %1").arg(i), qint64(i) * 100));
    return rows;
}

QString shown(const ListModel &model, int row, int column)
{
    return model.data(model.index(row, column)).toString();
}

QVariant role(const ListModel &model, int row, int column, Qt::ItemDataRole which)
{
    return model.data(model.index(row, column), which);
}

} // namespace

class TestListModel : public QObject {
    Q_OBJECT
private slots:
    void cellText_data();
    void cellText();
    void shortRowShowsEmptyCells();
    void alignmentFromColumns();
    void columnAlignmentCodes_data();
    void columnAlignmentCodes();
    void rowColours();
    void cellAndColumnBackgrounds();
    void totalRows();
    void cellBackgrounds();
    void bulkChangesTellTheViewOnce();
    void removingRows();
    void takingRows();
    void reportView();
    void clickSelectsOneWholeRow();
    void hundredThousandRows();
};

void TestListModel::cellText_data()
{
    QTest::addColumn<ListCell>("cell");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<qint64>("number");

    // Kinds travel through the data columns as int and are turned back with ColumnKind(kind).
    const int text = int(ColumnKind::Text);
    const int amount = int(ColumnKind::Amount);
    QTest::newRow("text") << ListCell(QStringLiteral("Vis 6 mm")) << text << QStringLiteral("Vis 6 mm") << false
                          << qint64(0);
    QTest::newRow("text in an amount column stays as written")
        << ListCell(QStringLiteral("TOTAL")) << amount << QStringLiteral("TOTAL") << false << qint64(0);
    // An amount cell shows its hundredths grouped with two decimals, while text in an amount
    // column and numbers in a text column are shown as plain text and whole numbers.
    QTest::newRow("amount grouped with two decimals")
        << ListCell(qint64(987654321)) << amount << QStringLiteral("9 876 543.21") << true << qint64(987654321);
    QTest::newRow("zero amount") << ListCell(qint64(0)) << amount << QStringLiteral("0.00") << true << qint64(0);
    QTest::newRow("negative amount") << ListCell(qint64(-123400)) << amount << QStringLiteral("-1 234.00") << true
                                     << qint64(-123400);
    QTest::newRow("beyond 32 bits") << ListCell(qint64(500000000000)) << amount << QStringLiteral("5 000 000 000.00")
                                    << true << qint64(500000000000);
    QTest::newRow("number in a text column is a whole number")
        << ListCell(qint64(4711)) << text << QStringLiteral("4711") << true << qint64(4711);
    QTest::newRow("empty cell") << ListCell() << amount << QString() << false << qint64(0);
    // Cents below zero show "-.05", the same text formatAmount gives.
    QTest::newRow("cents below zero") << ListCell(qint64(-5)) << amount << QStringLiteral("-.05") << true << qint64(-5);
    QTest::newRow("three whole digits, no group")
        << ListCell(qint64(99999)) << amount << QStringLiteral("999.99") << true << qint64(99999);
    QTest::newRow("negative whole number")
        << ListCell(qint64(-12)) << text << QStringLiteral("-12") << true << qint64(-12);
}

void TestListModel::cellText()
{
    QFETCH(ListCell, cell);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(qint64, number);

    QCOMPARE(cell.displayText(ColumnKind(kind)), text);
    // What ranks the texts of a column for its width, without making them.
    QCOMPARE(cell.displayLength(ColumnKind(kind)), text.size());
    QCOMPARE(cell.isNumber(), isNumber);
    QCOMPARE(cell.number(), number);

    // A one-column model of the row's kind confirms that data() shows what displayText returns.
    ListModel model({{QStringLiteral("Colonne"), 100, ColumnAlignment::Left, ColumnKind(kind)}});
    model.appendRow({{cell}});
    QCOMPARE(shown(model, 0, 0), text);
}

void TestListModel::shortRowShowsEmptyCells()
{
    ListModel model(journalColumns());
    // A row with fewer cells than columns: the missing cells read as empty and are not numbers.
    model.appendRow({{QStringLiteral("12")}});
    QCOMPARE(shown(model, 0, 0), QStringLiteral("12"));
    QCOMPARE(shown(model, 0, 1), QString());
    QCOMPARE(shown(model, 0, 2), QString());
    QVERIFY(!model.cell(0, 2).isNumber());
}

void TestListModel::alignmentFromColumns()
{
    ListModel model(journalColumns());
    model.setRows(lines(2));
    // Left and right carry AlignVCenter explicitly; AlignCenter already centres both ways.
    const int centre = int(Qt::AlignCenter);
    const int left = int(Qt::AlignLeft | Qt::AlignVCenter);
    const int right = int(Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(role(model, 1, 0, Qt::TextAlignmentRole).toInt(), centre);
    QCOMPARE(role(model, 1, 1, Qt::TextAlignmentRole).toInt(), left);
    QCOMPARE(role(model, 1, 2, Qt::TextAlignmentRole).toInt(), right);
    // Titles line up with their columns.
    QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), right);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral(" Désignation"));
}

void TestListModel::columnAlignmentCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("alignment");
    // Code 1 aligns right, 2 centres, and 0 or any other code aligns left. The test expects one
    // headerDataChanged and one dataChanged for the change, not one per row.
    QTest::newRow("1 right") << 1 << int(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("2 centre") << 2 << int(Qt::AlignCenter);
    QTest::newRow("0 left") << 0 << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("other codes left") << 7 << int(Qt::AlignLeft | Qt::AlignVCenter);
}

void TestListModel::columnAlignmentCodes()
{
    QFETCH(int, code);
    QFETCH(int, alignment);
    ListModel model(journalColumns());
    model.setRows(lines(3));
    QSignalSpy titles(&model, &QAbstractItemModel::headerDataChanged);
    QSignalSpy cells(&model, &QAbstractItemModel::dataChanged);

    setColumnAlignment(&model, 0, code);

    QCOMPARE(role(model, 2, 0, Qt::TextAlignmentRole).toInt(), alignment);
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), alignment);
    QCOMPARE(titles.count(), 1);
    QCOMPARE(cells.count(), 1);
}

void TestListModel::rowColours()
{
    const QColor alternate(240, 240, 240);
    const QColor own(255, 0, 0);
    const QColor ownText(255, 255, 255);
    const QColor columnText(0, 128, 0);
    QList<ModelColumn> columns = journalColumns();
    columns[2].foreground = columnText;
    ListModel model(columns);
    model.setRows(lines(4));

    // Without an alternate colour no background is given. Once set, odd rows 1 and 3 get it, and
    // even rows return an invalid variant so the view paints its own.
    QVERIFY(!role(model, 1, 0, Qt::BackgroundRole).isValid());
    model.setAlternateBackground(alternate);
    QVERIFY(!role(model, 0, 0, Qt::BackgroundRole).isValid());
    QCOMPARE(role(model, 1, 0, Qt::BackgroundRole).value<QColor>(), alternate);
    QVERIFY(!role(model, 2, 1, Qt::BackgroundRole).isValid());
    QCOMPARE(role(model, 3, 2, Qt::BackgroundRole).value<QColor>(), alternate);

    // The column's text colour holds on every row of column 2 and nowhere else.
    QCOMPARE(role(model, 0, 2, Qt::ForegroundRole).value<QColor>(), columnText);
    QVERIFY(!role(model, 0, 1, Qt::ForegroundRole).isValid());

    // A row's own colours win over the alternation and the column's.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // setRowColours sends a single dataChanged for the row.
    model.setRowColours(3, own, ownText);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(role(model, 3, 0, Qt::BackgroundRole).value<QColor>(), own);
    QCOMPARE(role(model, 3, 2, Qt::ForegroundRole).value<QColor>(), ownText);

    // A cell's own background wins over its row's; the other cells keep the row's.
    const QColor cell(0, 0, 255);
    // The aggregate fills the cells, the row background, an empty member, the total flag and
    // per-cell backgrounds indexed by column. An invalid QColor at index 0 makes the first cell
    // fall back to the row background.
    ListRow total{{QStringLiteral("x")}, own, {}, true, {QColor(), cell}};
    model.appendRow(total);
    QCOMPARE(role(model, 4, 1, Qt::BackgroundRole).value<QColor>(), cell);
    QCOMPARE(role(model, 4, 0, Qt::BackgroundRole).value<QColor>(), own);
    QCOMPARE(role(model, 4, 2, Qt::BackgroundRole).value<QColor>(), own);
}

void TestListModel::cellAndColumnBackgrounds()
{
    const QColor alternate(240, 240, 240);
    const QColor highlighted(251, 250, 183);
    const QColor cell(145, 238, 223);
    const QColor own(255, 0, 0);
    QList<ModelColumn> columns = journalColumns();
    // The designation column gets its own background, which alternation does not override.
    columns[1].background = highlighted;
    ListModel model(columns);
    model.setAlternateBackground(alternate);
    model.setRows(lines(2));
    // The total lands at row 2; setTotalColours is given an invalid text colour.
    model.appendTotalRow({QString(), QStringLiteral("TOTAL"), qint64(300)});
    model.setTotalColours(own, {});

    // A highlighted column stays so on alternate rows; the others alternate.
    QCOMPARE(role(model, 0, 1, Qt::BackgroundRole).value<QColor>(), highlighted);
    QCOMPARE(role(model, 1, 1, Qt::BackgroundRole).value<QColor>(), highlighted);
    QCOMPARE(role(model, 1, 0, Qt::BackgroundRole).value<QColor>(), alternate);
    QCOMPARE(role(model, 2, 1, Qt::BackgroundRole).value<QColor>(), own);

    // A cell's own background wins over its row's, its column's and the total's; the other cells
    // keep theirs, also where the row has fewer cell colours than columns.
    ListRow total = model.row(2);
    total.cellBackgrounds = {QColor(), cell};
    ListRow first = model.row(0);
    first.background = own;
    first.cellBackgrounds = {QColor(), QColor(), cell};
    model.setRows({first, model.row(1), total});
    QCOMPARE(role(model, 0, 0, Qt::BackgroundRole).value<QColor>(), own);
    QCOMPARE(role(model, 0, 2, Qt::BackgroundRole).value<QColor>(), cell);
    QCOMPARE(role(model, 2, 0, Qt::BackgroundRole).value<QColor>(), own);
    QCOMPARE(role(model, 2, 1, Qt::BackgroundRole).value<QColor>(), cell);
    QCOMPARE(role(model, 2, 2, Qt::BackgroundRole).value<QColor>(), own);
}

void TestListModel::totalRows()
{
    ListModel model(journalColumns());
    model.setAlternateBackground(QColor(240, 240, 240));
    model.setRows(lines(3));
    // The total follows three detail rows: rowCount counts it, detailRowCount does not, and 600
    // hundredths shows "6.00".
    model.appendTotalRow({QString(), QStringLiteral("TOTAL"), qint64(600)});

    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.detailRowCount(), 3);
    QVERIFY(model.row(3).total);
    QCOMPARE(shown(model, 3, 2), QStringLiteral("6.00"));
    // Coloured even where the alternation would paint the row.
    const QColor defaultBackground = role(model, 3, 0, Qt::BackgroundRole).value<QColor>();
    QVERIFY(defaultBackground.isValid());
    QVERIFY(defaultBackground != QColor(240, 240, 240));
    QVERIFY(role(model, 3, 1, Qt::ForegroundRole).value<QColor>().isValid());

    const QColor background(255, 255, 0);
    const QColor text(0, 0, 255);
    model.setTotalColours(background, text);
    QCOMPARE(role(model, 3, 1, Qt::BackgroundRole).value<QColor>(), background);
    QCOMPARE(role(model, 3, 1, Qt::ForegroundRole).value<QColor>(), text);
    QVERIFY(role(model, 1, 1, Qt::BackgroundRole).value<QColor>() != background);

    // markTotalRow turns detail row 0 into a total: detailRowCount drops from 3 to 2 and the row
    // takes the total background.
    model.markTotalRow(0);
    QCOMPARE(model.detailRowCount(), 2);
    QCOMPARE(role(model, 0, 0, Qt::BackgroundRole).value<QColor>(), background);
}

void TestListModel::cellBackgrounds()
{
    const QColor row(205, 205, 205);
    const QColor cell(178, 203, 241);
    const QColor alternate(240, 240, 240);
    ListModel model(journalColumns());
    model.setAlternateBackground(alternate);
    std::vector<ListRow> rows = lines(2);
    // A single cell colour covers column 0 only; the other columns keep the alternation.
    rows[1].cellBackgrounds = {cell};
    // A total with its own background and a colour for column 2; the first two entries are invalid
    // and fall back to the row.
    ListRow total{{QString(), QStringLiteral("TOTAL"), qint64(300)}, row, {}, true, {{}, {}, cell}};
    rows.push_back(total);
    model.setRows(std::move(rows));

    // A cell wins over its row; the row's other cells keep the row's colour.
    QCOMPARE(role(model, 2, 2, Qt::BackgroundRole).value<QColor>(), cell);
    QCOMPARE(role(model, 2, 0, Qt::BackgroundRole).value<QColor>(), row);
    QCOMPARE(role(model, 2, 1, Qt::BackgroundRole).value<QColor>(), row);
    // Also over the alternation; a row with fewer colours than columns keeps its own for the rest.
    QCOMPARE(role(model, 1, 0, Qt::BackgroundRole).value<QColor>(), cell);
    QCOMPARE(role(model, 1, 1, Qt::BackgroundRole).value<QColor>(), alternate);
    QCOMPARE(role(model, 1, 2, Qt::BackgroundRole).value<QColor>(), alternate);
    // Row 0 is even and has no colour of its own, so no background is given.
    QVERIFY(!role(model, 0, 0, Qt::BackgroundRole).isValid());
}

void TestListModel::bulkChangesTellTheViewOnce()
{
    ListModel model(journalColumns());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    // setRows replaces the content with one reset and no rowsInserted.
    model.setRows(lines(500));
    QCOMPARE(resets.count(), 1);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(model.rowCount(), 500);

    model.appendRows(lines(250));
    QCOMPARE(inserted.count(), 1);
    // rowsInserted carries parent, first and last, so the 250 appended rows span 500 to 749 in one
    // signal.
    QCOMPARE(inserted[0][1].toInt(), 500);
    QCOMPARE(inserted[0][2].toInt(), 749);
    QCOMPARE(shown(model, 749, 1), QStringLiteral("Article 250"));

    // Appending nothing sends no signal.
    model.appendRows({});
    QCOMPARE(inserted.count(), 1);

    model.appendRow(line(9, QStringLiteral("Dernier"), 1));
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(model.rowCount(), 751);

    model.clear();
    QCOMPARE(resets.count(), 2);
    QCOMPARE(model.rowCount(), 0);
}

void TestListModel::removingRows()
{
    ListModel model(journalColumns());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRows(lines(5));
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    // Rows 1 and 2 ("Article 2" and "Article 3") go in one signal, moving "Article 4" up to row 1.
    QVERIFY(model.removeRows(1, 2));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(shown(model, 0, 1), QStringLiteral("Article 1"));
    QCOMPARE(shown(model, 1, 1), QStringLiteral("Article 4"));

    // Row 2 now holds "Article 5"; removing it leaves two rows.
    QVERIFY(model.removeRow(2));
    QCOMPARE(model.rowCount(), 2);
    // Out of range: nothing happens.
    QVERIFY(!model.removeRows(1, 5));
    QVERIFY(!model.removeRows(-1, 1));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(removed.count(), 2);
}

void TestListModel::takingRows()
{
    ListModel model(journalColumns());
    model.setRows(lines(3));
    model.appendTotalRow({QString(), QStringLiteral("TOTAL"), qint64(600)});
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // takeRows hands back all four rows, total included, with one reset, and leaves an empty model
    // that still accepts rows.
    const std::vector<ListRow> taken = model.takeRows();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.detailRowCount(), 0);
    QCOMPARE(taken.size(), size_t(4));
    QCOMPARE(taken[1].cells[1].displayText(ColumnKind::Text), QStringLiteral("Article 2"));
    QVERIFY(taken[3].total);
    // The list goes on as an empty one.
    model.appendRow(line(9, QStringLiteral("Article 9"), 900));
    QCOMPARE(shown(model, 0, 1), QStringLiteral("Article 9"));
}

void TestListModel::reportView()
{
    QWidget page;
    auto *model = new ListModel(journalColumns());
    // The model has no parent here, so the view is expected to take it as its child.
    QTreeView *view = createReportView(&page, model, kListBackground);

    QCOMPARE(view->model(), model);
    QCOMPARE(model->parent(), view);
    // Expected setup: flat list, uniform row heights, single whole-row selection, no editing,
    // widths taken from the columns, last section not stretched.
    QVERIFY(!view->rootIsDecorated());
    QVERIFY(view->uniformRowHeights());
    QVERIFY(view->allColumnsShowFocus());
    QCOMPARE(view->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(view->columnWidth(0), 60);
    QCOMPARE(view->columnWidth(1), 200);
    QCOMPARE(view->columnWidth(2), 100);
    QVERIFY(!view->header()->stretchLastSection());
    QCOMPARE(view->viewport()->palette().color(QPalette::Base), kListBackground);

    // A model that already has an owner stays with it.
    ListModel owned(journalColumns(), &page);
    createReportView(&page, &owned, kListBackground);
    QCOMPARE(owned.parent(), &page);
}

void TestListModel::clickSelectsOneWholeRow()
{
    QWidget page;
    auto *model = new ListModel(journalColumns());
    model->setRows(lines(10));
    QTreeView *view = createReportView(&page, model, kListBackground);
    view->resize(400, 300);
    // The page must be shown and exposed so that visualRect gives real geometry for the clicks.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    const auto click = [&](int row, int column) {
        const QRect cell = view->visualRect(model->index(row, column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    };
    // Clicking column 2 of row 3 must select the whole row: one selected row and three selected
    // indexes, one per column. The next click must replace it.
    click(3, 2);
    QModelIndexList selected = view->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected[0].row(), 3);
    QCOMPARE(view->selectionModel()->selectedIndexes().size(), 3);

    click(5, 0);
    selected = view->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected[0].row(), 5);
}

void TestListModel::hundredThousandRows()
{
    constexpr int count = 100000;
    QWidget page;
    auto *model = new ListModel(journalColumns());
    QTreeView *view = createReportView(&page, model, kListBackground);
    view->resize(400, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    std::vector<ListRow> rows = lines(count);
    // A total row after the details: empty background, empty member, total flag set.
    rows.push_back({{QString(), QStringLiteral("TOTAL"), qint64(0)}, {}, {}, true});
    model->setRows(std::move(rows));
    // processEvents lets the view finish laying out after scrolling, before its geometry is read.
    view->scrollToBottom();
    QCoreApplication::processEvents();

    QCOMPARE(model->rowCount(), count + 1);
    QCOMPARE(model->detailRowCount(), count);
    // The last detail row is count - 1 = 99999, holding 100000 × 100 hundredths, shown as "100
    // 000.00". It must lie in the viewport after scrolling to the bottom, and indexAt at its
    // centre must map back to it.
    const QModelIndex last = model->index(count - 1, 2);
    QVERIFY(view->viewport()->rect().intersects(view->visualRect(last)));
    QCOMPARE(model->data(last).toString(), QStringLiteral("100 000.00"));
    QCOMPARE(view->indexAt(view->visualRect(last).center()), last);
}

QTEST_MAIN(TestListModel)
#include "tst_listmodel.moc"
