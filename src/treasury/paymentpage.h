#pragma once

#include "masterdata/partners.h"
#include "treasury/payments.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStringListModel;
class ReturnKeys;

// Tabs 2 and 3 of the treasury window: payments received from clients or made to suppliers.
// The page reads its fields into the typed values of the payment rules (payments.h), runs the
// rule and shows what it returns.
class PaymentPage : public QWidget {
public:
    // `names` are the partners' names, shared with the statement page of the same kind.
    PaymentPage(PartnerKind kind, QStringListModel *names, QWidget *parent = nullptr);

    // Return: date -> name -> amount -> mode -> observations -> save.
    void registerReturnKeys(ReturnKeys &keys);

    PartnerKind kind() const { return m_kind; }
    PaymentEntry entry() const;

    // The payment numbers, and "ESPECE" in the mode field.
    void fillLists();
    // What the lists, the buttons and Return start.
    void showPayment();
    void showChosenPartner();
    void chooseMode();
    void newPayment();
    void saveShownPayment();
    void deleteShownPayment();
    void refreshBalance();
    // "Imprimer": the receipt of the payment as stored under the number shown.
    void printReceipt();

    // Run when a payment was written or deleted: the cash and bank positions moved.
    std::function<void()> moneyMoved;

    QLabel *titleLabel;
    QComboBox *numberBox; // "VERSEMENT N°"
    QDateEdit *dateEdit; // "Date de versement:"
    QComboBox *nameBox; // "Client:" or "Fournisseur:"
    QLineEdit *addressEdit;
    QLineEdit *telephoneEdit;
    QLineEdit *amountEdit; // "Montant versé:"
    QLineEdit *modeEdit; // "Mode de versement:"
    QComboBox *modeList; // ESPECE, CHEQUE N°, VIREMENT N°
    QLineEdit *observationsEdit;
    QLineEdit *initialBalanceEdit; // "SOLDE INITIAL:"
    QLabel *balanceLabel; // "NOUVEAU SOLDE:"
    QPushButton *refreshButton; // "Actualiser le solde client"
    QPushButton *printButton;
    QPushButton *deleteButton;
    QPushButton *newButton;
    QPushButton *validateButton;

private:
    void buildEntry();
    void buildBalance();
    void connectControls();
    void clearPage();
    void showPartner(const Partner &partner);

    PartnerKind m_kind;
    QStringListModel *m_names;
};
