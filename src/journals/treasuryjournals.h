#pragma once

#include "journals/journalperiod.h"
#include "treasury/positions.h"

#include <QList>
#include <QString>

// The cash and bank journals, written once: every movement of money through the cash box (or
// the bank) over a period, with a running balance from the balance at the eve of the period.
// The movements are those the positions count: documents paid in cash (for the bank: neither in
// cash nor on credit), operations, and client and supplier payments.

struct TreasuryMovement {
    QString date; // as stored
    qint32 calendarKey = 0;
    QString label;
    qint64 receipt = 0;
    qint64 expense = 0;
    qint64 balance = 0; // reached after this movement
};

struct TreasuryJournal {
    // The in-memory initial balance and every movement dated before the period, the operations
    // counted as receipt less expense row by row: "ANCIEN SOLDE...".
    qint64 opening = 0;
    // By calendar key, then by label compared character by character (upper case before lower case).
    QList<TreasuryMovement> movements;
    // The balance the last movement reaches; the opening balance without movements.
    qint64 closing = 0;
};

JournalResult<TreasuryJournal> treasuryJournal(
    TreasuryAccount account, const JournalPeriod &period, const Progress &progress = {});
