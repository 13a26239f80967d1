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
