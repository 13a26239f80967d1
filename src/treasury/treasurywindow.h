#pragma once

#include "common/modulewindow.h"

class BalanceStatePage;
class MarginPage;
class OperationPage;
class PaymentPage;
class QStringListModel;
class ReturnKeys;
class StatementPage;

// Opens the treasury window on screen 0..8 and returns when the user leaves it.
void openTreasuryWindow(int screen);

// The treasury window: cash and bank operations, client and supplier payments, statements,
// global balance states and the gross margin. Built at each opening and destroyed after, so
// every list and figure is read afresh.
class TreasuryWindow : public ModuleWindow {
public:
    enum Tab : int {
        CashOperations,
        BankOperations,
        ClientPayments,
        SupplierPayments,
        ClientStatement,
        SupplierStatement,
        ClientBalances,
        SupplierBalances,
        Margin,
        Close,
    };

    explicit TreasuryWindow(QWidget *parent = nullptr);

    // Shows the window maximised on tab `screen`.
    void openOn(int screen);

    OperationPage *cashPage;
    OperationPage *bankPage;
    PaymentPage *clientPaymentPage;
    PaymentPage *supplierPaymentPage;
    StatementPage *clientStatementPage;
    StatementPage *supplierStatementPage;
    BalanceStatePage *clientBalancePage;
    BalanceStatePage *supplierBalancePage;
    MarginPage *marginPage;

private:
    void buildTabs();
    void fillLists();
    void showPositions();

    QStringListModel *m_clientNames;
    QStringListModel *m_supplierNames;
    ReturnKeys *m_returnKeys;
};
