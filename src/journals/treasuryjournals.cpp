/*
 * Builds a cash or bank journal for a period from five tables: reception and invoice settlements,
 * the account's own operations, client payments and supplier payments. The opening balance is the
 * stored initial balance plus or minus each source's sum before the first day. Each source's rows
 * in the period are then read in turn into labelled movements, the bar advancing by calendar key
 * within each source. The movements are stably sorted by day and label, and a running balance is
 * carried through them, with any 64-bit overflow refused. The cash account takes rows whose
 * payment mode is cash; the bank account takes rows whose mode is not cash and, for documents, not
 * on account.
 */
#include "journals/treasuryjournals.h"

#include "common/conversions.h"
#include "common/sharedvalues.h"
#include "journals/namelookups.h"
#include "storage/columns.h"
#include "storage/database.h"

#include <algorithm>
#include <array>

namespace {

// Codes compared with the modep and statut columns, converted once from Latin-1.
const QString cash = QString::fromLatin1(codes::cash);
const QString onAccount = QString::fromLatin1(codes::onAccount);
const QString validInvoice = QString::fromLatin1(codes::validInvoice);
constexpr qint64 settlementLine = codes::settlementProduct;

// Where movements come from, in the order they are read.
enum Source : int { Receptions, Invoices, Operations, ClientPayments, SupplierPayments, SourceCount };

// How each source's rows before the period weigh on the opening balance.
constexpr std::array<int, SourceCount> openingSign{-1, +1, +1, +1, -1};

// The columns every period statement gives, whatever its table.
enum MovementColumn : int { DateDoc, CalendarKey, Numdoc, Receipt, Expense, Mode, PartnerCode };

// The sum of one source over every row before firstDay for the account, or nothing on a failed
// read. Unlike periodRows, receptions and invoices are summed here without the settlement-line
// filter.
std::optional<qint64> sumBefore(TreasuryAccount account, Source source, qint32 firstDay)
{
    const qint64 before = firstDay;
    const bool isCash = account == TreasuryAccount::Cash;
    Query sum;
    switch (source) {
    case Receptions:
        // Reception totals are later subtracted from the initial balance (openingSign -1).
        sum = isCash ? runQuery(Db::br, "SELECT SUM(ttc) FROM fbr WHERE modep=? AND " CALENDAR_KEY "<?", {cash, before})
                     : runQuery(Db::br, "SELECT SUM(ttc) FROM fbr WHERE modep<>? AND modep<>? AND " CALENDAR_KEY "<?",
                         {cash, onAccount, before});
        break;
    case Invoices:
        sum = isCash ? runQuery(Db::facv, "SELECT SUM(ttc) FROM facv WHERE modep=? AND statut=? AND " CALENDAR_KEY "<?",
                  {cash, validInvoice, before})
                     : runQuery(Db::facv,
                         "SELECT SUM(ttc) FROM facv WHERE modep<>? AND modep<>? AND statut=? AND " CALENDAR_KEY "<?",
                         {cash, onAccount, validInvoice, before});
        break;
    case Operations:
        // Operations give receipts minus expenses in a single sum, which is then added.
        sum = isCash ? runQuery(Db::caisse, "SELECT SUM(rec-dep) FROM fcaisse WHERE " CALENDAR_KEY "<?", {before})
                     : runQuery(Db::bank, "SELECT SUM(rec-dep) FROM fbank WHERE " CALENDAR_KEY "<?", {before});
        break;
    case ClientPayments:
        sum = isCash ? runQuery(
                  Db::verclient, "SELECT SUM(mnt) FROM fverclient WHERE modep=? AND " CALENDAR_KEY "<?", {cash, before})
                     : runQuery(Db::verclient, "SELECT SUM(mnt) FROM fverclient WHERE modep<>? AND " CALENDAR_KEY "<?",
                         {cash, before});
        break;
    // SourceCount shares the supplier branch, so every enumerator assigns a query to sum.
    case SupplierPayments:
    case SourceCount:
        sum = isCash ? runQuery(
                  Db::verFour, "SELECT SUM(mnt) FROM fVerFour WHERE modep=? AND " CALENDAR_KEY "<?", {cash, before})
                     : runQuery(Db::verFour, "SELECT SUM(mnt) FROM fVerFour WHERE modep<>? AND " CALENDAR_KEY "<?",
                         {cash, before});
        break;
    }
    // When the query gives no row, the sum counts as 0.
    const qint64 value = sum.next() ? sum.integer(0) : 0;
    if (!sum.ok())
        return std::nullopt;
    return value;
}

// Every statement gives the seven MovementColumn columns in the same order, with a literal 0 on
// the side that does not apply. Receptions and supplier payments are expenses, invoices and client
// payments are receipts, and operations carry both. The partner code is 0 for every source except
// the payments.
Query periodRows(TreasuryAccount account, Source source, CalendarRange period)
{
    const qint64 first = period.first;
    const qint64 last = period.last;
    const bool isCash = account == TreasuryAccount::Cash;
    switch (source) {
    case Receptions:
        return isCash ? runQuery(Db::br,
                   "SELECT DateDoc, " CALENDAR_KEY ", Numdoc, 0, ttc, modep, 0 FROM fbr "
                   "WHERE CodeProd=? AND modep=? AND " CALENDAR_KEY " BETWEEN ? AND ?",
                   {settlementLine, cash, first, last})
                      : runQuery(Db::br,
                          "SELECT DateDoc, " CALENDAR_KEY ", Numdoc, 0, ttc, modep, 0 FROM fbr "
                          "WHERE CodeProd=? AND modep<>? AND modep<>? AND " CALENDAR_KEY " BETWEEN ? AND ?",
                          {settlementLine, cash, onAccount, first, last});
    case Invoices:
        return isCash
            ? runQuery(Db::facv,
                "SELECT DateDoc, " CALENDAR_KEY ", Numdoc, ttc, 0, modep, 0 FROM facv "
                "WHERE CodeProd=? AND modep=? AND statut=? AND " CALENDAR_KEY " BETWEEN ? AND ?",
                {settlementLine, cash, validInvoice, first, last})
            : runQuery(Db::facv,
                "SELECT DateDoc, " CALENDAR_KEY ", Numdoc, ttc, 0, modep, 0 FROM facv "
                "WHERE CodeProd=? AND modep<>? AND modep<>? AND statut=? AND " CALENDAR_KEY " BETWEEN ? AND ?",
                {settlementLine, cash, onAccount, validInvoice, first, last});
    case Operations:
        // For operations the Mode column carries obs, which movementLabel uses as the reason.
        return isCash ? runQuery(Db::caisse,
                   "SELECT DateDoc, " CALENDAR_KEY ", Numdoc, rec, dep, obs, 0 FROM fcaisse WHERE " CALENDAR_KEY
                   " BETWEEN ? AND ?",
                   {first, last})
                      : runQuery(Db::bank,
                          "SELECT DateDoc, " CALENDAR_KEY ", Numdoc, rec, dep, obs, 0 FROM fbank WHERE " CALENDAR_KEY
                          " BETWEEN ? AND ?",
                          {first, last});
    case ClientPayments:
        return isCash ? runQuery(Db::verclient,
                   "SELECT DateDoc, " CALENDAR_KEY ", Numdoc, mnt, 0, Modep, CodeClient FROM fverclient "
                   "WHERE modep=? AND " CALENDAR_KEY " BETWEEN ? AND ?",
                   {cash, first, last})
                      : runQuery(Db::verclient,
                          "SELECT DateDoc, " CALENDAR_KEY ", Numdoc, mnt, 0, Modep, CodeClient FROM fverclient "
                          "WHERE modep<>? AND " CALENDAR_KEY " BETWEEN ? AND ?",
                          {cash, first, last});
    case SupplierPayments:
    case SourceCount:
        // SupplierPayments and SourceCount leave the switch for the supplier query after it, so
        // every path returns a query.
        break;
    }
    return isCash ? runQuery(Db::verFour,
               "SELECT DateDoc, " CALENDAR_KEY ", Numdoc, 0, mnt, Modep, Codefour FROM fVerFour "
               "WHERE modep=? AND " CALENDAR_KEY " BETWEEN ? AND ?",
               {cash, first, last})
                  : runQuery(Db::verFour,
                      "SELECT DateDoc, " CALENDAR_KEY ", Numdoc, 0, mnt, Modep, Codefour FROM fVerFour "
                      "WHERE modep<>? AND " CALENDAR_KEY " BETWEEN ? AND ?",
                      {cash, first, last});
}

// Names of the partners of the payments, read once for the journal.
struct PartnerNames {
    NamesByCode clients;
    NamesByCode suppliers;

    // Only ClientPayments looks among clients; every other source looks among suppliers. An
    // unknown code gets a fixed placeholder, which differs for clients and suppliers.
    QString name(Source source, qint64 code) const
    {
        const bool client = source == ClientPayments;
        const NamesByCode &names = client ? clients : suppliers;
        return names.value(code, client ? QStringLiteral("inconnu") : QStringLiteral("x"));
    }
};

// Builds the list label from the row's number and mode; bank labels also show the mode in
// parentheses. For example, a cash invoice numbered 12 gives "REGT ESPECE FACTURE N° 12".
QString movementLabel(TreasuryAccount account, Source source, const Query &row, const PartnerNames &names)
{
    const bool isCash = account == TreasuryAccount::Cash;
    const QString number = row.text(Numdoc);
    const QString mode = row.text(Mode);
    switch (source) {
    case Receptions:
        return isCash ? QStringLiteral("REGT ESPECE RECEPTION N° ") + number
                      : QStringLiteral("REGT RECEPTION N° %1 (%2 )").arg(number, mode);
    case Invoices:
        return isCash ? QStringLiteral("REGT ESPECE FACTURE N° ") + number
                      : QStringLiteral("REGT FACTURE N° %1 (%2 )").arg(number, mode);
    case Operations:
        // The reason, then the number after two spaces.
        return mode + (isCash ? QStringLiteral("  N° de caisse : ") : QStringLiteral("  N° de Bank : ")) + number;
    case ClientPayments:
    case SupplierPayments:
    case SourceCount:
        break;
    }
    // Reached only for the two payment sources, the only rows whose partner code is read.
    const QString name = names.name(source, row.integer(PartnerCode));
    return isCash ? QStringLiteral("Versement N°: %1 - %2").arg(number, name)
                  : QStringLiteral("Vers. N°: %1 - %2 (%3)").arg(number, name, mode);
}

// Starts from the account's stored initial balance and applies each source's sum before firstDay
// with its openingSign. For example, an initial 1000 with receptions of 300 and invoices of 500
// before the period gives 1000 - 300 + 500 = 1200 after the first two sources.
JournalResult<qint64> openingBalance(TreasuryAccount account, qint32 firstDay)
{
    const SharedValues &values = sharedValues();
    qint64 balance
        = toInteger(account == TreasuryAccount::Cash ? values.initialCashBalance : values.initialBankBalance);
    for (int source = 0; source < SourceCount; ++source) {
        const std::optional<qint64> sum = sumBefore(account, Source(source), firstDay);
        if (!sum)
            return Outcome::failed();
        // Checked at each source, so an overflow is refused before any later sum is applied.
        const bool overflow = openingSign[size_t(source)] > 0 ? __builtin_add_overflow(balance, *sum, &balance)
                                                              : __builtin_sub_overflow(balance, *sum, &balance);
        if (overflow)
            return Outcome::refused(overflowMessage, journalErrorTitle);
    }
    return balance;
}

// Orders by calendar key, then by label as QString comparison orders them.
bool byDayThenLabel(const TreasuryMovement &a, const TreasuryMovement &b)
{
    if (a.calendarKey != b.calendarKey)
        return a.calendarKey < b.calendarKey;
    return a.label < b.label;
}

} // namespace

JournalResult<TreasuryJournal> treasuryJournal(
    TreasuryAccount account, const JournalPeriod &period, const Progress &progress)
{
    // The period is checked first, so a bad date is refused before any table is read.
    const auto [checked, keys] = checkPeriod(period);
    if (!checked.isDone())
        return checked;
    // A failed sum gives no journal: a wrong opening balance would make every balance wrong.
    const JournalResult<qint64> opening = openingBalance(account, keys.first);
    if (!opening.isDone())
        return opening.outcome();
    // Both name tables are read before any movement, and either failing gives no journal.
    std::optional<NamesByCode> clients = readPartnerNames(PartnerKind::Client);
    std::optional<NamesByCode> suppliers = readPartnerNames(PartnerKind::Supplier);
    if (!clients || !suppliers)
        return Outcome::failed();
    const PartnerNames names{std::move(*clients), std::move(*suppliers)};

    TreasuryJournal journal;
    journal.opening = opening.journal();
    // The five sources share the bar, each filling its fifth as the calendar keys of its rows
    // advance.
    PeriodProgress bar(progress, keys, SourceCount);
    for (int source = 0; source < SourceCount; ++source) {
        Query rows = periodRows(account, Source(source), keys);
        while (rows.next()) {
            const qint32 calendarKey = qint32(rows.integer(CalendarKey));
            journal.movements.append({rows.text(DateDoc), calendarKey,
                movementLabel(account, Source(source), rows, names), rows.integer(Receipt), rows.integer(Expense)});
            bar.reached(source, calendarKey);
        }
        // A failure part way through any source discards the whole journal.
        if (!rows.ok())
            return Outcome::failed();
        // Moves the bar to the end of this source's share, even when its last row was early in the
        // period.
        bar.finished(source);
    }

    // Stable, so movements alike in day and label keep the order they were read in.
    std::stable_sort(journal.movements.begin(), journal.movements.end(), byDayThenLabel);
    // Running balance over the sorted movements: an opening of 1200, then a receipt of 300 and an
    // expense of 100, gives balances of 1500 and 1400.
    qint64 balance = journal.opening;
    for (TreasuryMovement &movement : journal.movements) {
        if (__builtin_add_overflow(balance, movement.receipt, &balance)
            || __builtin_sub_overflow(balance, movement.expense, &balance))
            return Outcome::refused(overflowMessage, journalErrorTitle);
        movement.balance = balance;
    }
    // With no movement the closing balance equals the opening.
    journal.closing = balance;
    return journal;
}
