#include "benchcontext.h"
#include "common/screenfonts.h"
#include "common/sharedvalues.h"
#include "entries.h"
#include "masterdata/partnerpage.h"
#include "masterdata/productpage.h"
#include "masterdata/tableswindow.h"
#include "shell/loginwindow.h"
#include "shell/mainwindow.h"
#include "shell/pictures.h"
#include "shell/startup.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QTreeWidget>

#include <memory>

namespace {

// Reads every row of a prepared statement into texts, as a list needs them.
void readAllTexts(DirectStatement &statement, std::vector<QString> &texts)
{
    const int columns = statement.columnCount();
    while (statement.next()) {
        for (int column = 0; column < columns; ++column)
            texts.push_back(QString::fromUtf8(statement.text(column)));
    }
    statement.reset();
}

Entry startUpEntry(const BenchContext &context)
{
    struct State {
        std::unique_ptr<MainWindow> window;
        bool loggedIn = false;
        std::vector<std::unique_ptr<DirectConnection>> files;
    };
    auto state = std::make_shared<State>();
    const QString dataFolder = context.dataFolder();
    Entry entry;
    entry.name = QStringLiteral("start-up to the main window");
    entry.program.prepare = [] { closeDatabases(); };
    // The steps of the program's start, the login answered with the stored code.
    entry.program.run = [state, dataFolder] {
        pictures::preparePictures();
        if (!openDataFolder(dataFolder))
            return;
        loadParameters();
        loadScreenFonts();
        {
            LoginWindow login;
            login.show();
            login.codeEdit->setText(sharedValues().accessCode);
            login.validate();
            state->loggedIn = login.result() == QDialog::Accepted;
        }
        loadScreenFonts();
        state->window = std::make_unique<MainWindow>();
        state->window->show();
        QCoreApplication::processEvents();
    };
    entry.program.finish = [state] { state->window.reset(); };
    // What start-up needs of the files: each one opened and checked, and the parameter row.
    entry.limit.run = [state, dataFolder] {
        for (const DatabaseFile &file : databaseFiles()) {
            state->files.push_back(std::make_unique<DirectConnection>(
                QDir(dataFolder).filePath(QString::fromLatin1(file.baseName) + QStringLiteral(".db")),
                DirectConnection::Mode::ReadWrite));
        }
        std::vector<QString> parameters;
        DirectStatement row = state->files.back()->prepare("SELECT * FROM FParam");
        readAllTexts(row, parameters);
    };
    entry.limit.finish = [state] { state->files.clear(); };
    entry.check = [state, dataFolder]() -> QString {
        state->loggedIn = false;
        closeDatabases();
        openDataFolder(dataFolder);
        loadParameters();
        LoginWindow login;
        login.codeEdit->setText(sharedValues().accessCode);
        login.validate();
        return login.result() == QDialog::Accepted ? QString() : QStringLiteral("the login refused the stored code");
    };
    return entry;
}

Entry tablesWindowEntry(const BenchContext &context)
{
    struct State {
        std::unique_ptr<TablesWindow> window;
        std::vector<QString> texts;
        DirectStatement products;
        DirectStatement clients;
        DirectStatement suppliers;
    };
    auto state = std::make_shared<State>();
    state->products = context.limitFile(Db::prod).prepare("SELECT * FROM fprod order by fam,prod");
    state->clients = context.limitFile(Db::client).prepare("SELECT * FROM fClient order by Client");
    state->suppliers = context.limitFile(Db::four).prepare("SELECT * FROM fFour order by Four");
    Entry entry;
    entry.name = QStringLiteral("tables window open and lists filled");
    // A first opening: the window is built and its three lists filled.
    entry.program.run = [state] {
        state->window = std::make_unique<TablesWindow>();
        state->window->openOn(TablesWindow::Products);
        QCoreApplication::processEvents();
    };
    entry.program.finish = [state] { state->window.reset(); };
    // Every value the three lists show, read as text.
    entry.limit.run = [state] {
        readAllTexts(state->products, state->texts);
        readAllTexts(state->clients, state->texts);
        readAllTexts(state->suppliers, state->texts);
    };
    entry.limit.finish = [state] { state->texts.clear(); };
    entry.check = [state]() -> QString {
        TablesWindow window;
        window.openOn(TablesWindow::Products);
        const int shown = window.productPage->products->rowCount() + window.clientPage->records->rowCount()
            + window.supplierPage->records->rowCount();
        const int expected = int(queryInteger(Db::prod, "select count(*) from fprod")
            + queryInteger(Db::client, "select count(*) from fclient")
            + queryInteger(Db::four, "select count(*) from ffour"));
        return shown == expected ? QString() : QStringLiteral("%1 lines shown for %2 rows").arg(shown).arg(expected);
    };
    return entry;
}

} // namespace

std::vector<Entry> shellEntries(const BenchContext &context)
{
    return {startUpEntry(context)};
}

std::vector<Entry> tablesEntries(const BenchContext &context)
{
    return {tablesWindowEntry(context)};
}
