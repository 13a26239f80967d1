/*
 * Keeps the SQL of the cash and bank tables side by side in two statement sets and runs whichever
 * set the account selects, so every function here is written once for both. Saving checks the
 * entry first. Then, inside one transaction, it looks up the number and either updates the stored
 * row or inserts a new one. Deleting and loading go straight to the table without a transaction.
 */
#include "treasury/operations.h"

#include "common/conversions.h"
#include "storage/columns.h"

namespace {

// The ? placeholders of each text are bound in the order the callers give. update takes the number
// last and insert takes it first, so the two bind lists in saveOperation differ.
struct OperationStatements {
    Db::Connection connection;
    const char *byNumber;
    const char *exists;
    const char *update; // date .. reason, then the number
    const char *insert; // number, date .. reason
    const char *remove;
    const char *maxNumber;
    const char *numbers;
};

const OperationStatements &statementsOf(TreasuryAccount account)
{
    // Function-local statics, built on first use and shared by every call; any account other than
    // Cash gets the bank set.
    static const OperationStatements cash{
        Db::caisse,
        "select * from fcaisse where numdoc=?",
        "select 1 from fcaisse where numdoc=?",
        "Update fcaisse set datedoc=?, datenum=?, rec=?, dep=?, obs=? where numdoc=?",
        "Insert into fcaisse (Numdoc,DateDoc,DateNum,rec,dep,obs) values (?,?,?,?,?,?)",
        "delete from fcaisse where numdoc=?",
        "select MAX(numdoc) from fcaisse",
        "select DISTINCT numdoc from fcaisse order by numdoc",
    };
    static const OperationStatements bank{
        Db::bank,
        "select * from fbank where numdoc=?",
        "select 1 from fbank where numdoc=?",
        "Update fbank set datedoc=?, datenum=?, rec=?, dep=?, obs=? where numdoc=?",
        "Insert into fbank (Numdoc,DateDoc,DateNum,rec,dep,obs) values (?,?,?,?,?,?)",
        "delete from fbank where numdoc=?",
        "select MAX(numdoc) from fbank",
        "select DISTINCT numdoc from fbank order by numdoc",
    };
    return account == TreasuryAccount::Cash ? cash : bank;
}

Outcome refuse(const QString &message)
{
    // Every refusal from these functions carries the title "Erreur".
    return Outcome::refused(message, QStringLiteral("Erreur"));
}

} // namespace

std::optional<qint64> parseOptionalAmount(const QString &text)
{
    // A blank field such as "  " counts as 0, so the unused side of an operation can stay empty.
    if (text.trimmed().isEmpty())
        return 0;
    return parseAmount(text);
}

std::optional<QString> checkOperation(const OperationEntry &entry)
{
    if (!entry.number)
        return QStringLiteral("N° de l'opération incorrect ! (Cliquez sur le bouton NOUVEAU pour générer "
                              "automatiquement un nouveau n°)");
    if (!isValidDate(entry.date))
        return QStringLiteral("Date incorrecte !");
    // The dereferences from here on come after the checks that both amounts are present. Example:
    // receipt 500 and expense 0 pass; 500 and 300 are refused, and so are 0 and 0.
    if (!entry.receipt || *entry.receipt < 0)
        return QStringLiteral("Le montant de la recette est incorrect !");
    if (!entry.expense || *entry.expense < 0)
        return QStringLiteral("Le montant de la dépense est incorrect !");
    if (*entry.receipt > 0 && *entry.expense > 0)
        return QStringLiteral("Vous ne pouvez pas saisir une recette et une dépense à la fois sur un même bon!");
    if (*entry.receipt == 0 && *entry.expense == 0)
        return QStringLiteral("Vous devez saisir soit une recette soit une dépense !");
    if (entry.reason.isEmpty())
        return QStringLiteral("Indiquez le motif de l'opération !");
    return std::nullopt;
}

Outcome saveOperation(TreasuryAccount account, const OperationEntry &entry)
{
    if (const std::optional<QString> refusal = checkOperation(entry))
        return refuse(*refusal);
    const OperationStatements &s = statementsOf(account);
    const qint64 number = *entry.number;
    // Computed only after checkOperation, so the date it converts has been validated.
    const qint64 dayKey = dateToDateNum(entry.date);
    Transaction transaction(s.connection);
    if (!transaction.ok())
        return Outcome::failed();
    // The existence read and the write run inside the same transaction, and commit is reached only
    // after the write succeeded. A failed read, write or commit all report failure.
    const std::optional<bool> stored = readHasRow(s.connection, s.exists, {number});
    if (!stored)
        return Outcome::failed();
    const bool written = *stored
        ? runUpdate(s.connection, s.update, {entry.date, dayKey, *entry.receipt, *entry.expense, entry.reason, number})
        : runUpdate(s.connection, s.insert, {number, entry.date, dayKey, *entry.receipt, *entry.expense, entry.reason});
    return written && transaction.commit() ? Outcome::done() : Outcome::failed();
}

Outcome deleteOperation(TreasuryAccount account, std::optional<qint64> number)
{
    if (!number)
        return refuse(QStringLiteral("N° de l'opération incorrect ! (Sélectionnez le n° de l'opération à supprimer)"));
    const OperationStatements &s = statementsOf(account);
    // No existence check is made: a number with no row still runs the delete, and the outcome is
    // done.
    return runUpdate(s.connection, s.remove, {*number}) ? Outcome::done() : Outcome::failed();
}

Lookup<Operation> loadOperation(TreasuryAccount account, qint64 number)
{
    const OperationStatements &s = statementsOf(account);
    Query row = runQuery(s.connection, s.byNumber, {number});
    if (!row.next())
        return row.ok() ? Lookup<Operation>::missing() : Lookup<Operation>::failed();
    // The fcash column positions serve both tables, so this relies on fbank keeping the same
    // column order.
    return Lookup<Operation>::found(
        {row.text(fcash::DateDoc), row.integer(fcash::rec), row.integer(fcash::dep), row.text(fcash::obs)});
}

std::optional<qint64> nextOperationNumber(TreasuryAccount account)
{
    const std::optional<qint64> highest
        = readInteger(statementsOf(account).connection, statementsOf(account).maxNumber);
    if (!highest)
        return std::nullopt;
    return numberAfter(*highest);
}

std::optional<QList<qint64>> operationNumbers(TreasuryAccount account)
{
    QList<qint64> numbers;
    Query rows = runQuery(statementsOf(account).connection, statementsOf(account).numbers);
    while (rows.next())
        numbers.append(rows.integer(0));
    // A failure part-way drops the numbers already read rather than returning part of the list.
    if (!rows.ok())
        return std::nullopt;
    return numbers;
}
