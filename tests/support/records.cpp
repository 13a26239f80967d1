#include "records.h"

#include "testsupport.h"

#include "common/conversions.h"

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

void insertReceptionLine(qint64 number, const QString &date, qint64 supplierCode, qint64 productCode, qint64 quantity)
{
    exec(Db::br, "insert into fbr (Numdoc,DateDoc,DateNum,CodeFour,CodeProd,Qte) values (?,?,?,?,?,?)",
        {number, date, qint64(dateToDateNum(date)), supplierCode, productCode, quantity});
}

void insertDeliveryLine(qint64 number, const QString &date, qint64 clientCode, qint64 productCode, qint64 quantity)
{
    exec(Db::bl, "insert into fbl (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Qte) values (?,?,?,?,?,?)",
        {number, date, qint64(dateToDateNum(date)), clientCode, productCode, quantity});
}

void insertInvoiceLine(
    qint64 number, const QString &date, qint64 clientCode, qint64 productCode, qint64 quantity, bool valid)
{
    exec(Db::facv, "insert into facv (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Qte,statut) values (?,?,?,?,?,?,?)",
        {number, date, qint64(dateToDateNum(date)), clientCode, productCode, quantity,
            QString::fromLatin1(valid ? "1" : "0")});
}

void insertRegularisationLine(qint64 number, const QString &date, qint64 productCode, qint64 entry, qint64 exit)
{
    exec(Db::brs, "insert into fbrS (Numdoc,DateDoc,DateNum,CodeProd,Qe,Qs) values (?,?,?,?,?,?)",
        {number, date, qint64(dateToDateNum(date)), productCode, entry, exit});
}
