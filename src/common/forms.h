#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <utility>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The building blocks every window's form is made of, so that they all look and behave alike.
// Every field is placed with what a person reads next to it: a caption label naming it as buddy,
// or, inside a titled group, the group's title as its accessible name.

// A title in the title font.
QLabel *addTitle(QWidget *page, const QString &text, const QRect &geometry);
QLabel *addLabel(QWidget *parent, const QString &text, const QRect &geometry);
// An untitled frame drawn around part of a form.
QGroupBox *addFrame(QWidget *page, const QRect &geometry);

// Places a field and, at labelGeometry, its caption as a label naming it as buddy; returns the label.
QLabel *placeWithCaption(
    QWidget *field, const QString &caption, const QRect &labelGeometry, const QRect &fieldGeometry);
QLineEdit *addLabelledField(
    QWidget *parent, const QString &caption, const QRect &labelGeometry, const QRect &fieldGeometry);
// A labelled text field that turns what is typed into capitals.
QLineEdit *addUpperCaseField(
    QWidget *parent, const QString &caption, const QRect &labelGeometry, const QRect &fieldGeometry);
// A label showing a value (a code, a total, a stock) beside its caption. The caption names it
// through the buddy relation; the value itself stays what a screen reader reads, as it changes.
QLabel *addValueLabel(QWidget *parent, const QString &caption, const QRect &captionGeometry, const QRect &valueGeometry,
    const QColor &background);

// The label naming a field as its buddy, or nullptr.
QLabel *captionOf(const QWidget *field);

// A drop-down reports a choice only when an entry is picked from its list, never for text typed
// into it (Qt picks the matching entry when the box loses the focus and reports it as chosen).
void activateOnlyOnChoice(QComboBox *box);

// An editable drop-down of document numbers: a typed number is only text, an entry counts as
// chosen only when picked from the list, and typing never completes to a longer number.
QComboBox *addNumberBox(QWidget *parent, const QString &caption, const QRect &labelGeometry, const QRect &boxGeometry);
// A date field shown as dd/mm/yyyy, set to today.
QDateEdit *addDateField(
    QWidget *parent, const QString &caption, const QRect &labelGeometry, const QRect &fieldGeometry);

// A group frame titled `title` holding one text field, found by that title.
QLineEdit *addGroupField(QWidget *page, const QString &title, const QRect &geometry);
// A group frame titled `title` holding one centred value label; the title names the value.
QLabel *addGroupValue(QWidget *page, const QString &title, const QRect &geometry);

QPushButton *addButton(QWidget *parent, const QString &caption, const QRect &geometry);
// Buttons side by side from `topLeft`, each as wide as its caption needs.
QList<QPushButton *> addButtonRow(QWidget *page, const QStringList &captions, const QPoint &topLeft, int height);

// The list of a page that takes the room a larger screen gives: it grows to the bottom of its
// page (report lists also to the right), never below the size it was placed with. The module
// window's frame does the growing; a page only names its list.
enum class Growth { Down, DownAndRight };
void letGrow(QWidget *list, Growth growth);
// How a widget was told to grow; nothing when it keeps its size.
std::optional<Growth> growthOf(const QWidget *widget);

// Gives each widget its member name as objectName, so tests and tools find it.
void nameWidgets(std::initializer_list<std::pair<QWidget *, const char *>> widgets);
