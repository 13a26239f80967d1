#pragma once

#include <QString>

#include <optional>

// A generated shop: a Data folder made from the schema and filled with a year of trade,
// the same rows for the same scale, seed and year.

enum class ShopScale { Small, Medium, Large, XLarge };

std::optional<ShopScale> shopScaleFromName(const QString &name);
QString shopScaleName(ShopScale scale);

struct ShopSize {
    int products;
    int clients;
    int suppliers;
    // Documents, each with on average the given number of product lines.
    int receptions;
    int linesPerReception;
    int deliveries;
    int linesPerDelivery;
    int invoices;
    int linesPerInvoice;
    int proformas;
    int linesPerProforma;
    int regularisations;
    int linesPerRegularisation;
    int clientPayments;
    int supplierPayments;
    int cashOperations;
    int bankOperations;
};

ShopSize shopSize(ShopScale scale);

struct ShopOptions {
    ShopScale scale = ShopScale::Small;
    quint64 seed = 1;
    // Documents fall in this year and in December of the year before.
    int year = 0;
};

// Changes whenever the same scale, seed and year give other rows, so kept shops are made again.
inline constexpr int generatorVersion = 2;
// The access code of the generated parameter row.
inline constexpr const char *generatedAccessCode = "1234";
// Every scale has receptions of exactly these many product lines (the second capped by the
// number of products), for measuring how a document of each size loads.
inline constexpr int smallReceptionLines = 10;
inline constexpr int largeReceptionLines = 500;

// Makes `dataFolder` from the scripts of `schemaFolder` and fills its thirteen files. A path
// that exists already, folder or file, is refused and left as it is.
bool generateShop(const QString &schemaFolder, const QString &dataFolder, const ShopOptions &options, QString *error);
