#pragma once

#include <algorithm>

#include <QString>

#include <optional>

// Dates, day keys and amounts: every window validates, converts and shows them through here.
// Amounts and quantities are stored as whole hundredths; texts exist only at the edges.

// Integer value of a text: leading blanks skipped, optional sign, digits up to the first
// other character; no digit gives 0.
qint64 toInteger(const QString &text);

// Today as dd/mm/yyyy.
QString todayText();

bool isValidDate(const QString &text);
// day + 31 × month + 365 × year, kept in 32 bits; orders dates within one year only. Stored as
// DateNum beside every date, never used to compare dates.
qint32 dateToDateNum(const QString &date);
// day + 31 × month + 372 × year: a year takes more keys than its twelve months of 31 days, so
// this one orders dates across a year end too, and one day to the next stays a small step.
// Every period, "before" sum, date check and date ordering uses it; statements read the same
// value from DateDoc as CALENDAR_KEY (storage/columns.h).
qint32 dateToCalendarKey(const QString &date);

// A typed amount or quantity: digits with at most one decimal mark ("." or ","), an optional
// leading minus, spaces anywhere.
bool isValidAmount(const QString &text);
// Typed text (or display text) to hundredths text: "12.5" -> "1250", "1 500,50" -> "150050".
QString amountToHundredths(const QString &text);
// Typed text straight to hundredths, for callers that have already checked it.
qint64 amountValue(const QString &text);

// The largest amount, price or quantity a user may type, 999 999 999.99: far beyond any shop's
// figure, and small enough that no sum of lines, stock, balance or total can overflow 64 bits.
inline constexpr qint64 maxTypedAmount = 99'999'999'999;
// A typed amount in hundredths; nothing when it is no amount or beyond the bound either way.
std::optional<qint64> parseAmount(const QString &text);

// The largest document number a user may type, so a next number always exists.
inline constexpr qint64 maxDocumentNumber = 999'999'999;
// The number after the highest stored, for new numbers and codes: one stored beyond the bound
// (written by another program) gives the number past the bound, refused when used, instead of
// wrapping round below zero.
inline qint64 numberAfter(qint64 highest)
{
    return std::min(highest, maxDocumentNumber) + 1;
}
// A typed document number: plain digits once trimmed, from 1 to the bound; nothing otherwise
// ("1 5", "1,5" and "1.5" are no numbers).
std::optional<qint64> parseDocumentNumber(const QString &text);

QString hundredthsToDecimal(const QString &hundredths);
QString groupThousands(const QString &decimal);
// Display text of a stored amount: "150000" -> "1 500.00".
QString formatAmount(const QString &hundredths);
QString formatAmount(qint64 hundredths);

// A stored price put into an editable field: a point before the last two digits, nothing
// else changed ("975" -> "9.75", "50" -> ".50", "5" -> ".05").
QString insertDecimalPoint(const QString &stored);

// Line amount: quantity × unit price in hundredths, the last two digits of the product cut off.
qint64 lineAmount(qint64 quantity, qint64 unitPrice);
// The same for typed figures: nothing when the amount would be beyond the typed bound.
std::optional<qint64> boundedLineAmount(qint64 quantity, qint64 unitPrice);
