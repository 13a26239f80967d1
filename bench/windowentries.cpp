#include "benchcontext.h"
#include "benchrows.h"
#include "benchwidgets.h"
#include "common/conversions.h"
#include "common/sharedvalues.h"
#include "entries.h"
#include "journals/documentjournalpage.h"
#include "journals/journalswindow.h"
#include "masterdata/partnerpage.h"
#include "masterdata/productpage.h"
#include "masterdata/tableswindow.h"
#include "positionslimit.h"
#include "treasury/operationpage.h"
#include "treasury/paymentpage.h"
#include "treasury/reportpages.h"
#include "treasury/treasurywindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QStringListModel>

#include <array>

#include <memory>

// Opening what a person waits for: the program from its start to the login window shown, and
// the module windows from the command to their lists filled and the window painted. The limits
// read the same rows into plain memory and show the same controls made by hand as bare widgets
// (`WindowCopy`; start-up: a minimal Qt program that opens the files and shows the login window's
// controls made by hand): no program shows the same window with less.

namespace {

// Long enough for a loaded machine; a start that takes longer has failed.
constexpr int processTimeoutMs = 60000;
const QString shownMark = QStringLiteral("shown: ");

// A whole process started in the folder that holds Data, until its first window has been shown
// and painted: the hook preloaded into it prints that window's title and ends it there.
class WindowProcess {
public:
    WindowProcess(const QString &program, const QString &workingFolder)
        : m_program(program)
    {
        m_process.setWorkingDirectory(workingFolder);
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SELVANO_SHOWN_HOOK));
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_environment.remove(QStringLiteral("SELVANO_SHOWN_DESCRIBE"));
        m_process.setProcessEnvironment(m_environment);
        m_process.setProgram(program);
    }

    // The title of the first window shown, or what went wrong.
    QString run() { return shown().section(QLatin1Char('\n'), 0, 0); }

    // The title, then one line per visible control of that window (kind, place, texts, font,
    // picture): what the check compares. Never timed.
    QString describe()
    {
        QProcessEnvironment environment = m_environment;
        environment.insert(QStringLiteral("SELVANO_SHOWN_DESCRIBE"), QStringLiteral("1"));
        m_process.setProcessEnvironment(environment);
        const QString description = shown();
        m_process.setProcessEnvironment(m_environment);
        return description;
    }

private:
    QString shown()
    {
        m_process.start();
        if (!m_process.waitForFinished(processTimeoutMs)) {
            m_process.kill();
            m_process.waitForFinished();
            return m_program + QStringLiteral(" did not show a window");
        }
        const QString output = QString::fromUtf8(m_process.readAllStandardOutput());
        const qsizetype at = output.indexOf(shownMark);
        return at < 0 ? m_program + QStringLiteral(" ended without a window") : output.mid(at + shownMark.size());
    }

    QString m_program;
    QProcess m_process;
    QProcessEnvironment m_environment;
};

Entry startUpEntry(const BenchContext &context)
{
    const QString folder = QFileInfo(context.dataFolder()).absolutePath();
    auto program = std::make_shared<WindowProcess>(QStringLiteral(SELVANO_PROGRAM), folder);
    auto minimal = std::make_shared<WindowProcess>(QStringLiteral(SELVANO_MINIMAL_START), folder);
    Entry entry;
    entry.name = QStringLiteral("start-up to the login window");
    entry.program.run = [program] { program->run(); };
    entry.limit.run = [minimal] { minimal->run(); };
    entry.check = [program, minimal]() -> QString {
        const QString login = program->describe();
        if (!login.startsWith(QLatin1String("Selvano v.18 (Logiciel de gestion commerciale - Mai 2023)\n")))
            return QStringLiteral("the program showed: ") + login.section(QLatin1Char('\n'), 0, 0);
        // The same window: every control in its place with the same texts, font and banner.
        const QString copy = minimal->describe();
        if (copy != login)
            return QStringLiteral("the minimal program showed another window:\n") + copy
                + QStringLiteral("\nthe program:\n") + login;
        return QString();
    };
    return entry;
}

// Every cell of a statement's rows, as a list model keeps them: the columns in `numbers` as
// numbers, the others as texts.
PlainRows readRows(DirectStatement &statement, const QList<int> &numbers)
{
    PlainRows rows;
    const int columns = statement.columnCount();
    while (statement.next()) {
        PlainRow row;
        row.reserve(columns);
        for (int column = 0; column < columns; ++column) {
            if (numbers.contains(column))
                row.emplaceBack(statement.integer(column));
            else
                row.emplaceBack(QString::fromUtf8(statement.text(column)));
        }
        rows.push_back(std::move(row));
    }
    statement.reset();
    return rows;
}

// The three lists of the tables window by hand: the same statements, every cell as the lists
// keep it.
struct TablesLimit {
    DirectStatement products;
    DirectStatement clients;
    DirectStatement suppliers;
    PlainRows productRows;
    PlainRows clientRows;
    PlainRows supplierRows;

    explicit TablesLimit(const BenchContext &context)
        : products(context.limitFile(Db::prod).prepare(
            "select Codeprod, fam, ref, Prod, Um, Qi, Pa, Pvd, Pvg from fprod order by fam,prod"))
        , clients(context.limitFile(Db::client).prepare("select * from fClient order by Client"))
        , suppliers(context.limitFile(Db::four).prepare("select * from fFour order by Four"))
    { }

    void clear()
    {
        productRows.clear();
        clientRows.clear();
        supplierRows.clear();
    }

    void read()
    {
        productRows = readRows(products, {0, 5, 6, 7, 8});
        clientRows = readRows(clients, {0, 8});
        supplierRows = readRows(suppliers, {0, 8});
    }
};

// A first opening: the window built on the products tab, its three lists filled and painted.
Entry tablesWindowEntry(const BenchContext &context)
{
    struct State {
        std::unique_ptr<TablesWindow> window;
        std::unique_ptr<TablesLimit> limit;
        // The same window by hand, noted from the program's once its check has opened it.
        std::unique_ptr<WindowCopy> copy;
    };
    auto state = std::make_shared<State>();
    state->limit = std::make_unique<TablesLimit>(context);
    Entry entry;
    entry.name = QStringLiteral("tables window open and lists filled");
    entry.program.run = [state] {
        state->window = std::make_unique<TablesWindow>();
        state->window->openOn(TablesWindow::Products);
        QCoreApplication::processEvents();
    };
    entry.program.finish = [state] { state->window.reset(); };
    entry.limit.run = [state] {
        state->limit->read();
        state->copy->show({&state->limit->productRows, &state->limit->clientRows, &state->limit->supplierRows});
    };
    entry.limit.finish = [state] {
        state->copy->close();
        state->limit->clear();
    };
    entry.check = [state]() -> QString {
        TablesWindow window;
        window.openOn(TablesWindow::Products);
        QCoreApplication::processEvents();
        state->copy = std::make_unique<WindowCopy>(window,
            QList<const QTreeView *>{
                window.productPage->productsList, window.clientPage->recordsList, window.supplierPage->recordsList});
        state->limit->read();
        QString difference = compareRows(*window.productPage->products, state->limit->productRows);
        if (difference.isEmpty())
            difference = compareRows(*window.clientPage->records, state->limit->clientRows);
        if (difference.isEmpty())
            difference = compareRows(*window.supplierPage->records, state->limit->supplierRows);
        return difference;
    };
    return entry;
}

// Reads column 0 of every row as a text.
QStringList readTexts(DirectStatement &statement)
{
    QStringList texts;
    while (statement.next())
        texts << QString::fromUtf8(statement.text(0));
    statement.reset();
    return texts;
}

// What the treasury window shows once open, by hand: the numbers of the four number lists, the
// client and supplier names, the families of the margin, and both positions.
struct TreasuryLists {
    QList<QStringList> lists;
    std::array<QString, 8> positions;
};

class TreasuryLimit {
public:
    explicit TreasuryLimit(const BenchContext &context)
    {
        m_lists.push_back(context.limitFile(Db::caisse).prepare("select distinct numdoc from fcaisse order by numdoc"));
        m_lists.push_back(context.limitFile(Db::bank).prepare("select distinct numdoc from fbank order by numdoc"));
        m_lists.push_back(
            context.limitFile(Db::verclient).prepare("select distinct numdoc from fverclient order by numdoc"));
        m_lists.push_back(
            context.limitFile(Db::verFour).prepare("select distinct numdoc from fVerFour order by numdoc"));
        m_lists.push_back(context.limitFile(Db::client).prepare("select client from fClient order by client"));
        m_lists.push_back(context.limitFile(Db::four).prepare("select four from ffour order by four"));
        m_lists.push_back(context.limitFile(Db::prod).prepare("select distinct fam from fprod order by fam"));
        m_positions = std::make_unique<PositionsLimit>(context);
    }

    TreasuryLists read()
    {
        TreasuryLists read;
        for (DirectStatement &list : m_lists)
            read.lists << readTexts(list);
        read.positions = m_positions->figures();
        return read;
    }

private:
    std::vector<DirectStatement> m_lists;
    std::unique_ptr<PositionsLimit> m_positions;
};

TreasuryLists shownTreasuryLists(const TreasuryWindow &window)
{
    TreasuryLists shown;
    shown.lists << shownTexts(*window.cashPage->numberBox) << shownTexts(*window.bankPage->numberBox)
                << shownTexts(*window.clientPaymentPage->numberBox)
                << shownTexts(*window.supplierPaymentPage->numberBox)
                << shownTexts(*window.clientStatementPage->nameBox)
                << shownTexts(*window.supplierStatementPage->nameBox) << shownTexts(*window.marginPage->familyList);
    int at = 0;
    for (const OperationPage *page : {window.cashPage, window.bankPage}) {
        for (const QLineEdit *field :
            {page->initialBalanceEdit, page->receiptsEdit, page->expensesEdit, page->balanceEdit})
            shown.positions[size_t(at++)] = field->text();
    }
    return shown;
}

// The treasury window opened from the menu on one of its tabs, each run on the next tab.
Entry treasuryWindowEntry(const BenchContext &context)
{
    struct State {
        std::unique_ptr<TreasuryWindow> window;
        std::unique_ptr<TreasuryLimit> limit;
        TreasuryLists read;
        int programTab = 0;
        // The same window by hand, noted from the program's once its check has opened it.
        std::unique_ptr<WindowCopy> copy;
    };
    auto state = std::make_shared<State>();
    state->limit = std::make_unique<TreasuryLimit>(context);
    Entry entry;
    entry.name = QStringLiteral("treasury window opened on each of its tabs");
    entry.program.run = [state] {
        state->window = std::make_unique<TreasuryWindow>();
        state->window->openOn(state->programTab);
        QCoreApplication::processEvents();
    };
    entry.program.finish = [state] {
        state->window.reset();
        state->programTab = (state->programTab + 1) % TreasuryWindow::Close;
    };
    entry.limit.run = [state] {
        state->read = state->limit->read();
        state->copy->show();
    };
    entry.limit.finish = [state] {
        state->copy->close();
        state->read = {};
    };
    entry.check = [state]() -> QString {
        TreasuryWindow window;
        window.openOn(TreasuryWindow::CashOperations);
        QCoreApplication::processEvents();
        state->copy = std::make_unique<WindowCopy>(window);
        const TreasuryLists shown = shownTreasuryLists(window);
        const TreasuryLists expected = state->limit->read();
        for (qsizetype i = 0; i < expected.lists.size(); ++i) {
            const QString difference
                = compareTexts(QStringLiteral("list %1").arg(i), shown.lists.value(i), expected.lists[i]);
            if (!difference.isEmpty())
                return difference;
        }
        return compareTexts(QStringLiteral("positions"), QStringList(shown.positions.begin(), shown.positions.end()),
            QStringList(expected.positions.begin(), expected.positions.end()));
    };
    return entry;
}

// The journals window from the menu: its seven pages, the families and both name lists of
// its filters.
Entry journalsWindowEntry(const BenchContext &context)
{
    struct State {
        std::unique_ptr<JournalsWindow> window;
        DirectStatement families;
        DirectStatement suppliers;
        DirectStatement clients;
        QList<QStringList> read;
        // The same window by hand, noted from the program's once its check has opened it.
        std::unique_ptr<WindowCopy> copy;

        QList<QStringList> lists() { return {readTexts(families), readTexts(suppliers), readTexts(clients)}; }
    };
    auto state = std::make_shared<State>();
    state->families = context.limitFile(Db::prod).prepare("select distinct fam from fprod where fam<>'' order by fam");
    state->suppliers
        = context.limitFile(Db::four).prepare("select distinct four from ffour where four<>'' order by four");
    state->clients
        = context.limitFile(Db::client).prepare("select distinct client from fclient where client<>'' order by client");
    Entry entry;
    entry.name = QStringLiteral("journals window opened");
    entry.program.run = [state] {
        state->window = std::make_unique<JournalsWindow>();
        state->window->openOn(JournalsWindow::Receptions);
        QCoreApplication::processEvents();
    };
    entry.program.finish = [state] { state->window.reset(); };
    entry.limit.run = [state] {
        state->read = state->lists();
        state->copy->show();
    };
    entry.limit.finish = [state] {
        state->copy->close();
        state->read.clear();
    };
    entry.check = [state]() -> QString {
        JournalsWindow window;
        window.openOn(JournalsWindow::Receptions);
        QCoreApplication::processEvents();
        state->copy = std::make_unique<WindowCopy>(window);
        const QList<QStringList> expected = state->lists();
        const QList<QStringList> shown{shownTexts(*window.receptionPage->familyBox),
            shownTexts(*window.receptionPage->partnerBox), shownTexts(*window.invoicePage->partnerBox)};
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const QString difference = compareTexts(QStringLiteral("filter %1").arg(i), shown[i], expected[i]);
            if (!difference.isEmpty())
                return difference;
        }
        return compareTexts(
            QStringLiteral("invoice families"), shownTexts(*window.invoicePage->familyBox), expected[0]);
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

std::vector<Entry> windowEntries(const BenchContext &context)
{
    return {treasuryWindowEntry(context), journalsWindowEntry(context)};
}
