#pragma once

#include "documents/currentvalues.h"
#include "output/listprinter.h"
#include "stock/stockreports.h"

#include <QWidget>

#include <optional>
#include <vector>

class ListModel;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTreeView;
class ReturnKeys;

// Tab 7 " FICHE DE STOCK ": the movements of one product over a period.
class StockCardPage : public QWidget {
public:
    explicit StockCardPage(CurrentValues &values, QWidget *parent = nullptr);

    void registerReturnKeys(ReturnKeys &keys);

    // Fills "Désignation:" with the products that have movements, when it is still empty.
    void fillStockCardDesignations();
    // A designation chosen from its list: the product becomes the current one and its reference
    // is shown.
    void chooseDesignation();
    // "(#F8) Afficher": the old stock, the period's movements with the running stock, the totals.
    void showStockCard();
    // "(#F2) Imprimer": the card shown, with its product and period.
    void printStockCard();

    QLabel *titleLabel;
    QComboBox *referenceBox;
    QComboBox *designationBox;
    QDateEdit *fromDateEdit;
    QDateEdit *toDateEdit;
    QPushButton *printButton;
    QPushButton *showButton;
    QTreeView *cardList;
    ListModel *cardModel;

private:
    // The product of the entry shown in "Désignation:" when it was chosen from the list.
    std::optional<qint64> chosenProduct() const;

    CurrentValues &m_values;
    std::vector<StockCardEntry> m_entries; // the designation list's rows
    ReportHeading m_shownHeading;
};
