#pragma once

#include "common/outcome.h"
#include "documents/lineentry.h"
#include "storage/database.h"

#include <QList>
#include <QString>

#include <optional>

// The delivery rules, free of widgets: the page reads its fields into these values, the
// functions check them in order (the first refusal is the message the user reads), compute and
// write, and the page shows what they return. A delivery is the set of fbl rows sharing one
// number, one per product, each carrying the date, client and transport it was written with;
// it has no settlement line and does not move stock. Every write is checked, one transaction
// per file, the delivery file last, so an interrupted operation never leaves a line pointing at
// a client that does not exist.

// The delivery tab's header as typed.
struct DeliveryHeader {
    std::optional<qint64> number; // nothing: the typed text is no document number
    QString date; // dd/mm/yyyy
    QString clientName;
    QString truck;
    QString driver;
    QString registration;
};

// The product entry line as typed.
using DeliveryLineEntry = DocumentLineEntry;

struct DeliveryLine {
    qint64 productCode = 0;
    QString designation;
    QString unit;
    qint64 quantity = 0;
    qint64 unitPrice = 0;
    qint64 amount = 0;
};

// A stored delivery, as "N° BL:" shows it: the header comes from its first line.
struct Delivery {
    QString date;
    QString clientName; // "inconnu" when its client no longer exists
    QString truck;
    QString driver;
    QString registration;
    QList<DeliveryLine> lines;
    qint64 total = 0;
};

inline const QString deliveryErrorTitle = QStringLiteral("Erreur");

// The first refusal of a new line, in the order the user reads them, or nothing.
std::optional<QString> checkDeliveryLine(const DeliveryHeader &header, const DeliveryLineEntry &entry);
// The sum of the delivery's line amounts (0 without lines); nothing when the read failed.
std::optional<qint64> deliveryTotal(qint64 number);

struct AddedDeliveryLine {
    Outcome outcome = Outcome::done();
    DeliveryLine line;
    bool firstLine = false; // the delivery did not exist before this line
};
// "Valider", or Return in "Prix unitaire:": the product must exist; the client is created when
// missing, a product without sale prices takes the line's price, and the line is written (or
// replaces the product's line).
AddedDeliveryLine addDeliveryLine(const DeliveryHeader &header, const DeliveryLineEntry &entry);

// Deletes the line of one product, without asking; a delivery whose last line goes simply has
// no rows left.
Outcome deleteDeliveryLine(qint64 number, qint64 productCode);

// Whether any line carries that number; nothing when the read failed.
std::optional<bool> deliveryExists(qint64 number);
// Deletes every line of the delivery (the page has asked first); the clients and sale prices
// it created stay.
Outcome cancelDelivery(qint64 number);
// The stored delivery: one statement for its lines and one for all their designations. Missing
// never happens (an unknown number is an empty delivery).
Lookup<Delivery> loadDelivery(qint64 number);
