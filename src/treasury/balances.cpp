/*
 * Computes what each client or supplier owes from the initial balance, the documents bought on
 * account and the payments. partnerBalance reads one partner through summed queries.
 * partnerBalances sums whole tables in two stored-order scans keyed by partner code, with progress
 * over the two highest rowids, then joins those sums to the partner list ordered by name.
 * globalBalanceState totals those rows. accountStatement splits one partner's rows at the first
 * day into an old balance and dated lines, sorts them and carries a running balance. All sums use
 * overflow-checked arithmetic, and an overflow or a failed read gives nothing rather than a wrong
 * figure.
 */
#include "treasury/balances.h"

#include "storage/columns.h"
#include "storage/database.h"
#include "treasury/storedsums.h"

#include <QHash>

#include <algorithm>

namespace {

const QString validInvoice = QString::fromLatin1(codes::validInvoice);
const QString onAccount = QString::fromLatin1(codes::onAccount);
constexpr qint64 settlementProduct = codes::settlementProduct;

// Client initial 100, documents 500, payments 300 gives 100+500-300 = 300. A supplier with the
// same figures gives 100-500+300 = -100.
std::optional<qint64> combinedBalance(PartnerKind kind, qint64 initial, qint64 documents, qint64 payments)
{
    if (kind == PartnerKind::Client)
        return checkedSubtract(checkedAdd(initial, documents), payments);
    return checkedAdd(checkedSubtract(initial, documents), payments);
}

// On overflow the partner's balance is left as it was, and the caller drops the whole result.
bool complete(PartnerBalance &partner, PartnerKind kind)
{
    const std::optional<qint64> balance = combinedBalance(kind, partner.initial, partner.documents, partner.payments);
    if (!balance)
        return false;
    partner.balance = *balance;
    return true;
}

// A client's invoices count only when valid and on account. A supplier's receptions count when on
// account, with no status test.
std::optional<qint64> documentSum(PartnerKind kind, qint64 code)
{
    if (kind == PartnerKind::Client)
        return readSum(Db::facv, "SELECT SUM(ttc) FROM facv WHERE statut=? AND modep=? AND codeclient=?",
            {validInvoice, onAccount, code});
    return readSum(Db::br, "SELECT SUM(ttc) FROM fbr WHERE modep=? AND codefour=?", {onAccount, code});
}

std::optional<qint64> paymentSum(PartnerKind kind, qint64 code)
{
    if (kind == PartnerKind::Client)
        return readSum(Db::verclient, "SELECT SUM(mnt) FROM fverclient WHERE codeclient=?", {code});
    return readSum(Db::verFour, "SELECT SUM(mnt) FROM fverfour WHERE codefour=?", {code});
}

using SumsByCode = QHash<qint64, qint64>;

// The rows of a scan as (rowid, partner code, amount), in stored order.
namespace ScanColumn {
enum : int { Rowid, Code, Amount };
}

// Every partner's sum over one table, read in one scan in stored order rather than by walking
// the partner index, which would fetch each row at random (two to three times slower on a
// year). The rows come in rowid order, so each tells how far the read has gone. Nothing when the
// read fails or a sum goes beyond 64 bits.
std::optional<SumsByCode> sumsByCode(Query rows, const std::function<void(qint64 rowid)> &reached)
{
    SumsByCode sums;
    while (rows.next()) {
        // operator[] inserts 0 for a code not yet seen, so its first amount starts from zero. The
        // builtin stores the wrapped sum and returns true on overflow, which abandons the scan.
        qint64 &sum = sums[rows.integer(ScanColumn::Code)];
        if (__builtin_add_overflow(sum, rows.integer(ScanColumn::Amount), &sum))
            return std::nullopt;
        // Rowids can have gaps, so progress may jump between rows.
        reached(rows.integer(ScanColumn::Rowid));
    }
    // The loop ends alike at the end of the rows and after a refused step; this check keeps a
    // refused statement from passing as tables without rows.
    if (!rows.ok())
        return std::nullopt;
    return sums;
}

Query documentRows(PartnerKind kind)
{
    if (kind == PartnerKind::Client)
        return runQuery(Db::facv, "SELECT rowid, codeclient, ttc FROM facv NOT INDEXED WHERE modep=? AND statut=?",
            {onAccount, validInvoice});
    return runQuery(Db::br, "SELECT rowid, codefour, ttc FROM fbr NOT INDEXED WHERE modep=?", {onAccount});
}

Query paymentRows(PartnerKind kind)
{
    if (kind == PartnerKind::Client)
        return runQuery(Db::verclient, "SELECT rowid, codeclient, mnt FROM fverclient NOT INDEXED");
    return runQuery(Db::verFour, "SELECT rowid, codefour, mnt FROM fverfour NOT INDEXED");
}

// How far each scan may go: the highest rowid of its table.
std::optional<std::pair<qint64, qint64>> lastRows(PartnerKind kind)
{
    const bool client = kind == PartnerKind::Client;
    // An empty table's max(rowid) is NULL, read as 0, so that table adds nothing to the progress
    // total.
    const std::optional<qint64> documents = client ? readInteger(Db::facv, "SELECT max(rowid) FROM facv")
                                                   : readInteger(Db::br, "SELECT max(rowid) FROM fbr");
    // The payments table is read only when the documents read succeeded, so one failure is
    // reported once.
    const std::optional<qint64> payments = !documents ? std::nullopt
        : client                                      ? readInteger(Db::verclient, "SELECT max(rowid) FROM fverclient")
                                                      : readInteger(Db::verFour, "SELECT max(rowid) FROM fverfour");
    if (!payments)
        return std::nullopt;
    return std::pair{*documents, *payments};
}

// The columns partnerBalances reads of each partner.
namespace BalanceColumn {
enum : int { Code, Name, Initial };
}

// A partner's rows up to the statement's last day, in one pass each over its documents and its
// payments: those before the first day make the old balance, the others the period's lines.
// They are found through the partner code's index: every document has a settlement line, so the
// product code (+codeprod keeps its index out) would select a good part of the table.
namespace StatementColumn {
enum : int { Numdoc, DateDoc, CalendarKey, Amount, Remark };
}

// Before the period, the totals of the documents and of the payments; in it, one line each.
struct PeriodRows {
    // These start as 0. A nothing, which comes from an overflow, is checked only once both passes
    // are done.
    std::optional<qint64> documentsBefore = 0;
    std::optional<qint64> paymentsBefore = 0;
    QList<StatementLine> lines;
};

// A client's invoices are debits, a supplier's receptions credits.
bool readDocuments(PeriodRows &rows, PartnerKind kind, qint64 code, qint32 first, qint32 last)
{
    const bool client = kind == PartnerKind::Client;
    Query documents = client
        ? runQuery(Db::facv,
            "SELECT numdoc, datedoc, " CALENDAR_KEY ", ttc FROM facv WHERE +codeprod=? AND statut=? AND modep=? AND "
            "codeclient=? AND " CALENDAR_KEY "<=?",
            {settlementProduct, validInvoice, onAccount, code, qint64(last)})
        : runQuery(Db::br,
            "SELECT numdoc, datedoc, " CALENDAR_KEY
            ", ttc FROM fbr WHERE +codeprod=? AND modep=? AND codefour=? AND " CALENDAR_KEY "<=?",
            {settlementProduct, onAccount, code, qint64(last)});
    while (documents.next()) {
        const qint32 calendarKey = qint32(documents.integer(StatementColumn::CalendarKey));
        const qint64 amount = documents.integer(StatementColumn::Amount);
        // The query already stops at the last day. A row keyed before the first day only adds to
        // the old totals. Every other row becomes a line of the period.
        if (calendarKey < first) {
            rows.documentsBefore = checkedAdd(rows.documentsBefore, amount);
            continue;
        }
        StatementLine line;
        line.date = documents.text(StatementColumn::DateDoc);
        line.calendarKey = calendarKey;
        line.label = (client ? QStringLiteral("FACTURE N° ") : QStringLiteral("RECEPTION N° "))
            + documents.text(StatementColumn::Numdoc);
        (client ? line.debit : line.credit) = amount;
        rows.lines.append(line);
    }
    return documents.ok();
}

// Payments are credits on a client's account, debits on a supplier's.
bool readPayments(PeriodRows &rows, PartnerKind kind, qint64 code, qint32 first, qint32 last)
{
    const bool client = kind == PartnerKind::Client;
    Query payments = client
        ? runQuery(Db::verclient,
            "SELECT numdoc, datedoc, " CALENDAR_KEY ", mnt, obs FROM fverclient WHERE codeclient=? AND " CALENDAR_KEY
            "<=?",
            {code, qint64(last)})
        : runQuery(Db::verFour,
            "SELECT numdoc, datedoc, " CALENDAR_KEY ", mnt, obs FROM fverfour WHERE codefour=? AND " CALENDAR_KEY "<=?",
            {code, qint64(last)});
    while (payments.next()) {
        const qint32 calendarKey = qint32(payments.integer(StatementColumn::CalendarKey));
        const qint64 amount = payments.integer(StatementColumn::Amount);
        if (calendarKey < first) {
            rows.paymentsBefore = checkedAdd(rows.paymentsBefore, amount);
            continue;
        }
        StatementLine line;
        line.date = payments.text(StatementColumn::DateDoc);
        line.calendarKey = calendarKey;
        line.label = QStringLiteral("RECU DE VERSEMENT N° ") + payments.text(StatementColumn::Numdoc)
            + QStringLiteral(" (") + payments.text(StatementColumn::Remark) + QLatin1Char(')');
        (client ? line.credit : line.debit) = amount;
        rows.lines.append(line);
    }
    return payments.ok();
}

} // namespace

// A partner not found still gets the sums for its code, keeping the name and the initial balance
// PartnerBalance starts with.
std::optional<PartnerBalance> partnerBalance(PartnerKind kind, qint64 code)
{
    PartnerBalance partner;
    partner.code = code;
    const Lookup<Partner> row = findPartnerByCode(kind, code);
    if (row.isFailed())
        return std::nullopt;
    if (row.isFound()) {
        partner.name = row->name;
        partner.initial = row->initialBalance;
    }
    // Both sums are read before either is checked.
    const std::optional<qint64> documents = documentSum(kind, code);
    const std::optional<qint64> payments = paymentSum(kind, code);
    if (!documents || !payments)
        return std::nullopt;
    partner.documents = *documents;
    partner.payments = *payments;
    if (!complete(partner, kind))
        return std::nullopt;
    return partner;
}

std::optional<QList<PartnerBalance>> partnerBalances(PartnerKind kind, const ReadProgress &progress)
{
    const std::optional<std::pair<qint64, qint64>> last = lastRows(kind);
    if (!last)
        return std::nullopt;
    // Example: facv's last rowid 1200 and fverclient's 300 give a total of 1500. A payment at
    // rowid 50 then reports 1250.
    const qint64 total = last->first + last->second;
    const auto tell = [&progress, total](qint64 done) {
        if (progress)
            progress(done, total);
    };
    tell(0);
    const std::optional<SumsByCode> documents = sumsByCode(documentRows(kind), tell);
    const std::optional<SumsByCode> payments = documents
        ? sumsByCode(paymentRows(kind), [&tell, last](qint64 rowid) { tell(last->first + rowid); })
        : std::nullopt;
    if (!payments)
        return std::nullopt;
    // The document scan skips rows outside its filter, so the last rowid reached may fall short;
    // this call still brings progress to the total.
    tell(total);
    Query rows = kind == PartnerKind::Client
        ? runQuery(Db::client, "SELECT codeclient, client, si FROM fclient ORDER BY client")
        : runQuery(Db::four, "SELECT codefour, four, si FROM ffour ORDER BY four");
    QList<PartnerBalance> partners;
    while (rows.next()) {
        PartnerBalance partner;
        partner.code = rows.integer(BalanceColumn::Code);
        partner.name = rows.text(BalanceColumn::Name);
        partner.initial = rows.integer(BalanceColumn::Initial);
        // value() gives 0 for a code without rows. Sums under codes missing from the partner table
        // appear in no row.
        partner.documents = documents->value(partner.code);
        partner.payments = payments->value(partner.code);
        if (!complete(partner, kind))
            return std::nullopt;
        partners.append(partner);
    }
    if (!rows.ok())
        return std::nullopt;
    return partners;
}

std::optional<GlobalBalanceState> globalBalanceState(
    PartnerKind kind, bool showZeroBalances, const ReadProgress &progress)
{
    const std::optional<QList<PartnerBalance>> partners = partnerBalances(kind, progress);
    if (!partners)
        return std::nullopt;
    GlobalBalanceState state;
    std::optional<qint64> initial = 0;
    std::optional<qint64> documents = 0;
    std::optional<qint64> payments = 0;
    std::optional<qint64> balance = 0;
    for (const PartnerBalance &partner : *partners) {
        // Hidden zero balances also stay out of the totals, so the totals match the rows shown.
        if (partner.balance == 0 && !showZeroBalances)
            continue;
        state.rows.append(partner);
        initial = checkedAdd(initial, partner.initial);
        documents = checkedAdd(documents, partner.documents);
        payments = checkedAdd(payments, partner.payments);
        balance = checkedAdd(balance, partner.balance);
    }
    // The four totals are checked once, after the loop.
    if (!initial || !documents || !payments || !balance)
        return std::nullopt;
    state.initial = *initial;
    state.documents = *documents;
    state.payments = *payments;
    state.balance = *balance;
    return state;
}

std::optional<AccountStatement> accountStatement(
    PartnerKind kind, const QString &name, qint32 firstCalendarKey, qint32 lastCalendarKey)
{
    AccountStatement statement;
    // A name not found leaves code 0 and the statement's own initial balance, and the rows are
    // then read for code 0.
    qint64 code = 0;
    const Lookup<Partner> row = findPartnerByName(kind, name);
    if (row.isFailed())
        return std::nullopt;
    if (row.isFound()) {
        code = row->code;
        statement.initial = row->initialBalance;
    }

    PeriodRows rows;
    if (!readDocuments(rows, kind, code, firstCalendarKey, lastCalendarKey)
        || !readPayments(rows, kind, code, firstCalendarKey, lastCalendarKey))
        return std::nullopt;
    // Client initial 100, 400 of invoices and 250 of payments before the first day give an old
    // balance of 250.
    const std::optional<qint64> oldBalance = rows.documentsBefore && rows.paymentsBefore
        ? combinedBalance(kind, statement.initial, *rows.documentsBefore, *rows.paymentsBefore)
        : std::nullopt;
    if (!oldBalance)
        return std::nullopt;
    statement.oldBalance = *oldBalance;
    statement.lines = std::move(rows.lines);

    // Stable, so lines equal in day and label keep the order they were read in.
    std::stable_sort(
        statement.lines.begin(), statement.lines.end(), [](const StatementLine &a, const StatementLine &b) {
            // On one day labels compare as text: "FACTURE" and "RECEPTION" sort before "RECU", so
            // documents come before payments. Numbers also compare as text, so "N° 10" comes
            // before "N° 9".
            return a.calendarKey != b.calendarKey ? a.calendarKey < b.calendarKey : a.label < b.label;
        });

    std::optional<qint64> balance = statement.oldBalance;
    std::optional<qint64> debit = 0;
    std::optional<qint64> credit = 0;
    for (StatementLine &line : statement.lines) {
        // Debits add and credits subtract. With an old balance of 250, an invoice of 100 gives
        // 350, then a receipt of 50 gives 300. A supplier's receptions are credits, so they lower
        // the balance, as in combinedBalance.
        balance = checkedSubtract(checkedAdd(balance, line.debit), line.credit);
        debit = checkedAdd(debit, line.debit);
        credit = checkedAdd(credit, line.credit);
        if (!balance || !debit || !credit)
            return std::nullopt;
        line.balance = *balance;
    }
    statement.totalDebit = *debit;
    statement.totalCredit = *credit;
    // With no lines, the new balance equals the old one and both totals are 0.
    statement.newBalance = *balance;
    return statement;
}
