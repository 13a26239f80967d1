/*
 * Builds the stock card tab and turns its fields into a card request. The designation list is
 * filled once, from the products that have movements; m_entries keeps those entries in the same
 * order as the box's rows, so chosenProduct can map the current row back to a product code.
 * showStockCard sends the typed designation, the two dates and any listed code to buildStockCard.
 * On success it fills the list, makes the card's product the current one and records the heading
 * that printStockCard prints. Before any successful display, the heading printed is the
 * default-constructed one.
 */
#include "stock/stockcardpage.h"

#include "common/forms.h"
#include "common/listmodel.h"
#include "common/outcome.h"
#include "common/returnkeys.h"
#include "common/widgets.h"
#include "documents/tablayout.h"
#include "masterdata/products.h"
#include "output/reportactions.h"
#include "stock/stockreports.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QStringListModel>
#include <QTreeView>

namespace {

const QColor cardBackground(213, 225, 250);
const QString dateFormat = QStringLiteral("dd/MM/yyyy");

constexpr int referenceWidth = 250;
constexpr int designationWidth = 400;
constexpr int dateWidth = 125;
constexpr int toCaptionLeft = 260;
constexpr int toCaptionWidth = 30;
constexpr int toDateLeft = 290;
constexpr int buttonWidth = 130;
constexpr int buttonGap = 10;
constexpr int listWidth = 785;
constexpr int january = 1;
constexpr int firstOfTheMonth = 1;
// Fits a 1366 × 768 screen; the list takes what a larger one gives.
constexpr int listHeight = 440;

} // namespace

StockCardPage::StockCardPage(CurrentValues &values, QWidget *parent)
    : QWidget(parent)
    , m_values(values)
{
    using namespace TabGrid;
    titleLabel = addTitle(this, QStringLiteral("FICHE DE STOCK"), titleRect());
    referenceBox
        = addNumberBox(this, QStringLiteral("Référence:"), gridLabel(0), gridField(0, fieldLeft, referenceWidth));
    designationBox
        = addNumberBox(this, QStringLiteral("Désignation:"), gridLabel(1), gridField(1, fieldLeft, designationWidth));
    makeUpperCase(referenceBox);
    makeUpperCase(designationBox);
    fromDateEdit = addDateField(this, QStringLiteral("Période du: "), gridLabel(2), gridField(2, fieldLeft, dateWidth));
    // A card of the year so far unless the user narrows it.
    fromDateEdit->setDate(QDate(QDate::currentDate().year(), january, firstOfTheMonth));
    toDateEdit = addDateField(
        this, QStringLiteral("au: "), gridLabel(2, toCaptionLeft, toCaptionWidth), gridField(2, toDateLeft, dateWidth));
    // The buttons sit on the fourth grid row, 4 pixels lower than its top.
    const int buttonsTop = rowTop + 3 * rowStep + 4;
    printButton = addButton(this, QStringLiteral("(#F2) Imprimer"), {left, buttonsTop, buttonWidth, buttonHeight});
    showButton = addButton(this, QStringLiteral("(#F8) Afficher"),
        {left + buttonWidth + buttonGap, buttonsTop, buttonWidth, buttonHeight});
    cardModel = new ListModel(stockCardColumns(), this);
    cardList = createReportView(this, cardModel, cardBackground);
    // The list starts on the fifth grid row, buttonGap lower, below the buttons.
    cardList->setGeometry(left, rowTop + 4 * rowStep + buttonGap, listWidth, listHeight);
    letGrow(cardList, Growth::DownAndRight);

    nameWidgets({{titleLabel, "titleLabel"}, {referenceBox, "referenceBox"}, {designationBox, "designationBox"},
        {fromDateEdit, "fromDateEdit"}, {toDateEdit, "toDateEdit"}, {printButton, "printButton"},
        {showButton, "showButton"}, {cardList, "cardList"}});

    // A negative index reaches no row of m_entries, so only a real row chooses a product.
    connect(designationBox, &QComboBox::activated, this, [this](int index) {
        if (index >= 0)
            chooseDesignation();
    });
    connect(showButton, &QPushButton::clicked, this, &StockCardPage::showStockCard);
    connect(printButton, &QPushButton::clicked, this, &StockCardPage::printStockCard);
}

void StockCardPage::registerReturnKeys(ReturnKeys &keys)
{
    // Only a choice from the list picks a product; Return in the boxes does nothing.
    keys.onReturn(referenceBox, [] {});
    keys.onReturn(designationBox, [] {});
}

void StockCardPage::fillStockCardDesignations()
{
    // The list is read only once per page. A later call keeps it, even if movements were written
    // since.
    if (designationBox->count() > 0)
        return;
    std::optional<std::vector<StockCardEntry>> entries = stockCardDesignations();
    // On a failed read the box stays empty, so the next call tries again.
    if (!entries)
        return;
    // The model's texts are taken from m_entries in order, so row i of the box is entry i.
    m_entries = std::move(*entries);
    QStringList texts;
    texts.reserve(qsizetype(m_entries.size()));
    for (const StockCardEntry &entry : m_entries)
        texts << entry.text;
    // Thousands of designations: a plain list model, not an item per entry.
    designationBox->setModel(new QStringListModel(texts, designationBox));
    // Nothing is chosen until the user picks an entry.
    designationBox->setCurrentIndex(-1);
}

std::optional<qint64> StockCardPage::chosenProduct() const
{
    const int row = designationBox->currentIndex();
    // The row is trusted only while the text still matches it. If the user typed over the choice,
    // no code is returned and callers look the text up as a designation.
    if (row < 0 || size_t(row) >= m_entries.size() || m_entries[size_t(row)].text != designationBox->currentText())
        return std::nullopt;
    return m_entries[size_t(row)].code;
}

void StockCardPage::chooseDesignation()
{
    const std::optional<qint64> code = chosenProduct();
    // Without a listed code, the typed text is looked up as a designation.
    const Lookup<Product> product
        = code ? findProductByCode(*code) : findProductByDesignation(designationBox->currentText());
    // A failed or missing lookup leaves the current product and the reference unchanged.
    if (!product.isFound())
        return;
    m_values.productCode = QString::number(product->code);
    referenceBox->setEditText(product->reference);
}

void StockCardPage::showStockCard()
{
    // Cleared first, so a refused or failed card leaves an empty list rather than the previous
    // product's rows.
    cardModel->clear();
    const StockCardRequest request{designationBox->currentText(), fromDateEdit->date().toString(dateFormat),
        toDateEdit->date().toString(dateFormat), chosenProduct()};
    StockCard card = buildStockCard(request);
    // When reportOutcome returns false, the heading and current product stay as the last shown
    // card left them.
    if (!reportOutcome(card.outcome))
        return;
    // The card's product becomes current, even when it was found by its typed designation.
    m_values.productCode = QString::number(card.product.code);
    referenceBox->setEditText(card.product.reference);
    cardModel->setRows(std::move(card.rows));

    // For example, designation "VIS 6" with reference "V6" gives "VIS 6 (Réf. V6)"; with no
    // reference, the designation stands alone.
    QString product = card.product.designation;
    if (!card.product.reference.isEmpty())
        product += QStringLiteral(" (Réf. ") + card.product.reference + u')';
    // The dates in the heading are the request's texts, so the printout shows exactly the
    // dd/MM/yyyy period the card was built for.
    m_shownHeading = {titleLabel->text(),
        {QStringLiteral("Produit : ") + product,
            QStringLiteral("Période du : ") + request.fromDate + QStringLiteral(" au : ") + request.toDate}};
}

void StockCardPage::printStockCard()
{
    // The heading comes from the last successful display, and the rows are whatever the model
    // holds now.
    printReport(m_shownHeading, *cardModel);
}
