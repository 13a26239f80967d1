#pragma once

#include <QString>

#include <array>
#include <optional>

// Cash and bank positions, worked out afresh from the in-memory initial balance and every table
// that moves money; documents on credit ("A TERME") move neither.
enum class TreasuryAccount { Cash, Bank };

struct TreasuryPosition {
    QString initialText; // the in-memory initial balance as it is held
    qint64 initial = 0;
    // Receipts: sales invoices of status 1, receipts of operations, client payments.
    qint64 invoices = 0;
    qint64 operationReceipts = 0;
    qint64 clientPayments = 0;
    // Expenses: receptions, expenses of operations, supplier payments.
    qint64 receptions = 0;
    qint64 operationExpenses = 0;
    qint64 supplierPayments = 0;
    qint64 receipts = 0;
    qint64 expenses = 0;
    qint64 balance = 0; // initial + receipts − expenses: "NOUVEAU SOLDE"
};

// The position shown by the treasury and journals windows: cash counts the documents and
// payments made "ESPECE", bank those of any other mode but "A TERME", operations only their
// amounts above zero. No value when a sum cannot be read or a figure overflows.
std::optional<TreasuryPosition> computePosition(TreasuryAccount account);
std::optional<TreasuryPosition> computeCashPosition();
std::optional<TreasuryPosition> computeBankPosition();

// Both positions from one reading of each table, as a window showing both needs them. No value
// when a sum cannot be read; a position alone has none when one of its figures overflows.
struct TreasuryPositions {
    std::optional<TreasuryPosition> cash;
    std::optional<TreasuryPosition> bank;
};
std::optional<TreasuryPositions> computePositions();

// The four figures shown, in order: initial balance, receipts, expenses, new balance.
std::array<QString, 4> positionFigures(const TreasuryPosition &position);

// A typed initial balance in hundredths; a text that is not an amount, or one beyond the bound
// of typed amounts, counts as 0.
qint64 typedInitialBalance(const QString &typed);

// Stores a new initial balance in FParam (the default row is written with it when the table
// has none) and, only once it is stored, in the shared values. False when it could not be stored.
bool setInitialBalance(TreasuryAccount account, qint64 hundredths);
bool setCashInitialBalance(qint64 hundredths);
bool setBankInitialBalance(qint64 hundredths);

// Year closing: stores the balance reached, exactly as shown, as the initial balance, so the
// position reads the same across the closing. Returns that balance, or no value when it could
// not be computed or stored (nothing is stored then).
std::optional<qint64> carryForwardPosition(TreasuryAccount account);
std::optional<qint64> carryForwardCashPosition();
std::optional<qint64> carryForwardBankPosition();
// Both at once, in one write of the parameter row.
struct CarriedBalances {
    qint64 cash = 0;
    qint64 bank = 0;
};
std::optional<CarriedBalances> carryForwardPositions();
