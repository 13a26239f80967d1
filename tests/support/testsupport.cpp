/*
 * Test doubles and helpers around the program's storage and windows. ScriptedDialogs stands in for
 * every dialog: the test enqueues answers in the order the code will ask, each box is recorded in
 * `shown`, and a question with no matching answer fails the test. TestDatabase builds a Data
 * folder from the schema inside a temporary folder, opens the connections and installs its
 * ScriptedDialogs, undoing both when destroyed. LockHolder and execElsewhere start a separate
 * helper program on the same files, to hold a lock or run a statement from outside. The remaining
 * functions read rows as text, find captioned values and fields, and check a module window's
 * layout.
 */
#include "testsupport.h"

#include "common/modulewindow.h"
#include "common/tabrows.h"
#include "datafolder.h"
#include "driving.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QSet>
#include <QTest>
#include <QTextEdit>

template <typename T> T ScriptedDialogs::take(const char *kind, T fallback)
{
    // Answers are consumed strictly in queue order, so an answer of another type at the head fails
    // the test instead of being skipped; e.g. answerYesNo(true) followed by an input box reaches
    // this branch with T = Text. Every caller appends to `shown` before calling take, so
    // shown.last() is the box being asked.
    if (m_answers.isEmpty() || !std::holds_alternative<T>(m_answers.head())) {
        const QString text
            = QStringLiteral("unscripted %1: %2 / %3").arg(QLatin1String(kind), shown.last().title, shown.last().text);
        QTest::qFail(qPrintable(text), __FILE__, __LINE__);
        // qFail only records the failure, and the caller still needs a value, so the fallback
        // (false, Cancel or an empty text) acts as a cancelled dialog.
        return fallback;
    }
    // Dequeuing means each scripted answer serves exactly one question.
    return std::get<T>(m_answers.dequeue());
}

void ScriptedDialogs::message(MessageKind kind, const QString &title, const QString &text)
{
    // Messages are only recorded; they never consume a scripted answer.
    shown.append({QStringLiteral("message"), title, text, kind});
}

bool ScriptedDialogs::askYesNo(const QString &title, const QString &text)
{
    shown.append({QStringLiteral("yesno"), title, text});
    return take<bool>("yes/no question", false);
}

Dialogs::Answer ScriptedDialogs::askYesNoCancel(const QString &title, const QString &text)
{
    shown.append({QStringLiteral("yesnocancel"), title, text});
    return take<Answer>("yes/no/cancel question", Answer::Cancel);
}

QString ScriptedDialogs::input(const QString &title, const QString &prompt, const QString &)
{
    shown.append({QStringLiteral("input"), title, prompt});
    // Input boxes, folder choosers and save dialogs all take a Text, so answerInput, answerFolder
    // and answerSaveFile are interchangeable and only queue order decides which box gets which.
    // The default text is ignored.
    return take<Text>("input box", Text{}).value;
}

QString ScriptedDialogs::chooseFolder(const QString &title)
{
    shown.append({QStringLiteral("folder"), title, QString()});
    return take<Text>("folder chooser", Text{}).value;
}

QStringList ScriptedDialogs::messages() const
{
    QStringList result;
    for (const Shown &box : shown) {
        // Only messages are listed, in the order shown; questions and choosers are left out.
        if (box.kind == QLatin1String("message"))
            result << box.title + QLatin1Char('|') + box.text;
    }
    return result;
}

bool makeDataFolder(const QString &dataFolder)
{
    QString error;
    if (!createDataFolder(QStringLiteral(SELVANO_SCHEMA_DIR), dataFolder, ExistingFiles::Refuse, &error)) {
        // The creation error becomes the failure text, and false lets the caller stop.
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
        return false;
    }
    return true;
}

TestDatabase::TestDatabase(int busyTimeoutMs)
{
    // The folder is made first because the connections are opened on the files it creates; a
    // failure fails the test but construction carries on.
    makeDataFolder(dataFolder());
    const QString failed = openDatabases(dataFolder(), busyTimeoutMs);
    if (!failed.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("cannot open ") + failed), __FILE__, __LINE__);
    // The replaced dialogs are kept so the destructor can put them back, and they are swapped
    // before statement errors are routed to the dialogs.
    m_previousDialogs = setDialogs(&dialogs);
    reportStatementErrorsInDialogs();
}

TestDatabase::~TestDatabase()
{
    // Connections close before the previous dialogs return; m_dir, destroyed after this body, then
    // removes the folder.
    closeDatabases();
    setDialogs(m_previousDialogs);
}

QString TestDatabase::dataFolder() const
{
    // The Data subfolder of the temporary folder.
    return QDir(m_dir.path()).filePath(QStringLiteral("Data"));
}

bool breakDatabaseFile(const QString &dataFolder, const QString &baseName, Breakage breakage)
{
    const QString path = QDir(dataFolder).filePath(baseName + QStringLiteral(".db"));
    // The file must exist: when it cannot be removed, false is returned and nothing is written.
    if (!QFile::remove(path))
        return false;
    if (breakage == Breakage::Missing)
        return true;
    QFile broken(path);
    // The file is recreated holding plain text; true only when both the open and a non-empty write
    // succeed.
    return broken.open(QIODevice::WriteOnly) && broken.write("This is a text file, not a database.\n") > 0;
}

LockHolder::LockHolder(const QString &dataFolder, Db::Connection connection, LockKind kind, int holdMs)
{
    // Indexed by int(kind), so this order must match LockKind: Write, Exclusive, Read, Churn.
    static const char *const modes[] = {"write", "exclusive", "read", "churn"};
    QStringList arguments{dataFolder, QString::number(int(connection)), QLatin1String(modes[int(kind)])};
    // A holdMs of 0 or less passes no duration, and the helper then holds until it is killed.
    if (holdMs > 0)
        arguments << QString::number(holdMs);
    m_process.start(QStringLiteral(SELVANO_LOCK_HOLDER), arguments);
    constexpr int startMs = 10000;
    // The helper must print a first line reading locked within ten seconds; on a timeout or any
    // other line m_locked stays false and the test fails.
    m_locked = m_process.waitForReadyRead(startMs) && m_process.readLine().trimmed() == "locked";
    if (!m_locked)
        QTest::qFail("the lock holder did not take its lock", __FILE__, __LINE__);
}

void execElsewhere(const QString &dataFolder, Db::Connection connection, const QString &statement)
{
    QProcess program;
    // The same helper program, run with the mode run and the statement as its last argument.
    program.start(QStringLiteral(SELVANO_LOCK_HOLDER),
        {dataFolder, QString::number(int(connection)), QStringLiteral("run"), statement});
    constexpr int runMs = 30000;
    // Success needs the helper to finish within thirty seconds, exit normally and return code 0.
    if (!program.waitForFinished(runMs) || program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        QTest::qFail("the other program's statement was refused", __FILE__, __LINE__);
}

LockHolder::~LockHolder()
{
    release();
}

void LockHolder::release()
{
    // Only a running helper is killed and waited for, so release may be called explicitly and
    // again by the destructor.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
    m_locked = false;
}

void exec(Db::Connection connection, const char *sql, SqlValues values)
{
    // The statement text itself is the failure message.
    if (!runUpdate(connection, sql, values))
        QTest::qFail(sql, __FILE__, __LINE__);
}

QList<QStringList> readRows(Db::Connection connection, const char *sql, SqlValues values)
{
    QList<QStringList> rows;
    Query query = runQuery(connection, sql, values);
    // Each row becomes a list with one text per column in select order; no rows gives an empty
    // list.
    while (query.next()) {
        QStringList row;
        for (int c = 0; c < query.columnCount(); ++c)
            row << query.text(c);
        rows << row;
    }
    return rows;
}

QLabel *valueByCaption(const QWidget *window, const QString &caption)
{
    // A caption label whose buddy is itself a QLabel yields that buddy; otherwise a label whose
    // accessible description equals the caption is the value itself. The first match in
    // findChildren order wins.
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text() == caption && qobject_cast<QLabel *>(label->buddy()))
            return static_cast<QLabel *>(label->buddy());
        if (label->accessibleDescription() == caption)
            return label;
    }
    return nullptr;
}

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    // An empty name when the widget has no accessible interface.
    return face ? face->text(QAccessible::Name) : QString();
}

QStringList unlabelledFields(const QWidget *window)
{
    QSet<const QWidget *> labelled;
    // Any widget named as some label's buddy counts as captioned; other fields need a non-empty
    // accessible name.
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy())
            labelled.insert(label->buddy());
    }
    QStringList missing;
    const auto check = [&](const QWidget *field) {
        if (!labelled.contains(field) && field->accessibleName().isEmpty())
            missing << field->objectName();
    };
    for (const QLineEdit *field : window->findChildren<QLineEdit *>()) {
        // The line edit inside an editable drop-down is reached through the drop-down.
        if (!qobject_cast<const QComboBox *>(field->parentWidget())
            && !qobject_cast<const QAbstractSpinBox *>(field->parentWidget()))
            check(field);
    }
    // Drop-downs, spin boxes and text edits are checked whole; a field without an object name is
    // reported as an empty string.
    for (const QComboBox *field : window->findChildren<QComboBox *>())
        check(field);
    for (const QAbstractSpinBox *field : window->findChildren<QAbstractSpinBox *>())
        check(field);
    for (const QTextEdit *field : window->findChildren<QTextEdit *>())
        check(field);
    return missing;
}

bool ScriptedDialogs::choosePrinter(QPrinter &printer, const QString &title)
{
    shown.append({QStringLiteral("printer"), title, QString()});
    // An empty PDF path, the fallback after an unscripted dialog included, cancels and leaves the
    // printer untouched.
    const QString path = take<PrintTo>("printer choice", PrintTo{}).pdfPath;
    if (path.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return true;
}

QString ScriptedDialogs::chooseSaveFile(const QString &title, const QString &proposedPath, const QString &)
{
    shown.append({QStringLiteral("save"), title, proposedPath});
    return take<Text>("save dialog", Text{}).value;
}

bool ScriptedDialogs::openWithDesktop(const QString &path)
{
    // Nothing is opened: the URL is recorded and desktopCanOpen is the answer.
    openedUrls.append(QUrl::fromLocalFile(path));
    return desktopCanOpen;
}

QString isoDay(const QString &date)
{
    // Positions assume dd/mm/yyyy: 25/12/2024 gives "2024" + "12" + "25" = "20241225", the form
    // ISO_DAY builds in SQL. Other lengths are cut without checks.
    return date.mid(6, 4) + date.mid(3, 2) + date.left(2);
}

bool tabsFillTheWindow(const ModuleWindow &window)
{
    constexpr int margin = 10;
    const QRect rows = window.tabRows->geometry();
    const QRect pages = window.tabs->geometry();
    // The tab rows sit at the margin and span the width less two margins; the pages share their
    // left edge and width, start no lower than just under the rows, and end one margin above the
    // bottom. Since bottom() is top + height - 1, a 400-pixel-high window needs pages.bottom() =
    // 400 - 10 - 1 = 389.
    return rows.topLeft() == QPoint(margin, margin) && rows.width() == window.width() - 2 * margin
        && pages.left() == margin && pages.width() == rows.width() && pages.top() <= rows.bottom() + 1
        && pages.bottom() == window.height() - margin - 1;
}
