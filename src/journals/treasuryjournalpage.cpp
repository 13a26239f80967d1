/*
 * Shows the cash or bank journal of a period and, beneath it, the overall position of that
 * account. The constructor adds a frame of four figure fields under the base page's buttons, with
 * only the initial balance editable, and a button that stores it. "Afficher" reads the journal
 * through treasuryJournal and lists an opening row, one row per movement and a highlighted final
 * balance cell, then refreshes the position. The position does not depend on the period and is
 * also refreshed after the initial balance changes.
 */
#include "journals/treasuryjournalpage.h"

#include "common/forms.h"
#include "common/widgets.h"
#include "journals/treasuryjournals.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QColor finalBalanceBackground(178, 203, 241);
const QString openingCaption = QStringLiteral("ANCIEN SOLDE...");

constexpr int titleTop = 40;
constexpr int listTop = 110;
constexpr int frameGap = 10;
constexpr int frameLeft = 10;
constexpr int frameWidth = 900;
constexpr int frameHeight = 60;
constexpr int fieldTop = 20; // inside the frame
constexpr int fieldHeight = 20;
constexpr int fieldWidth = 100;
constexpr int buttonWidth = 180;
constexpr int buttonHeight = 30;

// The four figures in a row: each caption, then its field.
struct FigurePlace {
    // The caption's left edge and width; its field starts where the caption ends and is always
    // fieldWidth wide.
    int captionLeft;
    int captionWidth;
};
constexpr FigurePlace initialPlace{20, 80};
constexpr FigurePlace receiptsPlace{230, 90};
constexpr FigurePlace expensesPlace{450, 95};
constexpr FigurePlace finalPlace{680, 75};

namespace Column {
// List column indices in the order pageDesign declares them; Balance is the last.
enum : int { Date, Label, Receipt, Expense, Balance };
}

struct AccountDesign {
    QString title;
    QColor listBackground;
    QColor figuresBackground;
};

// Called twice per page: once for the base design and once in the constructor for the figure
// colours.
AccountDesign designOf(TreasuryAccount account)
{
    if (account == TreasuryAccount::Cash)
        return {QStringLiteral("JOURNAL DE CAISSE"), QColor(224, 244, 149), QColor(203, 244, 250)};
    return {QStringLiteral("JOURNAL DE BANQUE"), QColor(252, 231, 148), QColor(247, 221, 189)};
}

JournalPage::Design pageDesign(const AccountDesign &account)
{
    using enum ColumnAlignment;
    const QList<ModelColumn> columns{
        {QStringLiteral("Date"), 80, Centre, ColumnKind::Text},
        {QStringLiteral(" L I B E L L E"), 300, Centre, ColumnKind::Words},
        {QStringLiteral(" Recette"), 100, Right, ColumnKind::Amount},
        {QStringLiteral(" Dépense"), 100, Right, ColumnKind::Amount},
        {QStringLiteral(" SOLDE"), 100, Right, ColumnKind::Amount},
    };
    // true asks the base page for a progress bar, which the treasury journal moves while it reads.
    return {account.title, titleTop, listTop, columns, account.listBackground, true};
}

QLineEdit *addFigure(
    QWidget *frame, const QString &caption, const FigurePlace &place, const QColor &background, bool editable)
{
    // For the receipts figure: 230 + 90 puts the field's left edge at 320 inside the frame.
    const int fieldLeft = place.captionLeft + place.captionWidth;
    QLineEdit *field = addLabelledField(frame, caption, {place.captionLeft, fieldTop, place.captionWidth, fieldHeight},
        {fieldLeft, fieldTop, fieldWidth, fieldHeight});
    field->setAlignment(Qt::AlignCenter);
    // Read-only fields still get the same background, so all four figures look alike.
    field->setReadOnly(!editable);
    setBackground(field, background);
    return field;
}

} // namespace

TreasuryJournalPage::TreasuryJournalPage(TreasuryAccount account, QWidget *parent)
    : JournalPage(pageDesign(designOf(account)), parent)
    , m_account(account)
{
    const AccountDesign design = designOf(account);
    // Placed after the base constructor has laid out the buttons, because buttonsBottom reads the
    // geometry of "Afficher".
    const int frameTop = buttonsBottom() + frameGap;
    QGroupBox *frame = addFrame(this, {frameLeft, frameTop, frameWidth, frameHeight});
    initialBalanceEdit
        = addFigure(frame, QStringLiteral("Solde initial:"), initialPlace, design.figuresBackground, true);
    receiptsEdit = addFigure(frame, QStringLiteral("Total recettes:"), receiptsPlace, design.figuresBackground, false);
    expensesEdit = addFigure(frame, QStringLiteral("Total dépenses:"), expensesPlace, design.figuresBackground, false);
    finalBalanceEdit = addFigure(frame, QStringLiteral("Solde final:"), finalPlace, design.figuresBackground, false);
    changeInitialBalanceButton = addButton(this, QStringLiteral("Modifier le solde initial"),
        {frameLeft, frameTop + frameHeight + frameGap, buttonWidth, buttonHeight});
    nameWidgets(
        {{initialBalanceEdit, "initialBalanceEdit"}, {receiptsEdit, "receiptsEdit"}, {expensesEdit, "expensesEdit"},
            {finalBalanceEdit, "finalBalanceEdit"}, {changeInitialBalanceButton, "changeInitialBalanceButton"}});

    connect(showButton, &QPushButton::clicked, this, &TreasuryJournalPage::showTreasuryJournal);
    connect(changeInitialBalanceButton, &QPushButton::clicked, this, &TreasuryJournalPage::changeInitialBalance);
}

void TreasuryJournalPage::showTreasuryJournal()
{
    // Passed to the journal reading so it can move the bar.
    const Progress progress = startJournal();
    const JournalPeriod shown = period();
    const JournalResult<TreasuryJournal> result = treasuryJournal(m_account, shown, progress);
    if (!reportOutcome(result.outcome()))
        return;

    const TreasuryJournal &journal = result.journal();
    std::vector<ListRow> rows;
    rows.reserve(size_t(journal.movements.size()) + 1);
    // The opening row carries only the caption and, in the SOLDE column, the opening balance.
    rows.push_back({{QString(), openingCaption, QString(), QString(), journal.opening}});
    for (const TreasuryMovement &movement : journal.movements)
        rows.push_back({{movement.date, movement.label, movement.receipt, movement.expense, movement.balance}});
    // The balance the period ends on stands out, the opening one when nothing moved.
    QList<QColor> &last = rows.back().cellBackgrounds;
    // Rows are built with no cell backgrounds, so the list is grown to reach the SOLDE column
    // before its colour is set; with no movement this is the opening row.
    last.resize(Column::Balance + 1);
    last[Column::Balance] = finalBalanceBackground;
    showJournal(std::move(rows), {periodLine(shown)});
    // Reached only when the journal was read; a refused or failed journal leaves the four position
    // fields as they were.
    showPosition();
}

void TreasuryJournalPage::changeInitialBalance()
{
    // The typed text goes through typedInitialBalance before it is stored; the position is then
    // computed again from the stored value.
    setInitialBalance(m_account, typedInitialBalance(initialBalanceEdit->text()));
    showPosition();
}

void TreasuryJournalPage::showPosition()
{
    const std::optional<TreasuryPosition> position = computePosition(m_account);
    const QList<QLineEdit *> fields{initialBalanceEdit, receiptsEdit, expensesEdit, finalBalanceEdit};
    // When no position can be computed, all four fields are cleared, so no figure of an earlier
    // position stays shown.
    if (!position) {
        for (QLineEdit *field : fields)
            field->clear();
        return;
    }
    // The four texts are matched to fields by index, so they must come in the order initial,
    // receipts, expenses, final.
    const std::array<QString, 4> figures = positionFigures(*position);
    for (int i = 0; i < fields.size(); ++i)
        fields[i]->setText(figures[size_t(i)]);
}
