#pragma once

#include "common/readprogress.h"

#include "common/outcome.h"

#include <QList>
#include <QString>

#include <optional>

// The gross margin of a period: for each product sold on valid invoices, the quantity sold,
// what it cost at the product's purchase price, what it was sold for, and the difference.

struct MarginRow {
    qint64 code = 0;
    QString designation;
    qint64 quantity = 0; // hundredths of the unit
    qint64 purchaseValue = 0;
    qint64 saleValue = 0;
    qint64 margin = 0;
};

struct GrossMargin {
    Outcome outcome = Outcome::done();
    QList<MarginRow> rows; // by family, then designation
    qint64 totalMargin = 0;
};

// The first refusal of a period, with the margin page's texts, or nothing.
std::optional<QString> checkMarginPeriod(const QString &firstDate, const QString &lastDate);

// The margin of every product of `family` (every family when empty; the family as stored, capitals
// included) between the two calendar keys, both included. A product whose quantities sold add up to 0
// has no row. Refused when a figure goes beyond what can be held. `progress` is told how far into
// the period the read has gone.
GrossMargin grossMargin(
    const QString &family, qint32 firstCalendarKey, qint32 lastCalendarKey, const ReadProgress &progress = {});

// Purchase price × quantity, both in hundredths, the last two digits cut off towards zero;
// nothing beyond 64 bits.
std::optional<qint64> purchaseValue(qint64 purchasePrice, qint64 quantity);
