/*
 * Maps rows of the fprod table to Product values and back, on the prod connection. Reads go
 * through findOne or a row loop that reports a failed read as nothing rather than an empty result.
 * A new product takes the next code after the highest stored one, passing over the settlement
 * code, inside the same transaction as its insert; insertNewProduct and findOrCreateProduct differ
 * in whether the supplier code is written, and the latter looks the product up again inside its
 * transaction before creating it. storeProduct and fillEmptySalePrices write inside their own
 * transactions.
 */
#include "masterdata/products.h"
#include "common/conversions.h"

#include "storage/columns.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Reads every field by the fprod column constants, the supplier code included; amounts stay the
// stored integers.
Product productOf(const Query &row)
{
    Product p;
    p.code = row.integer(fprod::Codeprod);
    p.family = row.text(fprod::fam);
    p.reference = row.text(fprod::ref);
    p.designation = row.text(fprod::Prod);
    p.unit = row.text(fprod::Um);
    p.initialQuantity = row.integer(fprod::Qi);
    p.purchasePrice = row.integer(fprod::Pa);
    p.retailPrice = row.integer(fprod::Pvd);
    p.wholesalePrice = row.integer(fprod::Pvg);
    p.supplierCode = row.integer(fprod::codefour);
    return p;
}

// Only the first row counts; no row means missing after a good read and failed after a bad one.
Lookup<Product> findOne(const char *sql, SqlValues values)
{
    Query row = runQuery(Db::prod, sql, values);
    if (row.next())
        return Lookup<Product>::found(productOf(row));
    return row.ok() ? Lookup<Product>::missing() : Lookup<Product>::failed();
}

// Whether a new product's supplier code is written: a document that creates a product records
// its supplier (0 for a regularisation); the tables window records none.
enum class SupplierColumn { Written, Empty };

// Inside a transaction on prod: the new product under the next free code.
std::optional<qint64> insertUnderNextCode(const Product &p, SupplierColumn column)
{
    // Must run inside the caller's transaction on prod, so reading the highest code and inserting
    // under the next one form one unit.
    const std::optional<qint64> code = nextProductCode();
    if (!code)
        return std::nullopt;
    // Empty binds an empty text instead of supplierCode; Written binds supplierCode even when it
    // is 0.
    const SqlValue supplier = column == SupplierColumn::Written ? SqlValue(p.supplierCode) : SqlValue(QString());
    const bool inserted = runUpdate(Db::prod,
        "insert into fprod (Codeprod,fam,ref,Prod,Um,Qi,Pa,Pvd,Pvg,codefour) values (?,?,?,?,?,?,?,?,?,?)",
        {*code, p.family, p.reference, p.designation, p.unit, p.initialQuantity, p.purchasePrice, p.retailPrice,
            p.wholesalePrice, supplier});
    if (!inserted)
        return std::nullopt;
    return code;
}

} // namespace

Lookup<Product> findProductByCode(qint64 code)
{
    return findOne("select * from fprod where codeprod=?", {code});
}

Lookup<Product> findProductByDesignation(const QString &designation)
{
    return findOne("SELECT * from fprod where prod=?", {designation});
}

Lookup<Product> findProductByNames(const QString &family, const QString &reference, const QString &designation)
{
    return findOne("SELECT * FROM fprod where fam=? and ref=? and prod=?", {family, reference, designation});
}

std::optional<QHash<qint64, ProductNames>> findProductNamesByCode(const QList<qint64> &codes)
{
    QHash<qint64, ProductNames> products;
    // An empty list returns at once, without a query.
    if (codes.isEmpty())
        return products;
    products.reserve(codes.size());
    QJsonArray list;
    for (const qint64 code : codes)
        list.append(code);
    // Every code in one bound value, whatever their number; only the columns a line shows.
    Query rows = runQuery(Db::prod,
        "SELECT Codeprod, ref, Prod FROM fprod where codeprod in (SELECT value FROM json_each(?)) order by rowid",
        {QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))});
    // Example: codes 12 and 40 bind [12,40]; ordering by rowid lets the first stored row of a
    // repeated code win.
    while (rows.next()) {
        if (!products.contains(rows.integer(0)))
            products.insert(rows.integer(0), {rows.text(1), rows.text(2)});
    }
    if (!rows.ok())
        return std::nullopt;
    return products;
}

std::optional<bool> isDesignationTaken(const QString &designation, qint64 code)
{
    // With code 0, as a new record passes, any product carrying the designation counts unless it
    // is stored under code 0.
    return readHasRow(Db::prod, "SELECT Codeprod FROM fprod where prod=? and codeprod<>?", {designation, code});
}

std::optional<qint64> nextProductCode()
{
    const std::optional<qint64> highest = readInteger(Db::prod, "SELECT max(codeprod) FROM fprod");
    if (!highest)
        return std::nullopt;
    const qint64 next = numberAfter(*highest);
    // Example: if the highest code is one below codes::settlementProduct, the next code would
    // equal it and becomes one past it instead.
    return next == codes::settlementProduct ? next + 1 : next;
}

std::optional<QList<Product>> productsByDesignation()
{
    // Ordering by rowid keeps products of one designation in insertion order.
    Query rows = runQuery(Db::prod, "select * from fprod order by Prod, rowid");
    QList<Product> products;
    while (rows.next())
        products.append(productOf(rows));
    if (!rows.ok())
        return std::nullopt;
    return products;
}

std::optional<QList<ProductDesignation>> allProductDesignations()
{
    Query rows = runQuery(Db::prod, "select Codeprod, Prod from fprod order by Prod, rowid");
    QList<ProductDesignation> designations;
    while (rows.next())
        designations.append({rows.integer(0), rows.text(1)});
    if (!rows.ok())
        return std::nullopt;
    return designations;
}

std::optional<qint64> insertNewProduct(const Product &product)
{
    Transaction transaction(Db::prod);
    // A failed begin, read or insert gives nothing; the commit runs only after a good insert.
    const std::optional<qint64> code
        = transaction.ok() ? insertUnderNextCode(product, SupplierColumn::Empty) : std::nullopt;
    if (!code || !transaction.commit())
        return std::nullopt;
    return code;
}

bool storeProduct(const Product &p)
{
    Transaction transaction(Db::prod);
    if (!transaction.ok())
        return false;
    // The check runs within the transaction, so the choice between update and insert and the write
    // go together; the insert branch leaves codefour out.
    const std::optional<bool> stored = readHasRow(Db::prod, "SELECT 1 FROM fprod where codeprod=?", {p.code});
    if (!stored)
        return false;
    const bool written = *stored
        ? runUpdate(Db::prod, "update fprod set fam=?, ref=?, prod=?, um=?, qi=?, pa=?, pvd=?, pvg=? where codeprod=?",
            {p.family, p.reference, p.designation, p.unit, p.initialQuantity, p.purchasePrice, p.retailPrice,
                p.wholesalePrice, p.code})
        : runUpdate(Db::prod, "insert into fprod (Codeprod,fam,ref,Prod,Um,Qi,Pa,Pvd,Pvg) values (?,?,?,?,?,?,?,?,?)",
            {p.code, p.family, p.reference, p.designation, p.unit, p.initialQuantity, p.purchasePrice, p.retailPrice,
                p.wholesalePrice});
    return written && transaction.commit();
}

bool fillEmptySalePrices(qint64 code, qint64 price)
{
    // A price counts by its integer value, as everywhere: NULL or text without digits is 0.
    Transaction transaction(Db::prod);
    // Each update changes a price only while its integer value is 0 or below: pvd 0 and pvg 1500
    // with price 1200 give pvd 1200 and pvg unchanged. The chain stops at the first failure and
    // commits only when both updates ran.
    return transaction.ok()
        && runUpdate(
            Db::prod, "update fprod set pvd=? where codeprod=? and coalesce(cast(pvd as integer),0)<=0", {price, code})
        && runUpdate(
            Db::prod, "update fprod set pvg=? where codeprod=? and coalesce(cast(pvg as integer),0)<=0", {price, code})
        && transaction.commit();
}

bool deleteProduct(qint64 code)
{
    // No check of documents here; ProductPage checks them before calling it.
    return runUpdate(Db::prod, "Delete from fprod where codeprod=?", {code});
}

std::optional<qint64> findOrCreateProduct(const Product &created)
{
    // A match needs family, reference and designation all equal, as given.
    const auto find = [&created] { return findProductByNames(created.family, created.reference, created.designation); };
    Lookup<Product> found = find();
    if (found.isFailed())
        return std::nullopt;
    if (found.isFound())
        return found->code;
    // Looked up again once the file is ours, so two creations cannot give two codes.
    Transaction transaction(Db::prod);
    if (!transaction.ok())
        return std::nullopt;
    // The lookup inside the transaction finds a product another caller created after the first
    // look.
    found = find();
    if (found.isFailed())
        return std::nullopt;
    if (found.isFound())
        return found->code;
    // The supplier code is written here, unlike in insertNewProduct.
    const std::optional<qint64> code = insertUnderNextCode(created, SupplierColumn::Written);
    if (!code || !transaction.commit())
        return std::nullopt;
    return code;
}
