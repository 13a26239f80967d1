#pragma once

#include "common/outcome.h"
#include "storage/database.h"

#include <QList>
#include <QString>

#include <optional>

// The rules of manual stock regularisations (BRS), free of widgets: the page reads its fields
// into these values, the functions check them in order (the first refusal is the message the
// user reads) and write, and the page shows what they return. A regularisation is the set of
// fbrS rows sharing one number, one per product, each moving the product into stock (entry) or
// out of it (exit) for a stated reason. Every write is checked, one transaction per file, the
// regularisation file last, so no line ever points at a product that does not exist.

struct RegularisationHeader {
    std::optional<qint64> number; // nothing: the typed text is no document number
    QString date; // dd/mm/yyyy
};

// A typed entry or exit quantity: what is no amount counts as 0; nothing when beyond the bound.
using TypedQuantity = std::optional<qint64>;

struct RegularisationLineEntry {
    QString family;
    QString reference;
    QString designation;
    // The unit a product created by an entry gets (the tab has no unit field of its own).
    QString unit;
    TypedQuantity entry = 0; // hundredths
    TypedQuantity exit = 0;
    QString reason; // "Observations:"
};

struct RegularisationLine {
    qint64 productCode = 0;
    QString designation;
    qint64 entry = 0;
    qint64 exit = 0;
    QString reason;
};

// A stored regularisation, as "N° BRS:" shows it.
struct Regularisation {
    QString date; // of its first line
    QList<RegularisationLine> lines;
};

inline const QString regularisationErrorTitle = QStringLiteral("Erreur");

// The first refusal of a new line, in the order the user reads them, or nothing. Whether the
// product exists is looked at afterwards, by addRegularisationLine.
std::optional<QString> checkRegularisationLine(
    const RegularisationHeader &header, const RegularisationLineEntry &entry);

struct AddedRegularisationLine {
    Outcome outcome = Outcome::done();
    RegularisationLine line;
    bool firstLine = false; // the regularisation did not exist before this line
    bool productCreated = false;
};
// "Valider", or Return in "Observations:": an entry creates its product when it is missing, an
// exit of an unknown product is refused; the line is written (or replaces the product's line).
AddedRegularisationLine addRegularisationLine(const RegularisationHeader &header, const RegularisationLineEntry &entry);

struct DeletedRegularisationLine {
    Outcome outcome = Outcome::done();
    bool regularisationGone = false; // that was its last line
};
// Deletes the line of one product, without asking.
DeletedRegularisationLine deleteRegularisationLine(qint64 number, qint64 productCode);

// Whether any line carries that number; nothing when the read failed.
std::optional<bool> regularisationExists(qint64 number);
// Deletes every line of the regularisation (the page has asked first).
Outcome cancelRegularisation(qint64 number);
// The stored regularisation: one statement for its lines and one for all their designations.
// Missing never happens (an unknown number is an empty regularisation).
Lookup<Regularisation> loadRegularisation(qint64 number);
