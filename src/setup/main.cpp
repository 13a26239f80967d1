/*
 * Starts the installer with a French locale and Qt's French texts for the standard boxes, then
 * shows one window, given on-screen dialogs and this computer's places, until the event loop ends.
 */
#include "setup/setupdialogs.h"
#include "setup/setupplaces.h"
#include "setup/setupwindow.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Qt's own French texts, so the question boxes read Oui, Non, Annuler.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Kept alive until exec returns, since Qt keeps only a pointer to it; a failed load leaves
    // Qt's default texts.
    QTranslator translator;
    if (translator.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);
    QtSetupDialogs dialogs;
    SetupWindow window(dialogs, systemPlaces());
    window.show();
    return app.exec();
}
