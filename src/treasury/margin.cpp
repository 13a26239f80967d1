#include "treasury/margin.h"

#include "common/conversions.h"
#include "storage/columns.h"
#include "treasury/storedsums.h"

#include <QHash>

namespace {

constexpr qint64 hundredths = 100;

struct SoldFigures {
    qint64 quantity = 0;
    qint64 sales = 0;
};

// What the period's lines sold, every product at once; `tooLarge` when a sum goes beyond 64 bits.
struct Sold {
    QHash<qint64, SoldFigures> byProduct;
    bool tooLarge = false;
};

namespace SoldColumn {
enum : int { Product, Quantity, Amount, CalendarKey };
}

// The period's lines come in calendar order through their index and are summed here, so each
// tells how far into the period the read has gone. Settlement lines carry no quantity and no
// amount, so they change no product's figures. Nothing when the read fails (already reported).
std::optional<Sold> soldFigures(qint32 first, qint32 last, const ReadProgress &progress)
{
    Sold sold;
    Query rows = runQuery(Db::facv,
        "select codeprod, qte, mnt, " CALENDAR_KEY " from facv where statut=? and " CALENDAR_KEY
        " BETWEEN ? AND ? order by " CALENDAR_KEY,
        {QString::fromLatin1(codes::validInvoice), qint64(first), qint64(last)});
    const qint64 span = qint64(last) - first + 1;
    while (rows.next()) {
        SoldFigures &figures = sold.byProduct[rows.integer(SoldColumn::Product)];
        if (__builtin_add_overflow(figures.quantity, rows.integer(SoldColumn::Quantity), &figures.quantity)
            || __builtin_add_overflow(figures.sales, rows.integer(SoldColumn::Amount), &figures.sales)) {
            sold.tooLarge = true;
            return sold;
        }
        if (progress)
            progress(rows.integer(SoldColumn::CalendarKey) - first, span);
    }
    if (!rows.ok())
        return std::nullopt;
    return sold;
}

Query productsOf(const QString &family)
{
    if (family.isEmpty())
        return runQuery(Db::prod, "select codeprod, prod, pa from fprod order by fam, prod, codeprod");
    return runQuery(Db::prod, "select codeprod, prod, pa from fprod where fam=? order by prod, codeprod", {family});
}

GrossMargin tooLarge()
{
    GrossMargin refused;
    refused.outcome = Outcome::refused(QStringLiteral("Montants trop élevés pour être calculés ! "));
    return refused;
}

} // namespace

std::optional<QString> checkMarginPeriod(const QString &firstDate, const QString &lastDate)
{
    if (!isValidDate(firstDate))
        return QStringLiteral("Date début incorrecte ! ");
    if (!isValidDate(lastDate))
        return QStringLiteral("Date fin incorrecte ! ");
    if (dateToCalendarKey(lastDate) < dateToCalendarKey(firstDate))
        return QStringLiteral("Dates incorrectes ! ");
    return std::nullopt;
}

std::optional<qint64> purchaseValue(qint64 purchasePrice, qint64 quantity)
{
    // Whole units and hundredths apart, so the product itself need not fit in 64 bits; both
    // parts carry the sign of the quantity, so cutting the second cuts the whole towards zero.
    const qint64 units = quantity / hundredths;
    const qint64 cents = quantity % hundredths;
    qint64 wholePart = 0;
    qint64 centsPart = 0;
    if (__builtin_mul_overflow(purchasePrice, units, &wholePart)
        || __builtin_mul_overflow(purchasePrice, cents, &centsPart))
        return std::nullopt;
    return checkedAdd(wholePart, centsPart / hundredths);
}

GrossMargin grossMargin(
    const QString &family, qint32 firstCalendarKey, qint32 lastCalendarKey, const ReadProgress &progress)
{
    const std::optional<Sold> read = soldFigures(firstCalendarKey, lastCalendarKey, progress);
    if (!read)
        return {Outcome::failed(), {}, 0};
    if (read->tooLarge)
        return tooLarge();
    const QHash<qint64, SoldFigures> *sold = &read->byProduct;
    GrossMargin report;
    std::optional<qint64> total = 0;
    Query products = productsOf(family);
    while (products.next()) {
        const auto figures = sold->constFind(products.integer(0));
        if (figures == sold->cend() || figures->quantity == 0)
            continue;
        MarginRow row{products.integer(0), products.text(1), figures->quantity, 0, figures->sales, 0};
        const std::optional<qint64> cost = purchaseValue(products.integer(2), row.quantity);
        const std::optional<qint64> margin = checkedSubtract(row.saleValue, cost);
        total = checkedAdd(total, margin);
        if (!total)
            return tooLarge();
        row.purchaseValue = *cost;
        row.margin = *margin;
        report.rows.append(row);
    }
    if (!products.ok())
        return {Outcome::failed(), {}, 0};
    report.totalMargin = *total;
    return report;
}
