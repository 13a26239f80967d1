#pragma once

#include "common/listmodel.h"
#include "journals/journalperiod.h"
#include "masterdata/partners.h"

#include <QStringList>

#include <optional>
#include <vector>

// The journals of receptions, deliveries and sales invoices: one row per product line of the
// period, written once for the three.

enum class DocumentJournalKind { Receptions, Deliveries, Invoices };

// Suppliers for receptions, clients for deliveries and invoices.
PartnerKind partnerKindOf(DocumentJournalKind kind);

// The columns of a document journal's rows.
namespace DocumentColumn {
enum : int { Date, Number, Designation, Quantity, UnitPrice, Amount, Partner, Count };
}

struct DocumentJournalFilter {
    QString family; // empty for every family
    QString partner; // a partner's name, exactly as stored; empty for every partner
};

struct DocumentJournal {
    // The lines of the period whose amount is above zero (settlement lines and free items are
    // left out), cancelled invoices excepted, by calendar key, document number and entry order. They
    // are the list's rows as they are, so a year of lines is never copied on its way there.
    std::vector<ListRow> lines;
    qint64 total = 0; // of the listed amounts, before tax, costs and stamp duty
};

// The journal of the period, or the first refusal of its dates.
// `room`: storage the lines are made in, emptied first (a list's rows freed before), so a journal
// shown again does not ask the system for its memory anew.
JournalResult<DocumentJournal> documentJournal(DocumentJournalKind kind, const JournalPeriod &period,
    const DocumentJournalFilter &filter, const Progress &progress = {}, std::vector<ListRow> room = {});

// What a line shows for a product or partner that no longer exists.
QString unknownProductText();
QString unknownPartnerText(PartnerKind kind);

// The filter lists: each family (partner name) once, in the order the engine sorts them, without
// the empty one; nothing when the read failed (already reported).
std::optional<QStringList> journalFamilies();
std::optional<QStringList> journalPartnerNames(PartnerKind kind);
