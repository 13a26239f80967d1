/*
 * Shows one of the two fiscal statements as a list page. The constructor builds the layout from a
 * design chosen by statement and connects "Afficher" to showFiscalState. showFiscalState asks
 * fiscalState for the period in the date fields, turns each partner line into a list row and
 * appends one total row. Both statements use the same eight columns; only the title and the list
 * background differ, and neither design asks for a progress bar.
 */
#include "journals/fiscalstatepage.h"

#include <QPushButton>

namespace {

const QColor totalRowBackground(167, 99, 20);
const QColor totalFiguresBackground(148, 226, 244);
const QString totalCaption = QStringLiteral("   TOTAUX...");

constexpr int titleTop = 40;
constexpr int listTop = 110;

namespace Column {
// Indices of the eight list columns, in the order pageDesign declares them; Count sizes the cells
// of the total row.
enum : int { Name, Address, TradeRegister, TaxNumber, Article, Nis, Amount, Taxes, Count };
}

JournalPage::Design pageDesign(FiscalStatement statement)
{
    using enum ColumnAlignment;
    const QList<ModelColumn> columns{
        {QStringLiteral("Nom ou Raison sociale"), 150, Centre, ColumnKind::Words},
        {QStringLiteral("          Adresse"), 140, Centre, ColumnKind::Words},
        {QStringLiteral(" N° R. commerce"), 100, Left, ColumnKind::Text},
        {QStringLiteral(" Matricule fiscal"), 100, Left, ColumnKind::Text},
        {QStringLiteral(" N° Article"), 100, Left, ColumnKind::Text},
        {QStringLiteral(" N. I. S. "), 100, Left, ColumnKind::Text},
        {QStringLiteral("Montant HT"), 100, Right, ColumnKind::Amount},
        // On the précomptes, the costs and taxes of the receptions.
        {QStringLiteral("Montant TVA"), 100, Right, ColumnKind::Amount},
    };
    // The last field, false, leaves the page without a progress bar, so the progress startJournal
    // returns is not used.
    if (statement == FiscalStatement::Etat104)
        return {QStringLiteral("ETAT 104"), titleTop, listTop, columns, QColor(237, 226, 236), false};
    return {QStringLiteral("ETAT DES PRECOMPTES"), titleTop, listTop, columns, QColor(236, 225, 239), false};
}

} // namespace

FiscalStatePage::FiscalStatePage(FiscalStatement statement, QWidget *parent)
    : JournalPage(pageDesign(statement), parent)
    , m_statement(statement)
{
    connect(showButton, &QPushButton::clicked, this, &FiscalStatePage::showFiscalState);
}

void FiscalStatePage::showFiscalState()
{
    // Empties the list and clears the heading before reading, so a refused or failed statement
    // below leaves an empty list rather than the previous one.
    startJournal();
    const JournalPeriod shown = period();
    const JournalResult<FiscalState> result = fiscalState(m_statement, shown);
    if (!reportOutcome(result.outcome()))
        return;

    const FiscalState &state = result.journal();
    std::vector<ListRow> rows;
    rows.reserve(size_t(state.lines.size()) + 1);
    for (const FiscalStateLine &line : state.lines)
        rows.push_back({{line.name, line.address, line.tradeRegister, line.taxNumber, line.article, line.nis,
            line.amount, line.taxes}});
    // The total row starts with Count empty cells and only the caption and the two sums are
    // filled; its colours and the true flag set it apart from the partner lines.
    ListRow total{QList<ListCell>(Column::Count), totalRowBackground, Qt::black, true};
    total.cells[Column::Nis] = totalCaption;
    total.cells[Column::Amount] = state.amount;
    total.cells[Column::Taxes] = state.taxes;
    // Per-cell backgrounds are sized to every column, but only the caption and the two figures get
    // the lighter colour.
    total.cellBackgrounds.resize(Column::Count);
    for (int column : {int(Column::Nis), int(Column::Amount), int(Column::Taxes)})
        total.cellBackgrounds[column] = totalFiguresBackground;
    rows.push_back(std::move(total));
    showJournal(std::move(rows), {periodLine(shown)});
}
