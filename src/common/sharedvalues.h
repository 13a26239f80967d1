#pragma once

#include "storage/database.h"

#include <QString>

// The values the whole program shares in memory, loaded from FParam at start.
struct SharedValues {
    QString accessCode;
    QString vatRate; // whole percent, as text
    QString initialCashBalance; // hundredths, as text
    QString initialBankBalance; // hundredths, as text
};

SharedValues &sharedValues();

// The parameter row of FParam, as stored.
struct StoredParameters {
    QString accessCode;
    QString vatRate;
    QString receptionMode;
    QString invoiceMode;
    QString initialCashBalance;
    QString initialBankBalance;
};

// What stands in for the row while FParam has none (the parameters window shows and saves it).
const StoredParameters &defaultParameters();

// The one reader of FParam: its row, no row, or a failed read (already reported).
Lookup<StoredParameters> readParameters();

// Reads the parameter row into the shared values; with no row they are all empty, so a new Data
// folder opens with the empty access code (and a restored one leaves nothing of the replaced).
void loadParameters();
// Copies the shared part of a parameter row into memory.
void shareParameters(const StoredParameters &parameters);
