/*
 * Drives the installer's window as a user would, typing the destination key by key and clicking
 * buttons, while ScriptedSetupDialogs records the messages and supplies the queued answers. Each
 * test builds a fresh Computer and Window, then checks the files left behind (the copied tree, the
 * PathFile record, the shortcut or desktop entry) along with the widgets' state. On Windows the
 * shortcut is read back through the shell link object; elsewhere the entry text and its icon are
 * inspected. The click returns only after the whole installation has run, so results are checked
 * right after it.
 */
#include "setupfixture.h"

#include <QImage>
#include <QTimer>

#ifdef Q_OS_WIN
#include "shelllinkreader.h"
#endif

using namespace setupfixture;

namespace {

// The window's fixed height; its width comes from the banner picture.
constexpr int kWindowHeight = 430;

#ifdef Q_OS_WIN
const QString kShortcutName = QStringLiteral("Selvano-v18.lnk");
// The installer adds nothing to the application folder.
const QStringList kMadeByInstaller;
#else
const QString kEntryName = QStringLiteral("Selvano-v18.desktop");
// The launchers' icon is the one file the installer adds to the application folder.
const QString kIconName = QStringLiteral("Selvano-v18.png");
// Passed to firstDifference as the names the destination may hold beyond DataFile's, so the icon
// does not count as a difference.
const QStringList kMadeByInstaller{kIconName};
#endif

// The shortcut on the desktop, or the desktop entry on Linux.
QString desktopShortcut(const Computer &computer)
{
#ifdef Q_OS_WIN
    return QDir(computer.places.shortcut.desktopFolder).filePath(kShortcutName);
#else
    return QDir(computer.places.shortcut.desktopFolder).filePath(kEntryName);
#endif
}

// The shortcut points to the installed program and starts it in the installed folder.
void checkShortcut(const Computer &computer, const QString &destination)
{
#ifdef Q_OS_WIN
    const ShellLinkRead link = readShellLink(desktopShortcut(computer));
    QVERIFY(link.loaded);
    // The native destination gets a trailing backslash: the target is that folder plus the
    // program's file, and the working folder keeps the backslash.
    const QString folder = QDir::toNativeSeparators(destination) + QLatin1Char('\\');
    QCOMPARE(link.target, folder + QStringLiteral("Selvano-v18.exe"));
    QCOMPARE(link.workingFolder, folder);
    QCOMPARE(link.description, QStringLiteral("Logiciel de gestion facturation réelle"));
    // The icon is taken from the program file itself, at index 0.
    QCOMPARE(link.iconFile, link.target);
    QCOMPARE(link.iconIndex, 0);
#else
    // Only the desktop copy is checked for the executable bit; Path and Icon are read from the
    // menu copy, which holds the same text as the desktop one.
    QVERIFY(QFileInfo(desktopShortcut(computer)).isExecutable());
    const QString menuEntry = QDir(computer.places.shortcut.menuFolder).filePath(kEntryName);
    const QByteArray entry = foldertools::readFile(menuEntry);
    // The surrounding newlines make this a whole-line match, so a longer path that starts with the
    // destination would not pass.
    QVERIFY(entry.contains("\nPath=" + destination.toUtf8() + "\n"));
    const QString icon = QDir(destination).filePath(kIconName);
    QVERIFY(entry.contains("\nIcon=" + icon.toUtf8() + "\n"));
    QVERIFY(!QImage(icon).isNull());
#endif
}

// The record of the destination: the native path and CR LF.
QByteArray pathFileLine(const QString &destination)
{
    // For example /tmp/x/Selvano-v18 gives that path's UTF-8 bytes followed by CR LF; on Windows
    // the slashes become backslashes first.
    return QDir::toNativeSeparators(destination).toUtf8() + "\r\n";
}

} // namespace

class TestSetupWindow : public QObject {
    Q_OBJECT
private slots:
    void showsTheDesignedWindow();
    void chooseFolder_data();
    void chooseFolder();
    void installs_data();
    void installs();
    void overwriteRefusedLeavesDestinationUntouched_data();
    void overwriteRefusedLeavesDestinationUntouched();
    void overwriteAcceptedUpdatesTheProgramAndKeepsTheData();
    void copyFailureStopsTheInstallation_data();
    void copyFailureStopsTheInstallation();
    void shortcutFailureIsReportedAndInstallationGoesOn();
    void windowStaysOpenDuringInstallation();
};

void TestSetupWindow::showsTheDesignedWindow()
{
    const Computer computer;
    Window w(computer.places);
    QCOMPARE(
        w.window.windowTitle(), QStringLiteral("Installation du logiciel Selvano - Gestion facturation V.18 (2023)"));
    const QLabel *banner = w.find<QLabel>(QStringLiteral("bannerLabel"));
    const int bannerHeight = banner->pixmap().height();
    // The width follows the banner pixmap, so a different banner picture changes the expected
    // window size.
    QCOMPARE(w.window.size(), QSize(banner->pixmap().width(), kWindowHeight));
    QCOMPARE(w.destinationEdit()->text(), computer.places.defaultDestination);
    // Positions are relative to the banner's bottom edge: the field 25 pixels below it, the
    // install button 55.
    QCOMPARE(w.destinationEdit()->geometry(), QRect(150, bannerHeight + 25, 360, 20));
    QCOMPARE(w.installButton()->text(), QStringLiteral("Installer"));
    QCOMPARE(w.installButton()->geometry(), QRect(360, bannerHeight + 55, 150, 30));
    QCOMPARE(w.chooseFolderButton()->text(), QStringLiteral("Choisir un autre dossier..."));
    const QLabel *caption = w.find<QLabel>(QStringLiteral("destinationLabel"));
    QCOMPARE(caption->text(), QStringLiteral("Dossier d'installation:"));
    // The caption's buddy must be the field, so the caption's shortcut moves focus to it.
    QCOMPARE(caption->buddy(), w.destinationEdit());
    QCOMPARE(
        w.statusLabel()->text(), QStringLiteral("INSTALLATION DU LOGICIEL Selvano - Gestion facturation V.18 (2023)"));
    QCOMPARE(w.statusLabel()->palette().color(QPalette::WindowText), QColor::fromRgb(58, 68, 197));
    QCOMPARE(w.progressBar()->value(), 0);
    QCOMPARE(w.progressBar()->maximum(), 100);
}

// "unchanged" is a marker the test maps back to the default destination; the other rows expect the
// same name-appending as normaliseDestination.
void TestSetupWindow::chooseFolder_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("shown");
    QTest::newRow("folder") << "/home/ali/Gestion"
                            << "/home/ali/Gestion/Selvano-v18";
    QTest::newRow("folder with slash") << "/home/ali/Gestion/"
                                       << "/home/ali/Gestion/Selvano-v18";
    QTest::newRow("program folder") << "/home/ali/Selvano-v18"
                                    << "/home/ali/Selvano-v18";
    // Cancelling keeps the destination instead of pointing it at the root folder.
    QTest::newRow("cancelled") << ""
                               << "unchanged";
}

void TestSetupWindow::chooseFolder()
{
    QFETCH(QString, chosen);
    QFETCH(QString, shown);
    const Computer computer;
    Window w(computer.places);
    // One folder is queued, so a second chooser would fail the test.
    w.dialogs.folders << chosen;

    QTest::mouseClick(w.chooseFolderButton(), Qt::LeftButton);

    QCOMPARE(w.dialogs.chooserTitles, QStringList{QStringLiteral("Sélectionnez un dossier de destination...")});
    // On Windows the chosen slashes appear as backslashes, so the expected text goes through
    // toNativeSeparators.
    QCOMPARE(w.destinationEdit()->text(),
        shown == QStringLiteral("unchanged") ? computer.places.defaultDestination : QDir::toNativeSeparators(shown));
    QVERIFY(w.dialogs.messages.isEmpty());
}

// With relative true the path is typed as it stands and the temporary root is the working folder
// during the click; with false the full path under the root is typed.
void TestSetupWindow::installs_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("relative");
    QTest::addColumn<QString>("installedIn");
    QTest::newRow("folder") << "programs/Gestion" << false << "programs/Gestion/Selvano-v18";
    QTest::newRow("folder with slash") << "programs/Gestion/" << false << "programs/Gestion/Selvano-v18";
    QTest::newRow("program folder itself") << "programs/Selvano-v18" << false << "programs/Selvano-v18";
    // Launchers start from anywhere: a folder typed relative to the installer's is made absolute.
    QTest::newRow("relative folder") << "programs/Gestion" << true << "programs/Gestion/Selvano-v18";
    QTest::newRow("spaces and accents") << "Mes programmes/Société Générale" << false
                                        << "Mes programmes/Société Générale/Selvano-v18";
}

void TestSetupWindow::installs()
{
    QFETCH(QString, typed);
    QFETCH(bool, relative);
    QFETCH(QString, installedIn);
    const Computer computer;
    Window w(computer.places);
    w.typeDestination(relative ? typed : computer.path(typed));
    const QString previousFolder = QDir::currentPath();
    // Switched after typing, since only the click resolves the typed path.
    QDir::setCurrent(computer.root.path());

    w.clickInstall();

    // Restored before any check, because a failing check returns from the test at once.
    QDir::setCurrent(previousFolder);
    const QString destination = computer.path(installedIn);
    const QString difference
        = foldertools::firstDifference(computer.places.sourceFolder, destination, kMadeByInstaller);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // The record holds the absolute destination, even when a relative path was typed.
    QCOMPARE(foldertools::readFile(computer.pathFile()), pathFileLine(destination));
    checkShortcut(computer, destination);
    QVERIFY(w.dialogs.questions.isEmpty());
    QCOMPARE(w.dialogs.messages, QList<Shown>{kFinished});
    QCOMPARE(w.progressBar()->value(), 100);
    // After success the status and the destination field are emptied, the buttons enabled again
    // and the window hidden.
    QVERIFY(w.statusLabel()->text().isEmpty());
    QVERIFY(w.destinationEdit()->text().isEmpty());
    QVERIFY(w.buttonsEnabled());
    QVERIFY(!w.window.isVisible());
}

void TestSetupWindow::overwriteRefusedLeavesDestinationUntouched_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("No") << Answer::No;
    QTest::newRow("Cancel") << Answer::Cancel;
}

// No and Cancel are both refusals: the tree listed before the click must be unchanged, and no
// PathFile, shortcut or message may appear.
void TestSetupWindow::overwriteRefusedLeavesDestinationUntouched()
{
    QFETCH(Answer, answer);
    const Computer computer;
    const QString destination = computer.path(QStringLiteral("installed/Selvano-v18"));
    foldertools::writeFile(QDir(destination).filePath(QStringLiteral("Data/param.db")), "the user's parameters");
    const QStringList before = foldertools::entriesUnder(destination);
    Window w(computer.places);
    w.typeDestination(destination);
    // One answer is queued, so a second question would fail the test.
    w.dialogs.answers << answer;

    w.clickInstall();

    QCOMPARE(w.dialogs.questions, QList<Shown>{overwriteQuestion(QDir::toNativeSeparators(destination))});
    QCOMPARE(foldertools::entriesUnder(destination), before);
    QCOMPARE(foldertools::readFile(QDir(destination).filePath(QStringLiteral("Data/param.db"))),
        QByteArray("the user's parameters"));
    QVERIFY(!QFileInfo::exists(computer.pathFile()));
    QVERIFY(!QFileInfo::exists(desktopShortcut(computer)));
    QVERIFY(w.dialogs.messages.isEmpty());
    // The typed destination stays so it can be changed, and the progress bar never moved.
    QCOMPARE(w.destinationEdit()->text(), destination);
    QCOMPARE(w.progressBar()->value(), 0);
    QVERIFY(w.buttonsEnabled());
    QVERIFY(w.window.isVisible());
}

void TestSetupWindow::overwriteAcceptedUpdatesTheProgramAndKeepsTheData()
{
    const Computer computer;
    const QString destination = computer.path(QStringLiteral("installed/Selvano-v18"));
    const QDir installed(destination);
    foldertools::writeFile(installed.filePath(QStringLiteral("Data/param.db")), "the user's parameters");
    foldertools::writeFile(installed.filePath(foldertools::programFile(kProgramName)), "an older program");
    Window w(computer.places);
    w.typeDestination(destination);
    w.dialogs.answers << Answer::Yes;

    w.clickInstall();

    QCOMPARE(w.dialogs.questions, QList<Shown>{overwriteQuestion(QDir::toNativeSeparators(destination))});
    QCOMPARE(foldertools::readFile(installed.filePath(QStringLiteral("Data/param.db"))),
        QByteArray("the user's parameters"));
    // Everything else is the new installation's.
    foldertools::writeFile(installed.filePath(QStringLiteral("Data/param.db")),
        foldertools::readFile(QDir(computer.places.sourceFolder).filePath(QStringLiteral("Data/param.db"))));
    // With the kept param.db swapped for the source's, any remaining difference is something the
    // copy failed to update, such as the older program.
    const QString difference
        = foldertools::firstDifference(computer.places.sourceFolder, destination, kMadeByInstaller);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(w.dialogs.messages, QList<Shown>{kFinished});
}

// %1 is filled with the temporary root, then the whole message goes through toNativeSeparators.
// Every row installs into file/Selvano-v18: a file named "file" blocks creating it; a folder with
// content at the program's path blocks that file's copy; removing DataFile blocks the start.
void TestSetupWindow::copyFailureStopsTheInstallation_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("text");
    QTest::newRow("destination cannot be created")
        << "file"
        << "Le dossier (%1/file/Selvano-v18) n'a pas pu être créé. L'installation est arrêtée.";
    QTest::newRow("a file cannot be copied") << "folder"
                                             << "Le fichier (%1/file/Selvano-v18/"
            + foldertools::programFile(kProgramName) + ") n'a pas pu être copié. L'installation est arrêtée.";
    QTest::newRow("no DataFile") << "no source"
                                 << "Le dossier (%1/setup/DataFile) est introuvable. L'installation est arrêtée.";
}

// The installation stops at a copy that fails, says so, and does not claim to be finished.
void TestSetupWindow::copyFailureStopsTheInstallation()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, text);
    const Computer computer;
    const QString destination = computer.path(QStringLiteral("file/Selvano-v18"));
    if (obstacle == QStringLiteral("file"))
        foldertools::writeFile(computer.path(QStringLiteral("file")), "a file, not a folder");
    else if (obstacle == QStringLiteral("folder"))
        QDir().mkpath(QDir(destination).filePath(foldertools::programFile(kProgramName) + QStringLiteral("/inside")));
    else
        QDir(computer.places.sourceFolder).removeRecursively();
    Window w(computer.places);
    w.typeDestination(destination);
    // Only the "folder" row makes the destination beforehand, so only there is the overwrite
    // question asked and answered Yes; in the other rows a question would fail the test.
    if (QFileInfo::exists(destination))
        w.dialogs.answers << Answer::Yes;

    w.clickInstall();

    const QList<Shown> error{{QStringLiteral("Erreur"), QDir::toNativeSeparators(text.arg(computer.root.path()))}};
    QCOMPARE(w.dialogs.messages, error);
    QVERIFY(!QFileInfo::exists(computer.pathFile()));
    QVERIFY(!QFileInfo::exists(desktopShortcut(computer)));
    // The menu folder must not even exist, showing the shortcut step was never reached.
    QVERIFY(!QFileInfo::exists(computer.places.shortcut.menuFolder));
    // The status tells of the stop while the typed destination and the enabled buttons allow
    // another try.
    QCOMPARE(w.statusLabel()->text(), QStringLiteral("Installation interrompue."));
    QCOMPARE(w.progressBar()->value(), 0);
    QCOMPARE(w.destinationEdit()->text(), destination);
    QVERIFY(w.buttonsEnabled());
    QVERIFY(w.window.isVisible());
}

void TestSetupWindow::shortcutFailureIsReportedAndInstallationGoesOn()
{
    // Not const, because the desktop folder is moved onto a plain file below.
    Computer computer;
    computer.places.shortcut.desktopFolder = computer.path(QStringLiteral("not a folder"));
    foldertools::writeFile(computer.places.shortcut.desktopFolder, "a file");
    // Nothing is typed, so the default destination is installed.
    Window w(computer.places);

    w.clickInstall();

    // The shortcut error comes first, then the finish message; PathFile is still written, so only
    // the shortcut step failed.
    QCOMPARE(w.dialogs.messages,
        (QList<Shown>{{QStringLiteral("Erreur"), QStringLiteral("Le raccourci n'a pas pu être créé")}, kFinished}));
    QCOMPARE(foldertools::readFile(computer.pathFile()), pathFileLine(computer.places.defaultDestination));
    QVERIFY(!w.window.isVisible());
}

void TestSetupWindow::windowStaysOpenDuringInstallation()
{
    const Computer computer;
    Window w(computer.places);
    // Each starts at the value the checks below reject, so they fail if the timer never fires.
    bool closedDuringInstallation = true;
    bool buttonsEnabledDuringInstallation = true;
    QString statusDuringInstallation;
    QColor statusColourDuringInstallation;
    // Runs at the first pause, while the copied entries are listed.
    QTimer::singleShot(0, &w.window, [&] {
        // Either button being enabled counts against the test.
        buttonsEnabledDuringInstallation = w.installButton()->isEnabled() || w.chooseFolderButton()->isEnabled();
        statusDuringInstallation = w.statusLabel()->text();
        statusColourDuringInstallation = w.statusLabel()->palette().color(QPalette::WindowText);
        // close() returns false when the window refuses the close event, which is expected while
        // copying.
        closedDuringInstallation = w.window.close();
    });

    w.clickInstall();

    QVERIFY(!closedDuringInstallation);
    QVERIFY(!buttonsEnabledDuringInstallation);
    QVERIFY2(
        statusDuringInstallation.startsWith(QStringLiteral("Copie du fichier ")), qPrintable(statusDuringInstallation));
    // The colour differs from the idle status colour checked in showsTheDesignedWindow.
    QCOMPARE(statusColourDuringInstallation, QColor::fromRgb(150, 97, 160));
    QCOMPARE(w.dialogs.messages, QList<Shown>{kFinished});
    QVERIFY(!w.window.isVisible());
}

QTEST_MAIN(TestSetupWindow)
#include "tst_setupwindow.moc"
