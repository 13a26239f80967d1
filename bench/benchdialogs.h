#pragma once

#include "common/dialogs.h"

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
    bool choosePrinter(QPrinter &, const QString &title) override
    {
        note(title, {});
        return false;
    }
    QString chooseSaveFile(const QString &title, const QString &, const QString &) override
    {
        note(title, {});
        return {};
    }
    bool openWithDesktop(const QString &path) override
    {
        note(path, {});
        return false;
    }

    QStringList shown;

private:
    void note(const QString &title, const QString &text) { shown << title + QStringLiteral(": ") + text; }
};
