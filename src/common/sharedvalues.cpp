/*
 * Reads the single FParam row into a three-way Lookup and copies four of its six fields into one
 * process-wide SharedValues. loadParameters joins the two steps and falls back to empty values
 * when the table has no row.
 */
#include "common/sharedvalues.h"

#include "storage/columns.h"

SharedValues &sharedValues()
{
    static SharedValues values;
    return values;
}

const StoredParameters &defaultParameters()
{
    static const StoredParameters defaults{
        QStringLiteral("907381"),
        QStringLiteral("19"),
        QStringLiteral("A TERME"),
        QStringLiteral("A TERME"),
        QStringLiteral("0"),
        QStringLiteral("0"),
    };
    return defaults;
}

Lookup<StoredParameters> readParameters()
{
    // Only the first row is read. A failed query gives failed rather than missing, so
    // loadParameters then leaves the shared values as they were.
    Query query = runQuery(Db::param, "SELECT * FROM FParam");
    if (!query.next())
        return query.ok() ? Lookup<StoredParameters>::missing() : Lookup<StoredParameters>::failed();
    return Lookup<StoredParameters>::found({
        query.text(fparam::MpUser),
        query.text(fparam::TauxTva),
        query.text(fparam::ModepBr),
        query.text(fparam::ModepFac),
        query.text(fparam::Sic),
        query.text(fparam::Sib),
    });
}

void shareParameters(const StoredParameters &parameters)
{
    SharedValues &values = sharedValues();
    // The reception and invoice modes are not copied; only these four values are shared in memory.
    values.accessCode = parameters.accessCode;
    values.vatRate = parameters.vatRate;
    values.initialCashBalance = parameters.initialCashBalance;
    values.initialBankBalance = parameters.initialBankBalance;
}

void loadParameters()
{
    const Lookup<StoredParameters> stored = readParameters();
    if (stored.isFound())
        shareParameters(stored.value());
    else if (stored.isMissing())
        shareParameters(StoredParameters{});
}
