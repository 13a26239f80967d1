/*
 * Builds the tables window once, handing one ReturnKeys and one search-mode string to a product
 * page and to two partner pages, one for clients and one for suppliers. The pages are named and
 * added as tabs ahead of the closing tab. openOn picks the tab and then asks all three pages to
 * fill their lists, on every opening.
 */
#include "masterdata/tableswindow.h"

#include "common/forms.h"
#include "common/returnkeys.h"
#include "masterdata/partnerpage.h"
#include "masterdata/productpage.h"

namespace {

const QColor windowBackground{250, 213, 152};

} // namespace

TablesWindow::TablesWindow(QWidget *parent)
    : ModuleWindow(QStringLiteral("Logiciel de gestion commerciale - Tables"), windowBackground, parent)
    , m_returnKeys(new ReturnKeys(this))
{
    productPage = new ProductPage(*m_returnKeys, m_searchMode);
    clientPage = new PartnerPage(clientTable(), *m_returnKeys, m_searchMode);
    supplierPage = new PartnerPage(supplierTable(), *m_returnKeys, m_searchMode);
    nameWidgets({{productPage, "productPage"}, {clientPage, "clientPage"}, {supplierPage, "supplierPage"}});
    addPage(productPage, QStringLiteral(" Table des produits"));
    addPage(clientPage, QStringLiteral(" Table des clients"));
    addPage(supplierPage, QStringLiteral(" Table des fournisseurs"));
    addCloseTab();
}

void TablesWindow::openOn(int screen)
{
    // Every later opening shows the products tab again.
    showOnTab(m_opened ? int(Products) : screen);
    // Set only after the tab is chosen, so the first call still uses the requested screen.
    m_opened = true;
    productPage->fillProductList();
    clientPage->fillPartnerList();
    supplierPage->fillPartnerList();
}

void openTablesWindow(int screen)
{
    runKeptWindow<TablesWindow>(screen);
}
