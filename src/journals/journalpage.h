#pragma once

#include "common/listmodel.h"
#include "common/progress.h"
#include "journals/journalperiod.h"
#include "output/listprinter.h"

#include <QColor>
#include <QWidget>

class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeView;

// What every page of the journals window has: a title, the period ("PERIODE DU :" and "AU :",
// today's date when the window opens), a list, and under the list "Imprimer" with "Exporter vers
// fichier excel" beside it, a progress bar on the pages whose journals read many rows, and
// "Afficher" on the right.
class JournalPage : public QWidget {
public:
    struct Design {
        QString title;
        int titleTop = 0;
        int listTop = 0;
        QList<ModelColumn> columns;
        QColor background;
        bool progressBar = false;
    };

    explicit JournalPage(const Design &design, QWidget *parent = nullptr);

    // The two dates as the fields show them.
    JournalPeriod period() const;

    // "Imprimer" and "Exporter vers fichier excel": what the list shows, under the heading of the
    // journal it shows (its period and filters as they were when it was shown).
    void printJournal();
    void exportJournal();
    const ReportHeading &shownHeading() const { return m_heading; }

    QLabel *titleLabel;
    QDateEdit *fromDateEdit;
    QDateEdit *toDateEdit;
    ListModel *journalModel;
    QTreeView *journalList;
    QPushButton *printButton;
    QPushButton *exportButton;
    QProgressBar *progressBar = nullptr;
    QPushButton *showButton;

    // The bottom of the buttons under the list, for what a page places below them.
    int buttonsBottom() const;

protected:
    // A new journal is asked for: the list is emptied and the bar set to 0. The returned progress
    // moves the bar (where the page has one) and lets the window repaint while the journal reads.
    Progress startJournal();
    // The journal is read: the bar full and the window repainted once more, then its rows shown
    // all at once (a year of lines is one change of the list, not one per row), and the heading
    // that printing and export will use.
    void showJournal(std::vector<ListRow> rows, const QStringList &headingDetails);
    // The room of the rows the list showed before startJournal, empty: the next journal is made
    // in it instead of in memory asked for anew.
    std::vector<ListRow> takeFreedRoom() { return std::move(m_freedRoom); }

private:
    void releaseRows(std::vector<ListRow> rows);

    ReportHeading m_heading;
    ProgressDisplay m_progress;
    std::vector<ListRow> m_freedRoom;
};
