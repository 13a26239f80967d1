#pragma once

#include "common/listmodel.h"
#include "common/outcome.h"
#include "stock/productstock.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The stock reports of tabs 5 to 7, free of widgets: the pages hand over what the user chose,
// these build the rows of their lists (figures, total row and colours), and the pages show them.

// Told as the figures are read: how many rows are read, of how many.
using StockProgress = ReadProgress;

// The products of one family (every product when `family` is empty) in designation order, with
// their stock; nothing when a read failed (already reported).
std::optional<std::vector<ProductStock>> buildStockRecords(const QString &family, const StockProgress &progress = {});

// The two stock journals: valued at the purchase price (tab 5) or at the retail price (tab 6).
enum class StockValuation { AtCost, AtSalePrice };

QList<ModelColumn> stockJournalColumns(StockValuation valuation);

struct StockJournalRequest {
    QString family; // empty: every family
    bool showZeroStock = false; // "Afficher le stock nul": also products without stock
};

struct StockReport {
    Outcome outcome = Outcome::done();
    std::vector<ListRow> rows; // the detail rows, then the total row
};

// Builds the records and their rows; refused when a value goes beyond 64 bits.
StockReport buildStockJournal(
    StockValuation valuation, const StockJournalRequest &request, const StockProgress &progress = {});

QList<ModelColumn> stockCardColumns();

// The stock card as typed on tab 7: a designation and a period of dd/mm/yyyy dates. A product
// chosen in the designation list is known by its code, since two products may share a
// designation; a designation typed by hand is looked up.
struct StockCardRequest {
    QString designation;
    QString fromDate;
    QString toDate;
    std::optional<qint64> productCode;
};

struct StockCard {
    Outcome outcome = Outcome::done();
    Product product; // the product shown, when done
    std::vector<ListRow> rows; // old stock, the movements with the running stock, totals
};

// Checks the dates and the product, in that order, then builds the card.
StockCard buildStockCard(const StockCardRequest &request);

// An entry of the card's designation list: the designation, followed by the product's code when
// another listed product has the same designation, and the product it stands for.
struct StockCardEntry {
    QString text;
    qint64 code = 0;
    bool operator==(const StockCardEntry &) const = default;
};
// The products that have a reception, delivery, invoice or regularisation line, in designation
// order; nothing when a read failed.
std::optional<std::vector<StockCardEntry>> stockCardDesignations();
