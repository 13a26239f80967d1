#pragma once

#include "common/outcome.h"
#include "storage/database.h"
#include "treasury/positions.h"

#include <QList>
#include <QString>

#include <optional>

// Cash operations (fcaisse) and bank operations (fbank): a numbered receipt or expense with a
// date and a reason. The two are written once, the account choosing the table. The page reads
// its fields into an OperationEntry; these functions check it in the order the user reads the
// messages, and write it, one operation per number.

struct OperationEntry {
    std::optional<qint64> number; // nothing: the typed text is no operation number
    QString date; // dd/mm/yyyy
    // Hundredths; 0 when left empty, nothing when the text is no amount or beyond the bound.
    std::optional<qint64> receipt = 0;
    std::optional<qint64> expense = 0;
    QString reason;
};

// A stored operation, as the page shows it.
struct Operation {
    QString date;
    qint64 receipt = 0;
    qint64 expense = 0;
    QString reason;
};

// A typed amount that may be left empty: empty (or blank) is 0; nothing when the text is no
// amount or beyond the bound of typed amounts.
std::optional<qint64> parseOptionalAmount(const QString &text);

// The first refusal of saving, or nothing. A negative receipt or expense is refused: it would
// count in the journal's running balance but in no position.
std::optional<QString> checkOperation(const OperationEntry &entry);
// "Valider": the operation is written under its number, replacing the one stored there.
Outcome saveOperation(TreasuryAccount account, const OperationEntry &entry);
// "Supprimer": deletes the operation of that number, whether or not there is one.
Outcome deleteOperation(TreasuryAccount account, std::optional<qint64> number);
Lookup<Operation> loadOperation(TreasuryAccount account, qint64 number);

// The highest number plus one (1 for an empty table); nothing when the read failed.
std::optional<qint64> nextOperationNumber(TreasuryAccount account);
// Every stored number, in order; nothing when the read failed.
std::optional<QList<qint64>> operationNumbers(TreasuryAccount account);
