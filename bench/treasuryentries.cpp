/*
 * Builds the treasury benchmark entries: the cash and bank positions, a client statement, the
 * client and supplier balance states and the gross margin. Each entry pairs a program run that
 * drives the real page (a show call or a button click) with a limit run that builds the same
 * figures or rows straight from the files with prepared statements, and a check that runs both and
 * compares them. Each entry's page, limit object and last rows live in a State held by shared_ptr
 * and captured by its lambdas, so widgets and prepared statements outlive the function that builds
 * the entry. The limit classes reset their statements after each pass so they can be bound again,
 * and size their hash tables from the previous pass's count. Periods are the current calendar
 * year, turned into calendar keys through their dd/MM/yyyy text.
 */
#include "benchcontext.h"
#include "benchrows.h"
#include "benchwidgets.h"
#include "common/conversions.h"
#include "common/sharedvalues.h"
#include "entries.h"
#include "positionslimit.h"
#include "storage/columns.h"
#include "treasury/operationpage.h"
#include "treasury/positions.h"
#include "treasury/reportpages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>

#include <algorithm>
#include <array>
#include <memory>

// The treasury window's figures as a person waits for them: the positions under the cash and
// bank tabs, and "(#F8) Afficher" of a statement, a balance state and the margin, from the click
// to the list model filled, against the same rows made by hand in plain memory.

namespace {

// Quantities count in hundredths, so dividing by this gives whole units in the margin's cost.
constexpr qint64 hundredths = 100;
// The text form the dates are written in before dateToCalendarKey turns them into keys.
const QString dateFormat = QStringLiteral("dd/MM/yyyy");

// Both positions as the treasury window shows them when it opens or when money moved.
Entry positionsEntry(const BenchContext &context)
{
    // Shared by the three lambdas, so the check and the program run fill the same two pages.
    struct State {
        OperationPage cashPage{TreasuryAccount::Cash};
        OperationPage bankPage{TreasuryAccount::Bank};
        std::unique_ptr<PositionsLimit> limit;
        // Eight bare fields, one for each figure the limit run sets.
        BareForm fields{8, 0};

        void show()
        {
            // When no positions come back, both pages are given no position.
            const std::optional<TreasuryPositions> positions = computePositions();
            cashPage.showPosition(positions ? positions->cash : std::nullopt);
            bankPage.showPosition(positions ? positions->bank : std::nullopt);
        }
        std::array<QString, 8> shown() const
        {
            // Cash first, then bank, each as initial balance, receipts, expenses and balance; the
            // check compares this list with the limit's figures in the same order.
            return {cashPage.initialBalanceEdit->text(), cashPage.receiptsEdit->text(), cashPage.expensesEdit->text(),
                cashPage.balanceEdit->text(), bankPage.initialBalanceEdit->text(), bankPage.receiptsEdit->text(),
                bankPage.expensesEdit->text(), bankPage.balanceEdit->text()};
        }
    };
    auto state = std::make_shared<State>();
    state->limit = std::make_unique<PositionsLimit>(context);
    Entry entry;
    entry.name = QStringLiteral("cash and bank positions");
    entry.program.run = [state] { state->show(); };
    // The eight figures in bare fields.
    entry.limit.run = [state] {
        const std::array<QString, 8> figures = state->limit->figures();
        state->fields.setFields(QStringList(figures.begin(), figures.end()));
    };
    // Shows first, so the fields hold fresh figures before they are read and compared.
    entry.check = [state]() -> QString {
        state->show();
        const auto shown = state->shown();
        const auto expected = state->limit->figures();
        return compareTexts(QStringLiteral("figures"), QStringList(shown.begin(), shown.end()),
            QStringList(expected.begin(), expected.end()));
    };
    return entry;
}

// This year, where the generated shop's documents fall.
std::pair<QDate, QDate> thisYear()
{
    const int year = QDate::currentDate().year();
    return {QDate(year, 1, 1), QDate(year, 12, 31)};
}

// Prefix of the old and new balance labels; the expected rows must carry it to equal the page's
// text.
const QString balanceIndent(40, QLatin1Char(' '));

// A client's statement by hand: its row by name, then its invoices and its payments up to the
// last day through the client index, one pass each; what is before the period makes the old
// balance, the rest is sorted by day and label and run through in memory.
class StatementLimit {
public:
    // Prepared once and reused on every call: the client by name gives its code and its si
    // balance, then invoices and payments are read up to the last day's key. The unary plus on
    // codeprod keeps the engine from choosing an index on that column.
    explicit StatementLimit(const BenchContext &context)
        : m_client(context.limitFile(Db::client).prepare("select codeclient, si from fclient where client=?"))
        , m_invoices(context.limitFile(Db::facv).prepare(
              "select numdoc, datedoc, " CALENDAR_KEY
              ", ttc from facv where codeclient=? and +codeprod=9999 and statut='1' and "
              "modep='A TERME' and " CALENDAR_KEY "<=?"))
        , m_payments(context.limitFile(Db::verclient)
                         .prepare("select numdoc, datedoc, " CALENDAR_KEY
                                  ", mnt, obs from fverclient where codeclient=? and " CALENDAR_KEY "<=?"))
    { }

    // The rows of the list, then the initial and the new balance as their fields show them.
    PlainRows rows(const QString &name, qint32 firstDay, qint32 lastDay, QStringList &balances)
    {
        struct Line {
            qint32 calendarKey;
            QString date;
            QString label;
            qint64 debit;
            qint64 credit;
        };
        // An unknown name leaves code and initial at 0, so the reads below look up code 0.
        m_client.bind(1, name.toUtf8());
        const bool found = m_client.next();
        const qint64 code = found ? m_client.integer(0) : 0;
        const qint64 initial = found ? m_client.integer(1) : 0;
        // Reset so the statement can be bound again on the next call.
        m_client.reset();
        qint64 balance = initial;
        std::vector<Line> lines;
        // Binds the client code and the last day, then walks the rows; anything before the first
        // day folds into the old balance, invoices adding and payments subtracting. Example: si
        // 1000, an invoice of 500 and a payment of 200 before the period give an old balance of
        // 1300.
        const auto read = [&](DirectStatement &statement, bool invoices) {
            statement.bind(1, code);
            statement.bind(2, qint64(lastDay));
            while (statement.next()) {
                const qint32 calendarKey = qint32(statement.integer(2));
                const qint64 amount = statement.integer(3);
                if (calendarKey < firstDay) {
                    balance += invoices ? amount : -amount;
                    continue;
                }
                const QString number = QString::fromUtf8(statement.text(0));
                const QString date = QString::fromUtf8(statement.text(1));
                if (invoices)
                    lines.push_back({calendarKey, date, QStringLiteral("FACTURE N° ") + number, amount, 0});
                else
                    lines.push_back({calendarKey, date,
                        QStringLiteral("RECU DE VERSEMENT N° ") + number + QStringLiteral(" (")
                            + QString::fromUtf8(statement.text(4)) + QLatin1Char(')'),
                        0, amount});
            }
            // Reset so the next call can rebind the same statement.
            statement.reset();
        };
        read(m_invoices, true);
        read(m_payments, false);
        // Ordered by day, then by label; rows equal in both keep their read order, invoices before
        // payments.
        std::stable_sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) {
            return a.calendarKey != b.calendarKey ? a.calendarKey < b.calendarKey : a.label < b.label;
        });
        PlainRows rows;
        rows.reserve(lines.size() + 2);
        // The old balance row has no date, debit or credit, only the balance.
        rows.push_back({QString(), balanceIndent + QStringLiteral("ANCIEN SOLDE ..."), QString(), QString(), balance});
        qint64 debit = 0;
        qint64 credit = 0;
        for (const Line &line : lines) {
            // Running balance: a debit raises it, a credit lowers it. Example: from 1300, an
            // invoice of 400 then a payment of 700 give 1700, then 1000.
            balance += line.debit - line.credit;
            debit += line.debit;
            credit += line.credit;
            rows.push_back({line.date, line.label, line.debit, line.credit, balance});
        }
        // Totals cover only the period's lines, not what was folded into the old balance.
        rows.push_back({QString(), balanceIndent + QStringLiteral("NOUVEAU SOLDE ..."), debit, credit, balance});
        // The initial field is compared with the client's stored si, not with the old balance at
        // the first day.
        balances = {formatAmount(initial), formatAmount(balance)};
        return rows;
    }

private:
    DirectStatement m_client;
    DirectStatement m_invoices;
    DirectStatement m_payments;
};

// The client with most invoices on credit: the longest statement.
QString busiestClient(const BenchContext &context)
{
    DirectStatement busiest = context.limitFile(Db::facv).prepare(
        "select codeclient from facv where codeprod=9999 and modep='A TERME' and statut='1' group by codeclient "
        "order by count(*) desc limit 1");
    // With no invoice on credit, code stays 0 and, if no client has that code, the name is empty.
    const qint64 code = busiest.next() ? busiest.integer(0) : 0;
    DirectStatement name = context.limitFile(Db::client).prepare("select client from fclient where codeclient=?");
    name.bind(1, code);
    return name.next() ? QString::fromUtf8(name.text(0)) : QString();
}

Entry statementEntry(const BenchContext &context)
{
    struct State {
        QStringListModel names;
        std::unique_ptr<StatementPage> page;
        std::unique_ptr<StatementLimit> limit;
        QString name;
        PlainRows rows;
        QStringList balances;
        BareForm fields{2, 0};
    };
    auto state = std::make_shared<State>();
    state->limit = std::make_unique<StatementLimit>(context);
    // Picked once when the entry is built; every run and check uses this name.
    state->name = busiestClient(context);
    state->page = std::make_unique<StatementPage>(PartnerKind::Client, &state->names);
    const auto [first, last] = thisYear();
    state->page->firstDateEdit->setDate(first);
    state->page->lastDateEdit->setDate(last);
    // The names model stays empty; the name reaches the page only as the combo's edit text.
    state->page->nameBox->setEditText(state->name);
    // Converted once and reused by every limit run and check.
    const qint32 firstDay = dateToCalendarKey(first.toString(dateFormat));
    const qint32 lastDay = dateToCalendarKey(last.toString(dateFormat));
    Entry entry;
    entry.name = QStringLiteral("account statement of the busiest client over the year");
    entry.program.run = [state] { state->page->showButton->click(); };
    // The rows in plain memory, the two balances in bare fields.
    entry.limit.run = [=] {
        state->rows = state->limit->rows(state->name, firstDay, lastDay, state->balances);
        state->fields.setFields(state->balances);
    };
    // Clears the rows kept from the last limit run.
    entry.limit.finish = [state] { state->rows.clear(); };
    entry.check = [=]() -> QString {
        state->page->showButton->click();
        QStringList balances;
        const PlainRows expected = state->limit->rows(state->name, firstDay, lastDay, balances);
        // Fewer than three rows means only the old and new balance rows, so an empty statement is
        // reported instead of passing as a match.
        if (expected.size() < 3)
            return QStringLiteral("no line in the statement of %1").arg(state->name);
        // Balances are compared only once the rows match.
        const QString rows = compareRows(*state->page->list, expected);
        return rows.isEmpty() ? compareTexts(QStringLiteral("balances"),
                   {state->page->initialBalanceEdit->text(), state->page->balanceEdit->text()}, balances)
                              : rows;
    };
    return entry;
}

// A global balance state by hand: the partners in name order, their credit documents and
// payments from one grouped statement each, merged in memory, zero balances left out. Each
// grouped statement scans its table and groups in a temporary tree: walking the partner index
// instead fetches every row at random (2 to 3 times slower).
class BalanceStateLimit {
public:
    // Partners come in name order; documents and payments are read with "not indexed" to force a
    // table scan. Supplier documents carry no statut condition, client invoices must have statut
    // 1.
    BalanceStateLimit(const BenchContext &context, PartnerKind kind)
        : m_kind(kind)
        , m_partners(kind == PartnerKind::Client
                  ? context.limitFile(Db::client).prepare("select codeclient, client, si from fclient order by client")
                  : context.limitFile(Db::four).prepare("select codefour, four, si from ffour order by four"))
        , m_documents(kind == PartnerKind::Client
                  ? context.limitFile(Db::facv).prepare(
                      "select codeclient, ttc from facv not indexed where modep='A TERME' and statut='1'")
                  : context.limitFile(Db::br).prepare("select codefour, ttc from fbr not indexed where "
                                                      "modep='A TERME'"))
        , m_payments(kind == PartnerKind::Client
                  ? context.limitFile(Db::verclient).prepare("select codeclient, mnt from fverclient not indexed")
                  : context.limitFile(Db::verFour).prepare("select codefour, mnt from fverfour not indexed"))
    { }

    PlainRows rows()
    {
        // Both sums are taken before walking the partners; each maps a partner code to its total.
        const QHash<qint64, qint64> documents = sums(m_documents);
        const QHash<qint64, qint64> payments = sums(m_payments);
        PlainRows rows;
        qint64 totals[4] = {};
        qsizetype partners = 0;
        while (m_partners.next()) {
            ++partners;
            const qint64 code = m_partners.integer(0);
            const qint64 initial = m_partners.integer(2);
            // value gives 0 for a partner with no documents or payments.
            const qint64 owed = documents.value(code);
            const qint64 paid = payments.value(code);
            // The sign turns with the kind. Example: initial 100, owed 300, paid 250 give 150 for
            // a client and 50 for a supplier.
            const qint64 balance = m_kind == PartnerKind::Client ? initial + owed - paid : initial - owed + paid;
            // Zero balances neither appear nor add to the totals, but still count in partners.
            if (balance == 0)
                continue;
            rows.push_back({QString::fromUtf8(m_partners.text(1)), initial, owed, paid, balance});
            for (const auto &[total, value] : {std::pair{&totals[0], initial}, std::pair{&totals[1], owed},
                     std::pair{&totals[2], paid}, std::pair{&totals[3], balance}})
                *total += value;
        }
        m_partners.reset();
        // Every partner read, zero or not, sizes the next sums.
        m_partnerCount = partners;
        rows.push_back({QStringLiteral("      T O T A U X ..."), totals[0], totals[1], totals[2], totals[3]});
        return rows;
    }

private:
    // One scan of the file, summed by partner in memory: faster than the engine's grouping, which
    // sorts the rows first.
    QHash<qint64, qint64> sums(DirectStatement &statement) const
    {
        QHash<qint64, qint64> result;
        // The first call reserves nothing, as no count is known yet.
        result.reserve(m_partnerCount);
        while (statement.next())
            result[statement.integer(0)] += statement.integer(1);
        statement.reset();
        return result;
    }

    PartnerKind m_kind;
    DirectStatement m_partners;
    DirectStatement m_documents;
    DirectStatement m_payments;
    // Partners read last time: room for as many sums in the next.
    qsizetype m_partnerCount = 0;
};

Entry balanceStateEntry(const BenchContext &context, PartnerKind kind)
{
    struct State {
        std::unique_ptr<BalanceStatePage> page;
        std::unique_ptr<BalanceStateLimit> limit;
        PlainRows rows;
    };
    auto state = std::make_shared<State>();
    state->page = std::make_unique<BalanceStatePage>(kind);
    state->limit = std::make_unique<BalanceStateLimit>(context, kind);
    Entry entry;
    entry.name = kind == PartnerKind::Client ? QStringLiteral("global balance state of the clients")
                                             : QStringLiteral("global balance state of the suppliers");
    entry.program.run = [state] { state->page->showButton->click(); };
    entry.limit.run = [state] { state->rows = state->limit->rows(); };
    entry.limit.finish = [state] { state->rows.clear(); };
    entry.check = [state]() -> QString {
        state->page->showButton->click();
        const PlainRows expected = state->limit->rows();
        // Only the totals row means no partner has a nonzero balance.
        if (expected.size() < 2)
            return QStringLiteral("no balance in the state");
        return compareRows(*state->page->list, expected);
    };
    return entry;
}

// The margin by hand: the period's sales through the calendar index, summed by product in memory
// (faster than the engine's grouping, which sorts them first), the products in report order,
// merged.
class MarginLimit {
public:
    // Sales are every statut 1 invoice between the two keys, on credit or not; products come by
    // family, name and code.
    explicit MarginLimit(const BenchContext &context)
        : m_sold(context.limitFile(Db::facv).prepare("select codeprod, qte, mnt from facv where statut='1' "
                                                     "and " CALENDAR_KEY " BETWEEN ? AND ?"))
        , m_products(
              context.limitFile(Db::prod).prepare("select codeprod, prod, pa from fprod order by fam, prod, codeprod"))
    { }

    PlainRows rows(qint32 firstDay, qint32 lastDay)
    {
        QHash<qint64, std::pair<qint64, qint64>> sold;
        // Sized from the number of products with sales in the last call; the first call reserves
        // nothing.
        sold.reserve(m_productCount);
        m_sold.bind(1, qint64(firstDay));
        m_sold.bind(2, qint64(lastDay));
        while (m_sold.next()) {
            // Quantity and amount summed per product code; operator[] starts a new code at zero.
            std::pair<qint64, qint64> &figures = sold[m_sold.integer(0)];
            figures.first += m_sold.integer(1);
            figures.second += m_sold.integer(2);
        }
        m_sold.reset();
        PlainRows rows;
        rows.reserve(size_t(sold.size()) + 1);
        qint64 total = 0;
        while (m_products.next()) {
            const auto figures = sold.constFind(m_products.integer(0));
            // Products with no sale or a net quantity of zero are skipped; sales of codes missing
            // from fprod never appear.
            if (figures == sold.cend() || figures->first == 0)
                continue;
            const qint64 quantity = figures->first;
            const qint64 price = m_products.integer(2);
            // Whole units and hundredths apart, each product cut towards zero, as the report does.
            const qint64 cost = price * (quantity / hundredths) + price * (quantity % hundredths) / hundredths;
            const qint64 margin = figures->second - cost;
            total += margin;
            rows.push_back({m_products.integer(0), QString::fromUtf8(m_products.text(1)), quantity, cost,
                figures->second, margin});
        }
        m_products.reset();
        // Counted before the total row is added.
        m_productCount = rows.size();
        // The total row holds its label in the fifth column and the summed margin in the sixth.
        rows.push_back({QString(), QString(), QString(), QString(), QStringLiteral("TOTAL... "), total});
        return rows;
    }

private:
    DirectStatement m_sold;
    DirectStatement m_products;
    // Products sold last time: room for as many in the next sums.
    qsizetype m_productCount = 0;
};

Entry marginEntry(const BenchContext &context)
{
    struct State {
        std::unique_ptr<MarginPage> page;
        std::unique_ptr<MarginLimit> limit;
        PlainRows rows;
    };
    auto state = std::make_shared<State>();
    state->page = std::make_unique<MarginPage>();
    // Every family is checked, as the limit reads every product.
    state->page->allFamiliesCheck->setChecked(true);
    const auto [first, last] = thisYear();
    state->page->firstDateEdit->setDate(first);
    state->page->lastDateEdit->setDate(last);
    state->limit = std::make_unique<MarginLimit>(context);
    const qint32 firstDay = dateToCalendarKey(first.toString(dateFormat));
    const qint32 lastDay = dateToCalendarKey(last.toString(dateFormat));
    Entry entry;
    entry.name = QStringLiteral("gross margin of the year, every family");
    entry.program.run = [state] { state->page->showButton->click(); };
    entry.limit.run = [=] { state->rows = state->limit->rows(firstDay, lastDay); };
    entry.limit.finish = [state] { state->rows.clear(); };
    entry.check = [=]() -> QString {
        state->page->showButton->click();
        const PlainRows expected = state->limit->rows(firstDay, lastDay);
        // Only the total row means nothing was sold in the year.
        if (expected.size() < 2)
            return QStringLiteral("no margin");
        return compareRows(*state->page->list, expected);
    };
    return entry;
}

} // namespace

// Each entry is built here, so its statements are prepared and, for the statement, the client is
// chosen now.
std::vector<Entry> treasuryEntries(const BenchContext &context)
{
    return {positionsEntry(context), statementEntry(context), balanceStateEntry(context, PartnerKind::Client),
        balanceStateEntry(context, PartnerKind::Supplier), marginEntry(context)};
}
