/*
 * A Qt widget for editing the product table: buildForm lays out eight fields, a proposal list,
 * three buttons and a list of all products, and the constructor wires their signals. Typing in
 * family, reference or designation fills the proposal list and records in the window's shared
 * search mode which field it serves, so clicking a proposal writes it back to that field. Clicking
 * a list line loads it as a stored record, while clearing or asking for a new code marks the form
 * as a new record. Saving checks the figures, then inserts or updates through the product storage
 * functions and refreshes the list line; deleting first checks that no document uses the product.
 */
#include "masterdata/productpage.h"

#include "common/conversions.h"
#include "common/dialogs.h"
#include "common/forms.h"
#include "common/returnkeys.h"
#include "common/widgets.h"
#include "masterdata/catalogue.h"
#include "masterdata/products.h"
#include "masterdata/tablepage.h"
#include "storage/columns.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QTreeWidget>

namespace {

// Values written to the window's shared search mode, so chooseProposal knows which field the
// proposal list was filled for.
const QString familyMode = QStringLiteral("FAM");
const QString referenceMode = QStringLiteral("REF");
const QString designationMode = QStringLiteral("PROD");

const QColor searchBackground{208, 242, 245};
const QColor listBackground{250, 231, 148};

// Rows are placed at firstFieldY + row * rowStep: row 0 (family) at 92, row 7 (wholesale price) at
// 246; the code row sits just above, at 71.
constexpr int labelX = 20;
constexpr int fieldX = 220;
constexpr int firstFieldY = 92;
constexpr int rowStep = 22;
constexpr int familyLabelWidth = 130;
constexpr int labelWidth = 230;
constexpr int fieldWidth = 200;
constexpr int rowHeight = 20;
constexpr int codeRowY = 71;

// One column per Product field in productLine's order; fillProductList builds its cells in the
// same order, so the three must change together. Amount columns hold the stored integers.
const QList<ModelColumn> productColumns{
    {QStringLiteral("Code"), 40, ColumnAlignment::Centre},
    {QStringLiteral("Famille"), 130, ColumnAlignment::Left, ColumnKind::Words},
    {QStringLiteral("Référence"), 90},
    {QStringLiteral("Désignation du produit"), 260, ColumnAlignment::Left, ColumnKind::Words},
    {QStringLiteral("U. M."), 50, ColumnAlignment::Centre},
    {QStringLiteral("Qté initiale"), 70, ColumnAlignment::Right, ColumnKind::Amount},
    {QStringLiteral("Prix d'achat"), 70, ColumnAlignment::Right, ColumnKind::Amount},
    {QStringLiteral("P.Vente D."), 70, ColumnAlignment::Right, ColumnKind::Amount},
    {QStringLiteral("P.Vente G."), 70, ColumnAlignment::Right, ColumnKind::Amount},
};

// Amounts go in as the stored integers, not as the typed text.
ListRow productLine(const Product &p)
{
    return {{p.code, p.family, p.reference, p.designation, p.unit, p.initialQuantity, p.purchasePrice, p.retailPrice,
        p.wholesalePrice}};
}

QString errorTitle()
{
    return QStringLiteral("Erreur");
}

} // namespace

// The page keeps a reference to the window's search mode string, so that string must outlive the
// page.
ProductPage::ProductPage(ReturnKeys &returnKeys, QString &searchMode, QWidget *parent)
    : QWidget(parent)
    , m_searchMode(searchMode)
{
    // Must run before the connects below, which use the widget pointers it sets.
    buildForm();

    connect(familyEdit, &QLineEdit::textEdited, this, &ProductPage::searchFamilies);
    connect(referenceEdit, &QLineEdit::textEdited, this, &ProductPage::searchReferences);
    connect(designationEdit, &QLineEdit::textEdited, this, &ProductPage::searchDesignations);
    connect(searchList, &QTreeWidget::itemClicked, this, &ProductPage::chooseProposal);
    connect(productsList, &QTreeView::clicked, this, &ProductPage::showProduct);
    connect(deleteButton, &QPushButton::clicked, this, &ProductPage::deleteProduct);
    connect(newProductButton, &QPushButton::clicked, this, &ProductPage::newProductCode);
    connect(validateButton, &QPushButton::clicked, this, &ProductPage::saveProduct);

    // Return moves the focus through the fields in form order; on the last field it saves instead.
    returnKeys.chain({familyEdit, referenceEdit, designationEdit, unitEdit, quantityEdit, purchasePriceEdit,
        retailPriceEdit, wholesalePriceEdit});
    returnKeys.onReturn(wholesalePriceEdit, [this] { saveProduct(); });
}

void ProductPage::buildForm()
{
    addPageTitle(this, QStringLiteral("TABLE DES PRODUITS"));
    addFrame(this, QRect(10, 50, 900, 240));
    codeLabel = addCodeRow(this, codeRowY);

    // Family, reference, designation and unit use the upper-case field and the four figures a
    // plain one; the family row's label is narrower, 130 against 230.
    const auto addRow = [this](const QString &caption, int row, bool capitals) {
        const int y = firstFieldY + row * rowStep;
        const int width = row == 0 ? familyLabelWidth : labelWidth;
        const QRect label(labelX, y, width, rowHeight);
        const QRect field(fieldX, y, fieldWidth, rowHeight);
        return capitals ? addUpperCaseField(this, caption, label, field)
                        : addLabelledField(this, caption, label, field);
    };
    familyEdit = addRow(QStringLiteral("Famille de produits:"), 0, true);
    referenceEdit = addRow(QStringLiteral("Référence:"), 1, true);
    designationEdit = addRow(QStringLiteral("Désignation du produit:"), 2, true);
    unitEdit = addRow(QStringLiteral("Unité de mesure:"), 3, true);
    quantityEdit = addRow(QStringLiteral("Quantité initiale:"), 4, false);
    purchasePriceEdit = addRow(QStringLiteral("Prix d'achat:"), 5, false);
    retailPriceEdit = addRow(QStringLiteral("Prix de vente détail:"), 6, false);
    wholesalePriceEdit = addRow(QStringLiteral("Prix de vente en gros:"), 7, false);

    searchList = addSearchList(this, searchBackground);

    deleteButton = addButton(this, QStringLiteral("Supprimer"), QRect(10, 303, 100, 30));
    newProductButton = addButton(this, QStringLiteral("Nouveau produit"), QRect(360, 303, 140, 30));
    validateButton = addButton(this, QStringLiteral("Valider"), QRect(810, 303, 100, 30));

    // The model is parented to the page; the list grows with the window down and to the right.
    products = new ListModel(productColumns, this);
    productsList = createReportView(this, products, listBackground);
    productsList->setGeometry(10, 343, 900, 200);
    letGrow(productsList, Growth::DownAndRight);
    nameWidgets({{familyEdit, "familyEdit"}, {referenceEdit, "referenceEdit"}, {designationEdit, "designationEdit"},
        {unitEdit, "unitEdit"}, {quantityEdit, "quantityEdit"}, {purchasePriceEdit, "purchasePriceEdit"},
        {retailPriceEdit, "retailPriceEdit"}, {wholesalePriceEdit, "wholesalePriceEdit"},
        {deleteButton, "deleteButton"}, {newProductButton, "newProductButton"}, {validateButton, "validateButton"},
        {productsList, "productsList"}});
}

// Ordered from family to wholesale price as productColumns after its code column, since
// showProduct copies a list line into them.
QList<QLineEdit *> ProductPage::formFields() const
{
    return {familyEdit, referenceEdit, designationEdit, unitEdit, quantityEdit, purchasePriceEdit, retailPriceEdit,
        wholesalePriceEdit};
}

void ProductPage::fillProductList()
{
    // Filled anew at each showing: products made meanwhile by documents are listed too.
    std::vector<ListRow> lines;
    Query rows = runQuery(Db::prod, "SELECT * FROM fprod order by fam,prod");
    while (rows.next()) {
        QList<ListCell> cells;
        cells.reserve(productColumns.size());
        cells << rows.integer(fprod::Codeprod);
        // Relies on the fprod column constants running fam to Um as text and Qi to Pvg as
        // integers, in productColumns order.
        for (int column = fprod::fam; column <= fprod::Um; ++column)
            cells << rows.text(column);
        for (int column = fprod::Qi; column <= fprod::Pvg; ++column)
            cells << rows.integer(column);
        lines.push_back({cells});
    }
    // On a failed read the list keeps its previous rows.
    if (rows.ok())
        products->setRows(std::move(lines));
}

// An emptied field proposes nothing and leaves the mode and the list as they were; proposals are
// sought in upper case.
void ProductPage::searchFamilies(const QString &typed)
{
    if (typed.isEmpty())
        return;
    showProposals(searchList, proposeFamilies(typed.toUpper()));
    m_searchMode = familyMode;
}

void ProductPage::searchReferences(const QString &typed)
{
    if (typed.isEmpty())
        return;
    showProposals(searchList, proposeReferences(typed.toUpper()));
    m_searchMode = referenceMode;
}

// Designations come as Proposal records, so only their texts are shown; a failed search passes
// nothing on to showProposals.
void ProductPage::searchDesignations(const QString &typed)
{
    if (typed.isEmpty())
        return;
    const std::optional<QList<Proposal>> proposals = proposeDesignations(typed.toUpper());
    showProposals(searchList, proposals ? std::optional(proposalTexts(*proposals)) : std::nullopt);
    m_searchMode = designationMode;
}

// Acts on the mode left by the last search, which the window shares with its other pages; a mode
// set by none of the three searches here does nothing.
void ProductPage::chooseProposal(QTreeWidgetItem *line)
{
    // The proposal's text sits in the second column.
    const QString text = line->text(1);
    if (m_searchMode == familyMode) {
        familyEdit->setText(text);
        searchList->clear();
        focusField(referenceEdit);
    } else if (m_searchMode == referenceMode) {
        referenceEdit->setText(text);
        searchList->clear();
        focusField(designationEdit);
    } else if (m_searchMode == designationMode) {
        designationEdit->setText(text);
        searchList->clear();
        // Choosing an existing designation fills its family, reference and unit; a missing product
        // or failed read leaves them as typed, and the new-record state is not changed.
        const Lookup<Product> product = findProductByDesignation(text);
        if (product.isFound()) {
            familyEdit->setText(product->family);
            referenceEdit->setText(product->reference);
            unitEdit->setText(product->unit);
        }
        focusField(unitEdit);
    }
}

// The line's columns go to the code label and the fields; the record now counts as stored, so
// saving updates that code instead of inserting.
void ProductPage::showProduct(const QModelIndex &line)
{
    copyLineToForm(lineColumns(products, line.row()), codeLabel, formFields());
    m_newRecord = false;
    focusField(quantityEdit);
}

void ProductPage::newProductCode()
{
    // On a failed read the form is left untouched.
    const std::optional<qint64> code = nextProductCode();
    if (!code)
        return;
    // Clears first, since clearing empties the code label; the shown code is only a guide, as
    // saving a new record takes the code free at that time.
    clearProductForm();
    codeLabel->setText(QString::number(*code));
    searchList->clear();
    focusField(familyEdit);
}

void ProductPage::clearProductForm()
{
    searchList->clear();
    codeLabel->clear();
    // Any form cleared here counts as a new record until a list line is clicked.
    m_newRecord = true;
    for (QLineEdit *field : formFields())
        field->clear();
}

void ProductPage::saveProduct()
{
    // The fields are read before any check; the fallbacks below change only these local texts,
    // never the fields.
    Product product;
    product.code = toInteger(codeLabel->text());
    product.family = familyEdit->text();
    product.reference = referenceEdit->text();
    product.designation = designationEdit->text();
    product.unit = unitEdit->text();
    QString quantity = quantityEdit->text();
    const QString purchasePrice = purchasePriceEdit->text();
    QString retailPrice = retailPriceEdit->text();
    QString wholesalePrice = wholesalePriceEdit->text();

    const auto refuse = [](const QString &message) { dialogs().message(MessageKind::Warning, errorTitle(), message); };
    // An empty code label only gets the next code shown; the product's code was already read
    // above, and a new record's code is given at insert.
    if (codeLabel->text().isEmpty()) {
        const std::optional<qint64> code = nextProductCode();
        if (!code)
            return;
        codeLabel->setText(QString::number(*code));
    }
    if (product.designation.isEmpty())
        return refuse(QStringLiteral("La désignation du produit est incorrecte !"));
    // Empty figures count as 0. A purchase price is needed only with stock: quantity "5" with no
    // purchase price is refused, while an empty or "0" quantity is not.
    if (quantity.isEmpty())
        quantity = QStringLiteral("0");
    if (purchasePrice.isEmpty() && toInteger(quantity) > 0)
        return refuse(QStringLiteral("Le prix d'achat est obligatoire !"));
    if (retailPrice.isEmpty())
        retailPrice = QStringLiteral("0");
    if (wholesalePrice.isEmpty())
        wholesalePrice = QStringLiteral("0");
    if (!isValidAmount(retailPrice) && !isValidAmount(wholesalePrice))
        return refuse(QStringLiteral("Prix de vente incorrect !"));
    // Figures beyond what the program can add up are refused by their field's message, so no
    // stock or value can overflow.
    if (isBeyondBound(quantity))
        return refuse(QStringLiteral("Quantité incorrecte !"));
    if (isBeyondBound(purchasePrice))
        return refuse(QStringLiteral("Prix d'achat incorrect !"));
    if (isBeyondBound(retailPrice) || isBeyondBound(wholesalePrice))
        return refuse(QStringLiteral("Prix de vente incorrect !"));
    // A new record has no code yet: no other product may carry its designation at all.
    const std::optional<bool> taken = isDesignationTaken(product.designation, m_newRecord ? 0 : product.code);
    // A failed check stops silently. An existing record excludes its own code, so it may keep its
    // designation.
    if (!taken)
        return;
    if (*taken)
        return refuse(QStringLiteral("Ce nom de produit existe sous un code différent. La "
                                     "désignation du produit doit être unique non répétitive !"));

    // Converted only after every check passed, into the integer amounts Product holds.
    product.initialQuantity = storedAmount(quantity);
    product.purchasePrice = storedAmount(purchasePrice);
    product.retailPrice = storedAmount(retailPrice);
    product.wholesalePrice = storedAmount(wholesalePrice);
    // A new record takes a code free at the time it is stored, never the code of a record made
    // meanwhile elsewhere; a refused statement keeps the form for another try.
    if (m_newRecord) {
        const std::optional<qint64> code = insertNewProduct(product);
        if (!code)
            return;
        product.code = *code;
    } else if (!storeProduct(product)) {
        return;
    }
    // The list line shows the code actually stored, then the form returns to a new record.
    showRecordLine(products, productLine(product));
    clearProductForm();
}

void ProductPage::deleteProduct()
{
    // A code that converts to 0 or less is refused before any read.
    const qint64 code = toInteger(codeLabel->text());
    if (code <= 0) {
        dialogs().message(MessageKind::Warning, errorTitle(), QStringLiteral("Code produit incorrect ! "));
        return;
    }
    const Lookup<Product> product = findProductByCode(code);
    // A failed read stops without a message of its own.
    if (product.isFailed())
        return;
    if (product.isMissing()) {
        dialogs().message(MessageKind::Critical, QStringLiteral("Erreur inattendue"),
            QStringLiteral("Code produit introuvable dans la table des produits!"));
        return;
    }
    // Each entry pairs a document table with the query finding its document numbers and the
    // message to show; the product may be deleted only when none of the four uses it.
    const QList<Usage> usages{
        {Db::br, "SELECT Numdoc FROM fbr where codeprod=?",
            QStringLiteral("Ce produit est utilisé au niveau des réceptions. Impossible de le supprimer de la table. "
                           "Voir bon de réception N°: ")},
        {Db::bl, "SELECT Numdoc FROM fbl where codeprod=?",
            QStringLiteral("Ce produit est utilisé au niveau des livraisons. Impossible de le supprimer de la table. "
                           "Voir bon de livraison N°: ")},
        {Db::facv, "SELECT Numdoc FROM facv where codeprod=?",
            QStringLiteral("Ce produit est utilisé au niveau des factures. Impossible de le supprimer de la table. "
                           "Voir facture N°: ")},
        {Db::brs, "SELECT Numdoc FROM fbrs where codeprod=?",
            QStringLiteral("Ce produit est utilisé au niveau des BRS. Impossible de le supprimer de la table. "
                           "Voir BRS N°: ")},
    };
    // Any result other than InUse::No keeps the product.
    if (reportUsage(usages, QStringLiteral("Produit utilisé"), code) != InUse::No)
        return;
    // Only an explicit Yes deletes; No and Cancel both keep the product.
    if (dialogs().askYesNoCancel(QStringLiteral("Suppression d'un produit"),
            QStringLiteral("Etes-vous sûr de vouloir supprimer ce produit?"))
        != Dialogs::Answer::Yes)
        return;
    // Qualified with :: to call the free storage function, since the unqualified name would find
    // this member; a refused delete leaves the list and the form as they are.
    if (!::deleteProduct(code))
        return;
    removeRecordLine(products, code);
    clearProductForm();
}
