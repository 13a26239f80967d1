#pragma once

#include "documents/currentvalues.h"
#include "stock/regularisations.h"

#include <QWidget>

class DocumentEntry;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class ReturnKeys;

// Tab 4 " REGULARISATION MANUELLE DU STOCK ": stock corrections by hand (BRS). The page lays
// out its controls, reads them into the typed values of the regularisation rules
// (regularisations.h), runs the rule and shows what it returns; the keyboard entry shared by the
// document tabs (DocumentEntry) drives the type-ahead, the lists and the Return chain.
class RegularisationPage : public QWidget {
public:
    explicit RegularisationPage(CurrentValues &values, QWidget *parent = nullptr);

    // Return on tab 4: the entry chain ending in adding the line in "Observations:".
    void registerReturnKeys(ReturnKeys &keys);

    CurrentValues &values() { return m_values; }

    // What the buttons, the number list and the Return key start.
    void addLine();
    void deleteLine();
    void cancelShownRegularisation();
    void showRegularisation();
    void clearRegularisationTab();
    // "Nouveau BRS": an empty tab under the next BRS number, input in "Désignation:".
    void newRegularisationNumber();

    RegularisationHeader header() const;
    RegularisationLineEntry lineEntry() const;

    QLabel *titleLabel;
    QComboBox *numberBox; // "N° BRS:"
    QDateEdit *dateEdit;
    QLineEdit *familyEdit;
    QLineEdit *referenceEdit;
    QLineEdit *designationEdit;
    QTreeWidget *selectionList;
    QLineEdit *entryQuantityEdit;
    QLineEdit *exitQuantityEdit;
    QLineEdit *observationsEdit;
    QPushButton *cancelRegularisationButton;
    QPushButton *deleteButton;
    QPushButton *newRegularisationButton;
    QPushButton *validateButton;
    QTreeWidget *linesList;
    DocumentEntry *entry;

private:
    void buildForm();
    void connectEntry();
    void showLine(const RegularisationLine &line);
    void clearEntryLine();

    CurrentValues &m_values;
};
