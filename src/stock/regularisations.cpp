/*
 * Rules for manual stock regularisations kept in the fbrS table of Db::brs. They check a typed
 * line and write it, creating the product when an entry names an unknown one. They also delete one
 * line or a whole regularisation, and read one back with product designations. A regularisation
 * has no header row: it exists while any fbrS row carries its number, each row holding date,
 * product code, entry and exit quantities and observation.
 */
#include "stock/regularisations.h"

#include "common/conversions.h"
#include "masterdata/products.h"
#include "storage/columns.h"

namespace {

// Quantities count in hundredths of a unit: 0.5 is 50 and 3 is 300.
constexpr qint64 oneUnit = 100;

Outcome refuse(const QString &message)
{
    return Outcome::refused(message, regularisationErrorTitle);
}

// A quantity counts as given from one whole unit: 0.5 alone is no movement. A quantity beyond
// the bound was typed as one.
bool isGiven(const TypedQuantity &quantity)
{
    // A quantity too large to hold counts as given, so the exclusivity checks see it and
    // isStorable then refuses it. A negative one, such as -2 (-200), is not given.
    return !quantity || *quantity >= oneUnit;
}

// Beyond the bound, or negative: a fraction below one unit beside the given quantity is stored as
// typed, but a negative one would turn an exit into an entry (or the reverse).
bool isStorable(const TypedQuantity &quantity)
{
    return quantity && *quantity >= 0;
}

} // namespace

// The first failing check is returned, in this order: number, date, observation, designation, then
// quantities. For example, entry 2 (200) with exit 0.5 (50) passes, but entry 2 with exit 1 is
// refused as both given.
std::optional<QString> checkRegularisationLine(const RegularisationHeader &header, const RegularisationLineEntry &entry)
{
    if (!header.number)
        return QStringLiteral(
            "N° de document incorrect ! Utilisez le bouton (NOUVEAU) pour générer automatiquement un nouveau N° !");
    if (!isValidDate(header.date))
        return QStringLiteral("Date incorrecte !");
    if (entry.reason.isEmpty())
        return QStringLiteral("Indiquez le motif du mouvement en observations!");
    if (entry.designation.isEmpty())
        return QStringLiteral("Désignation du produit incorrecte !");
    const bool entryGiven = isGiven(entry.entry);
    const bool exitGiven = isGiven(entry.exit);
    if (!entryGiven && !exitGiven)
        return QStringLiteral("Vous devez indiquer une quantité (entrée ou sortie)!");
    if (entryGiven && exitGiven)
        return QStringLiteral("Vous ne pouvez pas indiquer à la fois une quantité entrée et une quantité sortie)!");
    if (!isStorable(entry.entry) || !isStorable(entry.exit))
        return QStringLiteral("Quantité incorrecte !");
    return std::nullopt;
}

AddedRegularisationLine addRegularisationLine(const RegularisationHeader &header, const RegularisationLineEntry &entry)
{
    if (const std::optional<QString> refusal = checkRegularisationLine(header, entry))
        return {refuse(*refusal), {}, false, false};
    const Lookup<Product> product = findProductByNames(entry.family, entry.reference, entry.designation);
    if (product.isFailed())
        return {Outcome::failed(), {}, false, false};
    // The line moves the product the way its whole quantity says.
    const bool isEntry = isGiven(entry.entry);
    // An exit from a product that does not exist is refused; only an entry may create one.
    if (product.isMissing() && !isEntry)
        return {refuse(QStringLiteral("Produit inexistant dans la table !")), {}, false, false};

    qint64 productCode = product->code;
    if (product.isMissing()) {
        // A product found by an entry starts with no stock of its own, no price and no supplier.
        Product created;
        created.family = entry.family;
        created.reference = entry.reference;
        created.designation = entry.designation;
        created.unit = entry.unit;
        // The product is written before the fbrS transaction opens, so a failed line write can
        // leave a new product without a line, never a line without its product.
        const std::optional<qint64> code = findOrCreateProduct(created);
        if (!code)
            return {Outcome::failed(), {}, false, false};
        productCode = *code;
    }

    // The checks guarantee both quantities are present and not negative, so both dereferences
    // hold.
    const RegularisationLine line{productCode, entry.designation, *entry.entry, *entry.exit, entry.reason};
    const qint64 number = *header.number;
    const qint64 dayKey = dateToDateNum(header.date);
    Transaction transaction(Db::brs);
    if (!transaction.ok())
        return {Outcome::failed(), {}, false, false};
    const std::optional<bool> exists = regularisationExists(number);
    // The test is whether exists holds a value: a failed read skips the second read and ends as a
    // failure.
    const std::optional<bool> replaced = exists
        ? readHasRow(Db::brs, "SELECT 1 FROM fbrS where numdoc=? and codeprod=?", {number, productCode})
        : std::nullopt;
    if (!replaced)
        return {Outcome::failed(), {}, false, false};
    const bool written = *replaced
        ? runUpdate(Db::brs, "update fbrS set datedoc=?, datenum=?, qe=?, qs=?, obs=? where numdoc=? and codeprod=?",
            {header.date, dayKey, line.entry, line.exit, line.reason, number, productCode})
        : runUpdate(Db::brs, "insert into fbrS (Numdoc,DateDoc,DateNum,CodeProd,Qe,Qs,Obs) values (?,?,?,?,?,?,?)",
            {number, header.date, dayKey, productCode, line.entry, line.exit, line.reason});
    if (!written || !transaction.commit())
        return {Outcome::failed(), {}, false, false};
    // The third value is whether the regularisation had no rows before, which the page uses to
    // list the number; the fourth is whether the product was created.
    return {Outcome::done(), line, !*exists, product.isMissing()};
}

DeletedRegularisationLine deleteRegularisationLine(qint64 number, qint64 productCode)
{
    Transaction transaction(Db::brs);
    if (!transaction.ok()
        || !runUpdate(Db::brs, "Delete FROM fbrS where numdoc=? and codeprod=?", {number, productCode}))
        return {Outcome::failed(), false};
    // The remaining rows are read inside the same transaction, so the result reflects the state
    // after this delete.
    const std::optional<bool> remains = regularisationExists(number);
    if (!remains || !transaction.commit())
        return {Outcome::failed(), false};
    return {Outcome::done(), !*remains};
}

std::optional<bool> regularisationExists(qint64 number)
{
    return readHasRow(Db::brs, "select 1 FROM fbrS where numdoc=?", {number});
}

Outcome cancelRegularisation(qint64 number)
{
    // One delete statement removes every row of the number at once, so no transaction is opened.
    return runUpdate(Db::brs, "delete from fbrS where numdoc=?", {number}) ? Outcome::done() : Outcome::failed();
}

Lookup<Regularisation> loadRegularisation(qint64 number)
{
    Regularisation regularisation;
    QList<qint64> productCodes;
    // In the order they were entered, as the tab showed them then; the first carries the date.
    Query rows = runQuery(Db::brs, "SELECT * FROM fbrS where numdoc=? order by rowid", {number});
    while (rows.next()) {
        if (regularisation.lines.isEmpty())
            regularisation.date = rows.text(fbrs::DateDoc);
        const qint64 code = rows.integer(fbrs::CodeProd);
        productCodes.append(code);
        regularisation.lines.append(
            {code, QString(), rows.integer(fbrs::Qe), rows.integer(fbrs::Qs), rows.text(fbrs::Obs)});
    }
    // An unknown number reads no rows and is returned as found, with an empty date and no lines.
    if (!rows.ok())
        return Lookup<Regularisation>::failed();
    // Designations are not stored in fbrS. They are fetched in one lookup for all codes, and a
    // code with no product gets the empty designation QHash::value returns.
    const std::optional<QHash<qint64, ProductNames>> products = findProductNamesByCode(productCodes);
    if (!products)
        return Lookup<Regularisation>::failed();
    for (RegularisationLine &line : regularisation.lines)
        line.designation = products->value(line.productCode).designation;
    return Lookup<Regularisation>::found(regularisation);
}
