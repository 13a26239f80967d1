/*
 * Runs the program from start to end: French locale and Qt translations, recovery of an
 * interrupted restore, opening the Data folder's databases, then a modal login and, once it is
 * accepted, the main window until it closes or a program end is asked for. After a successful
 * open, the databases stay open across both windows and are closed on each later return.
 */
#include "shell/startup.h"

#include "common/dialogs.h"
#include "common/modulewindow.h"
#include "common/programend.h"
#include "common/screenfonts.h"
#include "common/sharedvalues.h"
#include "shell/loginwindow.h"
#include "shell/mainwindow.h"
#include "storage/database.h"
#include "utilities/backups.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

void installFrenchTranslations(QApplication &app)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto *translator = new QTranslator(&app);
    // The translator is parented to the app, so it lives as long as the app even when loading
    // fails and it is never installed.
    if (translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

bool openDataFolder(const QString &dataFolder)
{
    const QString failed = openDatabases(dataFolder);
    if (failed.isEmpty())
        return true;
    dialogs().message(MessageKind::Critical, QStringLiteral("Info"), unopenedFileMessage(failed));
    return false;
}

int runSelvano(QApplication &app)
{
    installFrenchTranslations(app);
    reportStatementErrorsInDialogs();
    const QString dataFolder = QDir::current().filePath(QStringLiteral("Data"));
    recoverInterruptedRestore(dataFolder);
    if (!openDataFolder(dataFolder))
        return 0;
    loadParameters();
    loadScreenFonts();
    {
        // The login dialog lives in its own scope, so it is destroyed before the main window is
        // built.
        LoginWindow login;
        if (login.exec() != QDialog::Accepted) {
            closeDatabases();
            return 0;
        }
    }
    loadScreenFonts();
    {
        MainWindow window;
        // Kept module windows refuse to close, so quitting must not ask them.
        QObject::connect(&window, &MainWindow::closed, &app, [] {
            destroyKeptWindows();
            QCoreApplication::exit(0);
        });
        // Every event loop running, the module window's among them, ends at once.
        setProgramEndHandler([] { QCoreApplication::exit(0); });
        window.show();
        app.exec();
        // Cleared once the main loop has returned, so no handler stays set after the window is
        // gone.
        setProgramEndHandler({});
        destroyKeptWindows();
    }
    closeDatabases();
    return 0;
}
