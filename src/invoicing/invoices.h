#pragma once

#include "common/outcome.h"
#include "documents/lineentry.h"
#include "invoicing/invoicetotals.h"
#include "storage/database.h"

#include <QList>
#include <QString>

#include <optional>

// The rules of sales invoices (facv) and proformas (facp), written once for both kinds and free
// of widgets: the page reads its fields into these values, the functions check them in order
// (the first refusal is the message the user reads), compute and write, and the page shows what
// they return. Every check comes before the first write; the client and the product are written
// first, each in its own file, and the document's rows last in one transaction, so an
// interrupted operation never leaves lines that disagree with their settlement line.

// The header of the tab as typed.
struct InvoiceHeader {
    std::optional<qint64> number; // nothing: the typed text is no document number
    QString date; // dd/mm/yyyy
    QString clientName;
    QString address;
    QString rc;
    QString mf;
    QString article;
    QString nis;
    // The client whose stored details the five fields were filled from; a known client's details
    // are replaced only when it is this one, so fields never filled from it cannot empty them.
    QString detailsShownFor;
    QString paymentMode;
    QString typedRate; // "Taux TVA=" as typed; the tax is computed at its leading integer
    bool paidInCash = true; // the option "ESPECE" is checked: the stamp duty is due
};

// The product entry line as typed.
using InvoiceLineEntry = DocumentLineEntry;

struct InvoiceLine {
    qint64 productCode = 0;
    QString designation;
    QString reference; // printed in the "Ref." column
    QString unit;
    qint64 quantity = 0;
    qint64 unitPrice = 0;
    qint64 amount = 0;
};

// A stored invoice or proforma, as "N° Facture:" shows it.
struct Invoice {
    bool settled = false; // it has its settlement line
    bool cancelled = false; // a sales invoice of status 0, or a number without settlement line
    QString date;
    QString clientName; // "inconnu" when its client no longer exists
    QString address;
    QString rc;
    QString mf;
    QString article;
    QString nis;
    QString rate; // as stored
    QString paymentMode;
    InvoiceTotals totals;
    QList<InvoiceLine> lines; // in the order they were entered
};

inline const QString invoiceErrorTitle = QStringLiteral("Erreur");

// The first refusal of a new line, in the order the user reads them, or nothing.
std::optional<QString> checkInvoiceLine(const InvoiceHeader &header, const InvoiceLineEntry &entry);
// The first refusal of saving the header, or nothing.
std::optional<QString> checkInvoiceHeader(const InvoiceHeader &header);

struct ShownTotals {
    Outcome outcome = Outcome::done();
    std::optional<InvoiceTotals> totals; // nothing when a figure would overflow
};
// The totals of the document stored under the number as typed, at the typed rate: what the
// four total fields show. Refused with its message when the sum cannot be read.
ShownTotals currentInvoiceTotals(
    InvoiceKind kind, const QString &typedNumber, const QString &typedRate, bool paidInCash);

struct AddedInvoiceLine {
    Outcome outcome = Outcome::done();
    InvoiceLine line;
    bool replaced = false; // the product had a line already: it was replaced
    InvoiceTotals totals;
};
// "Valider", or Return in "Prix unitaire:": the client is created or updated, a product without
// a retail or wholesale price takes the typed price, the line is written (or replaces the
// product's line) and the invoice saved with it.
AddedInvoiceLine addInvoiceLine(InvoiceKind kind, const InvoiceHeader &header, const InvoiceLineEntry &entry);

struct SavedInvoice {
    Outcome outcome = Outcome::done();
    InvoiceTotals totals;
};
// "ENREGISTRER LA FACTURE": the client is created or updated, the settlement line takes the
// totals of the stored lines, the rate and the mode, and every row the header's date and client.
SavedInvoice saveInvoice(InvoiceKind kind, const InvoiceHeader &header);

struct DeletedInvoiceLine {
    Outcome outcome = Outcome::done();
    bool invoiceGone = false; // that was its last product line: the whole document is deleted
    InvoiceTotals totals;
};
// Deletes the line of one product and saves the document, or deletes the whole document with
// its last product line.
DeletedInvoiceLine deleteInvoiceLine(InvoiceKind kind, const InvoiceHeader &header, qint64 productCode);

// Whether any row carries that number; nothing when the read failed.
std::optional<bool> invoiceExists(InvoiceKind kind, qint64 number);
// Whether a sales invoice of that number has cancelled rows; nothing when the read failed.
std::optional<bool> isInvoiceCancelled(qint64 number);
// Every row of the sales invoice takes status 0 (cancelled) or 1 (valid); the page has asked.
Outcome cancelInvoice(qint64 number);
Outcome restoreInvoice(qint64 number);
// Deletes every row of the proforma; the page has asked.
Outcome deleteProforma(qint64 number);

// The stored document; an unknown number is an empty one (a sales invoice without settlement
// line reads as cancelled).
Lookup<Invoice> loadInvoice(InvoiceKind kind, qint64 number);

// The highest stored number plus one; nothing when the read failed.
std::optional<qint64> nextInvoiceNumber(InvoiceKind kind);
