#pragma once

#include "documents/currentvalues.h"
#include "documents/lineentry.h"
#include "masterdata/catalogue.h"
#include "masterdata/partners.h"
#include "masterdata/products.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTreeWidget>

#include <functional>
#include <initializer_list>
#include <utility>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidgetItem;
class QWidget;
class ReturnKeys;

// The keyboard entry shared by the five document tabs of the stock window: type-ahead in the
// partner and product fields, choosing in the selection list, the Return chain ending in the
// tab's add-line operation, choosing a line of the lines list and the payment-mode options.
// A page fills a DocumentFields with its own widgets, leaves absent ones nullptr, and builds
// one DocumentEntry on it; the entry reads and writes the window's CurrentValues. Every tab has
// the family, reference, designation and quantity fields and the selection list.

// Texts the payment-mode options write, in the order of DocumentFields::paymentOptions.
inline const QStringList paymentModeTexts{
    QStringLiteral("ESPECE"), QStringLiteral("Chèque n°"), QStringLiteral("Virement n°"), QStringLiteral("A TERME")};

// lookupMode values: what the selection list currently offers.
namespace LookupMode {
inline const QString supplier = QStringLiteral("FOUR");
inline const QString client = QStringLiteral("CLIENT");
inline const QString product = QStringLiteral("PROD");
inline const QString family = QStringLiteral("FAM");
inline const QString reference = QStringLiteral("REF");
} // namespace LookupMode

struct DocumentFields {
    // "N° DE BON:", "N° BL:", "N° Facture:", "N° BRS:"; choosing an entry of its list (not
    // typing, nor Return) runs showDocument.
    QComboBox *numberBox = nullptr;
    std::function<void()> showDocument;
    // "Date:": each change is copied to the current date text.
    QDateEdit *dateEdit = nullptr;

    // "Fournisseur:" (Supplier) or "Client:" (Client); nullptr on the BRS tab.
    QLineEdit *partnerEdit = nullptr;
    PartnerKind partner = PartnerKind::Client;
    // Invoice tabs: filled from fclient when a client is chosen in the selection list.
    QLineEdit *addressEdit = nullptr;
    QLineEdit *rcEdit = nullptr;
    QLineEdit *mfEdit = nullptr;
    QLineEdit *articleEdit = nullptr;
    QLineEdit *nisEdit = nullptr;

    QLineEdit *familyEdit = nullptr;
    QLineEdit *referenceEdit = nullptr;
    QLineEdit *designationEdit = nullptr;
    // "U. M. :" (editable QComboBox on receptions) or "UM:" (QLineEdit); nullptr on the BRS tab.
    QWidget *unitEdit = nullptr;
    // "Quantité:", or "Quantité entrée:" on the BRS tab.
    QLineEdit *quantityEdit = nullptr;
    // "Prix unitaire:" and "Montant:"; nullptr where the tab has none.
    QLineEdit *unitPriceEdit = nullptr;
    QLineEdit *amountEdit = nullptr;
    // BRS tab only: "Quantité sortie:" and "Observations:" (Return there adds the line).
    QLineEdit *exitQuantityEdit = nullptr;
    QLineEdit *observationsEdit = nullptr;

    // Two columns (code, text) on receptions, deliveries and BRS; one visible column on the
    // invoice tabs (oneColumnSelection), where choosing a product looks it up by designation.
    QTreeWidget *selectionList = nullptr;
    bool oneColumnSelection = false;
    // Columns code, designation, unit, quantity, unit price, amount; on the BRS tab code,
    // designation, entry, exit, observations.
    QTreeWidget *linesList = nullptr;

    // The payment-mode text field and its options in the order ESPECE, CHEQUE, VIREMENT, A TERME.
    QLineEdit *paymentModeEdit = nullptr;
    QList<QRadioButton *> paymentOptions;
    // Run after an option has written its text (the invoice tabs recompute their totals).
    std::function<void()> afterPaymentOption;

    // Return in "Prix unitaire:" (or "Observations:" on the BRS tab), after the quantity and unit
    // price were copied to the current values: addReceptionLine, addDeliveryLine...
    std::function<void()> addLine;
};

class DocumentEntry : public QObject {
public:
    // Connects the type-ahead, the lists, the options, the number box and the date field.
    DocumentEntry(const DocumentFields &fields, CurrentValues &values, QObject *parent = nullptr);

    // The Return chain: partner -> designation; family -> reference -> designation -> unit ->
    // quantity -> unit price -> addLine (BRS: designation -> entry -> exit -> observations ->
    // addLine). Return in the number box does nothing; in a list it chooses the current row.
    // A page registers its other fields ("FRAIS ET TAXES :", "Taux TVA="...) itself.
    void registerReturnKeys(ReturnKeys &keys);

    const DocumentFields &fields() const { return m_fields; }

    // The product line as typed in the family, reference, designation, unit, quantity and unit
    // price fields.
    DocumentLineEntry typedLine() const;

    // Refills the selection list from the text of a partner or product field (empty: nothing).
    void offerMatches(QLineEdit *field);
    // While a stored document fills the fields, they offer nothing: the list answers typing.
    void setShowingStored(bool showing) { m_showingStored = showing; }
    // Acts on the chosen row of the selection list according to lookupMode.
    void chooseSelection(QTreeWidgetItem *row);
    // Brings a row of the lines list back into the entry fields.
    void chooseLine(QTreeWidgetItem *row);
    // Writes the text of option `index` (see paymentModeTexts) into the payment-mode field.
    void choosePaymentOption(int index);
    // Return in "Désignation:": looks the typed designation up and shows its family,
    // reference and unit.
    void findProductByDesignation();
    // Invoice tabs: the client whose stored details the five detail fields were filled from
    // (chosen, typed in full or shown with its invoice), perhaps edited since; empty when they
    // were typed by hand. A save replaces a known client's details only with its own.
    const QString &clientDetailsShownFor() const { return m_detailsShownFor; }
    void setClientDetailsShownFor(const QString &name) { m_detailsShownFor = name; }
    // The code of the product a "Supprimer" button acts on: the line chosen in the lines list
    // while the designation shown is still its own, else the product named in "Désignation:"
    // (0 when there is none); nothing when its lookup failed (already reported).
    std::optional<qint64> productToDelete() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isRegularisation() const { return m_fields.observationsEdit != nullptr; }
    void offerRows(const std::optional<QList<Proposal>> &rows, const QString &mode);
    void offerTexts(const std::optional<QStringList> &texts, const QString &mode);
    QStringList selectionRow(const QString &code, const QString &text) const;
    void showSelection(const QList<QStringList> &rows, const QString &mode);
    void showProduct(const Product &product, bool capitals);
    // Each fills the fields and gives the field the input goes to next.
    QWidget *choosePartner(const QString &code, const QString &name);
    QWidget *chooseProduct(const QString &code, const QString &designation);
    bool fillsClientDetails() const;
    // Fills the details of a known client; returns whether it was one.
    bool showClientDetails(const QString &name);
    // The name in "Client:" as typed in full: a known client's details as choosing it gives them;
    // another client's details are not left standing for a new one.
    void takeTypedClient();
    void goTo(QWidget *field);

    DocumentFields m_fields;
    CurrentValues &m_values;
    // Guarded: a field may lose the focus while the window's widgets are being destroyed.
    QPointer<QTreeWidget> m_selectionList;
    // True while a chosen row fills the fields.
    bool m_choosing = false;
    bool m_showingStored = false;
    // What the selection list was last filled with.
    QList<QStringList> m_shownSelection;
    QString m_detailsShownFor;
};

// The text of a unit field, whichever kind it is.
QString unitText(const QWidget *unitEdit);
void setUnitText(QWidget *unitEdit, const QString &text);
