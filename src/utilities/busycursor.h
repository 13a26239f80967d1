#pragma once

#include <QGuiApplication>

// The wait cursor while a long copy runs on the window's thread (a backup of a large shop takes
// seconds), so the still window does not look hung; gone before any box is shown.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// Runs a long operation under the wait cursor and gives its result.
template <typename Operation> auto whileBusy(Operation operation)
{
    BusyCursor busy;
    return operation();
}
