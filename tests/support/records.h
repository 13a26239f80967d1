#pragma once

// Rows a test needs in the tables before it starts, with defaults for what it does not care
// about. Amounts and quantities are hundredths, as stored. Each insert fails the test when it is
// refused.

#include <QString>

struct ProductRecord {
    qint64 code = 1;
    QString family{};
    QString reference{};
    QString designation = QStringLiteral("PRODUIT");
    QString unit{};
    qint64 initialQuantity = 0;
    qint64 purchasePrice = 0;
    qint64 retailPrice = 0;
    qint64 wholesalePrice = 0;
    qint64 supplierCode = 0;
};
void insertProduct(const ProductRecord &product);

// Clients and suppliers share one layout.
struct PartnerRecord {
    qint64 code = 1;
    QString name = QStringLiteral("PARTENAIRE");
    QString address{};
    QString telephone{};
    QString rc{};
    QString mf{};
    QString article{};
    QString nis{};
    qint64 initialBalance = 0;
};
void insertClient(const PartnerRecord &client);
void insertSupplier(const PartnerRecord &supplier);

// Product lines of stored documents, dated dd/mm/yyyy with their day key; quantities in
// hundredths.
void insertReceptionLine(qint64 number, const QString &date, qint64 supplierCode, qint64 productCode, qint64 quantity);
void insertDeliveryLine(qint64 number, const QString &date, qint64 clientCode, qint64 productCode, qint64 quantity);
// A valid invoice line, or one of a cancelled invoice.
void insertInvoiceLine(
    qint64 number, const QString &date, qint64 clientCode, qint64 productCode, qint64 quantity, bool valid = true);
void insertRegularisationLine(qint64 number, const QString &date, qint64 productCode, qint64 entry, qint64 exit);
