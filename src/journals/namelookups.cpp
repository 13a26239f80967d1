/*
 * Reads product and partner names into hash tables keyed by code, one query per table, so that the
 * journals can find names while building their lines. Rows are read in rowid order, and later rows
 * with a code already stored are skipped.
 */
#include "journals/namelookups.h"

#include "storage/database.h"

namespace {

enum ProductColumn : int { Code, Family, Designation };
enum PartnerColumn : int { PartnerCode, PartnerName };

} // namespace

std::optional<ProductsByCode> readProductNames()
{
    Query rows = runQuery(Db::prod, "SELECT Codeprod, fam, Prod FROM fprod ORDER BY rowid");
    ProductsByCode products;
    while (rows.next()) {
        const qint64 code = rows.integer(Code);
        // Only the first row in rowid order is kept when a code repeats.
        if (!products.contains(code))
            products.insert(code, {rows.text(Family), rows.text(Designation)});
    }
    // Checked after the loop, so a read that fails part way gives nothing rather than a partial
    // table.
    if (!rows.ok())
        return std::nullopt;
    return products;
}

std::optional<NamesByCode> readPartnerNames(PartnerKind kind)
{
    Query rows = kind == PartnerKind::Client
        ? runQuery(Db::client, "SELECT Codeclient, client FROM fclient ORDER BY rowid")
        : runQuery(Db::four, "SELECT Codefour, four FROM ffour ORDER BY rowid");
    NamesByCode names;
    while (rows.next()) {
        const qint64 code = rows.integer(PartnerCode);
        if (!names.contains(code))
            names.insert(code, rows.text(PartnerName));
    }
    if (!rows.ok())
        return std::nullopt;
    return names;
}
