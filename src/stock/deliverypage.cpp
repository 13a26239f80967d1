/*
 * Builds and runs the delivery tab: buildForm lays out the header fields, the entry line, the
 * buttons, the lines list and the transport and total fields, and connectEntry hands the shared
 * fields to a DocumentEntry with showDelivery and addLine as its callbacks. Each button reads the
 * page back into values, calls the deliveries functions, reports their Outcome and, on success,
 * updates the list, the total and m_values, the CurrentValues passed in by the owner. Every action
 * reads the number box's text again to know which delivery it works on.
 */
#include "stock/deliverypage.h"

#include "common/conversions.h"
#include "common/dialogs.h"
#include "common/forms.h"
#include "common/returnkeys.h"
#include "common/widgets.h"
#include "documents/documententry.h"
#include "documents/numberlists.h"
#include "documents/productlines.h"
#include "documents/tablayout.h"
#include "output/reportactions.h"
#include "stock/movementnotes.h"
#include "stock/transportlookups.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const QColor linesBackground(237, 243, 170);
const QColor totalBackground(232, 228, 249);

constexpr int linesWidth = 735;
constexpr int transportWidth = 180;
constexpr int transportStep = 190;
constexpr int groupHeight = 52;
constexpr int totalLeft = TabGrid::left + 575;
constexpr int totalCaptionWidth = 70;
constexpr int totalWidth = 90;
// The total sits 575 right of the grid's left edge, 22 below the top of the transport groups.
constexpr int totalOffset = 22;

const QString dateFormat = QStringLiteral("dd/MM/yyyy");

namespace Line {
// Column indexes of the lines list, in the order shownLine lists a line's fields; used for
// alignment and to find a product's row by its code.
enum : int { Code, Designation, Unit, Quantity, UnitPrice, Amount };
}

// Copies a stored line field by field into the form the shared product-line helpers show.
ShownProductLine shownLine(const DeliveryLine &line)
{
    return {line.productCode, line.designation, line.unit, line.quantity, line.unitPrice, line.amount};
}

} // namespace

DeliveryPage::DeliveryPage(CurrentValues &values, QWidget *parent)
    : QWidget(parent)
    , m_values(values)
{
    buildForm();
    nameWidgets({{titleLabel, "titleLabel"}, {numberBox, "numberBox"}, {dateEdit, "dateEdit"},
        {clientEdit, "clientEdit"}, {familyEdit, "familyEdit"}, {referenceEdit, "referenceEdit"},
        {designationEdit, "designationEdit"}, {selectionList, "selectionList"}, {unitEdit, "unitEdit"},
        {quantityEdit, "quantityEdit"}, {unitPriceEdit, "unitPriceEdit"}, {amountEdit, "amountEdit"},
        {printButton, "printButton"}, {cancelDeliveryButton, "cancelDeliveryButton"},
        {deleteLineButton, "deleteLineButton"}, {newDeliveryButton, "newDeliveryButton"},
        {validateButton, "validateButton"}, {linesList, "linesList"}, {truckEdit, "truckEdit"},
        {driverEdit, "driverEdit"}, {registrationEdit, "registrationEdit"}, {totalLabel, "totalLabel"}});
    connectEntry();
    connect(printButton, &QPushButton::clicked, this, &DeliveryPage::printShownDelivery);
    connect(cancelDeliveryButton, &QPushButton::clicked, this, &DeliveryPage::cancelShownDelivery);
    connect(deleteLineButton, &QPushButton::clicked, this, &DeliveryPage::deleteLine);
    connect(newDeliveryButton, &QPushButton::clicked, this, &DeliveryPage::newDeliveryNumber);
    connect(validateButton, &QPushButton::clicked, this, &DeliveryPage::addLine);
}

void DeliveryPage::buildForm()
{
    using namespace TabGrid;
    titleLabel = addTitle(this, QStringLiteral("BON DE LIVRAISON"), titleRect());
    numberBox = addNumberBox(this, QStringLiteral("N° BL:"), gridLabel(0), gridField(0, fieldLeft, 120));
    // With a placeholder, filling the list does not pick its first number: the box stays empty
    // until a number is chosen or made, so no line goes to an old delivery by mistake.
    numberBox->setPlaceholderText(QStringLiteral("N°"));
    dateEdit = addDateField(this, QStringLiteral("Date:"), gridLabel(0, 270, 45), gridField(0, 315, 125));
    clientEdit = addUpperCaseField(this, QStringLiteral("Client:"), gridLabel(1), gridField(1));
    familyEdit = addUpperCaseField(this, QStringLiteral("Famille:"), gridLabel(2), gridField(2));
    referenceEdit = addUpperCaseField(this, QStringLiteral("Référence:"), gridLabel(3), gridField(3));
    designationEdit = addUpperCaseField(this, QStringLiteral("Désignation:"), gridLabel(4), gridField(4));
    selectionList = addSelectionList(this, false, {selectionLeft, rowTop, 370, 165});
    selectionList->setAccessibleName(QStringLiteral("Sélection"));

    unitEdit = addUpperCaseField(
        this, QStringLiteral("UM:"), {left, entryLabelTop, 90, 20}, {left, entryTop, 90, rowHeight});
    quantityEdit = addLabelledField(
        this, QStringLiteral("Quantité:"), {120, entryLabelTop, 110, 20}, {120, entryTop, 110, rowHeight});
    unitPriceEdit = addLabelledField(
        this, QStringLiteral("Prix unitaire:"), {240, entryLabelTop, 120, 20}, {240, entryTop, 120, rowHeight});
    amountEdit = addLabelledField(
        this, QStringLiteral("Montant:"), {370, entryLabelTop, 130, 20}, {370, entryTop, 130, rowHeight});

    // The indexes below follow the order of the captions.
    const QList<QPushButton *> buttons = addButtonRow(this,
        {QStringLiteral("Imprimer"), QStringLiteral("Annuler la livraison"),
            QStringLiteral("Supprimer la ligne sélectionnée"), QStringLiteral("Nouvelle livraison"),
            QStringLiteral("Valider")},
        {left, buttonTop}, buttonHeight);
    printButton = buttons[0];
    cancelDeliveryButton = buttons[1];
    deleteLineButton = buttons[2];
    newDeliveryButton = buttons[3];
    validateButton = buttons[4];

    linesList = addMovementLinesList(this, linesBackground);
    linesList->setGeometry(left, linesTop, linesWidth, linesHeight);
    linesList->setAccessibleName(QStringLiteral("Lignes du bon"));
    letGrow(linesList, Growth::DownAndRight);
    for (int column : {Line::Code, Line::Unit})
        setColumnAlignment(linesList, column, ColumnAlignment::Centre);
    for (int column : {Line::Quantity, Line::UnitPrice, Line::Amount})
        setColumnAlignment(linesList, column, ColumnAlignment::Right);

    truckEdit = addGroupField(this, QStringLiteral("Camion"), {left, belowLinesTop, transportWidth, groupHeight});
    driverEdit = addGroupField(
        this, QStringLiteral("Chauffeur"), {left + transportStep, belowLinesTop, transportWidth, groupHeight});
    registrationEdit = addGroupField(
        this, QStringLiteral("Matricule"), {left + 2 * transportStep, belowLinesTop, transportWidth, groupHeight});
    totalLabel = addValueLabel(this, QStringLiteral("TOTAL HT :"),
        {totalLeft, belowLinesTop + totalOffset, totalCaptionWidth, rowHeight},
        {totalLeft + totalCaptionWidth, belowLinesTop + totalOffset, totalWidth, rowHeight}, totalBackground);
    totalLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void DeliveryPage::connectEntry()
{
    // The entry reaches the page only through these widgets and the two callbacks.
    DocumentFields fields;
    fields.numberBox = numberBox;
    fields.showDocument = [this] { showDelivery(); };
    fields.dateEdit = dateEdit;
    fields.partnerEdit = clientEdit;
    fields.partner = PartnerKind::Client;
    fields.familyEdit = familyEdit;
    fields.referenceEdit = referenceEdit;
    fields.designationEdit = designationEdit;
    fields.unitEdit = unitEdit;
    fields.quantityEdit = quantityEdit;
    fields.unitPriceEdit = unitPriceEdit;
    fields.amountEdit = amountEdit;
    fields.selectionList = selectionList;
    fields.linesList = linesList;
    fields.addLine = [this] { addLine(); };
    // Parented to the page, so it is destroyed with it.
    entry = new DocumentEntry(fields, m_values, this);

    // The transport fields offer the values recorded by earlier deliveries.
    offerRecordedValues(truckEdit, Transport::Truck);
    offerRecordedValues(driverEdit, Transport::Driver);
    offerRecordedValues(registrationEdit, Transport::Registration);
}

void DeliveryPage::registerReturnKeys(ReturnKeys &keys)
{
    entry->registerReturnKeys(keys);
}

DeliveryHeader DeliveryPage::header() const
{
    DeliveryHeader h;
    // Empty when the typed text is no document number; checkDeliveryLine then refuses the line.
    h.number = parseDocumentNumber(numberBox->currentText());
    h.date = dateEdit->date().toString(dateFormat);
    h.clientName = clientEdit->text();
    h.truck = truckEdit->text();
    h.driver = driverEdit->text();
    h.registration = registrationEdit->text();
    return h;
}

DeliveryLineEntry DeliveryPage::lineEntry() const
{
    return entry->typedLine();
}

void DeliveryPage::addLine()
{
    const DeliveryHeader h = header();
    const AddedDeliveryLine added = addDeliveryLine(h, lineEntry());
    if (!reportOutcome(added.outcome))
        return;
    // Reached only on success, which needs checkDeliveryLine to have passed, so h.number is set
    // here.
    m_values.documentNumber = QString::number(*h.number);
    m_values.partnerName = h.clientName;
    m_values.productCode = QString::number(added.line.productCode);
    m_values.truck = h.truck;
    m_values.driver = h.driver;
    m_values.registration = h.registration;
    // Only the write that created the delivery adds its number to the box's list; later lines find
    // it there.
    if (added.firstLine)
        listStoredNumber(numberBox, *h.number);
    showLine(added.line);
    showDeliveryTotal();
    // The unit and the transport stay for the next line.
    clearEntryLine();
    focusField(designationEdit);
}

void DeliveryPage::showDeliveryTotal()
{
    const std::optional<qint64> number = parseDocumentNumber(numberBox->currentText());
    // Without a valid number the total shows 0; when the read fails the label keeps its old text.
    const std::optional<qint64> total = number ? deliveryTotal(*number) : std::optional<qint64>(0);
    if (total)
        showTotal(*total);
}

void DeliveryPage::deleteLine()
{
    const std::optional<qint64> productCode = entry->productToDelete();
    const std::optional<qint64> number = parseDocumentNumber(numberBox->currentText());
    // The entry fields and the unit are cleared even when nothing is deleted.
    clearEntryLine();
    unitEdit->clear();
    if (!productCode || !number)
        return;
    if (!reportOutcome(deleteDeliveryLine(*number, *productCode)))
        return;
    // The number stays listed, even when the last line goes.
    delete findListRow(linesList, Line::Code, QString::number(*productCode));
    showDeliveryTotal();
}

void DeliveryPage::cancelShownDelivery()
{
    const std::optional<qint64> number = parseDocumentNumber(numberBox->currentText());
    if (!number)
        return;
    const std::optional<bool> exists = deliveryExists(*number);
    // Nothing is asked when the number has no rows or the read failed.
    if (!exists || !*exists)
        return;
    if (!dialogs().askYesNo(
            QStringLiteral("Confirmation"), QStringLiteral("Etes-vous sûr de vouloir annuler cette livraison ?")))
        return;
    // The tab keeps showing the cancelled lines until another delivery is chosen or made.
    reportOutcome(cancelDelivery(*number));
}

void DeliveryPage::showDelivery()
{
    const QString chosen = numberBox->currentText();
    const std::optional<qint64> number = parseDocumentNumber(chosen);
    // A text that is no number shows an empty delivery instead of being looked up.
    const Lookup<Delivery> delivery = number ? loadDelivery(*number) : Lookup<Delivery>::found({});
    if (delivery.isFailed())
        return;
    // clearDeliveryTab empties the number box, so the chosen text is kept in chosen and put back
    // after.
    clearDeliveryTab();
    numberBox->setEditText(chosen);
    m_values.documentNumber = chosen;
    if (!delivery->lines.isEmpty()) {
        // A stored date that does not parse as dd/MM/yyyy leaves the date field as it was.
        const QDate date = QDate::fromString(delivery->date, dateFormat);
        if (date.isValid())
            dateEdit->setDate(date);
        // The client text is set between these two calls, so the entry can tell it came from
        // storage.
        entry->setShowingStored(true);
        clientEdit->setText(delivery->clientName);
        entry->setShowingStored(false);
        truckEdit->setText(delivery->truck);
        driverEdit->setText(delivery->driver);
        registrationEdit->setText(delivery->registration);
    }
    // One line per product: the rows go in at once, without looking for one to replace.
    QList<QTreeWidgetItem *> rows;
    for (const DeliveryLine &line : delivery->lines)
        rows << productLineRow(shownLine(line));
    linesList->addTopLevelItems(rows);
    showTotal(delivery->total);
}

void DeliveryPage::clearDeliveryTab()
{
    linesList->clear();
    selectionList->clear();
    // With no current item and empty text, the box shows its placeholder and names no delivery.
    numberBox->setCurrentIndex(-1);
    numberBox->setEditText(QString());
    for (QLineEdit *field : {clientEdit, unitEdit, truckEdit, driverEdit, registrationEdit})
        field->clear();
    clearEntryLine();
    totalLabel->clear();
}

void DeliveryPage::newDeliveryNumber()
{
    clearDeliveryTab();
    // When no number can be made, the tab stays cleared with an empty box.
    const std::optional<qint64> number = nextDeliveryNumber();
    if (!number)
        return;
    m_values.documentNumber = QString::number(*number);
    // The new number is typed into the box but listed only when its first line is written.
    numberBox->setEditText(m_values.documentNumber);
    focusField(clientEdit);
}

void DeliveryPage::printShownDelivery()
{
    const std::optional<qint64> number = parseDocumentNumber(numberBox->currentText());
    // Printing needs a valid number and at least one row shown in the list.
    if (!number || linesList->topLevelItemCount() == 0) {
        showNothingToPrint();
        return;
    }
    printDeliveryNote(*number);
}

// The sum of the line amounts followed by one blank, as the total has always been shown.
void DeliveryPage::showTotal(qint64 total)
{
    totalLabel->setText(formatAmount(total) + u' ');
}

void DeliveryPage::showLine(const DeliveryLine &line)
{
    showProductLine(linesList, shownLine(line));
}

void DeliveryPage::clearEntryLine()
{
    // The unit is left alone so the next line keeps it.
    for (QLineEdit *field : {familyEdit, referenceEdit, designationEdit, quantityEdit, unitPriceEdit, amountEdit})
        field->clear();
}
