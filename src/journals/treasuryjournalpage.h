#pragma once

#include "journals/journalpage.h"
#include "treasury/positions.h"

class QLineEdit;

// Pages 3 and 4, " JOURNAL DE CAISSE" and " JOURNAL DE BANQUE": the movements of a period with
// their running balance, and under them the overall position, whose initial balance the user
// may replace.
class TreasuryJournalPage : public JournalPage {
public:
    explicit TreasuryJournalPage(TreasuryAccount account, QWidget *parent = nullptr);

    // "Afficher": the cash or bank journal, then the position.
    void showTreasuryJournal();
    // "Modifier le solde initial": stores the typed initial balance, then shows the position.
    void changeInitialBalance();
    // The four figures of the position: every movement since the last year closing, whatever
    // the period.
    void showPosition();

    QLineEdit *initialBalanceEdit;
    QLineEdit *receiptsEdit;
    QLineEdit *expensesEdit;
    QLineEdit *finalBalanceEdit;
    QPushButton *changeInitialBalanceButton;

private:
    TreasuryAccount m_account;
};
