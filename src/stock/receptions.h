#pragma once

#include "common/outcome.h"
#include "documents/lineentry.h"
#include "masterdata/partners.h"
#include "storage/database.h"

#include <QList>
#include <QString>

#include <optional>

// The reception rules, free of widgets: the page reads its fields into these values, the
// functions check them in order (the first refusal is the message the user reads), compute
// and write, and the page shows what they return. A reception exists from its first line:
// every operation writes its rows at once, each in one transaction per file, the document file
// last, so an interrupted operation never leaves a reception pointing at a supplier or product
// that does not exist, nor lines that disagree with their settlement line.

// The reception tab's header as typed.
struct ReceptionHeader {
    std::optional<qint64> number; // nothing: the typed text is no document number
    QString date; // dd/mm/yyyy
    QString supplierName;
    QString paymentMode;
    // Costs and discount are not checked: unreadable texts count as 0; nothing when beyond the
    // bound of typed amounts.
    std::optional<qint64> costs = 0;
    std::optional<qint64> discount = 0;
    QString truck;
    QString driver;
    QString registration;
};

// The product entry line as typed.
using ReceptionLineEntry = DocumentLineEntry;

struct ReceptionLine {
    qint64 productCode = 0;
    QString designation;
    QString unit;
    qint64 quantity = 0;
    qint64 unitPrice = 0;
    qint64 amount = 0;
};

struct ReceptionTotals {
    qint64 ht = 0;
    qint64 costs = 0;
    qint64 discount = 0;
    qint64 ttc = 0;
};

// A stored reception, as "N° DE BON:" shows it.
struct Reception {
    QString date; // empty without a settlement line
    QString supplierName; // "x" when its supplier no longer exists
    std::optional<Partner> supplier; // the supplier of its code, when it exists
    ReceptionTotals totals;
    QString paymentMode;
    QString truck;
    QString driver;
    QString registration;
    QList<ReceptionLine> lines;
};

inline const QString receptionErrorTitle = QStringLiteral("Erreur");

// The first refusal of a new line, in the order the user reads them, or nothing.
std::optional<QString> checkReceptionLine(const ReceptionHeader &header, const ReceptionLineEntry &entry);
// The first refusal of saving the header, before the lines are looked at, or nothing.
std::optional<QString> checkReceptionHeader(const ReceptionHeader &header);
// HT + costs − discount; nothing when the total would go beyond 64 bits.
std::optional<ReceptionTotals> computeReceptionTotals(qint64 ht, qint64 costs, qint64 discount);
// The sum of the reception's line amounts (0 without lines); nothing when the read failed.
std::optional<qint64> receptionHt(qint64 number);

struct AddedReceptionLine {
    Outcome outcome = Outcome::done();
    ReceptionLine line;
    bool replaced = false; // the product had a line already: it was replaced
    ReceptionTotals totals;
};
// "Valider", or Return in "Prix unitaire:": the supplier and product are created when missing,
// the line is written (or replaces the product's line) and the reception saved with it.
AddedReceptionLine addReceptionLine(const ReceptionHeader &header, const ReceptionLineEntry &entry);

struct SavedReception {
    Outcome outcome = Outcome::done();
    ReceptionTotals totals;
};
// "ENREGISTRER LE BON DE RECEPTION": the settlement line takes the totals (from the stored
// lines and the typed costs and discount), the mode and the transport; every row takes the
// header's date and supplier; the transport values are recorded.
SavedReception saveReception(const ReceptionHeader &header);

struct DeletedReceptionLine {
    Outcome outcome = Outcome::done();
    bool receptionGone = false; // that was its last product line: the reception is deleted
    ReceptionTotals totals;
};
// Deletes the line of one product and saves the reception, or deletes the whole reception
// with its last product line.
DeletedReceptionLine deleteReceptionLine(const ReceptionHeader &header, qint64 productCode);

// Whether any row carries that number; nothing when the read failed.
std::optional<bool> receptionExists(qint64 number);
// Deletes every row of the reception (the page has asked first).
Outcome cancelReception(qint64 number);
// The stored reception; missing never happens (an unknown number is an empty reception).
Lookup<Reception> loadReception(qint64 number);

struct SupplierBalance {
    Outcome outcome = Outcome::done();
    qint64 balance = 0;
};
// The supplier's initial balance plus all its receptions minus its payments.
SupplierBalance supplierBalance(const QString &supplierName);
SupplierBalance supplierBalance(const Partner &supplier);
