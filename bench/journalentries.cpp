/*
 * Builds the journal entries. Each journal page of the program is shown offscreen on the current
 * year and timed against a limit class that reads the same rows from the limit files: the three
 * document journals, the cash and bank journals, and the two fiscal statements. Each limit
 * prepares its statements once, in its constructor, and resets them after each use. A limit run
 * adds what it read to a sink so its work has a use. Each check shows the page again and reduces
 * its list model to a row count, a sum of figures and a hash of texts, or to joined lines for
 * fiscal statements. It clears the model, then compares the result with the limit's own
 * description. The hash folds cells in row and column order, so both sides must produce the same
 * cells in the same order.
 */
#include "benchcontext.h"
#include "common/conversions.h"
#include "common/sharedvalues.h"
#include "entries.h"
#include "journals/documentjournalpage.h"
#include "journals/fiscalstatepage.h"
#include "journals/treasuryjournalpage.h"
#include "storage/columns.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

// Each journal of a year as the page shows it ("Afficher": read with the progress bar moving and
// the window repainting, list filled) against the same rows read by hand: statements prepared
// once, names merged in memory, rows kept as texts and numbers. The first paint of the filled
// list is left out of both: a few milliseconds whatever the journal, even a year of invoices.

namespace {

// The whole year the benchmark's shop was made for.
JournalPeriod benchYear()
{
    // From 1 January to 31 December of the current year, as dd/MM/yyyy texts that both the date
    // edits and dateToCalendarKey read.
    const int year = QDate::currentDate().year();
    return {QStringLiteral("01/01/%1").arg(year), QStringLiteral("31/12/%1").arg(year)};
}

void setPeriod(JournalPage &page, const JournalPeriod &period)
{
    const QString format = QStringLiteral("dd/MM/yyyy");
    // Parsed with the format they were made with, so the page's edits get the same days the limits
    // bind.
    page.fromDateEdit->setDate(QDate::fromString(period.from, format));
    page.toDateEdit->setDate(QDate::fromString(period.to, format));
}

QString text(const DirectStatement &row, int column)
{
    return QString::fromUtf8(row.text(column));
}

// The first name stored under each code, as a lookup by code finds it.
QHash<qint64, QString> namesByCode(DirectStatement &names)
{
    // Callers use value() on the result, so a code with no name gives an empty text unless a
    // default is passed.
    QHash<qint64, QString> byCode;
    while (names.next()) {
        const qint64 code = names.integer(0);
        // Keeps the first name of each code in the statement's order, and later duplicates are
        // ignored.
        if (!byCode.contains(code))
            byCode.insert(code, text(names, 1));
    }
    // Reset so the same prepared statement can be stepped on the next call.
    names.reset();
    return byCode;
}

// A page of the window, shown offscreen on the benchmark's year. A run frees the rows the run
// before it showed, as "Afficher" does, and as the limit frees the rows it made.
template <typename Page> struct PageUnderTest {
    Page page;
    template <typename Kind>
    explicit PageUnderTest(Kind kind)
        : page(kind)
    {
        setPeriod(page, benchYear());
        // At least 1300 by 650, so the list lays out at a window's size. processEvents lets the
        // show and first layout happen before any timing.
        page.resize(page.sizeHint().expandedTo({1300, 650}));
        page.show();
        QCoreApplication::processEvents();
    }
    // Frees the rows the page holds, so after a check the limit reads with the page empty.
    void clear() { page.journalModel->clear(); }
};

// What a run shows: the number of rows, the figures of every amount column and every text.
QString describe(const ListModel &model)
{
    // figures sums every cell's number. texts folds each displayed text into a rolling hash, texts
    // = texts * 31 + qHash(text). Order matters: two cells swapped change the hash even when the
    // sum stays the same.
    qint64 figures = 0;
    size_t texts = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const ListCell &cell = model.cell(row, column);
            figures += cell.number();
            // Each cell is shown as its column's kind displays it, the same text the list paints.
            texts = texts * 31 + qHash(cell.displayText(model.columns()[column].kind));
        }
    }
    return QStringLiteral("%1 rows, figures %2, texts %3").arg(model.rowCount()).arg(figures).arg(texts);
}

// --- Document journals -------------------------------------------------------------------------

struct DocumentLine {
    QString date;
    qint64 number = 0;
    QString designation;
    qint64 quantity = 0;
    qint64 unitPrice = 0;
    qint64 amount = 0;
    QString partner;
};

// Reads a document journal by hand. Products and partners are loaded into hashes on each run, then
// the year's lines with an amount above 0 are joined to them in memory. Receptions take fbr with
// suppliers. Deliveries take fbl and invoices take facv, both with clients. Invoice lines also
// need status 1.
class DocumentJournalLimit {
public:
    DocumentJournalLimit(const BenchContext &context, DocumentJournalKind kind)
        : m_products(context.limitFile(Db::prod).prepare("SELECT Codeprod, Prod FROM fprod"))
        , m_productCount(context.limitFile(Db::prod).prepare("SELECT count(*) FROM fprod"))
        , m_partners(kind == DocumentJournalKind::Receptions
                  ? context.limitFile(Db::four).prepare("SELECT Codefour, four FROM ffour")
                  : context.limitFile(Db::client).prepare("SELECT Codeclient, client FROM fclient"))
        , m_kind(kind)
    {
        switch (kind) {
        case DocumentJournalKind::Receptions:
            m_lines = context.limitFile(Db::br).prepare(
                "SELECT DateDoc, Numdoc, CodeFour, CodeProd, Qte, Pu, Mnt FROM fbr "
                "WHERE " CALENDAR_KEY " BETWEEN ? AND ? AND Mnt>0 ORDER BY " CALENDAR_KEY ", Numdoc, rowid");
            m_count
                = context.limitFile(Db::br).prepare("SELECT count(*) FROM fbr WHERE " CALENDAR_KEY " BETWEEN ? AND ?");
            break;
        case DocumentJournalKind::Deliveries:
            m_lines = context.limitFile(Db::bl).prepare(
                "SELECT DateDoc, Numdoc, Codeclient, CodeProd, Qte, Pu, Mnt FROM fbl "
                "WHERE " CALENDAR_KEY " BETWEEN ? AND ? AND Mnt>0 ORDER BY " CALENDAR_KEY ", Numdoc, rowid");
            m_count
                = context.limitFile(Db::bl).prepare("SELECT count(*) FROM fbl WHERE " CALENDAR_KEY " BETWEEN ? AND ?");
            break;
        case DocumentJournalKind::Invoices:
            m_lines = context.limitFile(Db::facv).prepare(
                "SELECT DateDoc, Numdoc, Codeclient, CodeProd, Qte, Pu, Mnt FROM facv "
                "WHERE " CALENDAR_KEY " BETWEEN ? AND ? AND Mnt>0 AND statut='1' ORDER BY " CALENDAR_KEY
                ", Numdoc, rowid");
            // For invoices the count also takes rows of other statuses, so the reserve can exceed
            // the lines kept. It only sizes storage.
            m_count = context.limitFile(Db::facv).prepare(
                "SELECT count(*) FROM facv WHERE " CALENDAR_KEY " BETWEEN ? AND ?");
            break;
        }
    }

    // The rows of the year, in storage kept from one run to the next: a journal shown again
    // reuses the room of the one it replaces instead of asking the system for it anew.
    const std::vector<DocumentLine> &lines(qint64 &total)
    {
        QHash<qint64, QString> designations;
        // Sized for the product count so filling the hash does not rehash. 0 when the count gives
        // no row.
        designations.reserve(m_productCount.next() ? m_productCount.integer(0) : 0);
        m_productCount.reset();
        while (m_products.next()) {
            const qint64 code = m_products.integer(0);
            if (!designations.contains(code))
                designations.insert(code, text(m_products, 1));
        }
        m_products.reset();
        const QHash<qint64, QString> partners = namesByCode(m_partners);
        const JournalPeriod year = benchYear();
        // Both bounds are inclusive, as BETWEEN is.
        m_lines.bind(1, qint64(dateToCalendarKey(year.from)));
        m_lines.bind(2, qint64(dateToCalendarKey(year.to)));
        // Room for every line of the period, counted on the calendar index alone.
        m_count.bind(1, qint64(dateToCalendarKey(year.from)));
        m_count.bind(2, qint64(dateToCalendarKey(year.to)));
        // clear keeps the vector's capacity, so the reserve only grows it when a year has more
        // lines than any before.
        m_result.clear();
        m_result.reserve(size_t(m_count.next() ? m_count.integer(0) : 0));
        m_count.reset();
        // total comes back as the sum of every kept amount, the figure of the journal's total row.
        total = 0;
        while (m_lines.next()) {
            const qint64 amount = m_lines.integer(6);
            if (amount <= 0)
                continue;
            total += amount;
            // A code missing from the products or partners gives an empty text, as QHash::value
            // does for an absent key.
            m_result.push_back({text(m_lines, 0), m_lines.integer(1), designations.value(m_lines.integer(3)),
                m_lines.integer(4), m_lines.integer(5), amount, partners.value(m_lines.integer(2))});
        }
        m_lines.reset();
        return m_result;
    }

    QString describe()
    {
        // figures adds the total once, then each line's number, quantity, unit price and amount.
        // texts hashes each line's seven cells as the page shows them, amounts through
        // formatAmount. The row count is the lines plus the total row.
        qint64 total = 0;
        const std::vector<DocumentLine> &found = lines(total);
        qint64 figures = total;
        size_t texts = 0;
        for (const DocumentLine &line : found) {
            figures += line.number + line.quantity + line.unitPrice + line.amount;
            for (const QString &cell :
                {line.date, QString::number(line.number), line.designation, formatAmount(line.quantity),
                    formatAmount(line.unitPrice), formatAmount(line.amount), line.partner})
                texts = texts * 31 + qHash(cell);
        }
        // The total row, as the page closes the list with it.
        for (const QString &cell : {QString(), QString(), QString(), QString(), QStringLiteral("TOTAL HT    "),
                 formatAmount(total), QString()})
            texts = texts * 31 + qHash(cell);
        return QStringLiteral("%1 rows, figures %2, texts %3").arg(found.size() + 1).arg(figures).arg(texts);
    }

private:
    DirectStatement m_products;
    DirectStatement m_productCount;
    DirectStatement m_partners;
    DirectStatement m_lines;
    DirectStatement m_count;
    DocumentJournalKind m_kind;
    // Kept between runs so its capacity is reused.
    std::vector<DocumentLine> m_result;
};

// How long the window went without a chance to repaint while the journal was read.
qint64 longestPause(const std::function<void()> &run)
{
    // A 1 ms timer measures the gaps between its own timeouts. A timeout can only fire when the
    // event loop runs, so the longest gap is the longest stretch without a chance to repaint.
    QElapsedTimer sinceLast;
    qint64 longest = 0;
    QTimer ticks;
    ticks.setInterval(1);
    // restart returns the time since the last tick and starts counting again.
    QObject::connect(&ticks, &QTimer::timeout, [&] { longest = std::max(longest, sinceLast.restart()); });
    ticks.start();
    sinceLast.start();
    run();
    // The stretch from the last tick to run's return counts too, and it is the whole run when no
    // tick fired.
    return std::max(longest, sinceLast.elapsed());
}

Entry documentJournalEntry(const BenchContext &context, DocumentJournalKind kind, const QString &name)
{
    // Each page is built and shown on the year in PageUnderTest's constructor, before any run.
    auto page = std::make_shared<PageUnderTest<DocumentJournalPage>>(kind);
    auto limit = std::make_shared<DocumentJournalLimit>(context, kind);
    // Only added to, so the limit's reading has a result that is used.
    auto sink = std::make_shared<qint64>(0);
    Entry entry;
    entry.name = name;
    entry.program.run = [page] { page->page.showDocumentJournal(); };
    entry.limit.run = [limit, sink] {
        qint64 total = 0;
        *sink += qint64(limit->lines(total).size()) + total;
    };
    entry.check = [page, limit, name, kind]() -> QString {
        page->page.showDocumentJournal();
        const QString shown = describe(*page->page.journalModel);
        // Only the invoices journal also measures the pause. It is printed to stderr and does not
        // change the check's result.
        if (kind == DocumentJournalKind::Invoices) {
            // "Afficher" again on a page showing the year: the old lines freed, the new read,
            // the list filled and painted.
            const qint64 pause = longestPause([page] {
                page->page.showDocumentJournal();
                QCoreApplication::processEvents();
            });
            QTextStream(stderr) << name << ": the window went at most " << pause << " ms without repainting"
                                << Qt::endl;
        }
        // Freed before the limit reads, so the two do not hold a year of rows at once.
        page->clear();
        const QString expected = limit->describe();
        // Empty when both descriptions match. Otherwise both are given, split by a slash.
        return shown == expected ? QString() : shown + QStringLiteral(" / ") + expected;
    };
    return entry;
}

// --- Cash and bank journals --------------------------------------------------------------------

struct Movement {
    // Sort key for the day. date is the text shown.
    qint32 calendarKey = 0;
    QString date;
    QString label;
    qint64 receipt = 0;
    qint64 expense = 0;
    qint64 balance = 0;
};

// Rebuilds a cash or bank journal by hand. An opening balance is summed from everything before the
// year, and the year's movements are read from five files, merged, sorted by day and label and
// given a running balance. The position is summed from every movement ever recorded.
class TreasuryJournalLimit {
public:
    TreasuryJournalLimit(const BenchContext &context, TreasuryAccount account)
        : m_account(account)
        , m_clients(context.limitFile(Db::client).prepare("SELECT Codeclient, client FROM fclient"))
        , m_suppliers(context.limitFile(Db::four).prepare("SELECT Codefour, four FROM ffour"))
    {
        // Cash takes rows paid ESPECE. Bank takes rows paid otherwise, and for receptions and
        // invoices also not A TERME. Operations come from fcaisse or fbank.
        const bool cash = account == TreasuryAccount::Cash;
        DirectConnection &br = context.limitFile(Db::br);
        DirectConnection &facv = context.limitFile(Db::facv);
        DirectConnection &operations = context.limitFile(cash ? Db::caisse : Db::bank);
        DirectConnection &clients = context.limitFile(Db::verclient);
        DirectConnection &suppliers = context.limitFile(Db::verFour);
        if (cash) {
            // Five sums of everything before the year's first day, each signed as it moves the
            // balance. Receptions and supplier payments are negative, invoices and client payments
            // positive, and operations count receipts minus expenses.
            m_before = {br.prepare("SELECT -SUM(ttc) FROM fbr WHERE modep='ESPECE' AND " CALENDAR_KEY "<?"),
                facv.prepare("SELECT SUM(ttc) FROM facv WHERE modep='ESPECE' AND statut='1' AND " CALENDAR_KEY "<?"),
                operations.prepare("SELECT SUM(rec-dep) FROM fcaisse WHERE " CALENDAR_KEY "<?"),
                clients.prepare("SELECT SUM(mnt) FROM fverclient WHERE modep='ESPECE' AND " CALENDAR_KEY "<?"),
                suppliers.prepare("SELECT -SUM(mnt) FROM fVerFour WHERE modep='ESPECE' AND " CALENDAR_KEY "<?")};
            // Six sums over all days, signed the same way. Only positionBalance uses them.
            m_position = {facv.prepare("SELECT SUM(ttc) FROM facv WHERE statut='1' AND modep='ESPECE'"),
                operations.prepare("SELECT SUM(rec) FROM fcaisse WHERE rec>0"),
                clients.prepare("SELECT SUM(mnt) FROM fverclient WHERE modep='ESPECE'"),
                br.prepare("SELECT -SUM(ttc) FROM fbr WHERE modep='ESPECE'"),
                operations.prepare("SELECT -SUM(dep) FROM fcaisse WHERE dep>0"),
                suppliers.prepare("SELECT -SUM(mnt) FROM fVerFour WHERE modep='ESPECE'")};
            // Only rows with CodeProd 9999 are read, and their ttc is the movement.
            m_receptions = br.prepare("SELECT DateDoc, " CALENDAR_KEY ", Numdoc, ttc, modep FROM fbr "
                                      "WHERE CodeProd=9999 AND modep='ESPECE' AND " CALENDAR_KEY " BETWEEN ? AND ?");
            m_invoices
                = facv.prepare("SELECT DateDoc, " CALENDAR_KEY ", Numdoc, ttc, modep FROM facv WHERE CodeProd=9999 "
                               "AND modep='ESPECE' AND statut='1' AND " CALENDAR_KEY " BETWEEN ? AND ?");
            m_operations = operations.prepare(
                "SELECT DateDoc, " CALENDAR_KEY ", Numdoc, rec, dep, obs FROM fcaisse WHERE " CALENDAR_KEY " BETWEEN ? "
                "AND ?");
            m_clientPayments = clients.prepare("SELECT DateDoc, " CALENDAR_KEY ", Numdoc, mnt, Modep, CodeClient FROM "
                                               "fverclient WHERE modep='ESPECE' AND " CALENDAR_KEY " BETWEEN ? AND ?");
            m_supplierPayments
                = suppliers.prepare("SELECT DateDoc, " CALENDAR_KEY ", Numdoc, mnt, Modep, Codefour FROM "
                                    "fVerFour WHERE modep='ESPECE' AND " CALENDAR_KEY " BETWEEN ? AND ?");
        } else {
            m_before = {br.prepare("SELECT -SUM(ttc) FROM fbr WHERE modep<>'ESPECE' AND modep<>'A TERME' "
                                   "AND " CALENDAR_KEY "<?"),
                facv.prepare("SELECT SUM(ttc) FROM facv WHERE modep<>'ESPECE' AND modep<>'A TERME' AND statut='1' "
                             "AND " CALENDAR_KEY "<?"),
                operations.prepare("SELECT SUM(rec-dep) FROM fbank WHERE " CALENDAR_KEY "<?"),
                clients.prepare("SELECT SUM(mnt) FROM fverclient WHERE modep<>'ESPECE' AND " CALENDAR_KEY "<?"),
                suppliers.prepare("SELECT -SUM(mnt) FROM fVerFour WHERE modep<>'ESPECE' AND " CALENDAR_KEY "<?")};
            m_position = {facv.prepare("SELECT SUM(ttc) FROM facv WHERE statut='1' AND modep<>'ESPECE' AND "
                                       "modep<>'A TERME'"),
                operations.prepare("SELECT SUM(rec) FROM fbank WHERE rec>0"),
                clients.prepare("SELECT SUM(mnt) FROM fverclient WHERE modep<>'ESPECE'"),
                br.prepare("SELECT -SUM(ttc) FROM fbr WHERE modep<>'ESPECE' AND modep<>'A TERME'"),
                operations.prepare("SELECT -SUM(dep) FROM fbank WHERE dep>0"),
                suppliers.prepare("SELECT -SUM(mnt) FROM fVerFour WHERE modep<>'ESPECE'")};
            m_receptions
                = br.prepare("SELECT DateDoc, " CALENDAR_KEY ", Numdoc, ttc, modep FROM fbr WHERE CodeProd=9999 "
                             "AND modep<>'ESPECE' AND modep<>'A TERME' AND " CALENDAR_KEY " BETWEEN ? AND ?");
            m_invoices
                = facv.prepare("SELECT DateDoc, " CALENDAR_KEY ", Numdoc, ttc, modep FROM facv WHERE CodeProd=9999 "
                               "AND modep<>'ESPECE' AND modep<>'A TERME' AND statut='1' AND " CALENDAR_KEY " BETWEEN ? "
                               "AND ?");
            m_operations
                = operations.prepare("SELECT DateDoc, " CALENDAR_KEY
                                     ", Numdoc, rec, dep, obs FROM fbank WHERE " CALENDAR_KEY " BETWEEN ? AND ?");
            m_clientPayments = clients.prepare("SELECT DateDoc, " CALENDAR_KEY ", Numdoc, mnt, Modep, CodeClient FROM "
                                               "fverclient WHERE modep<>'ESPECE' AND " CALENDAR_KEY " BETWEEN ? AND ?");
            m_supplierPayments
                = suppliers.prepare("SELECT DateDoc, " CALENDAR_KEY ", Numdoc, mnt, Modep, Codefour FROM "
                                    "fVerFour WHERE modep<>'ESPECE' AND " CALENDAR_KEY " BETWEEN ? AND ?");
        }
    }

    // The four figures under the journal: the position, every movement ever recorded.
    qint64 positionBalance()
    {
        // Starts from the account's initial balance in the shared values and adds each of the six
        // sums. A statement that gives no row adds nothing.
        const SharedValues &values = sharedValues();
        qint64 balance
            = toInteger(m_account == TreasuryAccount::Cash ? values.initialCashBalance : values.initialBankBalance);
        for (DirectStatement &sum : m_position) {
            if (sum.next())
                balance += sum.integer(0);
            sum.reset();
        }
        return balance;
    }

    // The opening balance, then the movements by day and label, each with its balance, in
    // storage kept from one run to the next.
    const std::vector<Movement> &journal(qint64 &opening)
    {
        const JournalPeriod year = benchYear();
        const qint64 first = dateToCalendarKey(year.from);
        const qint64 last = dateToCalendarKey(year.to);
        const SharedValues &values = sharedValues();
        opening = toInteger(m_account == TreasuryAccount::Cash ? values.initialCashBalance : values.initialBankBalance);
        for (DirectStatement &sum : m_before) {
            // Only one parameter is bound: the first day of the year, before which rows count.
            sum.bind(1, first);
            if (sum.next())
                opening += sum.integer(0);
            sum.reset();
        }
        const bool cash = m_account == TreasuryAccount::Cash;
        const QHash<qint64, QString> clients = namesByCode(m_clients);
        const QHash<qint64, QString> suppliers = namesByCode(m_suppliers);
        // The member is reused, so clear keeps its capacity from run to run.
        std::vector<Movement> &movements = m_movements;
        movements.clear();
        // Binds the year, turns each row into a movement through make, then resets. make chooses
        // the label and the side the amount goes to.
        const auto read = [&](DirectStatement &rows, auto make) {
            rows.bind(1, first);
            rows.bind(2, last);
            while (rows.next())
                movements.push_back(make(rows));
            rows.reset();
        };
        // Receptions are expenses and invoices receipts. Bank labels add the payment mode in
        // parentheses.
        read(m_receptions, [cash](const DirectStatement &r) {
            const QString label = cash ? QStringLiteral("REGT ESPECE RECEPTION N° %1").arg(r.integer(2))
                                       : QStringLiteral("REGT RECEPTION N° %1 (%2 )").arg(r.integer(2)).arg(text(r, 4));
            return Movement{qint32(r.integer(1)), text(r, 0), label, 0, r.integer(3)};
        });
        read(m_invoices, [cash](const DirectStatement &r) {
            const QString label = cash ? QStringLiteral("REGT ESPECE FACTURE N° %1").arg(r.integer(2))
                                       : QStringLiteral("REGT FACTURE N° %1 (%2 )").arg(r.integer(2)).arg(text(r, 4));
            return Movement{qint32(r.integer(1)), text(r, 0), label, r.integer(3), 0};
        });
        // The operation's own text, then its number. Receipts and expenses both come from the row.
        read(m_operations, [cash](const DirectStatement &r) {
            const QString label = text(r, 5)
                + (cash ? QStringLiteral("  N° de caisse : ") : QStringLiteral("  N° de Bank : "))
                + QString::number(r.integer(2));
            return Movement{qint32(r.integer(1)), text(r, 0), label, r.integer(3), r.integer(4)};
        });
        const auto paymentLabel = [cash](const DirectStatement &r, const QString &name) {
            return cash ? QStringLiteral("Versement N°: %1 - %2").arg(r.integer(2)).arg(name)
                        : QStringLiteral("Vers. N°: %1 - %2 (%3)").arg(r.integer(2)).arg(name, text(r, 4));
        };
        // An unknown client is named inconnu and an unknown supplier x. Client payments are
        // receipts and supplier payments expenses.
        read(m_clientPayments, [&](const DirectStatement &r) {
            const QString name = clients.value(r.integer(5), QStringLiteral("inconnu"));
            return Movement{qint32(r.integer(1)), text(r, 0), paymentLabel(r, name), r.integer(3), 0};
        });
        read(m_supplierPayments, [&](const DirectStatement &r) {
            const QString name = suppliers.value(r.integer(5), QStringLiteral("x"));
            return Movement{qint32(r.integer(1)), text(r, 0), paymentLabel(r, name), 0, r.integer(3)};
        });
        // stable_sort keeps the reading order among movements of the same day and label:
        // receptions, invoices, operations, client payments, supplier payments. Labels compare as
        // QString, so on one day REGT labels come before Versement ones.
        std::stable_sort(movements.begin(), movements.end(), [](const Movement &a, const Movement &b) {
            return a.calendarKey != b.calendarKey ? a.calendarKey < b.calendarKey : a.label < b.label;
        });
        // E.g. an opening of 1000, a receipt of 300 and then an expense of 500 give balances of
        // 1300 and 800.
        qint64 balance = opening;
        for (Movement &m : movements) {
            balance += m.receipt - m.expense;
            m.balance = balance;
        }
        return movements;
    }

    QString describe()
    {
        qint64 opening = 0;
        const std::vector<Movement> &found = journal(opening);
        qint64 figures = opening;
        size_t texts = 0;
        // The opening row is hashed first, as the list starts with ANCIEN SOLDE..., then the five
        // cells of each movement. figures adds the opening and each movement's receipt, expense
        // and balance.
        for (const QString &cell :
            {QString(), QStringLiteral("ANCIEN SOLDE..."), QString(), QString(), formatAmount(opening)})
            texts = texts * 31 + qHash(cell);
        for (const Movement &m : found) {
            figures += m.receipt + m.expense + m.balance;
            for (const QString &cell :
                {m.date, m.label, formatAmount(m.receipt), formatAmount(m.expense), formatAmount(m.balance)})
                texts = texts * 31 + qHash(cell);
        }
        // Movements plus the opening row.
        return QStringLiteral("%1 rows, figures %2, texts %3").arg(found.size() + 1).arg(figures).arg(texts);
    }

private:
    TreasuryAccount m_account;
    DirectStatement m_clients;
    DirectStatement m_suppliers;
    // One statement for each signed sum bound to the year's first day.
    std::array<DirectStatement, 5> m_before;
    // One statement for each signed sum over all days.
    std::array<DirectStatement, 6> m_position;
    DirectStatement m_receptions;
    DirectStatement m_invoices;
    DirectStatement m_operations;
    DirectStatement m_clientPayments;
    DirectStatement m_supplierPayments;
    std::vector<Movement> m_movements;
};

Entry treasuryJournalEntry(const BenchContext &context, TreasuryAccount account, const QString &name)
{
    auto page = std::make_shared<PageUnderTest<TreasuryJournalPage>>(account);
    auto limit = std::make_shared<TreasuryJournalLimit>(context, account);
    auto sink = std::make_shared<qint64>(0);
    Entry entry;
    entry.name = name;
    entry.program.run = [page] { page->page.showTreasuryJournal(); };
    // The limit reads the position too, as the page shows it under the journal.
    entry.limit.run = [limit, sink] {
        qint64 opening = 0;
        *sink += qint64(limit->journal(opening).size()) + opening + limit->positionBalance();
    };
    // The position is compared as the page's final balance text against formatAmount of the
    // limit's figure.
    entry.check = [page, limit]() -> QString {
        page->page.showTreasuryJournal();
        const QString shown
            = describe(*page->page.journalModel) + QStringLiteral(", position ") + page->page.finalBalanceEdit->text();
        page->clear();
        const QString expected
            = limit->describe() + QStringLiteral(", position ") + formatAmount(limit->positionBalance());
        return shown == expected ? QString() : shown + QStringLiteral(" / ") + expected;
    };
    return entry;
}

// --- Etat 104 and précomptes -------------------------------------------------------------------

class FiscalStateLimit {
public:
    // Etat 104 sums each client's invoice ht and tva over the year, and précomptes each supplier's
    // reception ht and frais. Only values above 0 enter each SUM.
    FiscalStateLimit(const BenchContext &context, FiscalStatement statement)
    {
        if (statement == FiscalStatement::Etat104) {
            m_sums = context.limitFile(Db::facv).prepare(
                "SELECT Codeclient, SUM(CASE WHEN ht>0 THEN ht END), SUM(CASE WHEN tva>0 THEN tva END) FROM facv "
                "WHERE CodeProd=9999 AND statut='1' AND " CALENDAR_KEY " BETWEEN ? AND ? GROUP BY Codeclient");
            m_partners
                = context.limitFile(Db::client)
                      .prepare("SELECT Codeclient, client, Ad, Rc, Mf, Art, Nis FROM fclient ORDER BY client, rowid");
        } else {
            m_sums = context.limitFile(Db::br).prepare(
                "SELECT CodeFour, SUM(CASE WHEN ht>0 THEN ht END), SUM(CASE WHEN frais>0 THEN frais END) FROM fbr "
                "WHERE CodeProd=9999 AND " CALENDAR_KEY " BETWEEN ? AND ? GROUP BY CodeFour");
            m_partners = context.limitFile(Db::four).prepare(
                "SELECT Codefour, four, ad, rc, mf, art, nis FROM ffour ORDER BY four, rowid");
        }
    }

    QStringList lines()
    {
        // Sums go into a hash by partner code, then partners are walked in name order. A partner
        // whose amount sum is missing or not above 0 is left out. E.g. partners with sums of 500
        // and 95 and of 300 and 57 give totals of 800 and 152.
        const JournalPeriod year = benchYear();
        m_sums.bind(1, qint64(dateToCalendarKey(year.from)));
        m_sums.bind(2, qint64(dateToCalendarKey(year.to)));
        QHash<qint64, std::pair<qint64, qint64>> sums;
        // GROUP BY gives one row per code, so no insert replaces another.
        while (m_sums.next())
            sums.insert(m_sums.integer(0), {m_sums.integer(1), m_sums.integer(2)});
        m_sums.reset();
        QStringList result;
        qint64 amount = 0;
        qint64 taxes = 0;
        while (m_partners.next()) {
            const auto found = sums.constFind(m_partners.integer(0));
            if (found == sums.constEnd() || found->first <= 0)
                continue;
            amount += found->first;
            taxes += found->second;
            // Eight cells joined with '|': name, the five details, the amount and the second sum.
            result << QStringList{text(m_partners, 1), text(m_partners, 2), text(m_partners, 3), text(m_partners, 4),
                text(m_partners, 5), text(m_partners, 6), formatAmount(found->first), formatAmount(found->second)}
                          .join(u'|');
        }
        m_partners.reset();
        // The totals line always ends the list, even when no partner is kept.
        result << QStringList{QString(), QString(), QString(), QString(), QString(), QStringLiteral("   TOTAUX..."),
            formatAmount(amount), formatAmount(taxes)}
                      .join(u'|');
        return result;
    }

private:
    DirectStatement m_sums;
    DirectStatement m_partners;
};

// Each row's cells as the list shows them, joined with '|', in the shape FiscalStateLimit::lines
// gives.
QStringList shownLines(const ListModel &model)
{
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.cell(row, column).displayText(model.columns()[column].kind);
        lines << cells.join(u'|');
    }
    return lines;
}

Entry fiscalStateEntry(const BenchContext &context, FiscalStatement statement, const QString &name)
{
    auto page = std::make_shared<PageUnderTest<FiscalStatePage>>(statement);
    auto limit = std::make_shared<FiscalStateLimit>(context, statement);
    auto sink = std::make_shared<qint64>(0);
    Entry entry;
    entry.name = name;
    entry.program.run = [page] { page->page.showFiscalState(); };
    entry.limit.run = [limit, sink] { *sink += limit->lines().size(); };
    entry.check = [page, limit]() -> QString {
        page->page.showFiscalState();
        const QStringList shown = shownLines(*page->page.journalModel);
        page->clear();
        const QStringList expected = limit->lines();
        if (shown == expected)
            return {};
        // On a mismatch only the counts and the last lines, the totals, are reported. value gives
        // an empty text for an empty list.
        return QStringLiteral("%1 lines, last %2 / %3 lines, last %4")
            .arg(shown.size())
            .arg(shown.value(shown.size() - 1))
            .arg(expected.size())
            .arg(expected.value(expected.size() - 1));
    };
    return entry;
}

} // namespace

// Seven entries: three document journals, two treasury journals and two fiscal statements.
std::vector<Entry> journalEntries(const BenchContext &context)
{
    return {
        documentJournalEntry(context, DocumentJournalKind::Receptions, QStringLiteral("receptions journal of a year")),
        documentJournalEntry(context, DocumentJournalKind::Deliveries, QStringLiteral("deliveries journal of a year")),
        documentJournalEntry(context, DocumentJournalKind::Invoices, QStringLiteral("invoices journal of a year")),
        treasuryJournalEntry(context, TreasuryAccount::Cash, QStringLiteral("cash journal of a year")),
        treasuryJournalEntry(context, TreasuryAccount::Bank, QStringLiteral("bank journal of a year")),
        fiscalStateEntry(context, FiscalStatement::Etat104, QStringLiteral("etat 104 of a year")),
        fiscalStateEntry(context, FiscalStatement::Precomptes, QStringLiteral("precomptes of a year")),
    };
}
