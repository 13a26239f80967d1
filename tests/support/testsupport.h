#pragma once

#include "common/dialogs.h"
#include "storage/database.h"

#include <QList>
#include <QProcess>
#include <QQueue>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <variant>

// A row's date as the text yyyymmdd, written apart from the program's own calendar key so a test
// selects a period its own way: "... where " ISO_DAY " between ? and ?", {isoDay(from), isoDay(to)}.
#define ISO_DAY "(substr(DateDoc,7,4)||substr(DateDoc,4,2)||substr(DateDoc,1,2))"
// A dd/mm/yyyy date as yyyymmdd.
QString isoDay(const QString &date);

// Stands in for the dialogs: records what the user would have been shown, answers the
// questions the test scripted, and fails the test on any question it was not told about.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        QString kind; // "message", "yesno", "yesnocancel", "input", "folder", "printer", "save"
        QString title;
        QString text;
        // What a message told, which its icon shows; questions and choosers leave it as it is.
        MessageKind messageKind = MessageKind::Information;
    };

    void message(MessageKind kind, const QString &title, const QString &text) override;
    bool askYesNo(const QString &title, const QString &text) override;
    Answer askYesNoCancel(const QString &title, const QString &text) override;
    QString input(const QString &title, const QString &prompt, const QString &defaultText) override;
    QString chooseFolder(const QString &title) override;

    void answerYesNo(bool yes) { m_answers.enqueue(yes); }
    void answerYesNoCancel(Answer answer) { m_answers.enqueue(answer); }
    void answerInput(const QString &text) { m_answers.enqueue(Text{text}); }
    void answerFolder(const QString &folder) { m_answers.enqueue(Text{folder}); }

    QList<Shown> shown;
    // The messages shown, each as "title|text".
    QStringList messages() const;
    bool allAnswersUsed() const { return m_answers.isEmpty(); }
    void clear()
    {
        shown.clear();
        m_answers.clear();
    }

private:
    struct Text {
        QString value;
    };
    struct PrintTo {
        QString pdfPath;
    };
    using Scripted = std::variant<bool, Answer, Text, PrintTo>;
    template <typename T> T take(const char *kind, T fallback);
    QQueue<Scripted> m_answers;

public:
    // A printer choice is shown with its title; a save dialog with its title and proposed path.
    bool choosePrinter(QPrinter &printer, const QString &title) override;
    QString chooseSaveFile(const QString &title, const QString &proposedPath, const QString &filter) override;
    bool openWithDesktop(const QString &path) override;

    // The next printer chosen prints to this PDF file; an empty path cancels the dialog.
    void answerPrinter(const QString &pdfPath) { m_answers.enqueue(PrintTo{pdfPath}); }
    // The next save dialog returns this path; an empty path cancels it.
    void answerSaveFile(const QString &path) { m_answers.enqueue(Text{path}); }
    // Files are never opened: their URLs are recorded, and the desktop answers desktopCanOpen.
    QList<QUrl> openedUrls;
    bool desktopCanOpen = true;
};

// A fresh Data folder made from the schema in a temporary folder, with the thirteen connections
// open and the scripted dialogs installed; everything is undone when it goes.
class TestDatabase {
public:
    explicit TestDatabase(int busyTimeoutMs = 200);
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    QString dataFolder() const;
    QString folder() const { return m_dir.path(); }
    ScriptedDialogs dialogs;

private:
    QTemporaryDir m_dir;
    Dialogs *m_previousDialogs = nullptr;
};

// Makes a Data folder from the schema; fails the test when it cannot.
bool makeDataFolder(const QString &dataFolder);
// Removes one database file of a Data folder, or replaces it with a file that is not a database.
enum class Breakage { Missing, NotADatabase };
bool breakDatabaseFile(const QString &dataFolder, const QString &baseName, Breakage breakage);
// Another program holding a lock on one file of a Data folder until it is destroyed (or, with
// holdMs, for that long). Write: others read but cannot write; Exclusive: others can do neither;
// Read: others may write but never commit. Churn: no lock held, but a program busy committing
// batches of rows to a table "churn" of its own until it is stopped.
enum class LockKind { Write, Exclusive, Read, Churn };
class LockHolder {
public:
    LockHolder(const QString &dataFolder, Db::Connection connection, LockKind kind, int holdMs = 0);
    ~LockHolder();
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;
    // True once the other program holds its lock.
    bool isLocked() const { return m_locked; }
    void release();

private:
    QProcess m_process;
    bool m_locked = false;
};

// Runs a change from another program, as a second copy of the program or a tool would; fails
// the test when it is refused.
void execElsewhere(const QString &dataFolder, Db::Connection connection, const QString &statement);
// Runs a change and fails the test when it is refused.
void exec(Db::Connection connection, const char *sql, SqlValues values = {});
// Every row of a query, each column as text.
QList<QStringList> readRows(Db::Connection connection, const char *sql, SqlValues values = {});

class QLabel;
class QWidget;
// The label showing a value (a total, a stock) that a person finds by its caption: a caption
// label naming it as buddy, or the title of its group; nullptr when there is none.
QLabel *valueByCaption(const QWidget *window, const QString &caption);
// What a screen reader reads as a widget's name.
QString accessibleName(QWidget *widget);

class ModuleWindow;
// True when a module window's tabs take the whole window, the window's colour showing only as an
// even margin around them.
bool tabsFillTheWindow(const ModuleWindow &window);

// The input fields of a window that a person (or a screen reader) could not find by a caption:
// neither a label naming them as buddy nor an accessible name. Their object names are returned.
QStringList unlabelledFields(const QWidget *window);
