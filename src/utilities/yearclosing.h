#pragma once

#include "common/outcome.h"
#include "utilities/fileinitialisation.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Closing the financial year turns the figures the year's documents produced into opening
// figures (each product's stock into its Qi, each client's and supplier's balance into its si,
// the cash and bank positions into Sic and Sib) and empties every table of documents and money
// movements. Every figure reads the same right after the closing as right before it.

// The files of documents and movements, in the order the closing empties them.
const QList<InitialisableFile> &movementFiles();

// True when some document or movement is left to close; nothing when a table cannot be read.
std::optional<bool> hasMovements();

// The backup named by the mark of a closing that stopped after its first write ("" when the mark
// cannot be read); nothing when no closing stopped.
std::optional<QString> stoppedClosingBackup();

// Refuses a closing while an earlier one stopped halfway (its backup must be restored first), a
// year already closed (nothing left to close) or one that cannot be read.
Outcome checkClosing();

struct ClosingFigures {
    struct Code {
        qint64 code = 0;
        qint64 figure = 0;
    };
    std::vector<Code> stocks; // product code, its final stock
    std::vector<Code> clientBalances;
    std::vector<Code> supplierBalances;
};
// Every figure the closing carries, read before anything is written; nothing when one cannot be
// read or overflows (already reported).
std::optional<ClosingFigures> readClosingFigures();

// The automatic backup (reported once per file copied), then the steps that write, in their
// fixed order, each one transaction on its own file.
enum class ClosingStep { Backup, Stocks, Clients, Suppliers, Positions, Movements, Count };
QString closingStepName(ClosingStep step);

// Called after each step with the step done, so a window can show the progress.
using ClosingProgress = std::function<void(ClosingStep done)>;

// Closes the year: checkClosing(), the automatic backup of that name (the way back, see
// nextAutomaticBackupName), the figures, then the steps in order. A step that fails stops the
// closing, leaves the mark that refuses the next one until a restore, and the refusal tells which
// steps were stored and which backup to restore.
Outcome closeYear(const QString &backup, const ClosingProgress &progress = {});

// The question asked before: what the closing empties, and the backup made first.
QString closingQuestion(const QString &backup);
