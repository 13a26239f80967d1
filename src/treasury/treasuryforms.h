#pragma once

#include "common/listmodel.h"
#include "output/listprinter.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QStringListModel;
class QTreeView;

// Building blocks the treasury pages share: number and name lists, figure fields, dates, and the
// report pages' list with its print and export buttons.

// The stored numbers, in order, in a number box that shows none of them until one is chosen.
void fillNumberBox(QComboBox *box, const std::optional<QList<qint64>> &numbers);
// A number just written joins its list in its place, once.
void listNumberInOrder(QComboBox *box, qint64 number);

// An editable drop-down of client or supplier names: typed letters become capitals, a name
// counts as chosen only when picked from the list.
QComboBox *addNameBox(QWidget *parent, QStringListModel *names, const QString &caption, const QRect &labelGeometry,
    const QRect &boxGeometry);
// A partner just created joins the names, in name order.
void addName(QStringListModel *names, const QString &name);

// A labelled figure field on its background; display-only ones are read-only.
enum class Figure { Editable, DisplayOnly };
QLineEdit *addFigureField(QWidget *parent, const QString &caption, const QRect &labelGeometry,
    const QRect &fieldGeometry, const QColor &background, Figure kind, Qt::Alignment alignment);

// What a date field shows, as dd/mm/yyyy.
QString dateText(const QDateEdit *field);
// Shows a stored dd/mm/yyyy date; a text that is no calendar date leaves the field as it is.
void showDate(QDateEdit *field, const QString &date);

// A page whose list is a report: it can print and export what it shows, under the heading of
// what was asked for when it was shown.
class ReportPage : public QWidget {
public:
    ReportPage(const QList<ModelColumn> &columns, const QColor &background, QWidget *parent = nullptr);

    // "Imprimer": nothing shown gives the "Print-Doc" box.
    void printShownList();
    // "Exporter vers fichier excel".
    void exportShownList();

    ListModel *list;
    QTreeView *listView;
    QPushButton *printButton = nullptr;
    QPushButton *exportButton = nullptr;

protected:
    // Print and export buttons side by side from (x, y), each `width` wide; `printCaption` is
    // the page's own caption for printing.
    void addOutputButtons(const QString &printCaption, int x, int y, int width);
    void showRows(std::vector<ListRow> rows, const ReportHeading &heading);
    void clearRows();

private:
    ReportHeading m_shown;
};
