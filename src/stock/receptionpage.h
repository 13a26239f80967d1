#pragma once

#include "documents/currentvalues.h"
#include "stock/receptions.h"

#include <QWidget>

class DocumentEntry;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class ReturnKeys;

// Tab 0 of the stock window: the reception form (bon de réception). The page lays out its
// controls, reads them into the typed values of the reception rules (receptions.h), runs the
// rule, and shows what it returns; the keyboard entry shared by the document tabs
// (DocumentEntry) drives the type-ahead, the lists and the Return chain.
class ReceptionPage : public QWidget {
public:
    explicit ReceptionPage(CurrentValues &values, QWidget *parent = nullptr);

    // Return on tab 0: the entry chain ending in adding the line, and the totals on
    // "FRAIS ET TAXES :" and "REMISE :".
    void registerReturnKeys(ReturnKeys &keys);

    CurrentValues &values() { return m_values; }

    // What the buttons, the number list and the Return key start.
    void addLine();
    void saveShownReception();
    void showTotals();
    void deleteLine();
    void cancelShownReception();
    void showReception();
    void clearReceptionTab();
    void newReceptionNumber();
    void showSupplierBalance(const std::optional<Partner> &shownSupplier = std::nullopt);
    // "Imprimer": the reception note of the shown reception.
    void printShownReception();
    // "Stock disponible" and " P. M. P." of a product (both emptied for an unknown one).
    void showProductFigures(qint64 productCode);

    ReceptionHeader header() const;
    ReceptionLineEntry lineEntry() const;

    QLabel *titleLabel;
    QComboBox *numberBox; // "N° DE BON:"
    QDateEdit *dateEdit;
    QLineEdit *supplierEdit;
    QLineEdit *familyEdit;
    QLineEdit *referenceEdit;
    QLineEdit *designationEdit;
    QComboBox *unitBox; // "U. M. :"
    QLineEdit *quantityEdit;
    QLineEdit *unitPriceEdit;
    QTreeWidget *selectionList;

    QPushButton *printButton;
    QPushButton *cancelReceptionButton;
    QPushButton *deleteLineButton;
    QPushButton *newReceptionButton;
    QPushButton *validateButton;

    QTreeWidget *linesList;

    QLineEdit *paymentModeEdit; // "Mode de payement:"
    QRadioButton *cashOption;
    QRadioButton *chequeOption;
    QRadioButton *transferOption;
    QRadioButton *onAccountOption;

    QLineEdit *balanceEdit; // "Nouveau solde"
    QLineEdit *truckEdit; // "Camion"
    QLineEdit *driverEdit; // "Chauffeur"
    QLineEdit *registrationEdit; // "Matricule"
    QLabel *stockLabel; // "Stock disponible"
    QLabel *purchasePriceLabel; // " P. M. P."

    QLineEdit *totalHtEdit; // "TOTAL HT :"
    QLineEdit *costsEdit; // "FRAIS ET TAXES :"
    QLineEdit *discountEdit; // "REMISE :"
    QLineEdit *totalTtcEdit; // "TOTAL TTC :"
    QPushButton *saveButton; // "ENREGISTRER LE BON DE RECEPTION"

private:
    void buildHeader();
    void buildButtonsAndLines();
    void buildSidePanel();
    void buildTotals();
    void connectEntry();
    void connectButtons();
    void showChosenProductFigures();
    void showStoredTotals(const ReceptionTotals &totals);
    void clearReceptionBody();
    void showLine(const ReceptionLine &line);
    void clearProductFigures();
    void clearEntryLine();

    CurrentValues &m_values;
    DocumentEntry *m_entry = nullptr;
    // What the selection list offered when a row of it was chosen.
    QString m_offered;
};
