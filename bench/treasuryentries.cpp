#include "benchcontext.h"
#include "common/conversions.h"
#include "common/sharedvalues.h"
#include "entries.h"
#include "treasury/balances.h"
#include "treasury/margin.h"
#include "treasury/positions.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <memory>

namespace {

// The two positions by hand: each table read once, both accounts' sums in one pass.
class PositionsLimit {
public:
    explicit PositionsLimit(const BenchContext &context)
        : m_invoices(context.limitFile(Db::facv).prepare(
            "select sum(case when modep='ESPECE' then ttc end), sum(case when modep<>'ESPECE' and modep<>'A TERME' "
            "then ttc end) from facv where statut='1'"))
        , m_receptions(context.limitFile(Db::br).prepare(
              "select sum(case when modep='ESPECE' then ttc end), sum(case when modep<>'ESPECE' and modep<>'A TERME' "
              "then ttc end) from fbr"))
        , m_cash(
              context.limitFile(Db::caisse)
                  .prepare("select sum(case when rec>0 then rec end), sum(case when dep>0 then dep end) from fcaisse"))
        , m_bank(context.limitFile(Db::bank).prepare(
              "select sum(case when rec>0 then rec end), sum(case when dep>0 then dep end) from fbank"))
        , m_clients(context.limitFile(Db::verclient)
                        .prepare("select sum(case when modep='ESPECE' then mnt end), sum(case when modep<>'ESPECE' "
                                 "then mnt end) from "
                                 "fverclient"))
        , m_suppliers(context.limitFile(Db::verFour)
                          .prepare("select sum(case when modep='ESPECE' then mnt end), sum(case when modep<>'ESPECE' "
                                   "then mnt end) from "
                                   "fverfour"))
    { }

    // The cash and bank balances.
    std::pair<qint64, qint64> balances()
    {
        qint64 cash = toInteger(sharedValues().initialCashBalance);
        qint64 bank = toInteger(sharedValues().initialBankBalance);
        const auto add = [&](DirectStatement &statement, qint64 sign) {
            if (statement.next()) {
                cash += sign * statement.integer(0);
                bank += sign * statement.integer(1);
            }
            statement.reset();
        };
        add(m_invoices, 1);
        add(m_receptions, -1);
        add(m_clients, 1);
        add(m_suppliers, -1);
        for (const auto &[statement, balance] : {std::pair{&m_cash, &cash}, std::pair{&m_bank, &bank}}) {
            if (statement->next())
                *balance += statement->integer(0) - statement->integer(1);
            statement->reset();
        }
        return {cash, bank};
    }

private:
    DirectStatement m_invoices;
    DirectStatement m_receptions;
    DirectStatement m_cash;
    DirectStatement m_bank;
    DirectStatement m_clients;
    DirectStatement m_suppliers;
};

std::pair<qint64, qint64> programPositions()
{
    const std::optional<TreasuryPositions> both = computePositions();
    if (!both || !both->cash || !both->bank)
        return {-1, -1};
    return {both->cash->balance, both->bank->balance};
}

Entry positionsEntry(const BenchContext &context)
{
    auto limit = std::make_shared<PositionsLimit>(context);
    auto sink = std::make_shared<qint64>(0);
    Entry entry;
    entry.name = QStringLiteral("cash and bank positions");
    entry.program.run = [sink] { *sink += programPositions().first; };
    entry.limit.run = [limit, sink] { *sink += limit->balances().first; };
    entry.check = [limit]() -> QString {
        const auto expected = programPositions();
        const auto found = limit->balances();
        return expected == found ? QString()
                                 : QStringLiteral("%1 %2 / %3 %4")
                                       .arg(expected.first)
                                       .arg(expected.second)
                                       .arg(found.first)
                                       .arg(found.second);
    };
    return entry;
}

// This year, where the generated shop's documents fall.
std::pair<qint32, qint32> thisYear()
{
    const int year = QDate::currentDate().year();
    return {dateToDateNum(QStringLiteral("01/01/%1").arg(year)), dateToDateNum(QStringLiteral("31/12/%1").arg(year))};
}

struct Line {
    QString date;
    qint32 dayKey = 0;
    QString label;
    qint64 debit = 0;
    qint64 credit = 0;
    qint64 balance = 0;
};

// A client's statement by hand: its row by name, then its invoices and its payments up to the
// last day through the client index, one pass each; what is before the period makes the old
// balance, the rest is sorted and run through in memory.
class StatementLimit {
public:
    explicit StatementLimit(const BenchContext &context)
        : m_client(context.limitFile(Db::client).prepare("select codeclient, si from fclient where client=?"))
        , m_invoices(context.limitFile(Db::facv).prepare(
              "select numdoc, datedoc, datenum, ttc from facv where codeclient=? and +codeprod=9999 and statut='1' and "
              "modep='A TERME' and datenum<=?"))
        , m_payments(
              context.limitFile(Db::verclient)
                  .prepare(
                      "select numdoc, datedoc, datenum, mnt, obs from fverclient where codeclient=? and datenum<=?"))
    { }

    QList<Line> lines(const QString &name, qint32 firstDay, qint32 lastDay)
    {
        m_client.bind(1, name.toUtf8());
        const bool found = m_client.next();
        const qint64 code = found ? m_client.integer(0) : 0;
        qint64 balance = found ? m_client.integer(1) : 0;
        m_client.reset();
        QList<Line> lines;
        const auto read = [&](DirectStatement &statement, bool invoices) {
            statement.bind(1, code);
            statement.bind(2, qint64(lastDay));
            while (statement.next()) {
                const qint32 dayKey = qint32(statement.integer(2));
                const qint64 amount = statement.integer(3);
                if (dayKey < firstDay) {
                    balance += invoices ? amount : -amount;
                    continue;
                }
                const QString number = QString::fromUtf8(statement.text(0));
                const QString date = QString::fromUtf8(statement.text(1));
                if (invoices)
                    lines.append({date, dayKey, QStringLiteral("FACTURE N° ") + number, amount, 0, 0});
                else
                    lines.append({date, dayKey,
                        QStringLiteral("RECU DE VERSEMENT N° ") + number + QStringLiteral(" (")
                            + QString::fromUtf8(statement.text(4)) + QLatin1Char(')'),
                        0, amount, 0});
            }
            statement.reset();
        };
        read(m_invoices, true);
        read(m_payments, false);
        std::stable_sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) {
            return a.dayKey != b.dayKey ? a.dayKey < b.dayKey : a.label < b.label;
        });
        for (Line &line : lines) {
            balance += line.debit - line.credit;
            line.balance = balance;
        }
        return lines;
    }

private:
    DirectStatement m_client;
    DirectStatement m_invoices;
    DirectStatement m_payments;
};

QString describe(const QList<Line> &lines)
{
    QStringList texts;
    for (const Line &line : lines)
        texts << QStringLiteral("%1 %2 %3").arg(line.label).arg(line.debit - line.credit).arg(line.balance);
    return texts.join(QLatin1String("; "));
}

QList<Line> programStatement(const QString &name, qint32 firstDay, qint32 lastDay)
{
    const std::optional<AccountStatement> statement = accountStatement(PartnerKind::Client, name, firstDay, lastDay);
    QList<Line> lines;
    if (statement) {
        for (const StatementLine &line : statement->lines)
            lines.append({line.date, line.calendarKey, line.label, line.debit, line.credit, line.balance});
    }
    return lines;
}

// The client with most invoices on credit: the longest statement.
QString busiestClient(const BenchContext &context)
{
    DirectStatement busiest = context.limitFile(Db::facv).prepare(
        "select codeclient from facv where codeprod=9999 and modep='A TERME' and statut='1' group by codeclient "
        "order by count(*) desc limit 1");
    const qint64 code = busiest.next() ? busiest.integer(0) : 0;
    DirectStatement name = context.limitFile(Db::client).prepare("select client from fclient where codeclient=?");
    name.bind(1, code);
    return name.next() ? QString::fromUtf8(name.text(0)) : QString();
}

Entry statementEntry(const BenchContext &context)
{
    auto limit = std::make_shared<StatementLimit>(context);
    const QString name = busiestClient(context);
    const auto [firstDay, lastDay] = thisYear();
    auto sink = std::make_shared<qint64>(0);
    Entry entry;
    entry.name = QStringLiteral("account statement of the busiest client over the year");
    entry.program.run = [=] { *sink += programStatement(name, firstDay, lastDay).size(); };
    entry.limit.run = [=] { *sink += limit->lines(name, firstDay, lastDay).size(); };
    entry.check = [=]() -> QString {
        const QList<Line> expected = programStatement(name, firstDay, lastDay);
        const QList<Line> found = limit->lines(name, firstDay, lastDay);
        if (expected.isEmpty())
            return QStringLiteral("no statement for %1").arg(name);
        const auto same = [](const Line &a, const Line &b) {
            return a.date == b.date && a.label == b.label && a.debit == b.debit && a.credit == b.credit
                && a.balance == b.balance;
        };
        return std::equal(expected.begin(), expected.end(), found.begin(), found.end(), same)
            ? QString()
            : describe(expected) + QStringLiteral(" / ") + describe(found);
    };
    return entry;
}

struct StateRow {
    qint64 code = 0;
    QString name;
    qint64 initial = 0;
    qint64 documents = 0;
    qint64 payments = 0;
    qint64 balance = 0;
    bool operator==(const StateRow &) const = default;
};

// A global balance state by hand: the partners in name order, their credit documents and
// payments from one grouped statement each, merged in memory, zero balances left out.
class BalanceStateLimit {
public:
    BalanceStateLimit(const BenchContext &context, PartnerKind kind)
        : m_kind(kind)
        , m_partners(kind == PartnerKind::Client
                  ? context.limitFile(Db::client).prepare("select codeclient, client, si from fclient order by client")
                  : context.limitFile(Db::four).prepare("select codefour, four, si from ffour order by four"))
        , m_documents(kind == PartnerKind::Client
                  ? context.limitFile(Db::facv).prepare(
                      "select codeclient, sum(ttc) from facv where statut='1' and modep='A TERME' group by codeclient")
                  : context.limitFile(Db::br).prepare(
                      "select codefour, sum(ttc) from fbr where modep='A TERME' group by codefour"))
        , m_payments(kind == PartnerKind::Client
                  ? context.limitFile(Db::verclient)
                        .prepare("select codeclient, sum(mnt) from fverclient group by codeclient")
                  : context.limitFile(Db::verFour).prepare("select codefour, sum(mnt) from fverfour group by codefour"))
    { }

    QList<StateRow> rows()
    {
        const QHash<qint64, qint64> documents = sums(m_documents);
        const QHash<qint64, qint64> payments = sums(m_payments);
        QList<StateRow> rows;
        while (m_partners.next()) {
            StateRow row{m_partners.integer(0), QString::fromUtf8(m_partners.text(1)), m_partners.integer(2)};
            row.documents = documents.value(row.code);
            row.payments = payments.value(row.code);
            row.balance = m_kind == PartnerKind::Client ? row.initial + row.documents - row.payments
                                                        : row.initial - row.documents + row.payments;
            if (row.balance != 0)
                rows.append(row);
        }
        m_partners.reset();
        return rows;
    }

private:
    static QHash<qint64, qint64> sums(DirectStatement &statement)
    {
        QHash<qint64, qint64> result;
        while (statement.next())
            result.insert(statement.integer(0), statement.integer(1));
        statement.reset();
        return result;
    }

    PartnerKind m_kind;
    DirectStatement m_partners;
    DirectStatement m_documents;
    DirectStatement m_payments;
};

QList<StateRow> programState(PartnerKind kind)
{
    QList<StateRow> rows;
    if (const std::optional<GlobalBalanceState> state = globalBalanceState(kind, false)) {
        for (const PartnerBalance &p : state->rows)
            rows.append({p.code, p.name, p.initial, p.documents, p.payments, p.balance});
    }
    return rows;
}

Entry balanceStateEntry(const BenchContext &context, PartnerKind kind)
{
    auto limit = std::make_shared<BalanceStateLimit>(context, kind);
    auto sink = std::make_shared<qint64>(0);
    Entry entry;
    entry.name = kind == PartnerKind::Client ? QStringLiteral("global balance state of the clients")
                                             : QStringLiteral("global balance state of the suppliers");
    entry.program.run = [=] { *sink += programState(kind).size(); };
    entry.limit.run = [=] { *sink += limit->rows().size(); };
    entry.check = [=]() -> QString {
        const QList<StateRow> expected = programState(kind);
        const QList<StateRow> found = limit->rows();
        if (expected.isEmpty())
            return QStringLiteral("no balance state");
        return expected == found ? QString() : QStringLiteral("%1 rows / %2").arg(expected.size()).arg(found.size());
    };
    return entry;
}

struct MarginLine {
    qint64 code = 0;
    QString designation;
    qint64 quantity = 0;
    qint64 sales = 0;
    qint64 margin = 0;
    bool operator==(const MarginLine &) const = default;
};

// The margin by hand: the period's sales grouped by product in one statement, the products in
// report order, merged in memory.
class MarginLimit {
public:
    explicit MarginLimit(const BenchContext &context)
        : m_sold(context.limitFile(Db::facv).prepare("select codeprod, sum(qte), sum(mnt) from facv where statut='1' "
                                                     "and datenum>=? and datenum<=? group by codeprod"))
        , m_products(
              context.limitFile(Db::prod).prepare("select codeprod, prod, pa from fprod order by fam, prod, codeprod"))
    { }

    QList<MarginLine> lines(qint32 firstDay, qint32 lastDay)
    {
        QHash<qint64, std::pair<qint64, qint64>> sold;
        m_sold.bind(1, qint64(firstDay));
        m_sold.bind(2, qint64(lastDay));
        while (m_sold.next())
            sold.insert(m_sold.integer(0), {m_sold.integer(1), m_sold.integer(2)});
        m_sold.reset();
        QList<MarginLine> lines;
        while (m_products.next()) {
            const auto figures = sold.constFind(m_products.integer(0));
            if (figures == sold.cend() || figures->first == 0)
                continue;
            const qint64 cost = m_products.integer(2) * figures->first / 100;
            lines.append({m_products.integer(0), QString::fromUtf8(m_products.text(1)), figures->first, figures->second,
                figures->second - cost});
        }
        m_products.reset();
        return lines;
    }

private:
    DirectStatement m_sold;
    DirectStatement m_products;
};

QList<MarginLine> programMargin(qint32 firstDay, qint32 lastDay)
{
    QList<MarginLine> lines;
    for (const MarginRow &row : grossMargin(QString(), firstDay, lastDay).rows)
        lines.append({row.code, row.designation, row.quantity, row.saleValue, row.margin});
    return lines;
}

Entry marginEntry(const BenchContext &context)
{
    auto limit = std::make_shared<MarginLimit>(context);
    const auto [firstDay, lastDay] = thisYear();
    auto sink = std::make_shared<qint64>(0);
    Entry entry;
    entry.name = QStringLiteral("gross margin of the year, every family");
    entry.program.run = [=] { *sink += programMargin(firstDay, lastDay).size(); };
    entry.limit.run = [=] { *sink += limit->lines(firstDay, lastDay).size(); };
    entry.check = [=]() -> QString {
        const QList<MarginLine> expected = programMargin(firstDay, lastDay);
        const QList<MarginLine> found = limit->lines(firstDay, lastDay);
        if (expected.isEmpty())
            return QStringLiteral("no margin");
        return expected == found ? QString() : QStringLiteral("%1 rows / %2").arg(expected.size()).arg(found.size());
    };
    return entry;
}

} // namespace

std::vector<Entry> treasuryEntries(const BenchContext &context)
{
    return {positionsEntry(context), statementEntry(context), balanceStateEntry(context, PartnerKind::Client),
        balanceStateEntry(context, PartnerKind::Supplier), marginEntry(context)};
}
