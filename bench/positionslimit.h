#pragma once

#include "benchcontext.h"

#include <QString>

#include <array>

// The cash and bank positions by hand: each table read once, both accounts' sums in one pass.
class PositionsLimit {
public:
    explicit PositionsLimit(const BenchContext &context);

    // The four figures of each account as the treasury window shows them, cash first: initial
    // balance, receipts, expenses, balance.
    std::array<QString, 8> figures();

private:
    DirectStatement m_invoices;
    DirectStatement m_receptions;
    DirectStatement m_cash;
    DirectStatement m_bank;
    DirectStatement m_clients;
    DirectStatement m_suppliers;
};
