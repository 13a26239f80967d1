#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class QScrollArea;
class QTabWidget;
class TabRows;

// A page laid out at fixed positions, put in a scroll area: on a screen smaller than its design
// it scrolls, so every field can be reached; on a larger one the list it names (letGrow) takes
// the room, and what stands below that list moves down with the list's bottom. The page goes
// with the scroll area. Every module window's pages are framed so.
QScrollArea *scrollingPage(QWidget *page);

// The frame of every window opened from the main window: a title, a background colour around a
// tab control that fills the window, the pages as tabs and a last tab " FERMER" that leaves.
// Every tab's caption is shown whole, in as many rows as the screen's width asks. It runs its
// own event loop until the user leaves it (close box or last tab), while the main window waits.
class ModuleWindow : public QWidget {
    Q_OBJECT
public:
    ModuleWindow(const QString &title, const QColor &background, QWidget *parent = nullptr);

    // Adds a page as the next tab. Where the screen is smaller than the page's design the page
    // scrolls; where it is larger, the list the page named (letGrow) takes the room.
    void addPage(QWidget *page, const QString &caption);
    // The page shown by a tab.
    QWidget *page(int tab) const;
    // The last tab: choosing it leaves the window.
    void addCloseTab();
    // Shows the window maximised on a tab, restoring it when it was minimised.
    void showOnTab(int tab);

    // Runs until left() is emitted.
    void runLoop();

    // The pages, and which one is shown.
    QTabWidget *tabs;
    // The captions a person clicks, above the pages.
    TabRows *tabRows;

signals:
    void left();

protected:
    // The close box only leaves; whether the window is then kept or destroyed is the opener's.
    void closeEvent(QCloseEvent *event) override;
    // The tabs take the window, the rows of captions their height.
    void resizeEvent(QResizeEvent *event) override;
    // Ctrl+Tab goes to the next page wherever the focus is, also after a click on a caption.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void placeTabs();

    int m_closeTab = -1;
};

// True while a module window runs its loop: the main window then does nothing.
bool isModuleWindowRunning();

// Windows built once and kept for the program's life; the shell destroys them before it ends.
void keepWindow(QWidget *window);
void destroyKeptWindows();

// Opens a window that is built once and kept: built on first use, shown on `screen` by its
// openOn(), run until the user leaves it, then minimised with everything it shows.
template <typename Window> void runKeptWindow(int screen)
{
    static QPointer<Window> window;
    if (!window) {
        window = new Window;
        keepWindow(window);
    }
    window->openOn(screen);
    window->runLoop();
    if (window)
        window->showMinimized();
}
