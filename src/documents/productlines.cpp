/*
 * Builds lines-list rows for product lines and shows a line either as a new row or by rewriting
 * the row already listed under its product code.
 */
#include "documents/productlines.h"

#include "common/conversions.h"
#include "common/widgets.h"

#include <QTreeWidget>

#include <memory>

namespace {

namespace Line {
// Column order of the lines list, matching the order of productLineRow's texts.
enum : int { Code, Designation, Unit, Quantity, UnitPrice, Amount };
}

} // namespace

QTreeWidgetItem *productLineRow(const ShownProductLine &line)
{
    auto *row = new QTreeWidgetItem({QString::number(line.productCode), line.designation, line.unit,
        formatAmount(line.quantity), formatAmount(line.unitPrice), formatAmount(line.amount)});
    for (int column : {Line::Code, Line::Unit})
        row->setTextAlignment(column, Qt::AlignCenter);
    for (int column : {Line::Quantity, Line::UnitPrice, Line::Amount})
        row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    return row;
}

void showProductLine(QTreeWidget *list, const ShownProductLine &line)
{
    // Rows are matched on the product code's text in the Code column.
    QTreeWidgetItem *row = findListRow(list, Line::Code, QString::number(line.productCode));
    if (!row) {
        list->addTopLevelItem(productLineRow(line));
        return;
    }
    // A throwaway row formats the values as a new one would; the unique_ptr deletes it once its
    // texts are copied.
    const std::unique_ptr<QTreeWidgetItem> shown(productLineRow(line));
    // Code and designation stay as listed; only unit through amount are replaced.
    for (int column = Line::Unit; column <= Line::Amount; ++column)
        row->setText(column, shown->text(column));
}
