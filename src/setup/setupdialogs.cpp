/*
 * Shows the installer's messages, questions and folder chooser as modal Qt boxes over whichever
 * window is active, and turns Qt's button codes into the installer's own answers.
 */
#include "setup/setupdialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QWidget *activeParent()
{
    return QApplication::activeWindow();
}

} // namespace

void QtSetupDialogs::message(const QString &title, const QString &text)
{
    QMessageBox::information(activeParent(), title, text);
}

SetupDialogs::Answer QtSetupDialogs::askYesNoCancel(const QString &title, const QString &text)
{
    // Return alone must not overwrite an installation and its data.
    switch (QMessageBox::question(
        activeParent(), title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Cancel, and any code other than Yes or No, ends here, so only Yes lets a caller go on.
    default:
        return Answer::Cancel;
    }
}

QString QtSetupDialogs::chooseFolder(const QString &title)
{
    return QFileDialog::getExistingDirectory(activeParent(), title);
}
