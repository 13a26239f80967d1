/*
 * Works out the cash and bank positions from sums read out of six tables, and stores new initial
 * balances in the FParam row and in the shared values. readBothAccounts reads every sum for both
 * accounts at once, and position adds them to the in-memory initial balance. The public functions
 * then keep one account or both. Setting or carrying forward a balance writes FParam first and
 * changes the shared value only after that write has committed, so a balance that failed to store
 * is not held either.
 */
#include "treasury/positions.h"

#include "common/conversions.h"
#include "common/sharedvalues.h"
#include "storage/columns.h"
#include "storage/database.h"
#include "treasury/storedsums.h"

namespace {

// Built once from the shared codes and bound as SQL parameters, so each query compares modes with
// the exact stored codes.
const QString validInvoice = QString::fromLatin1(codes::validInvoice);
const QString cash = QString::fromLatin1(codes::cash);
const QString onAccount = QString::fromLatin1(codes::onAccount);

// What the tables hold for one account: its documents (every total, or only those above zero
// that the year closing carries), its operations above zero and its payments.
struct AccountSums {
    // Sums in hundredths; each stays 0 unless readBothAccounts fills it.
    qint64 invoices = 0;
    qint64 receptions = 0;
    qint64 operationReceipts = 0;
    qint64 operationExpenses = 0;
    qint64 clientPayments = 0;
    qint64 supplierPayments = 0;
};

// The slot of each account in BothAccounts; indexOf maps an account to its slot.
constexpr size_t cashIndex = 0;
constexpr size_t bankIndex = 1;
using BothAccounts = std::array<AccountSums, 2>;

size_t indexOf(TreasuryAccount account)
{
    return account == TreasuryAccount::Cash ? cashIndex : bankIndex;
}

// Cash then bank documents: cash is the mode "ESPECE", bank any other but "A TERME".
std::optional<std::pair<qint64, qint64>> invoiceSums()
{
    // In SQL a row whose mode is NULL fails both `modep=?` and `modep<>?`, so it counts in neither
    // sum, and an invoice on account of 500.00 counts nowhere either. Only invoices of the valid
    // status are summed, while receptions are summed whatever their state.
    return readTwoSums(Db::facv,
        "SELECT SUM(CASE WHEN modep=? THEN ttc END), SUM(CASE WHEN modep<>? AND modep<>? THEN ttc END) FROM facv "
        "WHERE statut=?",
        {cash, cash, onAccount, validInvoice});
}

std::optional<std::pair<qint64, qint64>> receptionSums()
{
    return readTwoSums(Db::br,
        "SELECT SUM(CASE WHEN modep=? THEN ttc END), SUM(CASE WHEN modep<>? AND modep<>? THEN ttc END) FROM fbr",
        {cash, cash, onAccount});
}

// Both accounts from one pass over each table.
std::optional<BothAccounts> readBothAccounts()
{
    // All six reads run before any result is checked. One failure gives no value for either
    // account, since both accounts come from the same reads.
    const auto invoices = invoiceSums();
    const auto receptions = receptionSums();
    // A negative amount counts in neither side.
    const auto cashOperations = readTwoSums(
        Db::caisse, "SELECT SUM(CASE WHEN rec>0 THEN rec END), SUM(CASE WHEN dep>0 THEN dep END) FROM fcaisse");
    const auto bankOperations = readTwoSums(
        Db::bank, "SELECT SUM(CASE WHEN rec>0 THEN rec END), SUM(CASE WHEN dep>0 THEN dep END) FROM fbank");
    // For payments the bank side takes every mode but cash, with no on-account exclusion.
    const auto clientPayments = readTwoSums(Db::verclient,
        "SELECT SUM(CASE WHEN modep=? THEN mnt END), SUM(CASE WHEN modep<>? THEN mnt END) FROM fverclient",
        {cash, cash});
    const auto supplierPayments = readTwoSums(Db::verFour,
        "SELECT SUM(CASE WHEN modep=? THEN mnt END), SUM(CASE WHEN modep<>? THEN mnt END) FROM fverfour", {cash, cash});
    if (!invoices || !receptions || !cashOperations || !bankOperations || !clientPayments || !supplierPayments)
        return std::nullopt;
    BothAccounts both;
    both[cashIndex] = {invoices->first, receptions->first, cashOperations->first, cashOperations->second,
        clientPayments->first, supplierPayments->first};
    both[bankIndex] = {invoices->second, receptions->second, bankOperations->first, bankOperations->second,
        clientPayments->second, supplierPayments->second};
    return both;
}

// Returns a reference into the shared values, so assigning to the result changes the balance that
// every reader of those values sees.
QString &inMemoryInitialBalance(TreasuryAccount account)
{
    SharedValues &values = sharedValues();
    return account == TreasuryAccount::Cash ? values.initialCashBalance : values.initialBankBalance;
}

std::optional<TreasuryPosition> position(TreasuryAccount account, const AccountSums &sums)
{
    TreasuryPosition p;
    p.initialText = inMemoryInitialBalance(account);
    // The figure is parsed from the held text, and the text is kept so the shown initial balance
    // is formatted from what is held.
    p.initial = toInteger(p.initialText);
    p.invoices = sums.invoices;
    p.receptions = sums.receptions;
    p.operationReceipts = sums.operationReceipts;
    p.operationExpenses = sums.operationExpenses;
    p.clientPayments = sums.clientPayments;
    p.supplierPayments = sums.supplierPayments;

    // Example: initial 10000, invoices 5000, operation receipts 2000 and client payments 3000 give
    // receipts 10000. Receptions 4000, operation expenses 1000 and supplier payments 500 give
    // expenses 5500. The balance is 10000 + 10000 − 5500 = 14500, that is 145.00.
    const auto receipts = checkedAdd(checkedAdd(p.invoices, p.operationReceipts), p.clientPayments);
    const auto expenses = checkedAdd(checkedAdd(p.receptions, p.operationExpenses), p.supplierPayments);
    const auto balance = checkedSubtract(checkedAdd(p.initial, receipts), expenses);
    // When the balance cannot be formed there is no position; receipts and expenses are
    // dereferenced only after this check.
    if (!balance)
        return std::nullopt;
    p.receipts = *receipts;
    p.expenses = *expenses;
    p.balance = *balance;
    return p;
}

std::optional<TreasuryPosition> position(TreasuryAccount account)
{
    const std::optional<BothAccounts> sums = readBothAccounts();
    if (!sums)
        return std::nullopt;
    return position(account, (*sums)[indexOf(account)]);
}

// Stores the initial balances given, in one write; the other keeps its stored value.
bool storeInitialBalances(std::optional<qint64> cashBalance, std::optional<qint64> bankBalance)
{
    // The two updates share one transaction and commit together or not at all.
    Transaction transaction(Db::param);
    if (!transaction.ok())
        return false;
    const std::optional<bool> hasRow = readHasRow(Db::param, "SELECT 1 FROM FParam");
    if (!hasRow)
        return false;
    bool stored = true;
    if (*hasRow) {
        // The UPDATE has no WHERE, so it writes every row of FParam. An account given no value
        // keeps its stored column.
        if (cashBalance)
            stored = runUpdate(Db::param, "UPDATE FParam SET Sic=?", {*cashBalance});
        // `stored &&` keeps the bank update from running after a failed cash update.
        if (stored && bankBalance)
            stored = runUpdate(Db::param, "UPDATE FParam SET Sib=?", {*bankBalance});
    } else {
        // The row written when FParam has none: the defaults with the new balances, and the code
        // that opens the program now (the empty one of a new Data), never one nobody chose.
        const StoredParameters &defaults = defaultParameters();
        // A balance not given takes the default value in the new row.
        stored
            = runUpdate(Db::param, "INSERT INTO FParam (MpUser,TauxTva,ModepBr,ModepFac,Sic,Sib) VALUES (?,?,?,?,?,?)",
                {sharedValues().accessCode, defaults.vatRate, defaults.receptionMode, defaults.invoiceMode,
                    cashBalance ? SqlValue(*cashBalance) : SqlValue(defaults.initialCashBalance),
                    bankBalance ? SqlValue(*bankBalance) : SqlValue(defaults.initialBankBalance)});
    }
    // Commit is tried only when every write succeeded.
    return stored && transaction.commit();
}

} // namespace

std::optional<TreasuryPosition> computePosition(TreasuryAccount account)
{
    return position(account);
}

std::optional<TreasuryPositions> computePositions()
{
    const std::optional<BothAccounts> sums = readBothAccounts();
    if (!sums)
        return std::nullopt;
    TreasuryPositions both;
    // Either position may be missing on its own, after an overflow, while the other is present.
    both.cash = position(TreasuryAccount::Cash, (*sums)[cashIndex]);
    both.bank = position(TreasuryAccount::Bank, (*sums)[bankIndex]);
    return both;
}

std::optional<TreasuryPosition> computeCashPosition()
{
    return computePosition(TreasuryAccount::Cash);
}

std::optional<TreasuryPosition> computeBankPosition()
{
    return computePosition(TreasuryAccount::Bank);
}

std::array<QString, 4> positionFigures(const TreasuryPosition &position)
{
    // The initial figure is formatted from the held text; the other three come from the computed
    // integers.
    return {formatAmount(position.initialText), formatAmount(position.receipts), formatAmount(position.expenses),
        formatAmount(position.balance)};
}

qint64 typedInitialBalance(const QString &typed)
{
    // A text that does not parse gives 0, not a refusal.
    return parseAmount(typed).value_or(0);
}

bool setInitialBalance(TreasuryAccount account, qint64 hundredths)
{
    const bool isCash = account == TreasuryAccount::Cash;
    // Only this account's value is passed; the other is nothing, so its stored column is left as
    // it is.
    if (!storeInitialBalances(
            isCash ? std::optional(hundredths) : std::nullopt, isCash ? std::nullopt : std::optional(hundredths)))
        return false;
    // Held as plain hundredths: 14500 is held as "14500".
    inMemoryInitialBalance(account) = QString::number(hundredths);
    return true;
}

bool setCashInitialBalance(qint64 hundredths)
{
    return setInitialBalance(TreasuryAccount::Cash, hundredths);
}

bool setBankInitialBalance(qint64 hundredths)
{
    return setInitialBalance(TreasuryAccount::Bank, hundredths);
}

std::optional<qint64> carryForwardPosition(TreasuryAccount account)
{
    const std::optional<TreasuryPosition> carried = computePosition(account);
    // computePosition reads afresh, so the carried balance counts every row stored at that moment.
    // When it cannot be computed, nothing is stored.
    if (!carried || !setInitialBalance(account, carried->balance))
        return std::nullopt;
    return carried->balance;
}

std::optional<CarriedBalances> carryForwardPositions()
{
    const std::optional<TreasuryPositions> positions = computePositions();
    // Both positions must be present; otherwise neither balance is stored.
    if (!positions || !positions->cash || !positions->bank)
        return std::nullopt;
    const CarriedBalances carried{positions->cash->balance, positions->bank->balance};
    // One write for both balances; only after it succeeds are both held values replaced.
    if (!storeInitialBalances(carried.cash, carried.bank))
        return std::nullopt;
    inMemoryInitialBalance(TreasuryAccount::Cash) = QString::number(carried.cash);
    inMemoryInitialBalance(TreasuryAccount::Bank) = QString::number(carried.bank);
    return carried;
}

std::optional<qint64> carryForwardCashPosition()
{
    return carryForwardPosition(TreasuryAccount::Cash);
}

std::optional<qint64> carryForwardBankPosition()
{
    return carryForwardPosition(TreasuryAccount::Bank);
}
