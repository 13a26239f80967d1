#pragma once

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// The lines list of the reception, delivery, invoice and proforma tabs: one row per product, the
// columns code, designation, unit, quantity, unit price and amount.

struct ShownProductLine {
    qint64 productCode = 0;
    QString designation;
    QString unit;
    qint64 quantity = 0; // hundredths, like the price and the amount
    qint64 unitPrice = 0;
    qint64 amount = 0;
};

// A row made whole, texts and alignment, before it joins its list: the list is told once.
QTreeWidgetItem *productLineRow(const ShownProductLine &line);
// Replaces the product's row (its unit, quantity, price and amount), or adds one at the end.
void showProductLine(QTreeWidget *list, const ShownProductLine &line);
