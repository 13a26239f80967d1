/*
 * Routes every dialog the program shows through one replaceable Dialogs object: dialogs() returns
 * the one installed by setDialogs, or else a QtDialogs made on first use. QtDialogs parents each
 * box on the application's active window, and reports a cancelled box as an empty text, false or
 * Cancel. reportStatementErrorsInDialogs and reportOutcome call dialogs() at the moment they
 * report, so a replacement installed for tests receives their messages.
 */
#include "common/dialogs.h"
#include "common/outcome.h"

#include "storage/database.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QUrl>

namespace {

QWidget *activeParent()
{
    return QApplication::activeWindow();
}

QtDialogs &screenDialogs()
{
    static QtDialogs instance;
    return instance;
}

// Not owned here. Null falls back to the screen dialogs, so setDialogs(nullptr) restores them.
Dialogs *current = nullptr;

} // namespace

Dialogs &dialogs()
{
    return current ? *current : screenDialogs();
}

Dialogs *setDialogs(Dialogs *replacement)
{
    return std::exchange(current, replacement);
}

void QtDialogs::message(MessageKind kind, const QString &title, const QString &text)
{
    switch (kind) {
    case MessageKind::Information:
        QMessageBox::information(activeParent(), title, text);
        return;
    case MessageKind::Warning:
        QMessageBox::warning(activeParent(), title, text);
        return;
    case MessageKind::Critical:
        QMessageBox::critical(activeParent(), title, text);
        return;
    }
}

bool QtDialogs::askYesNo(const QString &title, const QString &text)
{
    return QMessageBox::question(activeParent(), title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Dialogs::Answer QtDialogs::askYesNoCancel(const QString &title, const QString &text)
{
    switch (
        QMessageBox::question(activeParent(), title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        // Any result other than Yes or No counts as Cancel.
        return Answer::Cancel;
    }
}

QString QtDialogs::input(const QString &title, const QString &prompt, const QString &defaultText)
{
    bool accepted = false;
    const QString text
        = QInputDialog::getText(activeParent(), title, prompt, QLineEdit::Normal, defaultText, &accepted);
    // A cancelled box gives an empty text even when a default text was shown.
    return accepted ? text : QString();
}

QString QtDialogs::chooseFolder(const QString &title)
{
    return QFileDialog::getExistingDirectory(activeParent(), title);
}

void reportStatementErrorsInDialogs()
{
    // The lambda looks up dialogs() on each error, so it follows later setDialogs calls.
    setStatementErrorHandler(
        [](const QString &text) { dialogs().message(MessageKind::Critical, QStringLiteral("Erreur"), text); });
}

bool QtDialogs::choosePrinter(QPrinter &printer, const QString &title)
{
    QPrintDialog dialog(&printer, activeParent());
    dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

QString QtDialogs::chooseSaveFile(const QString &title, const QString &proposedPath, const QString &filter)
{
    return QFileDialog::getSaveFileName(activeParent(), title, proposedPath, filter);
}

bool QtDialogs::openWithDesktop(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool reportOutcome(const Outcome &outcome)
{
    // Only a refused outcome shows a box. The returned value comes from isDone alone.
    if (outcome.isRefused())
        dialogs().message(MessageKind::Warning, outcome.title(), outcome.message());
    return outcome.isDone();
}
