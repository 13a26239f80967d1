/*
 * Builds the journals window: seven pages, one per tab in the order of the Tab enum, then fills
 * the family and partner choices of the three document journal pages. openJournalsWindow creates
 * the window on its own stack, shows it on the asked tab and stays in its loop. The window and its
 * pages therefore last only while the user is in it.
 */
#include "journals/journalswindow.h"

#include "common/forms.h"
#include "journals/documentjournalpage.h"
#include "journals/fiscalstatepage.h"
#include "journals/treasuryjournalpage.h"

#include <algorithm>

namespace {

const QColor windowBackground(250, 204, 49);

} // namespace

JournalsWindow::JournalsWindow(QWidget *parent)
    : ModuleWindow(QStringLiteral("Logiciel de gestion commerciale - Journaux"), windowBackground, parent)
{
    receptionPage = new DocumentJournalPage(DocumentJournalKind::Receptions);
    deliveryPage = new DocumentJournalPage(DocumentJournalKind::Deliveries);
    invoicePage = new DocumentJournalPage(DocumentJournalKind::Invoices);
    cashPage = new TreasuryJournalPage(TreasuryAccount::Cash);
    bankPage = new TreasuryJournalPage(TreasuryAccount::Bank);
    etat104Page = new FiscalStatePage(FiscalStatement::Etat104);
    precomptesPage = new FiscalStatePage(FiscalStatement::Precomptes);
    nameWidgets({{receptionPage, "receptionPage"}, {deliveryPage, "deliveryPage"}, {invoicePage, "invoicePage"},
        {cashPage, "cashPage"}, {bankPage, "bankPage"}, {etat104Page, "etat104Page"},
        {precomptesPage, "precomptesPage"}});

    // Tabs are added in the order of the Tab enum, which openOn relies on to turn a screen number
    // into its page.
    addPage(receptionPage, QStringLiteral(" JOURNAL DES RECEPTIONS"));
    addPage(deliveryPage, QStringLiteral(" JOURNAL DES LIVRAISONS"));
    addPage(invoicePage, QStringLiteral(" JOURNAL DES FACTURES"));
    addPage(cashPage, QStringLiteral(" JOURNAL DE CAISSE"));
    addPage(bankPage, QStringLiteral(" JOURNAL DE BANQUE"));
    addPage(etat104Page, QStringLiteral(" ETAT 104"));
    addPage(precomptesPage, QStringLiteral(" ETAT DES PRECOMPTES"));
    addCloseTab();

    // The choice lists are read once per opening; a failed read leaves a list empty through
    // value_or instead of stopping the window.
    fillJournalFamilies();
    fillJournalSuppliers();
    fillJournalClients();
}

void JournalsWindow::openOn(int screen)
{
    // Out-of-range screens go to the nearest page: a negative number opens the receptions,
    // anything above Precomptes opens the précomptes, so the Close tab is never opened this way.
    showOnTab(std::clamp(screen, int(Receptions), int(Precomptes)));
}

void JournalsWindow::fillJournalFamilies()
{
    const QStringList families = journalFamilies().value_or(QStringList());
    for (DocumentJournalPage *page : {receptionPage, deliveryPage, invoicePage})
        page->fillFamilies(families);
}

void JournalsWindow::fillJournalSuppliers()
{
    // Only the receptions page gets supplier names.
    receptionPage->fillPartners(journalPartnerNames(PartnerKind::Supplier).value_or(QStringList()));
}

void JournalsWindow::fillJournalClients()
{
    // Read once and given to both the delivery and invoice pages.
    const QStringList clients = journalPartnerNames(PartnerKind::Client).value_or(QStringList());
    deliveryPage->fillPartners(clients);
    invoicePage->fillPartners(clients);
}

void openJournalsWindow(int screen)
{
    JournalsWindow window;
    window.openOn(screen);
    window.runLoop();
}
