/*
 * Drives the manual stock-regularisation tab. It lays out the form and hands the number box, entry
 * fields and lists to a DocumentEntry, which runs type-ahead and the Return chain. It also turns
 * button clicks into calls to the regularisation rules. Each action reads the widgets into a
 * RegularisationHeader or RegularisationLineEntry, runs one rule and reports its outcome. Only on
 * success does it update the lines list, the number list and the shared CurrentValues. The lines
 * list holds one row per product code, which both showLine and deleteLine rely on to find a row by
 * its Code column.
 */
#include "stock/regularisationpage.h"

#include "common/conversions.h"
#include "common/dialogs.h"
#include "common/forms.h"
#include "common/returnkeys.h"
#include "common/widgets.h"
#include "documents/documententry.h"
#include "documents/numberlists.h"
#include "documents/tablayout.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const QColor linesBackground(216, 203, 235);
constexpr int linesWidth = 935;

const QString dateFormat = QStringLiteral("dd/MM/yyyy");

namespace Line {
// Column indexes of the lines list; lineTexts returns its texts in this same order, so showLine
// can index them by these values.
enum : int { Code, Designation, Entry, Exit, Reason };
}

// One text per column, with both quantities shown through formatAmount.
QStringList lineTexts(const RegularisationLine &line)
{
    return {QString::number(line.productCode), line.designation, formatAmount(line.entry), formatAmount(line.exit),
        line.reason};
}

// A row of the lines list, aligned as its columns.
QTreeWidgetItem *lineRow(const RegularisationLine &line)
{
    // Each item gets the same alignment that buildForm sets for its column: code and observations
    // centred, quantities right-aligned.
    auto *row = new QTreeWidgetItem(lineTexts(line));
    for (int column : {Line::Code, Line::Reason})
        row->setTextAlignment(column, Qt::AlignCenter);
    for (int column : {Line::Entry, Line::Exit})
        row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    return row;
}

// What is no quantity counts as 0; beyond the bound of amounts it cannot be held (nothing).
TypedQuantity typedQuantity(const QString &text)
{
    // An empty parseAmount result passes through unchanged, so a too-large quantity reaches the
    // rules as nothing and is refused there. Text such as "abc" becomes 0 and reads as no
    // quantity.
    return isValidAmount(text) ? parseAmount(text) : TypedQuantity(0);
}

} // namespace

// The widgets must exist before they are named and connected, so buildForm runs first;
// connectEntry creates the DocumentEntry that registerReturnKeys later uses.
RegularisationPage::RegularisationPage(CurrentValues &values, QWidget *parent)
    : QWidget(parent)
    , m_values(values)
{
    buildForm();
    nameWidgets(
        {{titleLabel, "titleLabel"}, {numberBox, "numberBox"}, {dateEdit, "dateEdit"}, {familyEdit, "familyEdit"},
            {referenceEdit, "referenceEdit"}, {designationEdit, "designationEdit"}, {selectionList, "selectionList"},
            {entryQuantityEdit, "entryQuantityEdit"}, {exitQuantityEdit, "exitQuantityEdit"},
            {observationsEdit, "observationsEdit"}, {cancelRegularisationButton, "cancelRegularisationButton"},
            {deleteButton, "deleteButton"}, {newRegularisationButton, "newRegularisationButton"},
            {validateButton, "validateButton"}, {linesList, "linesList"}});
    connectEntry();
    connect(cancelRegularisationButton, &QPushButton::clicked, this, &RegularisationPage::cancelShownRegularisation);
    connect(deleteButton, &QPushButton::clicked, this, &RegularisationPage::deleteLine);
    connect(newRegularisationButton, &QPushButton::clicked, this, &RegularisationPage::newRegularisationNumber);
    connect(validateButton, &QPushButton::clicked, this, &RegularisationPage::addLine);
}

void RegularisationPage::buildForm()
{
    using namespace TabGrid;
    titleLabel = addTitle(this, QStringLiteral("REGULARISATION MANUELLE DU STOCK"), titleRect());
    numberBox = addNumberBox(this, QStringLiteral("N° BRS:"), gridLabel(0), gridField(0, fieldLeft, 120));
    // With a placeholder, filling the list does not pick its first number: the box stays empty
    // until a number is chosen or made, so no line goes to an old regularisation by mistake.
    numberBox->setPlaceholderText(QStringLiteral("N°"));
    dateEdit = addDateField(this, QStringLiteral("Date:"), gridLabel(0, 270, 45), gridField(0, 315, 125));
    familyEdit = addUpperCaseField(this, QStringLiteral("Famille:"), gridLabel(1), gridField(1));
    referenceEdit = addUpperCaseField(this, QStringLiteral("Référence:"), gridLabel(2), gridField(2));
    designationEdit = addUpperCaseField(this, QStringLiteral("Désignation:"), gridLabel(3), gridField(3));
    selectionList = addSelectionList(this, false, {selectionLeft, rowTop, 370, 165});
    selectionList->setAccessibleName(QStringLiteral("Sélection"));

    entryQuantityEdit = addLabelledField(
        this, QStringLiteral("Quantité entrée:"), {left, entryLabelTop, 120, 20}, {left, entryTop, 120, rowHeight});
    exitQuantityEdit = addLabelledField(
        this, QStringLiteral("Quantité sortie:"), {150, entryLabelTop, 120, 20}, {150, entryTop, 120, rowHeight});
    observationsEdit = addUpperCaseField(
        this, QStringLiteral("Observations:"), {280, entryLabelTop, 420, 20}, {280, entryTop, 550, rowHeight});

    // The four assignments below take the buttons by index, in the order of the captions given
    // here.
    const QList<QPushButton *> buttons = addButtonRow(this,
        {QStringLiteral("Annuler le BRS"), QStringLiteral("Supprimer"), QStringLiteral("Nouveau BRS"),
            QStringLiteral("Valider")},
        {left, buttonTop}, buttonHeight);
    cancelRegularisationButton = buttons[0];
    deleteButton = buttons[1];
    newRegularisationButton = buttons[2];
    validateButton = buttons[3];

    linesList = createReportList(this,
        {{QStringLiteral("Code"), 80}, {QStringLiteral("Désignation"), 350, true}, {QStringLiteral("Qté entrée"), 90},
            {QStringLiteral("Qté sortie"), 90}, {QStringLiteral("Observations"), 300, true}},
        linesBackground);
    linesList->setGeometry(left, linesTop, linesWidth, linesHeight);
    linesList->setAccessibleName(QStringLiteral("Lignes du BRS"));
    for (int column : {Line::Code, Line::Reason})
        setColumnAlignment(linesList, column, ColumnAlignment::Centre);
    for (int column : {Line::Entry, Line::Exit})
        setColumnAlignment(linesList, column, ColumnAlignment::Right);
    letGrow(linesList, Growth::DownAndRight);
}

void RegularisationPage::connectEntry()
{
    // DocumentEntry gets the page's widgets and two callbacks: choosing a number calls
    // showRegularisation, and the end of the Return chain calls addLine, the same slot as Valider.
    DocumentFields fields;
    fields.numberBox = numberBox;
    fields.showDocument = [this] { showRegularisation(); };
    fields.dateEdit = dateEdit;
    fields.familyEdit = familyEdit;
    fields.referenceEdit = referenceEdit;
    fields.designationEdit = designationEdit;
    // The entry quantity fills the shared quantity slot, while the exit quantity has a slot of its
    // own.
    fields.quantityEdit = entryQuantityEdit;
    fields.exitQuantityEdit = exitQuantityEdit;
    fields.observationsEdit = observationsEdit;
    fields.selectionList = selectionList;
    fields.linesList = linesList;
    fields.addLine = [this] { addLine(); };
    entry = new DocumentEntry(fields, m_values, this);
}

void RegularisationPage::registerReturnKeys(ReturnKeys &keys)
{
    entry->registerReturnKeys(keys);
}

RegularisationHeader RegularisationPage::header() const
{
    // A number text that does not parse gives an empty number, which checkRegularisationLine
    // refuses before anything is written; the date always goes out as dd/MM/yyyy.
    return {parseDocumentNumber(numberBox->currentText()), dateEdit->date().toString(dateFormat)};
}

RegularisationLineEntry RegularisationPage::lineEntry() const
{
    RegularisationLineEntry line;
    line.family = familyEdit->text();
    line.reference = referenceEdit->text();
    line.designation = designationEdit->text();
    // The tab has no unit field: a product it creates takes the unit last typed or chosen.
    line.unit = m_values.unit;
    line.entry = typedQuantity(entryQuantityEdit->text());
    line.exit = typedQuantity(exitQuantityEdit->text());
    line.reason = observationsEdit->text();
    return line;
}

void RegularisationPage::addLine()
{
    // The header is kept so the number stored and listed is the one the line was saved under; the
    // rule refuses an empty number, so *h.number is set whenever the outcome is done.
    const RegularisationHeader h = header();
    const AddedRegularisationLine added = addRegularisationLine(h, lineEntry());
    if (!reportOutcome(added.outcome))
        return;
    m_values.documentNumber = QString::number(*h.number);
    m_values.productCode = QString::number(added.line.productCode);
    // Listed at once, so the regularisation just entered can be chosen again.
    if (added.firstLine)
        listStoredNumber(numberBox, *h.number);
    // The row is replaced or added, the entry fields emptied and input put back in Désignation:
    // for the next product.
    showLine(added.line);
    clearEntryLine();
    focusField(designationEdit);
}

void RegularisationPage::deleteLine()
{
    // Without a product picked for deletion or a readable number, the click does nothing and shows
    // no message.
    const std::optional<qint64> productCode = entry->productToDelete();
    const std::optional<qint64> number = parseDocumentNumber(numberBox->currentText());
    if (!productCode || !number)
        return;
    const DeletedRegularisationLine deleted = deleteRegularisationLine(*number, *productCode);
    if (!reportOutcome(deleted.outcome))
        return;
    // Deleting the item removes its row from the list; when no row matches, findListRow gives null
    // and the delete does nothing.
    delete findListRow(linesList, Line::Code, QString::number(*productCode));
    // With its last line gone the regularisation no longer exists, so the tab is emptied and the
    // number taken out of the box's list, unlike after a cancellation.
    if (deleted.regularisationGone) {
        clearRegularisationTab();
        unlistNumber(numberBox, *number);
    }
}

void RegularisationPage::cancelShownRegularisation()
{
    const std::optional<qint64> number = parseDocumentNumber(numberBox->currentText());
    if (!number)
        return;
    // A failed read and an unknown number both end silently, so the question is only asked for a
    // regularisation that has rows.
    const std::optional<bool> exists = regularisationExists(*number);
    if (!exists || !*exists)
        return;
    if (!dialogs().askYesNo(QStringLiteral("Confirmation"), QStringLiteral("Etes-vous sûr de vouloir annuler ce brs?")))
        return;
    // The number stays listed.
    if (reportOutcome(cancelRegularisation(*number)))
        clearRegularisationTab();
}

void RegularisationPage::showRegularisation()
{
    // The text is captured before clearRegularisationTab empties the box, and is put back right
    // after it.
    const QString chosen = numberBox->currentText();
    const std::optional<qint64> number = parseDocumentNumber(chosen);
    // A text that is no number shows as an empty regularisation instead of failing; a failed read
    // leaves the tab exactly as it was.
    const Lookup<Regularisation> regularisation
        = number ? loadRegularisation(*number) : Lookup<Regularisation>::found({});
    if (regularisation.isFailed())
        return;
    clearRegularisationTab();
    numberBox->setEditText(chosen);
    m_values.documentNumber = chosen;
    // An unknown number gives an empty date, which is invalid, so the date field keeps its
    // previous value.
    const QDate date = QDate::fromString(regularisation->date, dateFormat);
    if (date.isValid())
        dateEdit->setDate(date);
    // One line per product: the rows go in at once, without looking for one to replace.
    QList<QTreeWidgetItem *> rows;
    for (const RegularisationLine &line : regularisation->lines)
        rows << lineRow(line);
    linesList->addTopLevelItems(rows);
}

void RegularisationPage::clearRegularisationTab()
{
    linesList->clear();
    selectionList->clear();
    // Index -1 drops the selected entry, but the edit text must also be emptied separately, or the
    // old number would stay visible.
    numberBox->setCurrentIndex(-1);
    numberBox->setEditText(QString());
    clearEntryLine();
}

void RegularisationPage::newRegularisationNumber()
{
    // Clearing first means a failed read of the next number leaves an empty tab with no number
    // rather than the old one. The new number is typed into the box but not listed; addLine lists
    // it with its first line.
    clearRegularisationTab();
    const std::optional<qint64> number = nextRegularisationNumber();
    if (!number)
        return;
    m_values.documentNumber = QString::number(*number);
    numberBox->setEditText(m_values.documentNumber);
    focusField(designationEdit);
}

// Replaces the product's row, or adds one at the end.
void RegularisationPage::showLine(const RegularisationLine &line)
{
    QTreeWidgetItem *row = findListRow(linesList, Line::Code, QString::number(line.productCode));
    if (!row) {
        linesList->addTopLevelItem(lineRow(line));
        return;
    }
    const QStringList columns = lineTexts(line);
    // Only the Entry, Exit and Reason columns, indexes 2 to 4, are rewritten: the code already
    // matches and the designation stays as shown.
    for (int column = Line::Entry; column <= Line::Reason; ++column)
        row->setText(column, columns[column]);
}

void RegularisationPage::clearEntryLine()
{
    // The quantities and observations are cleared with the product names, so none carries over to
    // the next line.
    for (QLineEdit *field :
        {familyEdit, referenceEdit, designationEdit, entryQuantityEdit, exitQuantityEdit, observationsEdit})
        field->clear();
}
