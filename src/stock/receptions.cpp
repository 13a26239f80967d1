/*
 * Reception rules on the fbr table of the br database. A reception is one row per product line
 * plus a settlement row, product code 9999 in the queries, which holds HT, costs, discount, TTC,
 * payment mode and transport. Every change checks its input first and returns a refusal with its
 * message before any write. It then writes the supplier, product and transport lookups, and inside
 * one transaction on br changes the lines and stores the totals again through storeTotals. The
 * transaction is committed only when every step succeeded. Loading rebuilds a Reception from these
 * rows, and a supplier's balance adds its receptions' TTC and subtracts its payments from
 * fverfour.
 */
#include "stock/receptions.h"

#include "common/conversions.h"
#include "masterdata/partners.h"
#include "masterdata/products.h"
#include "stock/transportlookups.h"
#include "storage/columns.h"

namespace {

const QString badNumber = QStringLiteral(
    "N° de document incorrect ! Utilisez le bouton (NOUVEAU) pour générer automatiquement un nouveau N° !");
const QString badDate = QStringLiteral("Date incorrecte !");
const QString badHt = QStringLiteral("Montant ht incorrect !");
const QString badTtc = QStringLiteral("Montant ttc incorrect !");

Outcome refuse(const QString &message)
{
    return Outcome::refused(message, receptionErrorTitle);
}

// Whether the reception keeps a product line other than `productCode`; the settlement row never
// counts, and a failed read gives nothing.
std::optional<bool> hasProductLinesBesides(qint64 number, qint64 productCode)
{
    return readHasRow(
        Db::br, "select 1 FROM fbr where numdoc=? and codeprod<>9999 and codeprod<>?", {number, productCode});
}

// The header's pure checks of saving, then the totals the stored lines give with the typed
// costs and discount.
struct CheckedTotals {
    Outcome outcome = Outcome::done();
    ReceptionTotals totals;
};
// A failed HT read is a failure, not a refusal. Missing costs or discount, and overflowing totals,
// are refused with "Montant ttc incorrect !".
CheckedTotals totalsToStore(const ReceptionHeader &header, std::optional<qint64> ht)
{
    if (!ht)
        return {Outcome::failed(), {}};
    if (!header.costs || !header.discount)
        return {refuse(badTtc), {}};
    const std::optional<ReceptionTotals> totals = computeReceptionTotals(*ht, *header.costs, *header.discount);
    if (!totals)
        return {refuse(badTtc), {}};
    return {Outcome::done(), *totals};
}

// Inside the transaction on br: the settlement line takes the totals, the mode and the
// transport, and every row the header's date and supplier.
bool writeSettlement(const ReceptionHeader &header, qint64 supplierCode, const ReceptionTotals &totals)
{
    // Callers pass a header that has been checked, so the number is present. An inserted
    // settlement row has quantity, price and amount 0, so it adds nothing to the sum of mnt that
    // gives HT.
    const qint64 number = *header.number;
    const qint64 dayKey = dateToDateNum(header.date);
    const std::optional<bool> stored
        = readHasRow(Db::br, "SELECT 1 FROM fbr where numdoc=? and codeprod=9999", {number});
    if (!stored)
        return false;
    const bool written = *stored
        ? runUpdate(Db::br,
            "update fbr set datedoc=?, datenum=?, codefour=?, ht=?, frais=?, remise=?, ttc=?, modep=?, camion=?, "
            "chauf=?, mat=? where numdoc=? and codeprod=9999",
            {header.date, dayKey, supplierCode, totals.ht, totals.costs, totals.discount, totals.ttc,
                header.paymentMode, header.truck, header.driver, header.registration, number})
        : runUpdate(Db::br,
            "insert into fbr (Numdoc,DateDoc,DateNum,CodeFour,CodeProd,Um,Qte,Pu,Mnt,ht,frais,remise,ttc,modep,"
            "camion,chauf,mat) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
            {number, header.date, dayKey, supplierCode, qint64(codes::settlementProduct), QString(), qint64(0),
                qint64(0), qint64(0), totals.ht, totals.costs, totals.discount, totals.ttc, header.paymentMode,
                header.truck, header.driver, header.registration});
    // This last update gives every row of the reception, lines included, the header's date, day
    // key and supplier, so changing them in the header moves the whole reception.
    return written
        && runUpdate(Db::br, "update fbr set datedoc=?, datenum=?, codefour=? where numdoc=?",
            {header.date, dayKey, supplierCode, number});
}

// What saving writes outside the reception file, written first: the supplier (created with
// `details` when missing) and the transport values. The supplier's code, or nothing.
std::optional<qint64> writeSaveLookups(const ReceptionHeader &header, const QString &details)
{
    // Runs outside the br transaction, so these writes stay even when the reception's own writes
    // fail later.
    const std::optional<qint64> supplierCode = findOrCreatePartner(PartnerKind::Supplier, header.supplierName, details);
    if (!supplierCode || !recordTransport(header.truck, header.driver, header.registration))
        return std::nullopt;
    return supplierCode;
}

// Inside the transaction on br, once the lines are written: the totals to store, checked.
CheckedTotals storeTotals(const ReceptionHeader &header, qint64 supplierCode)
{
    // HT is read inside the transaction after the lines were written, so it already counts the
    // line just added, changed or deleted. Nothing is written unless the totals pass their checks.
    const CheckedTotals checked = totalsToStore(header, receptionHt(*header.number));
    if (checked.outcome.isDone() && !writeSettlement(header, supplierCode, checked.totals))
        return {Outcome::failed(), {}};
    return checked;
}

} // namespace

// The first failing check wins: number, date, supplier, then the typed line's own checks.
std::optional<QString> checkReceptionLine(const ReceptionHeader &header, const ReceptionLineEntry &entry)
{
    if (!header.number)
        return badNumber;
    if (!isValidDate(header.date))
        return badDate;
    if (header.supplierName.isEmpty())
        return QStringLiteral("Nom de fournisseur incorrect !");
    return checkTypedLine(entry);
}

std::optional<QString> checkReceptionHeader(const ReceptionHeader &header)
{
    if (!header.number)
        return badNumber;
    if (!isValidDate(header.date))
        return badDate;
    if (header.supplierName.isEmpty())
        return QStringLiteral("Sélectionnez (ou saisissez) un fournisseur !");
    if (header.paymentMode.isEmpty())
        return QStringLiteral("Indiquez le mode de payement !");
    return std::nullopt;
}

// TTC = HT + costs − discount. For example, 150000 + 2500 − 1000 gives 151500. Overflow in either
// step gives nothing.
std::optional<ReceptionTotals> computeReceptionTotals(qint64 ht, qint64 costs, qint64 discount)
{
    qint64 withCosts = 0;
    qint64 ttc = 0;
    if (__builtin_add_overflow(ht, costs, &withCosts) || __builtin_sub_overflow(withCosts, discount, &ttc))
        return std::nullopt;
    return ReceptionTotals{ht, costs, discount, ttc};
}

// The sum counts every row of the reception; the settlement row's amount is 0, so HT is the sum of
// the product lines.
std::optional<qint64> receptionHt(qint64 number)
{
    return readInteger(Db::br, "SELECT sum(mnt) FROM fbr where numdoc=?", {number});
}

AddedReceptionLine addReceptionLine(const ReceptionHeader &header, const ReceptionLineEntry &entry)
{
    // Every check comes before the first write, those of the saving that follows included: a
    // line is never stored without its reception's settlement line agreeing with it.
    if (const std::optional<QString> refusal = checkReceptionLine(header, entry))
        return {refuse(*refusal), {}, false, {}};
    // The header's checks run here too, so even a first line needs a payment mode.
    if (const std::optional<QString> refusal = checkReceptionHeader(header))
        return {refuse(*refusal), {}, false, {}};
    if (!header.costs || !header.discount)
        return {refuse(badTtc), {}, false, {}};

    // A supplier created here gets "x" as its details; saving and deleting pass an empty text.
    const std::optional<qint64> supplierCode
        = findOrCreatePartner(PartnerKind::Supplier, header.supplierName, QStringLiteral("x"));
    if (!supplierCode)
        return {Outcome::failed(), {}, false, {}};
    Product created;
    created.family = entry.family;
    created.reference = entry.reference;
    created.designation = entry.designation;
    created.unit = entry.unit;
    // A new product starts with this line's price as purchase price.
    created.purchasePrice = *entry.unitPrice;
    created.supplierCode = *supplierCode;
    const std::optional<qint64> productCode = findOrCreateProduct(created);
    if (!productCode || !recordTransport(header.truck, header.driver, header.registration))
        return {Outcome::failed(), {}, false, {}};

    const ReceptionLine line{*productCode, entry.designation, entry.unit, *entry.quantity, *entry.unitPrice,
        *boundedLineAmount(*entry.quantity, *entry.unitPrice)};
    const qint64 number = *header.number;
    const qint64 dayKey = dateToDateNum(header.date);
    Transaction transaction(Db::br);
    if (!transaction.ok())
        return {Outcome::failed(), {}, false, {}};
    // A product already on the reception has its line overwritten rather than doubled. Its date
    // and supplier are not set by that update but by writeSettlement's last update.
    const std::optional<bool> replaced
        = readHasRow(Db::br, "SELECT 1 FROM fbr where numdoc=? and codeprod=?", {number, line.productCode});
    if (!replaced)
        return {Outcome::failed(), {}, false, {}};
    const bool written = *replaced
        ? runUpdate(Db::br, "update fbr set um=?, qte=?, pu=?, mnt=? where numdoc=? and codeprod=?",
            {line.unit, line.quantity, line.unitPrice, line.amount, number, line.productCode})
        : runUpdate(Db::br,
            "insert into fbr (Numdoc,DateDoc,DateNum,CodeFour,CodeProd,Um,Qte,Pu,Mnt,frais,remise,ttc,modep) "
            "values (?,?,?,?,?,?,?,?,?,?,?,?,?)",
            {number, header.date, dayKey, *supplierCode, line.productCode, line.unit, line.quantity, line.unitPrice,
                line.amount, qint64(0), qint64(0), qint64(0), QString()});
    if (!written)
        return {Outcome::failed(), {}, false, {}};
    // A refusal from the totals is returned as it is; in that case, and on any failure, the
    // transaction is not committed.
    const CheckedTotals stored = storeTotals(header, *supplierCode);
    if (!stored.outcome.isDone() || !transaction.commit())
        return {stored.outcome.isDone() ? Outcome::failed() : stored.outcome, {}, false, {}};
    // The stored line, whether it replaced an earlier one, and the stored totals let the page
    // update its row and figures without reading the reception again.
    return {Outcome::done(), line, *replaced, stored.totals};
}

SavedReception saveReception(const ReceptionHeader &header)
{
    if (const std::optional<QString> refusal = checkReceptionHeader(header))
        return {refuse(*refusal), {}};
    // A reception without lines has no total: refused before anything is written.
    const std::optional<bool> hasLines
        = readHasRow(Db::br, "SELECT 1 FROM fbr where numdoc=? and codeprod<>9999", {*header.number});
    if (!hasLines)
        return {Outcome::failed(), {}};
    if (!*hasLines)
        return {refuse(badHt), {}};
    // The totals are checked before writeSaveLookups, so a refused total creates no supplier and
    // records no transport; storeTotals checks them again inside the transaction.
    const CheckedTotals expected = totalsToStore(header, receptionHt(*header.number));
    if (!expected.outcome.isDone())
        return {expected.outcome, {}};

    const std::optional<qint64> supplierCode = writeSaveLookups(header, QString());
    if (!supplierCode)
        return {Outcome::failed(), {}};
    Transaction transaction(Db::br);
    if (!transaction.ok())
        return {Outcome::failed(), {}};
    const CheckedTotals stored = storeTotals(header, *supplierCode);
    if (!stored.outcome.isDone() || !transaction.commit())
        return {stored.outcome.isDone() ? Outcome::failed() : stored.outcome, {}};
    return {Outcome::done(), stored.totals};
}

DeletedReceptionLine deleteReceptionLine(const ReceptionHeader &header, qint64 productCode)
{
    if (!header.number)
        return {refuse(badNumber), false, {}};
    const qint64 number = *header.number;
    // Whether anything else remains decides the path: none means the whole reception, settlement
    // row included, is deleted without any header check.
    const std::optional<bool> linesRemain = hasProductLinesBesides(number, productCode);
    if (!linesRemain)
        return {Outcome::failed(), false, {}};

    // The reception goes with its last product line; otherwise it is saved without the line,
    // and a refused saving deletes nothing.
    std::optional<qint64> supplierCode;
    if (*linesRemain) {
        // When lines remain, the reception is saved again without the line, so the same checks as
        // saving apply before anything is deleted.
        if (const std::optional<QString> refusal = checkReceptionHeader(header))
            return {refuse(*refusal), false, {}};
        if (!header.costs || !header.discount)
            return {refuse(badTtc), false, {}};
        supplierCode = writeSaveLookups(header, QString());
        if (!supplierCode)
            return {Outcome::failed(), false, {}};
    }
    Transaction transaction(Db::br);
    if (!transaction.ok())
        return {Outcome::failed(), false, {}};
    if (!*linesRemain) {
        if (!runUpdate(Db::br, "Delete FROM fbr where numdoc=?", {number}) || !transaction.commit())
            return {Outcome::failed(), false, {}};
        return {Outcome::done(), true, {}};
    }
    if (!runUpdate(Db::br, "Delete FROM fbr where numdoc=? and codeprod=?", {number, productCode}))
        return {Outcome::failed(), false, {}};
    const CheckedTotals stored = storeTotals(header, *supplierCode);
    if (!stored.outcome.isDone() || !transaction.commit())
        return {stored.outcome.isDone() ? Outcome::failed() : stored.outcome, false, {}};
    return {Outcome::done(), false, stored.totals};
}

// Any row counts, the settlement row included.
std::optional<bool> receptionExists(qint64 number)
{
    return readHasRow(Db::br, "select 1 FROM fbr where numdoc=?", {number});
}

Outcome cancelReception(qint64 number)
{
    // All rows of the reception go in one statement, without a transaction.
    return runUpdate(Db::br, "Delete from fbr where numdoc=?", {number}) ? Outcome::done() : Outcome::failed();
}

Lookup<Reception> loadReception(qint64 number)
{
    Reception reception;
    qint64 supplierCode = 0;
    bool settled = false;
    Query rows = runQuery(Db::br, "SELECT * FROM fbr where numdoc=?", {number});
    while (rows.next()) {
        // The settlement row fills the header; every other row becomes a line whose designation is
        // filled in below.
        if (rows.integer(fbr::CodeProd) == codes::settlementProduct) {
            settled = true;
            reception.date = rows.text(fbr::DateDoc);
            supplierCode = rows.integer(fbr::CodeFour);
            reception.totals
                = {rows.integer(fbr::ht), rows.integer(fbr::frais), rows.integer(fbr::remise), rows.integer(fbr::ttc)};
            reception.paymentMode = rows.text(fbr::modep);
            reception.truck = rows.text(fbr::camion);
            reception.driver = rows.text(fbr::chauf);
            reception.registration = rows.text(fbr::mat);
        } else {
            const qint64 code = rows.integer(fbr::CodeProd);
            reception.lines.append({code, QString(), rows.text(fbr::Um), rows.integer(fbr::Qte), rows.integer(fbr::Pu),
                rows.integer(fbr::Mnt)});
        }
    }
    if (!rows.ok())
        return Lookup<Reception>::failed();

    QList<qint64> codes;
    for (const ReceptionLine &line : reception.lines)
        codes << line.productCode;
    const std::optional<QHash<qint64, ProductNames>> products = findProductNamesByCode(codes);
    if (!products)
        return Lookup<Reception>::failed();
    for (ReceptionLine &line : reception.lines)
        line.designation = products->value(line.productCode).designation;
    // Without a settlement row, the supplier name and date stay empty, which the page reads as a
    // reception not stored.
    if (settled) {
        const Lookup<Partner> supplier = findPartnerByCode(PartnerKind::Supplier, supplierCode);
        if (supplier.isFailed())
            return Lookup<Reception>::failed();
        // A supplier code not found in the table shows as "x" and leaves `supplier` empty.
        reception.supplierName = supplier.isFound() ? supplier->name : QStringLiteral("x");
        if (supplier.isFound())
            reception.supplier = supplier.value();
    }
    return Lookup<Reception>::found(reception);
}

SupplierBalance supplierBalance(const QString &supplierName)
{
    // An empty name is refused before any read.
    if (supplierName.isEmpty())
        return {refuse(QStringLiteral("Sélectionnez un fournisseur! ")), 0};
    const Lookup<Partner> supplier = findPartnerByName(PartnerKind::Supplier, supplierName);
    if (supplier.isFailed())
        return {Outcome::failed(), 0};
    if (supplier.isMissing())
        return {Outcome::refused(
                    QStringLiteral("Fournisseur introuvable dans la table ! "), QStringLiteral("Erreur inattendue")),
            0};
    return supplierBalance(supplier.value());
}

SupplierBalance supplierBalance(const Partner &supplier)
{
    // Product lines are written with ttc 0, so only settlement rows add to this sum.
    const std::optional<qint64> received
        = readInteger(Db::br, "SELECT SUM(ttc) FROM Fbr where codefour=?", {supplier.code});
    const std::optional<qint64> paid
        = readInteger(Db::verFour, "SELECT SUM(Mnt) FROM fverfour where codefour=?", {supplier.code});
    if (!received || !paid)
        return {Outcome::failed(), 0};
    // For example, an initial balance of 50000 with 120000 received and 30000 paid gives 140000.
    return {Outcome::done(), supplier.initialBalance + *received - *paid};
}
