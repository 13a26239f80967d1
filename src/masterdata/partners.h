#pragma once

#include "storage/database.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

// Clients (fclient) and suppliers (ffour) share one layout and one set of operations: every
// lookup and write of either table goes through here. A failed read is reported as a failure,
// never as "not found".

enum class PartnerKind { Client, Supplier };

struct Partner {
    qint64 code = 0;
    QString name;
    QString address;
    QString telephone;
    QString rc;
    QString mf;
    QString article;
    QString nis;
    qint64 initialBalance = 0; // hundredths
};

Db::Connection partnerConnection(PartnerKind kind);

// The first partner stored under that name, as typed.
Lookup<Partner> findPartnerByName(PartnerKind kind, const QString &name);
Lookup<Partner> findPartnerByCode(PartnerKind kind, qint64 code);
// The names of the partners of these codes, read with one statement however many codes; a code
// of no partner is left out. Nothing when the read failed.
std::optional<QHash<qint64, QString>> partnerNames(PartnerKind kind, const QSet<qint64> &codes);
// The highest code plus one.
std::optional<qint64> nextPartnerCode(PartnerKind kind);

// Inserts a new partner under the next free code, in one transaction; its code, or nothing when
// storage refused (already reported).
std::optional<qint64> insertNewPartner(PartnerKind kind, const Partner &partner);
// Replaces the partner stored under partner.code, or inserts it under that code when none is.
bool storePartner(PartnerKind kind, const Partner &partner);
bool deletePartner(PartnerKind kind, qint64 code);

// The partner of that name, created when missing with `details` in its six detail columns and
// a zero balance; its code, or nothing when storage refused.
std::optional<qint64> findOrCreatePartner(PartnerKind kind, const QString &name, const QString &details);
