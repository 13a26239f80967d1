#pragma once

#include "journals/documentjournals.h"
#include "journals/journalpage.h"

class QComboBox;

// Pages 0 to 2, " JOURNAL DES RECEPTIONS", " JOURNAL DES LIVRAISONS" and " JOURNAL DES FACTURES":
// the product lines of a period, filtered by partner and product family, with their total.
class DocumentJournalPage : public JournalPage {
public:
    explicit DocumentJournalPage(DocumentJournalKind kind, QWidget *parent = nullptr);

    // "Afficher": the journal of the receptions, deliveries or invoices.
    void showDocumentJournal();

    // The filter lists, filled when the window opens; neither starts with a choice.
    void fillFamilies(const QStringList &families);
    void fillPartners(const QStringList &names);

    QComboBox *partnerBox;
    QComboBox *familyBox;

private:
    DocumentJournalKind m_kind;
};
