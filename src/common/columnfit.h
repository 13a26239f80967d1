#pragma once

#include <QList>

class QTreeView;

// The columns of a list share the room it has. The widths a list was given are its minimums;
// what the list has beyond them goes first to the columns whose text would be cut, as much as
// that text needs, then to the columns of words (a designation, a name, an address, a label),
// so no text is cut while the list has room and the titles span the list. A column the user
// resized (dragging its edge, or a double click on the edge to fit its text) keeps the width
// the user gave it. The widths follow the list's width and the rows it is given.
void fitColumnsToRoom(QTreeView *list, const QList<int> &minimums, const QList<int> &wordColumns);
// The widths a fitted list was given, below which its columns never go; empty for another list.
QList<int> minimumColumnWidths(const QTreeView *list);

// What the columns would be at `room` pixels: the minimums, each column's text width and the
// columns of words; a column keeps its minimum when it has no room beyond it.
QList<int> shareColumnRoom(
    const QList<int> &minimums, const QList<int> &textWidths, const QList<int> &wordColumns, int room);
