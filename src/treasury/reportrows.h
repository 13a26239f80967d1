#pragma once

#include "common/listmodel.h"
#include "masterdata/partners.h"
#include "treasury/balances.h"
#include "treasury/margin.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

// The rows the statement, balance-state and margin lists show, printed and exported as shown:
// amounts stay numbers (hundredths), colours are those of each list.

QList<ModelColumn> statementColumns();
QList<ModelColumn> balanceStateColumns(PartnerKind kind);
QList<ModelColumn> marginColumns();

// The first refusal of showing an account statement, in the order the user reads them, or nothing.
std::optional<QString> checkStatementRequest(
    PartnerKind kind, const QString &name, const QString &firstDate, const QString &lastDate);

// "ANCIEN SOLDE ...", a line per document or payment with its running balance, then the
// "NOUVEAU SOLDE ..." total row.
std::vector<ListRow> statementRows(const AccountStatement &statement);
// A row per partner kept, then the "T O T A U X" row.
std::vector<ListRow> balanceStateRows(const GlobalBalanceState &state);
// A row per product sold, then the "TOTAL... " row of the margin.
std::vector<ListRow> marginRows(const GrossMargin &margin);
