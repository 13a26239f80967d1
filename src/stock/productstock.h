#pragma once

#include "common/readprogress.h"
#include "masterdata/products.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The stock of a product is never stored: it is its initial quantity plus what receptions and
// regularisation entries brought in, minus what valid sales invoices and regularisation exits
// took out. Delivery notes do not move stock. Every figure is in hundredths.

struct StockQuantities {
    qint64 initial = 0; // Qi of fprod
    qint64 received = 0; // Σ Qte of fbr
    qint64 invoiced = 0; // Σ Qte of the valid facv lines (statut "1")
    qint64 entries = 0; // Σ Qe of fbrS
    qint64 exits = 0; // Σ Qs of fbrS

    qint64 finalStock() const { return initial + received + entries - invoiced - exits; }
    bool operator==(const StockQuantities &) const = default;
};

// Over all rows, whatever their date.
StockQuantities stockQuantities(const QString &productCode);
// Only the rows whose calendar key is below `calendarKey`; the initial quantity always counts.
StockQuantities stockQuantitiesBefore(const QString &productCode, qint32 calendarKey);

qint64 productStock(const QString &productCode);
// The stock before a date: the old stock of the stock card.
qint64 productStockBefore(const QString &productCode, qint32 calendarKey);

// A document line that moved a product's stock.
struct StockLine {
    enum class Kind { Reception, Invoice, Regularisation };
    Kind kind = Kind::Reception;
    qint64 number = 0;
    QString date; // dd/mm/yyyy
    qint32 calendarKey = 0;
    qint64 partnerCode = 0; // the supplier of a reception, the client of an invoice
    qint64 in = 0;
    qint64 out = 0;
};

// A product's stock over a period: the quantities before its first day, which the stock before
// that day gives, and the lines from its first day to its last, both included: receptions, then
// valid invoices, then regularisations, each file's in the order stored.
struct StockHistory {
    StockQuantities before; // `initial` is the product's own Qi
    std::vector<StockLine> lines;
};

// Reads each file once for both; nothing when a read failed (already reported).
std::optional<StockHistory> stockHistory(const Product &product, qint32 fromCalendarKey, qint32 toCalendarKey);

// A product with its stock, as the stock journals and the year closing read every product.
struct ProductStock {
    Product product;
    StockQuantities quantities; // `initial` is the product's own Qi
};

// Every product of the table in designation order with the figures stockQuantities() gives it,
// read with one pass over each file instead of a few statements per product; `progress` is told
// as the rows come. Nothing when a read failed (already reported), so a writer never takes a
// failure for an empty stock.
std::optional<std::vector<ProductStock>> allProductStocks(const ReadProgress &progress = {});

// Value of a stock at a price: stock × price / 100, truncated towards zero; nothing when it goes
// beyond 64 bits.
std::optional<qint64> stockValue(qint64 stock, qint64 price);
