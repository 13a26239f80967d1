#pragma once

#include "stock/deliveries.h"
#include "stock/receptions.h"

#include <QList>
#include <QString>

class QPrinter;

// The printed reception and delivery notes. Both are one kind of page: a title with the number
// and date, the partner, the lines under a column band repeated on every page, then the totals
// and the details (payment mode, transport), with "Page k/N" at the foot of each page.

struct NoteLine {
    qint64 productCode = 0;
    QString designation;
    QString unit;
    qint64 quantity = 0; // hundredths, like the prices and the amount
    qint64 unitPrice = 0;
    qint64 amount = 0;
};

// A caption and what it shows: a total ("TOTAL HT :", an amount in hundredths) or a detail
// ("Camion:", a text).
struct NoteTotal {
    QString caption;
    qint64 amount = 0;
};
struct NoteDetail {
    QString caption;
    QString text;
};

struct MovementNote {
    QString title; // "BON DE LIVRAISON", "BON DE RECEPTION"
    qint64 number = 0;
    QString date;
    QString partnerCaption; // "CLIENT:", "FOURNISSEUR:"
    QString partnerName;
    QList<NoteLine> lines;
    QList<NoteTotal> totals;
    QList<NoteDetail> details;
};

MovementNote deliveryNote(qint64 number, const Delivery &delivery);
MovementNote receptionNote(qint64 number, const Reception &reception);
// What a PDF file or a print queue calls the note: "BON DE LIVRAISON N° 12".
QString noteDocumentName(const MovementNote &note);

// Prints the note on A4; false when the printer could not print.
bool printMovementNote(QPrinter &printer, const MovementNote &note);

// "Imprimer" of the delivery and reception tabs: the stored document of that number through the
// print dialog (a printer or a PDF file); without a line, the "Print-Doc" box says there is
// nothing to print. True when printed.
bool printDeliveryNote(qint64 number);
bool printReceptionNote(qint64 number);
