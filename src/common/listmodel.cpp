/*
 * Keeps the rows of a report list in a vector and serves them to a Qt view cell by cell. data()
 * turns each ListCell into text according to its column's kind, and it picks colours from the
 * cell, row, total, column and stripe settings in that order. Every mutator wraps its change in
 * the matching begin/end pair or dataChanged signal so attached views stay in step, and each bulk
 * operation notifies once. createReportView builds the read-only tree view that shows such a model
 * and sizes its columns from the model's declared widths.
 */
#include "common/listmodel.h"

#include "common/columnfit.h"
#include "common/conversions.h"

#include <QHeaderView>
#include <QTreeView>

#include <algorithm>
#include <iterator>

namespace {

// Unless a page chooses its own, a total row reads dark red on rose: apart from every list's
// background and from the selection.
const QColor kTotalBackground(255, 220, 220);
const QColor kTotalForeground(128, 0, 0);

// Missing cells are returned by reference, so this empty cell is a function-local static, built
// once and living as long as the program.
const ListCell &emptyCell()
{
    static const ListCell empty;
    return empty;
}

} // namespace

// A text cell shows as stored whatever the column's kind; a number goes through formatAmount in an
// Amount column and shows plainly elsewhere.
QString ListCell::displayText(ColumnKind kind) const
{
    if (!isNumber())
        return std::get<QString>(m_value);
    return kind == ColumnKind::Amount ? formatAmount(number()) : QString::number(number());
}

qsizetype ListCell::displayLength(ColumnKind kind) const
{
    if (!isNumber())
        return std::get<QString>(m_value).size();
    const qint64 value = number();
    // Whole units of an amount, grouped by three, then two decimals; a whole number as it is.
    quint64 whole = value < 0 ? 0 - quint64(value) : quint64(value);
    if (kind == ColumnKind::Amount)
        whole /= 100;
    // At least one digit, so zero counts as "0".
    qsizetype digits = 1;
    while (whole >= 10) {
        whole /= 10;
        ++digits;
    }
    const qsizetype sign = value < 0 ? 1 : 0;
    if (kind != ColumnKind::Amount)
        return sign + digits;
    // Cents below zero show without their whole zero ("-.05").
    if (value < 0 && value > -100)
        digits = 0;
    // One separator per full group of three after the leading digits, plus three for the point and
    // two decimals: 123456 hundredths gives whole 1234, four digits, (4 - 1) / 3 = 1 separator, so
    // 4 + 1 + 3 = 8, as in "1 234.56".
    return sign + digits + std::max<qsizetype>(0, digits - 1) / 3 + 3;
}

ListModel::ListModel(QList<ModelColumn> columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_columns(std::move(columns))
    , m_totalBackground(kTotalBackground)
    , m_totalForeground(kTotalForeground)
{ }

// A flat table: any valid parent is a cell, which has no children.
int ListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    // Rejects indexes of another model or out of range before the vector is read.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ListRow &line = m_rows[size_t(index.row())];
    const ModelColumn &column = m_columns[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return cell(index.row(), index.column()).displayText(column.kind);
    case Qt::TextAlignmentRole:
        return int(alignmentOf(column.alignment));
    // The most specific colour wins: the cell's, then the row's, then the total colour, then the
    // column's, then the stripe on odd rows (the second, fourth and so on). An empty QVariant
    // leaves the view's default.
    case Qt::BackgroundRole:
        // cellBackgrounds may be shorter than the row, so the column is checked against its size.
        if (index.column() < line.cellBackgrounds.size() && line.cellBackgrounds[index.column()].isValid())
            return line.cellBackgrounds[index.column()];
        if (line.background.isValid())
            return line.background;
        if (line.total)
            return m_totalBackground;
        if (column.background.isValid())
            return column.background;
        if (index.row() % 2 == 1 && m_alternateBackground.isValid())
            return m_alternateBackground;
        return {};
    // Same order as the background, without the stripe step.
    case Qt::ForegroundRole:
        if (index.column() < line.cellForegrounds.size() && line.cellForegrounds[index.column()].isValid())
            return line.cellForegrounds[index.column()];
        if (line.foreground.isValid())
            return line.foreground;
        if (line.total)
            return m_totalForeground;
        if (column.foreground.isValid())
            return column.foreground;
        return {};
    default:
        return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_columns[section].title;
    if (role == Qt::TextAlignmentRole)
        return int(alignmentOf(m_columns[section].alignment));
    return {};
}

bool ListModel::removeRows(int first, int count, const QModelIndex &parent)
{
    // Rejects a child parent, an empty or negative count and a range past the end, so
    // beginRemoveRows always gets a valid range.
    if (parent.isValid() || first < 0 || count <= 0 || first + count > rowCount())
        return false;
    beginRemoveRows({}, first, first + count - 1);
    const auto begin = m_rows.begin() + first;
    m_rows.erase(begin, begin + count);
    endRemoveRows();
    return true;
}

// A reset rather than row inserts, so a view drops its cached rows once, however many arrive.
void ListModel::setRows(std::vector<ListRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void ListModel::appendRows(std::vector<ListRow> rows)
{
    // With no rows the range would end before it starts, so nothing is announced.
    if (rows.empty())
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endInsertRows();
}

void ListModel::appendRow(ListRow row)
{
    const int at = rowCount();
    beginInsertRows({}, at, at);
    m_rows.push_back(std::move(row));
    endInsertRows();
}

// The row colours stay invalid, so data() falls through to the model's total colours.
void ListModel::appendTotalRow(QList<ListCell> cells)
{
    appendRow({std::move(cells), {}, {}, true});
}

// index must name an existing row; the row count does not change, so dataChanged is enough.
void ListModel::setRow(int index, ListRow row)
{
    m_rows[size_t(index)] = std::move(row);
    rowChanged(index);
}

int ListModel::findRow(int column, const QString &text) const
{
    // Matches on the shown text, so an amount is found by its formatted form rather than by its
    // hundredths.
    const ColumnKind kind = m_columns.value(column).kind;
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (cell(int(row), column).displayText(kind) == text)
            return int(row);
    }
    return -1;
}

void ListModel::clear()
{
    setRows({});
}

// Swapping inside the reset bracket leaves views an empty model and gives the caller the old rows
// without copying them.
std::vector<ListRow> ListModel::takeRows()
{
    beginResetModel();
    std::vector<ListRow> rows;
    rows.swap(m_rows);
    endResetModel();
    return rows;
}

const ListCell &ListModel::cell(int row, int column) const
{
    const QList<ListCell> &cells = m_rows[size_t(row)].cells;
    // Missing trailing cells read as an empty text.
    return column < cells.size() ? cells[column] : emptyCell();
}

int ListModel::detailRowCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const ListRow &row) { return !row.total; }));
}

void ListModel::markTotalRow(int row)
{
    m_rows[size_t(row)].total = true;
    rowChanged(row);
}

void ListModel::setRowColours(int row, const QColor &background, const QColor &foreground)
{
    ListRow &line = m_rows[size_t(row)];
    line.background = background;
    line.foreground = foreground;
    rowChanged(row);
}

void ListModel::setAlternateBackground(const QColor &colour)
{
    m_alternateBackground = colour;
    // Stripes concern every row, so the whole table is re-announced, for the background role only;
    // an empty table has no valid last index to name.
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

void ListModel::setTotalColours(const QColor &background, const QColor &foreground)
{
    m_totalBackground = background;
    m_totalForeground = foreground;
    if (!m_rows.empty())
        emit dataChanged(
            index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole, Qt::ForegroundRole});
}

void ListModel::setColumnAlignment(int column, ColumnAlignment alignment)
{
    m_columns[column].alignment = alignment;
    // Header sections and cells both read the alignment, so both are announced.
    emit headerDataChanged(Qt::Horizontal, column, column);
    if (!m_rows.empty())
        emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::TextAlignmentRole});
}

void ListModel::rowChanged(int row)
{
    // Every column and every role, since a replaced or recoloured row can change any of them.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void setColumnAlignment(ListModel *list, int column, ColumnAlignment alignment)
{
    list->setColumnAlignment(column, alignment);
}

void setColumnAlignment(ListModel *list, int column, int code)
{
    // Casts 1 and 2 straight to ColumnAlignment and every other code to 0, so the enum's values
    // must match these codes.
    setColumnAlignment(list, column, static_cast<ColumnAlignment>(code == 1 || code == 2 ? code : 0));
}

QTreeView *createReportView(QWidget *parent, ListModel *model, const QColor &background)
{
    auto *view = new QTreeView(parent);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A model without an owner is deleted with the view; an owned one keeps its owner.
    if (!model->parent())
        model->setParent(view);
    view->setModel(model);
    // With no stretching last section, fitColumnsToRoom decides where extra width goes, and the
    // Words columns collected below take it.
    view->header()->setStretchLastSection(false);
    view->header()->setSectionsMovable(false);
    const QList<ModelColumn> &columns = model->columns();
    QList<int> widths;
    QList<int> wordColumns;
    for (int i = 0; i < columns.size(); ++i) {
        widths << columns[i].width;
        if (columns[i].kind == ColumnKind::Words)
            wordColumns << i;
    }
    fitColumnsToRoom(view, widths, wordColumns);
    setBackground(view->viewport(), background);
    return view;
}
