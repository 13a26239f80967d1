/*
 * Builds the utilities window from four pages (backup, restore, year closing, initialisation), all
 * given the same day. It keeps the backup lists of the backup and restore pages identical. When
 * any of the three pages that change the data emits dataReplaced, it destroys the kept windows and
 * lists the backups again.
 */
#include "utilities/utilitieswindow.h"

#include "utilities/backuppages.h"
#include "utilities/backups.h"
#include "utilities/maintenancepages.h"

#include <algorithm>

namespace {

const QColor windowBackground(189, 216, 66);

} // namespace

UtilitiesWindow::UtilitiesWindow(const QDate &day, QWidget *parent)
    : ModuleWindow(QStringLiteral("Logiciel de gestion commerciale - Utilitaires"), windowBackground, parent)
    , m_day(day)
{
    backupPage = new BackupPage(day);
    restorePage = new RestorePage(day);
    closingPage = new ClosingPage(day);
    initialisationPage = new InitialisationPage(day);
    addPage(backupPage, QStringLiteral(" SAUVEGARDE"));
    addPage(restorePage, QStringLiteral(" RESTAURATION"));
    addPage(closingPage, QStringLiteral(" CLOTURER L'EXERCICE"));
    addPage(initialisationPage, QStringLiteral(" Initialisation de la base de données"));
    addCloseTab();

    // A new backup only refreshes the lists; the three signals below also destroy the kept
    // windows.
    connect(backupPage, &BackupPage::backupsChanged, this, &UtilitiesWindow::listBackups);
    connect(restorePage, &RestorePage::dataReplaced, this, &UtilitiesWindow::dataReplaced);
    connect(closingPage, &ClosingPage::dataReplaced, this, &UtilitiesWindow::dataReplaced);
    connect(initialisationPage, &InitialisationPage::dataReplaced, this, &UtilitiesWindow::dataReplaced);
    listBackups();
}

void UtilitiesWindow::listBackups()
{
    // The leading :: calls the free function, not this member of the same name.
    const QStringList names = ::listBackups(m_day.year());
    showBackups(backupPage->backupsModel, names);
    showBackups(restorePage->backupsModel, names);
}

void UtilitiesWindow::dataReplaced()
{
    destroyKeptWindows();
    listBackups();
}

void UtilitiesWindow::openOn(int screen)
{
    // Out-of-range screens are clamped: 7 opens Initialisation and −1 opens Backup, so the Close
    // tab is never opened this way.
    showOnTab(std::clamp(screen, int(Backup), int(Initialisation)));
}

void openUtilitiesWindow(int screen)
{
    UtilitiesWindow window;
    window.openOn(screen);
    window.runLoop();
}
