/*
 * Tests the installation functions without a window: how a typed destination becomes the program
 * folder, which default folder is offered, how DataFile is copied over a new or an earlier
 * installation, what the copy reports when it fails, how the PathFile record is written, and where
 * systemPlaces looks. Every test builds its files in a QTemporaryDir. The one test that reads the
 * environment changes the working folder, HOME and XDG_DATA_HOME and puts them back before its
 * first comparison, so a failing comparison cannot leave them changed.
 */
#include "foldertools.h"
#include "setup/installation.h"
#include "setup/setupplaces.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using installation::CopyFailure;
using installation::kProgramName;

class TestInstallation : public QObject {
    Q_OBJECT
private slots:
    void normaliseDestination_data();
    void normaliseDestination();
    void defaultDestination_data();
    void defaultDestination();
    void copiesEveryFileAndFolder();
    void reinstallUpdatesTheProgramAndKeepsTheData();
    void copyFailures_data();
    void copyFailures();
    void pathFileHoldsDestinationAndCrLf_data();
    void pathFileHoldsDestinationAndCrLf();
    void pathFileInFolderThatCannotBeWritten();
    void placesComeFromTheWorkingFolderAndTheUsersFolders();
};

// The program name is appended unless it is already the last path component, and a trailing
// separator of either kind is not doubled. The separator column matters only when nothing ends the
// text: an empty text gives the separator then the name. "/opt/Selvano-v18-old" ends with the
// name's characters but not as a whole component, so it still gets "/Selvano-v18".
void TestInstallation::normaliseDestination_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("destination");
    const QChar backslash('\\');
    const QChar slash('/');
    QTest::newRow("folder") << "D:\\Gestion" << backslash << "D:\\Gestion\\Selvano-v18";
    QTest::newRow("folder with backslash") << "D:\\Gestion\\" << backslash << "D:\\Gestion\\Selvano-v18";
    QTest::newRow("program folder itself") << "D:\\Selvano-v18" << backslash << "D:\\Selvano-v18";
    QTest::newRow("drive root") << "C:\\" << backslash << "C:\\Selvano-v18";
    QTest::newRow("empty") << "" << backslash << "\\Selvano-v18";
    QTest::newRow("slash ends a Windows folder too") << "D:/Gestion/" << backslash << "D:/Gestion/Selvano-v18";
    QTest::newRow("Linux folder") << "/home/ali/Gestion" << slash << "/home/ali/Gestion/Selvano-v18";
    QTest::newRow("Linux folder with slash") << "/home/ali/Gestion/" << slash << "/home/ali/Gestion/Selvano-v18";
    QTest::newRow("Linux program folder") << "/opt/Selvano-v18" << slash << "/opt/Selvano-v18";
    QTest::newRow("name inside a longer one") << "/opt/Selvano-v18-old" << slash << "/opt/Selvano-v18-old/Selvano-v18";
}

void TestInstallation::normaliseDestination()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(QString, destination);
    QCOMPARE(installation::normaliseDestination(text, separator), destination);
}

void TestInstallation::defaultDestination_data()
{
    QTest::addColumn<QString>("systemFolder");
    QTest::addColumn<bool>("systemChosen");
    QTest::newRow("system folder") << "opt" << true;
    QTest::newRow("missing system folder") << "missing" << false;
    QTest::newRow("system folder is a file") << "file" << false;
}

void TestInstallation::defaultDestination()
{
    QFETCH(QString, systemFolder);
    QFETCH(bool, systemChosen);
    QTemporaryDir root;
    const QDir dir(root.path());
    // Both "opt" and "file" exist in every row; the row picks one of them, or the missing name, as
    // the system folder.
    dir.mkpath(QStringLiteral("opt"));
    foldertools::writeFile(dir.filePath(QStringLiteral("file")), "not a folder");
    const QString system = dir.filePath(systemFolder);
    const QString user = dir.filePath(QStringLiteral("home/Applications"));
    // The system folder is taken only when it exists as a folder; a missing path or a plain file
    // falls back to the user folder, which need not exist. fromNativeSeparators makes the
    // comparison hold where the result uses backslashes.
    QCOMPARE(QDir::fromNativeSeparators(installation::defaultDestination(system, user)),
        QDir(systemChosen ? system : user).filePath(kProgramName));
}

void TestInstallation::copiesEveryFileAndFolder()
{
    QTemporaryDir root;
    const QString source = root.filePath(QStringLiteral("DataFile"));
    foldertools::makeApplicationFolder(source, kProgramName);
    // Missing parents are made as well.
    const QString destination = root.filePath(QStringLiteral("new/Gestion/Selvano-v18"));

    // A CopyFailure is false when the copy succeeded, which is what the next line checks.
    const CopyFailure failure = installation::copyFolder(source, destination);

    QVERIFY(!failure);
    const QString difference = foldertools::firstDifference(source, destination);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Besides matching contents, the copied program must keep its executable permission.
    QVERIFY(QFileInfo(QDir(destination).filePath(foldertools::programFile(kProgramName))).isExecutable());
}

// Installing over an earlier installation updates the program and adds what is missing, but an
// existing file of its Data folder is the user's and stays, whatever the new one holds.
void TestInstallation::reinstallUpdatesTheProgramAndKeepsTheData()
{
    QTemporaryDir root;
    const QString source = root.filePath(QStringLiteral("DataFile"));
    foldertools::makeApplicationFolder(source, kProgramName);
    const QDir sourceDir(source);
    const QDir destination(root.filePath(QStringLiteral("Selvano-v18")));
    const QString program = foldertools::programFile(kProgramName);
    // Only the program and the user's files exist at the destination beforehand; the rest of
    // DataFile is missing there.
    foldertools::writeFile(destination.filePath(program), "an older program");
    // A read-only program file is replaced all the same.
    QFile::setPermissions(destination.filePath(program), QFileDevice::ReadOwner);
    foldertools::writeFile(destination.filePath(QStringLiteral("Data/param.db")), "the user's parameters");
    foldertools::writeFile(destination.filePath(QStringLiteral("Data/archives/2023/facv.db")), "the user's archive");
    foldertools::writeFile(destination.filePath(QStringLiteral("Data/notes.txt")), "the user's own");
    foldertools::writeFile(destination.filePath(QStringLiteral("sauvegardes/01022024/param.db")), "a backup");

    QVERIFY(!installation::copyFolder(source, destination.path()));

    QCOMPARE(foldertools::readFile(destination.filePath(program)), foldertools::readFile(sourceDir.filePath(program)));
    // A dot file from the source is copied too, so hidden entries are not skipped.
    QCOMPARE(foldertools::readFile(destination.filePath(QStringLiteral(".hidden"))), QByteArray("hidden too"));
    QCOMPARE(foldertools::readFile(destination.filePath(QStringLiteral("Data/param.db"))),
        QByteArray("the user's parameters"));
    QCOMPARE(foldertools::readFile(destination.filePath(QStringLiteral("Data/archives/2023/facv.db"))),
        QByteArray("the user's archive"));
    QCOMPARE(
        foldertools::readFile(destination.filePath(QStringLiteral("Data/notes.txt"))), QByteArray("the user's own"));
    // A database the earlier installation lacked is added.
    QCOMPARE(foldertools::readFile(destination.filePath(QStringLiteral("Data/prod.db"))),
        foldertools::readFile(sourceDir.filePath(QStringLiteral("Data/prod.db"))));
    // An entry the source lacks, such as an earlier backup, is left in place: the copy removes
    // nothing.
    QCOMPARE(foldertools::readFile(destination.filePath(QStringLiteral("sauvegardes/01022024/param.db"))),
        QByteArray("a backup"));
}

// Each row sets up one obstacle and expects the failure kind and the full path where the copy
// stopped. Every row creates DataFile, so the "absent" source gives MissingSource; a file at
// "blocked" stops creating the folder below it; a file named Data inside the destination stops
// that subfolder; and a folder, with content, where the program file would go stops that file's
// copy, reported at the program's path.
void TestInstallation::copyFailures_data()
{
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<QString>("fileInTheWay");
    QTest::addColumn<QString>("folderInTheWay");
    QTest::addColumn<QString>("destinationName");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("failedName");
    const int missing = int(CopyFailure::Kind::MissingSource);
    const int folder = int(CopyFailure::Kind::FolderNotCreated);
    const int file = int(CopyFailure::Kind::FileNotCopied);
    QTest::newRow("no DataFile") << "absent"
                                 << ""
                                 << ""
                                 << "Selvano-v18" << missing << "absent";
    QTest::newRow("destination under a file") << "DataFile"
                                              << "blocked"
                                              << ""
                                              << "blocked/Selvano-v18" << folder << "blocked/Selvano-v18";
    QTest::newRow("subfolder is a file at the destination") << "DataFile"
                                                            << "Selvano-v18/Data"
                                                            << ""
                                                            << "Selvano-v18" << folder << "Selvano-v18/Data";
    const QString program = QStringLiteral("Selvano-v18/") + foldertools::programFile(kProgramName);
    QTest::newRow("file is a folder at the destination")
        << "DataFile"
        << "" << program + QStringLiteral("/inside") << "Selvano-v18" << file << program;
}

void TestInstallation::copyFailures()
{
    QFETCH(QString, sourceName);
    QFETCH(QString, fileInTheWay);
    QFETCH(QString, folderInTheWay);
    QFETCH(QString, destinationName);
    QFETCH(int, kind);
    QFETCH(QString, failedName);
    QTemporaryDir root;
    foldertools::makeApplicationFolder(root.filePath(QStringLiteral("DataFile")), kProgramName);
    if (!fileInTheWay.isEmpty())
        foldertools::writeFile(root.filePath(fileInTheWay), "in the way");
    if (!folderInTheWay.isEmpty())
        QDir().mkpath(root.filePath(folderInTheWay));

    // Both paths are joined to the temporary root, so failure.path is compared with the root
    // joined to the failed name.
    const CopyFailure failure = installation::copyFolder(root.filePath(sourceName), root.filePath(destinationName));

    QVERIFY(failure);
    QCOMPARE(int(failure.kind), kind);
    QCOMPARE(failure.path, root.filePath(failedName));
}

// Each row expects UTF-8 bytes ending in CR LF on every platform; on Windows forward slashes are
// written as backslashes.
void TestInstallation::pathFileHoldsDestinationAndCrLf_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QByteArray>("bytes");
#ifdef Q_OS_WIN
    QTest::newRow("plain") << "C:\\Program Files\\Selvano-v18" << QByteArray("C:\\Program Files\\Selvano-v18\r\n");
    QTest::newRow("accents in UTF-8") << "D:\\Société\\Selvano-v18"
                                      << QByteArray("D:\\Soci\xc3\xa9t\xc3\xa9\\Selvano-v18\r\n");
    QTest::newRow("slashes written the Windows way")
        << "D:/Gestion/Selvano-v18" << QByteArray("D:\\Gestion\\Selvano-v18\r\n");
#else
    QTest::newRow("plain") << "/opt/Selvano-v18" << QByteArray("/opt/Selvano-v18\r\n");
    QTest::newRow("accents in UTF-8") << "/home/société/Selvano-v18"
                                      << QByteArray("/home/soci\xc3\xa9t\xc3\xa9/Selvano-v18\r\n");
#endif
}

void TestInstallation::pathFileHoldsDestinationAndCrLf()
{
    QFETCH(QString, destination);
    QFETCH(QByteArray, bytes);
    QTemporaryDir root;
    const QString pathFile = root.filePath(QStringLiteral("PathFile.txt"));
    // A longer record from an earlier installation leaves nothing behind.
    foldertools::writeFile(pathFile, QByteArray(bytes.size() * 2, 'x'));
    // The old record is also read-only, so writePathFile has to replace it rather than just open
    // it for writing.
    QFile::setPermissions(pathFile, QFileDevice::ReadOwner);

    QVERIFY(installation::writePathFile(root.path(), destination));

    // The exact byte comparison catches any leftover 'x' from the longer record and a missing or
    // doubled line end.
    QCOMPARE(foldertools::readFile(pathFile), bytes);
}

void TestInstallation::pathFileInFolderThatCannotBeWritten()
{
    QTemporaryDir root;
    const QString notAFolder = root.filePath(QStringLiteral("file"));
    foldertools::writeFile(notAFolder, "a file");
    // A plain file standing where the folder should be makes the write fail, reported as false.
    QVERIFY(!installation::writePathFile(notAFolder, QStringLiteral("/opt/Selvano-v18")));
}

void TestInstallation::placesComeFromTheWorkingFolderAndTheUsersFolders()
{
    QTemporaryDir root;
    const QDir dir(root.path());
    const QString previousFolder = QDir::currentPath();
    const QByteArray previousHome = qgetenv("HOME");
    const QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
    // systemPlaces reads the working folder and the user's folders when it is called, so they are
    // redirected into the temporary root just around that call.
    QVERIFY(QDir::setCurrent(root.path()));
    qputenv("HOME", dir.filePath(QStringLiteral("home")).toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("home/.local/share")).toUtf8());

    const SetupPlaces places = systemPlaces();

    // Restored before any comparison, because a failing QCOMPARE returns from the test at once.
    QDir::setCurrent(previousFolder);
    qputenv("HOME", previousHome);
    qputenv("XDG_DATA_HOME", previousDataHome);
    // The source is DataFile inside the working folder, and PathFile's folder is the working
    // folder itself.
    QCOMPARE(QDir::fromNativeSeparators(places.sourceFolder), dir.filePath(QStringLiteral("DataFile")));
    QCOMPARE(QDir(places.pathFileFolder), dir);
#ifdef Q_OS_WIN
    // HOME does not move the Windows desktop, so it is compared with what QStandardPaths reports.
    QCOMPARE(places.shortcut.desktopFolder, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    // The program folder when this user may write to it, else the root of drive C.
    const QStringList destinations{
        qEnvironmentVariable("ProgramFiles") + QStringLiteral("\\Selvano-v18"), QStringLiteral("C:\\Selvano-v18")};
    QVERIFY2(destinations.contains(places.defaultDestination), qPrintable(places.defaultDestination));
#else
    // Through XDG_DATA_HOME the menu folder follows the redirected home.
    QCOMPARE(places.shortcut.menuFolder, dir.filePath(QStringLiteral("home/.local/share/applications")));
    // Only the ending is checked, since the default depends on which system folder exists on the
    // machine running the test.
    QVERIFY(places.defaultDestination.endsWith(QStringLiteral("/Selvano-v18")));
#endif
}

// No QApplication is needed: these tests create no widgets.
QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
