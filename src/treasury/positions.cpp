#include "treasury/positions.h"

#include "common/conversions.h"
#include "common/sharedvalues.h"
#include "storage/columns.h"
#include "storage/database.h"
#include "treasury/storedsums.h"

namespace {

const QString validInvoice = QString::fromLatin1(codes::validInvoice);
const QString cash = QString::fromLatin1(codes::cash);
const QString onAccount = QString::fromLatin1(codes::onAccount);

// Each document statement gives the total of every document and that of those above zero.
std::optional<std::pair<qint64, qint64>> invoiceSums(TreasuryAccount account)
{
    if (account == TreasuryAccount::Cash)
        return readTwoSums(Db::facv,
            "SELECT SUM(ttc), SUM(CASE WHEN ttc>0 THEN ttc END) FROM facv WHERE statut=? AND modep=?",
            {validInvoice, cash});
    return readTwoSums(Db::facv,
        "SELECT SUM(ttc), SUM(CASE WHEN ttc>0 THEN ttc END) FROM facv WHERE statut=? AND modep<>? AND modep<>?",
        {validInvoice, cash, onAccount});
}

std::optional<std::pair<qint64, qint64>> receptionSums(TreasuryAccount account)
{
    if (account == TreasuryAccount::Cash)
        return readTwoSums(Db::br, "SELECT SUM(ttc), SUM(CASE WHEN ttc>0 THEN ttc END) FROM fbr WHERE modep=?", {cash});
    return readTwoSums(Db::br,
        "SELECT SUM(ttc), SUM(CASE WHEN ttc>0 THEN ttc END) FROM fbr WHERE modep<>? AND modep<>?", {cash, onAccount});
}

// Receipts and expenses of the operations; a negative amount counts in neither.
std::optional<std::pair<qint64, qint64>> operationSums(TreasuryAccount account)
{
    if (account == TreasuryAccount::Cash)
        return readTwoSums(
            Db::caisse, "SELECT SUM(CASE WHEN rec>0 THEN rec END), SUM(CASE WHEN dep>0 THEN dep END) FROM fcaisse");
    return readTwoSums(
        Db::bank, "SELECT SUM(CASE WHEN rec>0 THEN rec END), SUM(CASE WHEN dep>0 THEN dep END) FROM fbank");
}

std::optional<qint64> clientPaymentSum(TreasuryAccount account)
{
    if (account == TreasuryAccount::Cash)
        return readSum(Db::verclient, "SELECT SUM(mnt) FROM fverclient WHERE modep=?", {cash});
    return readSum(Db::verclient, "SELECT SUM(mnt) FROM fverclient WHERE modep<>?", {cash});
}

std::optional<qint64> supplierPaymentSum(TreasuryAccount account)
{
    if (account == TreasuryAccount::Cash)
        return readSum(Db::verFour, "SELECT SUM(mnt) FROM fverfour WHERE modep=?", {cash});
    return readSum(Db::verFour, "SELECT SUM(mnt) FROM fverfour WHERE modep<>?", {cash});
}

QString &inMemoryInitialBalance(TreasuryAccount account)
{
    SharedValues &values = sharedValues();
    return account == TreasuryAccount::Cash ? values.initialCashBalance : values.initialBankBalance;
}

enum class DocumentTotals { All, AboveZero };

std::optional<TreasuryPosition> position(TreasuryAccount account, DocumentTotals documents)
{
    const auto invoices = invoiceSums(account);
    const auto receptions = receptionSums(account);
    const auto operations = operationSums(account);
    const auto clientPayments = clientPaymentSum(account);
    const auto supplierPayments = supplierPaymentSum(account);
    if (!invoices || !receptions || !operations || !clientPayments || !supplierPayments)
        return std::nullopt;

    TreasuryPosition p;
    p.initialText = inMemoryInitialBalance(account);
    p.initial = toInteger(p.initialText);
    p.invoices = documents == DocumentTotals::All ? invoices->first : invoices->second;
    p.receptions = documents == DocumentTotals::All ? receptions->first : receptions->second;
    p.operationReceipts = operations->first;
    p.operationExpenses = operations->second;
    p.clientPayments = *clientPayments;
    p.supplierPayments = *supplierPayments;

    const auto receipts = checkedAdd(checkedAdd(p.invoices, p.operationReceipts), p.clientPayments);
    const auto expenses = checkedAdd(checkedAdd(p.receptions, p.operationExpenses), p.supplierPayments);
    const auto balance = checkedSubtract(checkedAdd(p.initial, receipts), expenses);
    if (!balance)
        return std::nullopt;
    p.receipts = *receipts;
    p.expenses = *expenses;
    p.balance = *balance;
    return p;
}

bool storeInitialBalance(TreasuryAccount account, qint64 hundredths)
{
    Transaction transaction(Db::param);
    if (!transaction.ok())
        return false;
    const std::optional<bool> hasRow = readHasRow(Db::param, "SELECT 1 FROM FParam");
    if (!hasRow)
        return false;
    bool stored = false;
    if (*hasRow) {
        stored = account == TreasuryAccount::Cash ? runUpdate(Db::param, "UPDATE FParam SET Sic=?", {hundredths})
                                                  : runUpdate(Db::param, "UPDATE FParam SET Sib=?", {hundredths});
    } else {
        // The row written when FParam has none: the defaults with the new balance.
        const StoredParameters &defaults = defaultParameters();
        const bool isCash = account == TreasuryAccount::Cash;
        stored
            = runUpdate(Db::param, "INSERT INTO FParam (MpUser,TauxTva,ModepBr,ModepFac,Sic,Sib) VALUES (?,?,?,?,?,?)",
                {defaults.accessCode, defaults.vatRate, defaults.receptionMode, defaults.invoiceMode,
                    isCash ? SqlValue(hundredths) : SqlValue(defaults.initialCashBalance),
                    isCash ? SqlValue(defaults.initialBankBalance) : SqlValue(hundredths)});
    }
    return stored && transaction.commit();
}

} // namespace

std::optional<TreasuryPosition> computePosition(TreasuryAccount account)
{
    return position(account, DocumentTotals::All);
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
    return {formatAmount(position.initialText), formatAmount(position.receipts), formatAmount(position.expenses),
        formatAmount(position.balance)};
}

std::optional<TreasuryPosition> computeCarryForward(TreasuryAccount account)
{
    return position(account, DocumentTotals::AboveZero);
}

qint64 typedInitialBalance(const QString &typed)
{
    return parseAmount(typed).value_or(0);
}

bool setInitialBalance(TreasuryAccount account, qint64 hundredths)
{
    if (!storeInitialBalance(account, hundredths))
        return false;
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
    const std::optional<TreasuryPosition> carried = computeCarryForward(account);
    if (!carried || !setInitialBalance(account, carried->balance))
        return std::nullopt;
    return carried->balance;
}

std::optional<qint64> carryForwardCashPosition()
{
    return carryForwardPosition(TreasuryAccount::Cash);
}

std::optional<qint64> carryForwardBankPosition()
{
    return carryForwardPosition(TreasuryAccount::Bank);
}
