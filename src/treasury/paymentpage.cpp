/*
 * Builds the client or supplier payment page: a nine-row entry frame, a balance frame and a row of
 * four buttons, with the partner kind fixed at construction choosing titles and captions. The page
 * reads its fields into a PaymentEntry and hands it to the payment functions. After a save, it
 * reads the partner back by code to show its stored initial balance and current balance. The names
 * model is shared with the page's owner: a save that creates a partner adds the name to it.
 * moneyMoved, when set, is called after each save or delete that is done.
 */
#include "treasury/paymentpage.h"

#include "common/conversions.h"
#include "common/forms.h"
#include "common/returnkeys.h"
#include "documents/numberlists.h"
#include "output/reportactions.h"
#include "storage/columns.h"
#include "treasury/balances.h"
#include "treasury/positions.h"
#include "treasury/treasuryforms.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>

namespace {

// Background of both the initial balance field and the balance label.
const QColor balanceBackground(189, 236, 253);

constexpr int left = 20;
constexpr int captionLeft = 35;
constexpr int captionWidth = 150;
constexpr int fieldLeft = captionLeft + captionWidth;
constexpr int wideField = 420;
constexpr int rowHeight = 24;
constexpr int rowStep = 30;
constexpr int frameWidth = 640;
constexpr int entryTop = 45;
constexpr int firstRow = entryTop + 18;
constexpr int entryRows = 9;
// Nine rows of 30 plus 25 gives 295, so the frame runs from 45 to 340. The last row, at 63 + 8 ×
// 30 = 303, ends at 327, inside it.
constexpr int entryHeight = entryRows * rowStep + 25;
constexpr int balanceTop = entryTop + entryHeight + 10;
constexpr int balanceHeight = 60;
constexpr int buttonHeight = 28;
// The balance frame sits at 45 + 295 + 10 = 350, and the buttons at 350 + 60 + 12 = 422.
constexpr int buttonsTop = balanceTop + balanceHeight + 12;

// Row 0 is at 63 and each row is 30 further down; for example, row 5 (the amount) is at 213.
int rowTop(int row)
{
    return firstRow + row * rowStep;
}

QRect captionAt(int row)
{
    return {captionLeft, rowTop(row), captionWidth, rowHeight};
}

// Fields default to 420 wide, ending at 185 + 420 = 605, inside the frame's right edge at 660.
QRect fieldAt(int row, int width = wideField)
{
    return {fieldLeft, rowTop(row), width, rowHeight};
}

} // namespace

PaymentPage::PaymentPage(PartnerKind kind, QStringListModel *names, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_names(names)
{
    buildEntry();
    buildBalance();
    nameWidgets({{titleLabel, "titleLabel"}, {numberBox, "numberBox"}, {dateEdit, "dateEdit"}, {nameBox, "nameBox"},
        {addressEdit, "addressEdit"}, {telephoneEdit, "telephoneEdit"}, {amountEdit, "amountEdit"},
        {modeEdit, "modeEdit"}, {modeList, "modeList"}, {observationsEdit, "observationsEdit"},
        {initialBalanceEdit, "initialBalanceEdit"}, {balanceLabel, "balanceLabel"}, {refreshButton, "refreshButton"},
        {printButton, "printButton"}, {deleteButton, "deleteButton"}, {newButton, "newButton"},
        {validateButton, "validateButton"}});
    // Connections come last, once every control they name exists.
    connectControls();
}

void PaymentPage::buildEntry()
{
    const bool clients = m_kind == PartnerKind::Client;
    titleLabel = addTitle(this,
        clients ? QStringLiteral("VERSEMENT CLIENTS") : QStringLiteral("VERSEMENT FOURNISSEURS"), {left, 10, 400, 30});
    addFrame(this, {left, entryTop, frameWidth, entryHeight});
    numberBox = addNumberBox(this, QStringLiteral("VERSEMENT N°"), captionAt(0), fieldAt(0, 110));
    dateEdit = addDateField(this, QStringLiteral("Date de versement:"), captionAt(1), fieldAt(1, 130));
    nameBox = addNameBox(
        this, m_names, clients ? QStringLiteral("Client:") : QStringLiteral("Fournisseur:"), captionAt(2), fieldAt(2));
    addressEdit = addUpperCaseField(this, QStringLiteral("Adresse:"), captionAt(3), fieldAt(3));
    telephoneEdit = addUpperCaseField(this, QStringLiteral("N° téléphone:"), captionAt(4), fieldAt(4, 200));
    amountEdit = addLabelledField(this, QStringLiteral("Montant versé:"), captionAt(5), fieldAt(5, 160));
    amountEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    modeEdit = addUpperCaseField(this, QStringLiteral("Mode de versement:"), captionAt(6), fieldAt(6, 260));
    // Just under the mode: the modes to start from, completed in the field above.
    modeList = new QComboBox(this);
    // Row 7 sits directly under the mode field at row 6. Index -1 with a placeholder means no mode
    // looks chosen until one is picked.
    modeList->setGeometry(fieldAt(7, 260));
    modeList->addItems(paymentModeChoices);
    modeList->setPlaceholderText(QStringLiteral("Choisir un mode"));
    modeList->setCurrentIndex(-1);
    modeList->setAccessibleName(QStringLiteral("Modes de versement"));
    observationsEdit = addLabelledField(this, QStringLiteral("Observations:"), captionAt(8), fieldAt(8));
    observationsEdit->setAlignment(Qt::AlignCenter);
}

void PaymentPage::buildBalance()
{
    addFrame(this, {left, balanceTop, frameWidth, balanceHeight});
    const int y = balanceTop + 18;
    initialBalanceEdit = addFigureField(this, QStringLiteral("SOLDE INITIAL:"), {captionLeft, y, 100, rowHeight},
        {captionLeft + 100, y, 120, rowHeight}, balanceBackground, Figure::Editable, Qt::AlignCenter);
    balanceLabel = addValueLabel(
        this, QStringLiteral("NOUVEAU SOLDE:"), {270, y, 110, rowHeight}, {380, y, 120, rowHeight}, balanceBackground);
    balanceLabel->setAlignment(Qt::AlignCenter);
    // Placed 2 above the row and 28 high, it spans y − 2 to y + 26 around the 24-high fields. Its
    // right edge, 510 + 140 = 650, stays inside the frame at 660.
    refreshButton
        = addButton(this, QStringLiteral("Actualiser le solde client"), {510, y - 2, frameWidth - 500, buttonHeight});

    const QList<QPushButton *> buttons = addButtonRow(this,
        {QStringLiteral("Imprimer"), QStringLiteral("Supprimer"), QStringLiteral("Nouveau versement"),
            QStringLiteral("Valider")},
        {left, buttonsTop}, buttonHeight);
    // The pointers are taken by the index of their caption above, so the two lists must stay in
    // the same order.
    printButton = buttons[0];
    deleteButton = buttons[1];
    newButton = buttons[2];
    validateButton = buttons[3];
}

void PaymentPage::connectControls()
{
    connect(numberBox, &QComboBox::activated, this, &PaymentPage::showPayment);
    connect(nameBox, &QComboBox::activated, this, &PaymentPage::showChosenPartner);
    connect(modeList, &QComboBox::activated, this, &PaymentPage::chooseMode);
    connect(newButton, &QPushButton::clicked, this, &PaymentPage::newPayment);
    connect(validateButton, &QPushButton::clicked, this, &PaymentPage::saveShownPayment);
    connect(deleteButton, &QPushButton::clicked, this, &PaymentPage::deleteShownPayment);
    connect(refreshButton, &QPushButton::clicked, this, &PaymentPage::refreshBalance);
    connect(printButton, &QPushButton::clicked, this, &PaymentPage::printReceipt);
}

void PaymentPage::registerReturnKeys(ReturnKeys &keys)
{
    // Return in the observations field saves, the same as Valider.
    keys.chain({dateEdit, nameBox, amountEdit, modeEdit, observationsEdit});
    keys.onReturn(observationsEdit, [this] { saveShownPayment(); });
}

PaymentEntry PaymentPage::entry() const
{
    PaymentEntry typed;
    typed.number = parseDocumentNumber(numberBox->currentText());
    typed.date = dateText(dateEdit);
    typed.name = nameBox->currentText();
    typed.address = addressEdit->text();
    typed.telephone = telephoneEdit->text();
    typed.amount = parseAmount(amountEdit->text());
    // Blanks around a mode cannot be seen; "ESPECE " must still be cash.
    typed.mode = modeEdit->text().trimmed();
    typed.observations = observationsEdit->text();
    typed.initialBalance = typedInitialBalance(initialBalanceEdit->text());
    return typed;
}

void PaymentPage::fillLists()
{
    fillNumberBox(numberBox, paymentNumbers(m_kind));
    // Each fill resets the mode field to the cash code.
    modeEdit->setText(QString::fromLatin1(codes::cash));
}

void PaymentPage::showPayment()
{
    // The chosen text is kept because clearPage below empties the number box too; it is put back
    // right after.
    const QString chosen = numberBox->currentText();
    const std::optional<qint64> number = parseDocumentNumber(chosen);
    if (!number)
        return;
    const Lookup<Payment> payment = loadPayment(m_kind, *number);
    if (!payment.isFound())
        return;
    clearPage();
    numberBox->setEditText(chosen);
    showDate(dateEdit, payment->date);
    amountEdit->setText(formatAmount(payment->amount));
    modeEdit->setText(payment->mode);
    observationsEdit->setText(payment->observations);
    // When the payment's partner is not found, the name, address, telephone and initial balance
    // stay empty from clearPage, while the payment's own fields are shown.
    if (payment->partnerFound) {
        nameBox->setEditText(payment->name);
        addressEdit->setText(payment->address);
        telephoneEdit->setText(payment->telephone);
        initialBalanceEdit->setText(formatAmount(payment->initialBalance));
    }
}

void PaymentPage::showChosenPartner()
{
    const QString name = nameBox->currentText();
    // An empty name leaves everything as it was, the balance shown included.
    if (name.isEmpty())
        return;
    const Lookup<Partner> partner = findPartnerByName(m_kind, name);
    // The balance shown was another partner's.
    balanceLabel->clear();
    if (partner.isFound())
        showPartner(partner.value());
}

void PaymentPage::showPartner(const Partner &partner)
{
    addressEdit->setText(partner.address);
    telephoneEdit->setText(partner.telephone);
    initialBalanceEdit->setText(formatAmount(partner.initialBalance));
}

void PaymentPage::chooseMode()
{
    const QString chosen = modeList->currentText();
    // The list goes back to its placeholder at once, so it serves only to fill the mode field.
    modeList->setCurrentIndex(-1);
    if (chosen.isEmpty())
        return;
    modeEdit->setText(chosen);
    // Ready for the cheque or transfer number.
    modeEdit->setFocus(Qt::OtherFocusReason);
    // end(false) moves the cursor to the end without selecting, so typing adds to the chosen mode
    // instead of replacing it.
    modeEdit->end(false);
}

void PaymentPage::newPayment()
{
    clearPage();
    const std::optional<qint64> number = nextPaymentNumber(m_kind);
    if (number)
        numberBox->setEditText(QString::number(*number));
    // Focus goes to the date, the first field of the Return chain.
    focusField(dateEdit);
}

void PaymentPage::saveShownPayment()
{
    const PaymentEntry typed = entry();
    const SavedPayment saved = savePayment(m_kind, typed);
    // The name is added before the outcome is checked, since a partner may have been created even
    // when the payment was not saved.
    if (saved.partnerCreated)
        addName(m_names, typed.name);
    if (!reportOutcome(saved.outcome))
        return;
    listNumberInOrder(numberBox, *typed.number);
    // The partner is read back by the code savePayment returned, so the page shows the stored
    // initial balance and then the balance computed from the stored figures. Either is skipped
    // when its read gives nothing.
    const Lookup<Partner> partner = findPartnerByCode(m_kind, saved.partnerCode);
    if (partner.isFound())
        initialBalanceEdit->setText(formatAmount(partner->initialBalance));
    const std::optional<PartnerBalance> balance = partnerBalance(m_kind, saved.partnerCode);
    if (balance)
        balanceLabel->setText(formatAmount(balance->balance));
    // Called only when set, and only after a done save.
    if (moneyMoved)
        moneyMoved();
}

void PaymentPage::deleteShownPayment()
{
    const std::optional<qint64> number = parseDocumentNumber(numberBox->currentText());
    // Only after a done outcome are the page cleared, the number unlisted and moneyMoved called.
    if (!reportOutcome(deletePayment(m_kind, number)))
        return;
    clearPage();
    unlistNumber(numberBox, *number);
    if (moneyMoved)
        moneyMoved();
}

void PaymentPage::refreshBalance()
{
    // Passes the name and the initial balance as typed. The label changes only when the outcome is
    // done; otherwise it keeps what it showed.
    const RefreshedBalance refreshed
        = refreshPartnerBalance(m_kind, nameBox->currentText(), parseAmount(initialBalanceEdit->text()));
    if (reportOutcome(refreshed.outcome))
        balanceLabel->setText(formatAmount(refreshed.balance));
}

void PaymentPage::printReceipt()
{
    const std::optional<qint64> number = parseDocumentNumber(numberBox->currentText());
    // An unreadable number counts as a missing payment rather than a failure, so a receipt is
    // still printed; only a failed read prints nothing.
    const Lookup<Payment> payment = number ? loadPayment(m_kind, *number) : Lookup<Payment>::missing();
    if (payment.isFailed())
        return;
    const bool clients = m_kind == PartnerKind::Client;
    ListModel receipt({{QStringLiteral("Date"), 90, ColumnAlignment::Centre, ColumnKind::Text},
        {clients ? QStringLiteral("Client") : QStringLiteral("Fournisseur"), 250, ColumnAlignment::Left,
            ColumnKind::Text},
        {QStringLiteral("Montant versé"), 110, ColumnAlignment::Right, ColumnKind::Amount},
        {QStringLiteral("Mode de versement"), 160, ColumnAlignment::Left, ColumnKind::Text},
        {QStringLiteral("Observations"), 200, ColumnAlignment::Left, ColumnKind::Text}});
    if (payment.isFound())
        receipt.appendRow({{payment->date, payment->name, payment->amount, payment->mode, payment->observations}});
    // Example: with "abc" in the number box no payment is read, the table has no row and the
    // heading reads "RECU DE VERSEMENT N° 0". The page title makes the sub-heading, telling client
    // receipts from supplier ones.
    const ReportHeading heading{
        QStringLiteral("RECU DE VERSEMENT N° %1").arg(number.value_or(0)), {titleLabel->text()}};
    printReport(heading, receipt);
}

void PaymentPage::clearPage()
{
    // The date and the mode are not cleared, so the next payment starts from them.
    numberBox->setCurrentIndex(-1);
    numberBox->setEditText(QString());
    nameBox->setCurrentIndex(-1);
    nameBox->setEditText(QString());
    for (QLineEdit *field : {addressEdit, telephoneEdit, amountEdit, observationsEdit, initialBalanceEdit})
        field->clear();
    balanceLabel->clear();
}
