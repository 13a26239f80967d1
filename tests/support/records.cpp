/*
 * Writes test rows straight into the tables through exec on the named Db connections. Each record
 * type has one insert, whose bound values follow the order of its column list. Document, payment
 * and operation rows also store a day key computed from their date text. Product lines fix the
 * unit to 'U'. Settlement lines use product code 9999, an empty unit and '0' for quantity, price
 * and amount, and carry the document's totals instead. insertInvoice and insertReception each
 * build one product line and one settlement line from a single DocumentRecord.
 */
#include "records.h"

#include "testsupport.h"

#include "common/conversions.h"

void insertProduct(const ProductRecord &p)
{
    // The values list must keep the order of the column list; a swap would store a value in the
    // wrong column without any error.
    exec(Db::prod, "insert into fprod (Codeprod,fam,ref,Prod,Um,Qi,Pa,Pvd,Pvg,codefour) values (?,?,?,?,?,?,?,?,?,?)",
        {p.code, p.family, p.reference, p.designation, p.unit, p.initialQuantity, p.purchasePrice, p.retailPrice,
            p.wholesalePrice, p.supplierCode});
}

void insertClient(const PartnerRecord &c)
{
    exec(Db::client, "insert into fclient (Codeclient,client,ad,tel,rc,mf,art,nis,si) values (?,?,?,?,?,?,?,?,?)",
        {c.code, c.name, c.address, c.telephone, c.rc, c.mf, c.article, c.nis, c.initialBalance});
}

void insertSupplier(const PartnerRecord &s)
{
    exec(Db::four, "insert into ffour (Codefour,four,ad,tel,rc,mf,art,nis,si) values (?,?,?,?,?,?,?,?,?)",
        {s.code, s.name, s.address, s.telephone, s.rc, s.mf, s.article, s.nis, s.initialBalance});
}

namespace {

qint64 dayKey(const QString &date)
{
    return dateToDateNum(date);
}

qint64 amountOf(const DocumentLineRecord &l)
{
    // A stored amount of 0 is never written as 0: it is replaced by lineAmount(quantity,
    // unitPrice), so a line cannot be given a zero amount with a non-zero quantity and price.
    return l.amount != 0 ? l.amount : lineAmount(l.quantity, l.unitPrice);
}

} // namespace

void insertReceptionLine(const DocumentLineRecord &l)
{
    // The unit is the literal 'U' in the statement, which is why line records carry no unit.
    exec(Db::br,
        "insert into fbr (Numdoc,DateDoc,DateNum,CodeFour,CodeProd,Um,Qte,Pu,Mnt) values (?,?,?,?,?,'U',?,?,?)",
        {l.number, l.date, dayKey(l.date), l.partnerCode, l.productCode, l.quantity, l.unitPrice, amountOf(l)});
}

void insertDeliveryLine(const DocumentLineRecord &l)
{
    exec(Db::bl,
        "insert into fbl (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt) values (?,?,?,?,?,'U',?,?,?)",
        {l.number, l.date, dayKey(l.date), l.partnerCode, l.productCode, l.quantity, l.unitPrice, amountOf(l)});
}

void insertInvoiceLine(const DocumentLineRecord &l)
{
    exec(Db::facv,
        "insert into facv (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt,statut) "
        "values (?,?,?,?,?,'U',?,?,?,?)",
        {l.number, l.date, dayKey(l.date), l.partnerCode, l.productCode, l.quantity, l.unitPrice, amountOf(l),
            l.status});
}

void insertReceptionSettlement(const SettlementRecord &s)
{
    // The settlement row's totals go in ht, frais, remise and ttc, while its line columns hold
    // 9999, '' and '0'.
    exec(Db::br,
        "insert into fbr (Numdoc,DateDoc,DateNum,CodeFour,CodeProd,Um,Qte,Pu,Mnt,ht,frais,remise,ttc,modep) "
        "values (?,?,?,?,9999,'','0','0','0',?,?,?,?,?)",
        {s.number, s.date, dayKey(s.date), s.partnerCode, s.ht, s.costs, s.discount, s.ttc, s.mode});
}

void insertInvoiceSettlement(const SettlementRecord &s)
{
    exec(Db::facv,
        "insert into facv "
        "(Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt,ht,taux,tva,timbre,ttc,modep,statut) "
        "values (?,?,?,?,9999,'','0','0','0',?,?,?,?,?,?,?)",
        {s.number, s.date, dayKey(s.date), s.partnerCode, s.ht, s.rate, s.tva, s.stamp, s.ttc, s.mode, s.status});
}

void insertInvoice(const DocumentRecord &d)
{
    // Positional fields follow DocumentLineRecord: number, date, partner, product, quantity, unit
    // price, then amount 0 so the amount is computed, then status.
    insertInvoiceLine({d.number, d.date, d.partnerCode, d.productCode, d.quantity, d.unitPrice, 0, d.status});
    // ht is set to ttc with rate 0 and tva and stamp left at 0, so the invoice's total carries no
    // tax; the rate overrides the default of 19.
    insertInvoiceSettlement({.number = d.number,
        .date = d.date,
        .partnerCode = d.partnerCode,
        .ht = d.ttc,
        .rate = 0,
        .ttc = d.ttc,
        .mode = d.mode,
        .status = d.status});
}

void insertReception(const DocumentRecord &d)
{
    insertReceptionLine({d.number, d.date, d.partnerCode, d.productCode, d.quantity, d.unitPrice, 0, d.status});
    // Costs and discount stay 0 and ht equals ttc. No status is passed, since the reception
    // settlement has no statut column.
    insertReceptionSettlement(
        {.number = d.number, .date = d.date, .partnerCode = d.partnerCode, .ht = d.ttc, .ttc = d.ttc, .mode = d.mode});
}

void insertClientPayment(const PaymentRecord &p)
{
    exec(Db::verclient,
        "insert into fverclient (Numdoc,DateDoc,DateNum,CodeClient,mnt,Modep,obs) values (?,?,?,?,?,?,?)",
        {p.number, p.date, dayKey(p.date), p.partnerCode, p.amount, p.mode, p.remark});
}

void insertSupplierPayment(const PaymentRecord &p)
{
    exec(Db::verFour, "insert into fVerFour (Numdoc,DateDoc,DateNum,Codefour,mnt,Modep,obs) values (?,?,?,?,?,?,?)",
        {p.number, p.date, dayKey(p.date), p.partnerCode, p.amount, p.mode, p.remark});
}

void insertCashOperation(const OperationRecord &o)
{
    // receipt goes to rec and expense to dep, and both are written even when 0.
    exec(Db::caisse, "insert into fcaisse (Numdoc,DateDoc,DateNum,rec,dep,obs) values (?,?,?,?,?,?)",
        {o.number, o.date, dayKey(o.date), o.receipt, o.expense, o.reason});
}

void insertBankOperation(const OperationRecord &o)
{
    exec(Db::bank, "insert into fbank (Numdoc,DateDoc,DateNum,rec,dep,obs) values (?,?,?,?,?,?)",
        {o.number, o.date, dayKey(o.date), o.receipt, o.expense, o.reason});
}
