#pragma once

#include "masterdata/partners.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the type-ahead lists propose as the user types: every product designation, family and
// reference, every client and supplier name. Each table is read once into memory, in the order
// its lists show it, and read again only when the file changed (written by this program or
// another), so a keystroke never reads a whole table.
//
// `typed` is what the user typed, in capitals. Each function gives nothing when the table could
// not be read (already reported).

struct Proposal {
    qint64 code = 0;
    QString text;
};

// Designations in capitals that begin with `typed`, with their codes, in designation order;
// repeats are kept.
std::optional<QList<Proposal>> proposeDesignations(const QString &typed);
// Families (references) as stored that begin with `typed`, each once, in their order.
std::optional<QStringList> proposeFamilies(const QString &typed);
std::optional<QStringList> proposeReferences(const QString &typed);
// Names in capitals that begin with `typed`, with their codes, in name order.
std::optional<QList<Proposal>> proposePartnerNames(PartnerKind kind, const QString &typed);
