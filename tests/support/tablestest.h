#pragma once

// The tables window driven as a user does it; typing and clicking come from driving.h.

#include "driving.h"
#include "masterdata/tableswindow.h"

#include <QApplication>
#include <QTreeWidget>

// Column 1 of every line: what a search list proposes.
inline QStringList proposals(const QTreeWidget *searchList)
{
    return columnTexts(searchList, 1);
}

// The row of the list's first line whose column 0 holds `code`, or -1.
inline int rowOfCode(const QAbstractItemView *list, const QString &code)
{
    return columnTexts(list, 0).indexOf(code);
}

// The window shown on a tab and active, so focus moves can be checked.
inline void openWindow(TablesWindow &window, int screen)
{
    window.openOn(screen);
    QApplication::setActiveWindow(&window);
}
