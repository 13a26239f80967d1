#include "stock/productstock.h"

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

// Adds the grouped sums of one file to the products they belong to; false when the read failed.
// Codes of no product (settlement lines among them) are passed over.
template <typename Apply>
bool mergeSums(
    Query sums, const QHash<qint64, QList<size_t>> &positions, std::vector<ProductStock> &stocks, Apply apply)
{
    while (sums.next()) {
        const std::optional<qint64> code = groupedProductCode(sums);
        if (!code)
            continue;
        const auto found = positions.constFind(*code);
        if (found == positions.constEnd())
            continue;
        for (const size_t at : *found)
            apply(stocks[at].quantities, sums);
    }
    return sums.ok();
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

StockQuantities stockQuantitiesBefore(const QString &productCode, qint32 dayKey)
{
    const qint64 key = dayKey;
    StockQuantities q;
    q.initial = initialQuantity(productCode);
    q.received = queryInteger(Db::br, "select sum(qte) from fbr where codeprod=? and datenum<?", {productCode, key});
    q.invoiced = queryInteger(
        Db::facv, "select sum(qte) from facv where codeprod=? and datenum<? and statut='1'", {productCode, key});
    readRegularisations(
        runQuery(Db::brs, "select sum(qe), sum(qs) from fbrs where codeprod=? and datenum<?", {productCode, key}), q);
    return q;
}

qint64 productStock(const QString &productCode)
{
    return stockQuantities(productCode).finalStock();
}

qint64 productStockBefore(const QString &productCode, qint32 dayKey)
{
    return stockQuantitiesBefore(productCode, dayKey).finalStock();
}

std::optional<std::vector<ProductStock>> allProductStocks()
{
    const std::optional<QList<Product>> products = productsByDesignation();
    if (!products)
        return std::nullopt;
    std::vector<ProductStock> stocks;
    stocks.reserve(size_t(products->size()));
    // A code stored twice gets the movements of that code on each of its rows, as product by
    // product.
    QHash<qint64, QList<size_t>> positions;
    for (const Product &product : *products) {
        positions[product.code].append(stocks.size());
        stocks.push_back({product, {.initial = product.initialQuantity}});
    }
    // Scanning each file once and grouping beats walking the product index row by row.
    const bool read = mergeSums(runQuery(Db::br, "select codeprod, sum(qte) from fbr not indexed group by codeprod"),
                          positions, stocks, [](StockQuantities &q, const Query &row) { q.received = row.integer(1); })
        && mergeSums(
            runQuery(Db::facv, "select codeprod, sum(qte) from facv not indexed where statut='1' group by codeprod"),
            positions, stocks, [](StockQuantities &q, const Query &row) { q.invoiced = row.integer(1); })
        && mergeSums(runQuery(Db::brs, "select codeprod, sum(qe), sum(qs) from fbrS not indexed group by codeprod"),
            positions, stocks, [](StockQuantities &q, const Query &row) {
                q.entries = row.integer(1);
                q.exits = row.integer(2);
            });
    if (!read)
        return std::nullopt;
    return stocks;
}

std::optional<qint64> groupedProductCode(const Query &row)
{
    const qint64 code = row.integer(0);
    if (row.text(0) != QString::number(code))
        return std::nullopt;
    return code;
}

std::optional<qint64> stockValue(qint64 stock, qint64 price)
{
    qint64 product = 0;
    if (__builtin_mul_overflow(stock, price, &product))
        return std::nullopt;
    return product / hundredths;
}
