#pragma once

#include "storage/database.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The product table as the rest of the program sees it: every lookup and every write of fprod
// goes through here. A failed read is reported as a failure, never as "not found".

struct Product {
    qint64 code = 0;
    QString family;
    QString reference;
    QString designation;
    QString unit;
    qint64 initialQuantity = 0; // hundredths, like every quantity and price below
    qint64 purchasePrice = 0;
    qint64 retailPrice = 0;
    qint64 wholesalePrice = 0;
    qint64 supplierCode = 0;
};

Lookup<Product> findProductByCode(qint64 code);
// The first product stored under that designation, as typed (no change of case).
Lookup<Product> findProductByDesignation(const QString &designation);
Lookup<Product> findProductByNames(const QString &family, const QString &reference, const QString &designation);
// What a document's lines show of their products: the names.
struct ProductNames {
    QString reference;
    QString designation;
};
// The names of many products in one read (a document's lines), by code; a code without a
// product is left out, and of two rows under one code the first counts. Nothing when the read
// failed.
std::optional<QHash<qint64, ProductNames>> findProductNamesByCode(const QList<qint64> &codes);
// True when another code than `code` carries the designation.
std::optional<bool> isDesignationTaken(const QString &designation, qint64 code);

// The highest code plus one; 9999 is passed over, as it marks the settlement line of documents.
std::optional<qint64> nextProductCode();

// Every product in designation order, those of one designation as stored; nothing when the read
// failed (already reported).
std::optional<QList<Product>> productsByDesignation();
struct ProductDesignation {
    qint64 code = 0;
    QString designation;
};
// The same order with only the codes and designations, for long lists that need no more.
std::optional<QList<ProductDesignation>> allProductDesignations();

// Inserts a new product under the next free code, in one transaction; its code, or nothing
// when storage refused (already reported).
std::optional<qint64> insertNewProduct(const Product &product);
// Replaces the product stored under product.code, or inserts it under that code when none is;
// false when storage refused.
bool storeProduct(const Product &product);
bool deleteProduct(qint64 code);

// A product delivered before it has sale prices takes `price` as its retail and its wholesale
// price, each only while it is not above 0; false when storage refused.
bool fillEmptySalePrices(qint64 code, qint64 price);

// The product of that family, reference and designation, created when missing (`created` as
// given, under the next free code, its supplier code written: 0 when no supplier brought it);
// its code, or nothing when storage refused.
std::optional<qint64> findOrCreateProduct(const Product &created);
