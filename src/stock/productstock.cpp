#include "stock/productstock.h"

#include "storage/columns.h"
#include "storage/database.h"

#include <QHash>

namespace {

constexpr qint64 hundredths = 100;

qint64 initialQuantity(const QString &productCode)
{
    return queryInteger(Db::prod, "select Qi from fprod where codeprod=?", {productCode});
}

void readRegularisations(Query regularisations, StockQuantities &q)
{
    if (regularisations.next()) {
        q.entries = regularisations.integer(0);
        q.exits = regularisations.integer(1);
    }
}

// The lines of a file as they are summed: where the line is stored, its code, then its
// quantities.
namespace Line {
enum : int { Rowid, Code, FirstQuantity, SecondQuantity };
}

// The progress of a read is told every this many lines: often enough for any bar, seldom enough
// to cost nothing.
constexpr qint64 progressEvery = 1024;

// Adds the lines of one file, in the order they are stored, to the products they belong to;
// false when the read failed. Codes of no product (settlement lines among them) are passed over;
// the statements leave out codes no product can carry, which `codeprod=?` does not match either:
// an empty code, a word or a fraction would read as another number. `reached` is told the place
// of the line read now, at times.
// Where each product's figures are: the row of its code, and the further rows of a code stored
// twice, which are rare, in a table of their own so the common case is one lookup.
struct Positions {
    QHash<qint64, size_t> first;
    QHash<qint64, QList<size_t>> others;
};

template <typename Apply, typename Reached>
bool addLines(Query lines, const Positions &positions, std::vector<ProductStock> &stocks, Apply apply, Reached reached)
{
    qint64 count = 0;
    while (lines.next()) {
        if (++count % progressEvery == 0)
            reached(lines.integer(Line::Rowid));
        const qint64 code = lines.integer(Line::Code);
        const auto found = positions.first.constFind(code);
        if (found == positions.first.constEnd())
            continue;
        apply(stocks[*found].quantities, lines);
        if (positions.others.isEmpty())
            continue;
        const auto more = positions.others.constFind(code);
        if (more != positions.others.constEnd()) {
            for (const size_t at : *more)
                apply(stocks[at].quantities, lines);
        }
    }
    return lines.ok();
}

} // namespace

StockQuantities stockQuantities(const QString &productCode)
{
    StockQuantities q;
    q.initial = initialQuantity(productCode);
    q.received = queryInteger(Db::br, "select SUM(qte) from fbr where codeprod=?", {productCode});
    // A cancelled invoice is void: its goods are back in stock until it is restored.
    q.invoiced = queryInteger(Db::facv, "select SUM(qte) from facv where codeprod=? and statut='1'", {productCode});
    readRegularisations(runQuery(Db::brs, "select SUM(qe), SUM(qs) from fbrs where codeprod=?", {productCode}), q);
    return q;
}

StockQuantities stockQuantitiesBefore(const QString &productCode, qint32 calendarKey)
{
    const qint64 key = calendarKey;
    StockQuantities q;
    q.initial = initialQuantity(productCode);
    q.received
        = queryInteger(Db::br, "select sum(qte) from fbr where codeprod=? and " CALENDAR_KEY "<?", {productCode, key});
    q.invoiced = queryInteger(Db::facv,
        "select sum(qte) from facv where codeprod=? and " CALENDAR_KEY "<? and statut='1'", {productCode, key});
    readRegularisations(runQuery(Db::brs, "select sum(qe), sum(qs) from fbrs where codeprod=? and " CALENDAR_KEY "<?",
                            {productCode, key}),
        q);
    return q;
}

qint64 productStock(const QString &productCode)
{
    return stockQuantities(productCode).finalStock();
}

qint64 productStockBefore(const QString &productCode, qint32 calendarKey)
{
    return stockQuantitiesBefore(productCode, calendarKey).finalStock();
}

namespace {

// The columns the history reads of each file, in this order.
namespace History {
enum : int { Number, Date, CalendarKey, Partner, Quantity };
}
// Regularisations have no partner: their entry and exit stand where the others have partner and
// quantity.
namespace RegularisationHistory {
enum : int { Entry = History::Partner, Exit = History::Quantity };
}

// Adds one file's lines up to the last day: those before the first day to the old stock, the
// others to the period. False when the read failed.
template <typename Count>
bool readHistory(Query rows, StockLine::Kind kind, qint32 fromCalendarKey, StockHistory &history, Count count)
{
    while (rows.next()) {
        StockLine line;
        line.kind = kind;
        line.calendarKey = qint32(rows.integer(History::CalendarKey));
        count(line, rows);
        if (line.calendarKey < fromCalendarKey) {
            history.before.received += kind == StockLine::Kind::Reception ? line.in : 0;
            history.before.entries += kind == StockLine::Kind::Regularisation ? line.in : 0;
            history.before.invoiced += kind == StockLine::Kind::Invoice ? line.out : 0;
            history.before.exits += kind == StockLine::Kind::Regularisation ? line.out : 0;
            continue;
        }
        line.number = rows.integer(History::Number);
        line.date = rows.text(History::Date);
        history.lines.push_back(std::move(line));
    }
    return rows.ok();
}

} // namespace

std::optional<StockHistory> stockHistory(const Product &product, qint32 fromCalendarKey, qint32 toCalendarKey)
{
    const qint64 code = product.code;
    const qint64 last = toCalendarKey;
    StockHistory history;
    history.before.initial = product.initialQuantity;
    // Rows without a date are neither before a day nor in a period, as for the stock before a day.
    const bool read = readHistory(runQuery(Db::br,
                                      "select Numdoc, DateDoc, " CALENDAR_KEY ", CodeFour, Qte from fbr "
                                      "where codeprod=? and " CALENDAR_KEY "<=? order by rowid",
                                      {code, last}),
                          StockLine::Kind::Reception, fromCalendarKey, history,
                          [](StockLine &line, const Query &row) {
                              line.partnerCode = row.integer(History::Partner);
                              line.in = row.integer(History::Quantity);
                          })
        && readHistory(runQuery(Db::facv,
                           "select Numdoc, DateDoc, " CALENDAR_KEY ", Codeclient, Qte from facv "
                           "where codeprod=? and " CALENDAR_KEY "<=? and statut='1' order by rowid",
                           {code, last}),
            StockLine::Kind::Invoice, fromCalendarKey, history,
            [](StockLine &line, const Query &row) {
                line.partnerCode = row.integer(History::Partner);
                line.out = row.integer(History::Quantity);
            })
        && readHistory(runQuery(Db::brs,
                           "select Numdoc, DateDoc, " CALENDAR_KEY ", Qe, Qs from fbrS "
                           "where codeprod=? and " CALENDAR_KEY "<=? order by rowid",
                           {code, last}),
            StockLine::Kind::Regularisation, fromCalendarKey, history, [](StockLine &line, const Query &row) {
                line.in = row.integer(RegularisationHistory::Entry);
                line.out = row.integer(RegularisationHistory::Exit);
            });
    if (!read)
        return std::nullopt;
    return history;
}

std::optional<std::vector<ProductStock>> allProductStocks(const ReadProgress &progress)
{
    const std::optional<QList<Product>> products = productsByDesignation();
    if (!products)
        return std::nullopt;
    std::vector<ProductStock> stocks;
    stocks.reserve(size_t(products->size()));
    // A code stored twice gets the movements of that code on each of its rows, as product by
    // product.
    Positions positions;
    positions.first.reserve(products->size());
    for (const Product &product : *products) {
        if (positions.first.contains(product.code))
            positions.others[product.code].append(stocks.size());
        else
            positions.first.insert(product.code, stocks.size());
        stocks.push_back({product, {.initial = product.initialQuantity}});
    }
    // Each file is read once in the order it is stored, which beats walking the product index row
    // by row and lets the rows tell how far the read has gone: a line's rowid is its place.
    const std::optional<qint64> lastReceived = readInteger(Db::br, "select max(rowid) from fbr");
    const std::optional<qint64> lastInvoiced
        = lastReceived ? readInteger(Db::facv, "select max(rowid) from facv") : std::nullopt;
    const std::optional<qint64> lastRegularised
        = lastInvoiced ? readInteger(Db::brs, "select max(rowid) from fbrS") : std::nullopt;
    if (!lastRegularised)
        return std::nullopt;
    const qint64 received = *lastReceived;
    const qint64 invoiced = *lastInvoiced;
    const qint64 regularised = *lastRegularised;
    const qint64 total = qint64(stocks.size()) + received + invoiced + regularised;
    qint64 done = qint64(stocks.size());
    const auto tell = [&progress, &done, total](qint64 reached) {
        if (progress)
            progress(done + reached, total);
    };
    tell(0);
    const bool receptionsRead = addLines(
        runQuery(Db::br, "select rowid, codeprod, qte from fbr not indexed where typeof(codeprod)='integer'"),
        positions, stocks,
        [](StockQuantities &q, const Query &line) { q.received += line.integer(Line::FirstQuantity); }, tell);
    done += received;
    // A cancelled invoice is void: its goods are back in stock until it is restored.
    const bool invoicesRead = receptionsRead
        && addLines(
            runQuery(Db::facv,
                "select rowid, codeprod, qte from facv not indexed where statut='1' and "
                "typeof(codeprod)='integer'"),
            positions, stocks,
            [](StockQuantities &q, const Query &line) { q.invoiced += line.integer(Line::FirstQuantity); }, tell);
    done += invoiced;
    const bool read = invoicesRead
        && addLines(
            runQuery(Db::brs, "select rowid, codeprod, qe, qs from fbrS not indexed where typeof(codeprod)='integer'"),
            positions, stocks,
            [](StockQuantities &q, const Query &line) {
                q.entries += line.integer(Line::FirstQuantity);
                q.exits += line.integer(Line::SecondQuantity);
            },
            tell);
    if (!read)
        return std::nullopt;
    done += regularised;
    tell(0);
    return stocks;
}

std::optional<qint64> stockValue(qint64 stock, qint64 price)
{
    qint64 product = 0;
    if (__builtin_mul_overflow(stock, price, &product))
        return std::nullopt;
    return product / hundredths;
}
