#pragma once

#include "common/dialogs.h"

#include <QPrinter>
#include <QStringList>

// Stands in for the message boxes while measuring: nothing may wait for a person. Every box
// the program would have shown is kept, so the run can report it; questions are answered No.
class BenchDialogs : public Dialogs {
public:
    void message(MessageKind, const QString &title, const QString &text) override { note(title, text); }
    bool askYesNo(const QString &title, const QString &text) override
    {
        note(title, text);
        return false;
    }
    Answer askYesNoCancel(const QString &title, const QString &text) override
    {
        note(title, text);
        return Answer::No;
    }
    QString input(const QString &title, const QString &prompt, const QString &) override
    {
        note(title, prompt);
        return {};
    }
    QString chooseFolder(const QString &title) override
    {
        note(title, {});
        return {};
    }
    // A PDF file chosen as the printer when `printTo` is set, as a person picks "print to file".
    bool choosePrinter(QPrinter &printer, const QString &title) override
    {
        if (printTo.isEmpty()) {
            note(title, {});
            return false;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printTo);
        return true;
    }
    // `saveTo` when it is set.
    QString chooseSaveFile(const QString &title, const QString &, const QString &) override
    {
        if (saveTo.isEmpty())
            note(title, {});
        return saveTo;
    }
    bool openWithDesktop(const QString &path) override
    {
        note(path, {});
        return false;
    }

    QStringList shown;
    QString printTo;
    QString saveTo;

private:
    void note(const QString &title, const QString &text) { shown << title + QStringLiteral(": ") + text; }
};
