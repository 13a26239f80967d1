#pragma once

#include "common/modulewindow.h"

#include <QDate>

class BackupPage;
class ClosingPage;
class InitialisationPage;
class RestorePage;

// Opens the utilities window on screen 0..3 and returns when the user leaves it.
void openUtilitiesWindow(int screen);

// The utilities window: backup, restore, year closing and file initialisation. Built at each
// opening; the day it opens names the backups it makes.
class UtilitiesWindow : public ModuleWindow {
public:
    enum Tab : int { Backup, Restore, Closing, Initialisation, Close };

    explicit UtilitiesWindow(const QDate &day = QDate::currentDate(), QWidget *parent = nullptr);

    // Shows the window maximised on tab `screen`.
    void openOn(int screen);
    // Lists the backups on both pages.
    void listBackups();

    BackupPage *backupPage;
    RestorePage *restorePage;
    ClosingPage *closingPage;
    InitialisationPage *initialisationPage;

private:
    // The files changed under the windows built once: they are built again from the files at
    // their next opening, and the backups written meanwhile are listed.
    void dataReplaced();

    QDate m_day;
};
