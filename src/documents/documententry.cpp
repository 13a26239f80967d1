/*
 * Drives the entry fields of one document tab and shares what is typed and chosen with the window
 * through CurrentValues. Typing in the partner, family, reference or designation field, or moving
 * the focus in or out of it, refills the selection list with proposals. Clicking a proposal, or
 * pressing Return on it, fills the matching fields and moves the focus on. A line clicked in the
 * lines list is loaded back into the fields. Return keys step from field to field and, on the last
 * one, call the tab's addLine callback. m_choosing and m_showingStored stop proposals while they
 * are set.
 */
#include "documents/documententry.h"

#include "common/conversions.h"
#include "common/forms.h"
#include "common/returnkeys.h"
#include "common/widgets.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTreeWidget>

namespace {

const QString dateFormat = QStringLiteral("dd/MM/yyyy");

void setText(QLineEdit *field, const QString &text)
{
    if (field)
        field->setText(text);
}

} // namespace

// The unit field may be a drop-down or a line edit; any other widget, or null, gives an empty
// text.
QString unitText(const QWidget *unitEdit)
{
    if (const auto *box = qobject_cast<const QComboBox *>(unitEdit))
        return box->currentText();
    if (const auto *edit = qobject_cast<const QLineEdit *>(unitEdit))
        return edit->text();
    return {};
}

// On a drop-down this sets the editable text without choosing an entry; other widgets are left
// alone.
void setUnitText(QWidget *unitEdit, const QString &text)
{
    if (auto *box = qobject_cast<QComboBox *>(unitEdit))
        box->setEditText(text);
    else if (auto *edit = qobject_cast<QLineEdit *>(unitEdit))
        edit->setText(text);
}

DocumentEntry::DocumentEntry(const DocumentFields &fields, CurrentValues &values, QObject *parent)
    : QObject(parent)
    , m_fields(fields)
    , m_values(values)
    , m_selectionList(fields.selectionList)
{
    // Each of the four lookup fields the tab has offers proposals on every text change. Through
    // this object's event filter, it also offers them when it gains or loses the focus.
    for (QLineEdit *field :
        {m_fields.partnerEdit, m_fields.familyEdit, m_fields.referenceEdit, m_fields.designationEdit}) {
        if (!field)
            continue;
        connect(field, &QLineEdit::textChanged, this, [this, field] { offerMatches(field); });
        field->installEventFilter(this);
    }
    if (m_fields.selectionList)
        connect(m_fields.selectionList, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *row) { chooseSelection(row); });
    if (m_fields.linesList)
        connect(m_fields.linesList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *row) { chooseLine(row); });
    for (int i = 0; i < m_fields.paymentOptions.size(); ++i)
        connect(m_fields.paymentOptions[i], &QRadioButton::clicked, this, [this, i] { choosePaymentOption(i); });
    if (QComboBox *box = m_fields.numberBox) {
        activateOnlyOnChoice(box);
        // Only a choice from the number box's list shows a document; an empty text, or a tab
        // without a showDocument callback, does nothing.
        connect(box, &QComboBox::activated, this, [this, box](int index) {
            if (index >= 0 && !box->currentText().isEmpty() && m_fields.showDocument)
                m_fields.showDocument();
        });
    }
    // The unit last typed or picked on any tab is the one a product created without a unit field
    // of its own gets (the BRS tab).
    if (auto *edit = qobject_cast<QLineEdit *>(m_fields.unitEdit))
        connect(edit, &QLineEdit::textEdited, this, [this](const QString &text) { m_values.unit = text; });
    if (auto *box = qobject_cast<QComboBox *>(m_fields.unitEdit)) {
        if (box->lineEdit())
            connect(
                box->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) { m_values.unit = text; });
        connect(box, &QComboBox::textActivated, this, [this](const QString &text) { m_values.unit = text; });
    }
    // The shared date text follows every change of the date field, with day and month written as
    // two digits each.
    if (m_fields.dateEdit) {
        connect(m_fields.dateEdit, &QDateEdit::dateChanged, this,
            [this](const QDate &date) { m_values.dateText = date.toString(dateFormat); });
    }
}

void DocumentEntry::registerReturnKeys(ReturnKeys &keys)
{
    const DocumentFields &f = m_fields;
    // A number typed into the box loads nothing: only a choice from its list does.
    if (f.numberBox)
        keys.onReturn(f.numberBox, [] {});
    // Return in the partner field first takes the typed client, when this tab fills client
    // details, then moves to the designation.
    if (f.partnerEdit)
        keys.onReturn(f.partnerEdit, [this] {
            takeTypedClient();
            goTo(m_fields.designationEdit);
        });
    keys.onReturn(f.familyEdit, [this] { goTo(m_fields.referenceEdit); });
    // The typed reference is stored as it is, without a lookup.
    keys.onReturn(f.referenceEdit, [this] {
        m_values.reference = m_fields.referenceEdit->text();
        goTo(m_fields.designationEdit);
    });
    // When the product is found, family, reference and unit are filled. The focus then goes to the
    // unit, or straight to the quantity on a tab without a unit field.
    keys.onReturn(f.designationEdit, [this] {
        findProductByDesignation();
        goTo(m_fields.unitEdit ? m_fields.unitEdit : m_fields.quantityEdit);
    });
    if (f.unitEdit)
        keys.onReturn(f.unitEdit, [this] { goTo(m_fields.quantityEdit); });
    // A regularisation line ends with observations instead of a price. Return there copies only
    // the quantity into the current values, then adds the line.
    if (isRegularisation()) {
        keys.chain({f.quantityEdit, f.exitQuantityEdit, f.observationsEdit});
        keys.onReturn(f.observationsEdit, [this] {
            m_values.quantity = m_fields.quantityEdit->text();
            if (m_fields.addLine)
                m_fields.addLine();
        });
    } else {
        // On other tabs, Return on the unit price copies the quantity and price as typed, then
        // adds the line.
        keys.chain({f.quantityEdit, f.unitPriceEdit});
        keys.onReturn(f.unitPriceEdit, [this] {
            m_values.quantity = m_fields.quantityEdit->text();
            m_values.unitPrice = m_fields.unitPriceEdit->text();
            if (m_fields.addLine)
                m_fields.addLine();
        });
    }
    // Keyboard users choose a row of either list with Return.
    if (f.selectionList)
        keys.onReturn(f.selectionList, [this] { chooseSelection(m_fields.selectionList->currentItem()); });
    if (f.linesList)
        keys.onReturn(f.linesList, [this] { chooseLine(m_fields.linesList->currentItem()); });
}

bool DocumentEntry::eventFilter(QObject *watched, QEvent *event)
{
    // Both focus in and focus out offer proposals; showSelection skips the refill when the list
    // already holds the same rows. Leaving the partner field also takes the typed client.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // A field losing the focus while it is destroyed is no longer a QLineEdit here.
        if (auto *field = qobject_cast<QLineEdit *>(watched)) {
            offerMatches(field);
            if (event->type() == QEvent::FocusOut && field == m_fields.partnerEdit)
                takeTypedClient();
        }
    }
    return QObject::eventFilter(watched, event);
}

void DocumentEntry::offerMatches(QLineEdit *field)
{
    // Matching uses the upper-cased text. An empty field, a tab without a selection list, or
    // fields being set by code offer nothing and leave the list as it is.
    const QString typed = field->text().toUpper();
    if (typed.isEmpty() || !m_selectionList || m_choosing || m_showingStored)
        return;
    // The partner field proposes suppliers or clients according to the tab's partner kind. The
    // mode recorded with the rows tells a later choice which fields to fill.
    if (field == m_fields.partnerEdit) {
        offerRows(proposePartnerNames(m_fields.partner, typed),
            m_fields.partner == PartnerKind::Supplier ? LookupMode::supplier : LookupMode::client);
    } else if (field == m_fields.familyEdit) {
        offerTexts(proposeFamilies(typed), LookupMode::family);
    } else if (field == m_fields.referenceEdit) {
        offerTexts(proposeReferences(typed), LookupMode::reference);
    } else if (field == m_fields.designationEdit) {
        offerRows(proposeDesignations(typed), LookupMode::product);
    }
}

// A list that could not be read is left as it was: the failure has been reported.
void DocumentEntry::offerRows(const std::optional<QList<Proposal>> &rows, const QString &mode)
{
    if (!rows)
        return;
    // Each proposal's code becomes the first column, as decimal text.
    QList<QStringList> shown;
    shown.reserve(rows->size());
    for (const Proposal &row : *rows)
        shown << selectionRow(QString::number(row.code), row.text);
    showSelection(shown, mode);
}

// Families and references come with no code.
void DocumentEntry::offerTexts(const std::optional<QStringList> &texts, const QString &mode)
{
    if (!texts)
        return;
    QList<QStringList> shown;
    shown.reserve(texts->size());
    for (const QString &text : *texts)
        shown << selectionRow(QString(), text);
    showSelection(shown, mode);
}

QStringList DocumentEntry::selectionRow(const QString &code, const QString &text) const
{
    // A one-column list puts the text first and leaves the second column empty, so the code is not
    // kept. chooseSelection then reads column 0, and products are found again by designation.
    return m_fields.oneColumnSelection ? QStringList{text, QString()} : QStringList{code, text};
}

// The list is filled in one step, and only when what it offers changed: a field gaining or
// losing the focus offers what the list already shows.
void DocumentEntry::showSelection(const QList<QStringList> &rows, const QString &mode)
{
    // The mode is set before the early return because two fields can offer the same rows, and a
    // choice must follow the field used last.
    m_values.lookupMode = mode;
    // The item count is checked because chooseSelection clears the list but not m_shownSelection.
    // Without this check, the same proposals could not be shown again after a choice.
    if (rows == m_shownSelection && m_selectionList->topLevelItemCount() == rows.size())
        return;
    m_selectionList->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const QStringList &row : rows)
        items << new QTreeWidgetItem(row);
    m_selectionList->addTopLevelItems(items);
    m_shownSelection = rows;
}

void DocumentEntry::chooseSelection(QTreeWidgetItem *row)
{
    if (!row)
        return;
    // Copied first: the fields it fills would refill the list and delete the row. The list ends
    // empty whatever they offer, so they offer nothing meanwhile; the field the input goes to
    // next offers as usual.
    const QString code = m_fields.oneColumnSelection ? QString() : row->text(0);
    const QString text = row->text(m_fields.oneColumnSelection ? 0 : 1);
    const QString mode = m_values.lookupMode;
    QWidget *next = nullptr;
    {
        // The rollback resets m_choosing when the block ends, before goTo runs, so the next field
        // offers proposals as usual.
        const QScopedValueRollback choosing(m_choosing, true);
        if (mode == LookupMode::supplier || mode == LookupMode::client) {
            next = choosePartner(code, text);
        } else if (mode == LookupMode::product) {
            next = chooseProduct(code, text);
        } else if (mode == LookupMode::family) {
            m_values.family = text;
            m_values.productCode.clear();
            m_fields.familyEdit->setText(text);
            next = m_fields.referenceEdit;
        } else if (mode == LookupMode::reference) {
            m_values.reference = text;
            m_values.productCode.clear();
            m_fields.referenceEdit->setText(text);
            next = m_fields.designationEdit;
        }
        // A mode with no branch, such as an empty one, leaves next null: the list keeps its rows
        // and the focus stays where it is.
        if (next)
            m_selectionList->clear();
    }
    goTo(next);
}

QWidget *DocumentEntry::choosePartner(const QString &code, const QString &name)
{
    if (!m_fields.partnerEdit)
        return nullptr;
    // In a two-column list the code comes from the row. In a one-column list it is empty until
    // showClientDetails finds the client.
    m_values.partnerName = name;
    m_values.partnerCode = code;
    m_fields.partnerEdit->setText(name);
    if (fillsClientDetails())
        showClientDetails(name);
    return m_fields.designationEdit;
}

bool DocumentEntry::fillsClientDetails() const
{
    // Client details are filled only on client tabs that have a one-column list and an address
    // field.
    return m_fields.partner == PartnerKind::Client && m_fields.oneColumnSelection && m_fields.addressEdit;
}

// Runs on Return and when the partner field loses the focus. A name already shown, or one that is
// found, stops here. An unknown name empties address, RC, MF, article and NIS, but only if some
// client's details were showing.
void DocumentEntry::takeTypedClient()
{
    if (!fillsClientDetails() || m_choosing || !m_fields.partnerEdit)
        return;
    const QString name = m_fields.partnerEdit->text();
    if (name.isEmpty() || name == m_detailsShownFor || showClientDetails(name))
        return;
    if (m_detailsShownFor.isEmpty())
        return;
    for (QLineEdit *field :
        {m_fields.addressEdit, m_fields.rcEdit, m_fields.mfEdit, m_fields.articleEdit, m_fields.nisEdit})
        setText(field, QString());
    m_detailsShownFor.clear();
}

bool DocumentEntry::showClientDetails(const QString &name)
{
    // A missing client and a failed read both return false and change nothing.
    const Lookup<Partner> client = findPartnerByName(PartnerKind::Client, name);
    if (!client.isFound())
        return false;
    // The name is remembered as stored, so takeTypedClient skips the lookup only when the field
    // holds exactly this text.
    m_detailsShownFor = client->name;
    m_values.partnerCode = QString::number(client->code);
    m_values.partnerName = client->name;
    m_values.partnerAddress = client->address;
    m_values.partnerTelephone = client->telephone;
    m_values.partnerRc = client->rc;
    m_values.partnerMf = client->mf;
    m_values.partnerArticle = client->article;
    m_values.partnerNis = client->nis;
    m_values.partnerInitialBalance = QString::number(client->initialBalance);
    setText(m_fields.addressEdit, m_values.partnerAddress);
    setText(m_fields.rcEdit, m_values.partnerRc);
    setText(m_fields.mfEdit, m_values.partnerMf);
    setText(m_fields.articleEdit, m_values.partnerArticle);
    setText(m_fields.nisEdit, m_values.partnerNis);
    return true;
}

QWidget *DocumentEntry::chooseProduct(const QString &code, const QString &designation)
{
    m_values.designation = designation;
    if (!m_fields.oneColumnSelection)
        m_values.productCode = code;
    m_fields.designationEdit->setText(designation);
    // One-column lists carry no code, so the product is found again by its designation; otherwise
    // it is found by the row's code.
    const Lookup<Product> product = m_fields.oneColumnSelection ? ::findProductByDesignation(designation)
                                                                : findProductByCode(toInteger(m_values.productCode));
    if (product.isFound()) {
        showProduct(product.value(), true);
        if (m_fields.unitPriceEdit) {
            // The wholesale price is kept in the current values as the number's text and shown in
            // the field through insertDecimalPoint.
            m_values.unitPrice = QString::number(product->wholesalePrice);
            m_fields.unitPriceEdit->setText(insertDecimalPoint(m_values.unitPrice));
        }
    }
    // The focus goes to the quantity even when no product matched.
    return m_fields.quantityEdit;
}

// Family, reference and unit of a product into the current values and the fields; a chosen
// proposal shows reference and unit in capitals, as the proposals are.
void DocumentEntry::showProduct(const Product &product, bool capitals)
{
    m_values.family = product.family;
    m_values.reference = capitals ? product.reference.toUpper() : product.reference;
    m_fields.familyEdit->setText(m_values.family);
    m_fields.referenceEdit->setText(m_values.reference);
    if (m_fields.unitEdit) {
        m_values.unit = capitals ? product.unit.toUpper() : product.unit;
        setUnitText(m_fields.unitEdit, m_values.unit);
    }
}

void DocumentEntry::findProductByDesignation()
{
    m_values.designation = m_fields.designationEdit->text();
    const Lookup<Product> product = ::findProductByDesignation(m_values.designation);
    if (product.isFound())
        showProduct(product.value(), false);
}

std::optional<qint64> DocumentEntry::productToDelete() const
{
    constexpr int codeColumn = 0;
    constexpr int designationColumn = 1;
    const QTreeWidgetItem *chosen = m_fields.linesList ? m_fields.linesList->currentItem() : nullptr;
    // A selected line whose designation matches the field gives its own code. Otherwise the
    // product is looked up by designation, giving 0 when none matches and no value when the read
    // failed.
    if (chosen && chosen->text(designationColumn) == m_fields.designationEdit->text())
        return chosen->text(codeColumn).toLongLong();
    const Lookup<Product> product = ::findProductByDesignation(m_fields.designationEdit->text());
    if (product.isFailed())
        return std::nullopt;
    return product.isFound() ? product->code : 0;
}

void DocumentEntry::chooseLine(QTreeWidgetItem *row)
{
    if (!row)
        return;
    // Missing columns read as empty, so a shorter row still fills what it has.
    const QStringList columns = [row] {
        QStringList texts;
        for (int i = 0; i < row->columnCount(); ++i)
            texts << row->text(i);
        return texts;
    }();
    const auto column = [&columns](int i) { return i < columns.size() ? columns[i] : QString(); };
    m_values.productCode = column(0);
    m_values.designation = column(1);
    // Regularisation rows hold code, designation, quantity, exit quantity and observations. Other
    // rows hold code, designation, unit, quantity, unit price and amount.
    if (!isRegularisation()) {
        m_values.unit = column(2);
        m_values.quantity = column(3);
        m_values.unitPrice = column(4);
        m_values.amount = column(5);
    }
    const Lookup<Product> product = findProductByCode(toInteger(m_values.productCode));
    // With an unknown code, the current values keep the row's texts but no field changes.
    if (!product.isFound())
        return;
    m_values.family = product->family;
    m_values.reference = product->reference;
    // The stored designation replaces the one shown in the row.
    m_values.designation = product->designation;
    m_fields.familyEdit->setText(m_values.family);
    m_fields.referenceEdit->setText(m_values.reference);
    m_fields.designationEdit->setText(m_values.designation);
    if (isRegularisation()) {
        m_fields.quantityEdit->setText(column(2));
        m_fields.exitQuantityEdit->setText(column(3));
        m_fields.observationsEdit->setText(column(4));
        return;
    }
    setUnitText(m_fields.unitEdit, m_values.unit);
    m_fields.quantityEdit->setText(m_values.quantity);
    setText(m_fields.unitPriceEdit, m_values.unitPrice);
    setText(m_fields.amountEdit, m_values.amount);
}

void DocumentEntry::choosePaymentOption(int index)
{
    // The option's index picks its text in paymentModeTexts; an index out of range, or a tab
    // without a payment field, does nothing.
    if (index < 0 || index >= paymentModeTexts.size() || !m_fields.paymentModeEdit)
        return;
    m_values.paymentMode = paymentModeTexts[index];
    m_fields.paymentModeEdit->setText(m_values.paymentMode);
    if (m_fields.afterPaymentOption)
        m_fields.afterPaymentOption();
}

void DocumentEntry::goTo(QWidget *field)
{
    if (field)
        focusField(field);
}

DocumentLineEntry DocumentEntry::typedLine() const
{
    // Quantity and unit price go through parseAmount; the other fields are taken as typed.
    return {m_fields.familyEdit->text(), m_fields.referenceEdit->text(), m_fields.designationEdit->text(),
        unitText(m_fields.unitEdit), parseAmount(m_fields.quantityEdit->text()),
        parseAmount(m_fields.unitPriceEdit->text())};
}
