#pragma once

#include "common/listmodel.h"

#include <QList>
#include <QString>

#include <vector>

class QAbstractItemModel;
class QComboBox;
class QTreeWidget;

// The rows of a report as a limit makes them: in plain memory, each cell a text or a number as
// the program's list model keeps it, without colours or widgets.
using PlainRow = QList<ListCell>;
using PlainRows = std::vector<PlainRow>;

// Empty when the model shows exactly these rows (every cell as the list shows it, the total
// rows included), else the first difference.
QString compareRows(const ListModel &shown, const PlainRows &expected);

// Empty when both lists of texts are the same, else the first difference, named by `what`.
QString compareTexts(const QString &what, const QStringList &shown, const QStringList &expected);

// What a list widget or a drop-down shows, one text per row (a list's cells joined by '|').
QStringList shownTexts(const QTreeWidget &list);
QStringList shownTexts(const QComboBox &box);
