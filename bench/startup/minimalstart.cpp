// The start-up the program is compared with: a minimal Qt program that opens the thirteen files
// of the Data folder in its working folder (each checked with a first read), reads the parameter
// row and shows an empty window.
#include "storage/database.h"
#include "storage/directconnection.h"

#include <QApplication>
#include <QDir>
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
    QWidget window;
    window.setWindowTitle(QStringLiteral("Selvano"));
    window.resize(640, 330);
    window.show();
    return app.exec();
}
