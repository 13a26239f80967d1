/*
 * Builds the cash or bank operations page from one layout, the account chosen at construction
 * picking the title, the figures' background and, through the operation functions, the table.
 * entry() reads the entry frame into an OperationEntry, and saving and deleting hand it to
 * saveOperation and deleteOperation. Only a done outcome goes on to update the number list and
 * recompute the position shown in the figures frame. Showing an operation fills only the entry
 * fields; the figures change only through showPosition.
 */
#include "treasury/operationpage.h"

#include "common/conversions.h"
#include "common/forms.h"
#include "common/returnkeys.h"
#include "documents/numberlists.h"
#include "treasury/treasuryforms.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Background of the four figure fields, chosen by account in buildFigures so the two pages look
// different.
const QColor cashFigures(189, 236, 253);
const QColor bankFigures(250, 243, 179);

constexpr int left = 20;
constexpr int captionLeft = 35;
constexpr int captionWidth = 130;
constexpr int fieldLeft = captionLeft + captionWidth;
constexpr int rowHeight = 24;
constexpr int rowStep = 35;
constexpr int frameWidth = 600;
constexpr int entryTop = 45;
constexpr int firstRow = entryTop + 20;
// Three rows of 35 plus 35 of margin gives 140, so the entry frame runs from 45 to 185 and its
// last row (the reason, at 65 + 70 = 135, 24 high) ends inside it.
constexpr int entryHeight = 3 * rowStep + 35;
constexpr int buttonsTop = entryTop + entryHeight + 12;
constexpr int buttonHeight = 28;
constexpr int buttonWidth = 150;
// Buttons sit 12 under the entry frame, at 197; the figures frame starts 20 under the 28-high
// buttons, at 245.
constexpr int figuresTop = buttonsTop + buttonHeight + 20;
constexpr int figureCaptionWidth = 150;
constexpr int figureWidth = 180;
// Four figure rows of 35, plus the refresh button and 40 of margin, gives 208. The rows start at
// 265 and the button lands at 265 + 4 × 35 = 405, ending at 433, inside the frame's bottom at 453.
constexpr int figuresHeight = 4 * rowStep + buttonHeight + 40;

} // namespace

OperationPage::OperationPage(TreasuryAccount account, QWidget *parent)
    : QWidget(parent)
    , m_account(account)
{
    // Both builders must run before nameWidgets and connect, which use the widget pointers they
    // set.
    buildEntry();
    buildFigures();
    nameWidgets({{titleLabel, "titleLabel"}, {numberBox, "numberBox"}, {dateEdit, "dateEdit"},
        {receiptEdit, "receiptEdit"}, {expenseEdit, "expenseEdit"}, {reasonEdit, "reasonEdit"},
        {deleteButton, "deleteButton"}, {newButton, "newButton"}, {validateButton, "validateButton"},
        {initialBalanceEdit, "initialBalanceEdit"}, {receiptsEdit, "receiptsEdit"}, {expensesEdit, "expensesEdit"},
        {balanceEdit, "balanceEdit"}, {refreshButton, "refreshButton"}});

    connect(numberBox, &QComboBox::activated, this, &OperationPage::showOperation);
    connect(newButton, &QPushButton::clicked, this, &OperationPage::newOperation);
    connect(validateButton, &QPushButton::clicked, this, &OperationPage::saveShownOperation);
    connect(deleteButton, &QPushButton::clicked, this, &OperationPage::deleteShownOperation);
    connect(refreshButton, &QPushButton::clicked, this, &OperationPage::refreshFigures);
}

void OperationPage::buildEntry()
{
    const bool cash = m_account == TreasuryAccount::Cash;
    titleLabel = addTitle(this, cash ? QStringLiteral("OPERATIONS DE CAISSE") : QStringLiteral("OPERATIONS BANCAIRES"),
        {left, 10, 400, 30});
    addFrame(this, {left, entryTop, frameWidth, entryHeight});
    numberBox = addNumberBox(this, QStringLiteral("N° de l'opération:"),
        {captionLeft, firstRow, captionWidth, rowHeight}, {fieldLeft, firstRow, 90, rowHeight});
    dateEdit
        = addDateField(this, QStringLiteral("Date:"), {320, firstRow, 45, rowHeight}, {365, firstRow, 130, rowHeight});
    const int amountsRow = firstRow + rowStep;
    receiptEdit = addLabelledField(this, QStringLiteral("Recette:"), {captionLeft, amountsRow, captionWidth, rowHeight},
        {fieldLeft, amountsRow, 140, rowHeight});
    expenseEdit = addLabelledField(
        this, QStringLiteral("Dépense:"), {320, amountsRow, 70, rowHeight}, {390, amountsRow, 140, rowHeight});
    for (QLineEdit *amount : {receiptEdit, expenseEdit})
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int reasonRow = amountsRow + rowStep;
    // The reason field is 600 − 165 = 435 wide and ends at x 600, 20 inside the frame's right edge
    // at 620.
    reasonEdit = addUpperCaseField(this, QStringLiteral("Motif:"), {captionLeft, reasonRow, captionWidth, rowHeight},
        {fieldLeft, reasonRow, frameWidth - fieldLeft, rowHeight});

    deleteButton = addButton(this, QStringLiteral("Supprimer"), {left, buttonsTop, buttonWidth, buttonHeight});
    // Centred on the frame at 20 + (600 − 150) / 2 = 245; Valider at 20 + 600 − 150 = 470 puts its
    // right edge on the frame's, at 620.
    newButton = addButton(this, QStringLiteral("Nouvelle opération"),
        {left + (frameWidth - buttonWidth) / 2, buttonsTop, buttonWidth, buttonHeight});
    validateButton = addButton(
        this, QStringLiteral("Valider"), {left + frameWidth - buttonWidth, buttonsTop, buttonWidth, buttonHeight});
}

void OperationPage::buildFigures()
{
    const QColor background = m_account == TreasuryAccount::Cash ? cashFigures : bankFigures;
    addFrame(this, {left, figuresTop, frameWidth, figuresHeight});
    int y = figuresTop + 20;
    // Each call places one caption and field at the current y and moves y down a row. The call
    // order below is therefore the order on screen, and it leaves y where the refresh button goes.
    const auto figure = [this, background, &y](const QString &caption, Figure kind) {
        QLineEdit *field = addFigureField(this, caption, {captionLeft, y, figureCaptionWidth, rowHeight},
            {captionLeft + figureCaptionWidth, y, figureWidth, rowHeight}, background, kind, Qt::AlignRight);
        y += rowStep;
        return field;
    };
    initialBalanceEdit = figure(QStringLiteral("SOLDE INITIAL: "), Figure::Editable);
    receiptsEdit = figure(QStringLiteral("TOTAL RECETTES : "), Figure::DisplayOnly);
    expensesEdit = figure(QStringLiteral("TOTAL DEPENSES : "), Figure::DisplayOnly);
    balanceEdit = figure(QStringLiteral("NOUVEAU SOLDE: "), Figure::DisplayOnly);
    refreshButton = addButton(this, QStringLiteral("Actualiser les soldes"),
        {captionLeft + figureCaptionWidth, y, figureWidth, buttonHeight});
}

void OperationPage::registerReturnKeys(ReturnKeys &keys)
{
    keys.chain({expenseEdit, receiptEdit, reasonEdit});
    // Return in the last field of the chain saves, the same as Valider.
    keys.onReturn(reasonEdit, [this] { saveShownOperation(); });
}

OperationEntry OperationPage::entry() const
{
    // An empty receipt or expense reads as 0, so only the side that applies needs typing. Text
    // that is no number or no amount comes through as nothing, and checkOperation refuses it.
    return {parseDocumentNumber(numberBox->currentText()), dateText(dateEdit), parseOptionalAmount(receiptEdit->text()),
        parseOptionalAmount(expenseEdit->text()), reasonEdit->text()};
}

void OperationPage::fillNumbers()
{
    fillNumberBox(numberBox, operationNumbers(m_account));
}

void OperationPage::showPosition()
{
    showPosition(computePosition(m_account));
}

void OperationPage::showPosition(const std::optional<TreasuryPosition> &position)
{
    const QList<QLineEdit *> fields{initialBalanceEdit, receiptsEdit, expensesEdit, balanceEdit};
    if (!position) {
        for (QLineEdit *field : fields)
            field->clear();
        return;
    }
    const std::array<QString, 4> figures = positionFigures(*position);
    // Fields and figures are paired by index, so the list above must follow the order of the array
    // positionFigures returns.
    for (int i = 0; i < fields.size(); ++i)
        fields[i]->setText(figures[size_t(i)]);
}

void OperationPage::showOperation()
{
    const std::optional<qint64> number = parseDocumentNumber(numberBox->currentText());
    // An unreadable number, a missing operation or a failed read leaves every field as it was.
    if (!number)
        return;
    const Lookup<Operation> operation = loadOperation(m_account, *number);
    if (!operation.isFound())
        return;
    showDate(dateEdit, operation->date);
    receiptEdit->setText(formatAmount(operation->receipt));
    expenseEdit->setText(formatAmount(operation->expense));
    reasonEdit->setText(operation->reason);
}

void OperationPage::newOperation()
{
    clearEntry();
    // When the read fails, the number field stays empty, as clearEntry left it.
    const std::optional<qint64> number = nextOperationNumber(m_account);
    if (number)
        numberBox->setEditText(QString::number(*number));
}

void OperationPage::saveShownOperation()
{
    const OperationEntry typed = entry();
    // saveOperation refuses an entry without a number through checkOperation, so after a done
    // outcome the dereference below has a value.
    if (!reportOutcome(saveOperation(m_account, typed)))
        return;
    listNumberInOrder(numberBox, *typed.number);
    showPosition();
}

void OperationPage::deleteShownOperation()
{
    const std::optional<qint64> number = parseDocumentNumber(numberBox->currentText());
    // deleteOperation refuses an empty number, so *number is set past this point. The position is
    // recomputed because its totals included the deleted operation.
    if (!reportOutcome(deleteOperation(m_account, number)))
        return;
    clearEntry();
    unlistNumber(numberBox, *number);
    showPosition();
}

void OperationPage::refreshFigures()
{
    // The typed initial balance is stored first, so the position computed next counts it.
    setInitialBalance(m_account, typedInitialBalance(initialBalanceEdit->text()));
    showPosition();
}

void OperationPage::clearEntry()
{
    // The index goes to -1 to drop the selected item, and the edit text is emptied as well. The
    // date is left as it was, so a run of operations keeps the last date typed.
    numberBox->setCurrentIndex(-1);
    numberBox->setEditText(QString());
    for (QLineEdit *field : {receiptEdit, expenseEdit, reasonEdit})
        field->clear();
}
