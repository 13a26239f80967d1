/*
 * Builds the column layouts and row lists for three reports: a partner's account statement, the
 * global balance state of clients or suppliers, and the gross margin. It also decides whether a
 * statement request may be shown. Each row builder fills its cells in the same order as the
 * matching column list: five cells for the statement and the balance state, six for the margin.
 * Each builder copies the stored lines one for one and then appends a flagged total row. The
 * statement also puts an opening-balance row first.
 */
#include "treasury/reportrows.h"

#include "common/conversions.h"

namespace {

const QColor statementDateColumns(164, 164, 164);
const QColor statementBalanceColumns(247, 193, 130);
const QColor balanceStateTotals(225, 251, 238);
const QColor marginTotalRow(205, 205, 205);
const QColor marginTotalFigures(178, 203, 241);

// The balance rows of a statement stand out under the period's lines.
const QString balanceIndent(40, QLatin1Char(' '));

namespace StatementColumn {
enum : int { Date, Label, Debit, Credit, Balance };
}

// Date, debit and credit in one colour, label and balance in another.
QList<QColor> statementBalanceColours()
{
    // One colour per statement column, in the same order as the captions in statementColumns.
    return {statementDateColumns, statementBalanceColumns, statementDateColumns, statementDateColumns,
        statementBalanceColumns};
}

} // namespace

QList<ModelColumn> statementColumns()
{
    // The cell order here is the order statementRows fills in, so a column added or moved must be
    // matched in both places.
    return {{QStringLiteral("Date"), 100, ColumnAlignment::Centre, ColumnKind::Text},
        {QStringLiteral(" Libellé de l'opération"), 400, ColumnAlignment::Left, ColumnKind::Words},
        {QStringLiteral(" D E B I T"), 100, ColumnAlignment::Right, ColumnKind::Amount},
        {QStringLiteral(" C R E D I T"), 100, ColumnAlignment::Right, ColumnKind::Amount},
        {QStringLiteral(" S O L D E"), 100, ColumnAlignment::Right, ColumnKind::Amount}};
}

QList<ModelColumn> balanceStateColumns(PartnerKind kind)
{
    // Any kind other than Client gets the supplier captions. Only the first and third captions
    // differ; widths and kinds are the same for both.
    const bool clients = kind == PartnerKind::Client;
    return {{clients ? QStringLiteral(" C L I E N T") : QStringLiteral(" FOURNISSEUR"), 200, ColumnAlignment::Centre,
                ColumnKind::Words},
        {QStringLiteral("SOLDE INITIAL"), 100, ColumnAlignment::Right, ColumnKind::Amount},
        {clients ? QStringLiteral(" CREANCES") : QStringLiteral(" DETTES"), 100, ColumnAlignment::Right,
            ColumnKind::Amount},
        {QStringLiteral("VERSEMENTS"), 100, ColumnAlignment::Right, ColumnKind::Amount},
        {QStringLiteral(" S O L D E"), 110, ColumnAlignment::Right, ColumnKind::Amount}};
}

QList<ModelColumn> marginColumns()
{
    // Six columns, matching the six cells of each row built by marginRows, including its total
    // row.
    return {{QStringLiteral("Code"), 80, ColumnAlignment::Centre, ColumnKind::Text},
        {QStringLiteral(" Désignation de l'article"), 250, ColumnAlignment::Centre, ColumnKind::Words},
        {QStringLiteral(" Qté vendue"), 100, ColumnAlignment::Right, ColumnKind::Amount},
        {QStringLiteral(" Valeur achat"), 100, ColumnAlignment::Right, ColumnKind::Amount},
        {QStringLiteral(" Valeur vente"), 100, ColumnAlignment::Right, ColumnKind::Amount},
        {QStringLiteral(" MARGE"), 100, ColumnAlignment::Right, ColumnKind::Amount}};
}

std::optional<QString> checkStatementRequest(
    PartnerKind kind, const QString &name, const QString &firstDate, const QString &lastDate)
{
    // The checks run in this order and stop at the first failure. An empty name is refused even
    // when both dates are wrong.
    if (name.isEmpty())
        return kind == PartnerKind::Client ? QStringLiteral("Le nom du client-fournisseur est incorrect !")
                                           : QStringLiteral("Le nom du Four-fournisseur est incorrect !");
    if (!isValidDate(firstDate))
        return QStringLiteral("Date debut incorrecte !");
    if (!isValidDate(lastDate))
        return QStringLiteral("Date fin incorrecte !");
    // Only a last date strictly before the first is refused, so a one-day period with equal dates
    // passes.
    if (dateToCalendarKey(lastDate) < dateToCalendarKey(firstDate))
        return QStringLiteral("Dates incorrectes !");
    return std::nullopt;
}

std::vector<ListRow> statementRows(const AccountStatement &statement)
{
    std::vector<ListRow> rows;
    // The two extra places are for the opening and closing balance rows around the period's lines.
    rows.reserve(size_t(statement.lines.size()) + 2);
    // Date, debit and credit are left empty; only the old balance fills the balance column.
    ListRow opening{
        {QString(), balanceIndent + QStringLiteral("ANCIEN SOLDE ..."), QString(), QString(), statement.oldBalance}};
    opening.cellBackgrounds = statementBalanceColours();
    rows.push_back(opening);
    for (const StatementLine &line : statement.lines)
        rows.push_back({{line.date, line.label, line.debit, line.credit, line.balance}});
    // The closing row carries the period's total debit and credit next to the new balance, and it
    // is flagged true, which the opening row is not.
    ListRow closing{{QString(), balanceIndent + QStringLiteral("NOUVEAU SOLDE ..."), statement.totalDebit,
                        statement.totalCredit, statement.newBalance},
        {}, {}, true};
    closing.cellBackgrounds = statementBalanceColours();
    rows.push_back(closing);
    return rows;
}

std::vector<ListRow> balanceStateRows(const GlobalBalanceState &state)
{
    std::vector<ListRow> rows;
    // The extra place is for the totals row.
    rows.reserve(size_t(state.rows.size()) + 1);
    for (const PartnerBalance &partner : state.rows)
        rows.push_back({{partner.name, partner.initial, partner.documents, partner.payments, partner.balance}});
    // Unlike the statement rows, the totals row is coloured as a whole by balanceStateTotals
    // rather than cell by cell.
    rows.push_back(
        {{QStringLiteral("      T O T A U X ..."), state.initial, state.documents, state.payments, state.balance},
            balanceStateTotals, {}, true});
    return rows;
}

std::vector<ListRow> marginRows(const GrossMargin &margin)
{
    std::vector<ListRow> rows;
    rows.reserve(size_t(margin.rows.size()) + 1);
    for (const MarginRow &row : margin.rows)
        rows.push_back({{row.code, row.designation, row.quantity, row.purchaseValue, row.saleValue, row.margin}});
    // Only the margin is totalled: the quantity, purchase and sale columns stay empty, and the
    // sale column holds the "TOTAL... " caption. The last colour list gives colour only to that
    // caption and to the total margin.
    rows.push_back({{QString(), QString(), QString(), QString(), QStringLiteral("TOTAL... "), margin.totalMargin},
        marginTotalRow, {}, true, {QColor(), QColor(), QColor(), QColor(), marginTotalFigures, marginTotalFigures}});
    return rows;
}
