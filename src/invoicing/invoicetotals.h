#pragma once

#include <QString>

#include <optional>

// The two kinds of document the invoice tabs edit: sales invoices (facv) and proformas (facp).
enum class InvoiceKind { Sales, Proforma };

// The four totals of an invoice or proforma, in hundredths.
struct InvoiceTotals {
    qint64 ht = 0; // before tax
    qint64 tva = 0;
    qint64 timbre = 0; // stamp duty of a cash payment
    qint64 ttc = 0; // to pay
};

// The rate typed in "Taux TVA=" as a whole percent: its leading integer, so "19.6" and "19,6"
// are 19, " 7" is 7 and a text without leading digits is 0. The tax is computed, shown and
// stored at it; a rate below 0 is refused.
qint64 typedVatRate(const QString &typed);

// "TVA (" + the whole percent the tax is computed at + "%) :", the caption in front of the VAT
// total.
QString vatCaption(qint64 rate);

// TVA = HT × rate ÷ 100 and the stamp (only when paid in cash) = (HT + TVA) ÷ 100 capped,
// each truncated toward zero; TTC = HT + TVA + stamp. No value when a figure overflows 64 bits.
std::optional<InvoiceTotals> computeInvoiceTotals(qint64 ht, qint64 rate, bool paidInCash);

// The total before tax of a stored document: the sum of its line amounts, counting only the
// valid lines of a sales invoice (a cancelled one sums to 0). The number is bound as typed,
// so an empty or unknown number sums to 0. No value when the sum cannot be read.
std::optional<qint64> storedInvoiceHt(InvoiceKind kind, const QString &number);

// What a total field shows: the amount followed by two spaces.
QString totalFieldText(qint64 amount);

// The amount in words kept for the document: those of the total to pay, none when it is not
// above zero.
QString totalInWords(const InvoiceTotals &totals);
