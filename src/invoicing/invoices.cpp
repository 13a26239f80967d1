/*
 * Writes and reads sales invoices (facv) and proformas (facp). A document is the set of rows under
 * one numdoc: one row per product, plus a settlement row under product code 9999 that holds HT,
 * rate, VAT, stamp, TTC and payment mode. Adding a line, saving the header and deleting a line all
 * follow the same order. They run every check and compute the expected totals first, then write
 * the client. After that, in one transaction, they write or delete the product row, rewrite the
 * settlement through storeSettlement, and copy date and client onto every row, committing only
 * when that succeeded. loadInvoice reads the rows back and fills in product names and client
 * details.
 */
#include "invoicing/invoices.h"

#include "common/conversions.h"
#include "documents/numberlists.h"
#include "masterdata/partners.h"
#include "masterdata/products.h"
#include "storage/columns.h"

#include <QHash>

namespace {

const QString badNumber = QStringLiteral(
    "N° de document incorrect ! Utilisez le bouton (NOUVEAU) pour générer automatiquement un nouveau N° !");
const QString badTtc = QStringLiteral("Montant ttc incorrect !");
const QString badVatRate = QStringLiteral("Taux TVA incorrect !");
const QString cancelledInvoice = QStringLiteral("Cette facture est annulée : récupérez-la d'abord !");
const QString unknownClient = QStringLiteral("inconnu");

// The statements of one kind of document; facp has the layout of facv without the status.
struct KindStatements {
    Db::Connection connection;
    const char *otherLinesHt; // the HT of the document without one product's line
    const char *lineExists;
    const char *updateLine;
    const char *insertLine;
    const char *settlementExists;
    const char *updateSettlement;
    const char *insertSettlement;
    const char *spreadHeader;
    const char *productLinesBesides;
    const char *deleteLine;
    const char *deleteDocument;
    const char *exists;
    const char *load;
    const char *maxNumber;
};

// The two tables of statements are function-local statics, built on the first call and shared
// afterwards.
const KindStatements &statementsOf(InvoiceKind kind)
{
    // Amounts are summed as integers, so an overflowing sum is refused instead of rounded.
    static const KindStatements sales{
        Db::facv,
        "SELECT SUM(CAST(mnt AS INTEGER)) FROM facv WHERE statut='1' AND numdoc=? AND codeprod<>?",
        "SELECT 1 FROM facv where numdoc=? and codeprod=?",
        "update facv set datedoc=?, datenum=?, codeclient=?, um=?, qte=?, pu=?, mnt=? where numdoc=? and codeprod=?",
        "insert into facv (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt,statut) "
        "values (?,?,?,?,?,?,?,?,?,'1')",
        "SELECT 1 FROM facv where numdoc=? and codeprod=9999",
        "update facv set datedoc=?, datenum=?, codeclient=?, ht=?, taux=?, tva=?, timbre=?, ttc=?, modep=? "
        "where numdoc=? and codeprod=9999",
        "insert into facv (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt,ht,taux,tva,timbre,ttc,modep,"
        "statut) values (?,?,?,?,9999,'','0','0','0',?,?,?,?,?,?,'1')",
        "update facv set datedoc=?, datenum=?, codeclient=? where numdoc=?",
        "select 1 FROM facv where numdoc=? and codeprod<>9999 and codeprod<>?",
        "Delete FROM facv where numdoc=? and codeprod=?",
        "Delete FROM facv where numdoc=?",
        "select 1 FROM facv where numdoc=?",
        "SELECT * FROM facv where numdoc=? order by rowid",
        "SELECT max(numdoc) FROM facv",
    };
    // The facp statements mirror the facv ones without the status: the HT sum takes every row, and
    // inserts write no statut. For facv, rows of a cancelled invoice (statut '0') are left out of
    // the sum. The settlement row is inserted with Mnt '0', so it adds nothing to either sum.
    static const KindStatements proformas{
        Db::facp,
        "SELECT SUM(CAST(mnt AS INTEGER)) FROM facp WHERE numdoc=? AND codeprod<>?",
        "SELECT 1 FROM facp where numdoc=? and codeprod=?",
        "update facp set datedoc=?, datenum=?, codeclient=?, um=?, qte=?, pu=?, mnt=? where numdoc=? and codeprod=?",
        "insert into facp (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt) values (?,?,?,?,?,?,?,?,?)",
        "SELECT 1 FROM facp where numdoc=? and codeprod=9999",
        "update facp set datedoc=?, datenum=?, codeclient=?, ht=?, taux=?, tva=?, timbre=?, ttc=?, modep=? "
        "where numdoc=? and codeprod=9999",
        "insert into facp (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt,ht,taux,tva,timbre,ttc,modep) "
        "values (?,?,?,?,9999,'','0','0','0',?,?,?,?,?,?)",
        "update facp set datedoc=?, datenum=?, codeclient=? where numdoc=?",
        "select 1 FROM facp where numdoc=? and codeprod<>9999 and codeprod<>?",
        "Delete FROM facp where numdoc=? and codeprod=?",
        "Delete FROM facp where numdoc=?",
        "select 1 FROM facp where numdoc=?",
        "SELECT * FROM facp where numdoc=? order by rowid",
        "SELECT max(numdoc) FROM facp",
    };
    return kind == InvoiceKind::Sales ? sales : proformas;
}

// Every refusal carries the invoice error title.
Outcome refuse(const QString &message)
{
    return Outcome::refused(message, invoiceErrorTitle);
}

// What the totals will be once the document's lines, without `productCode`'s, are joined by a
// line of `amount`: checked before anything is written.
struct ExpectedTotals {
    Outcome outcome = Outcome::done();
    InvoiceTotals totals;
};
// Example: other lines summing to 1000 and a new line of 500 give the totals of an HT of 1500 at
// the typed rate. If the product already has a line, its old amount is left out by the
// "codeprod<>?" filter, so a replaced line is not counted twice. Deleting passes 0, which gives
// the totals without the line.
ExpectedTotals expectedTotals(InvoiceKind kind, const InvoiceHeader &header, qint64 productCode, qint64 amount)
{
    const std::optional<qint64> others
        = readInteger(statementsOf(kind).connection, statementsOf(kind).otherLinesHt, {*header.number, productCode});
    // A failed read is a storage failure, not a refusal.
    if (!others)
        return {Outcome::failed(), {}};
    const std::optional<InvoiceTotals> totals
        = computeInvoiceTotals(*others + amount, typedVatRate(header.typedRate), header.paidInCash);
    // When no totals can be computed for that HT and rate, the TTC is refused before anything is
    // written.
    if (!totals)
        return {refuse(badTtc), {}};
    return {Outcome::done(), *totals};
}

// A cancelled sales invoice stays as it was cancelled until it is restored: its tab is locked,
// but "Valider" is not, and the entry may still hold a line chosen before the cancellation.
Outcome checkNotCancelled(InvoiceKind kind, qint64 number)
{
    // Proformas have no status, so they are never blocked here.
    if (kind != InvoiceKind::Sales)
        return Outcome::done();
    // A failed status read stops the operation as a failure.
    const std::optional<bool> cancelled = isInvoiceCancelled(number);
    if (!cancelled)
        return Outcome::failed();
    return *cancelled ? refuse(cancelledInvoice) : Outcome::done();
}

// Every check of saving the header: the typed values, then the stored state.
Outcome checkSaving(InvoiceKind kind, const InvoiceHeader &header)
{
    if (const std::optional<QString> refusal = checkInvoiceHeader(header))
        return refuse(*refusal);
    return checkNotCancelled(kind, *header.number);
}

// The client of the header, found by name: its details take the typed ones; a new name is a new
// client under the next code. Its code, or nothing when storage refused.
std::optional<qint64> writeClient(const InvoiceHeader &header)
{
    // The client is looked up by the typed name, not by a code.
    const Lookup<Partner> found = findPartnerByName(PartnerKind::Client, header.clientName);
    if (found.isFailed())
        return std::nullopt;
    Partner client = found.isFound() ? found.value() : Partner{};
    client.name = header.clientName;
    // The typed details replace the stored ones only for a new client, or when the details on
    // screen were loaded for this same name. For example, if details were shown for one client and
    // another existing name was then typed, that client's stored details stay as they were.
    if (!found.isFound() || header.detailsShownFor == header.clientName) {
        client.address = header.address;
        client.rc = header.rc;
        client.mf = header.mf;
        client.article = header.article;
        client.nis = header.nis;
    }
    // A new name is inserted and gets its code from insertNewPartner; an existing client is stored
    // and keeps its own code.
    if (!found.isFound())
        return insertNewPartner(PartnerKind::Client, client);
    if (!storePartner(PartnerKind::Client, client))
        return std::nullopt;
    return client.code;
}

// Inside the document's transaction, once its lines are written: the settlement line takes the
// totals of the stored lines, the rate and the mode, and every row the header's date and client.
struct StoredTotals {
    Outcome outcome = Outcome::done();
    InvoiceTotals totals;
};
StoredTotals storeSettlement(InvoiceKind kind, const InvoiceHeader &header, qint64 clientCode)
{
    const KindStatements &s = statementsOf(kind);
    const qint64 number = *header.number;
    // The HT is read from the stored rows inside the open transaction, so it already includes the
    // line just written or excludes the line just deleted.
    const std::optional<qint64> ht = storedInvoiceHt(kind, QString::number(number));
    if (!ht)
        return {Outcome::failed(), {}};
    // The rate stored is the one the tax was computed at.
    const qint64 rate = typedVatRate(header.typedRate);
    const std::optional<InvoiceTotals> totals = computeInvoiceTotals(*ht, rate, header.paidInCash);
    if (!totals)
        return {refuse(badTtc), {}};
    const qint64 dayKey = dateToDateNum(header.date);
    const std::optional<bool> settled = readHasRow(s.connection, s.settlementExists, {number});
    if (!settled)
        return {Outcome::failed(), {}};
    // Updates the settlement row when there is one and inserts it otherwise; the two lists bind
    // the same values in the order each statement expects.
    const bool written = *settled ? runUpdate(s.connection, s.updateSettlement,
                             {header.date, dayKey, clientCode, totals->ht, rate, totals->tva, totals->timbre,
                                 totals->ttc, header.paymentMode, number})
                                  : runUpdate(s.connection, s.insertSettlement,
                                      {number, header.date, dayKey, clientCode, totals->ht, rate, totals->tva,
                                          totals->timbre, totals->ttc, header.paymentMode});
    // Copies the header's date, day key and client onto every row of the number, so product rows
    // never disagree with the settlement row.
    if (!written || !runUpdate(s.connection, s.spreadHeader, {header.date, dayKey, clientCode, number}))
        return {Outcome::failed(), {}};
    return {Outcome::done(), *totals};
}

// Commits when the stored totals were written; a refusal or failure rolls everything back.
Outcome commitTotals(Transaction &transaction, const StoredTotals &stored)
{
    // A refusal or failure is returned as it is, without calling commit.
    if (!stored.outcome.isDone())
        return stored.outcome;
    return transaction.commit() ? Outcome::done() : Outcome::failed();
}

// A product without a retail or wholesale price takes the invoiced price as that price.
bool givePricesTo(Product product, qint64 unitPrice)
{
    // When both prices are already set, nothing is written and the call succeeds.
    if (product.retailPrice > 0 && product.wholesalePrice > 0)
        return true;
    if (product.retailPrice <= 0)
        product.retailPrice = unitPrice;
    if (product.wholesalePrice <= 0)
        product.wholesalePrice = unitPrice;
    return storeProduct(product);
}

// The client of a stored document: its name by code, then its details by that name, as the
// tab saves them to the client of that name.
bool readClient(qint64 code, Invoice &invoice)
{
    const Lookup<Partner> byCode = findPartnerByCode(PartnerKind::Client, code);
    if (byCode.isFailed())
        return false;
    // An unknown client code is not a failure: the name reads "inconnu" and the details stay
    // empty.
    if (!byCode.isFound()) {
        invoice.clientName = unknownClient;
        return true;
    }
    invoice.clientName = byCode->name;
    const Lookup<Partner> byName = findPartnerByName(PartnerKind::Client, byCode->name);
    if (byName.isFailed())
        return false;
    // When no client carries that name any more, the details of the client found by code are used.
    const Partner &details = byName.isFound() ? byName.value() : byCode.value();
    invoice.address = details.address;
    invoice.rc = details.rc;
    invoice.mf = details.mf;
    invoice.article = details.article;
    invoice.nis = details.nis;
    return true;
}

} // namespace

// The checks run in this order, and the first that fails gives the message; the line's own fields
// are checked last.
std::optional<QString> checkInvoiceLine(const InvoiceHeader &header, const InvoiceLineEntry &entry)
{
    if (!header.number)
        return badNumber;
    if (!isValidDate(header.date))
        return QStringLiteral("Date incorrecte !");
    if (header.clientName.isEmpty())
        return QStringLiteral("Nom de client incorrect !");
    return checkTypedLine(entry);
}

std::optional<QString> checkInvoiceHeader(const InvoiceHeader &header)
{
    if (!header.number)
        return badNumber;
    if (!isValidDate(header.date))
        return QStringLiteral("Date incorrecte !");
    if (header.clientName.isEmpty())
        return QStringLiteral("Sélectionnez (ou saisissez) un client !");
    if (header.paymentMode.isEmpty())
        return QStringLiteral("Indiquez le mode de payement !");
    // A negative result from typedVatRate is how an unusable rate shows up.
    if (typedVatRate(header.typedRate) < 0)
        return badVatRate;
    return std::nullopt;
}

// Used to show totals without writing anything. The outcome can be done while the totals are
// empty, when computeInvoiceTotals gives none for that HT and rate.
ShownTotals currentInvoiceTotals(
    InvoiceKind kind, const QString &typedNumber, const QString &typedRate, bool paidInCash)
{
    const std::optional<qint64> ht = storedInvoiceHt(kind, typedNumber);
    if (!ht)
        return {
            refuse(QStringLiteral("Impossible de calculer le total HT( n° de facture introuvable) ! ") + typedNumber),
            std::nullopt};
    if (typedVatRate(typedRate) < 0)
        return {refuse(badVatRate), std::nullopt};
    return {Outcome::done(), computeInvoiceTotals(*ht, typedVatRate(typedRate), paidInCash)};
}

AddedInvoiceLine addInvoiceLine(InvoiceKind kind, const InvoiceHeader &header, const InvoiceLineEntry &entry)
{
    // Every check comes before the first write, those of the saving that follows included.
    if (const std::optional<QString> refusal = checkInvoiceLine(header, entry))
        return {refuse(*refusal), {}, false, {}};
    // The header checks of the saving that follows run here too, so a line is never written to a
    // document whose header would then be refused, nor to a cancelled invoice.
    if (const Outcome checked = checkSaving(kind, header); !checked.isDone())
        return {checked, {}, false, {}};
    const Lookup<Product> product = findProductByNames(entry.family, entry.reference, entry.designation);
    if (product.isFailed())
        return {Outcome::failed(), {}, false, {}};
    if (product.isMissing())
        return {refuse(QStringLiteral("Ce produit n'existe pas dans la table !")), {}, false, {}};
    // The reference comes from the stored product; the designation, unit, quantity and price are
    // taken as typed.
    const InvoiceLine line{product->code, entry.designation, product->reference, entry.unit, *entry.quantity,
        *entry.unitPrice, *boundedLineAmount(*entry.quantity, *entry.unitPrice)};
    if (const ExpectedTotals expected = expectedTotals(kind, header, line.productCode, line.amount);
        !expected.outcome.isDone())
        return {expected.outcome, {}, false, {}};

    // The client and the product prices are written before the transaction opens.
    const std::optional<qint64> clientCode = writeClient(header);
    if (!clientCode || !givePricesTo(product.value(), line.unitPrice))
        return {Outcome::failed(), {}, false, {}};

    const KindStatements &s = statementsOf(kind);
    const qint64 number = *header.number;
    const qint64 dayKey = dateToDateNum(header.date);
    Transaction transaction(s.connection);
    if (!transaction.ok())
        return {Outcome::failed(), {}, false, {}};
    // This read decides between updating the product's row and inserting a new one, and it is
    // reported back as "replaced".
    const std::optional<bool> replaced = readHasRow(s.connection, s.lineExists, {number, line.productCode});
    if (!replaced)
        return {Outcome::failed(), {}, false, {}};
    // A product is on one line at most: a second entry replaces its quantity and price.
    const bool written = *replaced ? runUpdate(s.connection, s.updateLine,
                             {header.date, dayKey, *clientCode, line.unit, line.quantity, line.unitPrice, line.amount,
                                 number, line.productCode})
                                   : runUpdate(s.connection, s.insertLine,
                                       {number, header.date, dayKey, *clientCode, line.productCode, line.unit,
                                           line.quantity, line.unitPrice, line.amount});
    if (!written)
        return {Outcome::failed(), {}, false, {}};
    const StoredTotals stored = storeSettlement(kind, header, *clientCode);
    const Outcome committed = commitTotals(transaction, stored);
    if (!committed.isDone())
        return {committed, {}, false, {}};
    // Returns the written line, whether it replaced an earlier one, and the totals now stored.
    return {Outcome::done(), line, *replaced, stored.totals};
}

// Saves only the header and the settlement row; the product rows are not touched apart from the
// date and client copied onto them.
SavedInvoice saveInvoice(InvoiceKind kind, const InvoiceHeader &header)
{
    if (const Outcome checked = checkSaving(kind, header); !checked.isDone())
        return {checked, {}};
    const std::optional<qint64> ht = storedInvoiceHt(kind, QString::number(*header.number));
    if (!ht)
        return {Outcome::failed(), {}};
    // Totals are computed once here only to refuse a bad TTC before the client is written;
    // storeSettlement computes them again inside the transaction.
    if (!computeInvoiceTotals(*ht, typedVatRate(header.typedRate), header.paidInCash))
        return {refuse(badTtc), {}};

    const std::optional<qint64> clientCode = writeClient(header);
    if (!clientCode)
        return {Outcome::failed(), {}};
    Transaction transaction(statementsOf(kind).connection);
    if (!transaction.ok())
        return {Outcome::failed(), {}};
    const StoredTotals stored = storeSettlement(kind, header, *clientCode);
    const Outcome committed = commitTotals(transaction, stored);
    if (!committed.isDone())
        return {committed, {}};
    return {Outcome::done(), stored.totals};
}

// "deleted" in the result is true only when the whole document went with its last product line.
DeletedInvoiceLine deleteInvoiceLine(InvoiceKind kind, const InvoiceHeader &header, qint64 productCode)
{
    if (!header.number)
        return {refuse(badNumber), false, {}};
    const KindStatements &s = statementsOf(kind);
    const qint64 number = *header.number;
    if (const Outcome checked = checkNotCancelled(kind, number); !checked.isDone())
        return {checked, false, {}};
    // True when a product line other than this product's remains; the settlement row does not
    // count.
    const std::optional<bool> linesRemain = readHasRow(s.connection, s.productLinesBesides, {number, productCode});
    if (!linesRemain)
        return {Outcome::failed(), false, {}};

    // The document goes with its last product line; otherwise it is saved without the line, and
    // a refused saving deletes nothing.
    std::optional<qint64> clientCode;
    // The header checks, the totals check and the client write apply only when the document
    // survives. Removing its last line needs only a valid number and a sales invoice that is not
    // cancelled.
    if (*linesRemain) {
        if (const Outcome checked = checkSaving(kind, header); !checked.isDone())
            return {checked, false, {}};
        // An amount of 0 gives the totals the document will have without this product's line.
        if (const ExpectedTotals expected = expectedTotals(kind, header, productCode, 0); !expected.outcome.isDone())
            return {expected.outcome, false, {}};
        clientCode = writeClient(header);
        if (!clientCode)
            return {Outcome::failed(), false, {}};
    }
    Transaction transaction(s.connection);
    if (!transaction.ok())
        return {Outcome::failed(), false, {}};
    if (!*linesRemain) {
        // Deletes every row of the number, the settlement row included, and returns no totals.
        if (!runUpdate(s.connection, s.deleteDocument, {number}) || !transaction.commit())
            return {Outcome::failed(), false, {}};
        return {Outcome::done(), true, {}};
    }
    if (!runUpdate(s.connection, s.deleteLine, {number, productCode}))
        return {Outcome::failed(), false, {}};
    const StoredTotals stored = storeSettlement(kind, header, *clientCode);
    const Outcome committed = commitTotals(transaction, stored);
    if (!committed.isDone())
        return {committed, false, {}};
    return {Outcome::done(), false, stored.totals};
}

std::optional<bool> invoiceExists(InvoiceKind kind, qint64 number)
{
    return readHasRow(statementsOf(kind).connection, statementsOf(kind).exists, {number});
}

// Only a row with statut '0' counts, so a number with no rows reads as not cancelled here.
std::optional<bool> isInvoiceCancelled(qint64 number)
{
    return readHasRow(Db::facv, "select 1 FROM facv where statut='0' and numdoc=?", {number});
}

// Every row of the number is set to '0', the settlement row included; restoreInvoice sets every
// row back to '1'.
Outcome cancelInvoice(qint64 number)
{
    return runUpdate(Db::facv, "update facv set statut='0' where numdoc=?", {number}) ? Outcome::done()
                                                                                      : Outcome::failed();
}

Outcome restoreInvoice(qint64 number)
{
    return runUpdate(Db::facv, "Update facv set statut='1' where numdoc=?", {number}) ? Outcome::done()
                                                                                      : Outcome::failed();
}

Outcome deleteProforma(qint64 number)
{
    return runUpdate(Db::facp, "Delete FROM facp where numdoc=?", {number}) ? Outcome::done() : Outcome::failed();
}

// Rows come in rowid order, so an updated line keeps the place it was first inserted at.
Lookup<Invoice> loadInvoice(InvoiceKind kind, qint64 number)
{
    Invoice invoice;
    qint64 clientCode = 0;
    QString status;
    Query rows = runQuery(statementsOf(kind).connection, statementsOf(kind).load, {number});
    while (rows.next()) {
        // facp rows are read through the facv column names as well, the two layouts matching apart
        // from the status.
        if (rows.integer(facv::CodeProd) == codes::settlementProduct) {
            invoice.settled = true;
            invoice.date = rows.text(facv::DateDoc);
            clientCode = rows.integer(facv::Codeclient);
            invoice.totals = {
                rows.integer(facv::ht), rows.integer(facv::tva), rows.integer(facv::timbre), rows.integer(facv::ttc)};
            invoice.rate = rows.text(facv::taux);
            invoice.paymentMode = rows.text(facv::modep);
            if (kind == InvoiceKind::Sales)
                status = rows.text(facv::statut);
        } else {
            const qint64 code = rows.integer(facv::CodeProd);
            // Designation and reference are left empty here and filled in below from the product
            // table.
            invoice.lines.append({code, QString(), QString(), rows.text(facv::Um), rows.integer(facv::Qte),
                rows.integer(facv::Pu), rows.integer(facv::Mnt)});
        }
    }
    if (!rows.ok())
        return Lookup<Invoice>::failed();
    // A sales invoice without settlement line has no status: it reads as cancelled.
    invoice.cancelled = kind == InvoiceKind::Sales && status != QLatin1String(codes::validInvoice);

    // All the product names are looked up in one call over the codes of every line.
    if (!invoice.lines.isEmpty()) {
        QList<qint64> codes;
        for (const InvoiceLine &line : invoice.lines)
            codes << line.productCode;
        const std::optional<QHash<qint64, ProductNames>> products = findProductNamesByCode(codes);
        if (!products)
            return Lookup<Invoice>::failed();
        for (InvoiceLine &line : invoice.lines) {
            // A code missing from the result gives empty names through QHash::value, and the
            // printed reference then falls back to the product code.
            const ProductNames product = products->value(line.productCode);
            line.designation = product.designation;
            line.reference = product.reference;
        }
    }
    // Client details are read only when a settlement row supplied a client code.
    if (invoice.settled && !readClient(clientCode, invoice))
        return Lookup<Invoice>::failed();
    // A number without any rows still comes back found, with no lines and no settlement; as a
    // sales invoice it also reads as cancelled.
    return Lookup<Invoice>::found(invoice);
}

// The next number is derived from the highest numdoc stored for the kind.
std::optional<qint64> nextInvoiceNumber(InvoiceKind kind)
{
    return nextDocumentNumber(statementsOf(kind).connection, statementsOf(kind).maxNumber);
}
