/*
 * Reads and writes the client and supplier tables through one set of functions, with statementsOf
 * choosing the connection and SQL text for a PartnerKind. Lookups go through findOne, which maps a
 * row into a Partner and tells a missing row from a failed read. A new partner gets its code from
 * the highest stored one, read in the same transaction as the insert, either directly or after
 * findOrCreatePartner has looked the name up twice, once before and once inside the transaction.
 * storePartner chooses between update and insert by code inside its own transaction, and
 * partnerNames reads many names with one statement through a JSON array.
 */
#include "masterdata/partners.h"
#include "common/conversions.h"

#include "storage/columns.h"

#include <QStringList>

namespace {

// One table's statements together with the connection they run on; insert and update bind the same
// nine values, the code first for insert and last for update, to match their placeholders.
struct PartnerStatements {
    Db::Connection connection;
    const char *byName;
    const char *byCode;
    const char *maxCode;
    const char *insert; // code, name .. balance
    const char *update; // name .. balance, then the code
    const char *remove;
};

// Both sets are built once, on the first call; any kind other than Client gets the supplier set,
// so the two tables differ only in the text of their statements.
const PartnerStatements &statementsOf(PartnerKind kind)
{
    static const PartnerStatements clients{
        Db::client,
        "SELECT * FROM fClient where Client=?",
        "SELECT * from fclient where codeclient=?",
        "SELECT max(codeClient) FROM fClient",
        "insert into fClient (Codeclient,Client,ad,tel,rc,mf,art,nis,si) values (?,?,?,?,?,?,?,?,?)",
        "update fClient set Client=?, ad=?, tel=?, rc=?, mf=?, art=?, nis=?, si=? where codeClient=?",
        "Delete from fClient where codeClient=?",
    };
    static const PartnerStatements suppliers{
        Db::four,
        "SELECT * FROM ffour where four=?",
        "SELECT * from ffour where codefour=?",
        "SELECT max(codeFour) FROM fFour",
        "insert into ffour (Codefour,four,Ad,Tel,Rc,Mf,Art,Nis,Si) values (?,?,?,?,?,?,?,?,?)",
        "update fFour set Four=?, ad=?, tel=?, rc=?, mf=?, art=?, nis=?, si=? where codeFour=?",
        "Delete from fFour where codeFour=?",
    };
    return kind == PartnerKind::Client ? clients : suppliers;
}

// Only the first matching row is read. No row means missing when the query ran fine and failed
// when it did not, so a broken read is never taken for an absent partner.
Lookup<Partner> findOne(PartnerKind kind, const char *sql, const SqlValue &value)
{
    Query row = runQuery(statementsOf(kind).connection, sql, {value});
    if (!row.next())
        return row.ok() ? Lookup<Partner>::missing() : Lookup<Partner>::failed();
    Partner p;
    // The fpartner column constants serve both tables, so fClient and fFour must keep the same
    // column order.
    p.code = row.integer(fpartner::Code);
    p.name = row.text(fpartner::Name);
    p.address = row.text(fpartner::Ad);
    p.telephone = row.text(fpartner::Tel);
    p.rc = row.text(fpartner::Rc);
    p.mf = row.text(fpartner::Mf);
    p.article = row.text(fpartner::Art);
    p.nis = row.text(fpartner::Nis);
    p.initialBalance = row.integer(fpartner::Si);
    return Lookup<Partner>::found(p);
}

// Binds the code first, then the eight fields in the order of the insert's column list, the
// balance as its stored integer.
bool insertUnder(PartnerKind kind, qint64 code, const Partner &p)
{
    return runUpdate(statementsOf(kind).connection, statementsOf(kind).insert,
        {code, p.name, p.address, p.telephone, p.rc, p.mf, p.article, p.nis, p.initialBalance});
}

// Inside a transaction: the new partner under the next free code.
std::optional<qint64> insertUnderNextCode(PartnerKind kind, const Partner &p)
{
    // Must run in the caller's transaction so that reading the highest code and inserting under
    // the next one form one unit; a failed read or insert gives nothing.
    const std::optional<qint64> code = nextPartnerCode(kind);
    if (!code || !insertUnder(kind, *code, p))
        return std::nullopt;
    return code;
}

} // namespace

Db::Connection partnerConnection(PartnerKind kind)
{
    return statementsOf(kind).connection;
}

Lookup<Partner> findPartnerByName(PartnerKind kind, const QString &name)
{
    return findOne(kind, statementsOf(kind).byName, name);
}

Lookup<Partner> findPartnerByCode(PartnerKind kind, qint64 code)
{
    return findOne(kind, statementsOf(kind).byCode, code);
}

std::optional<QHash<qint64, QString>> partnerNames(PartnerKind kind, const QSet<qint64> &codes)
{
    // The codes go in as one bound JSON array, so one statement serves any number of them.
    static const char *const clients
        = "select Codeclient, client from fclient where Codeclient in (select value from json_each(?))";
    static const char *const suppliers
        = "select Codefour, four from ffour where Codefour in (select value from json_each(?))";
    // Example: codes {3, 7} bind the text [3,7], in the set's order, which does not matter to IN;
    // an empty set binds [] and gives an empty hash.
    QStringList numbers;
    numbers.reserve(codes.size());
    for (const qint64 code : codes)
        numbers << QString::number(code);
    const QString array = u'[' + numbers.join(u',') + u']';
    Query rows = runQuery(partnerConnection(kind), kind == PartnerKind::Client ? clients : suppliers, {array});
    QHash<qint64, QString> names;
    while (rows.next()) {
        // The first partner stored under a code, as a lookup by code finds it.
        const qint64 code = rows.integer(0);
        if (!names.contains(code))
            names.insert(code, rows.text(1));
    }
    // A failed read gives nothing rather than a partial hash.
    if (!rows.ok())
        return std::nullopt;
    return names;
}

std::optional<qint64> nextPartnerCode(PartnerKind kind)
{
    const std::optional<qint64> highest = readInteger(statementsOf(kind).connection, statementsOf(kind).maxCode);
    if (!highest)
        return std::nullopt;
    return numberAfter(*highest);
}

std::optional<qint64> insertNewPartner(PartnerKind kind, const Partner &partner)
{
    // When the transaction cannot start nothing is inserted; a failed insert or commit gives
    // nothing, so the caller never gets a code that was not committed.
    Transaction transaction(partnerConnection(kind));
    const std::optional<qint64> code = transaction.ok() ? insertUnderNextCode(kind, partner) : std::nullopt;
    if (!code || !transaction.commit())
        return std::nullopt;
    return code;
}

bool storePartner(PartnerKind kind, const Partner &p)
{
    const PartnerStatements &s = statementsOf(kind);
    Transaction transaction(s.connection);
    if (!transaction.ok())
        return false;
    // The existence check runs inside the transaction, so the choice between update and insert and
    // the write belong to one unit.
    const std::optional<bool> stored = readHasRow(s.connection, s.byCode, {p.code});
    if (!stored)
        return false;
    // The update binds the code last for its where clause; the insert reuses insertUnder under the
    // partner's own code, not a new one.
    const bool written = *stored ? runUpdate(s.connection, s.update,
                             {p.name, p.address, p.telephone, p.rc, p.mf, p.article, p.nis, p.initialBalance, p.code})
                                 : insertUnder(kind, p.code, p);
    return written && transaction.commit();
}

bool deletePartner(PartnerKind kind, qint64 code)
{
    // A single statement with no transaction and no check of documents that use the code.
    return runUpdate(statementsOf(kind).connection, statementsOf(kind).remove, {code});
}

std::optional<qint64> findOrCreatePartner(PartnerKind kind, const QString &name, const QString &details)
{
    // A quick first look outside any transaction; a failed read stops with nothing rather than
    // risk creating a duplicate.
    Lookup<Partner> found = findPartnerByName(kind, name);
    if (found.isFailed())
        return std::nullopt;
    if (found.isFound())
        return found->code;
    // Looked up again once the file is ours, so two creations cannot give two codes.
    Transaction transaction(partnerConnection(kind));
    if (!transaction.ok())
        return std::nullopt;
    found = findPartnerByName(kind, name);
    if (found.isFailed())
        return std::nullopt;
    if (found.isFound())
        return found->code;
    // Example: name "X" with details "-" gives a partner with "-" in address, telephone, rc, mf,
    // article and nis, and the default zero balance.
    Partner partner;
    partner.name = name;
    partner.address = partner.telephone = partner.rc = partner.mf = partner.article = partner.nis = details;
    const std::optional<qint64> code = insertUnderNextCode(kind, partner);
    if (!code || !transaction.commit())
        return std::nullopt;
    return code;
}
