#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include "benchrows.h"

#include <memory>

class QLineEdit;
class QTreeView;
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

// The same window made by hand: every visible control of a window the program built (labels,
// fields, boxes with their items, buttons, options, lists with their titles, tabs with their
// captions and pages)
// noted once with its place and text, then made again at each run as bare widgets placed where
// they were, with none of the program's machinery (no layouts, no models, no connections), the
// top-level window filling the desktop, shown and painted. The rows stay in the limit's memory.
class WindowCopy {
public:
    struct Part;

    // Notes the controls of `window` as it stands; the lists named in `filledLists` show rows
    // given to show(), in that order.
    explicit WindowCopy(const QWidget &window, const QList<const QTreeView *> &filledLists = {});
    ~WindowCopy();

    // `rows[i]` go to the i-th list named when noted, through a bare model over them: the rows a
    // person sees are painted as the program paints its own.
    void show(const std::vector<const PlainRows *> &rows = {});
    void close();
    // How many controls a run makes: a copy that noted nothing copies no window.
    int partCount() const;

private:
    std::shared_ptr<Part> m_root;
    std::unique_ptr<QWidget> m_window;
};
