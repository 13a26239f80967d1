#pragma once

#include <QString>

class QPrinter;

// What a message tells, which its box's icon shows: news, a refusal the user can put right, or a
// failure.
enum class MessageKind { Information, Warning, Critical };

// Every message box, question, input box and folder chooser of the program goes through here,
// so tests can answer them and check what the user was told.
class Dialogs {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Dialogs() = default;
    virtual void message(MessageKind kind, const QString &title, const QString &text) = 0;
    virtual bool askYesNo(const QString &title, const QString &text) = 0;
    virtual Answer askYesNoCancel(const QString &title, const QString &text) = 0;
    // The typed text; empty when the box is cancelled.
    virtual QString input(const QString &title, const QString &prompt, const QString &defaultText) = 0;
    // The chosen folder; empty when cancelled.
    virtual QString chooseFolder(const QString &title) = 0;
    // Lets the user pick a printer, or a PDF file, for the given printer; false when cancelled.
    virtual bool choosePrinter(QPrinter &printer, const QString &title) = 0;
    // The file to write, starting from the proposed path; empty when cancelled.
    virtual QString chooseSaveFile(const QString &title, const QString &proposedPath, const QString &filter) = 0;
    // Opens a file with the desktop's default application; false when none could open it.
    virtual bool openWithDesktop(const QString &path) = 0;
};

Dialogs &dialogs();
// Installs the dialogs in use and returns the previous ones (not owned).
Dialogs *setDialogs(Dialogs *replacement);

// Message boxes, question boxes and dialogs on screen.
class QtDialogs : public Dialogs {
public:
    void message(MessageKind kind, const QString &title, const QString &text) override;
    bool askYesNo(const QString &title, const QString &text) override;
    Answer askYesNoCancel(const QString &title, const QString &text) override;
    QString input(const QString &title, const QString &prompt, const QString &defaultText) override;
    QString chooseFolder(const QString &title) override;
    bool choosePrinter(QPrinter &printer, const QString &title) override;
    QString chooseSaveFile(const QString &title, const QString &proposedPath, const QString &filter) override;
    bool openWithDesktop(const QString &path) override;
};

// Sends every refused statement to an "Erreur" box, a failure's.
void reportStatementErrorsInDialogs();
