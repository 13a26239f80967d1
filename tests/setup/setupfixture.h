#pragma once

#include "foldertools.h"
#include "scripteddialogs.h"
#include "setup/setupplaces.h"
#include "setup/setupwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The installer's window on a computer made in a temporary folder, for the tests that drive it.
namespace setupfixture {

using Answer = SetupDialogs::Answer;
using Shown = ScriptedSetupDialogs::Shown;

inline const QString kProgramName = QStringLiteral("Selvano-v18");
inline const Shown kFinished{QString(), QStringLiteral("Installation terminée!")};
constexpr char16_t kFirstNonAscii = 128;

// An installer's surroundings in a temporary folder: "DataFile" in its working folder, a home
// with a desktop and a menu, and a folder for programs.
struct Computer {
    QTemporaryDir root;
    SetupPlaces places;

    Computer()
    {
        const QDir dir(root.path());
        places.pathFileFolder = dir.filePath(QStringLiteral("setup"));
        places.sourceFolder = dir.filePath(QStringLiteral("setup/DataFile"));
        places.defaultDestination = dir.filePath(QStringLiteral("opt/Selvano-v18"));
        places.shortcut.desktopFolder = dir.filePath(QStringLiteral("home/Bureau"));
        places.shortcut.menuFolder = dir.filePath(QStringLiteral("home/.local/share/applications"));
        foldertools::makeApplicationFolder(places.sourceFolder, kProgramName);
    }

    QString path(const QString &relative) const { return QDir(root.path()).filePath(relative); }
    QString pathFile() const { return QDir(places.pathFileFolder).filePath(QStringLiteral("PathFile.txt")); }
};

struct Window {
    ScriptedSetupDialogs dialogs;
    SetupWindow window;

    explicit Window(const SetupPlaces &places)
        : window(dialogs, places)
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            QTest::qFail("the installer's window was not shown", __FILE__, __LINE__);
    }

    template <typename T> T *find(const QString &name) const { return window.findChild<T *>(name); }
    QLineEdit *destinationEdit() const { return find<QLineEdit>(QStringLiteral("destinationEdit")); }
    QPushButton *installButton() const { return find<QPushButton>(QStringLiteral("installButton")); }
    QPushButton *chooseFolderButton() const { return find<QPushButton>(QStringLiteral("chooseFolderButton")); }
    QLabel *statusLabel() const { return find<QLabel>(QStringLiteral("statusLabel")); }
    QProgressBar *progressBar() const { return find<QProgressBar>(QStringLiteral("progressBar")); }

    // Typed key by key; an accented letter comes as the text of its key, as a keyboard sends it.
    void typeDestination(const QString &text)
    {
        destinationEdit()->clear();
        for (const QChar c : text) {
            if (c.unicode() < kFirstNonAscii)
                QTest::keyClick(destinationEdit(), c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, destinationEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    void clickInstall() { QTest::mouseClick(installButton(), Qt::LeftButton); }
    bool buttonsEnabled() const { return installButton()->isEnabled() && chooseFolderButton()->isEnabled(); }
};

// The question asked before installing over an existing folder.
inline Shown overwriteQuestion(const QString &destination)
{
    return {QStringLiteral("Dossier existant"),
        QStringLiteral("ATTENTION, le dossier (") + destination
            + QStringLiteral(") existe : les fichiers du programme seront remplacés, les données du dossier Data "
                             "seront conservées. Voulez-vous continuer?")};
}

} // namespace setupfixture
