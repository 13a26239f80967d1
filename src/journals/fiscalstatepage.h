#pragma once

#include "journals/fiscalstates.h"
#include "journals/journalpage.h"

// Pages 5 and 6, " ETAT 104" and " ETAT DES PRECOMPTES": one line per partner with its
// registration numbers and its totals over the period.
class FiscalStatePage : public JournalPage {
public:
    explicit FiscalStatePage(FiscalStatement statement, QWidget *parent = nullptr);

    // "Afficher": the Etat 104 or the état des précomptes.
    void showFiscalState();

private:
    FiscalStatement m_statement;
};
