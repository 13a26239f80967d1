#include "journals/documentjournalpage.h"

#include "common/forms.h"
#include "common/widgets.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QColor totalRowBackground(205, 205, 205);
const QColor totalFigureBackground(178, 203, 241);
// The caption is right-aligned in the unit-price cell next to the total amount, so its trailing
// spaces keep it off the edge nearest the figure.
const QString totalCaption = QStringLiteral("TOTAL HT    ");

constexpr int listTop = 140;
constexpr int titleTop = 30;
// The frame runs from above the filters down past listTop, so its lower part lies where the list
// is.
constexpr QRect filterFrame(10, 60, 900, 260);
constexpr int filterTop = 80;
constexpr int fieldHeight = 20;
constexpr QRect partnerLabel(20, filterTop, 100, fieldHeight);
constexpr QRect partnerField(120, filterTop, 120, fieldHeight);
constexpr QRect familyLabel(280, filterTop, 120, fieldHeight);
constexpr QRect familyField(400, filterTop, 120, fieldHeight);
// The drop-downs are narrow; their lists open wide enough to read a long name.
constexpr int popupWidth = 320;

// What differs between the three journals. designOf is called when the page is built and again
// when the partner filter is named in the details.
struct KindDesign {
    QString title;
    QString numberTitle;
    int numberWidth;
    QString partnerTitle;
    QString partnerCaption;
    bool familyEditable;
    QColor background;
};

KindDesign designOf(DocumentJournalKind kind)
{
    const QString clientTitle = QStringLiteral("        C L I E N T");
    switch (kind) {
    case DocumentJournalKind::Receptions:
        // Once a family is chosen here it stays the filter: the list cannot be emptied again.
        return {QStringLiteral("JOURNAL DES RECEPTIONS"), QStringLiteral(" N° BR"), 50, QStringLiteral("FOURNISSEUR"),
            QStringLiteral("Fournisseur :"), false, QColor(217, 252, 242)};
    case DocumentJournalKind::Deliveries:
        return {QStringLiteral("JOURNAL DES LIVRAISONS"), QStringLiteral("N° BL"), 60, clientTitle,
            QStringLiteral("CLIENT :"), true, QColor(250, 253, 209)};
    case DocumentJournalKind::Invoices:
        break;
    }
    // Invoices fall through the switch to this design, so every kind returns one.
    return {QStringLiteral("JOURNAL DES FACTURES"), QStringLiteral("N° FAC."), 60, clientTitle,
        QStringLiteral("CLIENT :"), true, QColor(211, 244, 201)};
}

JournalPage::Design pageDesign(const KindDesign &kind)
{
    using enum ColumnAlignment;
    // The seven columns follow the DocumentColumn order, which the rows from documentJournal and
    // the total row in showDocumentJournal index by.
    const QList<ModelColumn> columns{
        {QStringLiteral("Date"), 80, Centre, ColumnKind::Text},
        {kind.numberTitle, kind.numberWidth, Centre, ColumnKind::Text},
        {QStringLiteral(" DESIGNATION DU PRODUIT"), 200, Centre, ColumnKind::Words},
        {QStringLiteral(" Qté"), 60, Right, ColumnKind::Amount},
        {QStringLiteral(" P. U."), 100, Right, ColumnKind::Amount},
        {QStringLiteral(" MONTANT"), 100, Right, ColumnKind::Amount},
        {kind.partnerTitle, 250, Centre, ColumnKind::Words},
    };
    return {kind.title, titleTop, listTop, columns, kind.background, true};
}

// Makes a drop-down placed with its caption. The partner box is always editable, while the family
// box follows the kind and is not editable on the receptions page.
QComboBox *addFilterBox(
    QWidget *page, const QString &caption, const QRect &labelGeometry, const QRect &boxGeometry, bool editable)
{
    auto *box = new QComboBox(page);
    box->setEditable(editable);
    // Return in the box must not add what was typed to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->view()->setMinimumWidth(popupWidth);
    placeWithCaption(box, caption, labelGeometry, boxGeometry);
    // A name chosen from the list reads from its beginning, not its end, in the narrow box.
    if (QLineEdit *edit = box->lineEdit())
        QObject::connect(box, &QComboBox::textActivated, edit, [edit] { edit->setCursorPosition(0); });
    return box;
}

void fillFilter(QComboBox *box, const QStringList &entries)
{
    setEntries(box, entries);
    // Filling picks the first entry; a filter starts with none.
    box->setCurrentIndex(-1);
}

} // namespace

// The base constructor receives only the built Design, so designOf is evaluated again here for the
// captions and the editable flag.
DocumentJournalPage::DocumentJournalPage(DocumentJournalKind kind, QWidget *parent)
    : JournalPage(pageDesign(designOf(kind)), parent)
    , m_kind(kind)
{
    const KindDesign design = designOf(kind);
    // The frame reaches under the list: behind it, so the list keeps its clicks.
    addFrame(this, filterFrame)->lower();
    partnerBox = addFilterBox(this, design.partnerCaption, partnerLabel, partnerField, true);
    familyBox
        = addFilterBox(this, QStringLiteral("Famille de produits:"), familyLabel, familyField, design.familyEditable);
    nameWidgets({{partnerBox, "partnerBox"}, {familyBox, "familyBox"}});

    connect(showButton, &QPushButton::clicked, this, &DocumentJournalPage::showDocumentJournal);
}

void DocumentJournalPage::fillFamilies(const QStringList &families)
{
    fillFilter(familyBox, families);
}

void DocumentJournalPage::fillPartners(const QStringList &names)
{
    fillFilter(partnerBox, names);
}

void DocumentJournalPage::showDocumentJournal()
{
    // The progress returned here is handed to documentJournal, which reports its reading through
    // it.
    const Progress progress = startJournal();
    const JournalPeriod shown = period();
    // A box with no choice gives an empty text, which the filter takes as every family or every
    // partner. A typed partner must equal a stored name exactly.
    const DocumentJournalFilter filter{familyBox->currentText(), partnerBox->currentText()};
    // takeFreedRoom supplies storage freed from the list, which documentJournal empties and
    // refills instead of allocating anew.
    JournalResult<DocumentJournal> result = documentJournal(m_kind, shown, filter, progress, takeFreedRoom());
    // On any refusal or failure nothing else is built or shown.
    if (!reportOutcome(result.outcome()))
        return;

    std::vector<ListRow> &rows = result.journal().lines;
    // The total row starts with one empty cell per column so that the two it fills can be indexed.
    // Only those two cells get their own background.
    ListRow total{QList<ListCell>(DocumentColumn::Count), totalRowBackground, Qt::black, true};
    total.cells[DocumentColumn::UnitPrice] = totalCaption;
    total.cells[DocumentColumn::Amount] = result.journal().total;
    total.cellBackgrounds.resize(DocumentColumn::Count);
    total.cellBackgrounds[DocumentColumn::UnitPrice] = totalFigureBackground;
    total.cellBackgrounds[DocumentColumn::Amount] = totalFigureBackground;
    // Appended after every line of the period, so it is the last row.
    rows.push_back(std::move(total));

    QStringList details{periodLine(shown)};
    // The details name only the filters in use. For example, a partner filter on the deliveries
    // page adds "CLIENT : " followed by the name.
    if (!filter.partner.isEmpty())
        details << designOf(m_kind).partnerCaption + u' ' + filter.partner;
    if (!filter.family.isEmpty())
        details << QStringLiteral("Famille de produits: ") + filter.family;
    showJournal(std::move(rows), details);
}
