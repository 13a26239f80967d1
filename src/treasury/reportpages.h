#pragma once

#include "masterdata/partners.h"
#include "treasury/treasuryforms.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStringListModel;

// Tabs 4 and 5: the account statement of a client or a supplier over a period.
class StatementPage : public ReportPage {
public:
    // `names` are the partners' names, shared with the payment page of the same kind.
    StatementPage(PartnerKind kind, QStringListModel *names, QWidget *parent = nullptr);

    PartnerKind kind() const { return m_kind; }
    // "(#F8) Afficher".
    void showStatement();

    QLabel *titleLabel;
    QDateEdit *firstDateEdit; // "Période du: "
    QDateEdit *lastDateEdit; // "au: "
    QComboBox *nameBox; // "Client:" or "Fournisseur:"
    QLineEdit *initialBalanceEdit; // "Solde initial:"
    QLineEdit *balanceEdit; // "Nouveau solde:"
    QProgressBar *progressBar;
    QPushButton *showButton;

private:
    PartnerKind m_kind;
};

// Tabs 6 and 7: every client's or supplier's balance, with totals.
class BalanceStatePage : public ReportPage {
public:
    explicit BalanceStatePage(PartnerKind kind, QWidget *parent = nullptr);

    PartnerKind kind() const { return m_kind; }
    // "(#F8) Afficher".
    void showBalanceState();

    QLabel *titleLabel;
    QPushButton *showButton;
    QCheckBox *showZeroCheck; // "Afficher les soldes nuls"
    QProgressBar *progressBar;

private:
    PartnerKind m_kind;
};

// Tab 8: the gross margin of a period, for one product family or all.
class MarginPage : public ReportPage {
public:
    explicit MarginPage(QWidget *parent = nullptr);

    void fillFamilies();
    // A family chosen in the list; "Toutes" ticked or unticked.
    void chooseFamily();
    void allFamiliesToggled(bool ticked);
    // "Afficher".
    void showMargin();

    QLabel *titleLabel;
    QLineEdit *familyEdit; // "Famille de produits :"
    QComboBox *familyList;
    QCheckBox *allFamiliesCheck; // "Toutes"
    QDateEdit *firstDateEdit; // "PERIODE DU :"
    QDateEdit *lastDateEdit; // "AU :"
    QProgressBar *progressBar;
    QPushButton *showButton;
};
