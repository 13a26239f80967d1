#pragma once

#include "utilities/fileinitialisation.h"

#include <QDate>
#include <QWidget>

class ListModel;
class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeView;

// Closes the financial year, after a question and an automatic backup.
class ClosingPage : public QWidget {
    Q_OBJECT
public:
    explicit ClosingPage(const QDate &day, QWidget *parent = nullptr);

    void closeTheYear();

    QProgressBar *progressBar;
    QPushButton *closeYearButton;

signals:
    // A backup was written and the files changed.
    void dataReplaced();

private:
    QDate m_day;
};

// Empties the chosen files, once the access code is given, after an automatic backup.
class InitialisationPage : public QWidget {
    Q_OBJECT
public:
    explicit InitialisationPage(const QDate &day, QWidget *parent = nullptr);

    void selectAll();
    void initialise();

    std::array<QCheckBox *, initialisableFileCount> fileChecks;
    QLineEdit *accessCodeEdit;
    QPushButton *selectAllButton;
    QPushButton *initialiseButton;
    ListModel *resultsModel;
    QTreeView *resultsList;
    QProgressBar *progressBar;

signals:
    void dataReplaced();

private:
    // Asks the questions of the tables ticked; false when one is not answered Yes.
    bool confirmCascades();
    FileChoice chosenFiles() const;

    QDate m_day;
};
