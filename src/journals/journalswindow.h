#pragma once

#include "common/modulewindow.h"

class DocumentJournalPage;
class FiscalStatePage;
class TreasuryJournalPage;

// Opens the journals window on screen 0..6 and returns when the user leaves it.
void openJournalsWindow(int screen);

// The journals window: the document journals, the cash and bank journals and the two fiscal
// statements of a period. Built at each opening and destroyed when left; nothing in it changes a
// document, its only write being the initial cash or bank balance.
class JournalsWindow : public ModuleWindow {
public:
    enum Tab : int { Receptions, Deliveries, Invoices, Cash, Bank, Etat104, Precomptes, Close };

    explicit JournalsWindow(QWidget *parent = nullptr);

    // Shows the window maximised on tab `screen`.
    void openOn(int screen);

    DocumentJournalPage *receptionPage;
    DocumentJournalPage *deliveryPage;
    DocumentJournalPage *invoicePage;
    TreasuryJournalPage *cashPage;
    TreasuryJournalPage *bankPage;
    FiscalStatePage *etat104Page;
    FiscalStatePage *precomptesPage;

private:
    void fillJournalFamilies();
    void fillJournalSuppliers();
    void fillJournalClients();
};
