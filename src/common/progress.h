#pragma once

#include <QElapsedTimer>
#include <QRect>

class QLabel;
class QProgressBar;
class QWidget;

// Every progress bar of the program: the same look everywhere, its percentage written across it.
QProgressBar *addProgressBar(QWidget *parent, const QRect &geometry, int maximum);

// Moves a bar while long work runs on the interface's thread. The work tells each step it has
// done; the bar is set and the window repainted only when it has not been for a while, often
// enough for the bar to move and the window to look alive, seldom enough to cost nothing beside
// the work; the last step is always shown. Only painting and the like happen then: a click
// or a key would start something else in the middle.
class ProgressDisplay {
public:
    // `count`, when given, shows "done/total" beside the bar. Without a bar only the window
    // repaints.
    explicit ProgressDisplay(QProgressBar *bar = nullptr, QLabel *count = nullptr);

    // The bar at 0, with its range unchanged, painted with the first step due.
    void start();
    // `done` steps of the bar's range.
    void advance(int done);
    // `done` of `total`: the range follows the total, so the bar always reaches its end.
    void advance(int done, int total);
    // The same share of the bar's own range, for totals beyond what a bar holds.
    void advanceShare(qint64 done, qint64 total);
    // The bar full and the count emptied, painted with the result.
    void finish();
    // Lets the window repaint when it has not for a while, the bar left as it is.
    void keepAlive();

private:
    bool dueForRepaint() const;
    // The window when it is due for a repaint, else the bar and its count alone.
    void showStep(bool windowDue);
    void repaintNow();

    QProgressBar *m_bar;
    QLabel *m_count;
    QElapsedTimer m_sinceRepaint;
};
