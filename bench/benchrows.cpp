/*
 * Helpers that check a limit gives what the program shows. Report rows are compared cell by cell
 * through the model's display text, lists of texts are compared item by item, and a list widget or
 * drop-down is flattened into such a list of texts. Each compare stops at the first difference and
 * describes it.
 */
#include "benchrows.h"

#include <QComboBox>
#include <QTreeWidget>

#include <algorithm>

QString compareRows(const ListModel &shown, const PlainRows &expected)
{
    const int columns = shown.columnCount();
    // Looping up to the longer length makes a row-count difference be reported at the first row
    // the shorter side lacks; two empty sides give an empty result.
    for (size_t row = 0; row < std::max(size_t(shown.rowCount()), expected.size()); ++row) {
        if (row >= expected.size() || int(row) >= shown.rowCount())
            return QStringLiteral("%1 rows shown, %2 by hand").arg(shown.rowCount()).arg(expected.size());
        for (int column = 0; column < columns; ++column) {
            const ColumnKind kind = shown.columns()[column].kind;
            // Both sides are turned into text with the model's column kind, so a number and a text
            // match when they display alike.
            const QString program = shown.cell(int(row), column).displayText(kind);
            const QString limit = expected[row].value(column).displayText(kind);
            if (program != limit)
                return QStringLiteral("row %1 column %2: %3 / %4").arg(row).arg(column).arg(program, limit);
        }
    }
    return {};
}

QString compareTexts(const QString &what, const QStringList &shown, const QStringList &expected)
{
    for (qsizetype i = 0; i < std::max(shown.size(), expected.size()); ++i) {
        // value() gives an empty string past the end, so the size tests catch a missing item that
        // would otherwise equal an empty one.
        if (shown.value(i) != expected.value(i) || i >= shown.size() || i >= expected.size())
            return QStringLiteral("%1: %2 shown, %3 by hand; at %4: %5 / %6")
                .arg(what)
                .arg(shown.size())
                .arg(expected.size())
                .arg(i)
                .arg(shown.value(i), expected.value(i));
    }
    return {};
}

QStringList shownTexts(const QTreeWidget &list)
{
    QStringList rows;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list.columnCount(); ++column)
            cells << list.topLevelItem(row)->text(column);
        // Joining by '|' keeps one string per row, so compareTexts can name the row that differs.
        rows << cells.join(u'|');
    }
    return rows;
}

QStringList shownTexts(const QComboBox &box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}
