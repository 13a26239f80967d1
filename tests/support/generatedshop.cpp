/*
 * Sets up a generated shop for a test and takes it down again. The constructor installs the
 * scripted dialogs, keeping the previous ones. It then generates the shop's files into the
 * temporary Data folder and opens them. The destructor closes the connections and puts the
 * previous dialogs back.
 */
#include "generatedshop.h"

#include <QDate>
#include <QDir>
#include <QTest>

GeneratedShop::GeneratedShop(ShopScale scale, quint64 seed)
{
    m_previousDialogs = setDialogs(&dialogs);
    reportStatementErrorsInDialogs();
    QString error;
    const ShopOptions options{scale, seed, QDate::currentDate().year()};
    if (!generateShop(QStringLiteral(SELVANO_SCHEMA_DIR), dataFolder(), options, &error)) {
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
        // If generation failed, nothing is opened.
        return;
    }
    const QString failed = openDatabases(dataFolder());
    if (!failed.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("cannot open ") + failed), __FILE__, __LINE__);
}

GeneratedShop::~GeneratedShop()
{
    closeDatabases();
    setDialogs(m_previousDialogs);
}

QString GeneratedShop::dataFolder() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("Data"));
}
