#pragma once

#include <QString>

#include <optional>

// A product line as typed on a document tab (reception, delivery, invoice, proforma): the
// product named by family, reference and designation, its unit, and the quantity and unit price
// read as amounts. The rules of each document check and store it; no widget is involved.
struct DocumentLineEntry {
    QString family;
    QString reference;
    QString designation;
    QString unit;
    std::optional<qint64> quantity; // hundredths; nothing when no amount or beyond the bound
    std::optional<qint64> unitPrice;
};

// The checks of the typed line itself, in the order every document makes them after its header's:
// a designation, then a quantity and a unit price of at least one whole unit (0.5 is refused),
// whose line amount can be held. The first message, or nothing.
std::optional<QString> checkTypedLine(const DocumentLineEntry &entry);
