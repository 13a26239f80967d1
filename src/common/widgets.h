#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

class QComboBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// Report lists and the behaviour of entry fields, shared by every window.

struct ListColumn {
    QString title;
    int width;
    // Text to read (a designation, observations): takes the room a wider list gives.
    bool words = false;
};

enum class ColumnAlignment : int { Left = 0, Right = 1, Centre = 2 };
// The Qt alignment of a column: vertically centred, left, right or centred across.
Qt::Alignment alignmentOf(ColumnAlignment alignment);

// A report-style list: full-row selection, one selected line, the given columns (their widths as
// minimums, fitColumnsToRoom) and background.
QTreeWidget *createReportList(QWidget *parent, const QList<ListColumn> &columns, const QColor &background);
QTreeWidgetItem *addListRow(QTreeWidget *list, const QStringList &columns);
// Sets the alignment of one column on every line and on its title: 1 right, 2 centred, else left.
void setColumnAlignment(QTreeWidget *list, int column, int code);
void setColumnAlignment(QTreeWidget *list, int column, ColumnAlignment alignment);
// The first line whose column holds exactly this text, or nullptr.
QTreeWidgetItem *findListRow(QTreeWidget *list, int column, const QString &text);

// Typed letters become capitals as they are typed; texts set by the program stay as written,
// also when the user types after them.
// A drop-down must be made editable first.
void makeUpperCase(QLineEdit *field);
void makeUpperCase(QComboBox *box);

// Replaces a drop-down's entries in one step: every client's name is listed without an item
// made for each.
void setEntries(QComboBox *box, const QStringList &entries);
// The same for numbers, every entry one line high: a year of numbers is listed, and its list
// opened, without laying out each entry.
void setNumberEntries(QComboBox *box, const QStringList &numbers);

void setBackground(QWidget *widget, const QColor &colour);
// The colour of a label's text (a warning, a mark).
void setTextColour(QWidget *widget, const QColor &colour);
