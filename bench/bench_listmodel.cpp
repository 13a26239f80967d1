// Fills a report list with 100 000 rows and shows its last page, three ways: the list model, the
// plainest hand-written model over pre-formatted texts, and the item-based list widget.
// Prints each time and the model's ratios to the other two (best of several runs).

#include "common/conversions.h"
#include "common/listmodel.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Each of the three ways below builds kRows rows inside its timed span, and best() keeps the
// lowest of kRuns calls of it.
constexpr int kRows = 100000;
constexpr int kRuns = 5;
const QColor kBackground(250, 220, 167);

// Only the list model uses the titles, widths, alignments and kinds; the plain model and the list
// widget take just the count of five columns.
QList<ModelColumn> columns()
{
    return {{QStringLiteral("Code"), 60, ColumnAlignment::Centre, ColumnKind::Text},
        {QStringLiteral(" Désignation du produit"), 300, ColumnAlignment::Left, ColumnKind::Text},
        {QStringLiteral(" Qté en stock"), 80, ColumnAlignment::Right, ColumnKind::Amount},
        {QStringLiteral(" Prix de vente"), 80, ColumnAlignment::Right, ColumnKind::Amount},
        {QStringLiteral(" Valeur"), 100, ColumnAlignment::Right, ColumnKind::Amount}};
}

qint64 quantity(int i)
{
    // Worked example: i = 1000 gives 1000 % 997 = 3, so the quantity is 300.
    return qint64(i % 997) * 100;
}

qint64 price(int i)
{
    // Worked example: i = 2 gives 2 * 37 + 5 = 79.
    return qint64(i) * 37 + 5;
}

// The plainest model a developer would write by hand: texts made once, nothing else.
class PlainModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex & = {}) const override { return int(rows.size()); }
    int columnCount(const QModelIndex & = {}) const override { return int(columns().size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Only display texts are given; every other role gets an empty variant, so the view paints
        // no colours or alignment.
        if (role != Qt::DisplayRole)
            return {};
        // The texts are formatted before the reset, so painting a row only looks up a stored
        // string.
        return rows[size_t(index.row())][index.column()];
    }
    void setRows(std::vector<QStringList> replacement)
    {
        // The reset brackets the move so the view drops its old row count before the rows change
        // under it.
        beginResetModel();
        rows = std::move(replacement);
        endResetModel();
    }
    std::vector<QStringList> rows;
};

void showLastPage(QAbstractItemView *view)
{
    // Scrolling and then handling the pending events makes the layout and painting of the last
    // page fall inside the caller's timed span.
    view->scrollToBottom();
    QApplication::processEvents();
}

qint64 listModel()
{
    // The view is made, sized and shown before the timer starts, so window creation stays out of
    // the measure.
    QTreeView *view = createReportView(nullptr, new ListModel(columns()), kBackground);
    view->resize(900, 600);
    view->show();
    QElapsedTimer timer;
    timer.start();
    std::vector<ListRow> rows;
    rows.reserve(kRows);
    // Cells go in as raw numbers plus the product text, leaving formatting to the model; the other
    // two ways call formatAmount for every row inside the timed loop.
    for (int i = 0; i < kRows; ++i)
        rows.push_back({{qint64(i), QStringLiteral("Produit %1").arg(i), quantity(i), price(i),
            lineAmount(quantity(i), price(i))}});
    // The cast holds because the view was given a ListModel above.
    static_cast<ListModel *>(view->model())->setRows(std::move(rows));
    showLastPage(view);
    const qint64 elapsed = timer.nsecsElapsed();
    delete view;
    return elapsed;
}

qint64 plainModel()
{
    auto *view = new QTreeView;
    auto *model = new PlainModel;
    // Parenting the model to the view makes the delete below free the model as well.
    model->setParent(view);
    view->setModel(model);
    // Uniform heights spare the view from measuring each row; the widget run sets the same.
    view->setUniformRowHeights(true);
    view->resize(900, 600);
    view->show();
    QElapsedTimer timer;
    timer.start();
    std::vector<QStringList> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        rows.push_back({QString::number(i), QStringLiteral("Produit %1").arg(i), formatAmount(quantity(i)),
            formatAmount(price(i)), formatAmount(lineAmount(quantity(i), price(i)))});
    model->setRows(std::move(rows));
    showLastPage(view);
    const qint64 elapsed = timer.nsecsElapsed();
    delete view;
    return elapsed;
}

qint64 listWidget()
{
    auto *list = new QTreeWidget;
    list->setColumnCount(int(columns().size()));
    list->setUniformRowHeights(true);
    list->resize(900, 600);
    list->show();
    QElapsedTimer timer;
    timer.start();
    QList<QTreeWidgetItem *> items;
    items.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        items << new QTreeWidgetItem(QStringList{QString::number(i), QStringLiteral("Produit %1").arg(i),
            formatAmount(quantity(i)), formatAmount(price(i)), formatAmount(lineAmount(quantity(i), price(i)))});
    // Items are added in one call rather than one by one.
    list->addTopLevelItems(items);
    showLastPage(list);
    const qint64 elapsed = timer.nsecsElapsed();
    delete list;
    return elapsed;
}

qint64 best(const std::function<qint64()> &run)
{
    // Starting at the largest value makes the first run always become the fastest.
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int i = 0; i < kRuns; ++i)
        fastest = std::min(fastest, run());
    return fastest;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The three ways run one after another, each as a whole best of kRuns.
    const qint64 model = best(listModel);
    const qint64 plain = best(plainModel);
    const qint64 widget = best(listWidget);
    constexpr double nanosecondsPerMillisecond = 1e6;
    QTextStream out(stdout);
    out << kRows << " rows, best of " << kRuns << " runs\n";
    out << "list model:          " << model / nanosecondsPerMillisecond << " ms\n";
    out << "plain hand model:    " << plain / nanosecondsPerMillisecond << " ms\n";
    out << "list widget items:   " << widget / nanosecondsPerMillisecond << " ms\n";
    // Below 1 the list model was faster than the other way.
    out << "list model / plain:  " << double(model) / plain << "\n";
    out << "list model / widget: " << double(model) / widget << "\n";
    return 0;
}
