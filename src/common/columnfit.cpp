#include "common/columnfit.h"
#include "common/listmodel.h"

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

constexpr const char *minimumsProperty = "selvanoMinimumColumnWidths";
// Laying a text out is what costs; its length is cheap. The few longest texts of a column are
// the ones measured, over as many rows as Qt's own fit of a column looks at.
constexpr int measuredPerColumn = 4;

int sum(const QList<int> &values)
{
    return std::accumulate(values.cbegin(), values.cend(), 0);
}

// Shares `room` among the columns in proportion to their weights; what rounding leaves goes to
// the heaviest.
void shareByWeight(QList<int> &widths, const QList<int> &columns, const QList<int> &weights, int room)
{
    const qint64 total = std::accumulate(weights.cbegin(), weights.cend(), qint64(0));
    if (total <= 0 || room <= 0)
        return;
    int given = 0;
    for (int i = 0; i < columns.size(); ++i) {
        const int share = int(qint64(room) * weights[i] / total);
        widths[columns[i]] += share;
        given += share;
    }
    const auto heaviest = std::max_element(weights.cbegin(), weights.cend()) - weights.cbegin();
    widths[columns[heaviest]] += room - given;
}

// Keeps a list's columns sharing its room as its width and its rows change, and remembers the
// columns the user sized by hand.
class ColumnFitter : public QObject {
public:
    ColumnFitter(QTreeView *list, const QList<int> &minimums, const QList<int> &wordColumns)
        : QObject(list)
        , m_list(list)
        , m_wordColumns(wordColumns)
        , m_minimums(minimums)
    {
        // A narrow column (a spacer) keeps the width it was given.
        if (!minimums.isEmpty()) {
            const int narrowest = *std::min_element(minimums.cbegin(), minimums.cend());
            list->header()->setMinimumSectionSize(std::min(narrowest, list->header()->minimumSectionSize()));
        }
        for (int column = 0; column < minimums.size(); ++column)
            list->setColumnWidth(column, minimums[column]);
        list->setProperty(minimumsProperty, QVariant::fromValue(m_minimums));
        m_pending.setSingleShot(true);
        m_pending.setInterval(0);
        connect(&m_pending, &QTimer::timeout, this, &ColumnFitter::fit);
        list->viewport()->installEventFilter(this);
        connect(list->header(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
            if (!m_fitting)
                m_userWidths.insert(column, width);
        });
        // Rows come one by one into some lists: their widths are fitted once they have all come.
        // A change of rows measures the texts again; a change of width only shares the room again.
        QAbstractItemModel *model = list->model();
        const auto later = [this] {
            m_measured = false;
            m_pending.start();
        };
        connect(model, &QAbstractItemModel::modelReset, this, later);
        connect(model, &QAbstractItemModel::layoutChanged, this, later);
        connect(model, &QAbstractItemModel::rowsInserted, this, later);
        connect(model, &QAbstractItemModel::dataChanged, this, later);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::Resize && m_list->viewport()->width() != m_fittedWidth)
            || (event->type() == QEvent::Show && m_waitingToBeShown))
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    // The widest of the column's title and of its longest texts, as the view lays them out.
    int textWidth(int column)
    {
        if (!m_measured) {
            m_textWidths.clear();
            m_measured = true;
        }
        const auto known = m_textWidths.constFind(column);
        if (known != m_textWidths.constEnd())
            return *known;
        const QAbstractItemModel *model = m_list->model();
        const QModelIndex root = m_list->rootIndex();
        // The rows shown first, then those in view when the list was scrolled.
        const int rowCount = model->rowCount(root);
        const int precision = m_list->header()->resizeContentsPrecision();
        const int firstRows = precision < 0 ? rowCount : std::min(rowCount, std::max(precision, 1));
        const int shown = std::max(0, m_list->indexAt(QPoint(0, 0)).row());
        std::array<std::pair<qsizetype, int>, measuredPerColumn> longest;
        longest.fill({-1, -1});
        // A list of our own tells a cell's length without making its text.
        const auto *rows = qobject_cast<const ListModel *>(model);
        const ColumnKind kind = rows ? rows->columns().value(column).kind : ColumnKind::Text;
        const auto consider = [&](int row) {
            const qsizetype length = rows ? rows->cell(row, column).displayLength(kind)
                                          : model->data(model->index(row, column, root)).toString().size();
            auto shortest = std::min_element(longest.begin(), longest.end());
            if (length > shortest->first)
                *shortest = {length, row};
        };
        for (int row = 0; row < firstRows; ++row)
            consider(row);
        for (int row = std::max(shown, firstRows); row < std::min(rowCount, shown + firstRows); ++row)
            consider(row);
        QStyleOptionViewItem option;
        option.initFrom(m_list);
        option.font = m_list->font();
        int width = m_list->header()->sectionSizeHint(column);
        for (const auto &[length, row] : longest) {
            if (row < 0)
                continue;
            const QModelIndex index = model->index(row, column, root);
            width = std::max(width, m_list->itemDelegateForIndex(index)->sizeHint(option, index).width());
        }
        m_textWidths.insert(column, width);
        return width;
    }

    void fit()
    {
        m_pending.stop();
        // A list on a tab not shown is fitted when it is: its texts are measured once, then.
        m_waitingToBeShown = !m_list->isVisible();
        if (m_waitingToBeShown)
            return;
        QHeaderView *header = m_list->header();
        const int count = std::min(int(m_minimums.size()), header->count());
        QList<int> minimums;
        QList<int> textWidths;
        QList<int> words;
        for (int column = 0; column < count; ++column) {
            const auto user = m_userWidths.constFind(column);
            if (user != m_userWidths.constEnd()) {
                minimums << *user;
                textWidths << 0;
                continue;
            }
            // An untitled column only keeps the others apart: it keeps its width.
            if (m_list->model()->headerData(column, Qt::Horizontal).toString().trimmed().isEmpty()) {
                minimums << m_minimums[column];
                textWidths << 0;
                continue;
            }
            minimums << m_minimums[column];
            textWidths << textWidth(column);
            if (m_wordColumns.contains(column))
                words << column;
        }
        m_fittedWidth = m_list->viewport()->width();
        const QList<int> widths = shareColumnRoom(minimums, textWidths, words, m_fittedWidth);
        m_fitting = true;
        for (int column = 0; column < count; ++column)
            header->resizeSection(column, widths[column]);
        m_fitting = false;
    }

    QTreeView *m_list;
    QList<int> m_wordColumns;
    QList<int> m_minimums;
    QHash<int, int> m_userWidths;
    QTimer m_pending;
    int m_fittedWidth = -1;
    bool m_fitting = false;
    // Text widths by column, good until the rows change.
    QHash<int, int> m_textWidths;
    bool m_measured = false;
    bool m_waitingToBeShown = false;
};

} // namespace

QList<int> shareColumnRoom(
    const QList<int> &minimums, const QList<int> &textWidths, const QList<int> &wordColumns, int room)
{
    QList<int> widths = minimums;
    int free = room - sum(minimums);
    if (free <= 0)
        return widths;
    QList<int> columns;
    QList<int> needs;
    for (int column = 0; column < minimums.size(); ++column) {
        const int need = textWidths.value(column) - minimums[column];
        if (need > 0) {
            columns << column;
            needs << need;
        }
    }
    // Too little room for every cut text: each gets its part of what there is.
    if (sum(needs) >= free) {
        shareByWeight(widths, columns, needs, free);
        return widths;
    }
    for (int i = 0; i < columns.size(); ++i)
        widths[columns[i]] += needs[i];
    free -= sum(needs);
    QList<int> weights;
    for (int column : wordColumns)
        weights << minimums.value(column);
    shareByWeight(widths, wordColumns, weights, free);
    return widths;
}

void fitColumnsToRoom(QTreeView *list, const QList<int> &minimums, const QList<int> &wordColumns)
{
    new ColumnFitter(list, minimums, wordColumns);
}

QList<int> minimumColumnWidths(const QTreeView *list)
{
    return list->property(minimumsProperty).value<QList<int>>();
}
