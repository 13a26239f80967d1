/*
 * Builds and runs one tab of the tables window, for clients or for suppliers; everything that
 * differs between the two comes from a static PartnerTable. Typing a name fills the search list,
 * which is shared with the window, from the catalogue. Choosing a proposal or a records line loads
 * that partner into the form. New takes a code and marks the form as new; Validate checks the
 * form, inserts or updates, then updates the list line; Delete refuses partners still used by
 * documents. m_newRecord decides between insert and update.
 */
#include "masterdata/partnerpage.h"

#include "common/conversions.h"
#include "common/dialogs.h"
#include "common/forms.h"
#include "common/returnkeys.h"
#include "common/widgets.h"
#include "masterdata/catalogue.h"
#include "storage/columns.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QTreeWidget>

namespace {

// Field rows start at firstFieldY and step by rowStep. The eighth row, the initial balance, sits
// at 96 + 7 × 25 = 271 and ends at 291, inside the frame drawn from 50 to 300.
constexpr int labelX = 20;
constexpr int fieldX = 220;
constexpr int codeRowY = 71;
constexpr int firstFieldY = 96;
constexpr int rowStep = 25;
constexpr int labelWidth = 130;
constexpr int fieldWidth = 200;
constexpr int rowHeight = 20;

// Nine columns: the code, seven texts, then the initial balance. partnerLine and fillPartnerList
// build their cells in this same order.
const QList<ModelColumn> partnerColumns{
    {QStringLiteral("Code"), 40, ColumnAlignment::Centre},
    {QStringLiteral("Nom ou Raison sociale"), 150, ColumnAlignment::Centre, ColumnKind::Words},
    {QStringLiteral("Adresse"), 100, ColumnAlignment::Centre, ColumnKind::Words},
    {QStringLiteral("N° téléphone"), 100, ColumnAlignment::Centre},
    {QStringLiteral("N° R. C."), 80, ColumnAlignment::Centre},
    {QStringLiteral("Mat. fiscal"), 80, ColumnAlignment::Centre},
    {QStringLiteral("N° article"), 80, ColumnAlignment::Centre},
    {QStringLiteral("N. I. S."), 80, ColumnAlignment::Centre},
    {QStringLiteral("Solde initial"), 80, ColumnAlignment::Right, ColumnKind::Amount},
};

// Builds the list line of a partner just saved from the form, so the list can show it without
// reading the table again.
ListRow partnerLine(const Partner &p)
{
    return {{p.code, p.name, p.address, p.telephone, p.rc, p.mf, p.article, p.nis, p.initialBalance}};
}

QString errorTitle()
{
    return QStringLiteral("Erreur");
}

} // namespace

// Static, so the reference PartnerPage keeps in m_table stays valid for the page's whole life.
// Each usage pairs a connection with a statement that takes the partner code and the message used
// when that statement finds a document.
const PartnerTable &clientTable()
{
    static const PartnerTable table{
        PartnerKind::Client,
        "SELECT * FROM fClient order by Client",
        QStringLiteral("TABLE DES CLIENTS"),
        QStringLiteral("Nouveau client"),
        QStringLiteral("CLIENT"),
        QStringLiteral("Code client introuvable dans la table !"),
        QStringLiteral("client utilisé"),
        QStringLiteral("Etes-vous sûr de vouloir supprimer ce client ?"),
        {
            {Db::bl, "SELECT Numdoc FROM fbl where codeClient=?",
                QStringLiteral("Ce client est utilisé au niveau des livraisons. Impossible de le supprimer de la "
                               "table. Voir bon de livraison N°: ")},
            {Db::facv, "SELECT Numdoc FROM facv where codeClient=?",
                QStringLiteral("Ce client est utilisé au niveau des factures. Impossible de le supprimer de la "
                               "table. Voir facture vente N°: ")},
            {Db::facp, "SELECT Numdoc FROM facp where codeClient=?",
                QStringLiteral("Ce client est utilisé au niveau des factures. Impossible de le supprimer de la "
                               "table. Voir facture proforma N°: ")},
            {Db::verclient, "SELECT Numdoc FROM fverclient where codeClient=?",
                QStringLiteral("Ce client est utilisé au niveau des versements. Impossible de le supprimer de la "
                               "table. Voir bon de versement reçu N°: ")},
        },
        QColor(253, 249, 203),
        QColor(217, 252, 242),
    };
    return table;
}

// Suppliers are checked only against receipts and supplier payments before deletion.
const PartnerTable &supplierTable()
{
    static const PartnerTable table{
        PartnerKind::Supplier,
        "SELECT * FROM fFour order by Four",
        QStringLiteral("TABLE DES FOURNISSEURS"),
        QStringLiteral("Nouveau four"),
        QStringLiteral("FOUR"),
        QStringLiteral("Code fournisseur introuvable dans la table !"),
        QStringLiteral("Four utilisé"),
        QStringLiteral("Etes-vous sûr de vouloir supprimer ce fournisseur ?"),
        {
            {Db::br, "SELECT Numdoc FROM fbr where codeFour=?",
                QStringLiteral("Ce fournisseur est utilisé au niveau des réceptions. Impossible de le supprimer de "
                               "la table. Voir bon de réception N°: ")},
            {Db::verFour, "SELECT Numdoc FROM fverfour where codeFour=?",
                QStringLiteral("Ce fournisseur est utilisé au niveau des versements. Impossible de le supprimer de "
                               "la table. Voir bon de versement reçu N°: ")},
        },
        QColor(225, 242, 251),
        QColor(216, 205, 232),
    };
    return table;
}

// `table` and `searchMode` are kept as references, so both must outlive the page. The search mode
// string is shared with the window, and each page writes its own value into it.
PartnerPage::PartnerPage(const PartnerTable &table, ReturnKeys &returnKeys, QString &searchMode, QWidget *parent)
    : QWidget(parent)
    , m_table(table)
    , m_searchMode(searchMode)
{
    // Every widget is created here, before the connections below use the pointers.
    buildForm();

    connect(nameEdit, &QLineEdit::textEdited, this, &PartnerPage::searchNames);
    connect(searchList, &QTreeWidget::itemClicked, this, &PartnerPage::chooseProposal);
    connect(recordsList, &QTreeView::clicked, this, &PartnerPage::showPartner);
    connect(deleteButton, &QPushButton::clicked, this, &PartnerPage::deletePartner);
    connect(newButton, &QPushButton::clicked, this, &PartnerPage::newPartnerCode);
    connect(validateButton, &QPushButton::clicked, this, &PartnerPage::savePartner);

    // Return in the name field loads the first partner of that name, if any, then moves on to the
    // address.
    returnKeys.onReturn(nameEdit, [this] {
        findPartnerByName(nameEdit->text());
        focusField(addressEdit);
    });
    // Return moves through the remaining fields in this order; on the initial balance it saves
    // instead.
    returnKeys.chain(
        {addressEdit, telephoneEdit, tradeRegisterEdit, taxNumberEdit, articleEdit, nisEdit, initialBalanceEdit});
    returnKeys.onReturn(initialBalanceEdit, [this] { savePartner(); });
}

void PartnerPage::buildForm()
{
    addPageTitle(this, m_table.title);
    addFrame(this, QRect(10, 50, 900, 250));
    codeLabel = addCodeRow(this, codeRowY);

    int row = 0;
    // Each call takes the next row: the name is row 0 at y = 96, the address row 1 at y = 121, and
    // so on.
    const auto addRow = [this, &row](const QString &caption, bool capitals) {
        const int y = firstFieldY + row++ * rowStep;
        const QRect label(labelX, y, labelWidth, rowHeight);
        const QRect field(fieldX, y, fieldWidth, rowHeight);
        return capitals ? addUpperCaseField(this, caption, label, field)
                        : addLabelledField(this, caption, label, field);
    };
    nameEdit = addRow(QStringLiteral("Nom ou Raison sociale:"), true);
    addressEdit = addRow(QStringLiteral("Adresse:"), true);
    telephoneEdit = addRow(QStringLiteral("N° téléphone:"), false);
    tradeRegisterEdit = addRow(QStringLiteral("N° registre de commerce:"), false);
    taxNumberEdit = addRow(QStringLiteral("Matricule fiscal:"), false);
    articleEdit = addRow(QStringLiteral("N° article:"), false);
    nisEdit = addRow(QStringLiteral("Numéro NIS:"), false);
    initialBalanceEdit = addRow(QStringLiteral("Solde initial:"), false);

    searchList = addSearchList(this, m_table.searchBackground);

    deleteButton = addButton(this, QStringLiteral("Supprimer"), QRect(10, 311, 100, 30));
    newButton = addButton(this, m_table.newButtonCaption, QRect(400, 311, 170, 30));
    validateButton = addButton(this, QStringLiteral("Valider"), QRect(810, 311, 100, 30));

    records = new ListModel(partnerColumns, this);
    recordsList = createReportView(this, records, m_table.listBackground);
    recordsList->setGeometry(10, 351, 900, 240);
    letGrow(recordsList, Growth::DownAndRight);
    nameWidgets({{nameEdit, "nameEdit"}, {addressEdit, "addressEdit"}, {telephoneEdit, "telephoneEdit"},
        {tradeRegisterEdit, "tradeRegisterEdit"}, {taxNumberEdit, "taxNumberEdit"}, {articleEdit, "articleEdit"},
        {nisEdit, "nisEdit"}, {initialBalanceEdit, "initialBalanceEdit"}, {deleteButton, "deleteButton"},
        {newButton, "newButton"}, {validateButton, "validateButton"}, {recordsList, "recordsList"}});
}

// The order matches the text columns of partnerColumns after the code, and the texts list in
// findPartnerByName.
QList<QLineEdit *> PartnerPage::formFields() const
{
    return {nameEdit, addressEdit, telephoneEdit, tradeRegisterEdit, taxNumberEdit, articleEdit, nisEdit,
        initialBalanceEdit};
}

// A failed read leaves the rows already shown.
void PartnerPage::fillPartnerList()
{
    // Filled anew at each showing: partners made meanwhile by documents are listed too.
    std::vector<ListRow> lines;
    Query rows = runQuery(partnerConnection(m_table.kind), m_table.fillStatement);
    while (rows.next()) {
        QList<ListCell> cells;
        cells.reserve(partnerColumns.size());
        // The code and the initial balance are read as integers; the columns between them are read
        // as text.
        cells << rows.integer(fpartner::Code);
        for (int column = fpartner::Name; column < fpartner::Si; ++column)
            cells << rows.text(column);
        cells << rows.integer(fpartner::Si);
        lines.push_back({cells});
    }
    if (rows.ok())
        records->setRows(std::move(lines));
}

// Missing and failed lookups both leave the form untouched. A found partner clears m_newRecord, so
// Validate then updates that record instead of inserting.
void PartnerPage::findPartnerByName(const QString &name)
{
    const Lookup<Partner> partner = ::findPartnerByName(m_table.kind, name);
    if (!partner.isFound())
        return;
    codeLabel->setText(QString::number(partner->code));
    m_newRecord = false;
    // The balance is shown through formatAmount, so it reads as an amount rather than the stored
    // integer.
    const QStringList texts{partner->name, partner->address, partner->telephone, partner->rc, partner->mf,
        partner->article, partner->nis, formatAmount(partner->initialBalance)};
    const QList<QLineEdit *> fields = formFields();
    for (int i = 0; i < fields.size(); ++i)
        fields[i]->setText(texts[i]);
}

// Connected to textEdited, which fires only on the user's edits, so setting the name from a
// proposal does not start another search. An empty text leaves the previous proposals shown. The
// text is put in capitals because the catalogue keeps names in capitals. Writing m_searchMode
// marks the shared search list as holding this page's names.
void PartnerPage::searchNames(const QString &typed)
{
    if (typed.isEmpty())
        return;
    const std::optional<QList<Proposal>> proposals = proposePartnerNames(m_table.kind, typed.toUpper());
    showProposals(searchList, proposals ? std::optional(proposalTexts(*proposals)) : std::nullopt);
    m_searchMode = m_table.searchMode;
}

// A click counts only while the shared list still holds this page's proposals; after another page
// has searched, the click is ignored.
void PartnerPage::chooseProposal(QTreeWidgetItem *line)
{
    if (m_searchMode != m_table.searchMode)
        return;
    // The chosen name is in column 1 of the proposal line.
    const QString name = line->text(1);
    // The form is cleared first, so an unsuccessful lookup leaves only the chosen name, not fields
    // left over from another partner.
    clearPartnerForm();
    nameEdit->setText(name);
    findPartnerByName(name);
    searchList->clear();
    focusField(addressEdit);
}

// Fills the form from the list line alone, without reading the table; the line is treated as a
// stored record.
void PartnerPage::showPartner(const QModelIndex &line)
{
    copyLineToForm(lineColumns(records, line.row()), codeLabel, formFields());
    m_newRecord = false;
    focusField(addressEdit);
}

// No code leaves the form as it was. The code shown here is only provisional, since
// insertNewPartner picks the code actually stored.
void PartnerPage::newPartnerCode()
{
    const std::optional<qint64> code = nextPartnerCode(m_table.kind);
    if (!code)
        return;
    clearPartnerForm();
    codeLabel->setText(QString::number(*code));
    m_newRecord = true;
    searchList->clear();
    focusField(nameEdit);
}

// Resetting m_newRecord keeps an emptied form from being inserted as a new record.
void PartnerPage::clearPartnerForm()
{
    codeLabel->clear();
    m_newRecord = false;
    for (QLineEdit *field : formFields())
        field->clear();
}

// The fields are checked in this order: code, then name, then balance. The first failing check
// warns and keeps the form as typed.
void PartnerPage::savePartner()
{
    Partner partner;
    partner.code = toInteger(codeLabel->text());
    partner.name = nameEdit->text();
    partner.address = addressEdit->text();
    partner.telephone = telephoneEdit->text();
    partner.rc = tradeRegisterEdit->text();
    partner.mf = taxNumberEdit->text();
    partner.article = articleEdit->text();
    partner.nis = nisEdit->text();
    partner.initialBalance = storedAmount(initialBalanceEdit->text());

    // A form cleared after a save has an empty code, so pressing Validate again warns here instead
    // of storing an empty partner.
    if (codeLabel->text().isEmpty() || partner.code <= 0) {
        dialogs().message(MessageKind::Warning, errorTitle(),
            QStringLiteral("Code interne incorrect ! Utilisez le bouton (NOUVEAU) pour "
                           "générer automatiquement un nouveau code !"));
        return;
    }
    if (partner.name.isEmpty()) {
        dialogs().message(MessageKind::Warning, errorTitle(), QStringLiteral("Nom ou Raison sociale incorrecte !"));
        return;
    }
    // A balance beyond what the program can add up is refused, so no balance can overflow.
    if (isBeyondBound(initialBalanceEdit->text())) {
        dialogs().message(MessageKind::Warning, errorTitle(), QStringLiteral("Solde initial incorrect !"));
        return;
    }
    // A new record takes a code free at the time it is stored, never the code of a record made
    // meanwhile elsewhere; a refused statement keeps the form for another try.
    if (m_newRecord) {
        const std::optional<qint64> code = insertNewPartner(m_table.kind, partner);
        if (!code)
            return;
        // The list line takes the code actually stored, which may differ from the one shown by
        // New.
        partner.code = *code;
    } else if (!storePartner(m_table.kind, partner)) {
        return;
    }
    // The list is updated from the form's values, then the form is emptied for the next entry.
    showRecordLine(records, partnerLine(partner));
    clearPartnerForm();
}

// Deletion needs a stored partner, no document using it, and a Yes answer. Any failed step stops
// it and leaves the list and the form as they are.
void PartnerPage::deletePartner()
{
    const qint64 code = toInteger(codeLabel->text());
    // An empty code label counts as missing without a query, so the user gets the not-found
    // message.
    const Lookup<Partner> partner
        = codeLabel->text().isEmpty() ? Lookup<Partner>::missing() : findPartnerByCode(m_table.kind, code);
    if (partner.isFailed())
        return;
    if (partner.isMissing()) {
        dialogs().message(MessageKind::Critical, QStringLiteral("Erreur inattendue"), m_table.notFoundMessage);
        return;
    }
    // Any answer other than No stops here.
    if (reportUsage(m_table.usages, m_table.usedTitle, code) != InUse::No)
        return;
    // Only Yes deletes; No and Cancel both keep the partner.
    if (dialogs().askYesNoCancel(QStringLiteral("Confirmation"), m_table.deleteQuestion) != Dialogs::Answer::Yes)
        return;
    if (!::deletePartner(m_table.kind, code))
        return;
    // The line is removed by code, so the list matches the table without a new read.
    removeRecordLine(records, code);
    clearPartnerForm();
}
