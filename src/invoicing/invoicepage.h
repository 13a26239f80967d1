#pragma once

#include "documents/currentvalues.h"
#include "documents/documententry.h"
#include "invoicing/invoices.h"
#include "invoicing/invoicetotals.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class ReturnKeys;

// Tab 2 sales invoices (facv) and tab 3 proforma invoices (facp) share one layout and one set of
// operations. The page reads its fields into the typed values of the invoice rules
// (invoices.h), runs the rule for its kind, and shows what it returns; the keyboard entry
// shared by the document tabs (DocumentEntry) drives the type-ahead, the lists and the Return
// chain.
class InvoicePage : public QWidget {
public:
    InvoicePage(InvoiceKind kind, CurrentValues &values, QWidget *parent = nullptr);

    // Return on the tab: the entry chain ending in adding the line, and the totals on
    // "Taux TVA=".
    void registerReturnKeys(ReturnKeys &keys);
    InvoiceKind kind() const { return m_kind; }

    // What the buttons, the number list, the options and the Return key start.
    void showInvoice(); // a number chosen from the "N° Facture:" list
    void newInvoiceNumber(); // "Nouvelle facture"
    void addLine(); // "Valider", Return in "Prix unitaire:"
    void saveShownInvoice(); // "ENREGISTRER LA FACTURE"
    void deleteLine(); // "Supprimer"
    // "Annuler la facture": cancels a sales invoice, deletes a proforma, after asking.
    void cancelShownInvoice();
    void restoreShownInvoice(); // "RECUPERER CETTE FACTURE"
    void computeInvoiceTotals(); // a payment-mode option, Return in "Taux TVA="
    void printShownInvoice(); // "Imprimer"
    void clearInvoiceTab();
    void clearInvoiceBody();
    void clearInvoiceLineEntry();
    // Sales invoices only: a cancelled invoice cannot be edited until it is restored.
    void lockInvoiceTab();
    void unlockInvoiceTab();

    InvoiceHeader header() const;
    InvoiceLineEntry lineEntry() const;

    QLabel *titleLabel;
    // Sales invoices only ("CETTE FACTURE EST ANNULEE" and "RECUPERER CETTE FACTURE"); nullptr
    // on the proforma tab.
    QLabel *cancelledLabel = nullptr;
    QPushButton *restoreInvoiceButton = nullptr;
    QComboBox *numberBox;
    QDateEdit *dateEdit;
    QLineEdit *clientEdit;
    QLineEdit *familyEdit;
    QLineEdit *referenceEdit;
    QLineEdit *designationEdit;
    QTreeWidget *selectionList;
    QLineEdit *unitEdit;
    QLineEdit *quantityEdit;
    QLineEdit *unitPriceEdit;
    QLineEdit *amountEdit;
    QGroupBox *clientBox;
    QLineEdit *addressEdit;
    QLineEdit *rcEdit;
    QLineEdit *mfEdit;
    QLineEdit *articleEdit;
    QLineEdit *nisEdit;
    QPushButton *printButton;
    QPushButton *cancelInvoiceButton;
    QPushButton *deleteButton;
    QPushButton *newInvoiceButton;
    QPushButton *validateButton;
    QTreeWidget *linesList;
    QLineEdit *paymentModeEdit;
    QRadioButton *cashOption;
    QRadioButton *chequeOption;
    QRadioButton *transferOption;
    QRadioButton *onAccountOption;
    QLineEdit *vatRateEdit;
    QLabel *totalHtLabel;
    QLabel *vatLabel;
    QLabel *stampLabel;
    QLabel *totalTtcLabel;
    // The total to pay in words, as the printed invoice states it.
    QLabel *wordsLabel;
    QPushButton *saveInvoiceButton;
    DocumentEntry *entry;

private:
    void buildHeader();
    void buildEntryLine();
    void buildPayment();
    void buildTotals();
    void connectEntry();
    void connectButtons();
    void showStored(const Invoice &invoice);
    void showTotals(const InvoiceTotals &totals);
    void clearTotals();
    void showLine(const InvoiceLine &line);
    void checkPaymentOption(const QString &mode);
    // Sales invoices: the cancelled mark, the two buttons and the lock follow the state.
    void showCancelled(bool cancelled);
    // The code of the product "Supprimer" acts on; nothing when its lookup failed (reported).
    std::optional<qint64> productToDelete();
    QList<QWidget *> lockedWidgets() const;

    InvoiceKind m_kind;
    CurrentValues &m_values;
};
