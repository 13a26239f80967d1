#pragma once

#include "common/widgets.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QString>

#include <variant>
#include <vector>

class QTreeView;
class QWidget;

// Report-style lists that may hold thousands of rows: the rows live in a vector, the view asks
// only for the cells it shows, and the printer and the exporter read the same rows.

// Amount columns hold amounts and quantities in hundredths. Words columns hold text to read (a
// designation, a name, an address, a label): they take the room a wider list gives.
enum class ColumnKind { Text, Words, Amount };

struct ModelColumn {
    QString title;
    int width = 0;
    ColumnAlignment alignment = ColumnAlignment::Left;
    ColumnKind kind = ColumnKind::Text;
    // Text colour of the column's cells; invalid for the list's own.
    QColor foreground = {};
    // Background of the column's cells (a highlighted figure); invalid for the list's own.
    QColor background = {};
};

// A text, or a number kept as a number so an export writes it as one. In an amount column a
// number is hundredths and shows as "1 234.50"; in a text column it is a whole number (a code).
class ListCell {
public:
    ListCell() = default;
    ListCell(QString text)
        : m_value(std::move(text))
    { }
    ListCell(qint64 number)
        : m_value(number)
    { }

    bool isNumber() const { return std::holds_alternative<qint64>(m_value); }
    // The number; 0 for a text.
    qint64 number() const { return isNumber() ? std::get<qint64>(m_value) : 0; }
    QString displayText(ColumnKind kind) const;
    // The length of displayText, without making it: what ranks a column's texts by length.
    qsizetype displayLength(ColumnKind kind) const;

private:
    std::variant<QString, qint64> m_value;
};

struct ListRow {
    QList<ListCell> cells;
    // Colours of this row alone; invalid for the list's own.
    QColor background = {};
    QColor foreground = {};
    // The total row closing a listing: coloured as such, and apart from the rows a report counts.
    bool total = false;
    // Backgrounds of single cells, by column, over the row's; invalid or missing for the row's.
    QList<QColor> cellBackgrounds = {};
    // Text colours of single cells, likewise.
    QList<QColor> cellForegrounds = {};
};

class ListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ListModel(QList<ModelColumn> columns, QObject *parent = nullptr);

    const QList<ModelColumn> &columns() const { return m_columns; }
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool removeRows(int first, int count, const QModelIndex &parent = {}) override;

    // Each of these tells the view once, however many rows they bring.
    void setRows(std::vector<ListRow> rows);
    void appendRows(std::vector<ListRow> rows);
    void appendRow(ListRow row);
    void appendTotalRow(QList<ListCell> cells);
    // Replaces one row in place.
    void setRow(int index, ListRow row);
    void clear();
    // The first row whose cell in `column` shows `text`; -1 when none does.
    int findRow(int column, const QString &text) const;
    // Empties the list and hands its rows over: a caller with a great many can free them in pieces.
    std::vector<ListRow> takeRows();

    const ListRow &row(int index) const { return m_rows[size_t(index)]; }
    // The cell at (row, column); an empty text where a row has fewer cells than columns.
    const ListCell &cell(int row, int column) const;
    // The rows that are not totals: what there is to print or export.
    int detailRowCount() const;

    void markTotalRow(int row);
    void setRowColours(int row, const QColor &background, const QColor &foreground = {});
    // Background of every other row, starting with the second; invalid for none.
    void setAlternateBackground(const QColor &colour);
    void setTotalColours(const QColor &background, const QColor &foreground);
    void setColumnAlignment(int column, ColumnAlignment alignment);

private:
    void rowChanged(int row);

    QList<ModelColumn> m_columns;
    std::vector<ListRow> m_rows;
    QColor m_alternateBackground;
    QColor m_totalBackground;
    QColor m_totalForeground;
};

// Alignment codes as for the other lists: 1 right, 2 centred, any other left; the title follows.
void setColumnAlignment(ListModel *list, int column, ColumnAlignment alignment);
void setColumnAlignment(ListModel *list, int column, int code);

// A report-style view of the model: no root decoration, one whole row selected at a time, uniform
// row heights, the columns' widths as minimums (fitColumnsToRoom, the words columns taking the
// room) and the list's background. A model without a parent goes with the view.
QTreeView *createReportView(QWidget *parent, ListModel *model, const QColor &background);
