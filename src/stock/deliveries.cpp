/*
 * Reads and writes the delivery file's fbl rows through Db::bl. A new line is checked, its product
 * looked up, the client found or created, sale prices and transport recorded, and only then is the
 * fbl row inserted or updated inside a transaction. Deleting works on one product's row or on all
 * rows of a number; loading reads the rows in rowid order and then fetches designations and the
 * client name with separate lookups. Refusals carry a message under deliveryErrorTitle, while
 * failed reads and writes come back as Outcome::failed or a failed Lookup.
 */
#include "stock/deliveries.h"

#include "common/conversions.h"
#include "masterdata/partners.h"
#include "masterdata/products.h"
#include "stock/transportlookups.h"
#include "storage/columns.h"

namespace {

Outcome refuse(const QString &message)
{
    return Outcome::refused(message, deliveryErrorTitle);
}

} // namespace

std::optional<QString> checkDeliveryLine(const DeliveryHeader &header, const DeliveryLineEntry &entry)
{
    // The header is checked first, number, date, then client, and the typed line's own checks
    // last; the first failing check gives the message.
    if (!header.number)
        return QStringLiteral(
            "N° de document incorrect ! Utilisez le bouton (NOUVEAU) pour générer automatiquement un nouveau N° !");
    if (!isValidDate(header.date))
        return QStringLiteral("Date incorrecte !");
    if (header.clientName.isEmpty())
        return QStringLiteral("Nom de client incorrect !");
    return checkTypedLine(entry);
}

std::optional<qint64> deliveryTotal(qint64 number)
{
    return readInteger(Db::bl, "SELECT sum(mnt) FROM fbl where numdoc=?", {number});
}

AddedDeliveryLine addDeliveryLine(const DeliveryHeader &header, const DeliveryLineEntry &entry)
{
    if (const std::optional<QString> refusal = checkDeliveryLine(header, entry))
        return {refuse(*refusal), {}, false};
    // A delivery never creates a product. Looked up before the client is created, so a refused
    // line leaves nothing behind.
    const Lookup<Product> product = findProductByNames(entry.family, entry.reference, entry.designation);
    if (product.isFailed())
        return {Outcome::failed(), {}, false};
    if (product.isMissing())
        return {refuse(QStringLiteral("Ce produit n'existe pas dans la table !")), {}, false};

    const std::optional<qint64> clientCode
        = findOrCreatePartner(PartnerKind::Client, header.clientName, QStringLiteral("x"));
    if (!clientCode || !fillEmptySalePrices(product->code, *entry.unitPrice)
        || !recordTransport(header.truck, header.driver, header.registration))
        return {Outcome::failed(), {}, false};

    // Quantity, price and the bounded amount are read without a check, so this relies on
    // checkDeliveryLine having refused any entry where they are empty.
    const DeliveryLine line{product->code, entry.designation, entry.unit, *entry.quantity, *entry.unitPrice,
        *boundedLineAmount(*entry.quantity, *entry.unitPrice)};
    const qint64 number = *header.number;
    const qint64 dayKey = dateToDateNum(header.date);
    // The existence test and the write share one transaction, so firstLine and the choice between
    // update and insert match what was written.
    Transaction transaction(Db::bl);
    if (!transaction.ok())
        return {Outcome::failed(), {}, false};
    const std::optional<bool> exists = deliveryExists(number);
    // Empty when either read fails; otherwise true when this product already has a row under the
    // number, which is then updated in place, so a delivery holds one row per product.
    const std::optional<bool> replaced = exists
        ? readHasRow(Db::bl, "SELECT 1 FROM fbl where numdoc=? and codeprod=?", {number, line.productCode})
        : std::nullopt;
    if (!replaced)
        return {Outcome::failed(), {}, false};
    const bool written = *replaced
        ? runUpdate(Db::bl,
            "update fbl set datedoc=?, datenum=?, codeclient=?, um=?, qte=?, pu=?, mnt=?, camion=?, chauf=?, mat=? "
            "where numdoc=? and codeprod=?",
            {header.date, dayKey, *clientCode, line.unit, line.quantity, line.unitPrice, line.amount, header.truck,
                header.driver, header.registration, number, line.productCode})
        : runUpdate(Db::bl,
            "insert into fbl (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt,camion,chauf,mat) "
            "values (?,?,?,?,?,?,?,?,?,?,?,?)",
            {number, header.date, dayKey, *clientCode, line.productCode, line.unit, line.quantity, line.unitPrice,
                line.amount, header.truck, header.driver, header.registration});
    if (!written || !transaction.commit())
        return {Outcome::failed(), {}, false};
    // firstLine is true when no row carried the number before this write.
    return {Outcome::done(), line, !*exists};
}

Outcome deleteDeliveryLine(qint64 number, qint64 productCode)
{
    return runUpdate(Db::bl, "Delete FROM fbl where numdoc=? and codeprod=?", {number, productCode})
        ? Outcome::done()
        : Outcome::failed();
}

std::optional<bool> deliveryExists(qint64 number)
{
    return readHasRow(Db::bl, "select 1 FROM fbl where numdoc=?", {number});
}

Outcome cancelDelivery(qint64 number)
{
    // Only the fbl rows go; clients and sale prices written for its lines stay.
    return runUpdate(Db::bl, "Delete FROM fbl where numdoc=?", {number}) ? Outcome::done() : Outcome::failed();
}

Lookup<Delivery> loadDelivery(qint64 number)
{
    Delivery delivery;
    qint64 clientCode = 0;
    QList<qint64> productCodes;
    // In the order they were entered, as the tab showed them then; the first carries the header.
    Query rows = runQuery(Db::bl, "SELECT * FROM fbl where numdoc=? order by rowid", {number});
    while (rows.next()) {
        // Header fields come from the first row only, though each row stores its own date, client
        // and transport.
        if (delivery.lines.isEmpty()) {
            delivery.date = rows.text(fbl::DateDoc);
            clientCode = rows.integer(fbl::Codeclient);
            delivery.truck = rows.text(fbl::camion);
            delivery.driver = rows.text(fbl::chauf);
            delivery.registration = rows.text(fbl::mat);
        }
        const qint64 code = rows.integer(fbl::CodeProd);
        productCodes.append(code);
        delivery.lines.append({code, QString(), rows.text(fbl::Um), rows.integer(fbl::Qte), rows.integer(fbl::Pu),
            rows.integer(fbl::Mnt)});
        delivery.total += rows.integer(fbl::Mnt);
    }
    if (!rows.ok())
        return Lookup<Delivery>::failed();
    // An unknown number reads as found with no lines and a total of 0, never as missing.
    if (delivery.lines.isEmpty())
        return Lookup<Delivery>::found(delivery);

    const std::optional<QHash<qint64, ProductNames>> products = findProductNamesByCode(productCodes);
    if (!products)
        return Lookup<Delivery>::failed();
    for (DeliveryLine &line : delivery.lines)
        line.designation = products->value(line.productCode).designation;
    const Lookup<Partner> client = findPartnerByCode(PartnerKind::Client, clientCode);
    if (client.isFailed())
        return Lookup<Delivery>::failed();
    delivery.clientName = client.isFound() ? client->name : QStringLiteral("inconnu");
    return Lookup<Delivery>::found(delivery);
}
