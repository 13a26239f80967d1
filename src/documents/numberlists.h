#pragma once

#include "storage/database.h"

#include <QString>

#include <optional>

class QComboBox;

// The number lists of the document tabs and the family filter, filled once when it is built, and the numbers of new
// documents. Each fill does nothing when its list already holds entries.

// Every number from the lowest to the highest reception (delivery) number, gaps included; when
// that range is absurdly large, the stored numbers only.
void fillReceptionNumbers(QComboBox *box);
void fillDeliveryNumbers(QComboBox *box);
// Each BRS number once, in order.
void fillRegularisationNumbers(QComboBox *box);
// Each product family once, in order (tab 5's "Famille:").
void fillFamilyFilter(QComboBox *box);

// The highest number given by `maxStatement` plus one (1 for an empty table); nothing when the
// read failed (already reported). Nothing is written: the number is taken by the first line
// saved under it.
std::optional<qint64> nextDocumentNumber(Db::Connection connection, const char *maxStatement);
std::optional<qint64> nextReceptionNumber();
std::optional<qint64> nextDeliveryNumber();
std::optional<qint64> nextRegularisationNumber();

// A number just written joins its box's list, unless the list already ends at it or beyond.
void listNewNumber(QComboBox *box, qint64 number);
// A number just written joins its box's list in its place, unless it is listed already: also a
// number typed below the listed range, or into a list of stored numbers with gaps (BRS).
void listStoredNumber(QComboBox *box, qint64 number);
// A number whose document is gone leaves its box's list.
void unlistNumber(QComboBox *box, qint64 number);

// Every number from the lowest to the highest sales invoice number, gaps included (a number
// without rows shows as a cancelled invoice); each stored proforma number once, in order.
void fillInvoiceNumbers(QComboBox *box);
void fillProformaNumbers(QComboBox *box);
