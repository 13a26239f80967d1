#pragma once

#include "treasury/operations.h"
#include "treasury/positions.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class ReturnKeys;

// Tabs 0 and 1 of the treasury window: cash operations or bank operations, with the position
// of that account under them. The page reads its fields into the typed values of the operation
// rules (operations.h), runs the rule and shows what it returns.
class OperationPage : public QWidget {
public:
    explicit OperationPage(TreasuryAccount account, QWidget *parent = nullptr);

    // Return: "Dépense:" -> "Recette:" -> "Motif:" -> save.
    void registerReturnKeys(ReturnKeys &keys);

    TreasuryAccount account() const { return m_account; }
    OperationEntry entry() const;

    void fillNumbers();
    // The four figures of the account's position, computed afresh, or as computed for both
    // accounts; emptied when there is none.
    void showPosition();
    void showPosition(const std::optional<TreasuryPosition> &position);
    // What the number list, the buttons and Return start.
    void showOperation();
    void newOperation();
    void saveShownOperation();
    void deleteShownOperation();
    // "Actualiser les soldes": stores the typed initial balance, then shows the position.
    void refreshFigures();

    QLabel *titleLabel;
    QComboBox *numberBox; // "N° de l'opération:"
    QDateEdit *dateEdit;
    QLineEdit *receiptEdit; // "Recette:"
    QLineEdit *expenseEdit; // "Dépense:"
    QLineEdit *reasonEdit; // "Motif:"
    QPushButton *deleteButton;
    QPushButton *newButton;
    QPushButton *validateButton;
    QLineEdit *initialBalanceEdit; // "SOLDE INITIAL: "
    QLineEdit *receiptsEdit; // "TOTAL RECETTES : "
    QLineEdit *expensesEdit; // "TOTAL DEPENSES : "
    QLineEdit *balanceEdit; // "NOUVEAU SOLDE: "
    QPushButton *refreshButton;

private:
    void buildEntry();
    void buildFigures();
    void clearEntry();

    TreasuryAccount m_account;
};
