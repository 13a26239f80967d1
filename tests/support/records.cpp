#include "records.h"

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
