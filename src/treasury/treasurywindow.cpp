/*
 * Builds the treasury window and its nine report and entry tabs, plus a close tab. It fills their
 * lists and shows the cash and bank positions. The payment and statement pages of the same partner
 * kind share one name model, so a name added through a payment page appears in the matching
 * statement page too. Payment pages call back into the window after each payment so the positions
 * are recomputed.
 */
#include "treasury/treasurywindow.h"

#include "common/returnkeys.h"
#include "treasury/operationpage.h"
#include "treasury/paymentpage.h"
#include "treasury/payments.h"
#include "treasury/reportpages.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QStringListModel>

#include <algorithm>

namespace {

const QColor windowBackground(121, 230, 143);

} // namespace

TreasuryWindow::TreasuryWindow(QWidget *parent)
    : ModuleWindow(QStringLiteral("Logiciel de gestion commerciale - Trésorerie"), windowBackground, parent)
    , m_clientNames(new QStringListModel(this))
    , m_supplierNames(new QStringListModel(this))
    , m_returnKeys(new ReturnKeys(this))
{
    // The order matters: filling lists and showing positions use the pages that buildTabs creates.
    buildTabs();
    fillLists();
    showPositions();
}

void TreasuryWindow::buildTabs()
{
    cashPage = new OperationPage(TreasuryAccount::Cash);
    bankPage = new OperationPage(TreasuryAccount::Bank);
    clientPaymentPage = new PaymentPage(PartnerKind::Client, m_clientNames);
    supplierPaymentPage = new PaymentPage(PartnerKind::Supplier, m_supplierNames);
    clientStatementPage = new StatementPage(PartnerKind::Client, m_clientNames);
    supplierStatementPage = new StatementPage(PartnerKind::Supplier, m_supplierNames);
    clientBalancePage = new BalanceStatePage(PartnerKind::Client);
    supplierBalancePage = new BalanceStatePage(PartnerKind::Supplier);
    marginPage = new MarginPage;

    // The tabs appear in the order of these calls.
    addPage(cashPage, QStringLiteral(" OPERATIONS DE CAISSE "));
    addPage(bankPage, QStringLiteral(" OPERATIONS BANCAIRES "));
    addPage(clientPaymentPage, QStringLiteral(" VERSEMENT CLIENTS "));
    addPage(supplierPaymentPage, QStringLiteral(" VERSEMENT FOURNISSEURS "));
    addPage(clientStatementPage, QStringLiteral(" FICHE CLIENT"));
    addPage(supplierStatementPage, QStringLiteral(" FICHE FOURNISSEUR"));
    addPage(clientBalancePage, QStringLiteral(" ETAT GLOBAL DES SOLDES CLIENTS"));
    addPage(supplierBalancePage, QStringLiteral(" ETAT GLOBAL DES SOLDES FOURNISSEURS"));
    addPage(marginPage, QStringLiteral(" MARGE BENEFICIAIRE"));
    addCloseTab();

    // Only the operation and payment pages take part in return-key handling; the report pages are
    // left out.
    cashPage->registerReturnKeys(*m_returnKeys);
    bankPage->registerReturnKeys(*m_returnKeys);
    clientPaymentPage->registerReturnKeys(*m_returnKeys);
    supplierPaymentPage->registerReturnKeys(*m_returnKeys);
    // A payment moves the cash or the bank: both positions are shown again.
    clientPaymentPage->moneyMoved = [this] { showPositions(); };
    supplierPaymentPage->moneyMoved = [this] { showPositions(); };
}

void TreasuryWindow::fillLists()
{
    cashPage->fillNumbers();
    bankPage->fillNumbers();
    clientPaymentPage->fillLists();
    // A failed read leaves an empty list instead of stopping. Setting the list resets the model,
    // and that reset clears the typed text in every name box that shares it.
    m_clientNames->setStringList(partnerNames(PartnerKind::Client).value_or(QStringList()));
    supplierPaymentPage->fillLists();
    m_supplierNames->setStringList(partnerNames(PartnerKind::Supplier).value_or(QStringList()));
    marginPage->fillFamilies();
    // This is done after the families are filled, so the margin page opens set to all families.
    marginPage->allFamiliesCheck->setChecked(true);
}

void TreasuryWindow::showPositions()
{
    // If the computation fails, both pages are told there is no position; otherwise each account
    // may still lack its own value.
    const std::optional<TreasuryPositions> positions = computePositions();
    cashPage->showPosition(positions ? positions->cash : std::nullopt);
    bankPage->showPosition(positions ? positions->bank : std::nullopt);
}

void TreasuryWindow::openOn(int screen)
{
    // An out-of-range screen falls to the nearest tab. For example, 99 opens the Margin tab and -1
    // opens the cash tab.
    showOnTab(std::clamp(screen, int(CashOperations), int(Margin)));
}

void openTreasuryWindow(int screen)
{
    // The window exists only for the runLoop call and is destroyed when this function returns.
    TreasuryWindow window;
    window.openOn(screen);
    window.runLoop();
}
