#pragma once

#include "journals/journalperiod.h"

#include <QList>
#include <QString>

// The two fiscal statements of a period, written once: the "ETAT 104" lists the clients with
// their sales before tax and the VAT invoiced to them; the "ETAT DES PRECOMPTES" the suppliers
// with the totals before tax of their receptions and the costs and taxes recorded on them.

enum class FiscalStatement { Etat104, Precomptes };

struct FiscalStateLine {
    QString name;
    QString address;
    QString tradeRegister; // RC
    QString taxNumber; // MF
    QString article;
    QString nis;
    qint64 amount = 0; // before tax
    qint64 taxes = 0; // the VAT, or the costs and taxes of the receptions
};

struct FiscalState {
    // The partners in the order of their names as the engine sorts them, each with a positive
    // amount before tax in the period (valid invoices only); their settlement lines alone carry
    // the totals, and only figures above zero are summed.
    QList<FiscalStateLine> lines;
    qint64 amount = 0;
    qint64 taxes = 0;
};

JournalResult<FiscalState> fiscalState(FiscalStatement statement, const JournalPeriod &period);
