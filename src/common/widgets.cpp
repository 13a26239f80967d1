/*
 * Builds report-style tree lists and adjusts entry fields. Columns are sized by fitColumnsToRoom,
 * alignment is set on a column's title and rows, typed input is upper-cased through an event
 * filter, and a drop-down's entries are replaced by one string-list model. The upper-case filter
 * rewrites each key press or input-method commit whose text changes when upper-cased, then resends
 * it to the same widget, so text set in code is never touched.
 */
#include "common/widgets.h"

#include "common/columnfit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QTreeWidget>

namespace {

// Only the characters the user types become capitals: texts the program puts in a field
// ("Chèque n°") keep their case, even when the user completes them.
class UpperCaseTyping : public QObject {
public:
    using QObject::QObject;

protected:
    // A rewritten event goes back through this filter too. Its text is already in capitals, so it
    // passes on and is not sent again; events with nothing to upper-case, such as digits or
    // arrows, go on unchanged.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            const QString upper = key->text().toUpper();
            if (upper != key->text()) {
                // The copy keeps the key code, modifiers, repeat flag and count, and only the text
                // changes; returning true drops the original.
                QKeyEvent typed(
                    QEvent::KeyPress, key->key(), key->modifiers(), upper, key->isAutoRepeat(), ushort(key->count()));
                QCoreApplication::sendEvent(watched, &typed);
                return true;
            }
        } else if (event->type() == QEvent::InputMethod) {
            auto *input = static_cast<QInputMethodEvent *>(event);
            const QString upper = input->commitString().toUpper();
            if (upper != input->commitString()) {
                // Pre-edit text and attributes are kept; only the committed string is upper-cased,
                // with its replacement range.
                QInputMethodEvent typed(input->preeditString(), input->attributes());
                typed.setCommitString(upper, input->replacementStart(), input->replacementLength());
                QCoreApplication::sendEvent(watched, &typed);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

void upperCaseTyping(QWidget *field)
{
    // The filter is parented to the field, so it is deleted with it.
    field->installEventFilter(new UpperCaseTyping(field));
}

} // namespace

Qt::Alignment alignmentOf(ColumnAlignment alignment)
{
    switch (alignment) {
    case ColumnAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case ColumnAlignment::Centre:
        return Qt::AlignCenter;
    case ColumnAlignment::Left:
        break;
    }
    // Left, and any value outside the enum, falls through to left alignment.
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QTreeWidget *createReportList(QWidget *parent, const QList<ListColumn> &columns, const QColor &background)
{
    auto *list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setColumnCount(int(columns.size()));
    QStringList titles;
    for (const ListColumn &column : columns)
        titles << column.title;
    list->setHeaderLabels(titles);
    // With stretching off, the last column does not take the spare width on its own;
    // fitColumnsToRoom gets the widths and the indices of the word columns instead.
    list->header()->setStretchLastSection(false);
    QList<int> widths;
    QList<int> wordColumns;
    for (int i = 0; i < columns.size(); ++i) {
        widths << columns[i].width;
        if (columns[i].words)
            wordColumns << i;
    }
    fitColumnsToRoom(list, widths, wordColumns);
    setBackground(list->viewport(), background);
    list->setAlternatingRowColors(false);
    return list;
}

QTreeWidgetItem *addListRow(QTreeWidget *list, const QStringList &columns)
{
    auto *item = new QTreeWidgetItem(list, columns);
    return item;
}

void setColumnAlignment(QTreeWidget *list, int column, ColumnAlignment alignment)
{
    const Qt::Alignment align = alignmentOf(alignment);
    list->headerItem()->setTextAlignment(column, align);
    // Only the title and the rows already in the list are set, so rows added after this call keep
    // the default alignment.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        list->topLevelItem(i)->setTextAlignment(column, align);
}

void setColumnAlignment(QTreeWidget *list, int column, int code)
{
    // Any code other than 1 or 2 becomes 0, which is left; for example, 5 gives left.
    setColumnAlignment(list, column, static_cast<ColumnAlignment>(code == 1 || code == 2 ? code : 0));
}

QTreeWidgetItem *findListRow(QTreeWidget *list, int column, const QString &text)
{
    // A linear scan of the top-level rows; the comparison is exact and case-sensitive.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(column) == text)
            return list->topLevelItem(i);
    }
    return nullptr;
}

void makeUpperCase(QLineEdit *field)
{
    upperCaseTyping(field);
}

void makeUpperCase(QComboBox *box)
{
    // The drop-down passes its keys straight to its line edit, past that one's filters.
    upperCaseTyping(box);
    if (box->lineEdit())
        upperCaseTyping(box->lineEdit());
}

void setEntries(QComboBox *box, const QStringList &entries)
{
    // The box deletes the model it owned before.
    box->setModel(new QStringListModel(entries, box));
}

void setNumberEntries(QComboBox *box, const QStringList &numbers)
{
    if (auto *view = qobject_cast<QListView *>(box->view()))
        view->setUniformItemSizes(true);
    setEntries(box, numbers);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
