/*
 * Computes a fiscal statement in two reads. One grouped query sums, per partner code, the positive
 * amounts before tax and the positive taxes of the settlement lines in the period. The partner
 * table is then walked in name order, and each partner whose summed amount is above zero becomes a
 * line. Etat 104 takes the valid sales invoices and their VAT; the précomptes take the receptions,
 * with their costs column as taxes. The running totals are checked for 64-bit overflow, and any
 * failed read discards the whole statement.
 */
#include "journals/fiscalstates.h"

#include "storage/columns.h"
#include "storage/database.h"

#include <QHash>

#include <utility>

namespace {

// Column positions in the grouped sum query: the partner code, then the two sums.
enum SumColumn : int { SumCode, AmountSum, TaxesSum };
enum PartnerColumn : int { Code, Name, Address, Rc, Mf, Art, Nis };

constexpr qint64 settlementLine = codes::settlementProduct;

// Both totals of every partner with documents in the period, in one grouped statement.
std::optional<QHash<qint64, std::pair<qint64, qint64>>> periodSums(FiscalStatement statement, CalendarRange period)
{
    // CASE WHEN without ELSE yields nothing for rows at zero or below, so SUM adds only the
    // positive figures of each partner.
    Query sums = statement == FiscalStatement::Etat104
        ? runQuery(Db::facv,
            "SELECT Codeclient, SUM(CASE WHEN ht>0 THEN ht END), SUM(CASE WHEN tva>0 THEN tva END) FROM facv "
            "WHERE CodeProd=? AND statut=? AND " CALENDAR_KEY " BETWEEN ? AND ? GROUP BY Codeclient",
            {settlementLine, QString::fromLatin1(codes::validInvoice), qint64(period.first), qint64(period.last)})
        : runQuery(Db::br,
            "SELECT CodeFour, SUM(CASE WHEN ht>0 THEN ht END), SUM(CASE WHEN frais>0 THEN frais END) FROM fbr "
            "WHERE CodeProd=? AND " CALENDAR_KEY " BETWEEN ? AND ? GROUP BY CodeFour",
            {settlementLine, qint64(period.first), qint64(period.last)});
    // Keyed by partner code; the pair holds the amount before tax, then the taxes.
    QHash<qint64, std::pair<qint64, qint64>> byCode;
    while (sums.next())
        byCode.insert(sums.integer(SumCode), {sums.integer(AmountSum), sums.integer(TaxesSum)});
    // Checked after the loop, so a read that stops part way gives nothing rather than partial
    // sums.
    if (!sums.ok())
        return std::nullopt;
    return byCode;
}

Query partnersByName(FiscalStatement statement)
{
    // Ordered by name, and by rowid among equal names, so partners sharing a name keep their
    // stored order.
    return statement == FiscalStatement::Etat104
        ? runQuery(Db::client, "SELECT Codeclient, client, Ad, Rc, Mf, Art, Nis FROM fclient ORDER BY client, rowid")
        : runQuery(Db::four, "SELECT Codefour, four, ad, rc, mf, art, nis FROM ffour ORDER BY four, rowid");
}

} // namespace

JournalResult<FiscalState> fiscalState(FiscalStatement statement, const JournalPeriod &period)
{
    const auto [checked, keys] = checkPeriod(period);
    if (!checked.isDone())
        return checked;
    const auto sums = periodSums(statement, keys);
    if (!sums)
        return Outcome::failed();

    FiscalState state;
    Query partners = partnersByName(statement);
    while (partners.next()) {
        const auto found = sums->constFind(partners.integer(Code));
        // A partner is left out when it has no settlement line in the period or its amount sum is
        // not above zero, even if its taxes sum is positive.
        if (found == sums->constEnd() || found->first <= 0)
            continue;
        // Both sums are computed before either total is stored, so an overflow returns the refusal
        // with neither total half updated.
        const std::optional<qint64> amount = addAmounts(state.amount, found->first);
        const std::optional<qint64> taxes = addAmounts(state.taxes, found->second);
        if (!amount || !taxes)
            return Outcome::refused(overflowMessage, journalErrorTitle);
        state.amount = *amount;
        state.taxes = *taxes;
        state.lines.append({partners.text(Name), partners.text(Address), partners.text(Rc), partners.text(Mf),
            partners.text(Art), partners.text(Nis), found->first, found->second});
    }
    if (!partners.ok())
        return Outcome::failed();
    return state;
}
