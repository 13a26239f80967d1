// The start-up the program is compared with: a minimal Qt program that opens the thirteen files
// of the Data folder in its working folder (each checked with a first read), reads the parameter
// row and shows the login window made by hand: the same controls at the same places, with the
// same texts, font and banner, as bare widgets without layouts, translations or connections.
#include "shell/banners.h"
#include "storage/database.h"
#include "storage/directconnection.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <memory>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    std::vector<std::unique_ptr<DirectConnection>> files;
    for (const DatabaseFile &file : databaseFiles()) {
        files.push_back(
            std::make_unique<DirectConnection>(QDir::current().filePath(QStringLiteral("Data/")
                                                   + QString::fromLatin1(file.baseName) + QStringLiteral(".db")),
                DirectConnection::Mode::ReadWrite));
        if (!files.back()->isOpen())
            return 1;
    }
    DirectStatement parameters = files.back()->prepare("select * from FParam");
    while (parameters.next()) { }

    QFont font;
    font.setFamilies({QStringLiteral("arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(8);
    QApplication::setFont(font);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Selvano v.18 (Logiciel de gestion commerciale - Mai 2023)"));
    window.resize(640, 330);
    window.move(QGuiApplication::primaryScreen()->geometry().center() - window.rect().center());
    auto *banner = new QLabel(&window);
    banner->setPixmap(paintLogin());
    const int h = banner->pixmap().height();
    banner->setGeometry(0, 0, banner->pixmap().width(), h);
    auto *frame = new QFrame(&window);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(5, h, 630, 50);
    auto *code = new QLineEdit(&window);
    code->setGeometry(120, h + 20, 100, 20);
    code->setEchoMode(QLineEdit::Password);
    (new QLabel(QStringLiteral("Code d'accès :"), &window))->setGeometry(20, h + 20, 100, 20);
    (new QPushButton(QStringLiteral("Valider"), &window))->setGeometry(230, h + 15, 100, 30);
    (new QPushButton(QStringLiteral("Annuler"), &window))->setGeometry(350, h + 15, 100, 30);
    (new QPushButton(QStringLiteral("Modifier le mot de passe"), &window))->setGeometry(470, h + 15, 150, 30);
    code->setFocus();
    window.show();
    return app.exec();
}
