/*
 * Tests the Linux desktop entry text and the launchers written from it. The fields and their
 * quoting are compared with expected strings, the written files are checked with
 * desktop-file-validate, and one test has gio launch the desktop launcher, then waits for a
 * launched.txt in the destination that holds the destination path. The helpers run the external
 * tools with time limits and return a message that is empty only on success. Tests that need gio
 * or desktop-file-validate fail, rather than skip, when those tools are missing.
 */
#include "foldertools.h"
#include "setup/desktopentry.h"
#include "setup/installation.h"
#include "setup/shortcut.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using installation::kProgramName;

namespace {

// Milliseconds; the QTRY macros poll this long for the launched program's file.
constexpr int kLaunchWait = 20000;
// Milliseconds given to desktop-file-validate before its run counts as failed.
constexpr int kToolWait = 30000;

// The key=value lines of an entry's one group, as written (escapes kept).
QMap<QString, QString> entryFields(const QString &text)
{
    QMap<QString, QString> fields;
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The first line is the group header, so it is skipped; the split has already dropped empty
    // lines, and a repeated key keeps its last value.
    for (const QString &line : lines.mid(1)) {
        // A line without '=' gives -1, so left(-1) and mid(0) both return the whole line, as key
        // and as value.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        fields.insert(line.left(equals), line.mid(equals + 1));
    }
    return fields;
}

QString readText(const QString &path)
{
    return QString::fromUtf8(foldertools::readFile(path));
}

// desktop-file-validate's findings on an entry file; empty when it has none.
QString validationFindings(const QString &path)
{
    QProcess validator;
    // Merged channels put the tool's stderr warnings into the same output as its stdout.
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start(QStringLiteral("desktop-file-validate"), {path});
    // Also false when the program cannot be started, so a missing tool gives this message rather
    // than an empty one.
    if (!validator.waitForFinished(kToolWait))
        return QStringLiteral("desktop-file-validate did not run (Debian package desktop-file-utils)");
    const QString output = QString::fromUtf8(validator.readAll()).trimmed();
    // A crash or nonzero exit marks the output as a refusal; a zero exit that still printed
    // warnings returns them, so the caller's emptiness check fails on warnings as well.
    if (validator.exitStatus() != QProcess::NormalExit || validator.exitCode() != 0)
        return QStringLiteral("refused: ") + output;
    return output;
}

} // namespace

class TestDesktopEntry : public QObject {
    Q_OBJECT
private slots:
    void entryFields();
    void quotedPaths_data();
    void quotedPaths();
    void shortcutLaunchesTheInstalledProgram_data();
    void shortcutLaunchesTheInstalledProgram();
    void shortcutThatCannotBeWritten();
};

void TestDesktopEntry::entryFields()
{
    const QString text = desktopentry::entryText(QStringLiteral("/opt/Selvano-v18/Selvano-v18"),
        QStringLiteral("/opt/Selvano-v18"), QStringLiteral("/opt/Selvano-v18/Selvano-v18.png"));
    QVERIFY(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
    const QMap<QString, QString> fields = ::entryFields(text);
    QCOMPARE(fields.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(fields.value(QStringLiteral("Name")), QStringLiteral("Selvano-v18"));
    QCOMPARE(fields.value(QStringLiteral("Comment")), QStringLiteral("Logiciel de gestion facturation réelle"));
    // Exec is quoted even for a path with no special characters, while Path is written bare.
    QCOMPARE(fields.value(QStringLiteral("Exec")), QStringLiteral("\"/opt/Selvano-v18/Selvano-v18\""));
    QCOMPARE(fields.value(QStringLiteral("Path")), QStringLiteral("/opt/Selvano-v18"));
    QCOMPARE(fields.value(QStringLiteral("Icon")), QStringLiteral("/opt/Selvano-v18/Selvano-v18.png"));
    QCOMPARE(fields.value(QStringLiteral("Terminal")), QStringLiteral("false"));
}

// The expected values are the text of the entry file, with every backslash doubled again in the
// C++ literals. Inside the quoted Exec, $, ` and " get a quoting backslash that string escaping
// then doubles, so the file has two backslashes before each. Path gets only string escaping: one
// backslash becomes two, against four in Exec. A percent in Exec is doubled so it is not read as a
// field code, and stays single in Path.
void TestDesktopEntry::quotedPaths_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("path");
    QTest::newRow("spaces and accents") << "/home/ali/Mes logiciels/Société"
                                        << "\"/home/ali/Mes logiciels/Société/prog\""
                                        << "/home/ali/Mes logiciels/Société";
    QTest::newRow("shell characters") << "/a$b`c\"d"
                                      << "\"/a\\\\$b\\\\`c\\\\\"d/prog\""
                                      << "/a$b`c\"d";
    QTest::newRow("backslash") << "/a\\b"
                               << "\"/a\\\\\\\\b/prog\""
                               << "/a\\\\b";
    QTest::newRow("percent is no field code") << "/100%"
                                              << "\"/100%%/prog\""
                                              << "/100%";
}

// Quoting follows the desktop entry rules, which desktop-file-validate checks.
void TestDesktopEntry::quotedPaths()
{
    QFETCH(QString, folder);
    QFETCH(QString, exec);
    QFETCH(QString, path);
    const QString text
        = desktopentry::entryText(folder + QStringLiteral("/prog"), folder, folder + QStringLiteral("/prog.png"));
    const QMap<QString, QString> fields = ::entryFields(text);
    QCOMPARE(fields.value(QStringLiteral("Exec")), exec);
    QCOMPARE(fields.value(QStringLiteral("Path")), path);

    QTemporaryDir root;
    // The file name is the program name plus kFileSuffix, rebuilt on the next line, so validation
    // reads exactly what writeEntry wrote.
    QVERIFY(desktopentry::writeEntry(root.path(), kProgramName, text, false));
    const QString findings = validationFindings(root.filePath(kProgramName + desktopentry::kFileSuffix));
    QVERIFY2(findings.isEmpty(), qPrintable(findings));
}

void TestDesktopEntry::shortcutLaunchesTheInstalledProgram_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::newRow("plain") << "Selvano-v18";
    // The second row nests the program folder under spaces, quotes, a dollar, backticks, a
    // backslash and an accent, so the launcher has to undo every quoting and escaping step to find
    // the program.
    QTest::newRow("spaces, quotes and shell characters") << "Mes \"logiciels\" $HOME `x` \\ é/Selvano-v18";
}

// The launchers are read by a real launcher (GLib's), which must start the installed program in
// its own folder.
void TestDesktopEntry::shortcutLaunchesTheInstalledProgram()
{
    QFETCH(QString, folderName);
    QTemporaryDir root;
    const QString destination = root.filePath(folderName);
    foldertools::makeApplicationFolder(destination, kProgramName);
    const ShortcutPlaces places{
        root.filePath(QStringLiteral("home/Bureau")), root.filePath(QStringLiteral("home/.local/share/applications"))};

    QVERIFY(createDesktopShortcut(destination, places));

    const QString onDesktop = QDir(places.desktopFolder).filePath(QStringLiteral("Selvano-v18.desktop"));
    const QString inMenu = QDir(places.menuFolder).filePath(QStringLiteral("Selvano-v18.desktop"));
    // Desktop and menu launchers must hold the same text; only the desktop copy is executable.
    QCOMPARE(readText(onDesktop), readText(inMenu));
    QVERIFY(QFileInfo(onDesktop).isExecutable());
    QVERIFY(!QFileInfo(inMenu).isExecutable());
    const QString findings = validationFindings(onDesktop);
    QVERIFY2(findings.isEmpty(), qPrintable(findings));
    // The icon written into the application folder must load as an image and be square.
    const QImage icon(QDir(destination).filePath(QStringLiteral("Selvano-v18.png")));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.width(), icon.height());

    QVERIFY2(
        !QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty(), "gio (Debian libglib2.0-bin) is missing");
    // The program's file may appear after gio returns, so it is polled for below.
    QCOMPARE(QProcess::execute(QStringLiteral("gio"), {QStringLiteral("launch"), onDesktop}), 0);
    const QString launched = QDir(destination).filePath(QStringLiteral("launched.txt"));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(launched), kLaunchWait);
    // Trimmed of its line end, the file must hold the destination itself, which shows the program
    // was started with Path as its working folder.
    QTRY_COMPARE_WITH_TIMEOUT(readText(launched).trimmed(), destination, kLaunchWait);
}

void TestDesktopEntry::shortcutThatCannotBeWritten()
{
    QTemporaryDir root;
    const QString destination = root.filePath(kProgramName);
    foldertools::makeApplicationFolder(destination, kProgramName);
    // A file standing at the desktop folder's path means no desktop launcher can be written there,
    // so createDesktopShortcut must return false.
    const QString notAFolder = root.filePath(QStringLiteral("Desktop"));
    foldertools::writeFile(notAFolder, "a file where the desktop should be");
    const ShortcutPlaces places{notAFolder, root.filePath(QStringLiteral("applications"))};

    QVERIFY(!createDesktopShortcut(destination, places));
    // The menu entry is still made.
    QVERIFY(QFileInfo::exists(QDir(places.menuFolder).filePath(QStringLiteral("Selvano-v18.desktop"))));
}

QTEST_MAIN(TestDesktopEntry)
#include "tst_desktopentry.moc"
