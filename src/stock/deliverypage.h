#pragma once

#include "documents/currentvalues.h"
#include "stock/deliveries.h"

#include <QWidget>

class DocumentEntry;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class ReturnKeys;

// Tab 1 " LIVRAISON ": the delivery note (bon de livraison). The page lays out its controls,
// reads them into the typed values of the delivery rules (deliveries.h), runs the rule and
// shows what it returns; the keyboard entry shared by the document tabs (DocumentEntry) drives
// the type-ahead, the lists and the Return chain.
class DeliveryPage : public QWidget {
public:
    explicit DeliveryPage(CurrentValues &values, QWidget *parent = nullptr);

    // Return on tab 1: the entry chain ending in adding the line.
    void registerReturnKeys(ReturnKeys &keys);

    CurrentValues &values() { return m_values; }

    // What the buttons, the number list and the Return key start.
    void addLine();
    void showDeliveryTotal();
    void deleteLine();
    void cancelShownDelivery();
    void showDelivery();
    void clearDeliveryTab();
    // "Nouvelle livraison": an empty tab under the next delivery number, input in "Client:".
    void newDeliveryNumber();
    // "Imprimer": the delivery note of the shown delivery.
    void printShownDelivery();

    DeliveryHeader header() const;
    DeliveryLineEntry lineEntry() const;

    QLabel *titleLabel;
    QComboBox *numberBox; // "N° BL:"
    QDateEdit *dateEdit;
    QLineEdit *clientEdit;
    QLineEdit *familyEdit;
    QLineEdit *referenceEdit;
    QLineEdit *designationEdit;
    QTreeWidget *selectionList;
    QLineEdit *unitEdit; // "UM:"
    QLineEdit *quantityEdit;
    QLineEdit *unitPriceEdit;
    QLineEdit *amountEdit;
    QPushButton *printButton;
    QPushButton *cancelDeliveryButton;
    QPushButton *deleteLineButton;
    QPushButton *newDeliveryButton;
    QPushButton *validateButton;
    QTreeWidget *linesList;
    QLineEdit *truckEdit; // "Camion"
    QLineEdit *driverEdit; // "Chauffeur"
    QLineEdit *registrationEdit; // "Matricule"
    QLabel *totalLabel; // "TOTAL HT :"
    DocumentEntry *entry;

private:
    void buildForm();
    void connectEntry();
    void showTotal(qint64 total);
    void showLine(const DeliveryLine &line);
    void clearEntryLine();

    CurrentValues &m_values;
};
