#pragma once

#include <QDate>
#include <QWidget>

class ListModel;
class QLabel;
class QPushButton;
class QTreeView;

// The backups that can be restored, as both pages list them.
void showBackups(ListModel *list, const QStringList &names);

// Backs the Data folder up into a folder named after the day the window opened.
class BackupPage : public QWidget {
    Q_OBJECT
public:
    explicit BackupPage(const QDate &day, QWidget *parent = nullptr);

    void backUp();

    QPushButton *backupButton;
    ListModel *backupsModel;
    QTreeView *backupsList;

signals:
    // A backup folder was written: the lists show it.
    void backupsChanged();

private:
    QDate m_day;
};

// Replaces the Data files with those of a chosen backup, after a warning.
class RestorePage : public QWidget {
    Q_OBJECT
public:
    explicit RestorePage(const QDate &day, QWidget *parent = nullptr);

    // The backup chosen in the list is shown and can be restored.
    void chooseBackup();
    void restore();

    QLabel *chosenLabel;
    QPushButton *restoreButton;
    ListModel *backupsModel;
    QTreeView *backupsList;
    QLabel *firstWarningLabel;
    QLabel *secondWarningLabel;

signals:
    // The files were replaced: what windows show of them is stale.
    void dataReplaced();

private:
    int m_currentYear;
};
