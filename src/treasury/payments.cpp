/*
 * Stores, loads and checks client and supplier payments through one set of functions, with the
 * partner kind choosing a bundle of SQL texts and a connection through statementsOf. savePayment
 * runs checkPayment first, then findOrCreatePayer, then writes the row inside a transaction on the
 * payment connection. loadPayment reads a row and then looks up its partner by code. Refusals come
 * back as outcomes titled "Erreur" through refuse, while read and write failures come back as
 * failed outcomes or empty optionals. Partner names and the balance refresh use the partner
 * functions and the balance reader rather than the payment tables alone.
 */
#include "treasury/payments.h"

#include "common/conversions.h"
#include "storage/columns.h"
#include "treasury/balances.h"

namespace {

// The SQL of one payment table. The placeholders of update and insert are bound by position, so
// the value lists in savePayment must keep the column order written in each text.
struct PaymentStatements {
    Db::Connection connection;
    const char *byNumber;
    const char *exists;
    const char *update; // date, day key, code, amount, mode, observations, then the number
    const char *insert; // number, date .. observations
    const char *remove;
    const char *maxNumber;
    const char *numbers;
    const char *names;
};

const PaymentStatements &statementsOf(PartnerKind kind)
{
    // Both bundles are built on the first call and shared after that. The two tables differ only
    // in their names and in the name of the partner code column.
    static const PaymentStatements clients{
        Db::verclient,
        "select * from fverclient where numdoc=?",
        "select 1 from fverclient where numdoc=?",
        "Update fverclient set datedoc=?, datenum=?, codeclient=?, mnt=?, modep=?, obs=? where numdoc=?",
        "Insert into fverclient (Numdoc,DateDoc,DateNum,CodeClient,mnt,Modep,obs) values (?,?,?,?,?,?,?)",
        "delete from fverclient where numdoc=?",
        "select MAX(numdoc) from fverclient",
        "select DISTINCT numdoc from fverclient order by numdoc",
        "SELECT Client FROM fClient order by Client",
    };
    static const PaymentStatements suppliers{
        Db::verFour,
        "select * from fVerFour where numdoc=?",
        "select 1 from fVerFour where numdoc=?",
        "Update fVerFour set datedoc=?, datenum=?, codefour=?, mnt=?, modep=?, obs=? where numdoc=?",
        "Insert into fVerFour (Numdoc,DateDoc,DateNum,Codefour,mnt,Modep,obs) values (?,?,?,?,?,?,?)",
        "delete from fVerFour where numdoc=?",
        "select MAX(numdoc) from fVerFour",
        "select DISTINCT numdoc from fVerFour order by numdoc",
        "SELECT four FROM ffour order by four",
    };
    // Any kind other than Client gets the supplier tables.
    return kind == PartnerKind::Client ? clients : suppliers;
}

Outcome refuse(const QString &message)
{
    return Outcome::refused(message, QStringLiteral("Erreur"));
}

bool isClient(PartnerKind kind)
{
    return kind == PartnerKind::Client;
}

bool isPaymentMode(const QString &mode)
{
    // Only the start of the mode is checked, so a cheque or transfer number may follow: "CHEQUE N°
    // 123" passes. A mode that starts with the cash code passes only when it is exactly that code,
    // so text after it is refused rather than counted as bank money.
    const QString cash = QString::fromLatin1(codes::cash);
    if (mode.startsWith(cash))
        return mode == cash;
    return mode.startsWith(QLatin1String("CHEQUE")) || mode.startsWith(QLatin1String("VIREMENT"));
}

// The partner's code, the partner created first when the name is not yet stored.
std::optional<std::pair<qint64, bool>> findOrCreatePayer(PartnerKind kind, const PaymentEntry &entry)
{
    // The pair holds the partner's code and whether it was created here; there is no value when
    // the lookup or the insert failed. A found partner is used as stored, so the typed address,
    // telephone and initial balance only reach a partner created here.
    const Lookup<Partner> found = findPartnerByName(kind, entry.name);
    if (found.isFailed())
        return std::nullopt;
    if (found.isFound())
        return std::pair{found->code, false};
    Partner partner;
    partner.name = entry.name;
    partner.address = entry.address;
    partner.telephone = entry.telephone;
    partner.initialBalance = entry.initialBalance;
    const std::optional<qint64> code = insertNewPartner(kind, partner);
    if (!code)
        return std::nullopt;
    return std::pair{*code, true};
}

} // namespace

std::optional<QString> checkPayment(PartnerKind kind, const PaymentEntry &entry)
{
    // The checks run in field order and the first one that fails is returned. An entry with
    // neither a number nor a valid date reports only the number.
    if (!entry.number)
        return QStringLiteral(
            "N° de versement incorrect ! (Cliquez sur le bouton NOUVEAU pour générer automatiquement un nouveau n°)");
    if (!isValidDate(entry.date))
        return QStringLiteral("Date incorrecte !");
    if (entry.name.isEmpty())
        return isClient(kind) ? QStringLiteral("Saisissez ou sélectionnez un client!")
                              : QStringLiteral("Saisissez ou sélectionnez un fournisseur!");
    // Only a missing amount is refused here. A present amount of 0 passes, because the optional is
    // tested for presence, not for value.
    if (!entry.amount)
        return QStringLiteral("Montant versé incorrect !");
    if (entry.mode.isEmpty())
        return QStringLiteral("Indiquez le mode d'encaissement !");
    if (!isPaymentMode(entry.mode))
        return QStringLiteral("Mode de payement incorrect !");
    return std::nullopt;
}

SavedPayment savePayment(PartnerKind kind, const PaymentEntry &entry)
{
    if (const std::optional<QString> refusal = checkPayment(kind, entry))
        return {refuse(*refusal), 0, false};
    // The partner is created before the payment's transaction opens. If the payment write fails
    // afterwards, the new partner stays stored, and the result still carries its code and the
    // created flag.
    const std::optional<std::pair<qint64, bool>> payer = findOrCreatePayer(kind, entry);
    if (!payer)
        return {Outcome::failed(), 0, false};
    const auto [code, created] = *payer;

    const PaymentStatements &s = statementsOf(kind);
    const qint64 number = *entry.number;
    // The day key derived from the date is stored beside the date text, in the second column of
    // both statements.
    const qint64 dayKey = dateToDateNum(entry.date);
    Transaction transaction(s.connection);
    if (!transaction.ok())
        return {Outcome::failed(), code, created};
    // The existence read runs inside the transaction, so the choice between update and insert
    // commits together with the write: a stored number is overwritten and a new one is inserted.
    const std::optional<bool> stored = readHasRow(s.connection, s.exists, {number});
    if (!stored)
        return {Outcome::failed(), code, created};
    const bool written = *stored ? runUpdate(s.connection, s.update,
                             {entry.date, dayKey, code, *entry.amount, entry.mode, entry.observations, number})
                                 : runUpdate(s.connection, s.insert,
                                     {number, entry.date, dayKey, code, *entry.amount, entry.mode, entry.observations});
    // Commit is tried only after a successful write; either failure is reported the same way.
    if (!written || !transaction.commit())
        return {Outcome::failed(), code, created};
    return {Outcome::done(), code, created};
}

Outcome deletePayment(PartnerKind kind, std::optional<qint64> number)
{
    if (!number)
        return refuse(QStringLiteral("N° de l'opération incorrect ! (Sélectionnez le n° de l'opération à supprimer)"));
    const PaymentStatements &s = statementsOf(kind);
    // The delete runs as a single statement without a transaction and reports success whether or
    // not a row matched.
    return runUpdate(s.connection, s.remove, {*number}) ? Outcome::done() : Outcome::failed();
}

Lookup<Payment> loadPayment(PartnerKind kind, qint64 number)
{
    const PaymentStatements &s = statementsOf(kind);
    Query row = runQuery(s.connection, s.byNumber, {number});
    // A false next() means either no row or a failed read; ok() tells the two apart.
    if (!row.next())
        return row.ok() ? Lookup<Payment>::missing() : Lookup<Payment>::failed();
    Payment payment;
    // "select *" is read by column position through the fpayment indices for both tables, so both
    // tables must keep their columns in the same order.
    payment.date = row.text(fpayment::DateDoc);
    payment.amount = row.integer(fpayment::mnt);
    payment.mode = row.text(fpayment::Modep);
    payment.observations = row.text(fpayment::obs);
    const Lookup<Partner> partner = findPartnerByCode(kind, row.integer(fpayment::Code));
    if (partner.isFailed())
        return Lookup<Payment>::failed();
    // A payment whose code matches no partner still loads, with partnerFound false and the name,
    // address and telephone empty and the initial balance 0.
    if (partner.isFound()) {
        payment.partnerFound = true;
        payment.name = partner->name;
        payment.address = partner->address;
        payment.telephone = partner->telephone;
        payment.initialBalance = partner->initialBalance;
    }
    return Lookup<Payment>::found(payment);
}

std::optional<qint64> nextPaymentNumber(PartnerKind kind)
{
    // The number is the one numberAfter derives from the highest stored number; there is no value
    // when that maximum cannot be read.
    const std::optional<qint64> highest = readInteger(statementsOf(kind).connection, statementsOf(kind).maxNumber);
    if (!highest)
        return std::nullopt;
    return numberAfter(*highest);
}

std::optional<QList<qint64>> paymentNumbers(PartnerKind kind)
{
    QList<qint64> numbers;
    Query rows = runQuery(statementsOf(kind).connection, statementsOf(kind).numbers);
    while (rows.next())
        numbers.append(rows.integer(0));
    // ok() is checked only after the loop, so a read that fails part way gives no value rather
    // than a partial list.
    if (!rows.ok())
        return std::nullopt;
    return numbers;
}

std::optional<QStringList> partnerNames(PartnerKind kind)
{
    QStringList names;
    // The names are in the partner table, so they are read on the partner connection, not the
    // payment one.
    Query rows = runQuery(partnerConnection(kind), statementsOf(kind).names);
    while (rows.next())
        names.append(rows.text(0));
    if (!rows.ok())
        return std::nullopt;
    return names;
}

RefreshedBalance refreshPartnerBalance(PartnerKind kind, const QString &name, std::optional<qint64> initialBalance)
{
    // Name first, then amount, then existence: an empty name is refused before the typed balance
    // is looked at.
    if (name.isEmpty())
        return {refuse(isClient(kind) ? QStringLiteral("Nom de client incorrect ! ")
                                      : QStringLiteral("Nom de fournisseur incorrect ! ")),
            0};
    if (!initialBalance)
        return {refuse(QStringLiteral("Solde initial incorrect ! ")), 0};
    Lookup<Partner> partner = findPartnerByName(kind, name);
    if (partner.isFailed())
        return {Outcome::failed(), 0};
    if (partner.isMissing())
        return {refuse(isClient(kind)
                        ? QStringLiteral("Ce client n'existe pas dans la table ! (Une fois le versement saisi et "
                                         "validé, le client sera créé automatiquement)")
                        : QStringLiteral("Ce fournisseur n'existe pas dans la table ! (Une fois le versement saisi et "
                                         "validé, ce fournisseur sera créé automatiquement)")),
            0};
    Partner updated = partner.value();
    // The typed initial balance is stored before the balance is computed, so the figure returned
    // already uses it. If the balance read then fails, the new initial balance stays stored.
    updated.initialBalance = *initialBalance;
    if (!storePartner(kind, updated))
        return {Outcome::failed(), 0};
    const std::optional<PartnerBalance> balance = partnerBalance(kind, updated.code);
    if (!balance)
        return {Outcome::failed(), 0};
    return {Outcome::done(), balance->balance};
}
