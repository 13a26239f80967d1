#pragma once

#include "benchmark.h"

class BenchContext;

// The measured operations, by the part of the program they exercise. A new entry goes into
// the list of its part (or a new list added to allEntries() in main.cpp).
std::vector<Entry> shellEntries(const BenchContext &context);
std::vector<Entry> tablesEntries(const BenchContext &context);
// The treasury and journals windows opened.
std::vector<Entry> windowEntries(const BenchContext &context);
std::vector<Entry> stockEntries(const BenchContext &context);
std::vector<Entry> documentEntries(const BenchContext &context);
// The reception tab the document entries share goes before the application.
void releaseDocumentEntries();
std::vector<Entry> invoiceEntries(const BenchContext &context);
std::vector<Entry> deliveryEntries(const BenchContext &context);
// Saving documents, lines, payments and operations: each run writes the same rows again.
std::vector<Entry> savingEntries(const BenchContext &context);
// The treasury window the payment entries share goes before the application.
void releaseSavingEntries();
std::vector<Entry> treasuryEntries(const BenchContext &context);
std::vector<Entry> journalEntries(const BenchContext &context);
// A journal printed to PDF and exported to .xlsx.
std::vector<Entry> outputEntries(const BenchContext &context);
// The year closing writes: each of its runs starts from the files as they were and puts them back.
std::vector<Entry> utilityEntries(const BenchContext &context);
