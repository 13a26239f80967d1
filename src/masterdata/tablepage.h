#pragma once

#include "common/listmodel.h"
#include "masterdata/catalogue.h"
#include "storage/database.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// Pieces shared by the three tabs of the tables window: they all have a title, a frame around
// the form, a code label, a search list, three buttons and a list of records.

inline const QColor codeLabelBackground{176, 217, 214};

// The title of a tab, at its place.
QLabel *addPageTitle(QWidget *page, const QString &text);
// "Code interne:" with its read-only code label.
QLabel *addCodeRow(QWidget *page, int y);
// The proposals list at the right of the form; proposals show in its second column.
QTreeWidget *addSearchList(QWidget *page, const QColor &background);

// Empties the search list and shows the proposals; a list that could not be read (nothing,
// already reported) leaves it as it was.
void showProposals(QTreeWidget *searchList, const std::optional<QStringList> &proposals);
QStringList proposalTexts(const QList<Proposal> &proposals);

// Hundredths to store for a typed amount: empty, unreadable and unbounded texts count as 0, so
// the amount columns only ever hold numbers.
qint64 storedAmount(const QString &typed);
// A readable amount too large for the program's sums.
bool isBeyondBound(const QString &typed);

// Replaces the first line whose column 0 holds columns[0], or adds the line at the end.
void showRecordLine(ListModel *list, ListRow line);
void removeRecordLine(ListModel *list, qint64 code);

// The code label and the fields take the columns of a line of the list of records, as displayed.
void copyLineToForm(const QStringList &columns, QLabel *codeLabel, const QList<QLineEdit *> &fields);
QStringList lineColumns(const ListModel *list, int row);

struct Usage {
    Db::Connection connection;
    const char *sql; // one bound value: the code; column 0 is the document number
    QString message;
};
// Whether a record may go: the first usage that finds a row is shown as its message followed by
// the document number; a failed read (already reported) leaves it unknown.
enum class InUse { No, Yes, Unknown };
InUse reportUsage(const QList<Usage> &usages, const QString &title, qint64 code);
