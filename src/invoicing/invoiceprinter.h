#pragma once

#include "invoicing/invoices.h"

#include <QString>

class QPrinter;

// The printed form of a sales invoice or proforma, laid out in centimetres on an A4 page: the
// banner, the title with number and date, the client block, the column band, the lines (going on
// to further pages under the band again), the totals, the amount in words and the place for the
// stamp and signature. A cancelled invoice carries its cancelled mark on every page.

// "Imprimer": the document stored under the number as typed goes to the printer or PDF file the
// user chooses. A number without product lines shows "Il n'y a rien à imprimer ! " instead.
// Returns true when printed.
bool printInvoice(InvoiceKind kind, const QString &typedNumber);

// Lays the document out on a printer already set up; false when the printer could not print.
bool drawInvoice(QPrinter &printer, InvoiceKind kind, qint64 number, const Invoice &invoice);
