#pragma once

#include "common/outcome.h"
#include "masterdata/partners.h"
#include "storage/database.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Payments received from clients (fverclient) and made to suppliers (fVerFour), written once
// for both: the partner kind chooses the tables. A payment to a name that is not yet a client or
// supplier creates it first, so a payment never points at a partner that does not exist.

// What the mode list offers; the user completes a cheque or transfer number after it.
inline const QStringList paymentModeChoices{
    QStringLiteral("ESPECE"), QStringLiteral("CHEQUE N°"), QStringLiteral("VIREMENT N°")};

struct PaymentEntry {
    std::optional<qint64> number; // nothing: the typed text is no payment number
    QString date; // dd/mm/yyyy
    QString name;
    QString address;
    QString telephone;
    std::optional<qint64> amount; // hundredths; nothing when no amount or beyond the bound
    QString mode;
    QString observations;
    // "SOLDE INITIAL:", for a partner the payment creates; 0 when the text is no amount.
    qint64 initialBalance = 0;
};

// A stored payment with what its page shows of the partner.
struct Payment {
    QString date;
    qint64 amount = 0;
    QString mode;
    QString observations;
    bool partnerFound = false; // its partner still exists: the four fields below are its own
    QString name;
    QString address;
    QString telephone;
    qint64 initialBalance = 0;
};

// The first refusal of saving, or nothing. The mode must begin with ESPECE, CHEQUE or
// VIREMENT; a cash mode is exactly "ESPECE", since any other text counts as bank money.
std::optional<QString> checkPayment(PartnerKind kind, const PaymentEntry &entry);

struct SavedPayment {
    Outcome outcome = Outcome::done();
    qint64 partnerCode = 0;
    bool partnerCreated = false;
};
// "Valider": finds or creates the partner, then writes the payment under its number, replacing
// the one stored there. An existing partner's row is left as it is.
SavedPayment savePayment(PartnerKind kind, const PaymentEntry &entry);
// "Supprimer": deletes the payment of that number, whether or not there is one.
Outcome deletePayment(PartnerKind kind, std::optional<qint64> number);
Lookup<Payment> loadPayment(PartnerKind kind, qint64 number);

std::optional<qint64> nextPaymentNumber(PartnerKind kind);
std::optional<QList<qint64>> paymentNumbers(PartnerKind kind);
// Every client (supplier) name as stored, in name order; nothing when the read failed.
std::optional<QStringList> partnerNames(PartnerKind kind);

struct RefreshedBalance {
    Outcome outcome = Outcome::done();
    qint64 balance = 0;
};
// "Actualiser le solde client": stores the typed initial balance in the partner's row, then
// gives its current balance. `initialBalance` is nothing when the text is no amount.
RefreshedBalance refreshPartnerBalance(PartnerKind kind, const QString &name, std::optional<qint64> initialBalance);
