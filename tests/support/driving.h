#pragma once

// Driving a window the way a person does: typing, Return, clicks on buttons, list rows and
// drop-down entries, and reading back what lists and boxes show. A helper that cannot do what
// it is asked (no such row) fails the test, not only itself.

#include <QList>
#include <QStringList>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QDateEdit;
class QWidget;

// Shows a window and makes it the active one, so focus moves can be checked.
void showActive(QWidget *window);

// Types as keys, accented letters included, after what the field holds.
void typeText(QWidget *field, const QString &text);
// Replaces what a text field or editable drop-down holds, as a user going into it, selecting it
// all and typing.
void typeInto(QWidget *field, const QString &text);
// Replaces the date a date field shows by typing it, dd/mm/yyyy, as a person does; a date the
// field cannot hold fails the test.
void typeDate(QDateEdit *field, const QString &date);
void pressReturn(QWidget *field);
void typeAndReturn(QWidget *field, const QString &text);

void click(QAbstractButton *button);
// Clicks a row of a list (a report list, a selection list, a lines list).
void clickRow(QAbstractItemView *list, int row);
// Picks an entry of a drop-down's list through its popup, as a user does.
void chooseFromList(QComboBox *box, int index);

// What a list shows: one row, every row, one column.
QStringList rowTexts(const QAbstractItemView *list, int row);
QList<QStringList> allRows(const QAbstractItemView *list);
QStringList columnTexts(const QAbstractItemView *list, int column);
int rowCount(const QAbstractItemView *list);
// The entries of a drop-down's list.
QStringList itemsOf(const QComboBox *box);
