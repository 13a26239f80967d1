#pragma once

#include "documents/currentvalues.h"
#include "output/listprinter.h"
#include "stock/stockreports.h"

#include <QWidget>

class ListModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeView;

// Tabs 5 and 6: the stock of every product, valued at its purchase price or at its retail price.
// Both journals share their list, buttons and printing; only tab 5 has the family filter, the
// progress bar and the export, and its filter serves both.
class StockJournalPage : public QWidget {
public:
    // "(#F2) Imprimer": the journal shown, with the date and the family it was shown for.
    void printJournal();

    QLabel *titleLabel;
    QComboBox *familyBox = nullptr;
    QLabel *stopDateLabel;
    QTreeView *journalList;
    ListModel *journalModel;
    QPushButton *printButton;
    // The rows of the figures read, of every row to read.
    QProgressBar *progressBar = nullptr;
    QPushButton *showButton;
    QCheckBox *showZeroStockCheck;
    QPushButton *exportButton = nullptr;
    QLabel *progressLabel = nullptr;
    QPushButton *openExcelButton = nullptr;
    // Tab 6 has no family box of its own: the family of the journal shown is told here.
    QLabel *shownFamilyLabel = nullptr;

protected:
    struct Design {
        StockValuation valuation;
        QString title;
        QColor background;
        int listWidth;
    };
    StockJournalPage(const Design &design, CurrentValues &values, QWidget *parent);

    // "(#F8) Afficher" of either tab, with the family filter as tab 5 last read it.
    void showJournal();
    const ReportHeading &shownHeading() const { return m_shownHeading; }

    CurrentValues &m_values;

private:
    StockValuation m_valuation;
    ReportHeading m_shownHeading;
};

// Tab 5 " JOURNAL DE STOCK (PMP)".
class StockJournalAtCostPage : public StockJournalPage {
public:
    explicit StockJournalAtCostPage(CurrentValues &values, QWidget *parent = nullptr);

    // "(#F8) Afficher": reads "Famille:" as the filter of both journals, then shows this one.
    void showStockJournalAtCost();
    // "Exporter vers fichier excel": the journal shown, as a workbook where the user chooses.
    void exportJournal();
};

// Tab 6 " JOURNAL DE STOCK (Prix de vente)".
class StockJournalAtSalePricePage : public StockJournalPage {
public:
    explicit StockJournalAtSalePricePage(CurrentValues &values, QWidget *parent = nullptr);

    // "(#F8) Afficher", with the family tab 5's journal last read.
    void showStockJournalAtSalePrice();
};
