#pragma once

#include "common/outcome.h"
#include "storage/database.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

// Emptying chosen tables, for instance to start with clean tables or to throw test data away.

// The twelve files that can be emptied, in the order they are processed.
enum class InitialisableFile : int {
    Receptions,
    Deliveries,
    Invoices,
    Proformas,
    Regularisations,
    ClientPayments,
    SupplierPayments,
    CashOperations,
    BankOperations,
    Products,
    Clients,
    Suppliers,
    Count,
};
inline constexpr int initialisableFileCount = int(InitialisableFile::Count);

struct InitialisableFileInfo {
    const char *checkBox; // the caption of its check box
    const char *group; // the result list's first two cells
    const char *label;
    Db::Connection connection;
    const char *table;
    const char *anyRow; // a statement giving a row when the table has one
    const char *empty; // the statement emptying it
};
const InitialisableFileInfo &initialisableFileInfo(InitialisableFile file);

// A table whose emptying empties those that use it, once the user agrees.
struct InitialisationCascade {
    InitialisableFile table;
    const char *question;
    QList<InitialisableFile> alsoEmptied;
};
// In the order they are asked.
const QList<InitialisationCascade> &initialisationCascades();

using FileChoice = std::array<bool, initialisableFileCount>;

// The typed access code, spaces around it ignored, against the one in memory; then a choice of
// at least one file. The first refusal, or done.
Outcome checkInitialisation(const QString &typedCode, const FileChoice &chosen);

enum class InitialisationResult { Initialised, AlreadyEmpty, Failed };
// Empties one file: a file already empty is left alone.
InitialisationResult initialiseFile(InitialisableFile file);
// What the result list says.
QString resultText(InitialisationResult result);
