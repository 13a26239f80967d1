/*
 * Builds the stock-movement window: eight pages, all handed the window's one set of current
 * values, are added as tabs in the order of the Tab enum and followed by a close tab, then their
 * number, family and designation lists are filled. The constructor counts the products and builds
 * the pages before the at-cost journal's progress bar gets its range. Six of the pages register
 * return keys; the two journal pages do not. openOn clamps the requested screen into the page
 * tabs, and openStockWindow passes the window type and screen to runKeptWindow.
 */
#include "stock/stockwindow.h"

#include "common/conversions.h"
#include "common/returnkeys.h"
#include "documents/numberlists.h"
#include "invoicing/invoicepage.h"
#include "stock/deliverypage.h"
#include "stock/receptionpage.h"
#include "stock/regularisationpage.h"
#include "stock/stockcardpage.h"
#include "stock/stockjournalpages.h"
#include "storage/database.h"

#include <QProgressBar>

#include <algorithm>

namespace {

// Background colour passed to ModuleWindow for the whole window.
const QColor windowBackground(196, 187, 233);

} // namespace

StockWindow::StockWindow(QWidget *parent)
    : ModuleWindow(QStringLiteral("Logiciel de gestion commerciale"), windowBackground, parent)
    , m_returnKeys(new ReturnKeys(this))
{
    // Counted once, at construction: a product added later leaves the bar's maximum as it was.
    // queryInteger gives 0 on a failed read, which the max below turns into 1.
    const qint64 productCount = queryInteger(Db::prod, "select count(codeprod) from fprod");
    // Set before buildTabs, which hands m_values to every page's constructor.
    m_values.dateText = todayText();
    // Must come before the two lines below, which reach the pages through the pointers buildTabs
    // sets.
    buildTabs();
    // An empty range would make the bar a busy indicator.
    journalAtCostPage->progressBar->setRange(0, int(std::max<qint64>(1, productCount)));
    fillLists();
}

void StockWindow::buildTabs()
{
    receptionPage = new ReceptionPage(m_values, this);
    deliveryPage = new DeliveryPage(m_values, this);
    invoicePage = new InvoicePage(InvoiceKind::Sales, m_values, this);
    proformaPage = new InvoicePage(InvoiceKind::Proforma, m_values, this);
    regularisationPage = new RegularisationPage(m_values, this);
    journalAtCostPage = new StockJournalAtCostPage(m_values, this);
    journalAtSalePricePage = new StockJournalAtSalePricePage(m_values, this);
    stockCardPage = new StockCardPage(m_values, this);

    // The addPage order must follow the Tab enum, since openOn picks a tab by those values.
    addPage(receptionPage, QStringLiteral(" RECEPTION "));
    addPage(deliveryPage, QStringLiteral(" LIVRAISON "));
    addPage(invoicePage, QStringLiteral(" FACTURE VENTE "));
    addPage(proformaPage, QStringLiteral(" FACTURE PROFORMA "));
    addPage(regularisationPage, QStringLiteral(" REGULARISATION MANUELLE DU STOCK "));
    addPage(journalAtCostPage, QStringLiteral(" JOURNAL DE STOCK (PMP)"));
    addPage(journalAtSalePricePage, QStringLiteral(" JOURNAL DE STOCK (Prix de vente)"));
    addPage(stockCardPage, QStringLiteral(" FICHE DE STOCK "));
    addCloseTab();

    receptionPage->registerReturnKeys(*m_returnKeys);
    deliveryPage->registerReturnKeys(*m_returnKeys);
    invoicePage->registerReturnKeys(*m_returnKeys);
    proformaPage->registerReturnKeys(*m_returnKeys);
    regularisationPage->registerReturnKeys(*m_returnKeys);
    stockCardPage->registerReturnKeys(*m_returnKeys);
}

void StockWindow::fillLists()
{
    fillReceptionNumbers(receptionPage->numberBox);
    fillDeliveryNumbers(deliveryPage->numberBox);
    fillInvoiceNumbers(invoicePage->numberBox);
    fillProformaNumbers(proformaPage->numberBox);
    fillRegularisationNumbers(regularisationPage->numberBox);
    // Only the at-cost journal's family box is filled here.
    fillFamilyFilter(journalAtCostPage->familyBox);
    stockCardPage->fillStockCardDesignations();
}

void StockWindow::openOn(int screen)
{
    // Example: screen 9 becomes StockCard (7) and -1 becomes Receptions (0); the Close tab (8)
    // cannot be reached this way.
    showOnTab(std::clamp(screen, int(Receptions), int(StockCard)));
}

void openStockWindow(int screen)
{
    runKeptWindow<StockWindow>(screen);
}
