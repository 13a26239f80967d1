/*
 * Builds and drives one invoice tab, sales or proforma, according to the kind given to the
 * constructor. The constructor lays out the header, entry line, payment block and totals, then
 * gives the fields to a DocumentEntry that handles typing and selection, connects the buttons and
 * empties the tab. Each button handler reads the header and typed line, calls a storage function,
 * reports its outcome, and only on success updates the list, the totals and the shared
 * CurrentValues. On the sales tab a cancelled invoice locks most widgets until it is restored; on
 * the proforma tab the same button deletes the invoice instead.
 */
#include "invoicing/invoicepage.h"

#include "common/conversions.h"
#include "common/dialogs.h"
#include "common/forms.h"
#include "common/returnkeys.h"
#include "common/screenfonts.h"
#include "common/widgets.h"
#include "documents/numberlists.h"
#include "documents/productlines.h"
#include "documents/tablayout.h"
#include "invoicing/invoiceprinter.h"
#include "masterdata/products.h"
#include "storage/columns.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

const QColor salesLinesBackground(206, 241, 241);
const QColor proformaLinesBackground(253, 252, 205);
const QColor shownValueBackground(252, 230, 136);
const QColor cancelledColour(239, 26, 16);
const QString defaultVatRate = QStringLiteral("19");
const QString cancelledMark = QStringLiteral("CETTE FACTURE EST ANNULEE");
const QString dateFormat = QStringLiteral("dd/MM/yyyy");

// Left edge of the block to the right of the lines list: payment, VAT rate and totals. vatTop is
// 296 + 106 = 402 and totalsTop is 432.
constexpr int rightBlockLeft = 770;
constexpr int vatTop = TabGrid::linesTop + 106;
constexpr int totalsTop = vatTop + TabGrid::rowStep;
constexpr int totalsStep = 27;
constexpr int wordsHeight = 46;

namespace Line {
// Column indexes of linesList, in the order its six columns are created in buildEntryLine.
// showStored, deleteLine and productToDelete read and write rows through these indexes.
enum : int { Code, Designation, Unit, Quantity, UnitPrice, Amount };
}

ShownProductLine shownLine(const InvoiceLine &line)
{
    return {line.productCode, line.designation, line.unit, line.quantity, line.unitPrice, line.amount};
}

void showAsValue(QWidget *widget)
{
    setBackground(widget, shownValueBackground);
}

} // namespace

// The build steps must come first because every later call uses the widgets they create.
// clearInvoiceTab must come last because it calls entry, which only exists once connectEntry has
// run.
InvoicePage::InvoicePage(InvoiceKind kind, CurrentValues &values, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_values(values)
{
    buildHeader();
    buildEntryLine();
    buildPayment();
    buildTotals();

    nameWidgets(
        {{titleLabel, "titleLabel"}, {cancelledLabel, "cancelledLabel"}, {restoreInvoiceButton, "restoreInvoiceButton"},
            {numberBox, "numberBox"}, {dateEdit, "dateEdit"}, {clientEdit, "clientEdit"}, {familyEdit, "familyEdit"},
            {referenceEdit, "referenceEdit"}, {designationEdit, "designationEdit"}, {selectionList, "selectionList"},
            {unitEdit, "unitEdit"}, {quantityEdit, "quantityEdit"}, {unitPriceEdit, "unitPriceEdit"},
            {amountEdit, "amountEdit"}, {clientBox, "clientBox"}, {addressEdit, "addressEdit"}, {rcEdit, "rcEdit"},
            {mfEdit, "mfEdit"}, {articleEdit, "articleEdit"}, {nisEdit, "nisEdit"}, {printButton, "printButton"},
            {cancelInvoiceButton, "cancelInvoiceButton"}, {deleteButton, "deleteButton"},
            {newInvoiceButton, "newInvoiceButton"}, {validateButton, "validateButton"}, {linesList, "linesList"},
            {paymentModeEdit, "paymentModeEdit"}, {cashOption, "cashOption"}, {chequeOption, "chequeOption"},
            {transferOption, "transferOption"}, {onAccountOption, "onAccountOption"}, {vatRateEdit, "vatRateEdit"},
            {totalHtLabel, "totalHtLabel"}, {vatLabel, "vatLabel"}, {stampLabel, "stampLabel"},
            {totalTtcLabel, "totalTtcLabel"}, {wordsLabel, "wordsLabel"}, {saveInvoiceButton, "saveInvoiceButton"}});

    connectEntry();
    connectButtons();
    clearInvoiceTab();
}

void InvoicePage::buildHeader()
{
    using namespace TabGrid;
    const bool sales = m_kind == InvoiceKind::Sales;
    titleLabel
        = addTitle(this, sales ? QStringLiteral("FACTURE VENTE") : QStringLiteral("FACTURE PROFORMA"), titleRect());
    // Only the sales tab gets the cancelled mark and, in buildEntryLine, the restore button.
    // connectButtons tests the button pointer and showCancelled tests the kind before touching
    // either.
    if (sales) {
        cancelledLabel = addTitle(this, QString(), {selectionLeft, 8, 420, 28});
        setTextColour(cancelledLabel, cancelledColour);
    }
    // The number field is 120 wide at x 120, so it ends where the date label starts at 270 - 20 =
    // 250 short of it.
    numberBox = addNumberBox(this, QStringLiteral("N° Facture:"), gridLabel(0), gridField(0, fieldLeft, 120));
    // Filling the list picks no number: no line goes to an old invoice by mistake.
    numberBox->setPlaceholderText(QStringLiteral("N°"));
    dateEdit = addDateField(this, QStringLiteral("Date:"), gridLabel(0, 270, 45), gridField(0, 315, 125));
    clientEdit = addUpperCaseField(this, QStringLiteral("Client:"), gridLabel(1), gridField(1));
    familyEdit = addUpperCaseField(this, QStringLiteral("Famille:"), gridLabel(2), gridField(2));
    referenceEdit = addUpperCaseField(this, QStringLiteral("Référence:"), gridLabel(3), gridField(3));
    designationEdit = addUpperCaseField(this, QStringLiteral("Désignation:"), gridLabel(4), gridField(4));
    selectionList = addSelectionList(this, true, {selectionLeft, rowTop, 215, 165});

    // The client box: the frame of the header, in the list font.
    clientBox = new QGroupBox(this);
    // The frame sits at x 690, eight pixels above the first row, to the right of the 215-wide
    // selection list that starts at 460.
    clientBox->setGeometry(rightBlockLeft - 80, rowTop - 8, 400, 173);
    clientBox->setFont(screenFont(ScreenFont::Arial9));
    constexpr int boxLabelLeft = 10;
    constexpr int boxLabelWidth = 60;
    constexpr int boxFieldLeft = boxLabelLeft + boxLabelWidth;
    constexpr int boxFieldWidth = 310;
    // Each row lies 30 pixels below the last, starting at 12. The fifth row ends at 12 + 4 × 30 +
    // 24 = 156, inside the frame's 173.
    const auto boxField = [this](int row, const QString &caption) {
        const int top = 12 + row * rowStep;
        return addLabelledField(clientBox, caption, {boxLabelLeft, top, boxLabelWidth, rowHeight},
            {boxFieldLeft, top, boxFieldWidth, rowHeight});
    };
    addressEdit = boxField(0, QStringLiteral("Adresse:"));
    rcEdit = boxField(1, QStringLiteral("N° RC:"));
    mfEdit = boxField(2, QStringLiteral("MF:"));
    articleEdit = boxField(3, QStringLiteral("N° Art:"));
    nisEdit = boxField(4, QStringLiteral("NIS:"));
    // RC, MF, article and NIS take the value background; the address field does not.
    for (QLineEdit *field : {rcEdit, mfEdit, articleEdit, nisEdit})
        showAsValue(field);
}

void InvoicePage::buildEntryLine()
{
    using namespace TabGrid;
    unitEdit = addUpperCaseField(
        this, QStringLiteral("UM:"), {left, entryLabelTop, 90, 20}, {left, entryTop, 90, rowHeight});
    quantityEdit = addLabelledField(
        this, QStringLiteral("Quantité:"), {120, entryLabelTop, 110, 20}, {120, entryTop, 110, rowHeight});
    unitPriceEdit = addLabelledField(
        this, QStringLiteral("Prix unitaire:"), {240, entryLabelTop, 120, 20}, {240, entryTop, 120, rowHeight});
    amountEdit = addLabelledField(
        this, QStringLiteral("Montant:"), {370, entryLabelTop, 130, 20}, {370, entryTop, 130, rowHeight});
    // Unit and amount are painted as values, unlike quantity and price.
    showAsValue(unitEdit);
    showAsValue(amountEdit);

    // addButtonRow returns the buttons in caption order, so the indexes below must follow any
    // change to this caption list.
    const QList<QPushButton *> buttons = addButtonRow(this,
        {QStringLiteral("Imprimer"), QStringLiteral("Annuler la facture"), QStringLiteral("Supprimer"),
            QStringLiteral("Nouvelle facture"), QStringLiteral("Valider")},
        {left, buttonTop}, buttonHeight);
    printButton = buttons[0];
    cancelInvoiceButton = buttons[1];
    deleteButton = buttons[2];
    newInvoiceButton = buttons[3];
    validateButton = buttons[4];
    if (m_kind == InvoiceKind::Sales) {
        restoreInvoiceButton = addButton(
            this, QStringLiteral("RECUPERER CETTE FACTURE"), {rightBlockLeft - 80, buttonTop, 220, buttonHeight});
        // Stays disabled until showCancelled(true) enables it.
        restoreInvoiceButton->setEnabled(false);
    }

    // The six column widths add up to 700, inside the 725-wide list.
    linesList = createReportList(this,
        {{QStringLiteral("Code"), 80}, {QStringLiteral(" Désignation"), 280, true}, {QStringLiteral("U.M. "), 70},
            {QStringLiteral("Qté  "), 90}, {QStringLiteral("P. U.  "), 90}, {QStringLiteral("Montant "), 90}},
        m_kind == InvoiceKind::Sales ? salesLinesBackground : proformaLinesBackground);
    linesList->setFont(screenFont(ScreenFont::Arial9));
    linesList->setGeometry(left, linesTop, 725, linesHeight);
    for (int column : {Line::Code, Line::Unit})
        setColumnAlignment(linesList, column, ColumnAlignment::Centre);
    for (int column : {Line::Quantity, Line::UnitPrice, Line::Amount})
        setColumnAlignment(linesList, column, ColumnAlignment::Right);
    letGrow(linesList, Growth::Down);
}

void InvoicePage::buildPayment()
{
    using namespace TabGrid;
    // The group ends at 296 + 100 = 396, just above the VAT row at 402.
    auto *group = new QGroupBox(QStringLiteral("Mode de paiement..."), this);
    group->setGeometry(rightBlockLeft, linesTop, 330, 100);
    paymentModeEdit = new QLineEdit(group);
    paymentModeEdit->setGeometry(10, 20, 310, rowHeight);
    paymentModeEdit->setAccessibleName(QStringLiteral("Mode de paiement..."));
    makeUpperCase(paymentModeEdit);
    cashOption = new QRadioButton(QStringLiteral("ESPECE"), group);
    chequeOption = new QRadioButton(QStringLiteral("CHEQUE"), group);
    transferOption = new QRadioButton(QStringLiteral("VIREMENT"), group);
    onAccountOption = new QRadioButton(QStringLiteral("A TERME"), group);
    // Each as wide as its caption: a click beside the caption chooses nothing, as everywhere.
    const auto place = [](QRadioButton *option, int x, int y) {
        option->setGeometry(x, y, option->sizeHint().width(), option->sizeHint().height());
    };
    place(cashOption, 10, 48);
    place(chequeOption, 160, 48);
    place(transferOption, 10, 72);
    place(onAccountOption, 160, 72);

    vatRateEdit = addLabelledField(this, QStringLiteral("Taux TVA="), {rightBlockLeft, vatTop, 70, rowHeight},
        {rightBlockLeft + 75, vatTop, 50, rowHeight});
    // The rate entered here drives the totals through computeInvoiceTotals when Return is pressed,
    // and sets the VAT caption in showTotals.
    vatRateEdit->setText(defaultVatRate);
    addLabel(this, QStringLiteral("%"), {rightBlockLeft + 130, vatTop, 20, rowHeight});
}

void InvoicePage::buildTotals()
{
    using namespace TabGrid;
    constexpr int captionWidth = 110;
    constexpr int valueWidth = 200;
    // Row n goes to totalsTop + n × 27, giving tops of 432, 459, 486 and 513 for the four totals.
    // The returned value label is right-aligned, and its caption, reached through captionOf, takes
    // the same font.
    const auto total = [this](int row, const QString &caption) {
        const int top = totalsTop + row * totalsStep;
        const QRect valueGeometry(rightBlockLeft + captionWidth, top, valueWidth, rowHeight);
        QLabel *value = addValueLabel(
            this, caption, {rightBlockLeft, top, captionWidth, rowHeight}, valueGeometry, shownValueBackground);
        value->setFont(screenFont(ScreenFont::Arial9));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        captionOf(value)->setFont(screenFont(ScreenFont::Arial9));
        return value;
    };
    totalHtLabel = total(0, QStringLiteral("Total HT:"));
    // showTotals replaces this caption with one built from the typed rate.
    vatLabel = total(1, QStringLiteral("TVA (19%) : "));
    stampLabel = total(2, QStringLiteral("TIMBRE:"));
    totalTtcLabel = total(3, QStringLiteral("Total TTC:"));
    // Under the totals, what the printed invoice will say of the total to pay; read by a screen
    // reader as it shows.
    constexpr int wordsTop = totalsTop + 4 * totalsStep + 2;
    // wordsTop is 432 + 4 × 27 + 2 = 542. The save button goes below at 542 + 46 + 4 = 592, as
    // wide as caption and value together.
    wordsLabel = addLabel(this, QString(), {rightBlockLeft, wordsTop, captionWidth + valueWidth, wordsHeight});
    wordsLabel->setFont(screenFont(ScreenFont::Arial9));
    wordsLabel->setWordWrap(true);
    wordsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    saveInvoiceButton = addButton(this, QStringLiteral("ENREGISTRER LA FACTURE"),
        {rightBlockLeft, wordsTop + wordsHeight + 4, captionWidth + valueWidth, 34});
}

void InvoicePage::connectEntry()
{
    DocumentFields fields;
    fields.numberBox = numberBox;
    // DocumentEntry calls back here when a number is chosen, and calls afterPaymentOption and
    // addLine in the same way.
    fields.showDocument = [this] { showInvoice(); };
    // Only the sales invoice's date is the window's current date; a proforma's is read when saved.
    if (m_kind == InvoiceKind::Sales)
        fields.dateEdit = dateEdit;
    fields.partnerEdit = clientEdit;
    fields.partner = PartnerKind::Client;
    fields.addressEdit = addressEdit;
    fields.rcEdit = rcEdit;
    fields.mfEdit = mfEdit;
    fields.articleEdit = articleEdit;
    fields.nisEdit = nisEdit;
    fields.familyEdit = familyEdit;
    fields.referenceEdit = referenceEdit;
    fields.designationEdit = designationEdit;
    fields.unitEdit = unitEdit;
    fields.quantityEdit = quantityEdit;
    fields.unitPriceEdit = unitPriceEdit;
    fields.amountEdit = amountEdit;
    fields.selectionList = selectionList;
    fields.oneColumnSelection = true;
    fields.linesList = linesList;
    fields.paymentModeEdit = paymentModeEdit;
    fields.paymentOptions = {cashOption, chequeOption, transferOption, onAccountOption};
    fields.afterPaymentOption = [this] { computeInvoiceTotals(); };
    fields.addLine = [this] { addLine(); };
    // entry is parented to the page and is used by header, clearInvoiceBody and showInvoice.
    entry = new DocumentEntry(fields, m_values, this);
}

void InvoicePage::connectButtons()
{
    connect(printButton, &QPushButton::clicked, this, &InvoicePage::printShownInvoice);
    connect(cancelInvoiceButton, &QPushButton::clicked, this, &InvoicePage::cancelShownInvoice);
    connect(deleteButton, &QPushButton::clicked, this, &InvoicePage::deleteLine);
    connect(newInvoiceButton, &QPushButton::clicked, this, &InvoicePage::newInvoiceNumber);
    // Validate and the entry's addLine callback both lead to the same addLine.
    connect(validateButton, &QPushButton::clicked, this, &InvoicePage::addLine);
    connect(saveInvoiceButton, &QPushButton::clicked, this, &InvoicePage::saveShownInvoice);
    if (restoreInvoiceButton)
        connect(restoreInvoiceButton, &QPushButton::clicked, this, &InvoicePage::restoreShownInvoice);
}

void InvoicePage::registerReturnKeys(ReturnKeys &keys)
{
    entry->registerReturnKeys(keys);
    // The entry's Return keys are registered first; Return in the VAT rate field recomputes the
    // totals.
    keys.onReturn(vatRateEdit, [this] { computeInvoiceTotals(); });
}

InvoiceHeader InvoicePage::header() const
{
    InvoiceHeader h;
    // The number is optional. addLine and saveShownInvoice read *h.number only after storage has
    // reported success.
    h.number = parseDocumentNumber(numberBox->currentText());
    h.date = dateEdit->date().toString(dateFormat);
    h.clientName = clientEdit->text();
    h.address = addressEdit->text();
    h.rc = rcEdit->text();
    h.mf = mfEdit->text();
    h.article = articleEdit->text();
    h.nis = nisEdit->text();
    // The client whose address, RC, MF, article and NIS are currently shown, as tracked by entry.
    h.detailsShownFor = entry->clientDetailsShownFor();
    h.paymentMode = paymentModeEdit->text();
    h.typedRate = vatRateEdit->text();
    // Only the cash option is passed on; the other three options do not appear in the header.
    h.paidInCash = cashOption->isChecked();
    return h;
}

InvoiceLineEntry InvoicePage::lineEntry() const
{
    return entry->typedLine();
}

void InvoicePage::showInvoice()
{
    // Read before anything is cleared, because clearInvoiceBody empties the number box; the text
    // is put back at 602.
    const QString chosen = numberBox->currentText();
    const std::optional<qint64> number = parseDocumentNumber(chosen);
    Invoice unknown;
    unknown.cancelled = m_kind == InvoiceKind::Sales;
    const Lookup<Invoice> invoice = number ? loadInvoice(m_kind, *number) : Lookup<Invoice>::found(unknown);
    // A failed lookup leaves the tab exactly as it was.
    if (invoice.isFailed())
        return;
    // A stored invoice sets every header field and total: those are not emptied first.
    if (invoice->settled)
        clearInvoiceBody();
    else
        clearInvoiceTab();
    numberBox->setEditText(chosen);
    m_values.documentNumber = chosen;
    // The flag is raised only while the fields are filled from the stored invoice, and lowered
    // right after.
    entry->setShowingStored(true);
    showStored(invoice.value());
    entry->setShowingStored(false);
    // Called last, so locking or unlocking acts on fields that are already filled.
    showCancelled(invoice->cancelled);
}

void InvoicePage::showStored(const Invoice &invoice)
{
    if (invoice.settled) {
        const QDate date = QDate::fromString(invoice.date, dateFormat);
        // A stored date that does not parse as dd/MM/yyyy leaves the date field unchanged.
        if (date.isValid())
            dateEdit->setDate(date);
        clientEdit->setText(invoice.clientName);
        addressEdit->setText(invoice.address);
        rcEdit->setText(invoice.rc);
        mfEdit->setText(invoice.mf);
        articleEdit->setText(invoice.article);
        nisEdit->setText(invoice.nis);
        // Keeps header().detailsShownFor in step with the client just filled in.
        entry->setClientDetailsShownFor(invoice.clientName);
        vatRateEdit->setText(invoice.rate);
        paymentModeEdit->setText(invoice.paymentMode);
        showTotals(invoice.totals);
        // The shared current values follow the shown invoice's client and payment mode.
        m_values.partnerName = invoice.clientName;
        m_values.paymentMode = invoice.paymentMode;
    }
    // The tab was emptied: the rows go in as one list, a product stored twice on its first row
    // with the figures of the last, as line by line.
    QList<QTreeWidgetItem *> rows;
    rows.reserve(invoice.lines.size());
    // Example: lines for A (quantity 2), B, then A (quantity 5) give two rows, A then B, with A
    // showing quantity 5 and its price and amount. Code and designation stay from the first A.
    QHash<qint64, QTreeWidgetItem *> byProduct;
    for (const InvoiceLine &line : invoice.lines) {
        QTreeWidgetItem *row = productLineRow(shownLine(line));
        if (QTreeWidgetItem *first = byProduct.value(line.productCode)) {
            for (int column = Line::Unit; column <= Line::Amount; ++column)
                first->setText(column, row->text(column));
            // The duplicate row was never added to a list, so it is freed here.
            delete row;
            continue;
        }
        byProduct.insert(line.productCode, row);
        rows << row;
    }
    linesList->addTopLevelItems(rows);
    // Called after the rows are in, and also for an invoice that is not settled. Such a mode
    // matches no option, so the cash option set by clearInvoiceBody stays checked.
    checkPaymentOption(invoice.paymentMode);
}

// The option the stored mode starts with; a mode that matches none leaves them as they are.
void InvoicePage::checkPaymentOption(const QString &mode)
{
    // The cash code is tested first and must match exactly; the others only by first letter. For
    // example, "CHEQUE N 12" checks cheque, and "VIREMENT" checks transfer.
    if (mode == QLatin1String(codes::cash))
        cashOption->setChecked(true);
    else if (mode.startsWith(QLatin1Char('C')))
        chequeOption->setChecked(true);
    else if (mode.startsWith(QLatin1Char('V')))
        transferOption->setChecked(true);
    else if (mode.startsWith(QLatin1Char('A')))
        onAccountOption->setChecked(true);
}

void InvoicePage::newInvoiceNumber()
{
    // Unlocks a tab left locked by a cancelled invoice before emptying it.
    showCancelled(false);
    clearInvoiceTab();
    const std::optional<qint64> number = nextInvoiceNumber(m_kind);
    // If no next number is obtained, the tab stays empty with no number.
    if (!number)
        return;
    numberBox->setEditText(QString::number(*number));
    m_values.documentNumber = QString::number(*number);
    focusField(clientEdit);
}

void InvoicePage::addLine()
{
    // The header is read once and used both for storage and for the current values. On a failed
    // outcome nothing on screen changes.
    const InvoiceHeader h = header();
    const AddedInvoiceLine added = ::addInvoiceLine(m_kind, h, lineEntry());
    if (!reportOutcome(added.outcome))
        return;
    m_values.documentNumber = QString::number(*h.number);
    m_values.partnerName = h.clientName;
    m_values.productCode = QString::number(added.line.productCode);
    // Adding a product already listed updates its row rather than adding a second one.
    showLine(added.line);
    showTotals(added.totals);
    listNewNumber(numberBox, *h.number);
    // The unit field is kept; only the other entry fields are emptied before focus returns to the
    // designation.
    clearInvoiceLineEntry();
    focusField(designationEdit);
}

void InvoicePage::saveShownInvoice()
{
    const InvoiceHeader h = header();
    const SavedInvoice saved = ::saveInvoice(m_kind, h);
    if (!reportOutcome(saved.outcome))
        return;
    // The totals returned by storage replace those shown.
    showTotals(saved.totals);
    listNewNumber(numberBox, *h.number);
}

void InvoicePage::deleteLine()
{
    // nullopt means the product lookup failed. A designation that matches no product gives code 0,
    // which is still sent to deleteInvoiceLine.
    const std::optional<qint64> productCode = productToDelete();
    if (!productCode)
        return;
    const InvoiceHeader h = header();
    const DeletedInvoiceLine deleted = ::deleteInvoiceLine(m_kind, h, *productCode);
    if (!reportOutcome(deleted.outcome))
        return;
    clearInvoiceLineEntry();
    unitEdit->clear();
    // When storage reports the invoice gone after its last line, the number leaves the box list
    // and the whole tab is emptied.
    if (deleted.invoiceGone) {
        unlistNumber(numberBox, *h.number);
        clearInvoiceTab();
        return;
    }
    // Deleting a QTreeWidgetItem removes it from its list; the row is found by the code text in
    // the code column.
    delete findListRow(linesList, Line::Code, QString::number(*productCode));
    showTotals(deleted.totals);
}

std::optional<qint64> InvoicePage::productToDelete()
{
    // The line chosen in the list, as long as the designation shown is still its own; else the
    // product named in "Désignation:".
    const QTreeWidgetItem *chosen = linesList->currentItem();
    if (chosen && chosen->text(Line::Designation) == designationEdit->text())
        return chosen->text(Line::Code).toLongLong();
    const Lookup<Product> product = findProductByDesignation(designationEdit->text());
    if (product.isFailed())
        return std::nullopt;
    // Example: with no list row chosen and a designation naming product 512, the result is 512.
    return product.isFound() ? product->code : 0;
}

void InvoicePage::cancelShownInvoice()
{
    const std::optional<qint64> number = parseDocumentNumber(numberBox->currentText());
    if (!number)
        return;
    const std::optional<bool> exists = invoiceExists(m_kind, *number);
    // A failed lookup or an unknown number ends the action without asking anything.
    if (!exists || !*exists)
        return;
    const bool sales = m_kind == InvoiceKind::Sales;
    const QString question = sales ? QStringLiteral("Etes-vous sûr de vouloir annuler cette facture?")
                                   : QStringLiteral("Etes-vous sûr de vouloir supprimer définitivement cette facture?");
    if (!dialogs().askYesNo(QStringLiteral("Confirmation"), question))
        return;
    if (!reportOutcome(sales ? cancelInvoice(*number) : deleteProforma(*number)))
        return;
    // A cancelled sales invoice stays shown, now marked and locked. A deleted proforma is emptied
    // from the tab and its number leaves the list.
    if (sales) {
        showCancelled(true);
        return;
    }
    clearInvoiceTab();
    unlistNumber(numberBox, *number);
}

void InvoicePage::restoreShownInvoice()
{
    const std::optional<qint64> number = parseDocumentNumber(numberBox->currentText());
    // Only the sales tab can restore, and only an invoice that storage reports as cancelled.
    if (!number || m_kind != InvoiceKind::Sales)
        return;
    const std::optional<bool> cancelled = isInvoiceCancelled(*number);
    if (!cancelled || !*cancelled)
        return;
    if (!dialogs().askYesNo(QStringLiteral("Confirmation"),
            QStringLiteral("Etes-vous sûr de vouloir récupérer cette facture annulée?")))
        return;
    if (reportOutcome(restoreInvoice(*number)))
        showCancelled(false);
}

void InvoicePage::computeInvoiceTotals()
{
    // Computed from the number text, the typed VAT rate and the cash option. This runs after a
    // payment option is chosen and on Return in the rate field.
    const ShownTotals shown
        = currentInvoiceTotals(m_kind, numberBox->currentText(), vatRateEdit->text(), cashOption->isChecked());
    if (!reportOutcome(shown.outcome))
        return;
    if (!shown.totals) {
        // Totals that cannot be held are not shown as figures: saving refuses them.
        clearTotals();
        return;
    }
    showTotals(*shown.totals);
}

// The number text is passed on as typed, without being parsed.
void InvoicePage::printShownInvoice()
{
    printInvoice(m_kind, numberBox->currentText());
}

void InvoicePage::showTotals(const InvoiceTotals &totals)
{
    // The VAT caption follows the rate in the field at the time of showing, not a rate returned
    // with the totals.
    captionOf(vatLabel)->setText(vatCaption(typedVatRate(vatRateEdit->text())));
    totalHtLabel->setText(totalFieldText(totals.ht));
    vatLabel->setText(totalFieldText(totals.tva));
    stampLabel->setText(totalFieldText(totals.timbre));
    totalTtcLabel->setText(totalFieldText(totals.ttc));
    // The amount in words comes from totalInWords applied to the same totals.
    wordsLabel->setText(totalInWords(totals));
}

void InvoicePage::clearTotals()
{
    for (QLabel *label : {totalHtLabel, vatLabel, stampLabel, totalTtcLabel, wordsLabel})
        label->clear();
}

// The date and VAT rate are kept. The payment mode goes back to the cash code, and
// clearInvoiceBody checks the cash option to match.
void InvoicePage::clearInvoiceTab()
{
    clearInvoiceBody();
    for (QLineEdit *field : {clientEdit, addressEdit, rcEdit, mfEdit, articleEdit, nisEdit})
        field->clear();
    clearTotals();
    paymentModeEdit->setText(QLatin1String(codes::cash));
}

// Everything but the header fields and totals a stored invoice fills.
void InvoicePage::clearInvoiceBody()
{
    linesList->clear();
    // Both the selected index and the edit text are reset, so the box shows no number at all.
    numberBox->setCurrentIndex(-1);
    numberBox->setEditText(QString());
    clearInvoiceLineEntry();
    unitEdit->clear();
    cashOption->setChecked(true);
    // Emptied along with the client fields, so no client counts as shown.
    entry->setClientDetailsShownFor({});
    selectionList->clear();
}

void InvoicePage::clearInvoiceLineEntry()
{
    // The unit is left out; clearInvoiceBody and deleteLine clear it separately.
    for (QLineEdit *field : {familyEdit, referenceEdit, designationEdit, quantityEdit, unitPriceEdit, amountEdit})
        field->clear();
}

QList<QWidget *> InvoicePage::lockedWidgets() const
{
    // Left out are the number box, date, address, VAT rate, print, new invoice, validate and
    // restore. A cancelled invoice can therefore still be chosen, printed, or replaced with a new
    // number.
    return {clientEdit, familyEdit, referenceEdit, designationEdit, linesList, selectionList, unitEdit, quantityEdit,
        unitPriceEdit, amountEdit, cancelInvoiceButton, deleteButton, paymentModeEdit, cashOption, chequeOption,
        transferOption, onAccountOption, totalHtLabel, vatLabel, stampLabel, totalTtcLabel, saveInvoiceButton};
}

void InvoicePage::lockInvoiceTab()
{
    for (QWidget *widget : lockedWidgets())
        widget->setEnabled(false);
}

void InvoicePage::unlockInvoiceTab()
{
    for (QWidget *widget : lockedWidgets())
        widget->setEnabled(true);
}

void InvoicePage::showCancelled(bool cancelled)
{
    // The proforma tab has no mark and no restore button, so this does nothing there.
    if (m_kind != InvoiceKind::Sales)
        return;
    cancelledLabel->setText(cancelled ? cancelledMark : QString());
    if (cancelled)
        lockInvoiceTab();
    else
        unlockInvoiceTab();
    // Restore is enabled only while cancelled and the cancel button only while not. The cancel
    // button is in the locked list too, and this line leaves it in the same state.
    restoreInvoiceButton->setEnabled(cancelled);
    cancelInvoiceButton->setEnabled(!cancelled);
}

void InvoicePage::showLine(const InvoiceLine &line)
{
    showProductLine(linesList, shownLine(line));
}
