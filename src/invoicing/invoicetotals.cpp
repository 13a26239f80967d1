/*
 * Turns a stored sum of line amounts and a typed rate into the four totals of an invoice or
 * proforma, and into the texts the total fields show. storedInvoiceHt reads the before-tax sum
 * from facv or facp. computeInvoiceTotals derives the tax, the stamp duty and the amount to pay,
 * checking each multiplication and addition for 64-bit overflow.
 */
#include "invoicing/invoicetotals.h"

#include "common/conversions.h"
#include "invoicing/amountinwords.h"
#include "storage/columns.h"
#include "storage/database.h"

namespace {

constexpr qint64 percent = 100;
// The stamp duty is 1 % of the total with tax, never more than 2 500.00.
constexpr qint64 stampDutyDivisor = 100;
constexpr qint64 stampDutyCap = 250000;

// Returns nothing instead of a wrapped sum, so a figure that no longer fits can be refused.
std::optional<qint64> checkedAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return std::nullopt;
    return sum;
}

} // namespace

qint64 typedVatRate(const QString &typed)
{
    return toInteger(typed);
}

QString vatCaption(qint64 rate)
{
    return QStringLiteral("TVA (") + QString::number(rate) + QStringLiteral("%) :");
}

std::optional<InvoiceTotals> computeInvoiceTotals(qint64 ht, qint64 rate, bool paidInCash)
{
    InvoiceTotals totals;
    totals.ht = ht;
    qint64 product = 0;
    // Example: HT 100000 (1 000.00) at rate 19 gives 1900000, so TVA is 19000 and the amount with
    // tax is 119000. Paid in cash, the stamp is 1190 and TTC is 120190.
    if (__builtin_mul_overflow(ht, rate, &product))
        return std::nullopt;
    totals.tva = product / percent;
    const std::optional<qint64> withTax = checkedAdd(ht, totals.tva);
    if (!withTax)
        return std::nullopt;
    if (paidInCash)
        totals.timbre = std::min(*withTax / stampDutyDivisor, stampDutyCap);
    const std::optional<qint64> ttc = checkedAdd(*withTax, totals.timbre);
    if (!ttc)
        return std::nullopt;
    totals.ttc = *ttc;
    return totals;
}

std::optional<qint64> storedInvoiceHt(InvoiceKind kind, const QString &number)
{
    // Summed as integers, so the engine refuses an overflowing sum instead of rounding it
    // through a floating-point total.
    Query query = kind == InvoiceKind::Sales
        ? runQuery(Db::facv, "SELECT SUM(CAST(mnt AS INTEGER)) FROM facv WHERE statut=? AND numdoc=?",
            {QString::fromLatin1(codes::validInvoice), number})
        : runQuery(Db::facp, "SELECT SUM(CAST(mnt AS INTEGER)) FROM facp WHERE numdoc=?", {number});
    // sum defaults to 0, but ok() is checked after the read, so a failed statement gives no value
    // rather than a zero total.
    const qint64 sum = query.next() ? query.integer(0) : 0;
    if (!query.ok())
        return std::nullopt;
    return sum;
}

QString totalFieldText(qint64 amount)
{
    return formatAmount(amount) + QStringLiteral("  ");
}

QString totalInWords(const InvoiceTotals &totals)
{
    return totals.ttc > 0 ? amountInWords(totals.ttc) : QString();
}
