#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

class QLineEdit;
class QTreeWidget;

// What a hand-written program needs at least to show a result: bare widgets without the
// program's machinery. A limit puts its texts there by direct calls, so what it is compared
// with includes what any Qt program pays to show the same texts.

// Fields in a row and a list of the given columns under them, shown offscreen.
class BareForm : public QWidget {
public:
    BareForm(int fieldCount, int listColumns);

    void setFields(const QStringList &texts);
    // Replaces the list's rows, as a page fills its list in one step.
    void setRows(const QList<QStringList> &rows);
    // The fields' texts, then one text per row (its cells joined by '|').
    QStringList texts() const;

    QList<QLineEdit *> fields;
    QTreeWidget *list;
};

// An empty top-level window filling the desktop, as a module window does, shown and painted:
// the least a program opening a window shows.
class EmptyWindow {
public:
    void show();
    void close();

private:
    std::unique_ptr<QWidget> m_window;
};
