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

// Documents, payments and operations, each row with the day key of its date, as the tabs write
// them. Product lines leave the settlement columns empty.
struct DocumentLineRecord {
    qint64 number = 1;
    QString date = QStringLiteral("10/03/2024");
    qint64 partnerCode = 1;
    qint64 productCode = 1;
    qint64 quantity = 100;
    qint64 unitPrice = 0;
    // Left at 0, the line's amount is its quantity × unit price.
    qint64 amount = 0;
    QString status = QStringLiteral("1"); // invoices only
};
void insertReceptionLine(const DocumentLineRecord &line);
void insertDeliveryLine(const DocumentLineRecord &line);
void insertInvoiceLine(const DocumentLineRecord &line);

// The settlement line (CodeProd 9999) of a reception or a sales invoice, with its totals.
struct SettlementRecord {
    qint64 number = 1;
    QString date = QStringLiteral("10/03/2024");
    qint64 partnerCode = 1;
    qint64 ht = 0;
    qint64 costs = 0; // receptions
    qint64 discount = 0; // receptions
    qint64 rate = 19; // invoices
    qint64 tva = 0; // invoices
    qint64 stamp = 0; // invoices
    qint64 ttc = 0;
    QString mode = QStringLiteral("A TERME");
    QString status = QStringLiteral("1"); // invoices only
};
void insertReceptionSettlement(const SettlementRecord &settlement);
void insertInvoiceSettlement(const SettlementRecord &settlement);

// A whole sales invoice (facv) or reception (fbr) as the treasury reads them: one product line
// and the settlement line carrying the total and the payment mode. Receptions have no status.
struct DocumentRecord {
    qint64 number = 1;
    QString date = QStringLiteral("10/03/2024");
    qint64 partnerCode = 1;
    qint64 productCode = 7;
    qint64 quantity = 100;
    qint64 unitPrice = 100;
    qint64 ttc = 0;
    QString mode = QStringLiteral("A TERME");
    QString status = QStringLiteral("1");
};
void insertInvoice(const DocumentRecord &invoice);
void insertReception(const DocumentRecord &reception);

struct PaymentRecord {
    qint64 number = 1;
    QString date = QStringLiteral("10/03/2024");
    qint64 partnerCode = 1;
    qint64 amount = 0;
    QString mode = QStringLiteral("ESPECE");
    QString remark{};
};
void insertClientPayment(const PaymentRecord &payment);
void insertSupplierPayment(const PaymentRecord &payment);

// A cash (fcaisse) or bank (fbank) operation.
struct OperationRecord {
    qint64 number = 1;
    QString date = QStringLiteral("10/03/2024");
    qint64 receipt = 0;
    qint64 expense = 0;
    QString reason = QStringLiteral("MOTIF");
};
void insertCashOperation(const OperationRecord &operation);
void insertBankOperation(const OperationRecord &operation);
