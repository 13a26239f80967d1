/*
 * Acts on Qt widgets as a user would, through QTest key and mouse events, and reads back what item
 * views and combo boxes hold. The typing helpers build on one another: typeText sends keys,
 * typeInto clears the field first, and typeAndReturn adds Return. typeDate selects the day section
 * and types only digits. A helper that cannot do its job calls QTest::qFail, which marks the
 * running test as failed. The reading helpers take texts from the view's model rather than from
 * what is painted.
 */
#include "driving.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

void showActive(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        QTest::qFail("the window did not become active", __FILE__, __LINE__);
}

void typeText(QWidget *field, const QString &text)
{
    for (const QChar c : text) {
        // ASCII characters go as ordinary key clicks. Others, such as 'É', are sent as a
        // Key_unknown event carrying the character as text, so the widget still receives it.
        if (c.unicode() < 128)
            QTest::keyClick(field, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void typeInto(QWidget *field, const QString &text)
{
    field->setFocus();
    // Only line edits and editable combo boxes get their text selected. For any other widget, the
    // Backspace below acts on whatever cursor or selection it already has.
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
    else if (auto *box = qobject_cast<QComboBox *>(field); box && box->lineEdit())
        box->lineEdit()->selectAll();
    // A single Backspace erases the whole selection, leaving the field empty for the typing.
    QTest::keyClick(field, Qt::Key_Backspace);
    typeText(field, text);
}

void typeDate(QDateEdit *field, const QString &date)
{
    // Each full section moves on to the next, so only the digits are typed. A day the current
    // month lacks would be cut to its last day: the first of the month goes in first, the day last.
    QString digits = date;
    // "31/03/2024" becomes "31032024".
    digits.remove(QLatin1Char('/'));
    field->setFocus();
    field->setSelectedSection(QDateTimeEdit::DaySection);
    // For "31/03/2024" this types "01032024", so the month and year change while the day is 1.
    // Typing the day 31 first could be cut short if the field is showing a shorter month.
    typeText(field, QStringLiteral("01") + digits.mid(2));
    field->setSelectedSection(QDateTimeEdit::DaySection);
    // Here the real day, "31", goes in.
    typeText(field, digits.left(2));
    // The check compares against the zero-padded dd/MM/yyyy form, so dates must be given that way,
    // e.g. "05/03/2024", not "5/3/2024".
    if (field->date().toString(QStringLiteral("dd/MM/yyyy")) != date)
        QTest::qFail(
            qPrintable(QStringLiteral("the date field took %1 for %2").arg(field->text(), date)), __FILE__, __LINE__);
}

void pressReturn(QWidget *field)
{
    QTest::keyClick(field, Qt::Key_Return);
}

void typeAndReturn(QWidget *field, const QString &text)
{
    typeInto(field, text);
    pressReturn(field);
}

void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void clickRow(QAbstractItemView *list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    if (!index.isValid()) {
        QTest::qFail(qPrintable(QStringLiteral("no row %1 to click").arg(row)), __FILE__, __LINE__);
        return;
    }
    // Scrolling first keeps the row's rectangle inside the viewport; otherwise the click point
    // could fall outside it.
    list->scrollTo(index);
    // visualRect is in viewport coordinates, so the click goes to the viewport, not to the view
    // itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

void chooseFromList(QComboBox *box, int index)
{
    if (index < 0 || index >= box->count()) {
        QTest::qFail(qPrintable(QStringLiteral("no entry %1 to choose").arg(index)), __FILE__, __LINE__);
        return;
    }
    // The click has to land on the popup's list, so the popup is opened and waited for before the
    // entry's rectangle is taken.
    box->showPopup();
    QAbstractItemView *view = box->view();
    if (!QTest::qWaitForWindowExposed(view->window()))
        QTest::qFail("the list did not open", __FILE__, __LINE__);
    // The row is looked up in modelColumn(), the column the combo box shows.
    const QRect rect = view->visualRect(view->model()->index(index, box->modelColumn()));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

QStringList rowTexts(const QAbstractItemView *list, int row)
{
    const QAbstractItemModel *model = list->model();
    QStringList texts;
    for (int column = 0; column < model->columnCount(); ++column)
        texts << model->index(row, column).data().toString();
    return texts;
}

QList<QStringList> allRows(const QAbstractItemView *list)
{
    QList<QStringList> rows;
    // The row count is read from the model on each pass, through rowCount below.
    for (int row = 0; row < rowCount(list); ++row)
        rows << rowTexts(list, row);
    return rows;
}

QStringList columnTexts(const QAbstractItemView *list, int column)
{
    QStringList texts;
    for (int row = 0; row < rowCount(list); ++row)
        texts << list->model()->index(row, column).data().toString();
    return texts;
}

int rowCount(const QAbstractItemView *list)
{
    // Only top-level rows are counted.
    return list->model()->rowCount();
}

QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}
