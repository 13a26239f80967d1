#pragma once

#include "common/readprogress.h"

#include "masterdata/partners.h"

#include <QList>
#include <QString>

#include <optional>

// Client and supplier accounts. A client balance is what the client owes: initial balance
// + invoices on credit ("A TERME", status 1) − payments. A supplier balance is negative for
// what is owed to the supplier: initial balance − receptions on credit + payments.

struct PartnerBalance {
    qint64 code = 0;
    QString name;
    qint64 initial = 0;
    qint64 documents = 0; // on credit: the client's invoices ("CREANCES"), the supplier's receptions ("DETTES")
    qint64 payments = 0;
    qint64 balance = 0;
};

// The current balance of one partner; a code without a row counts an initial balance of 0.
// No value when a sum cannot be read or the balance overflows.
std::optional<PartnerBalance> partnerBalance(PartnerKind kind, qint64 code);

// Every partner of a kind, sorted by name, each with the figures of partnerBalance; `progress`
// is told as the documents and payments are read.
std::optional<QList<PartnerBalance>> partnerBalances(PartnerKind kind, const ReadProgress &progress = {});

// The global balance state: the partners by name, without those whose balance is exactly 0
// unless they are asked for, and the totals of the rows kept.
struct GlobalBalanceState {
    QList<PartnerBalance> rows;
    qint64 initial = 0;
    qint64 documents = 0;
    qint64 payments = 0;
    qint64 balance = 0;
};
std::optional<GlobalBalanceState> globalBalanceState(
    PartnerKind kind, bool showZeroBalances, const ReadProgress &progress = {});

// One line of an account statement: a document on credit or a payment, with the balance
// reached after it.
struct StatementLine {
    QString date;
    qint32 calendarKey = 0;
    QString label; // "FACTURE N° 10", "RECEPTION N° 4", "RECU DE VERSEMENT N° 3 (obs)"
    qint64 debit = 0;
    qint64 credit = 0;
    qint64 balance = 0;
};

// The account of the partner of that name between two calendar keys, both included. A client's
// invoices are debits and its payments credits; a supplier's receptions are credits and the
// payments made to it debits. Lines run by day, then by label as text, so on one day
// "FACTURE N° 10" comes before "FACTURE N° 9" and documents before payments.
// A name without a row reads as code 0 with an initial balance of 0.
struct AccountStatement {
    qint64 initial = 0;
    qint64 oldBalance = 0; // before the first day
    QList<StatementLine> lines;
    qint64 totalDebit = 0;
    qint64 totalCredit = 0;
    qint64 newBalance = 0;
};
std::optional<AccountStatement> accountStatement(
    PartnerKind kind, const QString &name, qint32 firstCalendarKey, qint32 lastCalendarKey);
