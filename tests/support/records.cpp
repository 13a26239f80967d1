#include "records.h"

#include "common/conversions.h"
#include "testsupport.h"

void insertProduct(const ProductRecord &p)
{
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

qint64 dayKeyOf(const QString &date)
{
    return dateToDateNum(date);
}

} // namespace

void insertInvoiceLine(const DocumentRecord &d)
{
    exec(Db::facv,
        "insert into facv (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt,statut) values "
        "(?,?,?,?,?,'U',?,?,?,?)",
        {d.number, d.date, dayKeyOf(d.date), d.partnerCode, d.productCode, d.quantity, d.unitPrice,
            lineAmount(d.quantity, d.unitPrice), d.status});
}

void insertInvoice(const DocumentRecord &d)
{
    insertInvoiceLine(d);
    exec(Db::facv,
        "insert into facv (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt,ht,taux,tva,timbre,ttc,modep,"
        "statut) values (?,?,?,?,9999,'','0','0','0',?,'0','0','0',?,?,?)",
        {d.number, d.date, dayKeyOf(d.date), d.partnerCode, d.ttc, d.ttc, d.mode, d.status});
}

void insertReception(const DocumentRecord &d)
{
    exec(Db::br,
        "insert into fbr (Numdoc,DateDoc,DateNum,CodeFour,CodeProd,Um,Qte,Pu,Mnt) values (?,?,?,?,?,'U',?,?,?)",
        {d.number, d.date, dayKeyOf(d.date), d.partnerCode, d.productCode, d.quantity, d.unitPrice,
            lineAmount(d.quantity, d.unitPrice)});
    exec(Db::br,
        "insert into fbr (Numdoc,DateDoc,DateNum,CodeFour,CodeProd,Um,Qte,Pu,Mnt,ht,frais,remise,ttc,modep) values "
        "(?,?,?,?,9999,'','0','0','0',?,'0','0',?,?)",
        {d.number, d.date, dayKeyOf(d.date), d.partnerCode, d.ttc, d.ttc, d.mode});
}

void insertClientPayment(const PaymentRecord &p)
{
    exec(Db::verclient,
        "insert into fverclient (Numdoc,DateDoc,DateNum,CodeClient,mnt,Modep,obs) values (?,?,?,?,?,?,?)",
        {p.number, p.date, dayKeyOf(p.date), p.partnerCode, p.amount, p.mode, p.remark});
}

void insertSupplierPayment(const PaymentRecord &p)
{
    exec(Db::verFour, "insert into fVerFour (Numdoc,DateDoc,DateNum,Codefour,mnt,Modep,obs) values (?,?,?,?,?,?,?)",
        {p.number, p.date, dayKeyOf(p.date), p.partnerCode, p.amount, p.mode, p.remark});
}

void insertCashOperation(const OperationRecord &o)
{
    exec(Db::caisse, "insert into fcaisse (Numdoc,DateDoc,DateNum,rec,dep,obs) values (?,?,?,?,?,?)",
        {o.number, o.date, dayKeyOf(o.date), o.receipt, o.expense, o.reason});
}

void insertBankOperation(const OperationRecord &o)
{
    exec(Db::bank, "insert into fbank (Numdoc,DateDoc,DateNum,rec,dep,obs) values (?,?,?,?,?,?)",
        {o.number, o.date, dayKeyOf(o.date), o.receipt, o.expense, o.reason});
}
