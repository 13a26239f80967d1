#pragma once

// Product lines of stored documents for the stock tests, each dated dd/mm/yyyy with its day key;
// quantities in hundredths.

#include "common/conversions.h"
#include "testsupport.h"

inline void storeReceptionLine(
    qint64 number, const QString &date, qint64 supplierCode, qint64 productCode, qint64 quantity)
{
    exec(Db::br, "insert into fbr (Numdoc,DateDoc,DateNum,CodeFour,CodeProd,Qte) values (?,?,?,?,?,?)",
        {number, date, qint64(dateToDateNum(date)), supplierCode, productCode, quantity});
}

inline void storeDeliveryLine(
    qint64 number, const QString &date, qint64 clientCode, qint64 productCode, qint64 quantity)
{
    exec(Db::bl, "insert into fbl (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Qte) values (?,?,?,?,?,?)",
        {number, date, qint64(dateToDateNum(date)), clientCode, productCode, quantity});
}

// A valid invoice line, or one of a cancelled invoice.
inline void storeInvoiceLine(
    qint64 number, const QString &date, qint64 clientCode, qint64 productCode, qint64 quantity, bool valid = true)
{
    exec(Db::facv, "insert into facv (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Qte,statut) values (?,?,?,?,?,?,?)",
        {number, date, qint64(dateToDateNum(date)), clientCode, productCode, quantity,
            QString::fromLatin1(valid ? "1" : "0")});
}

inline void storeRegularisationLine(qint64 number, const QString &date, qint64 productCode, qint64 entry, qint64 exit)
{
    exec(Db::brs, "insert into fbrS (Numdoc,DateDoc,DateNum,CodeProd,Qe,Qs) values (?,?,?,?,?,?)",
        {number, date, qint64(dateToDateNum(date)), productCode, entry, exit});
}
