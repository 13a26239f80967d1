#pragma once

// What the journal tests share: a generated shop for the tests that compare a journal with sums
// made another way, and periods by name.

#include "common/sharedvalues.h"
#include "journals/journalperiod.h"
#include "shopgenerator.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

inline constexpr int shopYear = 2024;

// The whole year of the generated shop; its day keys also take in the last days of December
// before it.
inline const JournalPeriod shopYearPeriod{QStringLiteral("01/01/2024"), QStringLiteral("31/12/2024")};

// The Data folder of the small shop of a seed, generated once for the test program.
inline QString generatedShop(quint64 seed = 1)
{
    static QTemporaryDir folder;
    const QString data = QDir(folder.path()).filePath(QStringLiteral("seed%1/Data").arg(seed));
    if (QFileInfo::exists(data))
        return data;
    ShopOptions options;
    options.seed = seed;
    options.year = shopYear;
    QString error;
    if (!generateShop(QStringLiteral(SELVANO_SCHEMA_DIR), data, options, &error))
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    return data;
}

// A generated shop open with the scripted dialogs installed, while it lives; the shop's
// parameter row is loaded, as at start-up.
class OpenShop {
public:
    explicit OpenShop(quint64 seed = 1)
    {
        const QString failed = openDatabases(generatedShop(seed));
        if (!failed.isEmpty())
            QTest::qFail(qPrintable(QStringLiteral("cannot open ") + failed), __FILE__, __LINE__);
        m_previous = setDialogs(&dialogs);
        reportStatementErrorsInDialogs();
        loadParameters();
    }
    ~OpenShop()
    {
        closeDatabases();
        setDialogs(m_previous);
    }
    OpenShop(const OpenShop &) = delete;
    OpenShop &operator=(const OpenShop &) = delete;

    ScriptedDialogs dialogs;

private:
    Dialogs *m_previous = nullptr;
};
