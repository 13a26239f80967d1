/*
 * The reception tab (bon de réception): it lays out its controls, reads them into a
 * ReceptionHeader and a ReceptionLineEntry, hands these to the reception rules (addReceptionLine,
 * saveReception, deleteReceptionLine, cancelReception, loadReception) and shows what they return.
 * Each action first passes the rule's outcome to reportOutcome and changes the widgets only when
 * it reports done, so a refused or failed step leaves the form as it was. The page shares
 * CurrentValues with its DocumentEntry, which handles type-ahead, the selection and lines lists
 * and the Return chain. The page writes the product code, document number and supplier name into
 * those values and reads the lookup mode from them. m_offered keeps the list's lookup mode across
 * a click, so stock figures appear only when a product was chosen.
 */
#include "stock/receptionpage.h"

#include "common/conversions.h"
#include "common/dialogs.h"
#include "common/forms.h"
#include "common/returnkeys.h"
#include "common/widgets.h"
#include "documents/documententry.h"
#include "documents/numberlists.h"
#include "documents/productlines.h"
#include "documents/tablayout.h"
#include "masterdata/products.h"
#include "output/reportactions.h"
#include "stock/movementnotes.h"
#include "stock/productstock.h"
#include "stock/transportlookups.h"
#include "storage/columns.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

const QColor linesBackground(217, 252, 242);

// Tab 0 follows the grid of the document tabs; what only receptions have (stock figures,
// payment, totals) stands in a column on the right of the lists.
constexpr int linesWidth = 835;
// The side column starts 20 pixels to the right of the lines list's right edge, so the two never
// overlap whatever TabGrid::left is.
constexpr int sideLeft = TabGrid::left + linesWidth + 20;
constexpr int sideWidth = 440;
constexpr int groupHeight = 52;
constexpr int groupGap = 10;
constexpr int figureWidth = 200;
constexpr int transportWidth = 180;
constexpr int totalCaptionWidth = 150;
constexpr int totalWidth = 160;
constexpr int totalStep = 32;
constexpr int saveHeight = 36;

const QString dateFormat = QStringLiteral("dd/MM/yyyy");

namespace Line {
// Column indexes of the lines list, in the order shownLine fills a ShownProductLine; alignment and
// findListRow depend on Code being column 0 and the figures being columns 3 to 5.
enum : int { Code, Designation, Unit, Quantity, UnitPrice, Amount };
}

ShownProductLine shownLine(const ReceptionLine &line)
{
    return {line.productCode, line.designation, line.unit, line.quantity, line.unitPrice, line.amount};
}

// Costs and discount are not checked: what cannot be read counts as 0; what is beyond the
// bound of amounts cannot be stored.
std::optional<qint64> typedCosts(const QString &text)
{
    // An invalid text gives 0, so the totals can still be worked out; a valid text that
    // parseAmount cannot hold gives nothing, which header() passes on and the rules refuse with
    // "Montant ttc incorrect !".
    return isValidAmount(text) ? parseAmount(text) : std::optional<qint64>(0);
}

} // namespace

// The build steps must run first: nameWidgets, connectEntry and connectButtons all use the widget
// pointers they set, and m_entry only exists once connectEntry has run. The final clear leaves an
// empty reception with the cash mode.
ReceptionPage::ReceptionPage(CurrentValues &values, QWidget *parent)
    : QWidget(parent)
    , m_values(values)
{
    buildHeader();
    buildButtonsAndLines();
    buildSidePanel();
    buildTotals();
    nameWidgets({{titleLabel, "titleLabel"}, {numberBox, "numberBox"}, {dateEdit, "dateEdit"},
        {supplierEdit, "supplierEdit"}, {familyEdit, "familyEdit"}, {referenceEdit, "referenceEdit"},
        {designationEdit, "designationEdit"}, {unitBox, "unitBox"}, {quantityEdit, "quantityEdit"},
        {unitPriceEdit, "unitPriceEdit"}, {selectionList, "selectionList"}, {printButton, "printButton"},
        {cancelReceptionButton, "cancelReceptionButton"}, {deleteLineButton, "deleteLineButton"},
        {newReceptionButton, "newReceptionButton"}, {validateButton, "validateButton"}, {linesList, "linesList"},
        {paymentModeEdit, "paymentModeEdit"}, {cashOption, "cashOption"}, {chequeOption, "chequeOption"},
        {transferOption, "transferOption"}, {onAccountOption, "onAccountOption"}, {balanceEdit, "balanceEdit"},
        {truckEdit, "truckEdit"}, {driverEdit, "driverEdit"}, {registrationEdit, "registrationEdit"},
        {stockLabel, "stockLabel"}, {purchasePriceLabel, "purchasePriceLabel"}, {totalHtEdit, "totalHtEdit"},
        {costsEdit, "costsEdit"}, {discountEdit, "discountEdit"}, {totalTtcEdit, "totalTtcEdit"},
        {saveButton, "saveButton"}});
    connectEntry();
    connectButtons();
    clearReceptionTab();
}

void ReceptionPage::buildHeader()
{
    using namespace TabGrid;
    titleLabel = addTitle(this, QStringLiteral("BON DE RECEPTION"), titleRect());
    numberBox = addNumberBox(this, QStringLiteral("N° DE BON:"), gridLabel(0), gridField(0, fieldLeft, 120));
    // With a placeholder, filling the list does not pick its first number: the box stays empty
    // until a number is chosen or made, so no line goes to an old reception by mistake.
    numberBox->setPlaceholderText(QStringLiteral("N°"));
    dateEdit = addDateField(this, QStringLiteral("Date:"), gridLabel(0, 270, 45), gridField(0, 315, 125));
    supplierEdit = addUpperCaseField(this, QStringLiteral("Fournisseur:"), gridLabel(1), gridField(1));
    familyEdit = addUpperCaseField(this, QStringLiteral("Famille:"), gridLabel(2), gridField(2));
    referenceEdit = addUpperCaseField(this, QStringLiteral("Référence:"), gridLabel(3), gridField(3));
    designationEdit = addUpperCaseField(this, QStringLiteral("Désignation:"), gridLabel(4), gridField(4));
    selectionList = addSelectionList(this, false, {selectionLeft, rowTop, 370, 165});
    selectionList->setAccessibleName(QStringLiteral("Sélection"));

    // The unit is an editable combo box forced to upper case, so a unit can be typed as well as
    // picked.
    unitBox
        = addNumberBox(this, QStringLiteral("U. M. :"), {left, entryLabelTop, 90, 20}, {left, entryTop, 90, rowHeight});
    makeUpperCase(unitBox);
    quantityEdit = addLabelledField(
        this, QStringLiteral("Quantité:"), {120, entryLabelTop, 110, 20}, {120, entryTop, 110, rowHeight});
    unitPriceEdit = addLabelledField(
        this, QStringLiteral("Prix unitaire:"), {240, entryLabelTop, 120, 20}, {240, entryTop, 120, rowHeight});
}

void ReceptionPage::buildButtonsAndLines()
{
    using namespace TabGrid;
    // The returned buttons come back in the order of the captions, which the indexes below rely
    // on.
    const QList<QPushButton *> buttons = addButtonRow(this,
        {QStringLiteral("Imprimer"), QStringLiteral("Annuler la réception"),
            QStringLiteral("Supprimer la ligne sélectionnée"), QStringLiteral("Nouvelle réception"),
            QStringLiteral("Valider")},
        {left, buttonTop}, buttonHeight);
    printButton = buttons[0];
    cancelReceptionButton = buttons[1];
    deleteLineButton = buttons[2];
    newReceptionButton = buttons[3];
    validateButton = buttons[4];

    linesList = addMovementLinesList(this, linesBackground);
    linesList->setGeometry(left, linesTop, linesWidth, linesHeight);
    linesList->setAccessibleName(QStringLiteral("Lignes du bon"));
    letGrow(linesList, Growth::Down);
    for (int column : {Line::Code, Line::Unit})
        setColumnAlignment(linesList, column, ColumnAlignment::Centre);
    for (int column : {Line::Quantity, Line::UnitPrice, Line::Amount})
        setColumnAlignment(linesList, column, ColumnAlignment::Right);

    // Each transport field moves x by 190 (180 wide plus a 10 gap), so the three sit side by side;
    // the balance then starts one more gap further on, 580 pixels right of left.
    int x = left;
    const auto transport = [this, &x](const QString &title) {
        QLineEdit *field = addGroupField(this, title, {x, belowLinesTop, transportWidth, groupHeight});
        x += transportWidth + groupGap;
        return field;
    };
    truckEdit = transport(QStringLiteral("Camion"));
    driverEdit = transport(QStringLiteral("Chauffeur"));
    registrationEdit = transport(QStringLiteral("Matricule"));
    balanceEdit
        = addGroupField(this, QStringLiteral("Nouveau solde"), {x + groupGap, belowLinesTop, figureWidth, groupHeight});
    balanceEdit->setAlignment(Qt::AlignCenter);
}

void ReceptionPage::buildSidePanel()
{
    using namespace TabGrid;
    stockLabel = addGroupValue(this, QStringLiteral("Stock disponible"), {sideLeft, rowTop, figureWidth, groupHeight});
    purchasePriceLabel = addGroupValue(
        this, QStringLiteral(" P. M. P."), {sideLeft, rowTop + groupHeight + groupGap, figureWidth, groupHeight});

    constexpr int paymentHeight = 90;
    auto *payment = new QGroupBox(this);
    payment->setObjectName(QStringLiteral("paymentGroup"));
    payment->setGeometry(sideLeft, linesTop, sideWidth, paymentHeight);
    paymentModeEdit = addUpperCaseField(
        payment, QStringLiteral("Mode de payement:"), {10, 14, 125, rowHeight}, {135, 14, sideWidth - 145, rowHeight});
    int x = 10;
    // Each option is as wide as its caption needs and the next one starts 12 pixels after it, so
    // longer captions such as "VIREMENT BANCAIRE" push the later options right.
    const auto option = [payment, &x](const QString &caption) {
        auto *button = new QRadioButton(caption, payment);
        const int width = button->sizeHint().width();
        button->setGeometry(x, 52, width, rowHeight);
        x += width + 12;
        return button;
    };
    cashOption = option(QStringLiteral("ESPECE"));
    chequeOption = option(QStringLiteral("CHEQUE"));
    transferOption = option(QStringLiteral("VIREMENT BANCAIRE"));
    onAccountOption = option(QStringLiteral("A TERME"));
}

void ReceptionPage::buildTotals()
{
    using namespace TabGrid;
    // The totals start 110 pixels below the top of the lines, under the 90-pixel payment group
    // plus a 20-pixel gap. Each total is 32 lower than the last (HT at +110, costs +142, discount
    // +174, TTC +206), and the save button comes at +248, spanning caption and field.
    int y = linesTop + 110;
    const auto total = [this, &y](const QString &caption, bool editable) {
        QLineEdit *field = addLabelledField(this, caption, {sideLeft, y, totalCaptionWidth, rowHeight},
            {sideLeft + totalCaptionWidth, y, totalWidth, rowHeight});
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Only costs and discount can be typed; HT and TTC are always shown from computed or
        // stored totals.
        field->setReadOnly(!editable);
        y += totalStep;
        return field;
    };
    totalHtEdit = total(QStringLiteral("TOTAL HT :"), false);
    costsEdit = total(QStringLiteral("FRAIS ET TAXES :"), true);
    discountEdit = total(QStringLiteral("REMISE :"), true);
    totalTtcEdit = total(QStringLiteral("TOTAL TTC :"), false);
    saveButton = addButton(this, QStringLiteral("ENREGISTRER LE BON DE RECEPTION"),
        {sideLeft, y + groupGap, totalCaptionWidth + totalWidth, saveHeight});
}

void ReceptionPage::connectEntry()
{
    // The entry calls showDocument when a number is chosen in the box and addLine at the end of
    // the Return chain, the same step the "Valider" button starts.
    DocumentFields fields;
    fields.numberBox = numberBox;
    fields.showDocument = [this] { showReception(); };
    fields.dateEdit = dateEdit;
    fields.partnerEdit = supplierEdit;
    fields.partner = PartnerKind::Supplier;
    fields.familyEdit = familyEdit;
    fields.referenceEdit = referenceEdit;
    fields.designationEdit = designationEdit;
    fields.unitEdit = unitBox;
    fields.quantityEdit = quantityEdit;
    fields.unitPriceEdit = unitPriceEdit;
    fields.selectionList = selectionList;
    fields.linesList = linesList;
    fields.paymentModeEdit = paymentModeEdit;
    fields.paymentOptions = {cashOption, chequeOption, transferOption, onAccountOption};
    fields.addLine = [this] { addLine(); };
    m_entry = new DocumentEntry(fields, m_values, this);

    // Choosing a row refills the fields, and with them the list and its lookup mode: what the
    // list offered is noted when the row is pressed, before the entry acts on the click.
    connect(selectionList, &QTreeWidget::itemPressed, this, [this] { m_offered = m_values.lookupMode; });
    // Pairs with the press handler above: only a product chosen from the list brings its stock and
    // purchase price.
    connect(selectionList, &QTreeWidget::itemClicked, this, [this] { showChosenProductFigures(); });
    // The figures come from the product code held in the shared values; a code of 0 or below
    // clears them instead.
    connect(
        linesList, &QTreeWidget::itemClicked, this, [this] { showProductFigures(toInteger(m_values.productCode)); });

    offerRecordedValues(truckEdit, Transport::Truck);
    offerRecordedValues(driverEdit, Transport::Driver);
    offerRecordedValues(registrationEdit, Transport::Registration);
}

void ReceptionPage::connectButtons()
{
    connect(printButton, &QPushButton::clicked, this, &ReceptionPage::printShownReception);
    connect(cancelReceptionButton, &QPushButton::clicked, this, &ReceptionPage::cancelShownReception);
    connect(deleteLineButton, &QPushButton::clicked, this, &ReceptionPage::deleteLine);
    connect(newReceptionButton, &QPushButton::clicked, this, &ReceptionPage::newReceptionNumber);
    connect(validateButton, &QPushButton::clicked, this, &ReceptionPage::addLine);
    connect(saveButton, &QPushButton::clicked, this, &ReceptionPage::saveShownReception);
}

// When the list offered something other than products, the figures shown before are left
// untouched.
void ReceptionPage::showChosenProductFigures()
{
    if (m_offered == LookupMode::product)
        showProductFigures(toInteger(m_values.productCode));
}

void ReceptionPage::registerReturnKeys(ReturnKeys &keys)
{
    m_entry->registerReturnKeys(keys);
    // Tab 0 also shows the stock and purchase price of the product chosen from the keyboard.
    keys.onReturn(designationEdit, [this] {
        // The entry handles the designation first; the page looks the product up again by the same
        // text only to get its code for the figures. Focus then goes to the unit whether or not a
        // product was found.
        m_entry->findProductByDesignation();
        const Lookup<Product> product = findProductByDesignation(designationEdit->text());
        if (product.isFound())
            showProductFigures(product->code);
        else
            clearProductFigures();
        focusField(unitBox);
    });
    keys.onReturn(selectionList, [this] {
        if (QTreeWidgetItem *row = selectionList->currentItem()) {
            // Noted before chooseSelection for the same reason as on a press: choosing refills the
            // list and changes the lookup mode.
            m_offered = m_values.lookupMode;
            m_entry->chooseSelection(row);
            showChosenProductFigures();
        }
    });
    keys.onReturn(linesList, [this] {
        if (QTreeWidgetItem *row = linesList->currentItem()) {
            m_entry->chooseLine(row);
            showProductFigures(toInteger(m_values.productCode));
        }
    });
    keys.onReturn(costsEdit, [this] { showTotals(); });
    keys.onReturn(discountEdit, [this] { showTotals(); });
}

// number is empty when the box text is not a document number; the rules refuse such a header with
// the message asking for the "NOUVEAU" button. The date is stored as text in dd/MM/yyyy form.
ReceptionHeader ReceptionPage::header() const
{
    ReceptionHeader h;
    h.number = parseDocumentNumber(numberBox->currentText());
    h.date = dateEdit->date().toString(dateFormat);
    h.supplierName = supplierEdit->text();
    h.paymentMode = paymentModeEdit->text();
    h.costs = typedCosts(costsEdit->text());
    h.discount = typedCosts(discountEdit->text());
    h.truck = truckEdit->text();
    h.driver = driverEdit->text();
    h.registration = registrationEdit->text();
    return h;
}

ReceptionLineEntry ReceptionPage::lineEntry() const
{
    return m_entry->typedLine();
}

// h.number holds a value once the outcome is done, since addReceptionLine refuses a header without
// a number before writing. The product code is kept in the shared values so a later click on the
// lines list shows the same product. The number joins the box's list only after this first
// successful line.
void ReceptionPage::addLine()
{
    const ReceptionHeader h = header();
    const AddedReceptionLine added = addReceptionLine(h, lineEntry());
    if (!reportOutcome(added.outcome))
        return;
    m_values.productCode = QString::number(added.line.productCode);
    showLine(added.line);
    showStoredTotals(added.totals);
    clearProductFigures();
    listNewNumber(numberBox, *h.number);
    showSupplierBalance();
    clearEntryLine();
    focusField(designationEdit);
}

// As with addLine, a done outcome means checkReceptionHeader accepted the number, so it can be
// dereferenced to list it.
void ReceptionPage::saveShownReception()
{
    const ReceptionHeader h = header();
    const SavedReception saved = saveReception(h);
    if (!reportOutcome(saved.outcome))
        return;
    showStoredTotals(saved.totals);
    listNewNumber(numberBox, *h.number);
    showSupplierBalance();
}

// Shows totals without storing them. With no number the HT is 0; if reading the stored HT fails,
// nothing changes. For example, HT 150000, costs 2500 and discount 1000 give TTC 151500. Because
// showStoredTotals rewrites the costs and discount fields, unreadable text is shown back as 0.
void ReceptionPage::showTotals()
{
    const std::optional<qint64> number = parseDocumentNumber(numberBox->currentText());
    const std::optional<qint64> ht = number ? receptionHt(*number) : std::optional<qint64>(0);
    const std::optional<qint64> costs = typedCosts(costsEdit->text());
    const std::optional<qint64> discount = typedCosts(discountEdit->text());
    if (!ht)
        return;
    const std::optional<ReceptionTotals> totals
        = costs && discount ? computeReceptionTotals(*ht, *costs, *discount) : std::nullopt;
    // Here HT was read but the costs or discount cannot be held, or HT plus costs minus discount
    // overflows.
    if (!totals) {
        // What cannot be held is not shown as a figure: saving refuses it with its message.
        totalHtEdit->setText(formatAmount(*ht));
        totalTtcEdit->clear();
        return;
    }
    showStoredTotals(*totals);
}

// Nothing happens when the entry has no line chosen for deletion. The fields are cleared only
// after a done outcome, so a refusal keeps what was typed.
void ReceptionPage::deleteLine()
{
    const std::optional<qint64> productCode = m_entry->productToDelete();
    if (!productCode)
        return;
    const ReceptionHeader h = header();
    const DeletedReceptionLine deleted = deleteReceptionLine(h, *productCode);
    if (!reportOutcome(deleted.outcome))
        return;
    clearEntryLine();
    unitBox->setEditText(QString());
    // The last product line took the whole reception with it: its number leaves the list and the
    // tab is emptied.
    if (deleted.receptionGone) {
        unlistNumber(numberBox, *h.number);
        clearReceptionTab();
        return;
    }
    // Removes the list row whose code column matches; when no row matches, findListRow's null
    // result makes the delete do nothing.
    delete findListRow(linesList, Line::Code, QString::number(*productCode));
    showStoredTotals(deleted.totals);
    showSupplierBalance();
}

void ReceptionPage::cancelShownReception()
{
    const std::optional<qint64> number = parseDocumentNumber(numberBox->currentText());
    if (!number)
        return;
    // A failed read and a number with no stored rows both end here silently, before any question
    // is asked.
    const std::optional<bool> exists = receptionExists(*number);
    if (!exists || !*exists)
        return;
    if (!dialogs().askYesNo(
            QStringLiteral("Confirmation"), QStringLiteral("Etes-vous sûr de vouloir annuler cette réception ?")))
        return;
    if (reportOutcome(cancelReception(*number)))
        clearReceptionTab();
}

void ReceptionPage::showReception()
{
    // The chosen text is read before clearing, because both clears empty the number box; it is
    // written back just after.
    const QString chosen = numberBox->currentText();
    const std::optional<qint64> number = parseDocumentNumber(chosen);
    // A text that is not a number shows as an empty reception, whose empty date makes the page
    // clear the whole tab.
    const Lookup<Reception> reception = number ? loadReception(*number) : Lookup<Reception>::found({});
    if (reception.isFailed())
        return;
    // A stored reception sets every header field: those are not emptied first.
    const bool stored = !reception->date.isEmpty();
    if (stored)
        clearReceptionBody();
    else
        clearReceptionTab();
    numberBox->setEditText(chosen);
    m_values.documentNumber = chosen;
    if (stored) {
        const QDate date = QDate::fromString(reception->date, dateFormat);
        if (date.isValid())
            dateEdit->setDate(date);
        // The entry is told the supplier text comes from the stored reception only around this one
        // setText.
        m_entry->setShowingStored(true);
        supplierEdit->setText(reception->supplierName);
        m_entry->setShowingStored(false);
        showStoredTotals(reception->totals);
        paymentModeEdit->setText(reception->paymentMode);
        truckEdit->setText(reception->truck);
        driverEdit->setText(reception->driver);
        registrationEdit->setText(reception->registration);
    }
    QList<QTreeWidgetItem *> rows;
    // Rows are built first and added in one call, in the order loadReception read them.
    rows.reserve(reception->lines.size());
    for (const ReceptionLine &line : reception->lines)
        rows << productLineRow(shownLine(line));
    linesList->addTopLevelItems(rows);
    // The cash code is matched exactly and tested first; any other mode is matched by its first
    // letter. A mode that matches none keeps the cash option both clears check.
    const QString &mode = reception->paymentMode;
    if (mode == QLatin1String(codes::cash))
        cashOption->setChecked(true);
    else if (mode.startsWith(QLatin1Char('C')))
        chequeOption->setChecked(true);
    else if (mode.startsWith(QLatin1Char('V')))
        transferOption->setChecked(true);
    else if (mode.startsWith(QLatin1Char('A')))
        onAccountOption->setChecked(true);
    // The loaded supplier, when found by code, gives the balance directly; otherwise the name in
    // the supplier field is looked up.
    showSupplierBalance(reception->supplier);
}

void ReceptionPage::clearReceptionTab()
{
    // The header fields are cleared here and not in clearReceptionBody, because showReception
    // refills them for a stored reception. The payment mode text goes back to the cash code,
    // matching the cash option.
    clearReceptionBody();
    for (QLineEdit *field :
        {supplierEdit, totalHtEdit, costsEdit, discountEdit, totalTtcEdit, truckEdit, driverEdit, registrationEdit})
        field->clear();
    paymentModeEdit->setText(QLatin1String(codes::cash));
}

// Everything but the header fields a stored reception fills.
void ReceptionPage::clearReceptionBody()
{
    linesList->clear();
    selectionList->clear();
    // Index -1 drops the current item as well as the text, so no number from the list stays
    // chosen.
    numberBox->setCurrentIndex(-1);
    numberBox->setEditText(QString());
    balanceEdit->clear();
    clearEntryLine();
    unitBox->setEditText(QString());
    clearProductFigures();
    cashOption->setChecked(true);
}

// The tab is cleared even when no number can be made; the new number only enters the box's list
// once a line or the reception is stored.
void ReceptionPage::newReceptionNumber()
{
    clearReceptionTab();
    const std::optional<qint64> number = nextReceptionNumber();
    if (!number)
        return;
    numberBox->setEditText(QString::number(*number));
    m_values.documentNumber = QString::number(*number);
    focusField(supplierEdit);
}

void ReceptionPage::printShownReception()
{
    const std::optional<qint64> number = parseDocumentNumber(numberBox->currentText());
    // Printing needs a readable number and at least one shown line; otherwise a message is shown
    // and nothing is printed.
    if (!number || linesList->topLevelItemCount() == 0) {
        showNothingToPrint();
        return;
    }
    printReceptionNote(*number);
}

void ReceptionPage::showSupplierBalance(const std::optional<Partner> &shownSupplier)
{
    // The supplier the tab shows: an empty reception has none, whatever was shown before it. A
    // reception shown brings its own supplier, found by code: no second lookup by name.
    m_values.partnerName = supplierEdit->text();
    const SupplierBalance balance
        = shownSupplier ? supplierBalance(*shownSupplier) : supplierBalance(m_values.partnerName);
    if (reportOutcome(balance.outcome))
        balanceEdit->setText(formatAmount(balance.balance));
}

void ReceptionPage::showProductFigures(qint64 productCode)
{
    const Lookup<Product> product = productCode > 0 ? findProductByCode(productCode) : Lookup<Product>::missing();
    if (!product.isFound())
        return clearProductFigures();
    // The stock is worked out, not stored: initial plus received plus regularisation entries,
    // minus valid invoices and exits, in hundredths. For example, 1000 + 500 + 0 − 300 − 0 gives
    // 1200.
    stockLabel->setText(formatAmount(productStock(QString::number(productCode))));
    purchasePriceLabel->setText(formatAmount(product->purchasePrice));
}

void ReceptionPage::clearProductFigures()
{
    stockLabel->clear();
    purchasePriceLabel->clear();
}

void ReceptionPage::clearEntryLine()
{
    for (QLineEdit *field : {familyEdit, referenceEdit, designationEdit, quantityEdit, unitPriceEdit})
        field->clear();
}

void ReceptionPage::showStoredTotals(const ReceptionTotals &totals)
{
    // Every field is rewritten, so typed costs and discount are replaced by the values stored or
    // computed.
    totalHtEdit->setText(formatAmount(totals.ht));
    costsEdit->setText(formatAmount(totals.costs));
    discountEdit->setText(formatAmount(totals.discount));
    totalTtcEdit->setText(formatAmount(totals.ttc));
}

// Replaces the product's row, or adds one at the end.
void ReceptionPage::showLine(const ReceptionLine &line)
{
    showProductLine(linesList, shownLine(line));
}
