#pragma once

#include <QString>

// Every message box, question and folder chooser of the installer goes through here, so tests can
// answer them and check what the user was told.
class SetupDialogs {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~SetupDialogs() = default;
    virtual void message(const QString &title, const QString &text) = 0;
    virtual Answer askYesNoCancel(const QString &title, const QString &text) = 0;
    // The chosen folder; empty when cancelled.
    virtual QString chooseFolder(const QString &title) = 0;
};

// Boxes and the folder chooser on screen, over the installer's window.
class QtSetupDialogs : public SetupDialogs {
public:
    void message(const QString &title, const QString &text) override;
    Answer askYesNoCancel(const QString &title, const QString &text) override;
    QString chooseFolder(const QString &title) override;
};
